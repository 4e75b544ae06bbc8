// Preset copy: "Copy To" on the preset list, the copy dialog's answer, and
// what the copy poll timer's tick then copies, reports and refuses.
#include <QContextMenuEvent>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "FrameworkDrivers.h"
#include "PresetFixture.h"
#include "dialogs/WindowCopy.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;
using RunModes = fw::Timer::RunModes;

namespace {


// A context click on the preset list choosing "Copy To"; `inDialog` acts in
// the copy dialog while it is shown.
void CopyTo(Ctn_Pst* p, const std::function<void(WindowCopy*)>& inDialog)
{
    // The menu choice is scripted before the event goes out, because the menu opens and is
    // answered while sendEvent is still running.
    ScriptedMenus menus;
    menus.Choose(QStringLiteral("Copy To"));
    // Queued before the click: the dialog is modal and holds up sendEvent until it closes, so this
    // zero timer has to fire from the dialog's own event loop.
    QTimer::singleShot(0, p, [&] {
        auto* w = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
        QVERIFY(w);
        inDialog(w);
    });
    const QPoint at(30, 30);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, p->Lbx_PstPst->viewport()->mapToGlobal(at));
    QApplication::sendEvent(p->Lbx_PstPst->viewport(), &e);
    QCOMPARE(menus.Menus().size(), 1);
    QCOMPARE(menus.Menus()[0].items, QStringList{"Copy To"});
}

// Maps the part number used in the data rows to its radio button: 0 everything, 1 IA, 2 MIDI, and
// any other value the title.
fw::RadioButton* Option(WindowCopy* w, int area)
{
    return area == 0 ? w->Rb_All : area == 1 ? w->Rb_Aud : area == 2 ? w->Rb_Midi : w->Rb_Ttl;
}

}  // namespace

// The dialog only leaves its answer in CopyDone (0 none yet, 1 dismissed, 2 confirmed); the record
// changes when the timer's tick reads it. Most tests call the tick by hand to check the state on
// both sides of it.
class TestPresetCopy : public QObject {
    Q_OBJECT

private slots:
    void partsOntoDestinations_data();
    void partsOntoDestinations();
    void sourceIsTheRowSelectedAtTheTick();
    void cancelAndClose_data();
    void cancelAndClose();
    void uncheckedHandshakeCopiesNothing_data();
    void uncheckedHandshakeCopiesNothing();
    void realTimerTicksOnce();
};

void TestPresetCopy::partsOntoDestinations_data()
{
    // Destinations are row indexes, so preset 11 is row 10, the global preset is row 870, and 871,
    // one past the last row, means every preset. first and last are inclusive offsets in the
    // 128-byte record; even "All" ends at 93, so bytes 94 to 127 must stay as they were.
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("dest");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("All onto preset 11") << 0 << 10 << 0 << 93;
    QTest::newRow("IA onto the global preset") << 1 << 870 << 0 << 15;
    QTest::newRow("MIDI onto preset 1") << 2 << 0 << 16 << 77;
    QTest::newRow("Title onto preset 11") << 3 << 10 << 78 << 93;
    QTest::newRow("Title onto the global preset") << 3 << 870 << 78 << 93;
    QTest::newRow("All onto all presets") << 0 << 871 << 0 << 93;
    QTest::newRow("Title onto all presets") << 3 << 871 << 78 << 93;
    QTest::newRow("MIDI onto all presets") << 2 << 871 << 16 << 77;
    // No byte differs here, yet the title change and the completed status are still expected.
    QTest::newRow("All onto itself") << 0 << 3 << 0 << 93;
}

