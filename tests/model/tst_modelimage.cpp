// The data image as a whole: start-up state, item addressing, snapshot and
// restore, and the reset used by other tests.
#include <QtTest>

#include <algorithm>
#include <cstring>

#include "FillTables.h"
#include "model/Module1.h"

using namespace Module1;

namespace {

// Checks that the separate tables, titles and loose values behave as one image: an area and item
// number lead to one address, and a snapshot strings the items together without the padding around
// them. The All... helpers read complete arrays, so they also notice stray bytes that a snapshot
// would skip, while FillPattern writes through AreaItem and reaches addressable items only. The
// state is global to the process, so the start-up check has to come before the tests that write,
// and the snapshot and restore tests reset the image before they fill it.
bool AllZero(const void* p, size_t n)
{
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0)
            return false;
    return true;
}

bool AllTablesZero()
{
    // sizeof gives the size of the complete array, spare rows and columns included. That works
    // only while these names are arrays; with a pointer it would cover just the first few bytes.
    return AllZero(DataPst, sizeof DataPst) && AllZero(DataSng, sizeof DataSng) &&
           AllZero(DataSet, sizeof DataSet) && AllZero(DataSw, sizeof DataSw) &&
           AllZero(DataPgTtl, sizeof DataPgTtl) && AllZero(DataSys, sizeof DataSys) &&
           AllZero(DataDevTtl, sizeof DataDevTtl) && AllZero(DataDevInfo, sizeof DataDevInfo) &&
           AllZero(DataGlb, sizeof DataGlb) && AllZero(DataSec, sizeof DataSec) &&
           AllZero(BufferOut, sizeof BufferOut) && AllZero(BufferIn, sizeof BufferIn);
}

bool AllTitlesEmpty()
{
    // The range loops run over the declared length, so entries behind the last used title have to
    // be empty too.
    for (const QString& s : TtlPst) if (!s.isEmpty()) return false;
    for (const QString& s : TtlSng) if (!s.isEmpty()) return false;
    for (const QString& s : TtlSet) if (!s.isEmpty()) return false;
    for (const auto& row : TtlSw)
        for (const QString& s : row) if (!s.isEmpty()) return false;
    for (const QString& s : TtlPg) if (!s.isEmpty()) return false;
    for (const QString& s : TtlDev) if (!s.isEmpty()) return false;
    return true;
}

bool AllValuesZero()
{
    for (int64_t v : DevOffSet) if (v != 0) return false;
    for (int64_t v : BcdNum) if (v != 0) return false;
    return ForceQuit == 0 && OutOfFw == 0 && ChkBitError == 0 && ChkBitData == 0 &&
           CopyWhat == 0 && CopyArea == 0 && CopyAdd == 0 && CopyDone == 0;
}

