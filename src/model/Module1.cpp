/*
 * Defines the shared tables and flags and hands out pointers into the data image once the numbers
 * are checked. AreaItem maps an area and an item to bytes, RecordAt puts a 64-bit check in front
 * of it, and the lookups for single bytes and packed records build on RecordAt. A number out of
 * range gives nullptr, so callers must test the result. SnapshotImage and RestoreImage walk the
 * Areas table in the same order, which fixes the layout of a saved image.
 */
#include "model/Module1.h"

#include <cstring>
#include <limits>

namespace Module1 {

// Rows are 129 bytes apart though 128 are used, so records do not lie back to back and have to be
// copied row by row.
uint8_t DataPst[records::PresetRows + 1][129];
uint8_t DataSng[records::SongCount + 1][65];
uint8_t DataSet[records::SetlistCount + 1][129];
uint8_t DataSw[records::SwitchCount + 1][129];
uint8_t DataPgTtl[129];
uint8_t DataSys[records::SysExCount / records::sysex::PerItem + 1][129];
uint8_t DataDevTtl[257];
uint8_t DataDevInfo[129];
uint8_t DataGlb[65];
uint8_t DataSec[65];

QString TtlPst[972];
QString TtlSng[records::SongCount + 1];
QString TtlSet[records::SetlistCount + 1];
QString TtlSw[records::SwitchPages + 1][records::SwitchesPerPage + 1];
QString TtlPg[17];
QString TtlDev[records::DeviceCount + 1];
int64_t DevOffSet[records::DeviceCount + 1];
int64_t BcdNum[3];

uint8_t BufferOut[BufferSize];
uint8_t BufferIn[BufferSize];

int64_t ForceQuit;
int64_t OutOfFw;
int64_t ChkBitError;
int64_t ChkBitData;
int64_t CopyWhat;
int64_t CopyArea;
int64_t CopyAdd;
int64_t CopyDone;

// RestoreImage checks only the total size; if the table added up to more than ImageBytes, it would
// read past the end of the vector.
static_assert([] {
    int bytes = 0;
    for (const AreaInfo& a : Areas)
        bytes += a.items * a.bytesPerItem;
    return bytes;
}() == ImageBytes);

uint8_t* AreaItem(int area, int item)
{
    if (area < 0 || area >= AreaCount || item < 0 || item >= Areas[area].items)
        return nullptr;
    using namespace records;
    switch (area) {
    case AreaPreset: return DataPst[item];
    case AreaSong: return DataSng[item];
    case AreaSetlist: return DataSet[item];
    case AreaSwitch: return DataSw[item];
    case AreaPageTitle: return DataPgTtl;
    case AreaSysEx: return DataSys[item];
    // Both items lie in one flat array, item 1 starting at byte 128.
    case AreaDeviceTitle: return DataDevTtl + Areas[AreaDeviceTitle].bytesPerItem * item;
    case AreaDeviceInfo: return DataDevInfo;
    case AreaGlobal: return DataGlb;
    case AreaService: return DataSec;
    }
    return nullptr;
}

// Without the check, row 4294967296 would narrow to 0 and give the first record.
uint8_t* RecordAt(records::Area area, int64_t item)
{
    // Checked before the narrowing, so a huge row cannot wrap into the table.
    if (item < 0 || item > std::numeric_limits<int>::max())
        return nullptr;
    return AreaItem(area, static_cast<int>(item));
}

// The limit is the used size from Areas, so the spare column is out of reach: byte 64 of the
// global record gives nullptr.
uint8_t* RecordByteAt(records::Area area, int64_t item, int64_t offset)
{
    uint8_t* record = RecordAt(area, item);
    // A record found names an area of the table.
    if (!record || offset < 0 || offset >= Areas[area].bytesPerItem)
        return nullptr;
    return record + offset;
}

namespace {

// Record `index` of `count` records of `size` bytes each that lie back to
// back in the items of `area`, none split across two items.
uint8_t* PackedRecordAt(records::Area area, int64_t index, int size, int count)
{
    if (index < 0 || index >= count)
        return nullptr;
    // For device title 11, 128 / 16 gives 8 per item, so it is position 3 of item 1, at byte 128 +
    // 48 = 176.
    const int perItem = Areas[area].bytesPerItem / size;
    uint8_t* item = RecordAt(area, index / perItem);
    return item ? item + size * (index % perItem) : nullptr;
}

// Whether `count` such records fit in the area's items.
constexpr bool Holds(records::Area area, int size, int count)
{
    // A zero remainder means that no record is split; the product must cover the count, as 2 items
    // of 8 titles do for 16 devices.
    return Areas[area].bytesPerItem % size == 0 && Areas[area].items * (Areas[area].bytesPerItem / size) >= count;
}
static_assert(Holds(records::AreaDeviceInfo, records::device::Bytes, records::DeviceCount));
static_assert(Holds(records::AreaDeviceTitle, records::TitleBytes, records::DeviceCount));
static_assert(Holds(records::AreaPageTitle, records::TitleBytes, records::SwitchPages));

}  // namespace

uint8_t* DeviceRecordAt(int64_t device)
{
    using namespace records;
    return PackedRecordAt(AreaDeviceInfo, device, device::Bytes, DeviceCount);
}

uint8_t* DeviceTitleAt(int64_t device)
{
    using namespace records;
    return PackedRecordAt(AreaDeviceTitle, device, TitleBytes, DeviceCount);
}

uint8_t* PageTitleAt(int64_t page)
{
    using namespace records;
    return PackedRecordAt(AreaPageTitle, page, TitleBytes, SwitchPages);
}

uint8_t* GlobalByteAt(int64_t byte)
{
    return RecordByteAt(records::AreaGlobal, 0, byte);
}

// Message m of a row starts at column 16 * m, so byte 2 of message 3 is column 50.
uint8_t* SysExByteAt(int64_t row, int64_t column)
{
    return RecordByteAt(records::AreaSysEx, row, column);
}

std::vector<uint8_t> SnapshotImage()
{
    std::vector<uint8_t> image;
    image.reserve(ImageBytes);
    for (const AreaInfo& a : Areas) {
        for (int item = 0; item < a.items; ++item) {
            // Not null here, as both loops stay within the table.
            const uint8_t* p = AreaItem(a.area, item);
            image.insert(image.end(), p, p + a.bytesPerItem);
        }
    }
    return image;
}

// An image of another size is ignored without notice and the tables stay as they were. The title
// arrays and DevOffSet are not rebuilt here, so ReadTtl must follow.
void RestoreImage(const std::vector<uint8_t>& image)
{
    if (image.size() != static_cast<size_t>(ImageBytes))
        return;
    size_t pos = 0;
    for (const AreaInfo& a : Areas) {
        for (int item = 0; item < a.items; ++item) {
            std::memcpy(AreaItem(a.area, item), image.data() + pos, a.bytesPerItem);
            pos += a.bytesPerItem;
        }
    }
}

void ResetForTests()
{
    // These are arrays, not pointers, so sizeof takes in the spare rows and columns too.
    std::memset(DataPst, 0, sizeof DataPst);
    std::memset(DataSng, 0, sizeof DataSng);
    std::memset(DataSet, 0, sizeof DataSet);
    std::memset(DataSw, 0, sizeof DataSw);
    std::memset(DataPgTtl, 0, sizeof DataPgTtl);
    std::memset(DataSys, 0, sizeof DataSys);
    std::memset(DataDevTtl, 0, sizeof DataDevTtl);
    std::memset(DataDevInfo, 0, sizeof DataDevInfo);
    std::memset(DataGlb, 0, sizeof DataGlb);
    std::memset(DataSec, 0, sizeof DataSec);

    for (QString& s : TtlPst) s.clear();
    for (QString& s : TtlSng) s.clear();
    for (QString& s : TtlSet) s.clear();
    for (auto& row : TtlSw)
        for (QString& s : row) s.clear();
    for (QString& s : TtlPg) s.clear();
    for (QString& s : TtlDev) s.clear();
    for (int64_t& v : DevOffSet) v = 0;
    for (int64_t& v : BcdNum) v = 0;

    std::memset(BufferOut, 0, sizeof BufferOut);
    std::memset(BufferIn, 0, sizeof BufferIn);

    ForceQuit = OutOfFw = ChkBitError = ChkBitData = 0;
    CopyWhat = CopyArea = CopyAdd = CopyDone = 0;
}

}  // namespace Module1
