// The data file writer and reader: record layout and offsets, round trips,
// the header checks with their error texts, and hostile files.

#include "files/DataFile.h"
#include "model/Module1.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <map>
#include <vector>

using namespace Module1;

namespace {

using Bytes = std::vector<uint8_t>;

// Address of one 71-byte record as its header carries it. Items run up to 870, so a header needs
// two bytes for the item and one each for area and block.
struct Rec {
    int area, item, block;
};

// (area, item, block) of every record, in file order.
const std::vector<Rec>& Records()
{
    // Built on the first call and kept. Index k is the record that starts at file byte k * 71, and
    // its data is the 64 bytes at k * 64 in a snapshot; writerWholeFile and mutations rely on this
    // match.
    static const std::vector<Rec> recs = [] {
        std::vector<Rec> r;
        for (const auto& info : Areas)
            for (int i = 0; i < info.items; ++i)
                for (int b = 0; b < info.blocksPerItem; ++b)
                    r.push_back({info.area, i, b});
        return r;
    }();
    return recs;
}

// The text must match to the character, including the two spaces before the numbers: (0, 870, 1)
// gives "Invalid Header !!!  0 870 1".
QString HeaderText(int a, int i, int b)
{
    return QStringLiteral("Invalid Header !!!  %1 %2 %3").arg(a).arg(i).arg(b);
}

// Every byte random; cached, since the tables ask for the same few often.
const Bytes& RandomImage(quint32 seed)
{
    // Inserting into a std::map leaves references to its other elements valid, so an image
    // returned earlier stays usable after a new seed is added.
    static std::map<quint32, Bytes> made;
    Bytes& img = made[seed];
    // operator[] has just created an empty vector if the seed is new. The generator is seeded with
    // the key, so a seed stands for the same bytes in every test and every run.
    if (img.empty()) {
        QRandomGenerator rng(seed);
        img.resize(ImageBytes);
        for (auto& v : img)
            v = uint8_t(rng.bounded(256));
    }
    return img;
}

// Snapshot positions of the reader's clean-ups: 1 title byte, 2 SysEx byte.
// Built from the tables themselves, independent of the file layout.
const Bytes& CleanMask()
{
    // Filling the tables is how the positions are found, so their content is saved first and put
    // back at the end. The first call can come in the middle of a test that still compares the
    // tables afterwards.
    static const Bytes mask = [] {
        const Bytes saved = SnapshotImage();
        // Zero marks a byte the reader leaves alone; whatever the fills below don't touch keeps
        // that mark.
        RestoreImage(Bytes(ImageBytes, 0));
        // This loop includes 870, because there are 871 presets, while the song loop below stops
        // at 869.
        for (int p = 0; p <= 870; ++p)
            std::memset(&DataPst[p][78], 1, 16);
        for (int s = 0; s < 870; ++s)
            std::memset(&DataSng[s][18], 1, 16);
        for (int l = 0; l < 64; ++l)
            std::memset(&DataSet[l][112], 1, 16);
        for (int w = 0; w < 72; ++w)
            std::memset(&DataSw[w][112], 1, 16);
        // Eight page titles of 16 bytes fill all 128 bytes; the 256 bytes of device titles below
        // are sixteen such titles.
        std::memset(DataPgTtl, 1, 128);
        for (int r = 0; r < 10; ++r)
            std::memset(DataSys[r], 2, 128);
        std::memset(DataDevTtl, 1, 256);
        Bytes m = SnapshotImage();
        RestoreImage(saved);
        return m;
    }();
    return mask;
}

// What the reader should make of a written image.
Bytes Cleaned(Bytes img)
{
    // Collects the marked positions once, so that each call visits only 31,696 bytes of the
    // 186,496 in an image.
    static const std::vector<size_t> cleaned = [] {
        std::vector<size_t> at;
        const Bytes& mask = CleanMask();
        for (size_t k = 0; k < mask.size(); ++k)
            if (mask[k] != 0)
                at.push_back(k);
        return at;
    }();
    const uint8_t* mask = CleanMask().data();
    uint8_t* v = img.data();  // raw pointers: this runs thousands of times
    for (size_t k : cleaned) {
        // Titles keep 32 to 122 and turn anything else into a blank: 123 becomes 32. SysEx bytes
        // are capped instead: 129 and 255 both become 128, while 128 and everything below it stay.
        if (mask[k] == 1 && (v[k] < 32 || v[k] > 122))
            v[k] = 32;
        else if (mask[k] == 2 && v[k] > 128)
            v[k] = 128;
    }
    return img;
}

// The data bytes a file carries, in snapshot order.
Bytes Decoded(const Bytes& file)
{
    // Needs a file of full length, as nothing here checks the size. Each record gives up its 6
    // header bytes and its end byte: the last one, k = 2913, is read from file byte 206829 and
    // lands at image byte 186432.
    Bytes img(ImageBytes);
    for (int k = 0; k < DataFile::RecordCount; ++k)
        std::memcpy(&img[size_t(k) * 64], &file[size_t(k) * 71 + 6], 64);
    return img;
}

// The tables hold exactly `img` (snapshot order); cheaper than a snapshot.
bool ImageIs(const Bytes& img)
{
    // pos runs on across areas, since a snapshot has the items back to back with no gaps.
    size_t pos = 0;
    for (const auto& info : Areas) {
        for (int i = 0; i < info.items; ++i, pos += size_t(info.bytesPerItem))
            if (std::memcmp(AreaItem(info.area, i), img.data() + pos, size_t(info.bytesPerItem)) != 0)
                return false;
    }
    // Fails an image that is longer than the tables. It can't help with a shorter one, because the
    // comparisons above have already read from it, so img must cover at least all areas.
    return pos == img.size();
}

// Leaves `image` in the tables and the file in BufferOut. A test that reads the file back must
// therefore put something else in the tables first, or it could pass without anything being read.
// The result is a copy, so a later FileMake doesn't alter it.
Bytes MakeFile(const Bytes& image)
{
    RestoreImage(image);
    DataFile::FileMake();
    return Bytes(BufferOut, BufferOut + DataFile::FileSize);
}

// Points into BufferOut itself, so it shows whatever the latest FileMake wrote.
const uint8_t* Out(int offset)
{
    return BufferOut + offset;
}

// The framing bytes of a 71-byte record: six in front and the end byte at 70. Offsets 6 to 69 are
// data, where any value is accepted. mutations draws an index below 7, so that bound must follow
// the length of this list.
constexpr int HeaderOffsets[] = {0, 1, 2, 3, 4, 5, 70};

// Every title field of the image, written out here apart from the names the
// reader is built from: `titles` titles of 16 bytes from byte `first` of each
// of the area's `items` items.
struct TitleFields {
    const char* name;
    int area, items, first, titles;
};
// A preset title takes bytes 78 to 93 of its item, which puts it in block 1, as block 0 ends at
// byte 63. The item counts are checked against Areas at the start of cleanUpsEveryTitle.
constexpr TitleFields AllTitles[] = {
    {"preset", 0, 871, 78, 1},  {"song", 1, 870, 18, 1},        {"setlist", 2, 64, 112, 1},
    {"switch", 3, 72, 112, 1},  {"page titles", 4, 1, 0, 8},    {"device titles", 6, 2, 0, 8},
};

// Where snapshot byte k lies, for a failure message.
QString PlaceOf(size_t k)
{
    // Takes off whole areas until k falls inside one. The presets take 871 * 128 = 111488 bytes,
    // so k = 111400 is area 0 item 870 byte 40, and k = 111488 is area 1 item 0 byte 0.
    for (const auto& info : Areas) {
        const size_t bytes = size_t(info.items) * size_t(info.bytesPerItem);
        if (k < bytes)
            return QStringLiteral("area %1 item %2 byte %3")
                .arg(info.area).arg(k / size_t(info.bytesPerItem)).arg(k % size_t(info.bytesPerItem));
        k -= bytes;
    }
    return QStringLiteral("beyond the image");
}

// "" when the tables hold `want` (snapshot order), else the first byte that differs.
QString FirstDifference(const Bytes& want)
{
    // `want` must not be longer than a snapshot. Returning text lets the caller compare with an
    // empty string, so a failure prints the place and both values rather than two huge vectors.
    const Bytes got = SnapshotImage();
    for (size_t k = 0; k < want.size(); ++k)
        if (got[k] != want[k])
            return QStringLiteral("%1: read %2, expected %3").arg(PlaceOf(k)).arg(got[k]).arg(want[k]);
    return QString();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and picks up its columns with QFETCH.
class TstDataFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // depends on the tables or flags another one left.
    void init() { ResetForTests(); }

    void constants();

    void writerRecords_data();
    void writerRecords();
    void writerWholeFile();
    void writerRawBytes();
    void writerRepeatable();

    void roundTrip_data();
    void roundTrip();
    void cleanUps_data();
    void cleanUps();
    void cleanUpsEveryTitle();

    void rejected_data();
    void rejected();
    void wrongSize_data();
    void wrongSize();
    void flagsAndTextAcrossOpens();

    void mutations();
};

void TstDataFile::constants()
{
    QCOMPARE(DataFile::FileSize, 206894);
    QCOMPARE(DataFile::RecordSize, 71);
    // 2914 records of 71 bytes make the 206894 bytes of the file.
    QCOMPARE(DataFile::RecordCount, 2914);
    QCOMPARE(int(Records().size()), DataFile::RecordCount);
    // Record 870 * 2 + 1 = 1741, and 1741 * 71 = 123611.
    QCOMPARE(DataFile::RecordOffset(0, 870, 1), 123611);
    QCOMPARE(DataFile::RecordOffset(9, 0, 0), 206823);
    // -1 is the answer for any address outside the layout: here the item is one past the last
    // preset, then come a second block in an area with one block per item, and areas on either
    // side of 0 to 9.
    QCOMPARE(DataFile::RecordOffset(0, 871, 0), -1);
    QCOMPARE(DataFile::RecordOffset(1, 0, 1), -1);
    QCOMPARE(DataFile::RecordOffset(10, 0, 0), -1);
    QCOMPARE(DataFile::RecordOffset(-1, 0, 0), -1);
}

void TstDataFile::writerRecords_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("block");
    QTest::addColumn<QByteArray>("itemBytes");

