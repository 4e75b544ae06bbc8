// Times the switch page's own work for what a user does on it: a click on a
// switch (ActSw), a page button, and the page's part of a refresh after Load
// or Open (DisplayInitial), plus Main.DisplayLoad as a whole.
//
//   bench_switch [runs]      (default 200; offscreen unless QT_QPA_PLATFORM is set)
#include "BenchTools.h"
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 200);
    const int runs = program.runs;

    Main* m = bench::ShownOnPage(3);
    Ctn_Sw* page = m->Ctn_Sw1;
    // Busy switches: every one an IA switch with twelve messages.
    for (auto& r : Module1::DataSw) {
        r[0] = 2;
        for (int j = 0; j < 12; ++j) {
            r[8 + 4 * j] = uint8_t(0x20 + j % 16);
            r[9 + 4 * j] = uint8_t(j);
            r[10 + 4 * j] = 127;
        }
    }
    m->DisplayLoad();
    QApplication::processEvents();

    const double click = bench::ClickTarget;
    bench::Measure("ActSw (switch click)", click, runs, [&](int r) { page->ActSw(r % 9); });
    bench::Measure("page button", click, runs, [&](int r) {
        if ((r / 7) % 2 == 0)
            page->Btn_SwPgUp_Action();
        else
            page->Btn_SwPgDw_Action();
    });
    bench::Measure("Press popup to Hold", click, runs, [&](int r) {
        page->ActSw(r % 9);
        page->Dcb_SwProp1->SetSelectedRowIndex(1);
    });
    bench::Measure("Ctn_Sw.DisplayInitial", bench::NoTarget, runs, [&](int) { page->DisplayInitial(); });
    bench::Measure("Main.DisplayLoad", bench::RefreshTarget, std::max(1, runs / 10), [&](int) { m->DisplayLoad(); });
    return 0;
}
