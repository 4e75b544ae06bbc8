#include "files/DataFile.h"

#include "model/Module1.h"

#include <array>
#include <cstring>
#include <vector>

namespace DataFile {

namespace {

using Module1::AreaCount;
using Module1::Areas;
namespace records = Module1::records;

constexpr uint8_t RecordStart = 0xF5;
constexpr uint8_t RecordSecond = 0x0C;
constexpr uint8_t RecordEnd = 0xF7;

// First record number of each area, and the total as the last entry.
constexpr std::array<int, AreaCount + 1> FirstRecords = [] {
    std::array<int, AreaCount + 1> first{};
    for (int a = 0; a < AreaCount; ++a)
        first[a + 1] = first[a] + Areas[a].items * Areas[a].blocksPerItem;
    return first;
}();
static_assert(FirstRecords[AreaCount] == RecordCount);
static_assert(RecordCount == Module1::TotalBlocks);
static_assert(FileSize == 206894);
static_assert(FileSize < Module1::BufferSize);

// Offset of item `item` of area `area` in the flat staging copy, which holds
// the image in file order (record k's data at 64 k).
int StagingOffset(int area, int item)
{
    return (FirstRecords[area] + item * Areas[area].blocksPerItem) * BlockSize;
}

struct CleanRange {
    int first;  // first byte within the item
    int count;
    bool sysEx; // SysEx clean-up rather than title clean-up
};

// The clean-up applied to every item of an area; count 0 for none.
constexpr std::array<CleanRange, AreaCount> CleanUps = [] {
    using namespace Module1::records;
    std::array<CleanRange, AreaCount> c{};
    c[AreaPreset] = {preset::Title, TitleBytes, false};
    c[AreaSong] = {song::Title, TitleBytes, false};
    c[AreaSetlist] = {setlist::Title, TitleBytes, false};
    c[AreaSwitch] = {switches::Title, TitleBytes, false};
    c[AreaPageTitle] = {PageTitle(0), PageTitle(SwitchPages), false};
    c[AreaSysEx] = {0, sysex::Bytes * sysex::PerItem, true};
    // Each of the two items holds eight device titles.
    c[AreaDeviceTitle] = {DeviceTitle(0), DeviceTitle(DeviceCount / Areas[AreaDeviceTitle].items), false};
    return c;
}();
// Every clean-up lies inside its item.
static_assert([] {
    for (int a = 0; a < AreaCount; ++a)
        if (CleanUps[a].first < 0 || CleanUps[a].first + CleanUps[a].count > Areas[a].bytesPerItem)
            return false;
    return true;
}());

void CleanItem(uint8_t* item, const CleanRange& range)
{
    for (int k = range.first; k < range.first + range.count; ++k) {
        uint8_t& v = item[k];
        if (range.sysEx) {
            if (v > records::sysex::Empty)
                v = records::sysex::Empty;
        } else if (!records::TitleChar(v)) {
            v = ' ';
        }
    }
}

bool HeaderOk(const uint8_t* rec, int area, int item, int block)
{
    // Both groups are always tested; either failing gives the same result.
    const bool groupA = rec[0] == RecordStart && rec[1] == RecordSecond && rec[2] == area;
    const bool groupB = rec[3] == item / 256 && rec[4] == item % 256 && rec[5] == block
                        && rec[RecordSize - 1] == RecordEnd;
    return groupA && groupB;
}

}  // namespace

int RecordOffset(int area, int item, int block)
{
    if (area < 0 || area >= AreaCount)
        return -1;
    const auto& info = Areas[area];
    if (item < 0 || item >= info.items || block < 0 || block >= info.blocksPerItem)
        return -1;
    return (FirstRecords[area] + item * info.blocksPerItem + block) * RecordSize;
}

void FileMake()
{
    uint8_t* out = Module1::BufferOut;
    int r = 0;
    for (int a = 0; a < AreaCount; ++a) {
        for (int i = 0; i < Areas[a].items; ++i) {
            const uint8_t* item = Module1::AreaItem(a, i);
            for (int b = 0; b < Areas[a].blocksPerItem; ++b, r += RecordSize) {
                out[r] = RecordStart;
                out[r + 1] = RecordSecond;
                out[r + 2] = uint8_t(a);
                out[r + 3] = uint8_t(i / 256);
                out[r + 4] = uint8_t(i % 256);
                out[r + 5] = uint8_t(b);
                std::memcpy(out + r + 6, item + b * BlockSize, BlockSize);
                out[r + RecordSize - 1] = RecordEnd;
            }
        }
    }
}

QByteArray BufferOutBytes()
{
    return QByteArray(reinterpret_cast<const char*>(Module1::BufferOut), FileSize);
}

void FileArrange(QString& ErrorString)
{
    // The whole file goes into a staging copy first; the tables are written
    // only once every record has passed, so a bad file changes nothing.
    std::vector<uint8_t> staging(size_t(RecordCount) * BlockSize, 0);
    const uint8_t* in = Module1::BufferIn;
    Module1::ChkBitError = 0;

    int r = 0;
    for (int a = 0; a < AreaCount; ++a) {
        for (int i = 0; i < Areas[a].items; ++i) {
            uint8_t* item = staging.data() + StagingOffset(a, i);
            for (int b = 0; b < Areas[a].blocksPerItem; ++b, r += RecordSize) {
                const uint8_t* rec = in + r;
                if (!HeaderOk(rec, a, i, b)) {
                    Module1::ChkBitError = 1;
                    ErrorString = QStringLiteral("Invalid Header !!!  %1 %2 %3").arg(a).arg(i).arg(b);
                    return;
                }
                std::memcpy(item + b * BlockSize, rec + 6, BlockSize);
            }
            CleanItem(item, CleanUps[a]);
        }
    }

    for (int a = 0; a < AreaCount; ++a) {
        for (int i = 0; i < Areas[a].items; ++i) {
            uint8_t* dest = Module1::AreaItem(a, i);
            if (dest)
                std::memcpy(dest, staging.data() + StagingOffset(a, i), size_t(Areas[a].bytesPerItem));
        }
    }
}

QString OpenBytes(const uint8_t* data, int64_t size, QString& ErrorString)
{
    Module1::ChkBitError = 0;
    if (data == nullptr || size != FileSize) {
        Module1::ChkBitError = 1;
        return QString::fromLatin1(SizeErrorText);
    }
    std::memcpy(Module1::BufferIn, data, FileSize);
    FileArrange(ErrorString);
    return Module1::ChkBitError == 1 ? ErrorString : QString();
}

QString OpenBytes(const QByteArray& bytes, QString& ErrorString)
{
    return OpenBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size(), ErrorString);
}

}  // namespace DataFile
