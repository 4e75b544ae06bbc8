/*
 * Plays the device in memory, so that code speaking its protocol can run without hardware.
 * SimulatedUnit hands out SimulatedHandle objects, and all of them work on one shared State. A
 * handle's Write logs the report, lets State::Process react to it, applies the scripted faults and
 * queues the answer; its Read takes answers from that queue. Process keeps cursors for block
 * transfers, so what a report means depends on those before it. The setters and getters reach the
 * same State, so a test can change contents and faults in the middle of a transfer.
 */
#include "support/SimulatedUnit.h"

#include "device/link/UnitProtocol.h"
#include "model/Module1.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>

namespace {

constexpr int AnswerLength = 64;

std::vector<uint8_t> Padded(std::initializer_list<uint8_t> bytes)
{
    // Sized first and then filled: growing a vector made from the list trips
    // a false -Warray-bounds in GCC 12's optimised builds.
    std::vector<uint8_t> v(AnswerLength, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), size_t(AnswerLength)), v.begin());
    return v;
}

// Trailing zeros are dropped to hide the padding, so a 64-byte acknowledge prints as "F0 06 F7".
// Zeros before the last non-zero byte are kept, and bytes that are all zero give an empty string.
QString Hex(const std::vector<uint8_t>& bytes, size_t from)
{
    size_t end = bytes.size();
    while (end > from && bytes[end - 1] == 0)
        --end;
    QStringList parts;
    for (size_t k = from; k < end; ++k)
        parts << QStringLiteral("%1").arg(bytes[k], 2, 16, QChar('0')).toUpper();
    return parts.join(' ');
}

}  // namespace

// Owned jointly by the unit and its handles, so a handle that outlives the SimulatedUnit can still
// count its close.
struct SimulatedUnit::State {
    // identity
    Mode mode = Mode::Normal;
    uint8_t serial[4] = {0x41, 5, 12, 34};
    uint8_t major = 3, minor = 5;
    QString product = QStringLiteral("KRQ-7 Controller");
    QStringList others;
    // A separate flag, because an empty `identify` is a meaningful choice: the unit then gives no
    // answer to the request.
    bool customIdentify = false;
    std::vector<uint8_t> identify;

    // image
    std::array<std::vector<uint8_t>, Module1::AreaCount> areas;

    // cursors of the block transfers
    struct Cursor {
        // While `writing` is active, incoming reports are taken as data; while `reading` is
        // inactive, requests for a next block get nothing.
        bool active = false;
        int area = 0, item = 0, block = 0;
    };
    Cursor reading, writing;

    bool held = false;
    int holds = 0, releases = 0, resets = 0, recalls = 0;
    std::vector<std::vector<uint8_t>> firmware;
    std::vector<int> progress;

    // faults
    bool present = true;
    bool openFails = false;
    bool unplugged = false;
    // Message number from which writes fail; a negative value means never.
    int unplugAt = -1;
    // This and the two members below are keyed by message number: the zero-based count of writes,
    // over all handles, since the last clearRecords().
    std::map<int, std::vector<uint8_t>> replaced;
    std::map<int, int> shortened;
    std::vector<int> silent;

    // records
    std::vector<Entry> transcript;
    int messages = 0;
    int opens = 0, closes = 0, openCalls = 0, enumerations = 0;

    // Returns null for an area or item out of range, which StartCursor and BlockOf use as their
    // validity test. It indexes Areas by area number, so that table must be in area order.
    uint8_t* Item(int area, int item)
    {
        if (area < 0 || area >= Module1::AreaCount || item < 0 || item >= Module1::Areas[area].items)
            return nullptr;
        return areas[area].data() + static_cast<size_t>(item) * Module1::Areas[area].bytesPerItem;
    }

    bool Connected() const { return present && !unplugged; }

    std::vector<uint8_t> IdentifyAnswer() const
    {
        if (customIdentify)
            return identify;
        if (mode == Mode::Update)
            return Padded({0xF0, 0x0C, 0x00, serial[0], serial[1], serial[2], serial[3], 0xF7});
        // The third byte tells the modes apart, 1 here and 0 in update mode; only this form
        // carries the firmware version.
        return Padded({0xF0, 0x0C, 0x01, serial[0], serial[1], serial[2], serial[3], major, minor, 0, 0, 0, 0xF7});
    }

