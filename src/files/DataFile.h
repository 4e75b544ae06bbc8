#pragma once
// The data file: 2,914 records of 71 bytes, one per 64-byte block of the data
// image, in area / item / block order. Record layout:
//   0: F5   1: 0C   2: area   3: item high   4: item low   5: block
//   6..69: the block's 64 data bytes, raw   70: F7
// No header, trailer or checksum; every record sits at a fixed position.
//
// Pure byte work over the tables and buffers of Module1; no widgets.
//
// For the New / Open / Save actions:
//   Save:  FileMake(), then SaveBufferOut(path, reason).
//   Open:  after the dialog ChkBitError = 0; files::OpenToRead decides:
//          Missing (no file chosen, nothing by that name): stop; Refused:
//          ChkBitError = 1 and the reason in a plain box. Otherwise
//          OpenResult r = ReadFile(file, ErrorString); ChkBitError = r.taken
//          ? 0 : 1; show r.text (plain box, OK only) when not taken, else the
//          main window's DisplayLoad().

#include <QByteArray>
#include <QString>
#include <cstdint>

class QFile;

namespace DataFile {

inline constexpr int RecordSize = 71;
inline constexpr int RecordCount = 2914;
inline constexpr int FileSize = RecordSize * RecordCount;  // 206,894
inline constexpr int BlockSize = 64;

// Shown for a file whose length is not FileSize.
inline constexpr const char* SizeErrorText = "Invalid File Size !!!";

// Byte offset of the record of (area, item, block) in the file, or -1 when
// the numbers lie outside the area table.
int RecordOffset(int area, int item, int block);

// Fills BufferOut[0 .. FileSize-1] with the file image of the current data
// image. Reads the ten tables, writes nothing but BufferOut. Cannot fail.
void FileMake();

// BufferOut[0 .. FileSize-1] as a byte array (what Save writes to disk).
QByteArray BufferOutBytes();

// Decodes BufferIn[0 .. FileSize-1] into the ten data tables. Sets
// ChkBitError to 0 first; every record's seven framing bytes are checked
// against the area, item and block expected at its position. At the first
// bad record: ChkBitError = 1, ErrorString = "Invalid Header !!!  a i b"
// (the expected numbers) and no table is touched. Otherwise all ten tables
// are replaced at once, with title bytes outside 32..122 turned into 32 and
// SysEx bytes above 128 into 128; ErrorString is then left as it was.
// Does not rebuild the title arrays.
void FileArrange(QString& ErrorString);

// The Open action's path from the file's bytes: sets ChkBitError to 0; a
// length other than FileSize sets ChkBitError to 1 and changes nothing else
// (BufferIn and ErrorString included). Otherwise copies the bytes into
// BufferIn and runs FileArrange. Returns the text to show when ChkBitError
// is 1 (SizeErrorText or ErrorString), an empty text when the file was taken.
QString OpenBytes(const uint8_t* data, int64_t size, QString& ErrorString);
QString OpenBytes(const QByteArray& bytes, QString& ErrorString);

// ---- on disk (DataFileAccess.cpp) ------------------------------------------

// What Open made of a file: taken into the image, or the text to show.
struct OpenResult {
    bool taken = false;
    QString text;
};

// Reads the open `file` (files::OpenToRead) whole, in one call, and hands it
// to OpenBytes. A file that cannot be read, or whose length is not FileSize,
// leaves BufferIn, the image and ErrorString as they were.
OpenResult ReadFile(QFile& file, QString& ErrorString);

// Writes BufferOut's file image to `path` through a temporary file that
// replaces `path` only once everything is on disk, so a failed save keeps the
// old file. A link is followed to the regular file it leads to, which gets
// the image; the link stays. A name that is neither nothing nor (a link to)
// a regular file is refused before anything is written. False with the
// system's reason when anything failed.
bool SaveBufferOut(const QString& path, QString& reason);

}  // namespace DataFile
