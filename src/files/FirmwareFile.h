#pragma once
// The firmware file (.zqf): firmware records standing back to back, each
// ended by an F7 byte; F0, an Intel HEX line in ASCII, F7. The record whose
// bytes 8 and 9 are "01" (the end record) is the last one read. Nothing else
// is checked or converted: the records are kept, and later sent, exactly as
// the file holds them.
//
// Pure byte work: no widgets. The reader reports its progress through a
// callback; showing it is the caller's business.
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>

namespace FirmwareFile {

// The buffer the records are split into: Rows rows of Columns bytes, row r
// holding record r from column 0 to its F7.
inline constexpr int Rows = 20001;
inline constexpr int Columns = 51;
inline constexpr uint8_t EndOfRecord = 0xF7;

// A file is accepted for sending when FirmwareLine (records - 1) is within
// these: 2 to 17,999 records.
inline constexpr int64_t FirstAcceptedLine = 1;
inline constexpr int64_t LastAcceptedLine = 17998;

enum class Outcome {
    Read,       // up to the end record, the file's end, or the buffer's last row
    TooLong,    // a record without F7 within Columns bytes: it cannot be held
    ReadError,  // the file failed part-way
};

struct Result {
    Outcome outcome = Outcome::Read;
    int64_t records = 0;  // records completed, the end record included
    QString error;        // the system's reason, for ReadError
};

// Called with each even percentage 2, 4, ... 100 as it is reached, counting
// 140 completed records a percent; the end record moves nothing.
using Progress = std::function<void(int64_t percent)>;

// Reads `in` from its current position and splits it into `rows` (Rows *
// Columns bytes, row-major) and `rowEnds` (Rows entries: the column of each
// completed record's F7). Bytes after the last F7 stay in the next row but
// form no record. Writes nothing outside the two tables and clears nothing:
// the caller clears them first.
Result Split(QIODevice& in, uint8_t* rows, int64_t* rowEnds, const Progress& progress = {});

// FirmwareLine after a split: the row of the last record read, or -1 when
// the file cannot be held or could not be read (nothing of it may be sent).
int64_t LastLine(const Result& r);

// Whether a file with this FirmwareLine may be sent.
bool Accepted(int64_t line);

}  // namespace FirmwareFile
