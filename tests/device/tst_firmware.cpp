// The firmware OPEN button (reading a .zqf file into the firmware buffer) and
// the UPDATE button (sending it to a unit in update mode), on the real main
// window with a simulated unit and scripted prompts.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include "LinkHooks.h"
#include "OpenNames.h"
#include "TransferFixture.h"
#include "device/link/UnitProtocol.h"
#include "pages/ControlArrays.h"

using RunModes = fw::Timer::RunModes;

namespace {

// A data record of `length` bytes (at least 11): F0, an Intel HEX style
// line of type 00 whose address follows k, then F7.
QByteArray DataRecord(int k, int length = 45)
{
    // The filler comes only from this hex alphabet, so no F7 can occur before the last byte and a
    // record cannot be split early.
    static const char hex[] = "0123456789ABCDEF";
    QByteArray r;
    r.append(char(0xF0));
    r.append(':');
    r.append("10");
    // The address wraps at 0x10000 to stay at four digits, so the header keeps its 10 bytes and
    // the type stays at offsets 8 and 9. For example, k = 100 gives "0064".
    r.append(QByteArray::number(k % 0x10000, 16).toUpper().rightJustified(4, '0'));
    r.append("00");
    // The filler starts at a digit that depends on k, so neighbouring records differ beyond their
    // address: record 0 starts with 'A' at offset 10, record 1 with 'B'. One byte is left for the
    // closing F7.
    while (r.size() < length - 1)
        r.append(hex[(k + r.size()) % 16]);
    r.append(char(0xF7));
    return r;
}

// Builds the 13-byte record that ends a file. The type "01" sits at offsets 8 and 9, where
// DataRecord puts "00", and F7 is at column 12.
QByteArray EndRecord()
{
    return QByteArray("\xF0:00000001FF\xF7");
}

// `count` data records, then the end record when `withEnd`.
QByteArray Records(int count, bool withEnd)
{
    QByteArray f;
    // 45 is the default length of DataRecord and 13 that of EndRecord, so the largest file here is
    // built without reallocating.
    f.reserve(count * 45 + 13);
    for (int k = 0; k < count; ++k)
        f.append(DataRecord(k));
    if (withEnd)
        f.append(EndRecord());
    return f;
}

// The records of a file as the reader splits them (up to and including the
// end record).
QList<QByteArray> Split(const QByteArray& file)
{
    // A record ends at an F7 byte, whatever it starts with, and the next one begins right behind
    // it. Bytes after the last F7 are dropped, so an unfinished tail gives no entry in the list.
    QList<QByteArray> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (uint8_t(file[i]) != 0xF7)
            continue;
        out << file.mid(start, i - start + 1);
        start = i + 1;
        // The size check keeps short records, which have no type field, from being taken for an
        // end record. Anything behind the end record is ignored, even complete records.
        if (out.last().size() > 9 && out.last().mid(8, 2) == "01")
            break;
    }
    return out;
}

// Lays a message out as the report that carries it: byte 0 stays zero and the message starts at
// index 1, so a 51-byte record fills bytes 1 to 51. The rest of the report stays zero, and the
// message must be at least one byte shorter than the report.
unit::Report ReportOf(const QByteArray& message)
{
    unit::Report r{};
    for (qsizetype i = 0; i < message.size(); ++i)
        r[size_t(i) + 1] = uint8_t(message[i]);
    return r;
}

// The transcript line of a good acknowledge. The tests expect one after each record and each
// progress message before anything else is sent.
const QString Ack = QStringLiteral("R100 F0 06 F7");

// The transcript line of a progress message. The percentage is written as two upper-case hex
// digits, so 9 becomes "09" and 100 becomes "64".
QString ProgressWrite(int q)
{
    return QStringLiteral("W F1 0F %1 F7").arg(QString::number(q, 16).toUpper().rightJustified(2, QChar('0')));
}

// The whole conversation of an acknowledged update of `records`.
QStringList Conversation(const QList<QByteArray>& records)
{
    // The index of the last record, which is what FirmwareLine holds after the same file was read.
    // The end record is included, so it is sent and acknowledged like the others.
    const int line = int(records.size()) - 1;
    // The number of records per percent, rounded down. With 250 as the last index it is 2, and
    // below 100 it is 0, which means no progress messages at all.
    const int s = line / 100;
    QStringList t;
    for (int i = 0; i <= line; ++i) {
        t << SimulatedUnit::writeText(ReportOf(records[i])) << Ack;
        // The test for zero must come first, as it guards the modulo. The limit of 100 matters
        // because s is rounded down: at index 250, record 200 gives 100 and record 202 would give
        // 101.
        if (s != 0 && i > 0 && i % s == 0 && i / s <= 100)
            t << ProgressWrite(i / s) << Ack;
    }
    return t;
}

// The transfer page with a unit in update mode, OPEN enabled, and whatever an
// earlier test left in the main window put back.
struct FirmwarePage : TransferFixture {
    // Holds the files the tests write; the directory is removed when the page goes out of scope.
    QTemporaryDir dir;
    QList<QPair<int, QString>> barChanges;  // bar value, and the percentage text as it moved
    QMetaObject::Connection barWatch;

