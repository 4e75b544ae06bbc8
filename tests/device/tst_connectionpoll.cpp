// The connection poll against the simulated unit: one decision table from
// the unit's answer to what the editor shows, then the rules across polls
// (status line on a change only, the firmware box once, no poll during a
// transfer).
#include <QtTest>

#include "TransferFixture.h"
#include "model/BusyScope.h"
#include "device/link/UnitProtocol.h"
#include "pages/ControlArrays.h"

using RunModes = fw::Timer::RunModes;
using Bytes = std::vector<uint8_t>;


namespace {

// The text the box must show, taken from the protocol header so that a change of wording there
// needs no change in these tests.
const QString Incompatible = QString::fromLatin1(unit::IncompatibleText);

// The seven buttons' enabled states in SelBtn_Tr order (OpenF, Update, New,
// Open, Load, Save, Dump), as "1000000".
QString Shown()
{
    // Reads the buttons themselves and not the EnBtn flags, so a flag that was set but never
    // applied to its button shows up as a difference.
    QString s;
    for (fw::PushButton* b : Module1::SelBtn_Tr)
        s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// The reverse of Shown: sets the seven flags from a string in the same order and lets ControlBtn
// carry them to the buttons. The string needs at least seven characters. "0011111" turns OpenF and
// Update off and the other five on.
void ShowFlags(Ctn_Trn* t, const QString& f)
{
    auto on = [&](int k) { return f.at(k) == QLatin1Char('1'); };
    t->EnBtnOpenF = on(0);
    t->EnBtnUpdate = on(1);
    t->EnBtnNew = on(2);
    t->EnBtnOpen = on(3);
    t->EnBtnLoad = on(4);
    t->EnBtnSave = on(5);
    t->EnBtnDump = on(6);
    t->ControlBtn();
}

// Turns each '1' into '0' and anything else into '1', so "0011010" becomes "1100101". Starting
// from the opposite of the expected state means a button the poll forgot to set cannot pass by
// luck.
QString Inverted(const QString& f)
{
    QString s;
    for (QChar c : f)
        s += c == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    return s;
}

// The left side is taken by value and extended, so the caller's bytes stay as they were. It serves
// to splice an answer from two pieces, as in the short incompatible row: 7 + 5 = 12 bytes.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fills an answer up to 64 bytes with zeros, the length these tests expect in the transcript for a
// full answer. A longer input would be cut to 64.
Bytes Padded(Bytes b)
{
    b.resize(64, 0);
    return b;
}

// The one message a poll may send. The report starts out all zero, and index 0 stays zero because
// hidapi takes the first byte of a written report as the report number; the message itself
// therefore starts at index 1.
unit::Report IdentifyReport()
{
    unit::Report r{};
    r[1] = 0xF1;
    r[2] = 0x00;
    r[3] = 0xF7;
    return r;
}

}  // namespace

// The poll tests share one main window and one simulated unit, built once. init puts the unit, the
// prompts and the flags back before each test and each table row, so a test only sets what it
// wants different.
class TestConnectionPoll : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void decisionTable_data();
    void decisionTable();
    void statusLineOnlyOnChange();
    void firmwareBoxOnce();
    void timerStoppedWhileBoxOpen();
    void noPollWhileTransferBusy();

private:
    // Owned here and deleted in cleanupTestCase. The two pointers below are borrowed from it for
    // shorter test code and are not deleted.
    TransferFixture* fx = nullptr;
    Ctn_Trn* trn = nullptr;
    Main* m = nullptr;
};

void TestConnectionPoll::initTestCase()
{
    fx = new TransferFixture;
    trn = fx->trn;
    m = fx->main;
}

// The fixture's destructor stops the poll timer and takes the simulated unit out of the link
// before the unit itself goes away.
void TestConnectionPoll::cleanupTestCase()
{
    delete fx;
}

