// Times the switch page's own work for what a user does on it: a click on a
// switch (ActSw), a page button, and the page's part of a refresh after Load
// or Open (DisplayInitial), plus Main.DisplayLoad as a whole.
//
//   bench_switch [runs]      (default 200; offscreen unless QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/Main.h"
#include "model/Module1.h"
#include "pages/switch/Ctn_Sw.h"

namespace {

void Measure(const char* what, int runs, const std::function<void(int)>& act)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        act(r);
        QApplication::processEvents();  // the repaint is part of the click
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-22s best %8.3f ms  median %8.3f ms  worst %8.3f ms\n", what, ms.front(), ms[ms.size() / 2],
                ms.back());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    Main* m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    m->show();
    m->DisplayInitial();
    m->ActMainBtn(3);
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

    Measure("ActSw (switch click)", runs, [&](int r) { page->ActSw(r % 9); });
    Measure("page button", runs, [&](int r) {
        if ((r / 7) % 2 == 0)
            page->Btn_SwPgUp_Action();
        else
            page->Btn_SwPgDw_Action();
    });
    Measure("Press popup to Hold", runs, [&](int r) {
        page->ActSw(r % 9);
        page->Dcb_SwProp1->SetSelectedRowIndex(1);
    });
    Measure("Ctn_Sw.DisplayInitial", runs, [&](int) { page->DisplayInitial(); });
    Measure("Main.DisplayLoad", std::max(1, runs / 10), [&](int) { m->DisplayLoad(); });
    return 0;
}