    FirmwarePage()
    {
        unit.setMode(SimulatedUnit::Mode::Update);
        // A press while TransferBusy is set does nothing, so a flag left over from an earlier test
        // would make the presses of the next one pass unnoticed.
        trn->TransferBusy = false;
        trn->Rr_Trans1->setEnabled(true);
        trn->Rr_Trans2->setEnabled(true);
        trn->Rr_Trans3->setEnabled(true);
        main->EnBtnRr(1);
        trn->ConnectDevice = 1;
        trn->ConnectDeviceOld = 1;
        // The flags alone do not change what is on the screen; ControlBtn is called after them to
        // bring the buttons in line.
        trn->EnBtnOpenF = true;
        trn->EnBtnUpdate = false;
        trn->ControlBtn();
        main->Lbl_percent->SetText(QString());
        // The bar is reset before the watch is connected, so this change does not end up in
        // barChanges.
        main->ProgressBar1->SetValue(0);
        main->Rr_Connect->SetFillColor(fw::Rgb(unit::ColorUpdateMode));
        // The signal comes only when the value really changes, and the lambda runs at once within
        // SetValue. The text recorded is therefore the one shown at that moment, which lets a test
        // check that the text is set before the bar moves.
        barWatch = QObject::connect(main->ProgressBar1, &QProgressBar::valueChanged,
                                    [this](int v) { barChanges << qMakePair(v, main->Lbl_percent->Text()); });
    }
    // The connection has no receiver object that would end it, and the lambda holds `this`.
    // Without the disconnect, a later move of the bar would write into a destroyed list.
    ~FirmwarePage() { QObject::disconnect(barWatch); }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        // Writing a name again replaces the earlier file. The file is flushed and closed when `f`
        // goes out of scope, so its bytes are there before the caller hands the path to the
        // reader.
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        return path;
    }

    // Presses OPEN and picks `path` ("" cancels the dialog).
    void Open(const QString& path)
    {
        // The answer has to be queued before the press, because the action asks for the file,
        // reads it and runs its closing wait before it returns.
        prompts.AnswerOpen(path);
        trn->Btn_TransOpenF_Action();
    }

    // Reads `bytes` as a firmware file and starts the records afresh.
    void Load(const QByteArray& bytes)
    {
        // Reading leaves its own traces in the prompts and in the bar's record. They are cleared
        // afterwards so that a test sees only what the update does.
        Open(Write(QStringLiteral("load.zqf"), bytes));
        unit.clearRecords();
        prompts.Clear();
        barChanges.clear();
        // With ConnectDevice at 0 an update sends nothing, as secondPressAfterSuccessNeedsAPoll
        // shows, so it is set for the press that follows.
        trn->ConnectDevice = 1;
    }

    // Returns a copy of one row with its padding. The rows lie one after another in a flat buffer,
    // so row 2 starts at byte 102 with 51 columns. `r` must be below FirmwareRows.
    QByteArray Row(int r) const
    {
        return QByteArray(reinterpret_cast<const char*>(trn->FirmwareBuffer.data()) + size_t(r) * Ctn_Trn::FirmwareColumns,
                          Ctn_Trn::FirmwareColumns);
    }

    bool PageButtonsEnabled() const
    {
        // One disabled button is enough for false, so a negated call says only that at least one
        // is off. An empty list also gives false, otherwise the check would pass without having
        // looked at a button.
        for (fw::RoundRect* b : Module1::SelBtn_Mn)
            if (!b->isEnabled())
                return false;
        return !Module1::SelBtn_Mn.empty();
    }
    bool FramesEnabled() const
    {
        return trn->Rr_Trans1->isEnabled() && trn->Rr_Trans2->isEnabled() && trn->Rr_Trans3->isEnabled();
    }
    // Not the opposite of FramesEnabled: when only some of the three frames are enabled, both
    // return false. A half-finished switch therefore fails whichever of the two a test asks for.
    bool FramesDisabled() const
    {
        return !trn->Rr_Trans1->isEnabled() && !trn->Rr_Trans2->isEnabled() && !trn->Rr_Trans3->isEnabled();
    }
};

// What goes wrong in updateEndings. The first three are faulty answers in the middle of the
// conversation; the last two end the update before the question is asked.
enum class Fault { NoAckRecord0, WrongAck, NoAckProgress, NotUpdateMode, NoHandle };
// The moments at which closingWindowEndsTheUpdate sets ForceQuit, in the order an update reaches
// them.
enum class ClosedDuring { OpeningWait, Question, ClosingWait };

}  // namespace

// Needed for using the enum as a test data column. The macro specializes a Qt template and so must
// stand outside the unnamed namespace, and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(ClosedDuring)

class TestFirmware : public QObject {
    Q_OBJECT

private slots:
    // ---- reading a firmware file
    void splitting_data();
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and the test of the
    // same name then runs once per row. Renaming one without the other leaves the test without its
    // data.
    void splitting();
    void noFileKeepsEarlierFile_data();
    void noFileKeepsEarlierFile();
    void readFailureIsNotAccepted();
    void openFlagOff();
    void busyPressDoesNothing();
    void progressWhileReading_data();
    void progressWhileReading();

    // ---- the update
    void updateConversation_data();
    void updateConversation();
    void updateEndings_data();
    void updateEndings();
    void cancelSendsNothing();
    void closingWindowStopsBeforeNextRecord();
    void closingWindowEndsTheUpdate_data();
    void closingWindowEndsTheUpdate();
    void secondPressAfterSuccessNeedsAPoll();
    void updatePressedDuringReadersWait();
};

// ---------------------------------------------------------------------------
// Reading a firmware file