    // The item bytes are spelled out in hex, high byte first, rather than worked out from the item
    // number. A writer with the two bytes swapped can't agree with them by accident: 300 is 01 2c,
    // 870 is 03 66.
    auto row = [](const char* name, int off, int a, int i, int b, const char* ib) {
        QTest::newRow(name) << off << a << i << b << QByteArray::fromHex(ib);
    };
    row("preset 0 block 0", 0, 0, 0, 0, "0000");
    row("preset 0 block 1", 71, 0, 0, 1, "0000");
    row("preset 1 block 0", 142, 0, 1, 0, "0001");
    // A preset takes two records, 142 bytes, so preset 300 starts at 42600.
    row("preset 300 block 0", 300 * 142, 0, 300, 0, "012c");
    row("global preset block 0", 123540, 0, 870, 0, "0366");
    row("global preset block 1", 123611, 0, 870, 1, "0366");
    row("song 0", 123682, 1, 0, 0, "0000");
    row("song 869", 185381, 1, 869, 0, "0365");
    row("setlist 0", 185452, 2, 0, 0, "0000");
    row("switch 0", 194540, 3, 0, 0, "0000");
    row("page titles", 204764, 4, 0, 0, "0000");
    row("sysex row 0", 204906, 5, 0, 0, "0000");
    row("device titles 0-7", 206326, 6, 0, 0, "0000");
    row("device titles 8-15", 206468, 6, 1, 0, "0001");
    row("device info block 1", 206681, 7, 0, 1, "0000");
    row("global settings", 206752, 8, 0, 0, "0000");
    row("service data, last record", 206823, 9, 0, 0, "0000");
}

