/*
 * Drives the copy dialog through its own widgets and checks what it leaves in the shared globals.
 * A test sets CopyWhat to the kind of copy, fetches the dialog from WindowCopy::Instance(), shows
 * it and then clicks or types. CopyDone carries the answer: 0 while the dialog is open, 2 after a
 * confirmed copy, 1 after a cancelled one. CopyAdd takes the chosen row only on confirmation,
 * while CopyArea follows the chosen part at once. A closed dialog is deleted later by the event
 * loop, so tests hold it in a QPointer and wait for that to turn null.
 */
#include "dialogs/WindowCopy.h"
#include "model/Module1.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Drivers.h"

using namespace Module1;

namespace {

// The page's side of the handshake before it shows the dialog.
QPointer<WindowCopy> Open(int64_t what)
{
    // The kind has to be in place before the dialog is fetched and shown, since its title, rows
    // and part panel follow from it.
    CopyWhat = what;
    CopyDone = 0;
    // Opening writes CopyArea only for a preset copy; for other kinds the value set here is the
    // one still found after COPY.
    CopyArea = 0;
    WindowCopy* w = WindowCopy::Instance();
    w->show();
    return w;
}

// Listed in the order of the CopyArea values, so a chosen part n shows as true at index n:
// CopyArea 2 goes with {false, false, true, false}. A kind without parts gives four times false.
QList<bool> OptionsOn(const WindowCopy* w)
{
    return {w->Rb_All->Value(), w->Rb_Aud->Value(), w->Rb_Midi->Value(), w->Rb_Ttl->Value()};
}

// Lets a closed dialog finish going away.
void Settle(const QPointer<WindowCopy>& w)
{
    // Runs the event loop until the deferred deletion has happened or the wait times out. A
    // timeout marks the test as failed but returns only from this helper, so the caller goes on.
    QTRY_VERIFY(w.isNull());
}

}  // namespace

