#pragma once
// The unit's message protocol, free of widgets: the output reports, reading
// answers, the identify answer and the connection poll's decision.
//
// Typical use by the transfer page:
//
//   auto handle = unit::Link().Open(unit::VendorId, unit::ProductId);
//   if (handle) {
//       unit::Answer a = unit::Exchange(*handle, unit::BlockRequest(area, item),
//                                       unit::AnswerTimeoutMs);
//       if (unit::IsBlockAnswer(a)) std::memcpy(dst, a.bytes.data(), 64);
//   }                                   // handle closed when it goes out of scope
//
//   // connection poll
//   unit::PollDecision d = unit::DecidePoll(unit::IdentifyUnit(unit::Link()), Module1::OutOfFw);
//   // d.state -> ConnectDevice, d.indicatorColor -> Rr_Connect, d.statusText ->
//   // Lbl_Status (when the state changed), d.flags -> EnBtn*, d.outOfFw -> OutOfFw,
//   // d.showIncompatible -> the caution box (show it after storing d.outOfFw).
#include "device/link/UnitLink.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace unit {

inline constexpr int AnswerTimeoutMs = 100;       // identify, blocks, headers, firmware
inline constexpr int HoldReleaseTimeoutMs = 200;  // hold and release requests
inline constexpr int BlockSize = 64;
inline constexpr int MaxMessage = ReportSize - 1;  // 64

// ---- output reports ---------------------------------------------------------
// A fresh 65-byte report: byte 0 = 0, the message from byte 1, the rest 0.
// A message longer than 64 bytes is cut at 64 (never written past the report).
Report MakeReport(const uint8_t* message, size_t length);

Report IdentifyRequest();                // F1 00 F7
Report HoldRequest();                    // F1 0A F7   (SendHld, load, dump)
Report ReleaseRequest();                 // F1 0B F7   (SendRls, load, dump)
Report ResetRequest();                   // F1 7F F7   (SendRst, dump)
Report RecallMessage();                  // F4 09 02 77 04 F7 (RecallPst; fixed)
Report BlockRequest(int area, int item); // F2 0C area itemHi itemLo F7
Report NextBlockRequest();               // F2 06 F7
Report WriteHeader(int area, int item);  // F3 0C area itemHi itemLo F7
Report DataBlock(const uint8_t* block);  // the 64 bytes at report bytes 1..64
// A firmware record as the file stores it (F0 ... F7), at most 64 bytes used.
Report FirmwareRecord(const uint8_t* record, size_t length);
Report UpdateProgress(int percent);      // F1 0F pct F7

// ---- answers ---------------------------------------------------------------
// What one read gave: the bytes in a buffer zeroed before the read, and the
// count read (0: no answer, whether the read timed out or failed).
struct Answer {
    AnswerBuffer bytes{};
    int count = 0;
    // True when the answer reaches byte `index`; shorter counts as no answer.
    bool Reaches(int index) const { return index >= 0 && count > index; }
};

// Writes `report`; if the write succeeds, sets the handle non-blocking and
// reads one answer with `timeoutMs`. A failed write reads nothing and gives
// no answer (a stale input report must not pass for the answer).
Answer Exchange(UnitHandle& handle, const Report& report, int timeoutMs);
// Writes `report` and reads nothing (reset request, recall message).
void Send(UnitHandle& handle, const Report& report);
// Sets the handle non-blocking and reads one answer into a fresh buffer.
Answer ReadAnswer(UnitHandle& handle, int timeoutMs);

// A block answer: all 64 data bytes came (bytes 0..63 are the block).
bool IsBlockAnswer(const Answer& answer);
// The acknowledge F0 06 F7 (bytes after it are not looked at).
bool IsAcknowledge(const Answer& answer);

// ---- identify answer ---------------------------------------------------------
enum class IdentifyForm { None, Update, Normal };

struct Identity {
    IdentifyForm form = IdentifyForm::None;
    uint8_t s1 = 0, s2 = 0, s3 = 0, s4 = 0;  // serial number bytes
    uint8_t major = 0, minor = 0;            // normal mode only
    // Normal mode with firmware 3.00 .. 3.09.
    bool compatible() const { return form == IdentifyForm::Normal && major == 3 && minor <= 9; }
};

// Update form: F0 0C 00 s1 s2 s3 s4 F7 (bytes 0..7 needed);
// normal form: F0 0C 01 s1 s2 s3 s4 major minor x x x F7 (bytes 0..12 needed).
Identity ParseIdentify(const Answer& answer);
// s1 as its character when printable (32..126), otherwise "?", then s2, s3,
// s4 as decimals of at least two digits: "A051234".
QString SerialText(const Identity& id);
// major "." minor with at least two digits: "3.05".
QString FirmwareText(const Identity& id);

// Steps 2..6 of a connection poll: enumerate, open by ids, and only when a
// device with the product string was listed and the open gave a handle, one
// identify exchange (100 ms). The handle is closed before returning. No unit
// gives an empty Answer.
Answer IdentifyUnit(UnitLink& link);

// ---- connection poll decision ----------------------------------------------------
inline constexpr uint32_t ColorNoUnit = 0x000000;
inline constexpr uint32_t ColorUpdateMode = 0xFF0000;
inline constexpr uint32_t ColorNormalMode = 0x0080FF;

struct PollFlags {
    bool EnBtnOpenF = false;
    std::optional<bool> EnBtnUpdate;  // empty: keep its value (update mode)
    bool EnBtnNew = false;
    bool EnBtnOpen = false;
    bool EnBtnLoad = false;
    bool EnBtnSave = false;
    bool EnBtnDump = false;
};

struct PollDecision {
    int64_t state = 0;            // ConnectDevice: 0 none, 1 update mode, 2 normal mode
    uint32_t indicatorColor = ColorNoUnit;
    QString statusText;           // for Lbl_Status when state != ConnectDeviceOld
    PollFlags flags;
    int64_t outOfFw = 0;          // the new Module1::OutOfFw
    bool showIncompatible = false;  // show IncompatibleText once, after storing outOfFw
};

inline constexpr char IncompatibleText[] = "KRQ-7 firmware is not compatible with the current editor.";

// The flags the poll sets for a connection state.
PollFlags FlagsForState(int64_t state);
// The whole decision for one poll's answer (an empty Answer for no unit) and
// the current OutOfFw.
PollDecision DecidePoll(const Answer& answer, int64_t outOfFw);

}  // namespace unit