void TstDataFile::writerRecords()
{
    QFETCH(int, offset);
    QFETCH(int, area);
    QFETCH(int, item);
    QFETCH(int, block);
    QFETCH(QByteArray, itemBytes);

    // Random content makes data taken from a wrong item or block show up; with uniform tables it
    // would compare equal.
    RestoreImage(RandomImage(7));
    DataFile::FileMake();
    QCOMPARE(DataFile::RecordOffset(area, item, block), offset);

    const uint8_t* rec = Out(offset);
    const QByteArray header(reinterpret_cast<const char*>(rec), 6);
    // The expected header is put together byte by byte, since area, item and block may be zero and
    // appending a char to a QByteArray keeps zero bytes.
    QByteArray want = QByteArray::fromHex("f50c");
    want += char(area);
    want += itemBytes;
    want += char(block);
    QCOMPARE(header.toHex(' '), want.toHex(' '));
    QCOMPARE(rec[70], uint8_t(0xF7));
    // Block 1 carries the item's bytes from 64 on.
    QVERIFY(std::memcmp(rec + 6, AreaItem(area, item) + 64 * block, 64) == 0);
}

void TstDataFile::writerWholeFile()
{
    const Bytes image = RandomImage(11);
    RestoreImage(image);
    // This needs BufferOut to be at least one byte longer than the file.
    BufferOut[DataFile::FileSize] = 0x5A;  // must survive: beyond the file
    DataFile::FileMake();

    QCOMPARE(SnapshotImage(), image);  // the writer changes nothing but BufferOut
    QCOMPARE(BufferOut[DataFile::FileSize], uint8_t(0x5A));
    QCOMPARE(DataFile::BufferOutBytes().size(), 206894);
    QCOMPARE(BufferOut[206893], uint8_t(0xF7));

    for (int k = 0; k < DataFile::RecordCount; ++k) {
        const Rec& r = Records()[k];
        const uint8_t* rec = Out(k * 71);
        // The item is split high byte first: 870 gives 3 and 102.
        const uint8_t want[6] = {0xF5, 0x0C, uint8_t(r.area), uint8_t(r.item >> 8),
                                 uint8_t(r.item & 0xFF), uint8_t(r.block)};
        if (std::memcmp(rec, want, 6) != 0 || rec[70] != 0xF7 ||
            std::memcmp(rec + 6, &image[size_t(k) * 64], 64) != 0)
            QFAIL(qPrintable(QStringLiteral("record %1 wrong").arg(k)));
    }

    // Device 8's title is the first 16 data bytes of area 6, item 1, block 0.
    QVERIFY(std::memcmp(Out(206474), &DataDevTtl[128], 16) == 0);
}

