/*
 * Builds the zero-padded output reports, exchanges them with the unit and turns raw answers into
 * an identity and a connection state. The message builders all end in MakeReport; Exchange writes
 * a report and reads one answer, whose count tells the parsers how far its bytes are real. A poll
 * runs IdentifyUnit and hands the result to DecidePoll. Nothing is kept here between calls, so the
 * caller must store the returned outOfFw and pass it to the next poll.
 */
#include "device/link/UnitProtocol.h"

#include <algorithm>
#include <initializer_list>

namespace unit {

namespace {

Report Message(std::initializer_list<uint8_t> bytes)
{
    return MakeReport(bytes.begin(), bytes.size());
}

uint8_t Byte(int v)
{
    return static_cast<uint8_t>(v & 0xFF);
}

}  // namespace

Report MakeReport(const uint8_t* message, size_t length)
{
    Report report{};
    // A null message leaves the report all zeros; the +1 keeps byte 0 at zero.
    if (message)
        std::copy_n(message, std::min(length, static_cast<size_t>(MaxMessage)), report.begin() + 1);
    return report;
}

Report IdentifyRequest() { return Message({0xF1, 0x00, 0xF7}); }
Report HoldRequest() { return Message({0xF1, 0x0A, 0xF7}); }
Report ReleaseRequest() { return Message({0xF1, 0x0B, 0xF7}); }
Report ResetRequest() { return Message({0xF1, 0x7F, 0xF7}); }
Report RecallMessage() { return Message({0xF4, 0x09, 0x02, 0x77, 0x04, 0xF7}); }
Report NextBlockRequest() { return Message({0xF2, 0x06, 0xF7}); }

Report BlockRequest(int area, int item)
{
    // Item 300 (0x012C) goes out as 0x01 0x2C; only the low 16 bits are sent, so items are
    // distinct only within 0..65535.
    return Message({0xF2, 0x0C, Byte(area), Byte(item >> 8), Byte(item), 0xF7});
}

Report WriteHeader(int area, int item)
{
    return Message({0xF3, 0x0C, Byte(area), Byte(item >> 8), Byte(item), 0xF7});
}

Report DataBlock(const uint8_t* block)
{
    // `block` must point to at least 64 readable bytes: the copy length is fixed and cannot be
    // checked here.
    return MakeReport(block, BlockSize);
}

Report FirmwareRecord(const uint8_t* record, size_t length)
{
    return MakeReport(record, length);
}

Report UpdateProgress(int percent)
{
    return Message({0xF1, 0x0F, Byte(percent), 0xF7});
}

Answer ReadAnswer(UnitHandle& handle, int timeoutMs)
{
    Answer answer;  // zeroed: bytes past a short answer never carry old data
    handle.SetNonBlocking(true);
    const int n = handle.Read(answer.bytes, timeoutMs);
    // Timeout and failure both become 0, and the upper clamp keeps the fill below inside the
    // buffer.
    answer.count = n > 0 ? std::min(n, AnswerSize) : 0;
    std::fill(answer.bytes.begin() + answer.count, answer.bytes.end(), uint8_t{0});
    return answer;
}

Answer Exchange(UnitHandle& handle, const Report& report, int timeoutMs)
{
    if (handle.Write(report) < 0)
        return Answer{};
    return ReadAnswer(handle, timeoutMs);
}

void Send(UnitHandle& handle, const Report& report)
{
    handle.Write(report);
}

bool IsBlockAnswer(const Answer& answer)
{
    // Reaches takes a zero-based index, so index 63 demands a count of 64.
    return answer.Reaches(BlockSize - 1);
}

bool IsAcknowledge(const Answer& answer)
{
    return answer.Reaches(2) && answer.bytes[0] == 0xF0 && answer.bytes[1] == 0x06 && answer.bytes[2] == 0xF7;
}

Identity ParseIdentify(const Answer& answer)
{
    Identity id;
    const auto& b = answer.bytes;
    const bool head = answer.Reaches(2) && b[0] == 0xF0 && b[1] == 0x0C;
    if (head && b[2] == 0x00 && answer.Reaches(7) && b[7] == 0xF7) {
        id.form = IdentifyForm::Update;
    } else if (head && b[2] == 0x01 && answer.Reaches(12) && b[12] == 0xF7) {
        id.form = IdentifyForm::Normal;
        id.major = b[7];
        id.minor = b[8];
    } else {
        // The form is still None here, so compatible() is false and the serial bytes stay 0.
        return id;
    }
    id.s1 = b[3];
    id.s2 = b[4];
    id.s3 = b[5];
    id.s4 = b[6];
    return id;
}

QString SerialText(const Identity& id)
{
    const QChar first = (id.s1 >= 32 && id.s1 <= 126) ? QChar(char16_t(id.s1)) : QChar('?');
    // Two digits is a minimum: 5 gives "05" but 123 gives "123", so the text has no fixed length.
    auto two = [](uint8_t v) { return QStringLiteral("%1").arg(v, 2, 10, QChar('0')); };
    return QString(first) + two(id.s2) + two(id.s3) + two(id.s4);
}

QString FirmwareText(const Identity& id)
{
    return QStringLiteral("%1.%2").arg(id.major).arg(id.minor, 2, 10, QChar('0'));
}

Answer IdentifyUnit(UnitLink& link)
{
    const bool listed = link.Enumerate(VendorId, ProductId).contains(QString::fromLatin1(ProductString));
    // Open runs even when the product is not listed; the unique_ptr then releases the handle on
    // the early return.
    std::unique_ptr<UnitHandle> handle = link.Open(VendorId, ProductId);
    if (!listed || !handle)
        return Answer{};
    return Exchange(*handle, IdentifyRequest(), AnswerTimeoutMs);
}

PollFlags FlagsForState(int64_t state)
{
    PollFlags f;
    if (state == 1) {
        f.EnBtnOpenF = true;  // the rest off; UPDATE keeps its value
        return f;
    }
    // An explicit false, unlike the empty value of update mode, tells the caller to switch it off.
    f.EnBtnUpdate = false;
    f.EnBtnNew = true;
    f.EnBtnOpen = true;
    f.EnBtnSave = true;
    f.EnBtnLoad = state == 2;
    f.EnBtnDump = state == 2;
    return f;
}

PollDecision DecidePoll(const Answer& answer, int64_t outOfFw)
{
    PollDecision d;
    d.outOfFw = outOfFw;
    const Identity id = ParseIdentify(answer);
    if (id.form == IdentifyForm::Update) {
        d.state = 1;
        d.outOfFw = 0;
    } else if (id.compatible()) {
        d.state = 2;
        // Clearing the mark lets a later incompatible unit raise the caution again.
        d.outOfFw = 0;
    } else if (id.form == IdentifyForm::Normal && outOfFw == 0) {
        // Firmware 3.10 with outOfFw 0 lands here: the mark becomes 1 and the next poll skips this
        // branch, so the caution is not repeated. An empty answer leaves the mark as it was.
        d.outOfFw = 1;
        d.showIncompatible = true;
    }

    switch (d.state) {
    case 1:
        d.indicatorColor = ColorUpdateMode;
        d.statusText = QStringLiteral("Connected   SN:") + SerialText(id) + QStringLiteral("  Update Mode");
        break;
    case 2:
        d.indicatorColor = ColorNormalMode;
        d.statusText = QStringLiteral("Connected   SN:") + SerialText(id) + QStringLiteral("  FW: ") + FirmwareText(id);
        break;
    // An incompatible unit also keeps state 0 and so reads as not connected.
    default:
        d.indicatorColor = ColorNoUnit;
        d.statusText = QStringLiteral("Not Connected");
        break;
    }
    d.flags = FlagsForState(d.state);
    return d;
}

}  // namespace unit