    std::vector<uint8_t> BlockOf(const Cursor& c)
    {
        const uint8_t* p = Item(c.area, c.item);
        if (!p)
            return {};
        // The block number is not checked here; callers must keep it below the area's
        // blocksPerItem.
        p += c.block * unit::BlockSize;
        return std::vector<uint8_t>(p, p + unit::BlockSize);
    }

    bool StartCursor(Cursor& c, const uint8_t* m)
    {
        c.area = m[2];
        // The high byte comes first: bytes 1 and 4 give item 260. A header naming an item that
        // does not exist leaves the cursor inactive, which also ends a transfer it had under way.
        c.item = m[3] * 256 + m[4];
        c.block = 0;
        c.active = Item(c.area, c.item) != nullptr;
        return c.active;
    }

    // The unit's reaction to one report; returns its answer (empty: none).
    std::vector<uint8_t> Process(const unit::Report& report)
    {
        // The message starts after the report's leading byte, so m[0] is report[1].
        const uint8_t* m = report.data() + 1;
        // Compares only the bytes listed, so it is a prefix test and whatever follows them is
        // ignored.
        auto is = [m](std::initializer_list<uint8_t> bytes) { return std::equal(bytes.begin(), bytes.end(), m); };
        const std::vector<uint8_t> ack = Acknowledge();

        // Has to come before the command tests: data may happen to begin with the same bytes as a
        // command and must still be stored.
        if (mode == Mode::Normal && writing.active) {
            // Everything after a write header is data until the item is full.
            std::copy_n(m, unit::BlockSize, Item(writing.area, writing.item) + writing.block * unit::BlockSize);
            // With 4 blocks per item, the fourth data report brings the count to 4 and closes the
            // cursor, so the fifth report is read as a command again.
            if (++writing.block >= Module1::Areas[writing.area].blocksPerItem)
                writing.active = false;
            return ack;
        }
        // This request and the next two stand ahead of the update branch because they work in both
        // modes.
        if (is({0xF1, 0x00, 0xF7}))
            return IdentifyAnswer();
        if (is({0xF4, 0x09, 0x02, 0x77, 0x04, 0xF7})) {
            ++recalls;
            return {};
        }
        if (is({0xF1, 0x7F, 0xF7})) {
            ++resets;
            return {};
        }
        // Each path in this branch returns, so hold, release and block transfers get no answer in
        // update mode.
        if (mode == Mode::Update) {
            if (is({0xF1, 0x0F}) && m[3] == 0xF7) {
                progress.push_back(m[2]);
                return ack;
            }
            if (m[0] == 0xF0) {
                // The record runs up to and including the first 0xF7, which leaves the padding
                // out. Without one in the first MaxMessage bytes, nothing is stored or
                // acknowledged.
                const uint8_t* end = std::find(m, m + unit::MaxMessage, uint8_t{0xF7});
                if (end == m + unit::MaxMessage)
                    return {};
                firmware.emplace_back(m, end + 1);
                return ack;
            }
            return {};
        }
        if (is({0xF1, 0x0A, 0xF7})) {
            // Only kept for the test to query; block transfers work whether or not the unit is
            // held.
            held = true;
            ++holds;
            return ack;
        }
        if (is({0xF1, 0x0B, 0xF7})) {
            held = false;
            ++releases;
            return ack;
        }
        // Only the closing byte at m[5] is checked; the area and item bytes between may hold any
        // value. The header is itself answered with block 0.
        if (is({0xF2, 0x0C}) && m[5] == 0xF7) {
            return StartCursor(reading, m) ? BlockOf(reading) : std::vector<uint8_t>{};
        }
        if (is({0xF2, 0x06, 0xF7})) {
            // With 4 blocks per item, the header yields block 0 and three of these requests yield
            // blocks 1 to 3; a fourth gets no answer and ends the read.
            if (!reading.active || reading.block + 1 >= Module1::Areas[reading.area].blocksPerItem) {
                reading.active = false;
                return {};
            }
            ++reading.block;
            return BlockOf(reading);
        }
        if (is({0xF3, 0x0C}) && m[5] == 0xF7) {
            return StartCursor(writing, m) ? ack : std::vector<uint8_t>{};
        }
        return {};
    }
};