// The writer copies values as they are. It doesn't clean titles or SysEx bytes as the reader does,
// and it doesn't escape data that equals the framing bytes F5 and F7; records are found by
// position, not by searching for those values.
void TstDataFile::writerRawBytes()
{
    RestoreImage(RandomImage(3));
    DataPst[5][78] = 0x05;    // title bytes a load may leave
    DataPst[5][93] = 200;
    DataGlb[0] = 0xF5;
    DataGlb[63] = 0xF7;
    DataSys[2][17] = 255;
    DataDevTtl[255] = 0;
    DataSec[0] = 0xF7;
    DataFile::FileMake();

    // Byte 78 of the item lies in block 1, which starts at 64, so it is 78 - 64 = 14 bytes into
    // the data and 20 into the record.
    QCOMPARE(*Out(DataFile::RecordOffset(0, 5, 1) + 6 + 78 - 64), uint8_t(0x05));
    QCOMPARE(*Out(DataFile::RecordOffset(0, 5, 1) + 6 + 93 - 64), uint8_t(200));
    QCOMPARE(*Out(206752 + 6), uint8_t(0xF5));
    QCOMPARE(*Out(206752 + 6 + 63), uint8_t(0xF7));
    QCOMPARE(*Out(DataFile::RecordOffset(5, 2, 0) + 6 + 17), uint8_t(255));
    // Title byte 255 is byte 127 of item 1: one record past 206468, then 6 header bytes, then the
    // last of the 64 data bytes.
    QCOMPARE(*Out(206468 + 71 + 6 + 63), uint8_t(0));
    QCOMPARE(*Out(206823 + 6), uint8_t(0xF7));
}

void TstDataFile::writerRepeatable()
{
    RestoreImage(RandomImage(5));
    // The two runs start from different fills, so a byte the writer skipped would be AA in one
    // result and 55 in the other.
    std::memset(BufferOut, 0xAA, DataFile::FileSize);
    DataFile::FileMake();
    const QByteArray first = DataFile::BufferOutBytes();
    std::memset(BufferOut, 0x55, DataFile::FileSize);
    DataFile::FileMake();
    QCOMPARE(DataFile::BufferOutBytes(), first);
}

void TstDataFile::roundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("random 1") << 1u;
    QTest::newRow("random 2") << 2u;
    QTest::newRow("random 99") << 99u;
}

void TstDataFile::roundTrip()
{
    QFETCH(quint32, seed);
    const Bytes original = RandomImage(seed);
    const Bytes file = MakeFile(original);
    RestoreImage(RandomImage(seed + 1000));  // something else in the tables

    QString error = QStringLiteral("kept");
    // Set beforehand so the zero below must come from OpenBytes. The text works the other way
    // round: a successful open leaves the caller's string alone.
    ChkBitError = 1;
    const QString shown = DataFile::OpenBytes(file.data(), int64_t(file.size()), error);
    QCOMPARE(ChkBitError, int64_t(0));
    QVERIFY(shown.isEmpty());
    QCOMPARE(error, QStringLiteral("kept"));
    QVERIFY(std::memcmp(BufferIn, file.data(), file.size()) == 0);

    const Bytes after = SnapshotImage();
    QCOMPARE(after, Cleaned(original));
    // Guards the comparison above: if Cleaned changed nothing, that check would no longer show
    // that the reader cleans.
    QVERIFY(after != original);  // random titles do get cleaned

    // Areas 7, 8 and 9 come back byte for byte.
    RestoreImage(original);
    // Copied through the tables' own names while the original is loaded, so this check doesn't
    // depend on the mask or on snapshot positions. The read result is put back before comparing.
    const Bytes info(DataDevInfo, DataDevInfo + 128), glb(DataGlb, DataGlb + 64), sec(DataSec, DataSec + 64);
    RestoreImage(after);
    QCOMPARE(Bytes(DataDevInfo, DataDevInfo + 128), info);
    QCOMPARE(Bytes(DataGlb, DataGlb + 64), glb);
    QCOMPARE(Bytes(DataSec, DataSec + 64), sec);

    // Reading the written file of a cleaned image changes nothing more.
    const Bytes again = MakeFile(after);
    // Cleaning twice equals cleaning once, because the replacements 32 and 128 are themselves
    // inside the kept ranges.
    DataFile::OpenBytes(again.data(), int64_t(again.size()), error);
    QCOMPARE(ChkBitError, int64_t(0));
    QCOMPARE(SnapshotImage(), after);
}