// The common start: a present unit in normal mode with firmware 3.05. ConnectDevice,
// ConnectDeviceOld and the status row are not reset here, so a test that depends on them has to
// set them first.
void TestConnectionPoll::init()
{
    fx->unit.clearFaults();
    fx->unit.setPresent(true);
    fx->unit.setOpenFails(false);
    fx->unit.setMode(SimulatedUnit::Mode::Normal);
    // Shown in the status line as "A051234": 0x41 is the letter A, and 5, 12 and 34 are written
    // with at least two digits each.
    fx->unit.setSerial(0x41, 5, 12, 34);
    fx->unit.setFirmware(3, 5);
    fx->unit.setProductString(QStringLiteral("KRQ-7 Controller"));
    fx->unit.clearRecords();
    fx->prompts.Clear();
    // 0 means the firmware box has not been shown yet. A 1 left by an earlier test would silence
    // the box in the next one.
    Module1::OutOfFw = 0;
    trn->TransferBusy = false;
    trn->Tmr_Connect->SetRunMode(RunModes::Off);
}

// Each row gives a unit set-up, the two values that matter before the poll, and everything that
// must hold after it. The column types must match exactly what the loop at the end streams in, and
// what decisionTable fetches.
void TestConnectionPoll::decisionTable_data()
{
    QTest::addColumn<std::function<void(SimulatedUnit&)>>("setUp");
    QTest::addColumn<bool>("updateBefore");  // EnBtnUpdate before the poll
    QTest::addColumn<int64_t>("outOfFwBefore");
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<int64_t>("state");
    QTest::addColumn<unsigned>("color");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int64_t>("outOfFw");
    QTest::addColumn<bool>("box");

    using U = SimulatedUnit;
    using SetUp = std::function<void(U&)>;
    const QString write = SimulatedUnit::writeText(IdentifyReport());
    // A conversation of one identify write and one read. Empty bytes stand for a read that brought
    // nothing, as in the "no answer" row.
    auto answered = [&](Bytes a) { return QStringList{write, SimulatedUnit::readText(100, a)}; };
    // The update form has 0x00 at index 2, the four serial bytes at 3 to 6 and the closing F7 at
    // index 7.
    const Bytes update = Padded({0xF0, 0x0C, 0x00, 0x41, 5, 12, 34, 0xF7});
    // The normal form has 0x01 at index 2, the serial at 3 to 6, the firmware's major and minor
    // numbers at 7 and 8, and the closing F7 at index 12. It therefore takes 13 bytes to be
    // complete.
    auto normal = [](uint8_t major, uint8_t minor, uint8_t s1 = 0x41, uint8_t s2 = 5, uint8_t s3 = 12,
                     uint8_t s4 = 34) {
        return Padded({0xF0, 0x0C, 0x01, s1, s2, s3, s4, major, minor, 0, 0, 0, 0xF7});
    };
    // This set-up and the next capture by value, because they run in decisionTable, after this
    // function and its locals are gone.
    auto firmware = [](uint8_t major, uint8_t minor) { return SetUp([=](U& u) { u.setFirmware(major, minor); }); };
    auto custom = [](Bytes b) { return SetUp([b](U& u) { u.setIdentifyAnswer(b); }); };
    const QString upText = QStringLiteral("Connected   SN:A051234  Update Mode");
    const QString off = QStringLiteral("Not Connected");

    // Names the values of a row so that the table below stays readable. The indicator colour is
    // not listed, since it follows from the state.
    struct Row {
        const char* name;
        SetUp setUp;
        bool updateBefore;
        int64_t outOfFwBefore;
        QStringList transcript;
        int64_t state;
        QString status;
        const char* buttons;
        int64_t outOfFw;
        bool box;
    };
    const Bytes oddUpdate = Padded({0xF0, 0x0C, 0x00, 0x41, 5, 12, 34, 0xF7, 9, 9, 9, 9, 0x55});
    const Bytes f7At11 = Padded({0xF0, 0x0C, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0xF7, 0});
    const Bytes wrongByte1 = Padded({0xF0, 0x0D, 0x01, 0x41, 5, 12, 34, 3, 5, 0, 0, 0, 0xF7});
    const Bytes normal305 = normal(3, 5);
    // Three kinds of answer end in state 0 and differ in OutOfFw. A complete normal answer with a
    // version outside 3.00 to 3.09 sets it to 1, with a box only if it was 0. A malformed, short
    // or missing answer leaves it alone: "no answer" starts and ends with 1. Accepted answers set
    // it to 0, as "normal 3.05" shows by starting from 1.
    const std::vector<Row> rows = {
        {"update mode", [](U& u) { u.setMode(U::Mode::Update); }, false, 1, answered(update), 1, upText,
         "1000000", 0, false},
        {"update mode keeps UPDATE on", [](U& u) { u.setMode(U::Mode::Update); }, true, 0, answered(update), 1,
         upText, "1100000", 0, false},
        {"update form whatever follows byte 7", custom(oddUpdate), false, 0, answered(oddUpdate), 1, upText,
         "1000000", 0, false},
        {"normal 3.05", firmware(3, 5), true, 1, answered(normal305), 2,
         QStringLiteral("Connected   SN:A051234  FW: 3.05"), "0011111", 0, false},
        {"normal 3.00", firmware(3, 0), false, 0, answered(normal(3, 0)), 2,
         QStringLiteral("Connected   SN:A051234  FW: 3.00"), "0011111", 0, false},
        {"normal 3.09", firmware(3, 9), false, 0, answered(normal(3, 9)), 2,
         QStringLiteral("Connected   SN:A051234  FW: 3.09"), "0011111", 0, false},
        {"serial 7 and 123, s1 unprintable", [](U& u) { u.setSerial(0x07, 7, 123, 0); }, false, 0,
         answered(normal(3, 5, 0x07, 7, 123, 0)), 2, QStringLiteral("Connected   SN:?0712300  FW: 3.05"),
         "0011111", 0, false},
        {"serial s1 above 126", [](U& u) { u.setSerial(0xC4, 99, 255, 10); }, false, 0,
         answered(normal(3, 5, 0xC4, 99, 255, 10)), 2, QStringLiteral("Connected   SN:?9925510  FW: 3.05"),
         "0011111", 0, false},
        {"normal 3.10", firmware(3, 10), true, 0, answered(normal(3, 10)), 0, off, "0011010", 1, true},
        {"normal 2.05", firmware(2, 5), false, 0, answered(normal(2, 5)), 0, off, "0011010", 1, true},
        {"normal 4.00", firmware(4, 0), false, 0, answered(normal(4, 0)), 0, off, "0011010", 1, true},
        {"incompatible, box already shown", firmware(4, 0), false, 1, answered(normal(4, 0)), 0, off, "0011010",
         1, false},
        {"normal form, F7 at byte 11", custom(f7At11), false, 0, answered(f7At11), 0, off, "0011010", 0, false},
        {"wrong second byte", custom(wrongByte1), false, 0, answered(wrongByte1), 0, off, "0011010", 0, false},
        {"short normal answer (12 bytes)", [](U& u) { u.shortAnswerAt(0, 12); }, false, 0,
         answered(Bytes(normal305.begin(), normal305.begin() + 12)), 0, off, "0011010", 0, false},
        {"short update answer (7 bytes)",
         [](U& u) {
             // Seven bytes end just before the F7 at index 7, so the answer is not accepted as
             // update mode. UPDATE is on beforehand and must go off, unlike after a complete
             // update answer.
             u.setMode(U::Mode::Update);
             u.shortAnswerAt(0, 7);
         },
         true, 0, answered(Bytes(update.begin(), update.begin() + 7)), 0, off, "0011010", 0, false},
        {"short incompatible answer: no box",
         [](U& u) {
             // Version 4.00 would bring up the box, but twelve bytes leave out the F7 at index 12.
             // The answer is rejected as a whole, so its version must not count.
             u.setFirmware(4, 0);
             u.shortAnswerAt(0, 12);
         },
         false, 0, answered(Bytes(normal305.begin(), normal305.begin() + 7) + Bytes{4, 0, 0, 0, 0}), 0, off,
         "0011010", 0, false},
        {"no answer", [](U& u) { u.noAnswerAt(0); }, true, 1, answered({}), 0, off, "0011010", 1, false},
        {"unplugged: the write fails, nothing is read", [](U& u) { u.unplugAt(0); }, false, 0,
         {write + QStringLiteral(" fail")}, 0, off, "0011010", 0, false},
        {"another product string", [](U& u) { u.setProductString(QStringLiteral("KRQ-7 Bootloader")); }, false,
         0, {}, 0, off, "0011010", 0, false},
        {"another device only",
         [](U& u) {
             // A different device is attached in the unit's place. The empty transcript expects
             // that nothing is written to it.
             u.setPresent(false);
             u.addOtherDevice(QStringLiteral("Something Else"));
         },
         false, 0, {}, 0, off, "0011010", 0, false},
        {"no handle", [](U& u) { u.setOpenFails(true); }, true, 0, {}, 0, off, "0011010", 0, false},
        {"no unit", [](U& u) { u.setPresent(false); }, false, 1, {}, 0, off, "0011010", 1, false},
    };
    // Indexed by connection state: 0 for no usable unit, 1 for update mode, 2 for normal mode.
    const unsigned colors[3] = {0x000000, 0xFF0000, 0x0080FF};
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.setUp << r.updateBefore << r.outOfFwBefore << r.transcript << r.state
                              << colors[r.state] << r.status << QString::fromLatin1(r.buttons) << r.outOfFw
                              << r.box;
}