namespace {

// Shares the unit's State but has its own queue of answers, so one handle does not read what
// another caused. With `answers` false it stands for some other device: writes succeed, but only
// answerAt() can make it reply.
class SimulatedHandle : public unit::UnitHandle {
public:
    SimulatedHandle(std::shared_ptr<SimulatedUnit::State> state, bool answers)
        : m_state(std::move(state)), m_answers(answers)
    {
    }
    ~SimulatedHandle() override { ++m_state->closes; }

    int SetNonBlocking(bool on) override
    {
        m_nonBlocking = on;
        return m_state->unplugged ? -1 : 0;
    }

    int Write(const unit::Report& report) override
    {
        SimulatedUnit::State& s = *m_state;
        // Counted before the unplug test, so failing writes use up numbers too. With unplugAt(2),
        // messages 0 and 1 go through, while 2 and later ones fail until clearFaults().
        const int n = s.messages++;
        SimulatedUnit::Entry e;
        e.kind = SimulatedUnit::Entry::Kind::Write;
        e.bytes.assign(report.begin(), report.end());
        if (s.unplugAt >= 0 && n >= s.unplugAt)
            s.unplugged = true;
        if (s.unplugged) {
            e.result = -1;
            s.transcript.push_back(e);
            return -1;
        }
        e.result = unit::ReportSize;
        s.transcript.push_back(e);

        // Process runs even when a fault is set for this message, so the unit's state moves on: a
        // data block whose acknowledge is suppressed is still stored. The faults then apply in
        // turn, replace, shorten, silence, so a replacement can be shortened and silence overrides
        // both.
        std::vector<uint8_t> answer = m_answers ? s.Process(report) : std::vector<uint8_t>{};
        if (auto r = s.replaced.find(n); r != s.replaced.end())
            answer = r->second;
        // Can only cut, not lengthen; a length of 0 or less leaves an empty answer, which is not
        // queued.
        if (auto c = s.shortened.find(n); c != s.shortened.end() && answer.size() > size_t(std::max(0, c->second)))
            answer.resize(std::max(0, c->second));
        if (std::find(s.silent.begin(), s.silent.end(), n) != s.silent.end())
            answer.clear();
        if (!answer.empty()) {
            // Read copies the whole answer without a bound of its own, so the size has to be
            // limited before queueing.
            if (answer.size() > size_t(unit::AnswerSize))
                answer.resize(unit::AnswerSize);
            m_pending.push_back(std::move(answer));
        }
        return unit::ReportSize;
    }

    int Read(unit::AnswerBuffer& buffer, int timeoutMs) override
    {
        SimulatedUnit::State& s = *m_state;
        SimulatedUnit::Entry e;
        e.kind = SimulatedUnit::Entry::Kind::Read;
        e.timeoutMs = timeoutMs;
        e.nonBlocking = m_nonBlocking;
        // Fails even if answers are still queued, and does not wait in any case: timeoutMs goes
        // into the transcript only. Buffer bytes beyond a short answer are left as they were.
        if (s.unplugged) {
            e.result = -1;
        } else if (!m_pending.empty()) {
            e.bytes = std::move(m_pending.front());
            m_pending.pop_front();
            std::copy(e.bytes.begin(), e.bytes.end(), buffer.begin());
            e.result = int(e.bytes.size());
        }
        s.transcript.push_back(e);
        return e.result;
    }

private:
    std::shared_ptr<SimulatedUnit::State> m_state;
    bool m_answers;
    bool m_nonBlocking = false;
    std::deque<std::vector<uint8_t>> m_pending;  // input reports not read yet
};

}  // namespace

SimulatedUnit::SimulatedUnit() : m_state(std::make_shared<State>())
{
    for (const Module1::AreaInfo& a : Module1::Areas)
        m_state->areas[a.area].assign(static_cast<size_t>(a.items) * a.bytesPerItem, 0);
}

SimulatedUnit::~SimulatedUnit() = default;

QStringList SimulatedUnit::Enumerate(uint16_t vendorId, uint16_t productId)
{
    ++m_state->enumerations;
    QStringList list;
    if (vendorId != unit::VendorId || productId != unit::ProductId)
        return list;
    // Other devices are listed first and the unit last, so a caller that takes the first entry can
    // be tested against the wrong device.
    list = m_state->others;
    if (m_state->Connected())
        list << m_state->product;
    return list;
}

