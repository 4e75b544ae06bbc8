#pragma once
// The production link over hidapi (hidraw backend).
#include "device/link/UnitLink.h"

namespace unit {

class HidapiLink : public UnitLink {
public:
    QStringList Enumerate(uint16_t vendorId, uint16_t productId) override;
    std::unique_ptr<UnitHandle> Open(uint16_t vendorId, uint16_t productId) override;
};

}  // namespace unit
