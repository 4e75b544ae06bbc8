// The firmware file reader on its own, without any widget: how a file splits
// into records, when it cannot be held, a failing read, the progress it
// reports, and that it never writes outside the buffer.
#include <QtTest>

#include <QBuffer>
#include <vector>

#include "files/FirmwareFile.h"

using FirmwareFile::Outcome;

namespace {

// Differs from the zeros the tables start with, so a stray write of zeros into a band shows up as
// well as a stray data byte.
constexpr uint8_t Guard = 0xA5;
constexpr int GuardBytes = 64;

// The reader's tables with a guard band on both sides of each.
struct Tables {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(size_t(FirmwareFile::Rows) * FirmwareFile::Columns + 2 * GuardBytes, 0);
    // Starts at zero because splits() expects 0 for a row whose record was not completed.
    std::vector<int64_t> ends = std::vector<int64_t>(size_t(FirmwareFile::Rows) + 2 * GuardBytes, 0);

    Tables()
    {
        std::fill(bytes.begin(), bytes.begin() + GuardBytes, Guard);
        std::fill(bytes.end() - GuardBytes, bytes.end(), Guard);
        // A negative number cannot be a column, so an end position written outside the table
        // cannot pass for an untouched guard.
        std::fill(ends.begin(), ends.begin() + GuardBytes, int64_t(-5));
        std::fill(ends.end() - GuardBytes, ends.end(), int64_t(-5));
    }
    uint8_t* Rows() { return bytes.data() + GuardBytes; }
    int64_t* Ends() { return ends.data() + GuardBytes; }
    QByteArray Row(int r) const
    {
        // The explicit length keeps the zero padding, which a zero-terminated copy would drop.
        return QByteArray(reinterpret_cast<const char*>(bytes.data()) + GuardBytes + size_t(r) * FirmwareFile::Columns,
                          FirmwareFile::Columns);
    }
    int64_t End(int r) const { return ends[size_t(GuardBytes + r)]; }
    bool GuardsIntact() const
    {
        // Walks inwards from both ends at once: k counts from the front and size - 1 - k from the
        // back, so one loop covers the four bands.
        for (int k = 0; k < GuardBytes; ++k)
            if (bytes[size_t(k)] != Guard || bytes[bytes.size() - 1 - size_t(k)] != Guard
                || ends[size_t(k)] != -5 || ends[ends.size() - 1 - size_t(k)] != -5)
                return false;
        return true;
    }
};

// A data record of `length` bytes (at least 11): F0, ':', a type 00 line, F7.
QByteArray DataRecord(int k, int length = 45)
{
    QByteArray r("\xF0:10");
    // The modulo keeps the address at four digits; k = 65536 would otherwise give five and shift
    // what follows. With F0, ':', the count and the type this makes 10 bytes, hence the minimum
    // length of 11 with F7.
    r.append(QByteArray::number(k % 0x10000, 16).toUpper().rightJustified(4, '0'));
    r.append("00");
    // The filler depends on k as well as the column: record 0 starts at 'A', record 1 at 'B'. A
    // byte stored in the wrong row therefore shows in a comparison.
    while (r.size() < length - 1)
        r.append("0123456789ABCDEF"[(k + r.size()) % 16]);
    r.append(char(0xF7));
    return r;
}

const QByteArray EndRecord("\xF0:00000001FF\xF7");

// Rows count from 0, so the last record is line `count` with the end record and `count` - 1
// without it.
QByteArray Records(int count, bool withEnd)
{
    QByteArray f;
    for (int k = 0; k < count; ++k)
        f.append(DataRecord(k));
    if (withEnd)
        f.append(EndRecord);
    return f;
}

// Hands out its bytes, then fails every read, like a disk that gives up
// part-way through a file.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(const QByteArray& good) : m_good(good) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        // The good bytes are all handed out before the first failure, and from then on the result
        // is -1, not the 0 of a read without data.
        if (m_at >= m_good.size()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 n = std::min<qint64>(max, m_good.size() - m_at);
        std::memcpy(data, m_good.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_good;
    qint64 m_at = 0;
};

struct Split {
    FirmwareFile::Result result;
    QList<int64_t> progress;
};

Split Read(QIODevice& in, Tables& t)
{
    Split s;
    // The callback refers to the local s, so it is valid only while this call runs.
    s.result = FirmwareFile::Split(in, t.Rows(), t.Ends(), [&s](int64_t q) { s.progress << q; });
    return s;
}

Split Read(const QByteArray& file, Tables& t)
{
    QBuffer in;
    // QBuffer ignores setData() once it is open, so the data has to go in first.
    in.setData(file);
    in.open(QIODevice::ReadOnly);
    return Read(in, t);
}

}  // namespace

// Lets Outcome be a column of a test table; the macro must stand outside any namespace.
Q_DECLARE_METATYPE(Outcome)

class TestFirmwareFile : public QObject {
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
    void readErrorPartWay_data();
    void readErrorPartWay();
    void progress_data();
    void progress();
    void acceptance_data();
    void acceptance();
};

void TestFirmwareFile::splits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<qint64>("line");
    // Rows 0.. as stored (zero padded to 51); for a completed record its
    // F7's column is the last byte's.
    QTest::addColumn<QList<QByteArray>>("rows");

