// Times what the editor itself spends on the global page: Main.DisplayLoad
// with every page built, a user's click on a row of each of the page's lists
// (the click, the change of row and the refill of its popups), and the edits:
// a choice in a popup, a key in the device title field (the other pages'
// MIDI lists follow through ChangeDev), a SysEx byte typed in place.
//
//   bench_global [runs]      (default 20; offscreen unless QT_QPA_PLATFORM is set)
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/Main.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlbTables.h"

namespace {

struct Stats {
    double best = 0, median = 0, worst = 0;
};

Stats Summarize(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void Print(const char* what, const std::vector<double>& ms)
{
    const Stats s = Summarize(ms);
    std::printf("%-28s best %7.3f ms  median %7.3f ms  worst %7.3f ms  (%zu)\n", what, s.best, s.median, s.worst,
                ms.size());
}

// The repaint that follows is part of what the user waits for.
double Time(const std::function<void()>& act)
{
    QElapsedTimer t;
    t.start();
    act();
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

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
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r)
        ms.push_back(Time([&] { Choose(popup, r % 2 ? a : b); }));
    return ms;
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
            ms.push_back(Time([&] { Click(list, row, column); }));
        }
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    Main* m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    m->show();
    m->activateWindow();
    m->DisplayInitial();
    m->ActMainBtn(4);
    QApplication::processEvents();
    Ctn_Glb* g = m->Ctn_Glb1;

    std::vector<double> load;
    for (int r = 0; r < runs; ++r)
        load.push_back(Time([&] { m->DisplayLoad(); }));
    Print("DisplayLoad (all pages)", load);

    std::vector<double> glbOnly;
    for (int r = 0; r < runs; ++r)
        glbOnly.push_back(Time([&] { g->DisplayInitial(); }));
    Print("Ctn_Glb.DisplayInitial", glbOnly);

    Print("click MIDI settings row", ClickRows(g->Lbx_GlbMidi, runs));
    Print("click device row", ClickRows(g->Lbx_GlbDev, runs));
    Print("click OTHERS row", ClickRows(g->Lbx_GlbOth, runs));
    std::vector<double> maxBank;
    for (int r = 0; r < runs; ++r) {
        Click(g->Lbx_GlbOth, 0, 1);
        maxBank.push_back(Time([&] { Click(g->Lbx_GlbOth, 4, 1); }));
    }
    Print("click OTHERS Max.Bank row", maxBank);
    Print("click SysEx row title", ClickRows(g->Lbx_GlbSys, std::max(1, runs / 4), 0));

    Click(g->Lbx_GlbMidi, 2, 0);
    Print("choose Tempo CC#", ChooseRows(g->Dcb_GlbMidi2, 20, 128, runs));
    Click(g->Lbx_GlbMidi, 3, 0);
    Print("choose XPDL.1 source", ChooseRows(g->Dcb_GlbMidi1, 0, 1, runs));
    Click(g->Lbx_GlbDev, 3, 0);
    Print("choose device channel", ChooseRows(g->Dcb_GlbDev2, 4, 16, runs));
    Print("choose device PC# offset", ChooseRows(g->Dcb_GlbDev3, 0, 1, runs));
    std::vector<double> keys;
    for (int r = 0; r < runs; ++r)
        keys.push_back(Time([&] { QTest::keyClick(g->Txf_GlbDevTtl, r % 2 ? Qt::Key_A : Qt::Key_Backspace); }));
    Print("key in device title", keys);
    Click(g->Lbx_GlbOth, 4, 0);
    Print("choose Max.Bank", ChooseRows(g->Dcb_GlbOth, 0, 299, runs));
    Click(g->Lbx_GlbOth, 3, 0);
    Print("choose presets per song", ChooseRows(g->Dcb_GlbOth, 0, 3, runs));

    // A SysEx byte: the click that opens its editor, then the Return that
    // ends the edit and stores the byte (the list closes its editor once the
    // key has been handled: the pending events are part of it).
    std::vector<double> open, store;
    for (int r = 0; r < runs; ++r) {
        const int row = (7 * r) % 80, column = 1 + r % 16;
        open.push_back(Time([&] { Click(g->Lbx_GlbSys, row, column); }));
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
        store.push_back(Time([&] { QTest::keyClick(editor, Qt::Key_Return); }));
    }
    const glb::SysPlace last = glb::SysAt((7 * (runs - 1)) % 80, (runs - 1) % 16);
    if (Module1::DataSys[last.row][last.column] != 0x3C) {
        std::fprintf(stderr, "the SysEx byte was not stored\n");
        return 1;
    }
    Print("click SysEx byte (edit)", open);
    Print("Return in SysEx byte", store);
    return 0;
}