std::unique_ptr<unit::UnitHandle> SimulatedUnit::Open(uint16_t vendorId, uint16_t productId)
{
    State& s = *m_state;
    ++s.openCalls;
    if (vendorId != unit::VendorId || productId != unit::ProductId || s.openFails)
        return nullptr;
    // If the unit is connected, the handle is for it, whatever others are listed. If only others
    // are there, opening still succeeds but gives a handle that does not process messages.
    const bool unitThere = s.Connected();
    if (!unitThere && s.others.isEmpty())
        return nullptr;
    ++s.opens;
    // A fresh handle starts a fresh transfer, as the unit sees a new open.
    s.reading.active = false;
    s.writing.active = false;
    return std::make_unique<SimulatedHandle>(m_state, unitThere);
}

void SimulatedUnit::setMode(Mode mode) { m_state->mode = mode; }

void SimulatedUnit::setSerial(uint8_t s1, uint8_t s2, uint8_t s3, uint8_t s4)
{
    m_state->serial[0] = s1;
    m_state->serial[1] = s2;
    m_state->serial[2] = s3;
    m_state->serial[3] = s4;
}

void SimulatedUnit::setFirmware(uint8_t major, uint8_t minor)
{
    m_state->major = major;
    m_state->minor = minor;
}

void SimulatedUnit::setProductString(const QString& product) { m_state->product = product; }
void SimulatedUnit::addOtherDevice(const QString& product) { m_state->others << product; }

void SimulatedUnit::setIdentifyAnswer(const std::vector<uint8_t>& answer)
{
    m_state->customIdentify = true;
    m_state->identify = answer;
}

std::vector<uint8_t> SimulatedUnit::identifyAnswer() const { return m_state->IdentifyAnswer(); }

uint8_t* SimulatedUnit::item(int area, int item) { return m_state->Item(area, item); }

std::vector<uint8_t> SimulatedUnit::block(int area, int item, int block) const
{
    // Area and block are checked here because Areas is indexed right away and BlockOf does not
    // check the block; a bad item is caught in BlockOf, which also returns an empty vector.
    if (area < 0 || area >= Module1::AreaCount || block < 0 || block >= Module1::Areas[area].blocksPerItem)
        return {};
    return m_state->BlockOf(State::Cursor{true, area, item, block});
}

// The areas follow one another in index order, the same layout setImage() takes apart.
std::vector<uint8_t> SimulatedUnit::image() const
{
    std::vector<uint8_t> all;
    all.reserve(Module1::ImageBytes);
    for (const auto& a : m_state->areas)
        all.insert(all.end(), a.begin(), a.end());
    return all;
}

void SimulatedUnit::setImage(const std::vector<uint8_t>& image)
{
    // An image of another size is ignored as a whole, which keeps the copies below from running
    // past its end.
    if (image.size() != size_t(Module1::ImageBytes))
        return;
    auto from = image.begin();
    for (auto& a : m_state->areas) {
        std::copy_n(from, a.size(), a.begin());
        from += a.size();
    }
}

void SimulatedUnit::fillPattern(uint8_t seed)
{
    std::vector<uint8_t> all(Module1::ImageBytes);
    // The second term keeps 256-byte stretches from repeating. With seed 0, byte 0 is 0, byte 1 is
    // 131 and byte 2 is 262 - 256 = 6, while byte 256 is 29 rather than 0 again.
    for (size_t k = 0; k < all.size(); ++k)
        all[k] = uint8_t(k * 131 + (k >> 8) * 29 + seed);
    setImage(all);
}

bool SimulatedUnit::held() const { return m_state->held; }
int SimulatedUnit::holds() const { return m_state->holds; }
int SimulatedUnit::releases() const { return m_state->releases; }
int SimulatedUnit::resets() const { return m_state->resets; }
int SimulatedUnit::recalls() const { return m_state->recalls; }
std::vector<std::vector<uint8_t>> SimulatedUnit::firmwareRecords() const { return m_state->firmware; }
std::vector<int> SimulatedUnit::progress() const { return m_state->progress; }

void SimulatedUnit::setPresent(bool present) { m_state->present = present; }
void SimulatedUnit::setOpenFails(bool fails) { m_state->openFails = fails; }
void SimulatedUnit::noAnswerAt(int message) { m_state->silent.push_back(message); }
void SimulatedUnit::shortAnswerAt(int message, int length) { m_state->shortened[message] = length; }
void SimulatedUnit::answerAt(int message, const std::vector<uint8_t>& answer) { m_state->replaced[message] = answer; }
// Same length as a true acknowledge but with 0x00 in place of the closing 0xF7, so only a check of
// the content can tell.
void SimulatedUnit::wrongAcknowledgeAt(int message) { answerAt(message, Padded({0xF0, 0x06, 0x00})); }
void SimulatedUnit::unplugAt(int message) { m_state->unplugAt = message; }