// Runs one poll per row from a deliberately wrong screen, then compares the state, the screen, the
// prompts and the whole exchange with the unit.
void TestConnectionPoll::decisionTable()
{
    QFETCH(std::function<void(SimulatedUnit&)>, setUp);
    QFETCH(bool, updateBefore);
    QFETCH(int64_t, outOfFwBefore);
    QFETCH(QStringList, transcript);
    QFETCH(int64_t, state);
    QFETCH(unsigned, color);
    QFETCH(QString, status);
    QFETCH(QString, buttons);
    QFETCH(int64_t, outOfFw);
    QFETCH(bool, box);

    // A unit of its own per row: faults and other devices do not carry over.
    SimulatedUnit u;
    // From here the link points at a local object, so it has to be put back before this function
    // can return.
    unit::SetLink(&u);
    setUp(u);

    // Every flag starts opposite to what the poll must leave (UPDATE as the
    // row says), the indicator in a colour no state has, a stale status text.
    QString before = Inverted(buttons);
    // Position 1 is UPDATE. In update mode the poll leaves that button as it found it ("1000000"
    // or "1100000"), so its starting value belongs to the row and cannot simply be the opposite.
    before[1] = updateBefore ? QLatin1Char('1') : QLatin1Char('0');
    ShowFlags(trn, before);
    m->Rr_Connect->SetFillColor(fw::Rgb(0x00FF00));
    m->Lbl_Status->SetText(QStringLiteral("stale"));
    // Neither 7 nor 3 is a state the poll can find. Both must be overwritten, and the old value
    // differs from any result, so the status text must be written in every row.
    trn->ConnectDevice = 7;
    trn->ConnectDeviceOld = 3;
    Module1::OutOfFw = outOfFwBefore;
    // An answer is queued only where a box is expected; the checks below also demand that no
    // prompt came unexpectedly.
    if (box)
        fx->prompts.AnswerBox(fw::BoxResult::Ok);

    trn->Tmr_Connect_Action();
    // Put back before the first check, because a failing QCOMPARE returns at once and would leave
    // the link pointing at the destroyed local unit.
    unit::SetLink(&fx->unit);

    QCOMPARE(trn->ConnectDevice, state);
    QCOMPARE(trn->ConnectDeviceOld, state);
    QCOMPARE(m->Rr_Connect->FillColor(), fw::Rgb(color));
    QCOMPARE(m->Lbl_Status->Text(), status);
    QCOMPARE(Shown(), buttons);
    QCOMPARE(Module1::OutOfFw, outOfFw);
    QCOMPARE(fx->prompts.BoxTexts(), box ? QStringList{Incompatible} : QStringList());
    // Without a box there is no call at index 0 to look at.
    if (box) {
        QCOMPARE(fx->prompts.Calls().at(0).icon, fw::BoxIcon::Caution);
        QCOMPARE(fx->prompts.Calls().at(0).buttons, fw::BoxButtons::Ok);
    }
    QCOMPARE(fx->prompts.UnexpectedCount(), 0);

    // The whole conversation, and every report written whole.
    QCOMPARE(u.transcriptText(), transcript);
    // The transcript texts are compared above; here the reports are compared byte by byte, and the
    // recorded length must be 65: the leading zero byte and 64 bytes of message.
    for (const unit::Report& r : u.writes())
        QCOMPARE(r, IdentifyReport());
    for (const SimulatedUnit::Entry& e : u.transcript())
        if (e.kind == SimulatedUnit::Entry::Kind::Write)
            QCOMPARE(e.bytes.size(), size_t(65));
    // One search and one attempt to open per poll, also in the rows where no handle comes back. As
    // many closes as opens means that no handle stays held after the poll.
    QCOMPARE(u.enumerations(), 1);
    QCOMPARE(u.openCalls(), 1);
    QCOMPARE(u.closes(), u.opens());
}