void TestPresetCopy::partsOntoDestinations()
{
    QFETCH(int, area);
    QFETCH(int, dest);
    QFETCH(int, first);
    QFETCH(int, last);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    drive::ClickCell(p->Lbx_PstPst, 3);
    f.main.status = QStringLiteral("Connected");
    const std::vector<uint8_t> before = Snapshot();
    // The source is copied out first, so the expected bytes don't depend on the image after the
    // copy has written to it.
    uint8_t source[128];
    std::memcpy(source, DataPst[3], 128);
    QStringList titles(TtlPst, TtlPst + 871);

    CopyTo(p, [&](WindowCopy* w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Copy to Preset"));
        Option(w, area)->click();
        drive::ClickCell(w->Lbx_Copy, dest);
        QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
    });
    QCOMPARE(CopyDone, 2);
    QCOMPARE(p->Tmr_CopyPst->RunMode(), RunModes::Multiple);
    QCOMPARE(p->Tmr_CopyPst->Period(), 50);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});  // nothing before the tick

    p->Tmr_CopyPst_Action();

    QCOMPARE(p->Tmr_CopyPst->RunMode(), RunModes::Off);
    QCOMPARE(CopyDone, 0);
    const int from = dest == 871 ? 0 : dest, to = dest == 871 ? 870 : dest;
    QList<ByteChange> expected;
    QStringList calls;
    const bool title = area == 0 || area == 3;
    for (int r = from; r <= to; ++r) {
        // Only bytes that really change are listed. Copying row 3 onto row 10, byte 2 goes from 97
        // to 48, while byte 1 is 0 in both marks and is left out. Onto all presets, row 259 has
        // the same pattern as row 3, so a MIDI copy changes nothing there.
        for (int b = first; b <= last; ++b)
            if (before[size_t(r) * 128 + b] != source[b])
                expected << PstByte(r, b, before[size_t(r) * 128 + b], source[b]);
        if (title) {
            titles[r] = titles[3];
            // The main window hears of each title written, even the source's own, but not of the
            // global preset's: a title onto all presets gives 870 calls, not 871.
            if (r != 870)
                calls << QStringLiteral("ChangePstTtl(%1)").arg(r);
        }
    }
    QCOMPARE(ChangedBytes(before), expected);
    QCOMPARE(QStringList(TtlPst, TtlPst + 871), titles);
    QCOMPARE(drive::Column(p->Lbx_PstPst, 1), titles);
    // The comparison is exact, so order counts: titles by ascending row, then the status, then the
    // reset.
    calls << "SetStatus(Copy completed)" << "ResetConnect()";
    QCOMPARE(f.main.calls, calls);
    QCOMPARE(f.main.status, QStringLiteral("Copy completed"));
    QCOMPARE(p->RowPst, 3);
}

void TestPresetCopy::sourceIsTheRowSelectedAtTheTick()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    drive::ClickCell(p->Lbx_PstPst, 3);
    CopyTo(p, [](WindowCopy* w) {
        w->Rb_Ttl->click();
        drive::ClickCell(w->Lbx_Copy, 10);
        QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
    });
    // The selection moves after the dialog was confirmed with row 3 selected; the tick reads the
    // list again, so row 5 is what gets copied.
    drive::ClickCell(p->Lbx_PstPst, 5);
    p->Tmr_CopyPst_Action();
    QCOMPARE(TtlPst[10], QStringLiteral("Rec 5"));
    QCOMPARE(QByteArray(reinterpret_cast<char*>(DataPst[10] + 78), 16),
             QByteArray(reinterpret_cast<char*>(DataPst[5] + 78), 16));
}

void TestPresetCopy::cancelAndClose_data()
{
    QTest::addColumn<int>("how");  // 0 CANCEL, 1 the close box, 2 Escape
    QTest::newRow("CANCEL") << 0;
    QTest::newRow("closed") << 1;
    QTest::newRow("Escape") << 2;
}