void SimulatedUnit::clearFaults()
{
    // Plugs the unit back in after unplugAt(), but leaves setPresent() and a custom identify
    // answer as they are.
    State& s = *m_state;
    s.openFails = false;
    s.unplugged = false;
    s.unplugAt = -1;
    s.replaced.clear();
    s.shortened.clear();
    s.silent.clear();
}

const std::vector<SimulatedUnit::Entry>& SimulatedUnit::transcript() const { return m_state->transcript; }

QStringList SimulatedUnit::transcriptText() const
{
    QStringList lines;
    for (const Entry& e : m_state->transcript)
        lines << text(e);
    return lines;
}

std::vector<unit::Report> SimulatedUnit::writes() const
{
    std::vector<unit::Report> reports;
    for (const Entry& e : m_state->transcript) {
        if (e.kind != Entry::Kind::Write)
            continue;
        unit::Report r{};
        std::copy_n(e.bytes.begin(), std::min(e.bytes.size(), r.size()), r.begin());
        reports.push_back(r);
    }
    return reports;
}

int SimulatedUnit::messageCount() const { return m_state->messages; }
int SimulatedUnit::opens() const { return m_state->opens; }
int SimulatedUnit::closes() const { return m_state->closes; }
int SimulatedUnit::openCalls() const { return m_state->openCalls; }
int SimulatedUnit::enumerations() const { return m_state->enumerations; }

void SimulatedUnit::clearRecords()
{
    State& s = *m_state;
    s.transcript.clear();
    // Message numbers restart at 0, so faults still set apply to the new numbering. The image, the
    // hold state and the transfer cursors are not touched.
    s.messages = 0;
    s.opens = s.closes = s.openCalls = s.enumerations = 0;
    s.holds = s.releases = s.resets = s.recalls = 0;
    s.firmware.clear();
    s.progress.clear();
}

QString SimulatedUnit::text(const Entry& e)
{
    if (e.kind == Entry::Kind::Write) {
        QString line = QStringLiteral("W ") + Hex(e.bytes, 1);
        // The usual form leaves out the leading byte, which is expected to be 0. A report of
        // another size or with another first byte is shown whole, so the difference is visible in
        // a comparison.
        if (e.bytes.size() != size_t(unit::ReportSize) || (!e.bytes.empty() && e.bytes[0] != 0))
            line = QStringLiteral("W[raw] ") + Hex(e.bytes, 0);
        if (e.result < 0)
            line += QStringLiteral(" fail");
        return line.trimmed();
    }
    QString line = QStringLiteral("R%1 ").arg(e.timeoutMs);
    if (e.result < 0)
        line += QStringLiteral("fail");
    else if (e.result == 0)
        line += QStringLiteral("-");
    else {
        line += Hex(e.bytes, 0);
        // The length appears only when it is unusual: an acknowledge cut to 3 bytes and read with
        // a timeout of 100 gives "R100 F0 06 F7 (3)".
        if (e.bytes.size() != size_t(AnswerLength))
            line += QStringLiteral(" (%1)").arg(e.bytes.size());
    }
    if (!e.nonBlocking)
        line += QStringLiteral(" [blocking]");
    return line.trimmed();
}

// Goes through the same text() as the transcript, so expected and recorded lines can be compared
// as strings.
QString SimulatedUnit::writeText(const unit::Report& report)
{
    Entry e;
    e.bytes.assign(report.begin(), report.end());
    e.result = unit::ReportSize;
    return text(e);
}

QString SimulatedUnit::readText(int timeoutMs, const std::vector<uint8_t>& answer)
{
    Entry e;
    e.kind = Entry::Kind::Read;
    e.timeoutMs = timeoutMs;
    // Expected reads are taken to be non-blocking, so a recorded blocking read differs by its
    // suffix. An empty answer with a timeout of 100 gives "R100 -".
    e.nonBlocking = true;
    e.bytes = answer;
    e.result = int(answer.size());
    return text(e);
}

std::vector<uint8_t> SimulatedUnit::Acknowledge() { return Padded({0xF0, 0x06, 0xF7}); }
