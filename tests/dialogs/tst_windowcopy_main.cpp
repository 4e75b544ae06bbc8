// One copy of each kind through the real main window, the way a user makes
// it: a right-click on the page's list or switch, "Copy To", a destination
// (and for a preset a part) chosen in the modal copy dialog, COPY; then the
// page's copy poll timer's own tick. Asserted: the whole data image, the
// status line, and that the next connection poll writes the status line again.
#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "FrameworkDrivers.h"
#include "ImageDiff.h"
#include "SimulatedUnit.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "device/link/UnitLink.h"
#include "dialogs/WindowCopy.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using RunModes = fw::Timer::RunModes;

namespace {

// The user in the copy dialog: picks a destination row (and, where given, a
// part label) and presses COPY. What the dialog showed is kept for the test.
struct DialogAnswer {
    int row = 0;
    fw::Label* (*part)(WindowCopy*) = nullptr;
    // Seen while the dialog was up.
    bool shown = false;
    QString title;
    int rows = 0;
    QString rowText;
    int pageWhileOpen = -1;
    QWidget* over = nullptr;
};

// Bytes `first`..`last` of record `dst` taking those of record `src`, as
// ChangedBytes lists them.
QList<ByteChange> Copied(int area, int dst, const uint8_t* src, const uint8_t* dstBefore, int first, int last)
{
    QList<ByteChange> out;
    for (int b = first; b <= last; ++b)
        if (src[b] != dstBefore[b])
            out << ByteChange{area, dst, b, dstBefore[b], src[b]};
    return out;
}

// Distinct bytes for a record: no two records of a test share a pattern.
void Fill(uint8_t* record, int bytes, int seed)
{
    for (int b = 0; b < bytes; ++b)
        record[b] = static_cast<uint8_t>((b * 7 + seed * 31 + 3) & 0x7F);
}

}  // namespace

class TestWindowCopyMain : public QObject {
    Q_OBJECT

    SimulatedUnit unit;
    Main* main = nullptr;
    QString connectedText;

    QPoint InMain(QWidget* w, const QPoint& at) const { return w->mapTo(main, at); }

    void Press(QWidget* w, Qt::MouseButton button)
    {
        QTest::mouseClick(main->windowHandle(), button, {}, InMain(w, w->rect().center()));
    }

    void ClickRow(fw::ListBox* list, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        list->scrollToItem(list->item(row, 0));
        const QRect r = list->visualItemRect(list->item(row, 0));
        QTest::mouseClick(main->windowHandle(), button, {}, InMain(list->viewport(), r.center()));
    }