void TestPresetCopy::cancelAndClose()
{
    QFETCH(int, how);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    f.main.status = QStringLiteral("Connected");
    const std::vector<uint8_t> before = Snapshot();
    CopyTo(p, [how](WindowCopy* w) {
        drive::ClickCell(w->Lbx_Copy, 20);
        if (how == 0)
            QTest::mouseClick(w->Btn_Cancel, Qt::LeftButton);
        else if (how == 1)
            w->close();
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });
    // All three ways out leave the same answer, and the timer is still running: it is the tick
    // that stops it and clears the answer, without touching the status.
    QCOMPARE(CopyDone, 1);
    QCOMPARE(p->Tmr_CopyPst->RunMode(), RunModes::Multiple);
    p->Tmr_CopyPst_Action();
    QCOMPARE(p->Tmr_CopyPst->RunMode(), RunModes::Off);
    QCOMPARE(CopyDone, 0);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(f.main.calls, QStringList{});
    QCOMPARE(f.main.status, QStringLiteral("Connected"));
}

// A confirmed answer whose values are out of range (the handshake values are
// plain integers any code could have left behind) copies and reports nothing.
void TestPresetCopy::uncheckedHandshakeCopiesNothing_data()
{
    QTest::addColumn<int>("source");  // -1: no row selected
    QTest::addColumn<qint64>("add");
    QTest::addColumn<qint64>("area");
    QTest::addColumn<qint64>("done");
    // Each row spoils one value and keeps the rest valid, so a failure points to one check. 872 is
    // the first destination past "all presets", and 4 the first part past the title.
    QTest::newRow("destination 872") << 3 << qint64(872) << qint64(0) << qint64(2);
    QTest::newRow("destination -1") << 3 << qint64(-1) << qint64(3) << qint64(2);
    QTest::newRow("part 4") << 3 << qint64(10) << qint64(4) << qint64(2);
    QTest::newRow("part -1") << 3 << qint64(10) << qint64(-1) << qint64(2);
    QTest::newRow("no source") << -1 << qint64(10) << qint64(0) << qint64(2);
    QTest::newRow("answer 7") << 3 << qint64(10) << qint64(0) << qint64(7);
}

void TestPresetCopy::uncheckedHandshakeCopiesNothing()
{
    QFETCH(int, source);
    QFETCH(qint64, add);
    QFETCH(qint64, area);
    QFETCH(qint64, done);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    p->Lbx_PstPst->SetSelectedRowIndex(source);
    const std::vector<uint8_t> before = Snapshot();
    // Set up by hand in place of the dialog; the timer has to be on for the later check to show
    // that the tick turned it off.
    p->Tmr_CopyPst->SetRunMode(RunModes::Multiple);
    CopyAdd = add;
    CopyArea = area;
    CopyDone = done;
    p->Tmr_CopyPst_Action();
    QCOMPARE(p->Tmr_CopyPst->RunMode(), RunModes::Off);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(f.main.calls, QStringList{});

    // While the dialog has not answered the timer goes on waiting.
    p->Tmr_CopyPst->SetRunMode(RunModes::Multiple);
    // The bad values are still in place, but with answer 0 the tick must leave the timer running.
    CopyDone = 0;
    p->Tmr_CopyPst_Action();
    QCOMPARE(p->Tmr_CopyPst->RunMode(), RunModes::Multiple);
    p->Tmr_CopyPst->SetRunMode(RunModes::Off);
}

void TestPresetCopy::realTimerTicksOnce()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    CopyTo(p, [](WindowCopy* w) {
        w->Rb_Ttl->click();
        drive::ClickCell(w->Lbx_Copy, 1);
        QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
    });
    // Waits on the event loop for the real 50 ms timer. The exact call list below then shows that
    // the copy ran once.
    QTRY_COMPARE_WITH_TIMEOUT(p->Tmr_CopyPst->RunMode(), RunModes::Off, 2000);
    QCOMPARE(f.main.calls, (QStringList{"ChangePstTtl(1)", "SetStatus(Copy completed)", "ResetConnect()"}));
}

// The test class is declared in this source file, so its generated moc code has to be included
// here.
QTEST_MAIN(TestPresetCopy)
#include "tst_preset_copy.moc"