// Each row plants one byte and names the value expected after a load. The rows sit on both sides
// of each limit (31 and 32, 122 and 123, 128 and 129) and on the bytes next to a title field, so a
// range shifted by one fails.
void TstDataFile::cleanUps_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");

    auto row = [](const char* name, int a, int i, int b, int s, int r) {
        QTest::newRow(name) << a << i << b << s << r;
    };
    row("preset title 123", 0, 4, 78, 123, 32);
    row("preset title 0", 0, 4, 93, 0, 32);
    row("preset title 31", 0, 0, 80, 31, 32);
    row("preset title '*' stays", 0, 4, 80, 42, 42);
    row("preset title 'z' stays", 0, 4, 81, 122, 122);
    row("preset title blank stays", 0, 4, 82, 32, 32);
    row("global preset title 200", 0, 870, 90, 200, 32);
    // The preset title is bytes 78 to 93; 77 and 94 are its neighbours and must come through with
    // values a title would lose.
    row("preset byte 77 255", 0, 4, 77, 255, 255);
    row("preset byte 94 0", 0, 4, 94, 0, 0);
    row("preset byte 0 255", 0, 869, 0, 255, 255);
    row("song title first 255", 1, 869, 18, 255, 32);
    row("song title last 1", 1, 3, 33, 1, 32);
    row("song byte 17 255", 1, 3, 17, 255, 255);
    row("song byte 34 0", 1, 3, 34, 0, 0);
    row("setlist title 127", 2, 63, 112, 127, 32);
    row("setlist byte 111 255", 2, 63, 111, 255, 255);
    row("switch title 127 byte 255", 3, 71, 127, 255, 32);
    row("switch hold byte 111 0", 3, 71, 111, 0, 0);
    row("page title byte 0", 4, 0, 0, 10, 32);
    row("page title byte 127", 4, 0, 127, 123, 32);
    row("sysex 200", 5, 9, 127, 200, 128);
    row("sysex 129", 5, 0, 0, 129, 128);
    row("sysex 128 stays", 5, 3, 64, 128, 128);
    row("sysex 127 stays", 5, 3, 65, 127, 127);
    row("sysex 0 stays", 5, 3, 66, 0, 0);
    row("device 15 title 200", 6, 1, 127, 200, 32);
    row("device 0 title 0", 6, 0, 0, 0, 32);
    // Areas 7, 8 and 9 have no clean-up, so the extremes 0 and 255 must survive.
    row("device info 255", 7, 0, 127, 255, 255);
    row("device info 0", 7, 0, 0, 0, 0);
    row("global settings 255", 8, 0, 5, 255, 255);
    row("service 255", 9, 0, 63, 255, 255);
    row("service 0", 9, 0, 0, 0, 0);
}

void TstDataFile::cleanUps()
{
    QFETCH(int, area);
    QFETCH(int, item);
    QFETCH(int, byte);
    QFETCH(int, stored);
    QFETCH(int, read);

    RestoreImage(Bytes(ImageBytes, 65));  // 'A' everywhere: clean in every range
    AreaItem(area, item)[byte] = uint8_t(stored);
    const Bytes written = SnapshotImage();
    const Bytes file = MakeFile(written);
    // Cleared so that the bytes compared below can only come from the file.
    RestoreImage(Bytes(ImageBytes, 0));

    QString error;
    DataFile::OpenBytes(file.data(), int64_t(file.size()), error);
    QCOMPARE(ChkBitError, int64_t(0));
    QCOMPARE(int(AreaItem(area, item)[byte]), read);

    // Every other byte comes back as written.
    AreaItem(area, item)[byte] = uint8_t(stored);
    QCOMPARE(SnapshotImage(), written);
}

// One bad byte planted in every title of the image and in every SysEx row,
// with values at the edges that must stay beside them; the read must clean
// exactly the planted bytes and leave every other byte as written.
void TstDataFile::cleanUpsEveryTitle()
{
    // The loops below trust these counts. If an area had more items than listed here, its extra
    // titles would go untested without any sign of it.
    for (const TitleFields& f : AllTitles)
        QVERIFY2(f.items == Areas[f.area].items, f.name);

    // A random image whose titles and SysEx bytes are already clean, so any
    // other byte a clean-up touches shows.
    RestoreImage(RandomImage(61));
    for (const TitleFields& f : AllTitles)
        for (int i = 0; i < f.items; ++i)
            for (int b = f.first; b < f.first + 16 * f.titles; ++b) {
                uint8_t& v = AreaItem(f.area, i)[b];
                // Maps any byte into 32 to 122: 90 gives 122, 91 wraps to 32 and 255 gives 105.
                v = uint8_t(32 + v % 91);
            }
    // The remainder by 129 leaves 0 to 128, the values a SysEx byte may keep.
    for (int r = 0; r < 10; ++r)
        for (int b = 0; b < 128; ++b)
            DataSys[r][b] = uint8_t(DataSys[r][b] % 129);

    // `at` points into the live tables, and `read` is what a load should leave there. The pointers
    // are used again below to build the expected image.
    struct Plant {
        uint8_t* at;
        uint8_t read;
    };
    std::vector<Plant> planted;
    auto plant = [&planted](uint8_t* at, uint8_t stored, uint8_t read) {
        *at = stored;
        planted.push_back({at, read});
    };

    constexpr uint8_t Bad[] = {0, 31, 123, 255};
    constexpr uint8_t Kept[] = {32, 122, 42};
    for (const TitleFields& f : AllTitles) {
        // t numbers the titles through the whole area. With 8 titles per item, device title 11 is
        // item 1, title 3, starting at byte 48.
        for (int t = 0; t < f.items * f.titles; ++t) {
            uint8_t* title = AreaItem(f.area, t / f.titles) + f.first + 16 * (t % f.titles);
            // Positions 0, 15, 14, ... so the first titles of an area reach both ends.
            const int pos = (16 - t % 16) % 16;
            // The second plant lies 8 positions away, modulo 16, so it never overwrites the first.
            // For t = 1 the bad value 31 goes to position 15 and the kept value 122 to position 7.
            plant(title + pos, Bad[t % 4], 32);
            plant(title + (pos + 8) % 16, Kept[t % 3], Kept[t % 3]);
        }
    }
    constexpr uint8_t AboveEmpty[] = {129, 200, 255};
    for (int r = 0; r < 10; ++r) {
        // Spreads the positions over the rows: row 1 uses 37, row 3 uses 111 and row 4 wraps to
        // 20. The next two bytes take the highest values that must stay.
        const int pos = (r * 37) % 128;
        plant(&DataSys[r][pos], AboveEmpty[r % 3], 128);
        plant(&DataSys[r][(pos + 1) % 128], 128, 128);
        plant(&DataSys[r][(pos + 2) % 128], 127, 127);
    }

    // Order matters: this snapshot must be taken while the planted values are still in place,
    // since the loop below replaces each with its expected reading.
    const Bytes written = SnapshotImage();
    for (const Plant& p : planted)
        *p.at = p.read;
    const Bytes expected = SnapshotImage();

    const Bytes file = MakeFile(written);
    RestoreImage(Bytes(ImageBytes, 0));
    QString error;
    DataFile::OpenBytes(file.data(), int64_t(file.size()), error);
    QCOMPARE(ChkBitError, int64_t(0));
    QCOMPARE(FirstDifference(expected), QString());
}