    // A right-click on `target` choosing "Copy To", with `answer` given in
    // the dialog while its modal showing runs.
    void CopyTo(const std::function<void()>& rightClick, DialogAnswer& answer)
    {
        ScriptedMenus menus;
        menus.Choose(QStringLiteral("Copy To"));
        QTimer::singleShot(0, this, [this, &answer] {
            auto* w = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
            if (!w)
                return;
            answer.shown = w->isVisible();
            answer.over = w->parentWidget();
            answer.title = w->windowTitle();
            answer.rows = w->Lbx_Copy->RowCount();
            answer.rowText = w->Lbx_Copy->CellTextAt(answer.row, 0);
            // The main window takes no input meanwhile: its GLOBAL button does nothing.
            Press(main->Btn_MainGlb, Qt::LeftButton);
            answer.pageWhileOpen = main->Pnl_Main->currentIndex();
            if (answer.part)
                QTest::mousePress(answer.part(w), Qt::LeftButton);
            w->Lbx_Copy->scrollToItem(w->Lbx_Copy->item(answer.row, 0));
            QTest::mouseClick(w->Lbx_Copy->viewport(), Qt::LeftButton, {},
                              w->Lbx_Copy->visualItemRect(w->Lbx_Copy->item(answer.row, 0)).center());
            QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
        });
        rightClick();
        QCOMPARE(menus.Menus().size(), 1);
        QCOMPARE(menus.Menus()[0].items, QStringList{"Copy To"});
        QVERIFY(answer.shown);
        QCOMPARE(answer.over, main);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // After the dialog: the timer runs until its first tick, which copies.
    void AwaitTick(fw::Timer* poll)
    {
        QCOMPARE(CopyDone, 2);
        QCOMPARE(poll->RunMode(), RunModes::Multiple);
        QCOMPARE(poll->Period(), 50);
        QTRY_COMPARE(poll->RunMode(), RunModes::Off);
        QCOMPARE(CopyDone, 0);
    }

    // "Copy completed" stays until the next poll, which writes the
    // connection state again although it has not changed.
    void ExpectReported()
    {
        QCOMPARE(main->Lbl_Status->Text(), QStringLiteral("Copy completed"));
        QCOMPARE(main->Ctn_Trn1->Tmr_Connect->RunMode(), RunModes::Multiple);
        main->Ctn_Trn1->Tmr_Connect->SetRunMode(RunModes::Off);
        main->Ctn_Trn1->Tmr_Connect_Action();
        QCOMPARE(main->Lbl_Status->Text(), connectedText);
    }

    void GoTo(fw::RoundRect* pageButton, int page)
    {
        Press(pageButton, Qt::LeftButton);
        QCOMPARE(main->Pnl_Main->currentIndex(), page);
    }

private slots:
    void initTestCase()
    {
        unit::SetLink(&unit);
        main = Main::Instance();
        main->tmr_Open->SetRunMode(RunModes::Off);
        main->Ctn_Trn1->Tmr_Connect->SetRunMode(RunModes::Off);
        main->show();
        main->activateWindow();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->DisplayInitial();
    }

    void cleanupTestCase() { unit::SetLink(nullptr); }

    void init()
    {
        // The poll has found the unit; a poll that finds it again writes nothing.
        main->Ctn_Trn1->ConnectDeviceOld = -1;
        main->Ctn_Trn1->Tmr_Connect_Action();
        connectedText = main->Lbl_Status->Text();
        QVERIFY(connectedText.startsWith(QStringLiteral("Connected")));
        main->Lbl_Status->SetText(connectedText + QStringLiteral(" (kept)"));
        main->Ctn_Trn1->Tmr_Connect_Action();
        QCOMPARE(main->Lbl_Status->Text(), connectedText + QStringLiteral(" (kept)"));
        main->Lbl_Status->SetText(connectedText);
        CopyAdd = 555;
    }

    void cleanup() { main->Ctn_Trn1->Tmr_Connect->SetRunMode(RunModes::Off); }

    // The title of preset 4 onto preset 11 ("  Preset.011", part "Title").
    void presetTitle()
    {
        Fill(DataPst[3], 128, 1);
        Fill(DataPst[10], 128, 2);
        StoreTitle(DataPst[3] + 78, QStringLiteral("Crunch Lead"));
        StoreTitle(DataPst[10] + 78, QStringLiteral("Clean"));
        main->DisplayLoad();
        GoTo(main->Btn_MainPst, 1);
        Ctn_Pst* pst = main->Ctn_Pst1;
        ClickRow(pst->Lbx_PstPst, 3);
        QCOMPARE(pst->RowPst, 3);
        uint8_t dstBefore[128];
        std::copy(DataPst[10], DataPst[10] + 128, dstBefore);
        const std::vector<uint8_t> before = support::Snapshot();

        DialogAnswer a;
        a.row = 10;
        a.part = [](WindowCopy* w) { return w->Label4; };
        CopyTo([&] { ClickRow(pst->Lbx_PstPst, 200, Qt::RightButton); }, a);
        QCOMPARE(a.title, QStringLiteral("Copy to Preset"));
        QCOMPARE(a.rows, 872);
        QCOMPARE(a.rowText, QStringLiteral("  Preset.011"));
        QCOMPARE(a.pageWhileOpen, 1);
        QCOMPARE(CopyArea, 3);
        AwaitTick(pst->Tmr_CopyPst);

        QCOMPARE(ChangedBytes(before), Copied(0, 10, DataPst[3], dstBefore, 78, 93));
        QCOMPARE(TtlPst[10], QStringLiteral("Crunch Lead"));
        QCOMPARE(pst->Lbx_PstPst->CellTextAt(10, 1), QStringLiteral("Crunch Lead"));
        QCOMPARE(pst->Lbx_PstPst->SelectedRowIndex(), 3);
        ExpectReported();
    }

    // Song 5 onto song 20: the slots and the title, bytes 0..33.
    void song()
    {
        Fill(DataSng[4], 64, 3);
        Fill(DataSng[19], 64, 4);
        StoreTitle(DataSng[4] + 18, QStringLiteral("Opener"));
        main->DisplayLoad();
        GoTo(main->Btn_MainSs, 2);
        Ctn_Ss* ss = main->Ctn_Ss1;
        ClickRow(ss->Lbx_SsSng, 4);
        uint8_t dstBefore[64];
        std::copy(DataSng[19], DataSng[19] + 64, dstBefore);
        const std::vector<uint8_t> before = support::Snapshot();

        DialogAnswer a;
        a.row = 19;
        CopyTo([&] { ClickRow(ss->Lbx_SsSng, 30, Qt::RightButton); }, a);
        QCOMPARE(a.title, QStringLiteral("Copy to Song"));
        QCOMPARE(a.rows, 870);
        QCOMPARE(a.rowText, QStringLiteral("  Song.020"));
        QCOMPARE(a.pageWhileOpen, 2);
        AwaitTick(ss->Tmr_CopySng);

        QCOMPARE(ChangedBytes(before), Copied(1, 19, DataSng[4], dstBefore, 0, 33));
        QCOMPARE(TtlSng[19], QStringLiteral("Opener"));
        QCOMPARE(ss->Lbx_SsSng->CellTextAt(19, 1), QStringLiteral("Opener"));
        QCOMPARE(ss->Lbx_SsAvSng->CellTextAt(19, 1), QStringLiteral("Opener"));
        ExpectReported();
    }

    // Setlist 2 onto setlist 9: all 128 bytes.
    void setlist()
    {
        Fill(DataSet[1], 128, 5);
        Fill(DataSet[8], 128, 6);
        StoreTitle(DataSet[1] + 112, QStringLiteral("Friday"));
        main->DisplayLoad();
        GoTo(main->Btn_MainSs, 2);
        Ctn_Ss* ss = main->Ctn_Ss1;
        ClickRow(ss->Lbx_SsSet, 1);
        uint8_t dstBefore[128];
        std::copy(DataSet[8], DataSet[8] + 128, dstBefore);
        const std::vector<uint8_t> before = support::Snapshot();

        DialogAnswer a;
        a.row = 8;
        CopyTo([&] { ClickRow(ss->Lbx_SsSet, 5, Qt::RightButton); }, a);
        QCOMPARE(a.title, QStringLiteral("Copy to Setlist"));
        QCOMPARE(a.rows, 64);
        QCOMPARE(a.rowText, QStringLiteral("  Setlist.09"));
        AwaitTick(ss->Tmr_CopySet);

        QCOMPARE(ChangedBytes(before), Copied(2, 8, DataSet[1], dstBefore, 0, 127));
        QCOMPARE(TtlSet[8], QStringLiteral("Friday"));
        QCOMPARE(ss->Lbx_SsSet->CellTextAt(8, 1), QStringLiteral("Friday"));
        ExpectReported();
    }

    // Switch 3 of page 1, right-clicked, onto "  PG.1 - SW.5": the whole record.
    void switchRecord()
    {
        Fill(DataSw[2], 128, 7);
        Fill(DataSw[4], 128, 8);
        StoreTitle(DataSw[2] + 112, QStringLiteral("Drive"));
        main->DisplayLoad();
        GoTo(main->Btn_MainSw, 3);
        Ctn_Sw* sw = main->Ctn_Sw1;
        QCOMPARE(sw->NrPgOnSw, 0);
        QCOMPARE(sw->PressSw, 0);
        uint8_t dstBefore[128];
        std::copy(DataSw[4], DataSw[4] + 128, dstBefore);
        const std::vector<uint8_t> before = support::Snapshot();

        DialogAnswer a;
        a.row = 4;
        CopyTo([&] { Press(sw->Ovl_SwSw03, Qt::RightButton); }, a);
        QCOMPARE(sw->PressSw, 2);  // the right press chose the source
        QCOMPARE(a.title, QStringLiteral("Copy to Switch"));
        QCOMPARE(a.rows, 72);
        QCOMPARE(a.rowText, QStringLiteral("  PG.1 - SW.5"));
        AwaitTick(sw->Tmr_CopySw);

        QCOMPARE(ChangedBytes(before), Copied(3, 4, DataSw[2], dstBefore, 0, 127));
        QCOMPARE(TtlSw[0][4], QStringLiteral("Drive"));
        QCOMPARE(SelTxf_SwSw[4]->Text(), QStringLiteral("Drive"));
        ExpectReported();
    }
};

QTEST_MAIN(TestWindowCopyMain)
#include "tst_windowcopy_main.moc"