// Walks one unit through absent, normal, update and absent again, and marks the status line in
// between to see which polls write it.
void TestConnectionPoll::statusLineOnlyOnChange()
{
    // Old and new state are both 0, so the start text with its dots must survive. A write by the
    // poll would show, as its own text is "Not Connected" without dots.
    trn->ConnectDevice = 0;
    trn->ConnectDeviceOld = 0;
    m->Lbl_Status->SetText(QStringLiteral("Not Connected..."));
    fx->unit.setPresent(false);
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Not Connected..."));  // state 0 as before

    fx->unit.setPresent(true);
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Connected   SN:A051234  FW: 3.05"));

    // A result text stays while the state holds; indicator, flags and the
    // buttons are still applied on every poll.
    m->Lbl_Status->SetText(QStringLiteral("Copy completed"));
    m->Rr_Connect->SetFillColor(fw::Rgb(0x00FF00));
    // The exact opposite of the normal-mode buttons, so all seven have to change for the check
    // below to pass.
    ShowFlags(trn, QStringLiteral("1100000"));
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Copy completed"));
    QCOMPARE(m->Rr_Connect->FillColor(), fw::Rgb(0x0080FF));
    QCOMPARE(Shown(), QStringLiteral("0011111"));

    // ResetConnect: the next poll writes the state's text again, and the
    // poll's timer repeats.
    m->ResetConnect();
    // 3 is not a state the poll finds, so whatever comes next counts as a change.
    QCOMPARE(trn->ConnectDeviceOld, 3);
    QCOMPARE(trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QCOMPARE(trn->Tmr_Connect->Period(), 2000);
    // ResetConnect has started the timer; it is stopped again so that only the polls called here
    // take place.
    trn->Tmr_Connect->SetRunMode(RunModes::Off);
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Connected   SN:A051234  FW: 3.05"));

    // Into update mode and out again: each change writes once.
    fx->unit.setMode(SimulatedUnit::Mode::Update);
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Connected   SN:A051234  Update Mode"));
    m->Lbl_Status->SetText(QStringLiteral("kept"));
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("kept"));
    // From state 1 to 0: this time it is a change, so the kept text is replaced.
    fx->unit.setPresent(false);
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Not Connected"));
    QCOMPARE(fx->prompts.Calls().size(), 0);
}

