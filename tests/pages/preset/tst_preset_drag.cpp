// Reordering presets by dragging: the record move, and the drag's flags from
// start to end. The list's notifications are delivered here in the order a
// row drag raises them: DragRow, DragEnter / DragExit, DragReorderRows,
// DropObjectOnRow, and the end of the drag.
#include <QDrag>
#include <QMimeData>
#include <QtTest>

#include "FrameworkDrivers.h"
#include "PresetFixture.h"
#include "pages/CallLog.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

// The record that was row `r` before the moves, found by its mark.
int MarkOf(int row) { return DataPst[row][0] + 256 * DataPst[row][1]; }

void DragAndDrop(Ctn_Pst* p, int from, int to)
{
    p->Lbx_PstPst_DragRow(from);
    p->Lbx_PstPst_DragEnter();
    p->Lbx_PstPst_DragReorderRows(to, -1);
    p->Lbx_PstPst_DropObjectOnRow();
    p->Lbx_PstPst_DragFinished();
}

}  // namespace

class TestPresetDrag : public QObject {
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void dropInPlace();
    void flagsThroughADrag();
    void exitAndComeBack();
    void dragsThatMoveNothing_data();
    void dragsThatMoveNothing();
    void realDrags_data();
    void realDrags();
    void foreignDropsMoveNothing();
};

void TestPresetDrag::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("2 down to 5") << 2 << 5;
    QTest::newRow("5 up to 2") << 5 << 2;
    QTest::newRow("the global preset to the top") << 870 << 0;
    QTest::newRow("the first preset to the global row") << 0 << 870;
}

void TestPresetDrag::moves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    QTest::mouseClick(p->Cbx_PstChk, Qt::LeftButton);
    p->Btn_PstPgUp_Action();  // a drop keeps the page of switches shown
    std::vector<std::vector<uint8_t>> old(871);
    for (int r = 0; r <= 870; ++r)
        old[r].assign(DataPst[r], DataPst[r] + 128);

    DragAndDrop(p, from, to);

    // The rows between rotate by one; the moved record carries all 128 bytes.
    for (int r = 0; r <= 870; ++r) {
        int was = r;
        if (r == to)
            was = from;
        else if (from < to && r >= from && r < to)
            was = r + 1;
        else if (from > to && r > to && r <= from)
            was = r - 1;
        QVERIFY2(std::equal(old[was].begin(), old[was].end(), DataPst[r]), qPrintable(QString::number(r)));
        QCOMPARE(TtlPst[r], QStringLiteral("Rec %1").arg(was));
        QCOMPARE(p->Lbx_PstPst->CellTextAt(r, 1), TtlPst[r]);
    }
    QCOMPARE(MarkOf(to), from);
    QCOMPARE(p->RowPst, to);
    QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), to);
    QCOMPARE(p->Txf_PstPstTtl->Text(), QStringLiteral("Rec %1").arg(from));
    QCOMPARE(p->NrPgOnPst, 1);
    QStringList calls;
    for (int i = 0; i < 870; ++i)
        calls << QStringLiteral("ChangePstTtl(%1)").arg(i);
    QCOMPARE(f.main.calls, calls);
    QCOMPARE(p->DragPstIng, 0);
    QCOMPARE(p->PstDisplaying, 0);
}

void TestPresetDrag::dropInPlace()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    QStringList log;
    pages::CallLogForTests = &log;
    const std::vector<uint8_t> before = Snapshot();
    DragAndDrop(p, 4, 4);
    pages::CallLogForTests = nullptr;
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QVERIFY(!log.join(' ').contains("DisplayInitial"));
    QCOMPARE(f.main.calls, QStringList{});
    QCOMPARE(p->DragPstIng, 0);
    QCOMPARE(p->PstDisplaying, 0);
}

void TestPresetDrag::flagsThroughADrag()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    drive::ClickCell(p->Lbx_PstPst, 1);

    p->Lbx_PstPst_DragRow(1);
    QCOMPARE(p->DragPstIng, 1);
    QCOMPARE(p->PstDisplaying, 1);
    QCOMPARE(p->DragPstRow, 1);
    QCOMPARE(p->Lbx_PstPst->BackgroundColorAt(0, 0), fw::Rgb(0x4F4F4F));
    QCOMPARE(p->Lbx_PstPst->BackgroundColorAt(1, 1), fw::Rgb(0x008000));
    QCOMPARE(p->Lbx_PstPst->TextColorAt(1, 1), fw::Rgb(0x000000));
    // The landing selection loads nothing while the drag holds the page.
    p->Lbx_PstPst_DragReorderRows(6, -1);
    QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), 6);
    QCOMPARE(p->RowPst, 1);

    p->Lbx_PstPst_DragExit();
    QCOMPARE(p->DragPstIng, 0);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(p->Lbx_PstPst->BackgroundColorAt(0, 0), fw::Rgb(0x000000));
    // Dropped outside the list: nothing moves and the page takes input again.
    const std::vector<uint8_t> before = Snapshot();
    p->Lbx_PstPst_DragFinished();
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    drive::ClickCell(p->Lbx_PstPst, 9);
    QCOMPARE(p->RowPst, 9);
}