void TestFirmware::splitting_data()
{
    QTest::addColumn<QByteArray>("file");
    // The expected FirmwareLine, the index of the last complete record: three records give 2, and
    // -1 means none. The rows expect a file to be accepted at 1 and at 17998 but refused at 0 and
    // at 17999.
    QTest::addColumn<qint64>("line");
    QTest::addColumn<bool>("accepted");
    // Expected rows 0.. (each compared over all 51 columns, zero padded);
    // when `nextClear`, the row after them must be as cleared.
    QTest::addColumn<QList<QByteArray>>("rows");
    QTest::addColumn<bool>("nextClear");

    // Different lengths put the closing F7 in different columns (19, 29 and 44), so a row end
    // taken from the wrong record would show.
    const QByteArray d0 = DataRecord(0, 20), d1 = DataRecord(1, 30), d2 = DataRecord(2);
    const QByteArray end = EndRecord();

    QTest::newRow("three records with an end record") << d0 + d1 + end << qint64(2) << true
                                                     << QList<QByteArray>{d0, d1, end} << true;
    QTest::newRow("only an end record") << end << qint64(0) << false << QList<QByteArray>{end} << true;
    QTest::newRow("empty file") << QByteArray() << qint64(-1) << false << QList<QByteArray>{} << true;
    QTest::newRow("bytes after the end record")
        << d0 + d1 + end + d2 + QByteArray("\x01\x02", 2) << qint64(2) << true << QList<QByteArray>{d0, d1, end} << true;
    // The stray byte shifts the end record's type: it is read as data, and
    // the reading goes on.
    const QByteArray shifted = QByteArray(1, '\0') + end;
    QTest::newRow("stray byte before an end record's F0")
        << d0 + d1 + shifted + d2 << qint64(3) << true << QList<QByteArray>{d0, d1, shifted, d2} << true;
    // F7 falls in column 50, the last one of a row, so this is the longest record that fits.
    const QByteArray longest = DataRecord(0, 51);
    QTest::newRow("51-byte record kept whole") << longest + end << qint64(1) << true << QList<QByteArray>{longest, end} << true;
    // F7 in column 51: one byte past the row.
    const QByteArray tooLong = DataRecord(1, 52);
    // The whole file is refused, with the line at -1, yet the rows keep what was read up to that
    // point: the first record and the 51 bytes of the second that fit.
    QTest::newRow("52-byte record rejected") << d0 + tooLong + end << qint64(-1) << false
                                             << QList<QByteArray>{d0, tooLong.left(51)} << true;
    QTest::newRow("no end record") << d0 + d1 << qint64(1) << true << QList<QByteArray>{d0, d1} << true;
    // These four bytes are stored in the row after the last record but are not counted: the line
    // stays at 2 and the row's FirmwareRow entry at 0.
    const QByteArray tail("\xF0:10", 4);
    QTest::newRow("bytes after the last F7 form no record")
        << d0 + d1 + d2 + tail << qint64(2) << true << QList<QByteArray>{d0, d1, d2, tail} << true;
    // The two sides of the upper limit, with the end record counted: 17,998 data records and the
    // end record are accepted, one more is refused. No rows are listed for files of this size.
    QTest::newRow("17,999 records accepted") << Records(17998, true) << qint64(17998) << true << QList<QByteArray>{} << false;
    QTest::newRow("18,000 records refused") << Records(17999, true) << qint64(17999) << false << QList<QByteArray>{} << false;
    // More records than rows: the split stops after the last row.
    QByteArray many;
    // Three-byte records are too short to hold a type, so none of them can pass for an end record
    // and stop the reading before the rows run out.
    for (int k = 0; k < Ctn_Trn::FirmwareRows + 5; ++k)
        many.append("\xF0\x01\xF7", 3);
    QTest::newRow("more records than the buffer holds") << many << qint64(20000) << false << QList<QByteArray>{} << false;
}

void TestFirmware::splitting()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, line);
    QFETCH(bool, accepted);
    QFETCH(QList<QByteArray>, rows);
    QFETCH(bool, nextClear);

    FirmwarePage page;
    // An accepted file of full rows first, so stale bytes would show.
    QByteArray earlier;
    // Six full rows cover whatever the cases look at: the longest lists have four rows, and the
    // cleared row after them is row 4.
    for (int k = 0; k < 6; ++k)
        earlier.append(DataRecord(100 + k, 51));
    page.Open(page.Write(QStringLiteral("earlier.zqf"), earlier));
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(5));
    QVERIFY(page.trn->Btn_TransUpdate->isEnabled());
    page.prompts.Clear();
    // The poll is switched off by hand so that finding it at Multiple later proves that this press
    // restarted it.
    page.trn->Tmr_Connect->SetRunMode(RunModes::Off);

    page.Open(page.Write(QStringLiteral("case.zqf"), file));

    QCOMPARE(qint64(page.trn->FirmwareLine), line);
    QCOMPARE(page.trn->HaveFirmware, accepted);
    QCOMPARE(page.trn->EnBtnUpdate, accepted);
    QCOMPARE(page.trn->Btn_TransUpdate->isEnabled(), accepted);
    QVERIFY(page.trn->Btn_TransOpenF->isEnabled());
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Firmware File : case.zqf"));
    QCOMPARE(page.main->Lbl_percent->Text(), QString());
    QCOMPARE(page.main->ProgressBar1->Value(), 0);
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QVERIFY(!page.trn->TransferBusy);

    for (int r = 0; r < rows.size(); ++r) {
        const QByteArray& want = rows[r];
        // Comparing the padding too shows that nothing of the earlier full row is left behind: a
        // 20-byte record must be followed by 31 zeros.
        QCOMPARE(page.Row(r), want + QByteArray(Ctn_Trn::FirmwareColumns - want.size(), '\0'));
        // FirmwareRow holds the column of the closing F7, so 19 for a 20-byte record. A row whose
        // F7 was not reached, cut off or simply missing, keeps 0.
        const bool complete = uint8_t(want.back()) == 0xF7;
        QCOMPARE(page.trn->FirmwareRow[size_t(r)], complete ? int64_t(want.size() - 1) : int64_t(0));
    }
    if (nextClear) {
        // The earlier file had filled this row and set its end to 50, so both the bytes and the
        // row end must have been cleared.
        QCOMPARE(page.Row(int(rows.size())), QByteArray(Ctn_Trn::FirmwareColumns, '\0'));
        QCOMPARE(page.trn->FirmwareRow[size_t(rows.size())], int64_t(0));
    }
    // Only the file of 17,999 records gets here, since the other big ones are refused.
    if (accepted && rows.isEmpty()) {
        // The big file: its end record is the last row read.
        QCOMPARE(page.Row(int(line)).left(13), EndRecord());
        QCOMPARE(page.trn->FirmwareRow[size_t(line)], int64_t(12));
    }

    // The file dialog is the only prompt, also for the rejected files: they are refused without a
    // message box.
    QCOMPARE(page.prompts.Calls().size(), 1);
    QCOMPARE(page.prompts.Calls()[0].kind, ScriptedPrompts::Kind::Open);
    QCOMPARE(page.prompts.Calls()[0].filter, QStringLiteral("Zqf File (*.zqf)"));
    QCOMPARE(page.prompts.UnexpectedCount(), 0);
    // The reader never talks to the unit.
    QCOMPARE(page.unit.openCalls(), 0);
    QCOMPARE(page.unit.messageCount(), 0);
}

