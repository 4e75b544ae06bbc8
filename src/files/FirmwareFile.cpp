/*
 * Cuts a byte stream into fixed-width rows at each F7 byte and judges the record count. Row and
 * column outlive each chunk, so a record may straddle two reads. LastLine turns the result of
 * Split into the line number that Accepted checks.
 */
#include "files/FirmwareFile.h"

#include <algorithm>

namespace FirmwareFile {

namespace {

constexpr int64_t RecordsPerPercent = 140;
constexpr qint64 ChunkSize = 64 * 1024;

bool IsEndRecord(const uint8_t* row, int f7Column)
{
    // Without the length test, a short record would be judged on row bytes beyond its own F7.
    return f7Column > 9 && row[8] == 0x30 && row[9] == 0x31;
}

}  // namespace

Result Split(QIODevice& in, uint8_t* rows, int64_t* rowEnds, const Progress& progress)
{
    Result result;
    int64_t n = 0;  // row of the record being read
    int j = 0;      // column of its next byte
    int64_t p = 0;  // percentage shown last

    char chunk[ChunkSize];
    while (n < Rows) {
        const qint64 got = in.read(chunk, ChunkSize);
        if (got < 0) {
            result.outcome = Outcome::ReadError;
            result.error = in.errorString();
            return result;
        }
        if (got == 0)
            return result;  // the end of the file
        for (qint64 k = 0; k < got; ++k) {
            // A record must end within its row; anything longer cannot be held.
            if (j >= Columns) {
                result.outcome = Outcome::TooLong;
                return result;
            }
            uint8_t* row = rows + n * Columns;
            const uint8_t b = static_cast<uint8_t>(chunk[k]);
            row[j] = b;
            if (b != EndOfRecord) {
                ++j;
                continue;
            }
            rowEnds[n] = j;
            const bool end = IsEndRecord(row, j);
            ++n;
            j = 0;
            result.records = n;
            if (end || n == Rows)
                return result;
            const int64_t q = std::min<int64_t>(n / RecordsPerPercent, 100);
            // At n = 280, q is 2 and is reported; records 281 to 419 give 2 again and stay silent,
            // and 420 gives 3, which is odd.
            if (q != p && q % 2 == 0) {
                if (progress)
                    progress(q);
                p = q;
            }
        }
    }
    return result;
}

int64_t LastLine(const Result& r)
{
    // An empty file gives 0 - 1 = -1 as well, which Accepted turns down.
    return r.outcome == Outcome::Read ? r.records - 1 : -1;
}

bool Accepted(int64_t line)
{
    return line >= FirstAcceptedLine && line <= LastAcceptedLine;
}

}  // namespace FirmwareFile
