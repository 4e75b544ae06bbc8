#pragma once
// The narrow interface every exchange with the unit goes through. Production
// uses HidapiLink; tests install a SimulatedUnit with SetLink().
//
// A handle is an RAII owner: destroying it (or calling reset() on the
// unique_ptr) closes the device exactly once. Every operation opens its own
// handle and lets it go when it returns.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace unit {

inline constexpr uint16_t VendorId = 0x04D8;
inline constexpr uint16_t ProductId = 0xF234;
inline constexpr char ProductString[] = "KRQ-7 Controller";

// An output report: byte 0 the report number (0), the message from byte 1.
inline constexpr int ReportSize = 65;
// The most a read takes; the answer's message begins at byte 0.
inline constexpr int AnswerSize = 65;

using Report = std::array<uint8_t, ReportSize>;
using AnswerBuffer = std::array<uint8_t, AnswerSize>;

class UnitHandle {
public:
    virtual ~UnitHandle() = default;  // closes the device
    UnitHandle() = default;
    UnitHandle(const UnitHandle&) = delete;
    UnitHandle& operator=(const UnitHandle&) = delete;

    // Returns 0 on success, -1 on failure.
    virtual int SetNonBlocking(bool on) = 0;
    // Writes all 65 bytes; returns the bytes written or -1.
    virtual int Write(const Report& report) = 0;
    // Reads at most 65 bytes into `buffer`, waiting at most `timeoutMs`.
    // Returns the count read, 0 on time-out, -1 on failure.
    virtual int Read(AnswerBuffer& buffer, int timeoutMs) = 0;
};

class UnitLink {
public:
    virtual ~UnitLink() = default;
    // Product strings of the attached devices with these ids (empty string
    // for a device that reports none).
    virtual QStringList Enumerate(uint16_t vendorId, uint16_t productId) = 0;
    // The first attached device with these ids, or nullptr.
    virtual std::unique_ptr<UnitHandle> Open(uint16_t vendorId, uint16_t productId) = 0;
};

// The link in use: the one installed by SetLink, otherwise the process's
// HidapiLink.
UnitLink& Link();
// Tests: installs `link` (not owned); nullptr puts the HidapiLink back.
void SetLink(UnitLink* link);

}  // namespace unit