// No new file is read: the dialog was cancelled, no file goes by the name
// (a dangling link included), or what goes by it cannot be read as a file,
// which is said with the system's reason and never waited for. The file read
// before stays exactly as it was, and UPDATE follows it again before the wait.
void TestFirmware::noFileKeepsEarlierFile_data()
{
    QTest::addColumn<bool>("earlierAccepted");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");  // "" ends like a cancel

    // UPDATE must come back on in one half of the rows and off in the other, so a reader that
    // simply sets it one way fails half of them.
    for (bool accepted : {true, false}) {
        const char* what = accepted ? "after an accepted file" : "after a rejected file";
        for (const opens::OpenName& n : opens::OpenNames())
            QTest::addRow("%s %s", n.row, what) << accepted << n.kind << n.reason;
    }
}

void TestFirmware::noFileKeepsEarlierFile()
{
    QFETCH(bool, earlierAccepted);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const bool refused = !reason.isEmpty();

    FirmwarePage page;
    const QByteArray earlier = earlierAccepted ? Records(3, true) : EndRecord();
    page.Open(page.Write(QStringLiteral("earlier.zqf"), earlier));
    QCOMPARE(page.trn->EnBtnUpdate, earlierAccepted);
    // Full copies, taken before the press, so the comparison at the end covers the whole buffer
    // and not just the rows in use.
    const std::vector<uint8_t> buffer = page.trn->FirmwareBuffer;
    const std::vector<int64_t> rowEnds = page.trn->FirmwareRow;
    const int64_t line = page.trn->FirmwareLine;

    // Something in between turned UPDATE the other way.
    page.trn->EnBtnUpdate = !earlierAccepted;
    page.trn->ControlBtn();
    page.trn->Tmr_Connect->SetRunMode(RunModes::Off);
    page.main->Lbl_Status->SetText(QStringLiteral("before"));
    page.prompts.Clear();

    const opens::PlantedName picked(page.dir.path(), kind, QStringLiteral("zqf"));
    if (!picked.Made())
        QSKIP("this system cannot make that name");
    // Queued from the dialog, it runs in the first pending events: the wait.
    // Bound to `probe`, it is dropped with it should it never run.
    QObject probe;
    // The starting values are the opposite of what is expected, so a callback that does not run
    // cannot pass for a good result.
    bool waited = false, updateInWait = !earlierAccepted;
    RunModes pollInWait = RunModes::Multiple;
    page.prompts.AnswerOpen(picked.Path(), [&] {
        QMetaObject::invokeMethod(&probe, [&] {
            waited = true;
            updateInWait = page.trn->Btn_TransUpdate->isEnabled();
            pollInWait = page.trn->Tmr_Connect->RunMode();
        }, Qt::QueuedConnection);
    });
    // A box is answered only when one is expected. After a cancel or a missing file, any box would
    // count as an unexpected prompt.
    if (refused)
        page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.trn->Btn_TransOpenF_Action();

    QVERIFY2(!picked.Froze(), "opening the named pipe waited for a writer");
    QCOMPARE(page.prompts.UnexpectedCount(), 0);
    QCOMPARE(page.prompts.Calls().size(), refused ? 2 : 1);
    if (refused) {
        const ScriptedPrompts::Call& box = page.prompts.Calls()[1];
        QCOMPARE(box.kind, ScriptedPrompts::Kind::Box);
        QCOMPARE(box.text, QStringLiteral("The firmware file could not be opened.\n") + reason);
        QCOMPARE(box.icon, fw::BoxIcon::Caution);
        QCOMPARE(box.buttons, fw::BoxButtons::Ok);
    }
    QVERIFY2(waited, "no wait before the poll restarted");
    // This fixes the order at the end of the reader: the UPDATE button is already right while the
    // wait runs, and the poll starts only after it. A press in that wait is thus possible, which
    // updatePressedDuringReadersWait makes use of.
    QCOMPARE(updateInWait, earlierAccepted);
    QCOMPARE(pollInWait, RunModes::Off);
    QCOMPARE(qint64(page.trn->FirmwareLine), line);
    QVERIFY(page.trn->FirmwareBuffer == buffer);
    QVERIFY(page.trn->FirmwareRow == rowEnds);
    QCOMPARE(page.trn->HaveFirmware, earlierAccepted);
    QCOMPARE(page.trn->EnBtnUpdate, earlierAccepted);
    QCOMPARE(page.trn->Btn_TransUpdate->isEnabled(), earlierAccepted);
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("before"));
    QCOMPARE(page.main->Lbl_percent->Text(), QString());
    QCOMPARE(page.main->ProgressBar1->Value(), 0);
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QVERIFY(!page.trn->TransferBusy);
    QCOMPARE(page.unit.openCalls(), 0);
}

void TestFirmware::readFailureIsNotAccepted()
{
    // /proc/self/mem opens, but reading its first page fails.
    QFile probe(QStringLiteral("/proc/self/mem"));
    char c = 0;
    // The tests run from left to right: the file must open, then fail to give a byte, and report
    // an error for it, because a plain end of file would not be a failure. Where there is no such
    // file, the open fails and the test is skipped.
    if (!probe.open(QIODevice::ReadOnly) || probe.getChar(&c) || probe.error() == QFileDevice::NoError)
        QSKIP("no file here that opens but cannot be read");
    probe.close();

    FirmwarePage page;
    page.Open(page.Write(QStringLiteral("earlier.zqf"), Records(3, true)));
    QVERIFY(page.trn->EnBtnUpdate);
    page.trn->Tmr_Connect->SetRunMode(RunModes::Off);

    page.prompts.Clear();
    page.prompts.AnswerOpen(QStringLiteral("/proc/self/mem"));
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.trn->Btn_TransOpenF_Action();

    QCOMPARE(page.prompts.UnexpectedCount(), 0);
    QCOMPARE(page.prompts.Calls().size(), 2);
    QVERIFY(page.prompts.Calls()[1].text.startsWith(QStringLiteral("The firmware file could not be read.\n")));
    QCOMPARE(page.prompts.Calls()[1].icon, fw::BoxIcon::Caution);
    // Unlike a file that cannot be opened, one that fails while being read has already replaced
    // the earlier file: the line is -1, UPDATE is off and the status line shows the new name.
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(-1));
    QVERIFY(!page.trn->HaveFirmware);
    QVERIFY(!page.trn->EnBtnUpdate);
    QVERIFY(!page.trn->Btn_TransUpdate->isEnabled());
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Firmware File : mem"));
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
}

