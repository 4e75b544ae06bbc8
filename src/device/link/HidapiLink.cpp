/*
 * Carries the unit's reports over hidapi. HidapiLink lists or opens devices, and an opened one is
 * handed out as a HidapiHandle that closes it when destroyed. Both link calls ask HidReady first,
 * so after a failed init they give an empty list or nullptr.
 */
#include "device/link/HidapiLink.h"

#include <hidapi.h>

#include <cwchar>

namespace unit {

namespace {

// hid_init once per process; a failed init leaves the link with no devices.
bool HidReady()
{
    // The static is set on the first call and kept, so a failed init is not tried again.
    static const bool ready = hid_init() == 0;
    return ready;
}

struct EnumerationFree {
    void operator()(hid_device_info* list) const { hid_free_enumeration(list); }
};

struct DeviceClose {
    void operator()(hid_device* device) const { hid_close(device); }
};

class HidapiHandle : public UnitHandle {
public:
    explicit HidapiHandle(hid_device* device) : m_device(device) {}

    int SetNonBlocking(bool on) override { return hid_set_nonblocking(m_device.get(), on ? 1 : 0); }

    int Write(const Report& report) override
    {
        return hid_write(m_device.get(), report.data(), report.size());
    }

    int Read(AnswerBuffer& buffer, int timeoutMs) override
    {
        // Bytes past the returned count keep their old contents, so callers must go by the count.
        return hid_read_timeout(m_device.get(), buffer.data(), buffer.size(), timeoutMs);
    }

private:
    std::unique_ptr<hid_device, DeviceClose> m_device;
};

}  // namespace

QStringList HidapiLink::Enumerate(uint16_t vendorId, uint16_t productId)
{
    QStringList products;
    if (!HidReady())
        return products;
    // Frees the whole list on return; the names are copied out before that.
    std::unique_ptr<hid_device_info, EnumerationFree> list(hid_enumerate(vendorId, productId));
    for (const hid_device_info* info = list.get(); info; info = info->next) {
        // A null name still adds an empty entry, keeping one entry per device.
        const wchar_t* product = info->product_string;
        products.append(product ? QString::fromWCharArray(product, static_cast<qsizetype>(std::wcslen(product)))
                                : QString());
    }
    return products;
}

std::unique_ptr<UnitHandle> HidapiLink::Open(uint16_t vendorId, uint16_t productId)
{
    if (!HidReady())
        return nullptr;
    hid_device* device = hid_open(vendorId, productId, nullptr);
    if (!device)
        return nullptr;
    return std::make_unique<HidapiHandle>(device);
}

}  // namespace unit