    const QByteArray d0 = DataRecord(0, 20), d1 = DataRecord(1, 30);
    QTest::newRow("a good file") << d0 + d1 + EndRecord << Outcome::Read << qint64(2)
                                 << QList<QByteArray>{d0, d1, EndRecord};
    // The empty third row demands that row 2 is still all zeros, which shows that d1 was not
    // stored.
    QTest::newRow("nothing read after the end record") << d0 + EndRecord + d1 << Outcome::Read << qint64(1)
                                                       << QList<QByteArray>{d0, EndRecord, {}};
    QTest::newRow("no end record") << d0 + d1 << Outcome::Read << qint64(1) << QList<QByteArray>{d0, d1};
    const QByteArray longest = DataRecord(2, 51);
    QTest::newRow("51 bytes fit a row") << longest + EndRecord << Outcome::Read << qint64(1)
                                        << QList<QByteArray>{longest, EndRecord};
    const QByteArray tooLong = DataRecord(3, 52);
    // The first 51 bytes stay in row 1, but the F7 is byte 52 and finds no room, so that row's end
    // stays 0. The line is -1 even though row 0 holds a complete record.
    QTest::newRow("an over-long record") << d0 + tooLong + EndRecord << Outcome::TooLong << qint64(-1)
                                         << QList<QByteArray>{d0, tooLong.left(51), {}};
    QTest::newRow("an empty file") << QByteArray() << Outcome::Read << qint64(-1) << QList<QByteArray>{{}};
    // 12 bytes without an F7 are stored in row 0 but complete nothing: its end stays 0 and the
    // line is -1, while the outcome is still Read.
    const QByteArray noF7("\xF0:1000000011", 12);
    QTest::newRow("bytes but no record") << noF7 << Outcome::Read << qint64(-1) << QList<QByteArray>{noF7, {}};
    QTest::newRow("a short record is never the end record")
        << QByteArray("\xF0:0000001\xF7", 10) + d0 << Outcome::Read << qint64(1)
        << QList<QByteArray>{QByteArray("\xF0:0000001\xF7", 10), d0};
}

void TestFirmwareFile::splits()
{
    QFETCH(QByteArray, file);
    QFETCH(Outcome, outcome);
    QFETCH(qint64, line);
    QFETCH(QList<QByteArray>, rows);

    Tables t;
    const Split s = Read(file, t);
    QCOMPARE(s.result.outcome, outcome);
    // QCOMPARE needs both sides to be of one type, and int64_t and qint64 are different types on
    // some platforms.
    QCOMPARE(qint64(FirmwareFile::LastLine(s.result)), line);
    for (int r = 0; r < rows.size(); ++r) {
        // Compares the full row, padding included, so a byte left behind the record fails too. An
        // expected row may not be longer than Columns.
        QCOMPARE(t.Row(r), rows[r] + QByteArray(FirmwareFile::Columns - rows[r].size(), '\0'));
        // The empty check must come first, as back() needs at least one byte. The cast matters
        // where char is signed: F7 would compare as -9. A complete 20-byte record must have its
        // end at 19.
        const bool complete = !rows[r].isEmpty() && uint8_t(rows[r].back()) == FirmwareFile::EndOfRecord;
        QCOMPARE(t.End(r), complete ? int64_t(rows[r].size() - 1) : int64_t(0));
    }
    QVERIFY(t.GuardsIntact());
}