void TestFirmware::openFlagOff()
{
    FirmwarePage page;
    page.Open(page.Write(QStringLiteral("earlier.zqf"), Records(3, true)));
    page.prompts.Clear();
    // Only the flag is cleared and ControlBtn is not called, so this tests the check inside the
    // action and not the disabled button.
    page.trn->EnBtnOpenF = false;
    page.trn->Tmr_Connect->SetRunMode(RunModes::Off);
    page.main->Lbl_Status->SetText(QStringLiteral("before"));
    // Values other than the idle ones, so the reset of the percentage and the bar can be seen.
    page.main->Lbl_percent->SetText(QStringLiteral("37 %"));
    page.main->ProgressBar1->SetValue(37);

    page.trn->Btn_TransOpenF_Action();

    // No dialog opens and the loaded file stays, but the press still clears the percentage and the
    // bar and restarts the poll.
    QCOMPARE(page.prompts.Calls().size(), 0);
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(3));
    QVERIFY(page.trn->EnBtnUpdate);
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("before"));
    QCOMPARE(page.main->Lbl_percent->Text(), QString());
    QCOMPARE(page.main->ProgressBar1->Value(), 0);
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
}

void TestFirmware::busyPressDoesNothing()
{
    FirmwarePage page;
    page.Open(page.Write(QStringLiteral("earlier.zqf"), Records(3, true)));
    page.prompts.Clear();

    // Another transfer runs: neither button starts anything.
    page.trn->TransferBusy = true;
    page.trn->Tmr_Connect->SetRunMode(RunModes::Off);
    page.trn->Btn_TransOpenF_Action();
    page.trn->Btn_TransUpdate_Action();
    QCOMPARE(page.prompts.Calls().size(), 0);
    QCOMPARE(page.unit.openCalls(), 0);
    // A press during another transfer must leave the poll off, since the running transfer relies
    // on that. This differs from a press with the flag off, which restarts it.
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Off);
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(3));
    page.trn->TransferBusy = false;

    // The reader itself is a transfer while its dialog is up.
    bool busyInDialog = false;
    page.prompts.AnswerOpen(page.Write(QStringLiteral("next.zqf"), Records(4, true)), [&] {
        busyInDialog = page.trn->TransferBusy;
        page.trn->Btn_TransUpdate_Action();
    });
    page.trn->Btn_TransOpenF_Action();
    QVERIFY(busyInDialog);
    QCOMPARE(page.unit.openCalls(), 0);
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(4));
    QVERIFY(!page.trn->TransferBusy);
}

void TestFirmware::progressWhileReading_data()
{
    QTest::addColumn<int>("dataRecords");
    QTest::addColumn<bool>("withEnd");
    QTest::addColumn<QList<int>>("shown");  // the percentages the bar and the text move to

    // The expected values fit one percent per 140 data records, shown only when even: 279 gives 1
    // and shows nothing, 280 gives 2, 419 is still 2, and 560 gives 4 with 3 left out. The 17,998
    // data records would go past 100, where the list stops.
    QTest::newRow("280 records, the last the end record") << 279 << true << QList<int>{};
    QTest::newRow("281 records, the last the end record") << 280 << true << QList<int>{2};
    QTest::newRow("419 records: 2 only") << 419 << false << QList<int>{2};
    QTest::newRow("560 records: odd 3 skipped") << 560 << false << QList<int>{2, 4};
    QList<int> all;
    for (int q = 2; q <= 100; q += 2)
        all << q;
    QTest::newRow("17,999 records: 2 to 100 once each") << 17998 << true << all;
}

void TestFirmware::progressWhileReading()
{
    QFETCH(int, dataRecords);
    QFETCH(bool, withEnd);
    QFETCH(QList<int>, shown);

    FirmwarePage page;
    // The bar must stand away from 0, or the reader's reset would cause no change signal. The list
    // is cleared afterwards because this move is itself recorded.
    page.main->ProgressBar1->SetValue(50);
    page.main->Lbl_percent->SetText(QStringLiteral("old"));
    page.barChanges.clear();

    page.Open(page.Write(QStringLiteral("progress.zqf"), Records(dataRecords, withEnd)));

    // Reset to 0 with the text untouched, then each percentage together with
    // its text, then back to 0 at the end.
    QList<QPair<int, QString>> want{{0, QStringLiteral("old")}};
    // For 2 and 4 the whole list is (0, "old"), (2, "2 %"), (4, "4 %"), (0, "4 %"). The last entry
    // still has the old text because the bar is reset before the text is cleared.
    for (int q : shown)
        want << qMakePair(q, QStringLiteral("%1 %").arg(q));
    // If no percentage was shown, the bar is already at 0 and setting it again gives no signal.
    if (!shown.isEmpty())
        want << qMakePair(0, want.last().second);
    QCOMPARE(page.barChanges, want);
    QCOMPARE(page.main->Lbl_percent->Text(), QString());
}

// ---------------------------------------------------------------------------
// The update

void TestFirmware::updateConversation_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("progress");

    QList<int> all;
    for (int q = 1; q <= 100; ++q)
        all << q;
    // Report bytes 1..51 and 1..13 for the first two records.
    QTest::newRow("FirmwareLine 2: no progress")
        << DataRecord(0, 51) + DataRecord(1, 13) + EndRecord() << QList<int>{};
    // The last index is 100, so s is 1 and the messages follow records 1 to 100, the last of them
    // after the end record.
    QTest::newRow("FirmwareLine 100: after records 1 to 100") << Records(100, true) << all;
    // With s at 2, record 200 brings 100, and records 201 to 250 go out without progress messages.
    QTest::newRow("FirmwareLine 250: every second record up to 200") << Records(250, true) << all;
    // 17998 / 100 is 179, and 179 * 100 is 17900. The remaining 98 records are sent after 100 was
    // reported.
    QTest::newRow("FirmwareLine 17998: every 179th record up to 17900") << Records(17998, true) << all;
}