class TestWindowCopy : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the globals of the one before.
    void init()
    {
        ResetForTests();
        // No test chooses row 555, so finding it afterwards proves that the dialog wrote no
        // destination.
        CopyAdd = 555;  // what an earlier copy may have left
    }

    // Also runs after a failed check, which leaves its test early with the dialog still open. The
    // widget list is a copy, so deleting a dialog does not disturb the loop.
    void cleanup()
    {
        // No test leaves a dialog behind for the next.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<WindowCopy*>(top))
                delete w;
    }

    // ---- what each kind of copy opens with ---------------------------------------

    void opensForEachKind_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");  // first, second, tenth, last but one, last
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("parts");
        // 870 numbered presets, then the global one at row 870 and "All Preset" at row 871, which
        // makes 872 rows.
        QTest::newRow("preset") << 0 << QStringLiteral("Copy to Preset")
                                << QStringList{"  Preset.001", "  Preset.002", "  Preset.010", "  Preset.GLB",
                                               "  All Preset"}
                                << 872 << true;
        QTest::newRow("song") << 1 << QStringLiteral("Copy to Song")
                              << QStringList{"  Song.001", "  Song.002", "  Song.010", "  Song.869", "  Song.870"}
                              << 870 << false;
        QTest::newRow("setlist") << 2 << QStringLiteral("Copy to Setlist")
                                 << QStringList{"  Setlist.01", "  Setlist.02", "  Setlist.10", "  Setlist.63",
                                                "  Setlist.64"}
                                 << 64 << false;
        // Eight pages of nine switches make 72 rows, so the tenth row, index 9, is already the
        // first switch of page 2.
        QTest::newRow("switch") << 3 << QStringLiteral("Copy to Switch")
                                << QStringList{"  PG.1 - SW.1", "  PG.1 - SW.2", "  PG.2 - SW.1", "  PG.8 - SW.8",
                                               "  PG.8 - SW.9"}
                                << 72 << false;
        // A kind outside 0..3, on either side, still opens: bare title, empty list, no selected
        // row and no part panel.
        QTest::newRow("no such kind") << 4 << QStringLiteral("Copy") << QStringList{} << 0 << false;
        QTest::newRow("negative kind") << -1 << QStringLiteral("Copy") << QStringList{} << 0 << false;
    }

    void opensForEachKind()
    {
        QFETCH(int, what);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        QFETCH(int, count);
        QFETCH(bool, parts);
        CopyWhat = what;
        // Both start values differ from what opening would write. CopyDone has to become 0 for
        // each kind, while the 9 in CopyArea has to survive unless the part panel is shown.
        CopyDone = 7;
        CopyArea = 9;  // only a preset copy sets it
        QPointer<WindowCopy> w = WindowCopy::Instance();
        w->show();

        QCOMPARE(CopyDone, 0);
        QCOMPARE(w->windowTitle(), title);
        fw::ListBox* list = w->Lbx_Copy;
        QCOMPARE(list->RowCount(), count);
        // For an unknown kind the expected rows are empty too, so indexing them, or asking for row
        // count - 2, would go out of range.
        if (count) {
            QCOMPARE(list->CellTextAt(0, 0), rows[0]);
            QCOMPARE(list->CellTextAt(1, 0), rows[1]);
            QCOMPARE(list->CellTextAt(9, 0), rows[2]);
            QCOMPARE(list->CellTextAt(count - 2, 0), rows[3]);
            QCOMPARE(list->CellTextAt(count - 1, 0), rows[4]);
            QCOMPARE(list->SelectedRowIndex(), 0);
        } else {
            QCOMPARE(list->SelectedRowIndex(), -1);
        }
        QCOMPARE(w->Rr_PstOnly->isVisible(), parts);
        // The casts give the list one element type, as the option and the label are of different
        // classes.
        for (QWidget* c : {static_cast<QWidget*>(w->Rb_All), static_cast<QWidget*>(w->Label4)})
            QCOMPARE(c->isVisible(), parts);
        QCOMPARE(CopyArea, parts ? 0 : 9);
        // The first option is switched on only where the panel is shown; for the other kinds all
        // four stay off.
        QCOMPARE(OptionsOn(w), parts ? QList<bool>({true, false, false, false}) : QList<bool>(4, false));
        QCOMPARE(CopyAdd, 555);
        QCOMPARE(CopyWhat, what);
    }

    void presetRowsAreNumberedInOrder()
    {
        QPointer<WindowCopy> w = Open(0);
        // Stops before the two unnumbered rows at the end. The number is padded to three digits: r
        // = 9 expects "  Preset.010".
        for (int r = 0; r < 870; ++r)
            QCOMPARE(w->Lbx_Copy->CellTextAt(r, 0), QStringLiteral("  Preset.%1").arg(r + 1, 3, 10, QLatin1Char('0')));
        // The comma operator closes the preset dialog before Open(3) runs; otherwise Instance()
        // would hand back the dialog that is still open, with the preset rows.
        QPointer<WindowCopy> s = (w->close(), Open(3));
        // Row 13 gives 13 / 9 + 1 = 2 and 13 % 9 + 1 = 5, hence "  PG.2 - SW.5".
        for (int r = 0; r < 72; ++r)
            QCOMPARE(s->Lbx_Copy->CellTextAt(r, 0), QStringLiteral("  PG.%1 - SW.%2").arg(r / 9 + 1).arg(r % 9 + 1));
    }

    // ---- COPY ------------------------------------------------------------------

    void copyHandsOverTheChosenRow_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("row");  // -1: COPY right after opening
        QTest::addColumn<int>("add");
        // Without any click the preselected row 0 counts as the destination.
        QTest::newRow("preset, right after opening") << 0 << -1 << 0;
        // CopyAdd is the zero-based row, one less than the number in the row's text.
        QTest::newRow("preset 11") << 0 << 10 << 10;
        QTest::newRow("the global preset") << 0 << 870 << 870;
        QTest::newRow("all presets") << 0 << 871 << 871;
        QTest::newRow("last song") << 1 << 869 << 869;
        QTest::newRow("setlist 64") << 2 << 63 << 63;
        QTest::newRow("PG.2 - SW.1") << 3 << 9 << 9;
        QTest::newRow("PG.8 - SW.9") << 3 << 71 << 71;
    }

    void copyHandsOverTheChosenRow()
    {
        QFETCH(int, what);
        QFETCH(int, row);
        QFETCH(int, add);
        QPointer<WindowCopy> w = Open(what);
        if (row >= 0) {
            drive::ClickCell(w->Lbx_Copy, row);
            QCOMPARE(w->Lbx_Copy->SelectedRowIndex(), row);
            // Choosing a row hands nothing over yet.
            QCOMPARE(CopyDone, 0);
            QCOMPARE(CopyAdd, 555);
        }
        QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
        QCOMPARE(CopyDone, 2);
        QCOMPARE(CopyAdd, add);
        QCOMPARE(CopyArea, 0);
        QCOMPARE(CopyWhat, what);
        // The dialog is hidden at once but can still be asked here, because its deletion waits for
        // the event loop that Settle runs.
        QVERIFY(!w->isVisible());
        Settle(w);
        QCOMPARE(CopyDone, 2);  // the close events keep a confirmed copy
    }

    void copyWithoutADestinationCancels()
    {
        // An unknown kind leaves the list without a selected row. COPY then ends as a cancelled
        // copy instead of handing over -1 as a destination.
        QPointer<WindowCopy> w = Open(9);
        QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
        QCOMPARE(CopyDone, 1);
        QCOMPARE(CopyAdd, 555);
        Settle(w);
    }

    // ---- the copy part -------------------------------------------------------------

    void partLabelsAndOptions()
    {
        QPointer<WindowCopy> w = Open(0);
        // A label chooses on the press alone, so the checks come before the release.
        QTest::mousePress(w->Label4, Qt::LeftButton);
        QCOMPARE(CopyArea, 3);
        QCOMPARE(OptionsOn(w), QList<bool>({false, false, false, true}));
        QTest::mouseRelease(w->Label4, Qt::LeftButton);
        QTest::mousePress(w->Label2, Qt::LeftButton);
        QCOMPARE(CopyArea, 1);
        QCOMPARE(OptionsOn(w), QList<bool>({false, true, false, false}));
        QTest::mouseRelease(w->Label2, Qt::LeftButton);

        QTest::mouseClick(w->Rb_Midi, Qt::LeftButton);
        QCOMPARE(CopyArea, 2);
        QCOMPARE(OptionsOn(w), QList<bool>({false, false, true, false}));
        QTest::mouseClick(w->Rb_All, Qt::LeftButton);
        QCOMPARE(CopyArea, 0);
        QTest::mousePress(w->Label3, Qt::LeftButton);
        QCOMPARE(CopyArea, 2);

        // Part and destination are independent: clicking a row must leave the part at 2, and COPY
        // must hand over both.
        drive::ClickCell(w->Lbx_Copy, 871);
        QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
        QCOMPARE(CopyDone, 2);
        QCOMPARE(CopyAdd, 871);
        QCOMPARE(CopyArea, 2);
    }

    // The part chosen from the keyboard: the options are the dialog's tab
    // stops, and an arrow key moves the group's choice.
    void partsFromTheKeyboard()
    {
        QPointer<WindowCopy> w = Open(0);
        w->activateWindow();
        // Qt reports a focus widget only for the active window, so the key tests activate the
        // dialog and wait before they look at the focus.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->Rb_All);
        // The target is fetched anew for each key, since an arrow moves the focus together with
        // the choice.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Aud);
        QCOMPARE(CopyArea, 1);
        QCOMPARE(OptionsOn(w), QList<bool>({false, true, false, false}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // Two more steps down from part 1 lead to part 3.
        QCOMPARE(CopyArea, 3);
        QCOMPARE(OptionsOn(w), QList<bool>({false, false, false, true}));
        QCOMPARE(CopyDone, 0);
    }

    // Each part is a tab stop of its own, in the order of the panel, whichever
    // is on: Tab moves the focus and leaves the choice; Space or an arrow key
    // then chooses.
    void everyPartIsATabStop()
    {
        QPointer<WindowCopy> w = Open(0);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Plain Qt radio buttons in one exclusive group leave the tab stop with the checked one,
        // so this full order does not come by itself.
        const QList<QWidget*> order{w->Rb_All, w->Rb_Aud, w->Rb_Midi, w->Rb_Ttl};
        QCOMPARE(QApplication::focusWidget(), w->Rb_All);
        // Runs one step beyond the last option: at i = 4 the index 4 % 4 = 0 expects the focus to
        // wrap to the first.
        for (int i = 1; i <= 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i % 4]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Ttl);
        // Five focus moves so far, and the part chosen at opening is still on.
        QCOMPARE(CopyArea, 0);
        QCOMPARE(OptionsOn(w), QList<bool>({true, false, false, false}));

        // Space on the focused part chooses it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Midi);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(CopyArea, 2);
        QCOMPARE(OptionsOn(w), QList<bool>({false, false, true, false}));

        // The arrows still move the choice within the group, and the
        // parts off stay tab stops after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Aud);
        QCOMPARE(CopyArea, 1);
        QCOMPARE(OptionsOn(w), QList<bool>({false, true, false, false}));
        // The second part is on now, so the two tab stops that follow are both options that are
        // off.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Midi);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Ttl);
        // The arrow starts from the focused option, not from the one that is on: Up from the
        // fourth chooses the third, whereas from the chosen second it would have reached the
        // first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Midi);
        QCOMPARE(CopyArea, 2);
        QCOMPARE(OptionsOn(w), QList<bool>({false, false, true, false}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Ttl);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Rb_All);
        QCOMPARE(CopyArea, 2);
        QCOMPARE(CopyDone, 0);
    }

    // A part picked by its label takes the keyboard too: Down moves on from it.
    void labelPickThenKeyboard()
    {
        QPointer<WindowCopy> w = Open(0);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The click has to move the focus as well as the choice. Were the focus left on the first
        // option, Down would end at part 1 instead of 2.
        QTest::mouseClick(w->Label2, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w->Rb_Aud);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(CopyArea, 2);
        QCOMPARE(OptionsOn(w), QList<bool>({false, false, true, false}));
    }

    // ---- CANCEL and the other ways out ---------------------------------------------

    void everyOtherWayOutCancels_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("CANCEL") << QStringLiteral("cancel");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("Escape") << QStringLiteral("escape");
    }

    void everyOtherWayOutCancels()
    {
        QFETCH(QString, way);
        QPointer<WindowCopy> w = Open(0);
        // A part and a row are chosen first so that cancelling has something to discard: CopyAdd
        // must stay 555, not become 5.
        QTest::mousePress(w->Label3, Qt::LeftButton);
        drive::ClickCell(w->Lbx_Copy, 5);
        if (way == QLatin1String("cancel"))
            QTest::mouseClick(w->Btn_Cancel, Qt::LeftButton);
        else if (way == QLatin1String("close"))
            QVERIFY(w->close());
        else
            QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(CopyDone, 1);
        QCOMPARE(CopyAdd, 555);
        QCOMPARE(CopyArea, 2);  // left as chosen; the page does not use it
        QVERIFY(!w->isVisible());
        Settle(w);
        // Looked at again after the deletion, since the remaining events must not change the
        // answer.
        QCOMPARE(CopyDone, 1);
    }

    // Return presses CANCEL, the one default button Qt keeps of the two marked.
    void returnCancels_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("preset, an option has the focus") << 0;
        QTest::newRow("switch, nothing has the focus") << 3;
    }

    void returnCancels()
    {
        QFETCH(int, what);
        QPointer<WindowCopy> w = Open(what);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // With a row chosen, a Return that pressed COPY by mistake would show as CopyDone 2 and
        // CopyAdd 7.
        drive::ClickCell(w->Lbx_Copy, 7);
        QVERIFY(w->Btn_Cancel->isDefault());
        // In a switch copy the options are hidden, and the list and buttons refuse the focus, so
        // no widget has it and the key goes to the dialog itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.data();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(CopyDone, 1);
        QCOMPARE(CopyAdd, 555);
        QVERIFY(!w->isVisible());
        Settle(w);
    }

    void nextCopyStartsFresh()
    {
        QPointer<WindowCopy> first = Open(0);
        // Leaves part 2 and row 5 behind in a cancelled dialog; the next one must show neither.
        QTest::mousePress(first->Label3, Qt::LeftButton);
        drive::ClickCell(first->Lbx_Copy, 5);
        QTest::mouseClick(first->Btn_Cancel, Qt::LeftButton);
        Settle(first);

        QPointer<WindowCopy> w = Open(0);
        QCOMPARE(w->Lbx_Copy->SelectedRowIndex(), 0);
        QCOMPARE(w->Lbx_Copy->RowCount(), 872);
        QCOMPARE(OptionsOn(w), QList<bool>({true, false, false, false}));
        QCOMPARE(CopyArea, 0);
        QCOMPARE(CopyDone, 0);
        // A switch copy after a preset copy: no part panel, its own rows.
        w->close();
        Settle(w);
        QPointer<WindowCopy> sw = Open(3);
        // 72 rows and not 872 + 72: nothing of the preset list is carried over.
        QCOMPARE(sw->Lbx_Copy->RowCount(), 72);
        QVERIFY(!sw->Rr_PstOnly->isVisible());
    }

    void oneDialogAtATime()
    {
        QPointer<WindowCopy> w = Open(2);
        QCOMPARE(WindowCopy::Instance(), w.data());
        w->close();
        // Closed counts as gone at once, before Qt deletes it.
        QPointer<WindowCopy> next = WindowCopy::Instance();
        // Holds whether the closed dialog still exists or its pointer is already null.
        QVERIFY(next != w);
        // This dialog was never shown, so no close will delete it.
        delete next;
    }

    // ---- the list keeps one row and paints it ----------------------------------------

    void selectionStaysAndIsPainted()
    {
        QPointer<WindowCopy> w = Open(2);
        fw::ListBox* list = w->Lbx_Copy;
        drive::ClickCell(list, 0);
        QCOMPARE(list->SelectedRowIndex(), 0);
        list->scrollToItem(list->item(0, 0));
        // Ctrl+click on a selected row would normally deselect it in Qt; this list must keep its
        // row, so a destination stays chosen.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(0, 0)).center());
        QCOMPARE(list->SelectedRowIndex(), 0);

        drive::ClickCell(list, 3);
        QCOMPARE(list->BackgroundColorAt(3, 0), fw::Rgb(0x008000));
        QCOMPARE(list->TextColorAt(3, 0), fw::Rgb(0x000000));
        QCOMPARE(list->BackgroundColorAt(0, 0), fw::Rgb(0x000000));
        QCOMPARE(list->TextColorAt(0, 0), fw::Rgb(0xFFFFFF));
        // The rows end at index 63; asking one further must give the plain background rather than
        // fail.
        QCOMPARE(list->BackgroundColorAt(64, 0), fw::Rgb(0x000000));  // past the last row

        // What reaches the screen, with the dialog not the active window.
        list->scrollToItem(list->item(3, 0));
        const QImage shot = list->viewport()->grab().toImage();
        const QRect r3 = list->visualItemRect(list->item(3, 0));
        const QRect r4 = list->visualItemRect(list->item(4, 0));
        // Sampled near the right edge at mid-height, beyond the short row text, so the pixel shows
        // the background. Row 4 is the unselected neighbour for comparison.
        QCOMPARE(QColor(shot.pixel(r3.right() - 2, r3.center().y())), fw::Rgb(0x008000));
        QCOMPARE(QColor(shot.pixel(r4.right() - 2, r4.center().y())), fw::Rgb(0x000000));
        QCOMPARE(CopyAdd, 555);
        QCOMPARE(CopyDone, 0);
    }

    // ---- the window ------------------------------------------------------------------

    void windowDesign()
    {
        QPointer<WindowCopy> w = Open(3);
        // Equal minimum and maximum sizes keep the dialog from being resized.
        QCOMPARE(w->minimumSize(), QSize(350, 240));
        QCOMPARE(w->maximumSize(), QSize(350, 240));
        const Qt::WindowFlags f = w->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint)));
        QVERIFY(w->isModal());

        // Maps to dialog coordinates, so the expected rectangles hold whichever widget is a
        // control's direct parent.
        auto at = [&](QWidget* c) { return QRect(c->mapTo(w.data(), QPoint(0, 0)), c->size()); };
        // Hidden widgets keep their geometry, so the panel can be measured in a switch copy too.
        QCOMPARE(at(w->Rr_PstOnly), QRect(237, 20, 100, 99));
        QCOMPARE(at(w->Rb_Ttl), QRect(258, 90, 20, 20));
        QCOMPARE(at(w->Label3), QRect(284, 67, 40, 20));
        // The list and buttons keep their places with the part panel hidden.
        QCOMPARE(at(w->Lbx_Copy), QRect(25, 26, 200, 189));
        QCOMPARE(at(w->Btn_Copy), QRect(254, 140, 75, 25));
        QCOMPARE(at(w->Btn_Cancel), QRect(254, 182, 75, 25));
        QCOMPARE(w->Btn_Copy->text(), QStringLiteral("COPY"));
        QCOMPARE(w->Btn_Cancel->text(), QStringLiteral("CANCEL"));
        QCOMPARE(w->Label2->text(), QStringLiteral("IA"));
        QVERIFY(!w->Rb_All->isVisible() && !w->Label1->isVisible());
        // Only the options take the keyboard focus.
        for (QWidget* c : {static_cast<QWidget*>(w->Lbx_Copy), static_cast<QWidget*>(w->Btn_Copy),
                           static_cast<QWidget*>(w->Btn_Cancel)})
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
        // Tests the one bit, because stronger focus policies include it.
        QVERIFY(w->Rb_All->focusPolicy() & Qt::TabFocus);
        QCOMPARE(w->Rb_All->nextInFocusChain(), w->Rb_Aud);
        QCOMPARE(w->Rb_Midi->nextInFocusChain(), w->Rb_Ttl);
    }

    void controlLooks()
    {
        QPointer<WindowCopy> w = Open(0);
        struct Look {
            QWidget* control;
            int pixels;
            bool bold;
        };
        for (const Look& l : {Look{w->Label1, 13, false}, Look{w->Label4, 13, false}, Look{w->Btn_Copy, 13, true},
                              Look{w->Btn_Cancel, 13, true}, Look{w->Lbx_Copy, 15, false}}) {
            // A font sized in points reports a pixel size of -1, so this also checks that the size
            // is set in pixels.
            QCOMPARE(l.control->font().pixelSize(), l.pixels);
            QCOMPARE(l.control->font().bold(), l.bold);
        }
        // Checks the requested family names only, not that the font is installed.
        QVERIFY(w->Lbx_Copy->font().families().contains(QStringLiteral("Apple Braille")));
        for (fw::Label* l : {w->Label1, w->Label2, w->Label3, w->Label4}) {
            QCOMPARE(l->TextColor(), fw::Rgb(0xFFFFFF));
            QVERIFY(!l->autoFillBackground());
            // The mask drops the vertical bits, leaving those free.
            QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        }
        QCOMPARE(w->Rr_PstOnly->FillColor(), fw::Rgb(0x000000));
        QCOMPARE(w->Rr_PstOnly->BorderColor(), fw::Rgb(0x000000));
        QCOMPARE(w->Rr_PstOnly->CornerWidth(), 16.0);
        QCOMPARE(w->palette().color(QPalette::Window), fw::Rgb(0x000000));
        QVERIFY(w->Rb_All->text().isEmpty());
        QVERIFY(w->Lbx_Copy->RequiresSelection());
        QCOMPARE(w->Lbx_Copy->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // The dialog belongs to the window the copy was asked from: the window
    // manager keeps it above that window, which it blocks.
    void staysOverTheWindowItBlocks()
    {
        QWidget page;
        page.resize(600, 400);
        page.show();
        page.activateWindow();
        QApplication::setActiveWindow(&page);
        // The page must be active before the modal showing starts, as the dialog is expected to
        // take the active window for its parent.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        CopyWhat = 1;
        QPointer<WindowCopy> seen;
        QWidget* parent = nullptr;
        QWindow* transientParent = nullptr;
        bool window = false;
        Qt::WindowModality modality = Qt::NonModal;
        // Looks only, then answers: a check failing in here would leave the
        // modal showing running.
        QTimer::singleShot(0, this, [&] {
            // ShowModal blocks, so this runs inside its nested event loop, where the dialog is the
            // active modal widget. If none is found, the recorded values stay at their defaults
            // and the checks below fail.
            seen = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
            if (!seen)
                return;
            parent = seen->parentWidget();
            window = seen->isWindow();
            // The native window handle exists only once the dialog is up, so it has to be read
            // here.
            transientParent = seen->windowHandle()->transientParent();
            modality = seen->windowModality();
            QTest::mouseClick(seen->Btn_Copy, Qt::LeftButton);
        });
        WindowCopy::ShowModal();
        QCOMPARE(parent, &page);
        QVERIFY(window);
        QCOMPARE(transientParent, page.windowHandle());
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(CopyDone, 2);
        // COPY was pressed without choosing a row, so the preselected first one is handed over.
        QCOMPARE(CopyAdd, 0);
        // Unlike after show(), no Settle is needed: the dialog is deleted before ShowModal
        // returns.
        QVERIFY(seen.isNull());
    }

    // ---- shown the way the pages show it -------------------------------------------------

    void modalShowingReturnsTheAnswer_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("COPY") << true;
        QTest::newRow("close box") << false;
    }

    void modalShowingReturnsTheAnswer()
    {
        QFETCH(bool, confirm);
        CopyWhat = 3;
        CopyDone = 0;
        CopyArea = 0;
        QPointer<WindowCopy> seen;
        bool modal = false;
        // The user acts while the modal showing runs.
        QTimer::singleShot(0, this, [&] {
            seen = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
            QVERIFY(seen);
            modal = seen->isVisible() && seen->windowModality() == Qt::ApplicationModal;
            // Row 40 is the entry for page 5, switch 5 (40 / 9 + 1 and 40 % 9 + 1).
            drive::ClickCell(seen->Lbx_Copy, 40);
            if (confirm)
                QTest::mouseClick(seen->Btn_Copy, Qt::LeftButton);
            else
                seen->close();
        });
        WindowCopy::ShowModal();
        QVERIFY(modal);
        QCOMPARE(CopyDone, confirm ? 2 : 1);
        // The row was clicked in both cases, yet closing the dialog leaves the earlier destination
        // in place.
        QCOMPARE(CopyAdd, confirm ? 40 : 555);
        QVERIFY(seen.isNull());  // gone once the showing returned
    }
};

QTEST_MAIN(TestWindowCopy)
#include "tst_windowcopy.moc"