// Follows OutOfFw over many polls: an incompatible version sets it and shows the box, and only an
// accepted answer clears it for the next box.
void TestConnectionPoll::firmwareBoxOnce()
{
    fx->unit.setFirmware(3, 10);
    // A single answer for the whole run of polls up to the next accepted firmware; a second box
    // would find none queued and would raise the call count.
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    trn->Tmr_Connect_Action();
    QCOMPARE(fx->prompts.BoxTexts(), QStringList{Incompatible});
    QCOMPARE(Module1::OutOfFw, 1);

    // The same answer again, and another unacceptable one: no box.
    trn->Tmr_Connect_Action();
    fx->unit.setFirmware(4, 1);
    trn->Tmr_Connect_Action();
    // Answers that are not accepted leave the flag alone.
    fx->unit.noAnswerAt(fx->unit.messageCount());
    // The fault was set on the current message count, which is the number this poll's write will
    // get. It is cleared afterwards so that later polls are answered.
    trn->Tmr_Connect_Action();
    fx->unit.clearFaults();
    fx->unit.setPresent(false);
    trn->Tmr_Connect_Action();
    fx->unit.setPresent(true);
    // The unit comes back still reporting 4.1. Unplugging did not clear OutOfFw, so there is again
    // no box.
    trn->Tmr_Connect_Action();
    QCOMPARE(fx->prompts.Calls().size(), 1);
    QCOMPARE(Module1::OutOfFw, 1);

    // An accepted normal answer re-arms the box.
    fx->unit.setFirmware(3, 9);
    trn->Tmr_Connect_Action();
    QCOMPARE(Module1::OutOfFw, 0);
    fx->unit.setFirmware(2, 0);
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    trn->Tmr_Connect_Action();
    QCOMPARE(fx->prompts.Calls().size(), 2);

    // So does an update-mode answer.
    fx->unit.setMode(SimulatedUnit::Mode::Update);
    trn->Tmr_Connect_Action();
    QCOMPARE(Module1::OutOfFw, 0);
    // The firmware is still 2.0 from above, so leaving update mode is enough to bring up the third
    // box.
    fx->unit.setMode(SimulatedUnit::Mode::Normal);
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    trn->Tmr_Connect_Action();
    QCOMPARE(fx->prompts.Calls().size(), 3);
    // The extra parentheses keep the preprocessor from splitting the list at its commas.
    QCOMPARE(fx->prompts.BoxTexts(), (QStringList{Incompatible, Incompatible, Incompatible}));
    QCOMPARE(fx->prompts.UnexpectedCount(), 0);
}