void TestFirmware::updateConversation()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, progress);

    FirmwarePage page;
    page.Load(file);
    const QList<QByteArray> records = Split(file);
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(records.size() - 1));
    QVERIFY(page.trn->Btn_TransUpdate->isEnabled());

    // Two boxes are answered in order, the question and then the success message. The callback on
    // the second records the state while that box is up, since everything is restored by the time
    // the press returns.
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    QString percentAtBox;
    bool disabledAtBox = false;
    int closesAtBox = -1;
    page.prompts.AnswerBox(fw::BoxResult::Ok, [&] {
        percentAtBox = page.main->Lbl_percent->Text();
        disabledAtBox = page.FramesDisabled() && !page.PageButtonsEnabled();
        closesAtBox = page.unit.closes();
    });
    page.trn->Btn_TransUpdate_Action();

    // The whole conversation, then every report byte for byte.
    QCOMPARE(page.unit.transcriptText(), Conversation(records));
    std::vector<unit::Report> reports;
    const int s = int(records.size() - 1) / 100;
    for (int i = 0; i < records.size(); ++i) {
        reports.push_back(ReportOf(records[i]));
        // The same schedule as in Conversation, here as raw bytes: F1 0F, the percentage as one
        // byte, F7. Comparing the reports also covers the leading zero and the padding.
        if (s != 0 && i > 0 && i % s == 0 && i / s <= 100)
            reports.push_back(ReportOf(QByteArray("\xF1\x0F", 2) + char(i / s) + char(0xF7)));
    }
    QVERIFY(page.unit.writes() == reports);
    QCOMPARE(int(page.unit.firmwareRecords().size()), records.size());
    const std::vector<int> sent = page.unit.progress();
    QCOMPARE(QList<int>(sent.begin(), sent.end()), progress);

    // The bar follows each progress message and ends at 0.
    QList<int> bar;
    for (const auto& change : page.barChanges)
        bar << change.first;
    // The bar starts at 0, so it goes back there only if it had moved. Without progress messages
    // there must be no change at all.
    QList<int> wantBar = progress;
    if (!progress.isEmpty())
        wantBar << 0;
    QCOMPARE(bar, wantBar);

    // The success ending.
    QCOMPARE(page.prompts.Calls().size(), 2);
    QCOMPARE(page.prompts.Calls()[0].text, QStringLiteral("Start Updating."));
    QCOMPARE(page.prompts.Calls()[0].icon, fw::BoxIcon::Caution);
    QCOMPARE(page.prompts.Calls()[0].buttons, fw::BoxButtons::OkCancel);
    QCOMPARE(page.prompts.Calls()[1].text, QStringLiteral("Firmware Update is complete."));
    QCOMPARE(page.prompts.Calls()[1].icon, fw::BoxIcon::Information);
    QCOMPARE(page.prompts.Calls()[1].buttons, fw::BoxButtons::Ok);
    // The percentage text is still there while the box is up. A file too short for progress
    // messages stays at "0 %".
    QCOMPARE(percentAtBox, progress.isEmpty() ? QStringLiteral("0 %") : QStringLiteral("100 %"));
    QVERIFY(disabledAtBox);
    // The unit is still open while the success box is shown and is closed only after it, exactly
    // once.
    QCOMPARE(closesAtBox, 0);
    QCOMPARE(page.unit.opens(), 1);
    QCOMPARE(page.unit.closes(), 1);

    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Firmware Update is complete."));
    QCOMPARE(page.main->Lbl_percent->Text(), QString());
    QCOMPARE(page.main->ProgressBar1->Value(), 0);
    QCOMPARE(page.main->Rr_Connect->FillColor(), fw::Rgb(unit::ColorUpdateMode));
    // The buttons stay enabled, but ConnectDevice is 0, so another press sends nothing until the
    // unit has been seen again.
    QCOMPARE(qint64(page.trn->ConnectDevice), qint64(0));
    QVERIFY(page.trn->EnBtnOpenF);
    QVERIFY(page.trn->EnBtnUpdate);
    QVERIFY(page.trn->Btn_TransUpdate->isEnabled());
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(records.size() - 1));
    QVERIFY(page.trn->HaveFirmware);
    QVERIFY(page.FramesEnabled());
    QVERIFY(page.PageButtonsEnabled());
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QCOMPARE(page.trn->Tmr_Wait->RunMode(), RunModes::Off);
    QVERIFY(!page.trn->TransferBusy);
}

void TestFirmware::updateEndings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("nextPoll");  // the status line after the next poll

    const QByteArray three = Records(2, true);
    const QList<QByteArray> r3 = Split(three);
    // A last index of 100 is the smallest that gives progress messages, the first one right after
    // record 1. That keeps the expected transcript short.
    const QByteArray hundred = Records(100, true);
    const QList<QByteArray> r101 = Split(hundred);
    auto w = [](const QByteArray& rec) { return SimulatedUnit::writeText(ReportOf(rec)); };

    // The unit still answers in update mode after a failure: the poll says so.
    const QString update = QStringLiteral("Connected   SN:A051234  Update Mode");
    // "R100 -" is how the transcript shows a read that got no answer. Nothing may follow it: the
    // update ends at the first missing acknowledge and does not send the record again.
    QTest::newRow("no acknowledge for record 0")
        << three << Fault::NoAckRecord0 << QStringList{w(r3[0]), QStringLiteral("R100 -")} << true << update;
    // The first two bytes are right and only the last differs, so an update that did not check the
    // closing F7 would carry on.
    QTest::newRow("wrong acknowledge F0 06 00")
        << three << Fault::WrongAck << QStringList{w(r3[0]), Ack, w(r3[1]), QStringLiteral("R100 F0 06")} << true
        << update;
    QTest::newRow("no acknowledge after a progress message")
        << hundred << Fault::NoAckProgress
        << QStringList{w(r101[0]), Ack, w(r101[1]), Ack, QStringLiteral("W F1 0F 01 F7"), QStringLiteral("R100 -")} << true
        << update;
    QTest::newRow("not in update mode") << three << Fault::NotUpdateMode << QStringList{} << false
                                        << QStringLiteral("Connected   SN:A051234  FW: 3.05");
    QTest::newRow("no handle") << three << Fault::NoHandle << QStringList{} << false << QStringLiteral("Not Connected");
}

