/*
 * Keeps the process-wide link pointer; the HidapiLink is built on first use without an installed
 * link.
 */
#include "device/link/UnitLink.h"

#include "device/link/HidapiLink.h"

namespace unit {

namespace {
UnitLink* installed = nullptr;
}

UnitLink& Link()
{
    if (installed)
        return *installed;
    static HidapiLink production;
    return production;
}

void SetLink(UnitLink* link)
{
    installed = link;
}

}  // namespace unit