// The box runs in the middle of a poll. The test looks at the editor from inside the box, then
// checks that the poll finishes and the timer runs again.
void TestConnectionPoll::timerStoppedWhileBoxOpen()
{
    fx->unit.setFirmware(3, 10);
    trn->ConnectDevice = 2;
    trn->ConnectDeviceOld = 2;
    m->Lbl_Status->SetText(QStringLiteral("Connected   SN:A051234  FW: 3.05"));
    m->Rr_Connect->SetFillColor(fw::Rgb(0x0080FF));
    ShowFlags(trn, QStringLiteral("0011111"));
    trn->Tmr_Connect->SetRunMode(RunModes::Multiple);  // as when the timer fired

    // Proves that the code inside the box ran to its end. A failing QCOMPARE in there only leaves
    // the lambda, and the rest of the test would go on.
    bool checked = false;
    fx->prompts.AnswerBox(fw::BoxResult::Ok, [&] {
        // Inside the box: no poll can fire, OutOfFw is already set, and the
        // old state is still on screen.
        QCOMPARE(trn->Tmr_Connect->RunMode(), RunModes::Off);
        QCOMPARE(Module1::OutOfFw, 1);
        QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Connected   SN:A051234  FW: 3.05"));
        QCOMPARE(m->Rr_Connect->FillColor(), fw::Rgb(0x0080FF));
        QCOMPARE(Shown(), QStringLiteral("0011111"));
        QCOMPARE(fx->unit.opens(), fx->unit.closes());  // the unit is not held meanwhile
        // Even a poll that some other path started inside the box does nothing.
        const int enumerations = fx->unit.enumerations();
        // Called directly, so the stopped timer does not prevent it; the poll itself has to refuse
        // while the first one is still waiting for the box.
        trn->Tmr_Connect_Action();
        QCOMPARE(fx->unit.enumerations(), enumerations);
        QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Connected   SN:A051234  FW: 3.05"));
        checked = true;
    });
    trn->Tmr_Connect_Action();
    QVERIFY(checked);
    QCOMPARE(fx->prompts.Calls().size(), 1);
    QCOMPARE(trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    QCOMPARE(trn->Tmr_Connect->Period(), 2000);
    // The result of the interrupted poll reaches the screen only after the box has closed: state
    // 0, since firmware 3.10 is not accepted.
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Not Connected"));
    QCOMPARE(m->Rr_Connect->FillColor(), fw::Rgb(0x000000));
    QCOMPARE(Shown(), QStringLiteral("0011010"));
    // Once the box has closed, the next poll runs again (and, the firmware
    // already reported, asks nothing).
    const int enumerations = fx->unit.enumerations();
    trn->Tmr_Connect_Action();
    QCOMPARE(fx->unit.enumerations(), enumerations + 1);
    QCOMPARE(fx->prompts.Calls().size(), 1);
    trn->Tmr_Connect->SetRunMode(RunModes::Off);
}

void TestConnectionPoll::noPollWhileTransferBusy()
{
    // The unit is present in normal mode, so a poll that did run would set ConnectDevice to 2, and
    // the old value 3 would make it replace the text. That both stay put shows that nothing ran.
    trn->ConnectDevice = 0;
    trn->ConnectDeviceOld = 3;
    m->Lbl_Status->SetText(QStringLiteral("Loading..."));
    m->Rr_Connect->SetFillColor(fw::Rgb(0x0080FF));
    ShowFlags(trn, QStringLiteral("0000000"));
    {
        // The inner block limits the busy time. The same ResetConnect call leaves the timer off
        // inside it and starts it after it.
        Module1::BusyScope busy(trn->TransferBusy);
        trn->Tmr_Connect_Action();
        QCOMPARE(fx->unit.enumerations(), 0);
        QCOMPARE(fx->unit.openCalls(), 0);
        QVERIFY(fx->unit.transcript().empty());
        QCOMPARE(trn->ConnectDevice, 0);
        QCOMPARE(trn->ConnectDeviceOld, 3);
        QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Loading..."));
        QCOMPARE(m->Rr_Connect->FillColor(), fw::Rgb(0x0080FF));
        QCOMPARE(Shown(), QStringLiteral("0000000"));

        // A copy finished meanwhile: the poll stays off until the transfer
        // restarts it, but its text will be written again.
        m->ResetConnect();
        QCOMPARE(trn->Tmr_Connect->RunMode(), RunModes::Off);
        QCOMPARE(trn->ConnectDeviceOld, 3);
    }
    m->ResetConnect();
    QCOMPARE(trn->Tmr_Connect->RunMode(), RunModes::Multiple);
    trn->Tmr_Connect->SetRunMode(RunModes::Off);
    // The old state is still 3, so this first poll after the transfer replaces "Loading...".
    trn->Tmr_Connect_Action();
    QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Connected   SN:A051234  FW: 3.05"));
}

QTEST_MAIN(TestConnectionPoll)
#include "tst_connectionpoll.moc"