void TestFirmware::updateEndings()
{
    QFETCH(QByteArray, file);
    QFETCH(Fault, fault);
    QFETCH(QStringList, transcript);
    QFETCH(bool, asked);
    QFETCH(QString, nextPoll);

    FirmwarePage page;
    page.Load(file);
    switch (fault) {
    // Messages are counted from 0 with the progress messages included: record 0, record 1, then
    // the first progress message as number 2.
    case Fault::NoAckRecord0: page.unit.noAnswerAt(0); break;
    case Fault::WrongAck: page.unit.wrongAcknowledgeAt(1); break;
    case Fault::NoAckProgress: page.unit.noAnswerAt(2); break;
    case Fault::NotUpdateMode:
        page.unit.setMode(SimulatedUnit::Mode::Normal);
        // The unit's mode and the page's own record of it are changed together, so the page does
        // not still take the unit for one in update mode.
        page.trn->ConnectDevice = 2;
        break;
    case Fault::NoHandle: page.unit.setPresent(false); break;
    }
    if (asked)
        page.prompts.AnswerBox(fw::BoxResult::Ok);

    page.trn->Btn_TransUpdate_Action();

    QCOMPARE(page.unit.transcriptText(), transcript);
    // The success box must not appear after a failure, and without an answer queued for it, it
    // would also count as unexpected.
    QCOMPARE(page.prompts.BoxTexts(), asked ? QStringList{QStringLiteral("Start Updating.")} : QStringList{});
    QCOMPARE(page.prompts.UnexpectedCount(), 0);
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Not Connected"));
    QCOMPARE(page.main->Rr_Connect->FillColor(), fw::Rgb(unit::ColorNoUnit));
    QCOMPARE(page.main->Lbl_percent->Text(), QString());
    QCOMPARE(page.main->ProgressBar1->Value(), 0);
    // After a failure both buttons are off, unlike after a success, and only a later poll can
    // bring them back.
    QVERIFY(!page.trn->EnBtnOpenF);
    QVERIFY(!page.trn->EnBtnUpdate);
    QVERIFY(!page.trn->Btn_TransOpenF->isEnabled());
    QVERIFY(!page.trn->Btn_TransUpdate->isEnabled());
    QCOMPARE(qint64(page.trn->ConnectDevice), qint64(0));
    // The file is still there to be sent again.
    QCOMPARE(qint64(page.trn->FirmwareLine), qint64(Split(file).size() - 1));
    QVERIFY(page.trn->HaveFirmware);
    QVERIFY(page.FramesEnabled());
    QVERIFY(page.PageButtonsEnabled());
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QVERIFY(!page.trn->TransferBusy);
    QCOMPARE(page.unit.openCalls(), 1);
    // openCalls counts the attempts and opens those that succeeded, so without a handle there is
    // one attempt and no open. What was opened must also be closed.
    QCOMPARE(page.unit.opens(), fault == Fault::NoHandle ? 0 : 1);
    QCOMPARE(page.unit.closes(), page.unit.opens());

    // The next poll tells the truth, whatever state it finds.
    page.unit.clearFaults();
    page.Poll();
    QCOMPARE(page.main->Lbl_Status->Text(), nextPoll);
}

void TestFirmware::cancelSendsNothing()
{
    FirmwarePage page;
    page.Load(Records(150, true));
    // Values an idle page would not show, so a cancel that reset or rewrote any of them would be
    // noticed.
    page.main->Lbl_Status->SetText(QStringLiteral("Firmware File : load.zqf"));
    page.main->Lbl_percent->SetText(QStringLiteral("12 %"));
    page.main->ProgressBar1->SetValue(12);
    page.prompts.AnswerBox(fw::BoxResult::Cancel);

    page.trn->Btn_TransUpdate_Action();

    // The unit may have been opened before the question, so the test asks for no messages and for
    // as many closes as opens.
    QCOMPARE(page.unit.messageCount(), 0);
    QCOMPARE(page.prompts.BoxTexts(), QStringList{QStringLiteral("Start Updating.")});
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Firmware File : load.zqf"));
    QCOMPARE(page.main->Lbl_percent->Text(), QStringLiteral("12 %"));
    QCOMPARE(page.main->ProgressBar1->Value(), 12);
    QCOMPARE(page.main->Rr_Connect->FillColor(), fw::Rgb(unit::ColorUpdateMode));
    QCOMPARE(qint64(page.trn->ConnectDevice), qint64(1));
    QVERIFY(page.trn->Btn_TransUpdate->isEnabled());
    QVERIFY(page.FramesEnabled());
    QVERIFY(page.PageButtonsEnabled());
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QCOMPARE(page.unit.closes(), page.unit.opens());
    QVERIFY(!page.trn->TransferBusy);
}

void TestFirmware::closingWindowStopsBeforeNextRecord()
{
    FirmwarePage page;
    const QByteArray file = Records(2, true);
    page.Load(file);
    // Runs at the first pending-events step, just before record 0 is sent.
    page.prompts.AnswerBox(fw::BoxResult::Ok, [] {
        QMetaObject::invokeMethod(qApp, [] { Module1::ForceQuit = 1; }, Qt::QueuedConnection);
    });

    page.trn->Btn_TransUpdate_Action();

    // The quit is noticed between two records: the record under way is sent and its acknowledge
    // read, and the second one no longer goes out.
    QCOMPARE(page.unit.transcriptText(), (QStringList{SimulatedUnit::writeText(ReportOf(Split(file)[0])), Ack}));
    QCOMPARE(page.prompts.BoxTexts(), QStringList{QStringLiteral("Start Updating.")});
    // The page is left as it stood during the sending, with frames and buttons disabled and the
    // poll off. Closing the unit and clearing TransferBusy still have to happen.
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Updating..."));
    QCOMPARE(page.main->Lbl_percent->Text(), QStringLiteral("0 %"));
    QVERIFY(page.FramesDisabled());
    QVERIFY(!page.PageButtonsEnabled());
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Off);
    QCOMPARE(page.unit.closes(), 1);
    QVERIFY(!page.trn->TransferBusy);
    Module1::ForceQuit = 0;
}

