// The factory default image.
#include <QtTest>

#include <cstring>

#include "FillTables.h"
#include "model/Module1.h"

using namespace Module1;

namespace {

// Describes one table as flat bytes, so that one loop can walk tables of different shapes. Cell
// (r, c) lies at base[r * cols + c]; the stride is the declared column count, not the used one.
struct Table {
    const char* name;
    uint8_t* base;
    int rows, cols;          // declared
    // A cell is spare when its row or its column reaches these limits, so a spare column runs
    // through the used rows as well.
    int usedRows, usedCols;  // used
};

// The sizes are typed by hand and must follow the array declarations: too large a figure makes the
// loops read past the table, too small a one leaves bytes unchecked. DataPst has rows 0..871 and
// columns 0..128, of which row 871 and column 128 are spare. One-dimensional tables count as a
// single used row, so their only spare byte is the last one.
const Table Tables[] = {
    {"DataPst", &DataPst[0][0], 872, 129, 871, 128},
    {"DataSng", &DataSng[0][0], 871, 65, 870, 64},
    {"DataSet", &DataSet[0][0], 65, 129, 64, 128},
    {"DataSw", &DataSw[0][0], 73, 129, 72, 128},
    {"DataPgTtl", DataPgTtl, 1, 129, 1, 128},
    {"DataSys", &DataSys[0][0], 11, 129, 10, 128},
    {"DataDevTtl", DataDevTtl, 1, 257, 1, 256},
    {"DataDevInfo", DataDevInfo, 1, 129, 1, 128},
    {"DataGlb", DataGlb, 1, 65, 1, 64},
    {"DataSec", DataSec, 1, 65, 1, 64},
};

// Gives the text without its padding, so a comparison through it does not check the trailing
// blanks. Raw below does.
QString Title(const uint8_t* field) { return TitleText(field); }
// Copies exactly 16 bytes whatever they hold; there is no terminator to stop at.
QByteArray Raw(const uint8_t* field) { return QByteArray(reinterpret_cast<const char*>(field), 16); }

}  // namespace

