// Times what the editor itself spends on the global page: Main.DisplayLoad
// with every page built, a user's click on a row of each of the page's lists
// (the click, the change of row and the refill of its popups), and the edits:
// a choice in a popup, a key in the device title field (the other pages'
// MIDI lists follow through ChangeDev), a SysEx byte typed in place.
//
//   bench_global [runs]      (default 20; offscreen unless QT_QPA_PLATFORM is set)
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "BenchTools.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlbTables.h"

namespace {

// A popup row picked as Return does in the popup's open list.
void Choose(fw::PopupMenu* popup, int row)
{
    QAbstractItemView* view = popup->view();
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Alternates between two rows so that every pick is a change.
std::vector<double> ChooseRows(fw::PopupMenu* popup, int a, int b, int runs)
{
    return bench::Repeat(runs, [&](int r) { Choose(popup, r % 2 ? a : b); });
}

void Click(fw::ListBox* list, int row, int column)
{
    QTableWidgetItem* it = list->item(row, column);
    list->scrollToItem(it);
    const QPoint at = list->visualItemRect(it).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Clicks rows in turn so that each click changes the selected row.
std::vector<double> ClickRows(fw::ListBox* list, int runs, int column = 1)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        for (int row = 0; row < list->RowCount(); ++row) {
            list->scrollToItem(list->item(row, column));
            QApplication::processEvents();
            ms.push_back(bench::Time([&] { Click(list, row, column); }));
        }
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 20);
    const int runs = program.runs;

    Main* m = bench::ShownOnPage(4);
    m->activateWindow();  // active, as a user's window is, for the keys below
    QApplication::processEvents();
    Ctn_Glb* g = m->Ctn_Glb1;

    bench::Measure("DisplayLoad (all pages)", bench::RefreshTarget, runs, [&](int) { m->DisplayLoad(); });
    bench::Measure("Ctn_Glb.DisplayInitial", bench::NoTarget, runs, [&](int) { g->DisplayInitial(); });

    const double click = bench::ClickTarget;
    bench::Report("click MIDI settings row", ClickRows(g->Lbx_GlbMidi, runs), click);
    bench::Report("click device row", ClickRows(g->Lbx_GlbDev, runs), click);
    bench::Report("click OTHERS row", ClickRows(g->Lbx_GlbOth, runs), click);
    bench::Measure("click OTHERS Max.Bank row", click, runs, [&](int) { Click(g->Lbx_GlbOth, 0, 1); },
                   [&](int) { Click(g->Lbx_GlbOth, 4, 1); });
    bench::Report("click SysEx row title", ClickRows(g->Lbx_GlbSys, std::max(1, runs / 4), 0), click);

    Click(g->Lbx_GlbMidi, 2, 0);
    bench::Report("choose Tempo CC#", ChooseRows(g->Dcb_GlbMidi2, 20, 128, runs), click);
    Click(g->Lbx_GlbMidi, 3, 0);
    bench::Report("choose XPDL.1 source", ChooseRows(g->Dcb_GlbMidi1, 0, 1, runs), click);
    Click(g->Lbx_GlbDev, 3, 0);
    bench::Report("choose device channel", ChooseRows(g->Dcb_GlbDev2, 4, 16, runs), click);
    bench::Report("choose device PC# offset", ChooseRows(g->Dcb_GlbDev3, 0, 1, runs), click);
    bench::Measure("key in device title", click, runs,
                   [&](int r) { QTest::keyClick(g->Txf_GlbDevTtl, r % 2 ? Qt::Key_A : Qt::Key_Backspace); });
    Click(g->Lbx_GlbOth, 4, 0);
    bench::Report("choose Max.Bank", ChooseRows(g->Dcb_GlbOth, 0, 299, runs), click);
    Click(g->Lbx_GlbOth, 3, 0);
    bench::Report("choose presets per song", ChooseRows(g->Dcb_GlbOth, 0, 3, runs), click);

    // A SysEx byte: the click that opens its editor, then the Return that
    // ends the edit and stores the byte (the list closes its editor once the
    // key has been handled: the pending events are part of it).
    std::vector<double> open, store;
    for (int r = 0; r < runs; ++r) {
        const int row = (7 * r) % 80, column = 1 + r % 16;
        open.push_back(bench::Time([&] { Click(g->Lbx_GlbSys, row, column); }));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->Lbx_GlbSys->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        if (!editor) {
            std::fprintf(stderr, "no editor opened\n");
            return 1;
        }
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("3C"));
        store.push_back(bench::Time([&] { QTest::keyClick(editor, Qt::Key_Return); }));
    }
    const glb::SysPlace last = glb::SysAt((7 * (runs - 1)) % 80, (runs - 1) % 16);
    if (Module1::DataSys[last.row][last.column] != 0x3C) {
        std::fprintf(stderr, "the SysEx byte was not stored\n");
        return 1;
    }
    bench::Report("click SysEx byte (edit)", open, click);
    bench::Report("Return in SysEx byte", store, click);
    return 0;
}