// The failure comes in the first chunk or after many records; either way
// nothing may be sent.
void TestFirmwareFile::readErrorPartWay_data()
{
    QTest::addColumn<int>("goodRecords");
    QTest::newRow("after 3 records") << 3;
    QTest::newRow("after 5,000 records") << 5000;
}

void TestFirmwareFile::readErrorPartWay()
{
    QFETCH(int, goodRecords);
    // The four extra bytes open a record that is never finished, so the failure falls inside a
    // record and the count must stay at goodRecords.
    FailingDevice in(Records(goodRecords, false) + QByteArray("\xF0:10", 4));
    QVERIFY(in.open(QIODevice::ReadOnly));

    Tables t;
    const Split s = Read(in, t);
    QCOMPARE(s.result.outcome, Outcome::ReadError);
    QCOMPARE(s.result.error, QStringLiteral("Input/output error"));
    QCOMPARE(qint64(s.result.records), qint64(goodRecords));
    // Complete records do not rescue a failed read: the line is -1, which Accepted() refuses.
    QCOMPARE(qint64(FirmwareFile::LastLine(s.result)), qint64(-1));
    QVERIFY(!FirmwareFile::Accepted(FirmwareFile::LastLine(s.result)));
    QVERIFY(t.GuardsIntact());
}

void TestFirmwareFile::progress_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int64_t>>("shown");
    QTest::addColumn<qint64>("line");

    QList<int64_t> all;
    for (int q = 2; q <= 100; q += 2)
        all << q;
    // This row and the next pin the first report: 280 records in all give none, 281 give 2.
    QTest::newRow("279 records and the end record: none") << Records(279, true) << QList<int64_t>{} << qint64(279);
    QTest::newRow("280 records and the end record: 2") << Records(280, true) << QList<int64_t>{2} << qint64(280);
    QTest::newRow("560 records, odd 3 skipped") << Records(560, false) << QList<int64_t>{2, 4} << qint64(559);
    QTest::newRow("17,999 records: 2 to 100 once each") << Records(17998, true) << all << qint64(17998);
    // More records than rows: the reader stops after the last row.
    QByteArray many;
    // Three bytes are enough for a complete record here, which keeps a file with more records than
    // rows small.
    for (int k = 0; k < FirmwareFile::Rows + 5; ++k)
        many.append("\xF0\x01\xF7", 3);
    // Running out of rows still counts as Read; it is Accepted() that turns the full buffer down,
    // as acceptance_data() checks.
    QTest::newRow("more records than the buffer holds") << many << all << qint64(FirmwareFile::Rows - 1);
}

void TestFirmwareFile::progress()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int64_t>, shown);
    QFETCH(qint64, line);

    Tables t;
    const Split s = Read(file, t);
    QCOMPARE(s.result.outcome, Outcome::Read);
    // Compares the whole list, so a repeated, missing or misordered report fails.
    QCOMPARE(s.progress, shown);
    QCOMPARE(qint64(FirmwareFile::LastLine(s.result)), line);
    QVERIFY(t.GuardsIntact());
}

void TestFirmwareFile::acceptance_data()
{
    QTest::addColumn<qint64>("line");
    QTest::addColumn<bool>("accepted");
    // Lines count from 0, so n records mean line n - 1. The rows sit on both sides of each limit:
    // 0 and 1 below, 17998 and 17999 above.
    QTest::newRow("nothing read") << qint64(-1) << false;
    QTest::newRow("one record") << qint64(0) << false;
    QTest::newRow("two records") << qint64(1) << true;
    QTest::newRow("17,999 records") << qint64(17998) << true;
    QTest::newRow("18,000 records") << qint64(17999) << false;
    QTest::newRow("a full buffer") << qint64(FirmwareFile::Rows - 1) << false;
}

void TestFirmwareFile::acceptance()
{
    QFETCH(qint64, line);
    QFETCH(bool, accepted);
    QCOMPARE(FirmwareFile::Accepted(line), accepted);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestFirmwareFile)
#include "tst_firmwarefile.moc"
