// Times what the editor itself spends on the preset page: the whole refresh
// after Load or Open (Main.DisplayLoad, every page rebuilt), a user picking
// another preset in the list (Lbx_PstPst_Change), a dragged preset dropped
// two rows down (the records move, the page and the song page's titles are
// redrawn) and the largest copy, "All" onto "All Preset".
//
//   bench_preset [runs]      (default 20; offscreen unless QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "core/Main.h"
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"

namespace {

// Best, median and worst of the runs, in milliseconds.
void Report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-24s best %8.3f ms  median %8.3f ms  worst %8.3f ms\n", what, ms.front(), ms[ms.size() / 2],
                ms.back());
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
    m->DisplayInitial();
    m->show();
    Ctn_Pst* p = m->Ctn_Pst1;

    // A loaded image: every preset with its pedals set, MIDI slots in use and
    // a title, so every fill has its full work to do.
    std::mt19937 rng(3);
    for (int r = 0; r <= 870; ++r) {
        uint8_t* rec = Module1::DataPst[r];
        for (int i = 0; i < 16; ++i)
            rec[i] = uint8_t(rng());
        for (int k = 0; k < 16; ++k) {
            rec[16 + 3 * k] = uint8_t(((k % 7) + 1) * 16 + k % 16);
            rec[17 + 3 * k] = uint8_t(rng() % 100);
            rec[18 + 3 * k] = uint8_t(rng() % 128);
        }
        for (int j : {64, 70}) {
            rec[j] = 1;
            rec[j + 1] = uint8_t(rng() % 16);
        }
        rec[76] = uint8_t(40 + r % 170);
        Module1::StoreTitle(rec + 78, QStringLiteral("Preset %1").arg(r));
    }

    const std::vector<uint8_t> loaded = Module1::SnapshotImage();
    std::vector<double> load, change, drop, copyAll;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        m->DisplayLoad();
        load.push_back(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();

        // What a click on a row runs: the list's selection raises the handler.
        const int row = 1 + (r * 37) % 869;
        t.start();
        p->Lbx_PstPst->SetSelectedRowIndex(row);
        change.push_back(t.nsecsElapsed() / 1e6);
        if (p->RowPst != row) {
            std::fprintf(stderr, "the preset was not shown (%lld)\n", static_cast<long long>(p->RowPst));
            return 1;
        }
        QApplication::processEvents();

        t.start();
        p->Lbx_PstPst_DragRow(row);
        p->Lbx_PstPst_DragEnter();
        p->Lbx_PstPst_DragReorderRows(row + 2, -1);
        p->Lbx_PstPst_DropObjectOnRow();
        p->Lbx_PstPst_DragFinished();
        drop.push_back(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();

        Module1::CopyArea = 0;
        Module1::CopyAdd = 871;
        Module1::CopyDone = 2;
        t.start();
        p->Tmr_CopyPst_Action();
        copyAll.push_back(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();
        Module1::RestoreImage(loaded);  // the next run starts from the loaded image again
    }
    Report("Main.DisplayLoad", load);
    Report("Lbx_PstPst_Change", change);
    Report("drop two rows down", drop);
    Report("copy All to All Preset", copyAll);
    return 0;
}
