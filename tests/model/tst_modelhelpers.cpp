// Bit, nibble and decimal helpers, the title character rule and title text,
// numbers with leading zeros and the bounds-checked title lookup.
#include <QtTest>

#include <cstring>
#include <limits>

#include "model/Module1.h"
#include "model/Text.h"

using namespace Module1;

using Args = QList<qint64>;

namespace {
// Stops the whole run if a literal was miscounted. The tests treat a field as exactly 16 bytes,
// and devTtlRtn copies that many, so a short one would be read past its end.
QByteArray Field(const QByteArray& bytes)
{
    if (bytes.size() != 16)
        qFatal("test field of %d bytes", int(bytes.size()));
    return bytes;
}
// The pointer is into b's own storage and holds only while b lives unchanged, so pass a named
// variable that outlasts its use.
const uint8_t* Bytes(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}
}  // namespace

class TestModelHelpers : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetForTests(); }

    // One table for every integer helper: op, arguments, result (BitTest 0/1,
    // BcdConv the three digits it leaves in BcdNum).
    void helpers_data()
    {
        // The op text chooses the helper in helpers() and must match one of the names compared
        // there; an unknown name fails the row.
        QTest::addColumn<QString>("op");
        QTest::addColumn<Args>("args");
        QTest::addColumn<Args>("expected");
        const qint64 min = std::numeric_limits<qint64>::min();
        const qint64 max = std::numeric_limits<qint64>::max();

        QTest::newRow("BitSet(4,0)") << "BitSet" << Args{4, 0} << Args{5};
        QTest::newRow("BitSet(5,0) already set") << "BitSet" << Args{5, 0} << Args{5};
        QTest::newRow("BitClear(5,2)") << "BitClear" << Args{5, 2} << Args{1};
        QTest::newRow("BitClear(1,2) already clear") << "BitClear" << Args{1, 2} << Args{1};
        // -1 has all its bits set, so bit 11 reads as 1. The next row, 2047, has only bits 0..10
        // set and reads as 0.
        QTest::newRow("BitTest(-1,11)") << "BitTest" << Args{-1, 11} << Args{1};
        QTest::newRow("BitTest(2047,11)") << "BitTest" << Args{2047, 11} << Args{0};
        QTest::newRow("BitTest(256,8)") << "BitTest" << Args{256, 8} << Args{1};
        QTest::newRow("BitSet(0,8) ninth switch") << "BitSet" << Args{0, 8} << Args{256};
        QTest::newRow("BitSet(255,8)") << "BitSet" << Args{255, 8} << Args{511};
        QTest::newRow("BitClear(511,8)") << "BitClear" << Args{511, 8} << Args{255};
        QTest::newRow("BitSet(0,11)") << "BitSet" << Args{0, 11} << Args{2048};
        // Clearing bit 0 of -1 gives -2, and the sign bit stays: the helpers work on the full 64
        // bits.
        QTest::newRow("BitClear(-1,0) keeps sign") << "BitClear" << Args{-1, 0} << Args{-2};
        QTest::newRow("BitSet(-2,0)") << "BitSet" << Args{-2, 0} << Args{-1};
        // 4104 is 4096 + 8. Clearing bit 3 leaves 4096, so bit 12 survives even though it cannot
        // itself be addressed.
        QTest::newRow("BitClear(4096+8,3) keeps bit 12") << "BitClear" << Args{4104, 3} << Args{4096};
        QTest::newRow("BitSet(min,5)") << "BitSet" << Args{min, 5} << Args{min + 32};
        QTest::newRow("BitClear(max,0)") << "BitClear" << Args{max, 0} << Args{max - 1};
        // Bit numbers outside 0..11: nothing happens.
        QTest::newRow("BitTest(-1,12)") << "BitTest" << Args{-1, 12} << Args{0};
        // -1 would answer 1 for every real bit, so a 0 here shows that the bit number was refused.
        // The check has to come before the shift, because C++ leaves shifts by negative counts or
        // by 64 and more undefined.
        QTest::newRow("BitTest(-1,-1)") << "BitTest" << Args{-1, -1} << Args{0};
        QTest::newRow("BitTest(-1,64)") << "BitTest" << Args{-1, 64} << Args{0};
        // An out-of-range set returns the value unchanged: 5 stays 5, without bit 12 being added.
        QTest::newRow("BitSet(5,12)") << "BitSet" << Args{5, 12} << Args{5};
        QTest::newRow("BitSet(0,64)") << "BitSet" << Args{0, 64} << Args{0};
        QTest::newRow("BitSet(0,min)") << "BitSet" << Args{0, min} << Args{0};
        QTest::newRow("BitClear(-1,-1)") << "BitClear" << Args{-1, -1} << Args{-1};
        QTest::newRow("BitClear(-1,100)") << "BitClear" << Args{-1, 100} << Args{-1};

        // 171 is 0xAB: the low nibble is 11, the high nibble 10.
        QTest::newRow("NibCapL(171)") << "NibCapL" << Args{171} << Args{11};
        QTest::newRow("NibCapH(171)") << "NibCapH" << Args{171} << Args{10};
        // 427 is 0x1AB. Only bits 4..7 are cleared, giving 0x10B = 267. NibCapH also keeps what
        // lies above the low byte and gives 0x10A = 266.
        QTest::newRow("NibCapL(427)") << "NibCapL" << Args{427} << Args{267};
        QTest::newRow("NibCapH(427)") << "NibCapH" << Args{427} << Args{266};
        QTest::newRow("NibCapL(255)") << "NibCapL" << Args{255} << Args{15};
        QTest::newRow("NibCapH(255)") << "NibCapH" << Args{255} << Args{15};
        QTest::newRow("NibCapH(15)") << "NibCapH" << Args{15} << Args{0};
        // With all bits set, clearing bits 4..7 takes away 240, so -1 becomes -241. The bits above
        // the low byte are kept, so a negative input does not give a result in 0..15.
        QTest::newRow("NibCapL(-1)") << "NibCapL" << Args{-1} << Args{-241};
        QTest::newRow("NibCapH(-1)") << "NibCapH" << Args{-1} << Args{-241};
        // The low nibble of the first argument becomes the high one: 27 is 0x1B and 44 is 0x2C, so
        // B and C join to 0xBC = 188. The high nibbles 1 and 2 are dropped.
        QTest::newRow("NibSum(27,44)") << "NibSum" << Args{27, 44} << Args{188};
        QTest::newRow("NibSum(7,15)") << "NibSum" << Args{7, 15} << Args{127};
        QTest::newRow("NibSum(15,15)") << "NibSum" << Args{15, 15} << Args{255};
        QTest::newRow("NibSum(0,0)") << "NibSum" << Args{0, 0} << Args{0};
        // Bits above the low byte are added from both arguments: 0x105 and 0x203 give 0x100 + 0x50
        // + 0x203 = 0x353 = 851.
        QTest::newRow("NibSum(261,515)") << "NibSum" << Args{261, 515} << Args{851};
        // The expected value is summed as unsigned, where wrapping is defined; the same sum in
        // qint64 would be undefined. It comes to -257.
        QTest::newRow("NibSum(max,max) wraps") << "NibSum" << Args{max, max}
                                               << Args{qint64(quint64(max & ~0xFFLL) + 0xF0u + quint64(max & ~0xF0LL))};

        QTest::newRow("BcdConv(1)") << "BcdConv" << Args{1} << Args{0, 0, 1};
        QTest::newRow("BcdConv(7)") << "BcdConv" << Args{7} << Args{0, 0, 7};
        QTest::newRow("BcdConv(64)") << "BcdConv" << Args{64} << Args{0, 6, 4};
        QTest::newRow("BcdConv(100)") << "BcdConv" << Args{100} << Args{1, 0, 0};
        QTest::newRow("BcdConv(870)") << "BcdConv" << Args{870} << Args{8, 7, 0};
        // The first entry is not limited to one digit: 1234 / 100 leaves 12, followed by 3 and 4.
        QTest::newRow("BcdConv(1234)") << "BcdConv" << Args{1234} << Args{12, 3, 4};
        QTest::newRow("BcdConv(0)") << "BcdConv" << Args{0} << Args{0, 0, 0};
        // Integer division in C++ rounds towards zero and the remainder takes the sign of the
        // number, so each of the three parts is negative.
        QTest::newRow("BcdConv(-123) sign of n") << "BcdConv" << Args{-123} << Args{-1, -2, -3};
    }
    void helpers()
    {
        QFETCH(QString, op);
        QFETCH(Args, args);
        QFETCH(Args, expected);
        Args got;
        if (op == "BitTest")
            got = {BitTest(args[0], args[1]) ? 1 : 0};
        else if (op == "BitSet")
            got = {BitSet(args[0], args[1])};
        else if (op == "BitClear")
            got = {BitClear(args[0], args[1])};
        else if (op == "NibCapL")
            got = {NibCapL(args[0])};
        else if (op == "NibCapH")
            got = {NibCapH(args[0])};
        else if (op == "NibSum")
            got = {NibSum(args[0], args[1])};
        else if (op == "BcdConv") {
            // The result comes back through the shared BcdNum, so it has to be read before another
            // conversion overwrites it.
            BcdConv(args[0]);
            got = {BcdNum[0], BcdNum[1], BcdNum[2]};
        } else
            QFAIL("unknown op");
        // Comparing lists also checks the number of results, one for most helpers and three for
        // BcdConv.
        QCOMPARE(got, expected);
    }

    // Every byte value splits and joins back.
    void nibblesRoundTripEveryByte()
    {
        // NibSum takes the high nibble first. For v = 171 the parts are 10 and 11, and 10 * 16 +
        // 11 gives 171 again; swapped arguments would give 186.
        for (int v = 0; v < 256; ++v) {
            QCOMPARE(NibCapL(v), qint64(v & 15));
            QCOMPARE(NibCapH(v), qint64(v >> 4));
            QCOMPARE(NibSum(NibCapH(v), NibCapL(v)), qint64(v));
        }
    }

    void storeTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QString() << QByteArray(16, ' ');
        QTest::newRow("short padded") << "PS.1" << QByteArray("PS.1            ");
        QTest::newRow("blanks kept") << " a b " << QByteArray(" a b            ");
        QTest::newRow("exactly 16") << "ABCDEFGHIJKLMNOP" << QByteArray("ABCDEFGHIJKLMNOP");
        QTest::newRow("longer: first 16") << "ABCDEFGHIJKLMNOPQRS" << QByteArray("ABCDEFGHIJKLMNOP");
        // Characters 32 to 122 are stored as they are. The next row starts at 123, the first code
        // above that range, and gets stars.
        QTest::newRow("edges 32 and 122") << " z" << QByteArray(" z              ");
        QTest::newRow("123 and 126 starred") << "{~" << QByteArray("**              ");
        QTest::newRow("tab and newline") << "a\tb\n" << QByteArray("a*b*            ");
        // One star stands for one character, not for each UTF-8 byte: the accented letter takes
        // two bytes in UTF-8 but one place in the field.
        QTest::newRow("Latin-1 letter") << QString::fromUtf8("Caf\u00e9") << QByteArray("Caf*            ");
        QTest::newRow("euro sign") << QString::fromUtf8("\u20ac5") << QByteArray("*5              ");
        // QString holds this character as two UTF-16 units, yet it must give a single star, so x
        // lands in the second place.
        QTest::newRow("outside BMP is one char") << QString::fromUtf8("\U0001F3B8x")
                                                 << QByteArray("*x              ");
        QTest::newRow("NUL char") << QString(QChar(0)) + "A" << QByteArray("*A              ");
    }
    void storeTitle()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        // Has one guard byte on each side of the 16-byte field. The title goes to buf + 1, so a
        // write before or after the field changes a 0xEE.
        uint8_t buf[18];
        std::memset(buf, 0xEE, sizeof buf);
        StoreTitle(buf + 1, text);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buf + 1), 16), stored);
        // Exactly 16 bytes written.
        QCOMPARE(int(buf[0]), 0xEE);
        QCOMPARE(int(buf[17]), 0xEE);
    }

    void titleText_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << Field("Preset.001      ") << "Preset.001";
        QTest::newRow("all blank") << Field(QByteArray(16, ' ')) << QString();
        QTest::newRow("leading and trailing") << Field("   a  b c       ") << "a  b c";
        QTest::newRow("full 16") << Field("0123456789ABCDEF") << "0123456789ABCDEF";
        QTest::newRow("star") << Field("a*b             ") << "a*b";
        // A tab at either end is trimmed like a blank. StoreTitle would have stored a star
        // instead, so this case stands for bytes that came into the table by another way.
        QTest::newRow("tab trimmed") << Field("\tX             \t") << "X";
        // The literal is split because a hex escape takes in every hex digit after it, and A is
        // one.
        QTest::newRow("raw 0x01 kept") << Field("\x01" "A              ") << QString(QChar(1)) + "A";
        QTest::newRow("raw 0xE9 as Latin-1") << Field("Caf\xe9            ")
                                             << QString::fromUtf8("Caf\u00e9");
        QTest::newRow("raw 0xFF") << Field("\xff               ") << QString(QChar(0xFF));
        // Read as UTF-8 these two bytes would be a single letter; each byte has to give its own
        // character.
        QTest::newRow("bytes not UTF-8") << Field("\xc3\xa9              ")
                                         << QString(QChar(0xC3)) + QChar(0xA9);
        // The size is passed explicitly, since a byte array made from the bare literal would end
        // at the NUL.
        QTest::newRow("NUL does not end it") << Field(QByteArray("AB\0CD           ", 16))
                                             << QString("AB") + QChar(0) + "CD";
    }
    void titleText()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QCOMPARE(TitleText(Bytes(field)), text);
    }

    void storedTitleReadsBackTrimmed()
    {
        // Needs no initial value, because StoreTitle fills all 16 bytes, blanks included.
        uint8_t f[16];
        StoreTitle(f, QString::fromUtf8("  M\u00fcller x "));
        // The trip is not lossless: the umlaut comes back as a star and the outer blanks are gone,
        // while the inner one stays.
        QCOMPARE(TitleText(f), QString("M*ller x"));
    }

    void devTtlRtn_data()
    {
        QTest::addColumn<qint64>("device");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("device 0") << qint64(0) << Field("Device.01       ") << "Device.01";
        QTest::newRow("device 15") << qint64(15) << Field("  Synth  2      ") << "Synth  2";
        QTest::newRow("all blank") << qint64(7) << Field(QByteArray(16, ' ')) << QString();
        QTest::newRow("raw bytes") << qint64(3) << Field("\xe9\x01              ")
                                   << QString(QChar(0xE9)) + QChar(1);
    }
    void devTtlRtn()
    {
        QFETCH(qint64, device);
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        // Every other title is full of Q, so a read at a wrong offset shows up in the text.
        std::memset(DataDevTtl, 'Q', 256);
        std::memcpy(DataDevTtl + 16 * device, field.constData(), 16);
        QCOMPARE(DevTtlRtn(device), text);
        // Reads the image as it is now.
        DataDevTtl[16 * device] = 'Z';
        // The first byte is now Z, which trimming cannot remove, so this holds even for the row
        // whose field was all blank. A lookup that had kept the earlier text would fail.
        QVERIFY(DevTtlRtn(device).startsWith('Z'));
    }

    void devTtlRtnOutsideRangeIsEmpty_data()
    {
        QTest::addColumn<qint64>("device");
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("16") << qint64(16);
        QTest::newRow("17") << qint64(17);
        QTest::newRow("255") << qint64(255);
        // 16 * device would overflow for these two extremes, so the range has to be tested on the
        // device number itself.
        QTest::newRow("min") << std::numeric_limits<qint64>::min();
        QTest::newRow("max") << std::numeric_limits<qint64>::max();
    }
    void devTtlRtnOutsideRangeIsEmpty()
    {
        QFETCH(qint64, device);
        // Fills the spare byte too. Device 16 would start exactly there, at 16 * 16 = 256, so a
        // limit that is one too high gives a Q instead of an empty text.
        std::memset(DataDevTtl, 'Q', sizeof DataDevTtl);
        QCOMPARE(DevTtlRtn(device), QString());
    }

    void digits_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("preset 5") << qint64(5) << 3 << "005";
        QTest::newRow("preset 870") << qint64(870) << 3 << "870";
        QTest::newRow("zero") << qint64(0) << 3 << "000";
        QTest::newRow("setlist 7") << qint64(7) << 2 << "07";
        // The digit count is a minimum width: 1234 asked for with 3 digits keeps all four.
        QTest::newRow("longer than asked") << qint64(1234) << 3 << "1234";
    }
    void digits()
    {
        QFETCH(qint64, n);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(Digits(n, digits), text);
    }

    // An index from a stored byte may lie anywhere: outside the array the
    // lookup gives "" and reads nothing.
    void titleAt_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << qint64(0) << "Intro";
        QTest::newRow("last") << qint64(2) << "Outro";
        // The array has three entries, so 3 is the first index outside it and catches a check
        // written with <= instead of <.
        QTest::newRow("one past") << qint64(3) << QString();
        QTest::newRow("-1") << qint64(-1) << QString();
        QTest::newRow("255") << qint64(255) << QString();
        QTest::newRow("min") << std::numeric_limits<qint64>::min() << QString();
        QTest::newRow("max") << std::numeric_limits<qint64>::max() << QString();
    }
    void titleAt()
    {
        QFETCH(qint64, index);
        QFETCH(QString, text);
        // No length is passed to TitleAt, so the bound has to come from the array's type; keep
        // this a real array and not a pointer.
        const QString titles[3] = {QStringLiteral("Intro"), QStringLiteral("Verse"), QStringLiteral("Outro")};
        QCOMPARE(TitleAt(titles, index), text);
    }
};

// No application object is created, so the helpers have to work without one.
QTEST_APPLESS_MAIN(TestModelHelpers)
#include "tst_modelhelpers.moc"