void TstDataFile::rejected_data()
{
    // A point is used as a pair of numbers. The swap row at the end uses two more markers, -2 and
    // -3, whose y is a record's file offset.
    QTest::addColumn<QList<QPoint>>("spoils");  // (file offset, new value); -1: all zero
    QTest::addColumn<QString>("text");

    QTest::newRow("all zero") << QList<QPoint>{{-1, 0}} << HeaderText(0, 0, 0);

    // Includes the first and the last record of the file, both block numbers, and items with a
    // high byte of 3, so that every header field is spoiled at a nonzero value somewhere.
    const Rec targets[] = {{0, 0, 0}, {0, 870, 1}, {1, 869, 0}, {3, 40, 1},
                           {5, 7, 0}, {6, 1, 0}, {8, 0, 0}, {9, 0, 0}};
    for (const Rec& t : targets) {
        const int rec = DataFile::RecordOffset(t.area, t.item, t.block);
        for (int off : HeaderOffsets) {
            // One bit off is enough: F7 -> F6, area 3 -> 2, block 1 -> 0.
            const int good = off == 0 ? 0xF5 : off == 1 ? 0x0C : off == 2 ? t.area
                           : off == 3 ? t.item / 256 : off == 4 ? t.item % 256
                           : off == 5 ? t.block : 0xF7;
            const QByteArray name = QStringLiteral("area %1 item %2 block %3, offset %4")
                                        .arg(t.area).arg(t.item).arg(t.block).arg(off).toLatin1();
            // Flipping the lowest bit always gives a different value. The expected text names the
            // record that belongs at that place, not the address the spoiled header now claims:
            // item 870 with its low byte turned from 102 to 103 is still reported as 870.
            QTest::newRow(name.constData()) << QList<QPoint>{{rec + off, good ^ 1}}
                                            << HeaderText(t.area, t.item, t.block);
        }
    }

    // 300 is 1 * 256 + 44. Zeroing one byte gives 44 or 256, both existing presets, so checking
    // that the item is in range would not catch it; it must be the item due at this position.
    const int item300 = DataFile::RecordOffset(0, 300, 0);
    QTest::newRow("item 300 stored as 0 44") << QList<QPoint>{{item300 + 3, 0}} << HeaderText(0, 300, 0);
    QTest::newRow("item 300 stored as 1 0") << QList<QPoint>{{item300 + 4, 0}} << HeaderText(0, 300, 0);

    // The area 5 record is listed first in the row but lies later in the file, so the expected
    // text shows that file order decides.
    const int a5 = DataFile::RecordOffset(5, 3, 0), a2 = DataFile::RecordOffset(2, 10, 1);
    QTest::newRow("two bad records: first named") << QList<QPoint>{{a5, 0}, {a2 + 70, 0}} << HeaderText(2, 10, 1);
    QTest::newRow("both groups of one record") << QList<QPoint>{{a5, 0}, {a5 + 70, 0}, {a5 + 4, 9}}
                                               << HeaderText(5, 3, 0);

    // Setlists 0 and 1 swapped: area and block match, item does not.
    QList<QPoint> swap;
    const int s0 = DataFile::RecordOffset(2, 0, 0), s1 = DataFile::RecordOffset(2, 1, 0);
    swap << QPoint(-2, s0) << QPoint(-3, s1);
    QTest::newRow("setlists 0 and 1 swapped") << swap << HeaderText(2, 0, 0);
}

