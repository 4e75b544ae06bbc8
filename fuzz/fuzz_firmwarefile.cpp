// Feeds arbitrary bytes to the firmware file reader. Checks: no crash, no
// write outside the buffer (guard bands on both sides of both tables), every
// completed record ends with F7 within its row, the progress only rises in
// even steps from 2 to 100, and only a fully read file can be accepted.

#include "files/FirmwareFile.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t GuardBytes = 64;
constexpr uint8_t Guard = 0xA5;
constexpr int64_t GuardEnd = -5;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace FirmwareFile;
    static std::vector<uint8_t> bytes(size_t(Rows) * Columns + 2 * GuardBytes);
    static std::vector<int64_t> ends(size_t(Rows) + 2 * GuardBytes);
    std::fill(bytes.begin(), bytes.end(), Guard);
    std::fill(ends.begin(), ends.end(), GuardEnd);
    uint8_t* rows = bytes.data() + GuardBytes;
    int64_t* rowEnds = ends.data() + GuardBytes;

    QBuffer in;
    in.setData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    in.open(QIODevice::ReadOnly);
    int64_t last = 0;
    const Result r = Split(in, rows, rowEnds, [&last](int64_t q) {
        Check(q >= 2 && q <= 100 && q % 2 == 0 && q > last);
        last = q;
    });

    for (size_t k = 0; k < GuardBytes; ++k) {
        Check(bytes[k] == Guard && bytes[bytes.size() - 1 - k] == Guard);
        Check(ends[k] == GuardEnd && ends[ends.size() - 1 - k] == GuardEnd);
    }
    Check(r.outcome != Outcome::ReadError);  // a buffer in memory never fails
    Check(r.records >= 0 && r.records <= Rows);
    for (int64_t n = 0; n < r.records; ++n) {
        const int64_t end = rowEnds[n];
        Check(end >= 0 && end < Columns);
        Check(rows[n * Columns + end] == EndOfRecord);
    }
    const int64_t line = LastLine(r);
    Check(line >= -1 && line < Rows);
    Check(!Accepted(line) || r.outcome == Outcome::Read);
    return 0;
}