void TestPresetDrag::exitAndComeBack()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    p->Lbx_PstPst_DragRow(2);
    p->Lbx_PstPst_DragReorderRows(9, -1);
    p->Lbx_PstPst_DragExit();
    p->Lbx_PstPst_DragEnter();
    QCOMPARE(p->DragPstIng, 1);
    QCOMPARE(p->PstDisplaying, 0);
    // Back in the list the landing selection shows the record lying there.
    p->Lbx_PstPst_DragReorderRows(5, -1);
    QCOMPARE(p->RowPst, 5);
    p->Lbx_PstPst_DropObjectOnRow();
    p->Lbx_PstPst_DragFinished();
    QCOMPARE(MarkOf(5), 2);
    QCOMPARE(MarkOf(2), 3);
    QCOMPARE(MarkOf(9), 9);
    QCOMPARE(p->RowPst, 5);
    QCOMPARE(p->DragPstIng, 0);
    QCOMPARE(p->PstDisplaying, 0);
}

void TestPresetDrag::dragsThatMoveNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Escape after landing") << 0;
    QTest::newRow("a foreign drop") << 1;
    QTest::newRow("a drop after an earlier drag's rows") << 2;
    QTest::newRow("a landing row past the list") << 3;
    QTest::newRow("a row not shown dropped onto its own place") << 4;
}

void TestPresetDrag::dragsThatMoveNothing()
{
    QFETCH(int, kind);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    drive::ClickCell(p->Lbx_PstPst, 2);
    if (kind == 2)
        DragAndDrop(p, 7, 7);  // leaves no rows behind
    f.main.calls.clear();
    const std::vector<uint8_t> before = Snapshot();
    switch (kind) {
    case 0:
        p->Lbx_PstPst_DragRow(3);
        p->Lbx_PstPst_DragReorderRows(8, -1);
        p->Lbx_PstPst_DragFinished();
        break;
    case 1:
    case 2:
        p->Lbx_PstPst_DragEnter();
        p->Lbx_PstPst_DropObjectOnRow();
        p->Lbx_PstPst_DragFinished();
        break;
    case 3:
        p->Lbx_PstPst_DragRow(3);
        p->Lbx_PstPst_DragReorderRows(871, -1);
        p->Lbx_PstPst_DropObjectOnRow();
        p->Lbx_PstPst_DragFinished();
        break;
    default:
        DragAndDrop(p, 7, 7);
        break;
    }
    // The list still highlights the preset the page shows and edits.
    QCOMPARE(p->RowPst, 2);
    QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), 2);
    QCOMPARE(p->Txf_PstPstTtl->Text(), QStringLiteral("Rec 2"));
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(f.main.calls, QStringList{});
    QCOMPARE(p->DragPstIng, 0);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(p->DragPstRow, -1);
    QCOMPARE(p->DropPstRow, -1);
}

// Whole drags through the list itself: the user picks up a row, moves it and
// releases it (or presses Escape, or lets go elsewhere), and the list raises
// its events as it does for a real mouse.
void TestPresetDrag::realDrags_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("over");  // the row the drag is released on, or last over
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("to");    // where the record lands, -1: nothing moves
    QTest::newRow("P.003 below P.006") << 2 << 5 << "drop" << 5;
    QTest::newRow("P.006 above P.003") << 5 << 2 << "drop" << 2;
    QTest::newRow("P.GLB to the top") << 870 << 0 << "drop" << 0;
    QTest::newRow("Escape") << 2 << 8 << "escape" << -1;
    QTest::newRow("Escape after the pointer left the list") << 2 << 8 << "leave" << -1;
    QTest::newRow("dropped outside the list") << 2 << 8 << "outside" << -1;
    QTest::newRow("out and back in, then dropped") << 2 << 6 << "back" << 6;
    QTest::newRow("a row not shown onto its own place") << 7 << 7 << "drop" << -1;
}

