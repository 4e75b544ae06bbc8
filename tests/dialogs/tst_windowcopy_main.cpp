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

    // `rightClick` choosing "Copy To" from its menu, with `answer` given in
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

    // One copy, from the records' distinct fixture to the tick's report.
    struct Copy {
        int area;
        uint8_t* (*record)(int);
        int bytes;
        int titleAt;
        int src;
        int dst;
        const char* title;  // the source's
        fw::RoundRect* pageButton;
        int page;
        std::function<void()> chooseSource;  // none: the right-click chooses it
        std::function<void()> rightClick;
        fw::Timer* poll;
        int first;  // the bytes copied
        int last;
        const char* dialogTitle;
        int dialogRows;
        const char* rowText;
        fw::Label* (*part)(WindowCopy*) = nullptr;
    };

    void Run(const Copy& c)
    {
        Fill(c.record(c.src), c.bytes, 2 * c.area + 1);
        Fill(c.record(c.dst), c.bytes, 2 * c.area + 2);
        StoreTitle(c.record(c.src) + c.titleAt, QString::fromLatin1(c.title));
        main->DisplayLoad();
        GoTo(c.pageButton, c.page);
        if (c.chooseSource)
            c.chooseSource();
        std::vector<uint8_t> dstBefore(c.record(c.dst), c.record(c.dst) + c.bytes);
        const std::vector<uint8_t> before = support::Snapshot();

        DialogAnswer a;
        a.row = c.dst;
        a.part = c.part;
        CopyTo(c.rightClick, a);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(a.title, QString::fromLatin1(c.dialogTitle));
        QCOMPARE(a.rows, c.dialogRows);
        QCOMPARE(a.rowText, QString::fromLatin1(c.rowText));
        QCOMPARE(a.pageWhileOpen, c.page);
        AwaitTick(c.poll);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ChangedBytes(before), Copied(c.area, c.dst, c.record(c.src), dstBefore.data(), c.first, c.last));
        ExpectReported();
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
        Ctn_Pst* pst = main->Ctn_Pst1;
        Run({0, [](int r) { return DataPst[r]; }, 128, 78, 3, 10, "Crunch Lead", main->Btn_MainPst, 1,
             [&] {
                 ClickRow(pst->Lbx_PstPst, 3);
                 QCOMPARE(pst->RowPst, 3);
             },
             [&] { ClickRow(pst->Lbx_PstPst, 200, Qt::RightButton); }, pst->Tmr_CopyPst, 78, 93, "Copy to Preset",
             872, "  Preset.011", [](WindowCopy* w) { return w->Label4; }});
        QCOMPARE(CopyArea, 3);
        QCOMPARE(TtlPst[10], QStringLiteral("Crunch Lead"));
        QCOMPARE(pst->Lbx_PstPst->CellTextAt(10, 1), QStringLiteral("Crunch Lead"));
        QCOMPARE(pst->Lbx_PstPst->SelectedRowIndex(), 3);
    }

    // Song 5 onto song 20: the slots and the title, bytes 0..33.
    void song()
    {
        Ctn_Ss* ss = main->Ctn_Ss1;
        Run({1, [](int r) { return DataSng[r]; }, 64, 18, 4, 19, "Opener", main->Btn_MainSs, 2,
             [&] { ClickRow(ss->Lbx_SsSng, 4); }, [&] { ClickRow(ss->Lbx_SsSng, 30, Qt::RightButton); },
             ss->Tmr_CopySng, 0, 33, "Copy to Song", 870, "  Song.020"});
        QCOMPARE(TtlSng[19], QStringLiteral("Opener"));
        QCOMPARE(ss->Lbx_SsSng->CellTextAt(19, 1), QStringLiteral("Opener"));
        QCOMPARE(ss->Lbx_SsAvSng->CellTextAt(19, 1), QStringLiteral("Opener"));
    }

    // Setlist 2 onto setlist 9: all 128 bytes.
    void setlist()
    {
        Ctn_Ss* ss = main->Ctn_Ss1;
        Run({2, [](int r) { return DataSet[r]; }, 128, 112, 1, 8, "Friday", main->Btn_MainSs, 2,
             [&] { ClickRow(ss->Lbx_SsSet, 1); }, [&] { ClickRow(ss->Lbx_SsSet, 5, Qt::RightButton); },
             ss->Tmr_CopySet, 0, 127, "Copy to Setlist", 64, "  Setlist.09"});
        QCOMPARE(TtlSet[8], QStringLiteral("Friday"));
        QCOMPARE(ss->Lbx_SsSet->CellTextAt(8, 1), QStringLiteral("Friday"));
    }

    // Switch 3 of page 1, chosen by the right-click itself, onto
    // "  PG.1 - SW.5": the whole record, and its title field on screen.
    void switchRecord()
    {
        Ctn_Sw* sw = main->Ctn_Sw1;
        Run({3, [](int r) { return DataSw[r]; }, 128, 112, 2, 4, "Drive", main->Btn_MainSw, 3, nullptr,
             [&] {
                 QCOMPARE(sw->PressSw, 0);
                 Press(sw->Ovl_SwSw03, Qt::RightButton);
             },
             sw->Tmr_CopySw, 0, 127, "Copy to Switch", 72, "  PG.1 - SW.5"});
        QCOMPARE(sw->PressSw, 2);
        QCOMPARE(TtlSw[0][4], QStringLiteral("Drive"));
        QCOMPARE(SelTxf_SwSw[4]->Text(), QStringLiteral("Drive"));
    }
};

QTEST_MAIN(TestWindowCopyMain)
#include "tst_windowcopy_main.moc"