// Each test calls DataDefault itself, after preparing the tables in the way it needs, and then
// inspects the bytes.
class TestModelDefaults : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and again before each data row, so what one case
    // leaves in the global tables does not reach the next.
    void init() { ResetForTests(); }

    // 200 occurs nowhere in the default image: after the defaults no used
    // byte may still hold it, and no spare byte may have lost it.
    void writesEveryUsedByteAndNoSpareByte()
    {
        FillAllTables(200);
        DataDefault();
        for (const Table& t : Tables) {
            // Misses are counted over the whole table and checked once after the loops, so a
            // failure names the table. QVERIFY2 returns at the first failure, and the tables after
            // it are then not checked.
            int leftUsed = 0, writtenSpare = 0;
            for (int r = 0; r < t.rows; ++r)
                for (int c = 0; c < t.cols; ++c) {
                    // Both limits have to hold. In DataSng, row 869 column 64 is spare because of
                    // its column, and row 870 column 0 because of its row.
                    const bool used = r < t.usedRows && c < t.usedCols;
                    const uint8_t v = t.base[r * t.cols + c];
                    if (used && v == 200) ++leftUsed;
                    if (!used && v != 200) ++writtenSpare;
                }
            QVERIFY2(leftUsed == 0, t.name);
            QVERIFY2(writtenSpare == 0, t.name);
        }
    }

    void spareStaysZeroFromStartUp()
    {
        // No fill comes first here: the spare bytes are as init left them, and DataDefault must
        // not change that.
        DataDefault();
        for (const Table& t : Tables)
            for (int r = 0; r < t.rows; ++r)
                for (int c = 0; c < t.cols; ++c)
                    if (r >= t.usedRows || c >= t.usedCols)
                        QVERIFY2(t.base[r * t.cols + c] == 0, t.name);
    }

    void sameImageWhateverCameBefore()
    {
        DataDefault();
        // The reference image. It is compared after a second run over its own output and after
        // runs over tables full of 0xFF and of 0, so a byte that is skipped, or worked out from
        // its old value, shows up.
        const std::vector<uint8_t> first = SnapshotImage();
        DataDefault();
        QVERIFY(SnapshotImage() == first);
        // This fill also reaches the spare bytes, which DataDefault leaves alone. The comparison
        // below can therefore only hold if the snapshot takes in no spare bytes.
        FillAllTables(0xFF);
        DataDefault();
        QVERIFY(SnapshotImage() == first);
        FillAllTables(0x00);
        DataDefault();
        QVERIFY(SnapshotImage() == first);
    }

    void touchesNothingButTables()
    {
        // Four variables outside the tables get recognisable values first, so that a DataDefault
        // which reset them would be noticed.
        TtlPst[0] = "keep";
        DevOffSet[3] = 7;
        ForceQuit = 1;
        CopyAdd = 5;
        DataDefault();
        QCOMPARE(TtlPst[0], QString("keep"));
        QCOMPARE(DevOffSet[3], qint64(7));
        QCOMPARE(ForceQuit, qint64(1));
        QCOMPARE(CopyAdd, qint64(5));
    }

    void bytes_data()
    {
        // Area and item select a record through AreaItem, and byte is the offset inside it. The
        // rows use area 0 for presets, 1 songs, 2 setlists, 3 switches, 7 device records, 8 global
        // settings and 9 service data. Items count from 0.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        auto row = [](const char* n, int a, int i, int b, int v) { QTest::newRow(n) << a << i << b << v; };
        // Presets.
        row("pst 0 IA", 0, 0, 0, 0);
        row("pst 0 IA last", 0, 0, 15, 0);
        // Slot 1 takes bytes 16..18, and byte 17 holds the preset's own index. This applies to
        // presets 0..127 only; from 128 on bytes 16 and 17 are both 0, hence the rows on either
        // side of that limit.
        row("pst 0 slot1 PC dev0", 0, 0, 16, 16);
        row("pst 0 slot1 pgm", 0, 0, 17, 0);
        row("pst 0 slot1 last", 0, 0, 18, 0);
        row("pst 1 slot1 pgm", 0, 1, 17, 1);
        row("pst 127 slot1 PC", 0, 127, 16, 16);
        row("pst 127 slot1 pgm", 0, 127, 17, 127);
        row("pst 128 no slot1", 0, 128, 16, 0);
        row("pst 128 no pgm", 0, 128, 17, 0);
        row("pst 870 no slot1", 0, 870, 16, 0);
        row("pst 870 no pgm", 0, 870, 17, 0);
        row("pst slot16 last", 0, 5, 63, 0);
        // Two groups of six bytes follow each other, 64..69 and 70..75. The second repeats the
        // defaults of the first six bytes further on: cc is 128 at byte 66 and at byte 72.
        row("pst xpdl1 select", 0, 0, 64, 0);
        row("pst xpdl1 device", 0, 0, 65, 0);
        row("pst xpdl1 cc", 0, 0, 66, 128);
        row("pst xpdl1 max", 0, 0, 67, 127);
        row("pst xpdl1 min", 0, 0, 68, 0);
        row("pst xpdl1 beg", 0, 0, 69, 128);
        row("pst xpdl2 select", 0, 869, 70, 0);
        row("pst xpdl2 cc", 0, 869, 72, 128);
        row("pst xpdl2 max", 0, 869, 73, 127);
        row("pst xpdl2 min", 0, 869, 74, 0);
        row("pst xpdl2 beg", 0, 869, 75, 128);
        row("pst tempo", 0, 0, 76, 39);
        row("pst 870 tempo", 0, 870, 76, 39);
        row("pst 870 xpdl1 cc", 0, 870, 66, 128);
        row("pst byte 77", 0, 0, 77, 0);
        row("pst byte 94", 0, 0, 94, 0);
        row("pst byte 127", 0, 870, 127, 0);
        // Songs.
        row("sng 0 slot1 hi", 1, 0, 0, 0);
        row("sng 0 slot1 lo", 1, 0, 1, 0);
        row("sng 0 slot1 bpm", 1, 0, 2, 39);
        // Song slots are three bytes each, so slot 6 starts at 3 * 5 = 15. Its low byte holds the
        // slot's index, 5.
        row("sng 869 slot6 hi", 1, 869, 15, 0);
        row("sng 869 slot6 lo", 1, 869, 16, 5);
        row("sng 869 slot6 bpm", 1, 869, 17, 39);
        row("sng byte 34", 1, 0, 34, 0);
        row("sng byte 63", 1, 869, 63, 0);
        // Setlists.
        row("set 0 slot1", 2, 0, 1, 0);
        // Setlist slots are two bytes each: slot 56 has index 55 and lies at 2 * 55 = 110 and 111.
        row("set 63 slot56 hi", 2, 63, 110, 0);
        row("set 63 slot56 lo", 2, 63, 111, 55);
        // Switches: Normal 0..4, Hold 56..59.
        row("sw 0 type", 3, 0, 0, 1);
        // Switch rows run nine to a page: row = 9 * (page - 1) + position - 1. Switch 3.2 is row
        // 19 and switch 8.4 is row 66.
        row("sw 0 led", 3, 0, 3, 1);
        row("sw 2 param", 3, 2, 1, 2);
        row("sw 3 type", 3, 3, 0, 6);
        row("sw 3 led", 3, 3, 3, 3);
        // The Hold values repeat the Normal layout 56 bytes further on, so type moves from byte 0
        // to 56 and led from 3 to 59.
        row("sw 3 hold type", 3, 3, 56, 4);
        row("sw 3 hold led", 3, 3, 59, 3);
        row("sw 4 type", 3, 4, 0, 3);
        row("sw 4 hold type", 3, 4, 56, 0);
        row("sw 9 type", 3, 9, 0, 2);
        row("sw 9 led", 3, 9, 3, 2);
        row("sw 9 ia entry", 3, 9, 4, 1);
        // Byte 4 agrees with the number in the switch title: row 13 is titled IA.04 and holds 4.
        row("sw 13 ia entry", 3, 13, 4, 4);
        row("sw 19 ia entry", 3, 19, 4, 6);
        row("sw 20 type", 3, 20, 0, 13);
        row("sw 20 hold type", 3, 20, 56, 13);
        row("sw 20 hold led", 3, 20, 59, 3);
        row("sw 22 type", 3, 22, 0, 12);
        row("sw 22 hold type", 3, 22, 56, 12);
        row("sw 66 type", 3, 66, 0, 6);
        row("sw 66 led", 3, 66, 3, 3);
        row("sw 66 hold type", 3, 66, 56, 4);
        row("sw 66 hold led", 3, 66, 59, 3);
        row("sw 39 hold type", 3, 39, 56, 4);
        row("sw 5 type", 3, 5, 0, 0);
        row("sw 23 type", 3, 23, 0, 0);
        row("sw 0 hold ia", 3, 0, 60, 0);
        // Device records.
        row("dev 0 port", 7, 0, 0, 0);
        row("dev 0 channel", 7, 0, 1, 0);
        row("dev 0 offset", 7, 0, 2, 1);
        row("dev 0 max scroll", 7, 0, 3, 127);
        row("dev 0 byte 4", 7, 0, 4, 0);
        // Device records are eight bytes each, so byte 9 is byte 1 of device 1, and device 15
        // starts at 120. Device 0 has channel 0, while the others listed here have 16.
        row("dev 1 channel", 7, 0, 9, 16);
        row("dev 15 channel", 7, 0, 121, 16);
        row("dev 15 offset", 7, 0, 122, 1);
        row("dev 15 max scroll", 7, 0, 123, 127);
        row("dev 15 byte 7", 7, 0, 127, 0);
        // Global settings.
        const int glb[64] = {0, 16, 0, 0, 0, 0, 0, 128, 127, 0, 3, 0, 128, 3, 0, 128,
                             10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 3, 43, 2, 2, 1,
                             0, 5, 0, 0, 0, 0, 0, 0, 3, 255, 0, 0, 3, 255, 0, 0};
        // Each of the 64 bytes gets a row of its own, so a failure names the byte and the rest are
        // still checked.
        for (int b = 0; b < 64; ++b)
            QTest::addRow("glb %d", b) << 8 << 0 << b << glb[b];
        // Service data.
        for (int b = 0; b < 64; ++b)
            QTest::addRow("sec %d", b) << 9 << 0 << b << (b == 0 ? 80 : b == 2 ? 12 : 0);
    }
    void bytes()
    {
        QFETCH(int, area);
        QFETCH(int, item);
        QFETCH(int, byte);
        QFETCH(int, value);
        DataDefault();
        // The cast gives both sides the same type, as QCOMPARE requires, and makes a failure print
        // numbers.
        QCOMPARE(int(AreaItem(area, item)[byte]), value);
    }

    void titles_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("raw");
        // The byte array ends at the literal's terminator, so each literal has to spell out all 16
        // characters; a shorter one could never equal the 16 bytes from Raw.
        auto row = [](const char* n, int a, int i, int o, const char* raw) {
            QTest::newRow(n) << a << i << o << QByteArray(raw);
        };
        // Titles start at byte 78 in a preset, 18 in a song and 112 in a setlist or switch. The
        // number shown is the index plus 1, so item 9 reads Preset.010.
        row("preset 1", 0, 0, 78, "Preset.001      ");
        row("preset 10", 0, 9, 78, "Preset.010      ");
        row("preset 100", 0, 99, 78, "Preset.100      ");
        row("preset 128", 0, 127, 78, "Preset.128      ");
        row("preset 870", 0, 869, 78, "Preset.870      ");
        row("global preset", 0, 870, 78, "Global.Pst      ");
        row("song 1", 1, 0, 18, "Song.001        ");
        row("song 870", 1, 869, 18, "Song.870        ");
        row("setlist 1", 2, 0, 112, "Setlist.01      ");
        row("setlist 64", 2, 63, 112, "Setlist.64      ");
        row("switch 1.1", 3, 0, 112, "PS.1            ");
        row("switch 1.3", 3, 2, 112, "PS.3            ");
        row("switch 1.4", 3, 3, 112, "PG+/STR         ");
        row("switch 1.5", 3, 4, 112, "TAP             ");
        row("switch 1.6", 3, 5, 112, "NONAME          ");
        row("switch 2.1", 3, 9, 112, "IA.01           ");
        row("switch 2.4", 3, 12, 112, "PG+/STR         ");
        row("switch 2.5", 3, 13, 112, "IA.04           ");
        row("switch 3.2", 3, 19, 112, "IA.06           ");
        row("switch 3.3", 3, 20, 112, "P.BPM-          ");
        row("switch 3.5", 3, 22, 112, "P.BPM+          ");
        row("switch 3.6", 3, 23, 112, "NONAME          ");
        row("switch 4.1", 3, 27, 112, "NONAME          ");
        row("switch 8.4", 3, 66, 112, "PG+/STR         ");
        row("switch 8.5", 3, 67, 112, "NONAME          ");
        row("switch 8.9", 3, 71, 112, "NONAME          ");
        row("page 1", 4, 0, 0, "Page.1          ");
        row("page 8", 4, 0, 112, "Page.8          ");
        row("device 1", 6, 0, 0, "Device.01       ");
        // Title areas are packed eight titles of 16 bytes to an item. Device 9 has index 8, so it
        // is item 1, offset 0; device 16 has index 15, so item 1, offset 7 * 16 = 112.
        row("device 9", 6, 1, 0, "Device.09       ");
        row("device 10", 6, 1, 16, "Device.10       ");
        row("device 16", 6, 1, 112, "Device.16       ");
    }
    void titles()
    {
        QFETCH(int, area);
        QFETCH(int, item);
        QFETCH(int, offset);
        QFETCH(QByteArray, raw);
        DataDefault();
        // Compares the raw bytes, so padding with anything but blanks fails here.
        QCOMPARE(Raw(AreaItem(area, item) + offset), raw);
    }

    void everyRecordFollowsItsPattern()
    {
        DataDefault();
        for (int p = 0; p <= 870; ++p) {
            // The arguments after the number are width 3, base 10 and fill '0', so p = 9 gives
            // Preset.010. Record 870 comes after the numbered presets and has a fixed name.
            const QString want = p < 870 ? QString("Preset.%1").arg(p + 1, 3, 10, QChar('0')) : "Global.Pst";
            QCOMPARE(Title(DataPst[p] + 78), want);
            // The index is stored for records 0..127 only; from 128 on the byte is 0, not a
            // wrapped number.
            QCOMPARE(int(DataPst[p][17]), p < 128 ? p : 0);
        }
        for (int s = 0; s < 870; ++s) {
            QCOMPARE(Title(DataSng[s] + 18), QString("Song.%1").arg(s + 1, 3, 10, QChar('0')));
            for (int j = 0; j < 6; ++j) {
                QCOMPARE(int(DataSng[s][3 * j]), 0);
                QCOMPARE(int(DataSng[s][3 * j + 1]), j);
                QCOMPARE(int(DataSng[s][3 * j + 2]), 39);
            }
        }
        for (int t = 0; t < 64; ++t) {
            QCOMPARE(Title(DataSet[t] + 112), QString("Setlist.%1").arg(t + 1, 2, 10, QChar('0')));
            for (int j = 0; j < 56; ++j) {
                QCOMPARE(int(DataSet[t][2 * j]), 0);
                QCOMPARE(int(DataSet[t][2 * j + 1]), j);
            }
        }
        // Walks the 256 title bytes directly, without the split into items of eight that AreaItem
        // makes.
        for (int d = 0; d < 16; ++d)
            QCOMPARE(Title(DataDevTtl + 16 * d), QString("Device.%1").arg(d + 1, 2, 10, QChar('0')));
        for (int g = 0; g < 8; ++g)
            QCOMPARE(Title(DataPgTtl + 16 * g), QString("Page.%1").arg(g + 1));
        for (int row = 0; row < 10; ++row)
            for (int b = 0; b < 128; ++b)
                QCOMPARE(int(DataSys[row][b]), 128);
    }

    // Outside Normal 0..4 and Hold 56..59 every switch byte below the title is 0.
    void switchesZeroOutsideTheirValues()
    {
        DataDefault();
        for (int r = 0; r < 72; ++r)
            for (int b = 0; b < 112; ++b)
                if (b > 4 && (b < 56 || b > 59))
                    QVERIFY2(DataSw[r][b] == 0, qPrintable(QString("row %1 byte %2").arg(r).arg(b)));
        // Row 67 is switch 8.5 (7 * 9 + 4), titled NONAME: here even bytes 0..4 and 56..59 are 0.
        for (int b = 0; b < 112; ++b)
            QCOMPARE(int(DataSw[67][b]), 0);
        // A "NONAME" switch on a page beyond 3 at position 1..3 or 5.
        for (int r : {36, 40, 70})
            for (int b = 0; b < 112; ++b)
                QCOMPARE(int(DataSw[r][b]), 0);
    }
};

// Runs the tests without creating an application object, so nothing here may rely on an event
// loop.
QTEST_APPLESS_MAIN(TestModelDefaults)
#include "tst_modeldefaults.moc"