void TestPresetDrag::realDrags()
{
    QFETCH(int, from);
    QFETCH(int, over);
    QFETCH(QString, how);
    QFETCH(int, to);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    drive::ClickCell(p->Lbx_PstPst, 1);
    const std::vector<uint8_t> before = Snapshot();
    const QStringList names = drive::Column(p->Lbx_PstPst, 0);
    f.main.calls.clear();

    fw::ListBox& list = *p->Lbx_PstPst;
    ScriptedDrags drags;
    QString during;  // what the page looked like while the row was over the list
    drags.during = [&](QDrag& drag) -> Qt::DropAction {
        const QMimeData* data = drag.mimeData();
        listdrag::Enter(list, data, listdrag::RowPoint(list, from));
        const QPoint at = listdrag::RowPoint(list, over, over > from ? 0.75 : 0.25);
        listdrag::Move(list, data, at);
        const int unselected = from == 0 ? 1 : 0;
        during = QStringLiteral("dragging %1 busy %2 row %3 colour %4 selected %5")
                     .arg(p->DragPstIng)
                     .arg(p->PstDisplaying)
                     .arg(p->DragPstRow)
                     .arg(list.BackgroundColorAt(unselected, 0).name())
                     .arg(list.BackgroundColorAt(list.SelectedRowIndex(), 1).name());
        if (how == "drop")
            return listdrag::Drop(list, data, at) ? Qt::MoveAction : Qt::IgnoreAction;
        if (how == "leave" || how == "outside")
            listdrag::Leave(list);
        if (how == "back") {
            listdrag::Leave(list);
            listdrag::Enter(list, data, at);
            return listdrag::Drop(list, data, at) ? Qt::MoveAction : Qt::IgnoreAction;
        }
        return Qt::IgnoreAction;
    };
    listdrag::PickUp(list, from);

    QCOMPARE(drags.Runs(), 1);
    QCOMPARE(during, QStringLiteral("dragging 1 busy 1 row %1 colour #4f4f4f selected #008000").arg(from));
    // The records between rotate by one, each with all its 128 bytes.
    QList<ByteChange> expected;
    if (to >= 0) {
        for (int r = std::min(from, to); r <= std::max(from, to); ++r) {
            const int was = r == to ? from : (from < to ? r + 1 : r - 1);
            for (int b = 0; b < 128; ++b)
                if (before[size_t(r) * 128 + b] != before[size_t(was) * 128 + b])
                    expected << PstByte(r, b, before[size_t(r) * 128 + b], before[size_t(was) * 128 + b]);
        }
    }
    QCOMPARE(ChangedBytes(before), expected);
    for (int r = 0; r <= 870; ++r) {
        QCOMPARE(TtlPst[r], QStringLiteral("Rec %1").arg(MarkOf(r)));
        QCOMPARE(list.CellTextAt(r, 1), TtlPst[r]);
    }
    QCOMPARE(drive::Column(p->Lbx_PstPst, 0), names);
    // Pressing on the row selected and showed it before the drag began.
    const int shown = to >= 0 ? to : from;
    QCOMPARE(p->RowPst, shown);
    QCOMPARE(list.SelectedRowIndex(), shown);
    QCOMPARE(p->Txf_PstPstTtl->Text(), TtlPst[shown]);
    QStringList calls;
    for (int i = 0; to >= 0 && i < 870; ++i)
        calls << QStringLiteral("ChangePstTtl(%1)").arg(i);
    QCOMPARE(f.main.calls, calls);
    QCOMPARE(p->DragPstIng, 0);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(list.BackgroundColorAt(shown == 0 ? 1 : 0, 0), fw::Rgb(0x000000));

    // The page takes input again: a click shows another preset, a choice writes.
    drive::ClickCell(p->Lbx_PstPst, 9);
    QCOMPARE(p->RowPst, 9);
    QCOMPARE(p->Txf_PstPstTtl->Text(), TtlPst[9]);
    const std::vector<uint8_t> moved = Snapshot();
    drive::Choose(p->Dcb_PstBpm, 81);
    QCOMPARE(ChangedBytes(moved), (QList<ByteChange>{PstByte(9, 76, moved[9 * 128 + 76], 120)}));
}

// Text, or a row of another list, dropped on the preset list: the list takes
// neither, and the page neither moves a record nor stays busy.
void TestPresetDrag::foreignDropsMoveNothing()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    f.LoadDistinctRecords();
    drive::ClickCell(p->Lbx_PstPst, 4);
    const std::vector<uint8_t> before = Snapshot();
    fw::ListBox& list = *p->Lbx_PstPst;

    QMimeData text;
    text.setText(QStringLiteral("Rec 9"));
    const QPoint at = listdrag::RowPoint(list, 7);
    QVERIFY(!listdrag::Enter(list, &text, at));
    QVERIFY(!listdrag::Drop(list, &text, at));

    fw::ListBox other(2);
    for (int r = 0; r < 10; ++r)
        other.AddRow(QStringList{QStringLiteral("row %1").arg(r)});
    other.SetAllowRowDragging(true);
    other.SetAllowRowReordering(true);
    other.resize(200, 300);
    other.show();
    ScriptedDrags drags;
    bool taken = true;
    drags.during = [&](QDrag& drag) -> Qt::DropAction {
        listdrag::Enter(list, drag.mimeData(), at);
        taken = listdrag::Drop(list, drag.mimeData(), at);
        return Qt::IgnoreAction;
    };
    listdrag::PickUp(other, 2);
    QCOMPARE(drags.Runs(), 1);
    QVERIFY(!taken);

    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(f.main.calls, QStringList{});
    QCOMPARE(p->DragPstIng, 0);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(p->RowPst, 4);
    QCOMPARE(list.SelectedRowIndex(), 4);
}

QTEST_MAIN(TestPresetDrag)
#include "tst_preset_drag.moc"