void TstDataFile::rejected()
{
    QFETCH(QList<QPoint>, spoils);
    QFETCH(QString, text);

    Bytes file = MakeFile(RandomImage(21));
    // Only the swap row starts with -2; the other row with two entries holds real offsets. The
    // size test comes first so that the index is valid.
    if (spoils.size() == 2 && spoils[0].x() == -2) {
        const int s0 = spoils[0].y(), s1 = spoils[1].y();
        // s1 - s0 is 142 bytes, both blocks of setlist 0. The code relies on setlist 1 following
        // directly with the same length, and on s0 being the lower offset.
        Bytes tmp(file.begin() + s0, file.begin() + s1);
        std::copy(file.begin() + s1, file.begin() + s1 + (s1 - s0), file.begin() + s0);
        std::copy(tmp.begin(), tmp.end(), file.begin() + s1);
    } else {
        for (const QPoint& p : spoils) {
            if (p.x() == -1)
                std::fill(file.begin(), file.end(), 0);
            else
                file[size_t(p.x())] = uint8_t(p.y());
        }
    }

    const Bytes before = RandomImage(22);
    // The tables hold an image other than the file's, so a partial load would show. With the fault
    // in the last record, 2913 good records come before it and none of them may reach the tables.
    RestoreImage(before);
    QString error = QStringLiteral("old");
    const QString shown = DataFile::OpenBytes(file.data(), int64_t(file.size()), error);

    QCOMPARE(ChkBitError, int64_t(1));
    QCOMPARE(error, text);
    QCOMPARE(shown, text);
    QVERIFY(SnapshotImage() == before);
    QVERIFY(std::memcmp(BufferIn, file.data(), file.size()) == 0);  // the file stays there

    // FileArrange on the same buffer says the same and still changes nothing.
    error.clear();
    // Works on what OpenBytes left in BufferIn. The string was emptied just before, so the text
    // must come from this call.
    DataFile::FileArrange(error);
    QCOMPARE(ChkBitError, int64_t(1));
    QCOMPARE(error, text);
    QVERIFY(SnapshotImage() == before);
}

void TstDataFile::wrongSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("one record") << 71;
    QTest::newRow("one byte short") << 206893;
    QTest::newRow("one byte long") << 206895;
    QTest::newRow("one record long") << 206894 + 71;
    QTest::newRow("larger than the buffer") << 300002;
}

