// The title arrays and device offsets rebuilt from the image.
#include <QtTest>

#include <cstring>

#include "FillTables.h"
#include "model/Module1.h"

using namespace Module1;

namespace {

// Writes raw 16-byte title fields and device bytes into the tables, calls ReadTtl, and compares
// the resulting strings and offsets. The tables are the source and the title arrays a derived
// copy, so a changed field shows in the arrays only after the next ReadTtl. Put stops the run on a
// field that is not exactly 16 bytes, since a shorter one would be read past its end and a longer
// one cut. Expected texts follow one rule: blanks at both ends go, and other bytes become the
// character with the same code.
void Put(uint8_t* field, const QByteArray& raw)
{
    if (raw.size() != 16)
        qFatal("test field of %d bytes", int(raw.size()));
    std::memcpy(field, raw.constData(), 16);
}

}  // namespace

class TestModelTitles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so no title or
    // byte carries over from one row to the next.
    void init() { ResetForTests(); }

    void defaultTitles()
    {
        // DataDefault fills only the tables as far as these tests rely on it; ReadTtl has to
        // follow before the titles are compared.
        DataDefault();
        ReadTtl();
        QCOMPARE(TtlPst[0], QString("Preset.001"));
        QCOMPARE(TtlPst[869], QString("Preset.870"));
        // Entry 870 comes right after the 870 numbered presets, whose names count from one: entry
        // 869 is Preset.870.
        QCOMPARE(TtlPst[870], QString("Global.Pst"));
        QCOMPARE(TtlSng[0], QString("Song.001"));
        QCOMPARE(TtlSng[869], QString("Song.870"));
        QCOMPARE(TtlSet[0], QString("Setlist.01"));
        QCOMPARE(TtlSet[63], QString("Setlist.64"));
        QCOMPARE(TtlSw[0][0], QString("PS.1"));
        QCOMPARE(TtlSw[0][3], QString("PG+/STR"));
        QCOMPARE(TtlSw[2][2], QString("P.BPM-"));
        QCOMPARE(TtlSw[7][8], QString("NONAME"));
        QCOMPARE(TtlPg[0], QString("Page.1"));
        QCOMPARE(TtlPg[7], QString("Page.8"));
        QCOMPARE(TtlDev[0], QString("Device.01"));
        QCOMPARE(TtlDev[9], QString("Device.10"));
        QCOMPARE(TtlDev[15], QString("Device.16"));
        for (int d = 0; d < 16; ++d)
            QCOMPARE(DevOffSet[d], qint64(1));
    }

    // Each kind of field, in each array, through the same table of bytes.
    void titleText_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << QByteArray("Preset.001      ") << "Preset.001";
        // Only the outer blanks are trimmed; the two blanks between the words have to survive.
        QTest::newRow("both ends, inner kept") << QByteArray("  My  Song 2    ") << "My  Song 2";
        QTest::newRow("all blank") << QByteArray(16, ' ') << QString();
        QTest::newRow("full 16") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP";
        QTest::newRow("star") << QByteArray("a*              ") << "a*";
        QTest::newRow("raw 0x01") << QByteArray("\x01X              ") << QString(QChar(1)) + "X";
        // The hex escape ends at the t, which is no hex digit. Byte 0xE9 becomes the character
        // U+00E9, as in Latin-1, and is not read as part of a UTF-8 sequence.
        QTest::newRow("raw 0xE9") << QByteArray("\xe9t\xe9             ")
                                  << QString(QChar(0xE9)) + "t" + QChar(0xE9);
        QTest::newRow("all 0xFF") << QByteArray(16, char(0xFF)) << QString(16, QChar(0xFF));
        // The explicit length is needed because QByteArray would otherwise stop at the NUL. The
        // expected text has three characters, so the NUL does not end the title.
        QTest::newRow("NUL inside") << QByteArray("A\0B             ", 16) << QString("A") + QChar(0) + "B";
    }
    void titleText()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        // The title's position depends on the record: byte 78 in a preset, 18 in a song, 112 in a
        // setlist or switch. At 112 the 16 bytes exactly fill the end of a 128-byte record.
        Put(DataPst[870] + 78, raw);
        Put(DataPst[3] + 78, raw);
        Put(DataSng[869] + 18, raw);
        Put(DataSet[63] + 112, raw);
        Put(DataSw[40] + 112, raw);
        Put(DataPgTtl + 16 * 7, raw);
        Put(DataDevTtl + 16 * 15, raw);
        ReadTtl();
        QCOMPARE(TtlPst[870], text);
        QCOMPARE(TtlPst[3], text);
        QCOMPARE(TtlSng[869], text);
        QCOMPARE(TtlSet[63], text);
        // Switch row 40 is page 4, switch 4, because a page holds nine switches and 4 * 9 + 4 =
        // 40.
        QCOMPARE(TtlSw[4][4], text);
        QCOMPARE(TtlPg[7], text);
        QCOMPARE(TtlDev[15], text);
        QCOMPARE(DevTtlRtn(15), text);
    }

    // The row number is page * 9 + switch, so row 8 ends page 0, row 9 opens page 1, and row 71 is
    // 7 * 9 + 8.
    void switchTitleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sw");
        QTest::newRow("row 0") << 0 << 0 << 0;
        QTest::newRow("row 8") << 8 << 0 << 8;
        QTest::newRow("row 9") << 9 << 1 << 0;
        QTest::newRow("row 40") << 40 << 4 << 4;
        QTest::newRow("row 71") << 71 << 7 << 8;
    }
    void switchTitleRows()
    {
        QFETCH(int, row);
        QFETCH(int, page);
        QFETCH(int, sw);
        // Every row its own title, so a wrong row shows.
        for (int r = 0; r < 72; ++r)
            Put(DataSw[r] + 112, QString("SW%1").arg(r, 2, 10, QChar('0')).toLatin1().leftJustified(16, ' '));
        ReadTtl();
        QCOMPARE(TtlSw[page][sw], QString("SW%1").arg(row, 2, 10, QChar('0')));
    }

    void everyEntryFromItsOwnField()
    {
        // Each field holds its own index as text, so a wrong stride or a shifted row gives a
        // different number. The bound includes 870, the global preset.
        for (int p = 0; p <= 870; ++p)
            Put(DataPst[p] + 78, QByteArray::number(p).leftJustified(16, ' '));
        for (int s = 0; s < 870; ++s)
            Put(DataSng[s] + 18, QByteArray::number(s).leftJustified(16, ' '));
        for (int t = 0; t < 64; ++t)
            Put(DataSet[t] + 112, QByteArray::number(t).leftJustified(16, ' '));
        for (int g = 0; g < 8; ++g)
            Put(DataPgTtl + 16 * g, QByteArray::number(g).leftJustified(16, ' '));
        for (int d = 0; d < 16; ++d)
            Put(DataDevTtl + 16 * d, QByteArray::number(d).leftJustified(16, ' '));
        ReadTtl();
        for (int p = 0; p <= 870; ++p) QCOMPARE(TtlPst[p], QString::number(p));
        for (int s = 0; s < 870; ++s) QCOMPARE(TtlSng[s], QString::number(s));
        for (int t = 0; t < 64; ++t) QCOMPARE(TtlSet[t], QString::number(t));
        for (int g = 0; g < 8; ++g) QCOMPARE(TtlPg[g], QString::number(g));
        for (int d = 0; d < 16; ++d) QCOMPARE(TtlDev[d], QString::number(d));
    }

    void devOffSetKeepsRawByte_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 5 << 1;
        QTest::newRow("7") << 9 << 7;
        // Values from 128 up would turn negative if the byte were read as signed; 255 has to
        // arrive as 255, not -1.
        QTest::newRow("128") << 14 << 128;
        QTest::newRow("255") << 15 << 255;
    }
    void devOffSetKeepsRawByte()
    {
        QFETCH(int, device);
        QFETCH(int, value);
        DataDefault();
        // Each device has an 8-byte record with this value in byte 2, so device 15 uses byte 8 *
        // 15 + 2 = 122. The other devices keep the default 1, which exposes a write to the wrong
        // entry.
        DataDevInfo[8 * device + 2] = uint8_t(value);
        ReadTtl();
        QCOMPARE(DevOffSet[device], qint64(value));
        for (int d = 0; d < 16; ++d)
            if (d != device)
                QCOMPARE(DevOffSet[d], qint64(1));
    }

    // With every byte of every table non-blank, spare rows included, the
    // entries beyond the used ranges must still be empty.
    void entriesBeyondUsedRangesStayEmpty()
    {
        FillAllTables('A');
        ReadTtl();
        // The second call shows that repeating the rebuild does not spill into the unused entries
        // either.
        ReadTtl();
        // Proves that the fill reached the titles; without it the emptiness checks below could
        // pass on blank tables.
        QCOMPARE(TtlPst[870], QString(16, 'A'));
        for (int p = 871; p <= 971; ++p) QVERIFY(TtlPst[p].isEmpty());
        QVERIFY(TtlSng[870].isEmpty());
        QVERIFY(TtlSet[64].isEmpty());
        for (int g = 8; g <= 16; ++g) QVERIFY(TtlPg[g].isEmpty());
        QVERIFY(TtlDev[16].isEmpty());
        QCOMPARE(DevOffSet[16], qint64(0));
        // Used pages are 0 to 7 and used switches 0 to 8, so page 8 and column 9 form the unused
        // edge of the array.
        for (int w = 0; w <= 9; ++w) QVERIFY(TtlSw[8][w].isEmpty());
        for (int g = 0; g <= 8; ++g) QVERIFY(TtlSw[g][9].isEmpty());
    }

    void readTtlTouchesNoImageByte()
    {
        DataDefault();
        // A value other than the default 1 would reveal a rebuild that writes a corrected offset
        // back into the table.
        DataDevInfo[2] = 200;
        const std::vector<uint8_t> before = SnapshotImage();
        ReadTtl();
        QVERIFY(SnapshotImage() == before);
    }

    void rebuildReplacesOldTitles()
    {
        DataDefault();
        ReadTtl();
        // An all-blank field has to erase the earlier Preset.001, not leave it standing.
        Put(DataPst[0] + 78, QByteArray(16, ' '));
        Put(DataSw[9] + 112, QByteArray("new             "));
        ReadTtl();
        QVERIFY(TtlPst[0].isEmpty());
        QCOMPARE(TtlSw[1][0], QString("new"));
        // With the tables unchanged, a further rebuild has to give the same title again.
        const QString pst1 = TtlPst[1];
        ReadTtl();
        QCOMPARE(TtlPst[1], pst1);
    }
};

QTEST_APPLESS_MAIN(TestModelTitles)
#include "tst_modeltitles.moc"
