// Reordering presets by dragging: the record move, and the drag's flags from
// start to end. The list's notifications are delivered here in the order a
// row drag raises them: DragRow, DragEnter / DragExit, DragReorderRows,
// DropObjectOnRow, and the end of the drag.
#include <QtTest>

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
    ClickRow(p->Lbx_PstPst, 1);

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
    ClickRow(p->Lbx_PstPst, 9);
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
    ClickRow(p->Lbx_PstPst, 2);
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

QTEST_MAIN(TestPresetDrag)
#include "tst_preset_drag.moc"