// The main window closes at another moment of the update: no further box,
// nothing more sent, nothing restored.
void TestFirmware::closingWindowEndsTheUpdate_data()
{
    QTest::addColumn<ClosedDuring>("when");
    QTest::newRow("during the opening wait") << ClosedDuring::OpeningWait;
    QTest::newRow("while the question is open") << ClosedDuring::Question;
    QTest::newRow("during the closing wait") << ClosedDuring::ClosingWait;
}

void TestFirmware::closingWindowEndsTheUpdate()
{
    QFETCH(ClosedDuring, when);
    FirmwarePage page;
    const QByteArray file = Records(2, true);
    page.Load(file);
    // The hook sits between the page and the simulated unit so the test can act just before a
    // given message. The unit still records the conversation.
    HookedLink hook(page.unit);
    unit::SetLink(&hook);
    page.main->Lbl_Status->SetText(QStringLiteral("before"));
    // Only queues the change, so ForceQuit is set when the update next handles pending events and
    // not at the call.
    auto closeSoon = [] { QMetaObject::invokeMethod(qApp, [] { Module1::ForceQuit = 1; }, Qt::QueuedConnection); };

    switch (when) {
    case ClosedDuring::OpeningWait:
        // Queued before the press, it runs in the first wait of the update, which comes before the
        // question, so no box may appear.
        closeSoon();
        break;
    case ClosedDuring::Question:
        // Set directly while the box is open: the answer is OK, and still nothing may be sent.
        page.prompts.AnswerBox(fw::BoxResult::Ok, [] { Module1::ForceQuit = 1; });
        break;
    case ClosedDuring::ClosingWait:
        page.prompts.AnswerBox(fw::BoxResult::Ok);
        // Queued with the last record: it runs in the first wait after it.
        hook.beforeWrite = [&](int message, const unit::Report&) {
            // Records are numbered from 0 and three are too few for progress messages, so message
            // 2 is the end record.
            if (message == 2)
                closeSoon();
        };
        break;
    }
    page.trn->Btn_TransUpdate_Action();
    const bool sending = when == ClosedDuring::ClosingWait;
    // Both are put back before the first check, because a failing check returns at once. The link
    // would then point to a hook that no longer exists, and ForceQuit would stop the tests after
    // this one.
    Module1::ForceQuit = 0;
    unit::SetLink(&page.unit);

    // In the closing wait all records have already been acknowledged, so the conversation is
    // complete and only the success ending is missing.
    QCOMPARE(page.unit.transcriptText(), sending ? Conversation(Split(file)) : QStringList{});
    QCOMPARE(page.prompts.BoxTexts(),
             when == ClosedDuring::OpeningWait ? QStringList{} : QStringList{QStringLiteral("Start Updating.")});
    QCOMPARE(page.prompts.UnexpectedCount(), 0);
    // The status line changes only when the sending starts, so the two earlier moments leave the
    // text, the frames and the page buttons as they were.
    QCOMPARE(page.main->Lbl_Status->Text(), sending ? QStringLiteral("Updating...") : QStringLiteral("before"));
    QCOMPARE(page.FramesDisabled(), sending);
    QCOMPARE(page.PageButtonsEnabled(), !sending);
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Off);
    QCOMPARE(page.unit.closes(), page.unit.opens());
    QVERIFY(!page.trn->TransferBusy);
}

void TestFirmware::secondPressAfterSuccessNeedsAPoll()
{
    FirmwarePage page;
    page.Load(Records(2, true));
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.trn->Btn_TransUpdate_Action();
    QVERIFY(page.trn->Btn_TransUpdate->isEnabled());
    QCOMPARE(qint64(page.trn->ConnectDevice), qint64(0));
    // The records of the first update are dropped so that the counts below belong to the second
    // press alone.
    page.unit.clearRecords();
    page.prompts.Clear();

    page.trn->Btn_TransUpdate_Action();

    // The enabled button does not help: with ConnectDevice at 0 the press ends as "Not Connected",
    // without the question, and switches UPDATE off.
    QCOMPARE(page.unit.messageCount(), 0);
    QCOMPARE(page.prompts.Calls().size(), 0);
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Not Connected"));
    QVERIFY(!page.trn->Btn_TransUpdate->isEnabled());

    // Once the unit is seen in update mode again, the same file goes again.
    page.trn->ConnectDevice = 1;
    // The failed press switched the flags off, so they are set again along with ConnectDevice; the
    // file itself is not read a second time.
    page.trn->EnBtnOpenF = true;
    page.trn->EnBtnUpdate = true;
    page.trn->ControlBtn();
    page.unit.clearRecords();
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.trn->Btn_TransUpdate_Action();
    QCOMPARE(int(page.unit.firmwareRecords().size()), 3);
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Firmware Update is complete."));
}

void TestFirmware::updatePressedDuringReadersWait()
{
    FirmwarePage page;
    const QByteArray file = Records(2, true);
    // Queued now, it runs in the first pending events: the reader's closing wait.
    page.prompts.AnswerOpen(page.Write(QStringLiteral("nested.zqf"), file), [&page] {
        QMetaObject::invokeMethod(qApp, [&page] { page.trn->Btn_TransUpdate_Action(); }, Qt::QueuedConnection);
    });
    page.prompts.AnswerBox(fw::BoxResult::Ok);
    page.prompts.AnswerBox(fw::BoxResult::Ok);

    page.trn->Btn_TransOpenF_Action();

    // The nested update runs from start to end inside the reader's wait. That works only because
    // the reader has cleared TransferBusy by then, otherwise the press would do nothing.
    QCOMPARE(page.unit.transcriptText(), Conversation(Split(file)));
    QCOMPARE(page.prompts.BoxTexts(),
             (QStringList{QStringLiteral("Start Updating."), QStringLiteral("Firmware Update is complete.")}));
    // The reader goes on after the update has finished and must not overwrite its status line, nor
    // leave the poll off or the frames disabled.
    QCOMPARE(page.main->Lbl_Status->Text(), QStringLiteral("Firmware Update is complete."));
    QCOMPARE(page.unit.closes(), 1);
    QCOMPARE(page.trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QVERIFY(page.FramesEnabled());
    QVERIFY(!page.trn->TransferBusy);
}

// Supplies main() with the application object the widgets need and runs the slots. The .moc file
// is included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFirmware)
#include "tst_firmware.moc"
