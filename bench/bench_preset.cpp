// Times what the editor itself spends on the preset page: the whole refresh
// after Load or Open (Main.DisplayLoad, every page rebuilt), a user picking
// another preset in the list (Lbx_PstPst_Change), a dragged preset dropped
// two rows down (the records move, the page and the song page's titles are
// redrawn) and the largest copy, "All" onto "All Preset".
//
//   bench_preset [runs]      (default 20; offscreen unless QT_QPA_PLATFORM is set)
#include <random>

#include "BenchTools.h"
#include "model/Module1.h"
#include "pages/preset/Ctn_Pst.h"

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 20);
    const int runs = program.runs;

    Main* m = bench::ShownOnPage(1);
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
        load.push_back(bench::TimeAlone([&] { m->DisplayLoad(); }));
        QApplication::processEvents();

        // What a click on a row runs: the list's selection raises the handler.
        const int row = 1 + (r * 37) % 869;
        change.push_back(bench::TimeAlone([&] { p->Lbx_PstPst->SetSelectedRowIndex(row); }));
        if (p->RowPst != row) {
            std::fprintf(stderr, "the preset was not shown (%lld)\n", static_cast<long long>(p->RowPst));
            return 1;
        }
        QApplication::processEvents();

        drop.push_back(bench::TimeAlone([&] {
            p->Lbx_PstPst_DragRow(row);
            p->Lbx_PstPst_DragEnter();
            p->Lbx_PstPst_DragReorderRows(row + 2, -1);
            p->Lbx_PstPst_DropObjectOnRow();
            p->Lbx_PstPst_DragFinished();
        }));
        QApplication::processEvents();

        Module1::CopyArea = 0;
        Module1::CopyAdd = 871;
        Module1::CopyDone = 2;
        copyAll.push_back(bench::TimeAlone([&] { p->Tmr_CopyPst_Action(); }));
        QApplication::processEvents();
        Module1::RestoreImage(loaded);  // the next run starts from the loaded image again
    }
    bench::Report("Main.DisplayLoad", load, bench::RefreshTarget);
    bench::Report("Lbx_PstPst_Change", change, bench::ClickTarget);
    bench::Report("drop two rows down", drop, bench::ClickTarget);
    bench::Report("copy All to All Preset", copyAll, bench::ClickTarget);
    return 0;
}