// A pattern that differs between neighbouring items and blocks.
void FillPattern(uint32_t seed)
{
    // The state x carries on from item to item instead of restarting, so equal offsets in two
    // items get different bytes. The same seed gives the same image again.
    uint32_t x = seed;
    for (const AreaInfo& a : Areas)
        for (int item = 0; item < a.items; ++item) {
            uint8_t* p = AreaItem(a.area, item);
            for (int i = 0; i < a.bytesPerItem; ++i) {
                // Unsigned arithmetic wraps modulo 2^32, which is well defined. The stored byte
                // comes from bits 16 to 23, because the low bits of such a generator repeat after
                // a short cycle.
                x = x * 1103515245u + 12345u;
                p[i] = static_cast<uint8_t>(x >> 16);
            }
        }
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, so moving a slot can change what
// state it finds. A slot ending in _data supplies the rows for the slot of the same name.
class TestModelImage : public QObject {
    Q_OBJECT

private slots:
    // Must run first: nothing has touched the module values yet.
    void startUpStateIsZeroAndEmpty()
    {
        QVERIFY(AllTablesZero());
        QVERIFY(AllTitlesEmpty());
        QVERIFY(AllValuesZero());
    }

    void resetForTestsRestoresStartUpState()
    {
        FillAllTables(0xA5);
        std::memset(BufferOut, 1, sizeof BufferOut);
        std::memset(BufferIn, 2, sizeof BufferIn);
        for (QString& s : TtlPst) s = "x";
        // These indexes lie past the used titles, for example 870 when songs run from 0 to 869. A
        // reset that cleared only the used range would leave them set.
        TtlSng[870] = "x";
        TtlSet[64] = "x";
        TtlSw[8][9] = "x";
        TtlSw[0][0] = "x";
        TtlPg[16] = "x";
        TtlDev[16] = "x";
        DevOffSet[16] = 5;
        BcdNum[2] = 9;
        ForceQuit = OutOfFw = ChkBitError = ChkBitData = 1;
        // Each value is made non-zero first, otherwise the zero check after the reset would prove
        // nothing about it.
        CopyWhat = CopyArea = CopyAdd = CopyDone = -1;

        ResetForTests();
        QVERIFY(AllTablesZero());
        QVERIFY(AllTitlesEmpty());
        QVERIFY(AllValuesZero());
    }

    void areaStructureAddsUp()
    {
        int items = 0, blocks = 0;
        for (int i = 0; i < AreaCount; ++i) {
            // An area's number has to equal its position, since callers index Areas by area number
            // and also pass the area field on to AreaItem.
            QCOMPARE(Areas[i].area, i);
            QCOMPARE(Areas[i].bytesPerItem, Areas[i].blocksPerItem * 64);
            items += Areas[i].items;
            blocks += Areas[i].items * Areas[i].blocksPerItem;
        }
        QCOMPARE(items, TotalItems);
        QCOMPARE(blocks, TotalBlocks);
        // The size follows from the block count: 2914 blocks of 64 bytes make 186496.
        QCOMPARE(ImageBytes, 186496);
    }

    void areaItem_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("item");
        // Addresses travel as integers so that a data row can hold them, with 0 standing for the
        // null pointer.
        QTest::addColumn<quintptr>("expected");
        auto at = [](const void* p) { return reinterpret_cast<quintptr>(p); };
        QTest::newRow("preset 0") << 0 << 0 << at(DataPst[0]);
        QTest::newRow("global preset") << 0 << 870 << at(DataPst[870]);
        // Row 871 exists in memory but is not an item, so the answer has to be null although the
        // address would be readable.
        QTest::newRow("preset spare row") << 0 << 871 << quintptr(0);
        QTest::newRow("preset -1") << 0 << -1 << quintptr(0);
        QTest::newRow("song 869") << 1 << 869 << at(DataSng[869]);
        QTest::newRow("song 870") << 1 << 870 << quintptr(0);
        QTest::newRow("setlist 63") << 2 << 63 << at(DataSet[63]);
        QTest::newRow("setlist 64") << 2 << 64 << quintptr(0);
        QTest::newRow("switch 71") << 3 << 71 << at(DataSw[71]);
        QTest::newRow("switch 72") << 3 << 72 << quintptr(0);
        QTest::newRow("page titles") << 4 << 0 << at(DataPgTtl);
        QTest::newRow("page titles 1") << 4 << 1 << quintptr(0);
        QTest::newRow("sysex 9") << 5 << 9 << at(DataSys[9]);
        QTest::newRow("sysex 10") << 5 << 10 << quintptr(0);
        QTest::newRow("device titles 0") << 6 << 0 << at(DataDevTtl);
        // Device titles are one flat array cut into two items of 128 bytes, that is eight titles
        // of 16 bytes each; item 1 therefore starts at title 8.
        QTest::newRow("device titles 1") << 6 << 1 << at(DataDevTtl + 128);
        QTest::newRow("device titles 2") << 6 << 2 << quintptr(0);
        QTest::newRow("device info") << 7 << 0 << at(DataDevInfo);
        QTest::newRow("device info 1") << 7 << 1 << quintptr(0);
        QTest::newRow("global") << 8 << 0 << at(DataGlb);
        QTest::newRow("service") << 9 << 0 << at(DataSec);
        QTest::newRow("service 1") << 9 << 1 << quintptr(0);
        QTest::newRow("area -1") << -1 << 0 << quintptr(0);
        QTest::newRow("area 10") << 10 << 0 << quintptr(0);
        QTest::newRow("area 255") << 255 << 0 << quintptr(0);
        QTest::newRow("item huge") << 0 << 65535 << quintptr(0);
    }
    void areaItem()
    {
        QFETCH(int, area);
        QFETCH(int, item);
        QFETCH(quintptr, expected);
        QCOMPARE(reinterpret_cast<quintptr>(AreaItem(area, item)), expected);
    }

    // Where each area starts in the snapshot: area / item / block order.
    void snapshotOrder_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("offset");
        QTest::newRow("first preset byte") << 0 << 0 << 0 << 0;
        // Offsets count packed items: preset 1 starts at 128 and its second block 64 bytes later,
        // giving 192.
        QTest::newRow("preset 1 block 1") << 0 << 1 << 64 << 192;
        QTest::newRow("global preset last") << 0 << 870 << 127 << 111487;
        // Songs follow the 871 presets of 128 bytes, and 871 * 128 = 111488.
        QTest::newRow("first song") << 1 << 0 << 0 << 111488;
        QTest::newRow("first setlist") << 2 << 0 << 0 << 167168;
        QTest::newRow("first switch") << 3 << 0 << 0 << 175360;
        QTest::newRow("page titles") << 4 << 0 << 0 << 184576;
        QTest::newRow("first sysex row") << 5 << 0 << 0 << 184704;
        QTest::newRow("device titles") << 6 << 0 << 0 << 185984;
        QTest::newRow("device 8 title") << 6 << 1 << 0 << 186112;
        QTest::newRow("device info") << 7 << 0 << 0 << 186240;
        QTest::newRow("global") << 8 << 0 << 0 << 186368;
        QTest::newRow("service") << 9 << 0 << 0 << 186432;
        QTest::newRow("last byte") << 9 << 0 << 63 << 186495;
    }
    void snapshotOrder()
    {
        QFETCH(int, area);
        QFETCH(int, item);
        QFETCH(int, byte);
        QFETCH(int, offset);
        ResetForTests();
        // The pointer is used unchecked, so a data row here must name an existing item and a byte
        // inside it.
        AreaItem(area, item)[byte] = 0x5A;
        const std::vector<uint8_t> image = SnapshotImage();
        QCOMPARE(int(image.size()), ImageBytes);
        QCOMPARE(int(image[offset]), 0x5A);
        // The marker is the only non-zero byte in the image, so a count of one also rules out a
        // second copy elsewhere.
        QCOMPARE(int(std::count(image.begin(), image.end(), uint8_t{0x5A})), 1);
    }

    // Each write lands just outside an item, either in a row past the last item or in a column
    // past the record's bytes.
    void snapshotLeavesOutSpareParts()
    {
        ResetForTests();
        DataPst[871][0] = 9;
        DataPst[0][128] = 9;
        DataSng[870][64] = 9;
        DataSet[64][0] = 9;
        DataSw[72][5] = 9;
        DataPgTtl[128] = 9;
        DataSys[10][0] = 9;
        DataDevTtl[256] = 9;
        DataDevInfo[128] = 9;
        DataGlb[64] = 9;
        DataSec[64] = 9;
        const std::vector<uint8_t> image = SnapshotImage();
        // A 9 that slipped into the snapshot would take the place of a zero and leave the count
        // short.
        QCOMPARE(int(std::count(image.begin(), image.end(), uint8_t{0})), ImageBytes);
        ResetForTests();
    }

    void snapshotRestoreRoundTrip()
    {
        ResetForTests();
        FillPattern(7);
        const std::vector<uint8_t> before = SnapshotImage();
        // Clearing the image in between makes a restore that copies nothing fail the comparison.
        ResetForTests();
        RestoreImage(before);
        QVERIFY(SnapshotImage() == before);
        // The spare parts stay untouched by a restore.
        QCOMPARE(int(DataPst[871][0]), 0);
        // Column 128 lies between two packed records, so a restore that copied straight through
        // memory instead of item by item would overwrite it.
        QCOMPARE(int(DataPst[5][128]), 0);
        QCOMPARE(int(DataDevTtl[256]), 0);
        QCOMPARE(int(DataSec[64]), 0);
        ResetForTests();
    }

    void restoreIgnoresWrongSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one short") << ImageBytes - 1;
        QTest::newRow("one long") << ImageBytes + 1;
        // A data file frames each 64-byte block with 7 more bytes, so 2914 * 71 = 206894. Such a
        // buffer is not a snapshot, even though it carries the same blocks.
        QTest::newRow("data file size") << 206894;
    }
    void restoreIgnoresWrongSize()
    {
        QFETCH(int, size);
        ResetForTests();
        // A non-zero pattern reveals both a partial copy of the 0xEE bytes and an image cleared on
        // refusal.
        FillPattern(11);
        const std::vector<uint8_t> before = SnapshotImage();
        RestoreImage(std::vector<uint8_t>(size, 0xEE));
        QVERIFY(SnapshotImage() == before);
        ResetForTests();
    }
};

// No application object is created, so tests added here must not need an event loop or widgets.
// The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestModelImage)
#include "tst_modelimage.moc"