void TstDataFile::wrongSize()
{
    QFETCH(int, size);

    // A good file of another image, cut or padded with a valid-looking record.
    Bytes file = MakeFile(RandomImage(31));
    // A copy, because a vector's insert may not take its source range from the vector itself.
    const Bytes tail(file.end() - 71, file.end());
    // Appends whole records until the size is reached or passed, and the resize then cuts to the
    // exact length. For 300002 that is 1312 extra records, the last cut to 27 bytes; for the short
    // sizes the loop doesn't run.
    while (int(file.size()) < size)
        file.insert(file.end(), tail.begin(), tail.end());
    file.resize(size_t(size));

    // BufferIn holds the last file taken.
    const Bytes earlier = MakeFile(RandomImage(32));
    QString error = QStringLiteral("earlier");
    DataFile::OpenBytes(earlier.data(), int64_t(earlier.size()), error);
    QCOMPARE(ChkBitError, int64_t(0));
    // Taken after a successful open, so tables and BufferIn both hold known content that a refused
    // file must not disturb.
    const Bytes image = SnapshotImage();
    const Bytes bufferIn(BufferIn, BufferIn + BufferSize);

    const QString shown = DataFile::OpenBytes(file.data(), int64_t(file.size()), error);
    QCOMPARE(ChkBitError, int64_t(1));
    QCOMPARE(shown, QStringLiteral("Invalid File Size !!!"));
    // A size error is only returned, while a header error is both returned and stored in the
    // caller's string.
    QCOMPARE(error, QStringLiteral("earlier"));
    QVERIFY(SnapshotImage() == image);
    QVERIFY(Bytes(BufferIn, BufferIn + BufferSize) == bufferIn);

    // Through a QByteArray as well.
    ChkBitError = 0;
    const QByteArray qa(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
    // The flag was cleared just before, so this overload has to set it again by itself.
    QCOMPARE(DataFile::OpenBytes(qa, error), QStringLiteral("Invalid File Size !!!"));
    QCOMPARE(ChkBitError, int64_t(1));
    QVERIFY(SnapshotImage() == image);
}

void TstDataFile::flagsAndTextAcrossOpens()
{
    const Bytes good = MakeFile(RandomImage(41));
    Bytes bad = good;
    // Byte 5 of the header is the block, so this record now claims to be block 0 where block 1 is
    // due.
    bad[size_t(DataFile::RecordOffset(4, 0, 1)) + 5] = 0;

    QString error;
    DataFile::OpenBytes(bad.data(), int64_t(bad.size()), error);
    QCOMPARE(ChkBitError, int64_t(1));
    QCOMPARE(error, HeaderText(4, 0, 1));

    // A good file right after: taken, flag cleared, old text left alone.
    const QByteArray qa(reinterpret_cast<const char*>(good.data()), qsizetype(good.size()));
    QVERIFY(DataFile::OpenBytes(qa, error).isEmpty());
    QCOMPARE(ChkBitError, int64_t(0));
    // An old text says nothing about the latest open; the flag or the returned string has to be
    // checked.
    QCOMPARE(error, HeaderText(4, 0, 1));
    QCOMPARE(SnapshotImage(), Cleaned(RandomImage(41)));

    // FileArrange clears a stale flag itself.
    ChkBitError = 1;
    // BufferIn still holds the good file, so arranging it again succeeds.
    DataFile::FileArrange(error);
    QCOMPARE(ChkBitError, int64_t(0));
}

// Opens 2000 altered files one after another without resetting anything between them. `current`
// tracks what the tables should hold: it changes only when a file is accepted, so a refused file
// that leaked even one byte is noticed at once.
void TstDataFile::mutations()
{
    const Bytes original = RandomImage(51);
    const Bytes valid = MakeFile(original);
    Bytes current = RandomImage(52);
    RestoreImage(current);

    // A fixed seed gives the same files in every run, so the number in a failure message can be
    // reproduced.
    QRandomGenerator rng(20240611u);
    QString error = QStringLiteral("none");
    int accepted = 0, rejectedHeader = 0, rejectedSize = 0;

    Bytes file;
    for (int n = 0; n < 2000; ++n) {
        file.assign(valid.begin(), valid.end());
        const int kind = int(rng.bounded(100));
        bool sizeChanged = false;
        if (kind < 40) {  // a few bytes anywhere
            for (int c = 1 + int(rng.bounded(3)); c > 0; --c)
                file[rng.bounded(DataFile::FileSize)] = uint8_t(rng.bounded(256));
        } else if (kind < 70) {  // framing bytes of random records
            for (int c = 1 + int(rng.bounded(2)); c > 0; --c) {
                const int rec = int(rng.bounded(DataFile::RecordCount));
                // The XOR value is 1 to 255, so a single hit always changes the byte. Two hits on
                // the same byte may cancel out, which is why the outcome is worked out below by
                // comparing files and not from `kind`.
                file[size_t(rec) * 71 + HeaderOffsets[rng.bounded(7)]] ^= uint8_t(1 + rng.bounded(255));
            }
        } else if (kind < 85) {  // truncated
            // bounded excludes its limit, so the result is 0 to 206893 bytes and always too short.
            file.resize(rng.bounded(DataFile::FileSize));
            sizeChanged = true;
        } else {  // extended
            for (int c = 1 + int(rng.bounded(200)); c > 0; --c)
                file.push_back(uint8_t(rng.bounded(256)));
            sizeChanged = true;
        }

        QString expected;
        // Framing bytes depend only on a record's position, so the untouched file serves as the
        // reference. Changes to data bytes are ignored here, and the first record with a differing
        // framing byte supplies the text.
        if (!sizeChanged) {
            const uint8_t* f = file.data();
            const uint8_t* v = valid.data();
            for (int k = 0; k < DataFile::RecordCount && expected.isEmpty(); ++k) {
                const size_t r = size_t(k) * 71;
                for (int off : HeaderOffsets) {
                    if (f[r + off] != v[r + off]) {
                        const Rec& rc = Records()[k];
                        expected = HeaderText(rc.area, rc.item, rc.block);
                        break;
                    }
                }
            }
        }

        const QString shown = DataFile::OpenBytes(file.data(), int64_t(file.size()), error);
        if (sizeChanged) {
            QCOMPARE(ChkBitError, int64_t(1));
            QCOMPARE(shown, QStringLiteral("Invalid File Size !!!"));
            QVERIFY(ImageIs(current));
            ++rejectedSize;
        } else if (!expected.isEmpty()) {
            QCOMPARE(ChkBitError, int64_t(1));
            QCOMPARE(shown, expected);
            // `error` is carried from round to round, so it is compared only here, where this open
            // must have written it.
            QCOMPARE(error, expected);
            QVERIFY(ImageIs(current));
            ++rejectedHeader;
        } else {
            QCOMPARE(ChkBitError, int64_t(0));
            QVERIFY(shown.isEmpty());
            // The expected image comes from the altered file, not from `original`, since changed
            // data bytes are legal content and must be loaded, then cleaned like any others.
            current = Cleaned(Decoded(file));
            if (!ImageIs(current))
                QFAIL(qPrintable(QStringLiteral("accepted file %1 read wrongly").arg(n)));
            ++accepted;
        }
    }
    // The mix reaches every outcome.
    QVERIFY(accepted > 100);
    // About 600 of the 2000 files change size, and far more than 100 should fall to each other
    // outcome, so these limits only trip when the mix above is changed badly.
    QVERIFY(rejectedHeader > 100);
    QVERIFY(rejectedSize > 100);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstDataFile)
#include "tst_datafile.moc"
