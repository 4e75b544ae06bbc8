// Times the song and setlist page's work inside the editor: the whole
// editor's DisplayLoad (this page fills over 2,600 list rows of it), and the
// user's clicks on the page, as the editor handles them: picking another song,
// another preset slot, another setlist, a preset put into a slot by a double
// click, a key typed into the song title, a drop in each of the four
// editable lists, a song and a setlist copy, each with the repaint it causes.
//
//   bench_songs [runs]      (default 50; offscreen unless QT_QPA_PLATFORM is set)
#include <QtTest/QTest>

#include "BenchTools.h"
#include "device/Ctn_Trn.h"
#include "model/Module1.h"
#include "pages/songs/Ctn_Ss.h"

namespace {

// Runs `act` `runs` times (`prepare` untimed before each) and prints the
// figures; each act is a user's.
void Measure(const char* what, int runs, const std::function<void(int)>& prepare, const std::function<void(int)>& act)
{
    bench::Measure(what, bench::ClickTarget, runs, prepare, act);
}

QPoint RowCentre(fw::ListBox* l, int row)
{
    l->scrollTo(l->model()->index(row, 1));
    return l->visualRect(l->model()->index(row, 1)).center();
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 50);
    const int runs = program.runs;

    Main* m = bench::MainWindow();
    m->DisplayInitial();
    m->Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    Ctn_Ss* s = m->Ctn_Ss1;

    // Loaded from a file or the unit: the song page is hidden behind the transfer page.
    m->ActMainBtn(0);
    bench::Measure("DisplayLoad (whole editor)", bench::RefreshTarget, std::max(5, runs / 5),
                   [&](int) { m->DisplayLoad(); });

    m->ActMainBtn(2);
    QCoreApplication::processEvents();
    auto settle = [&](int) { QCoreApplication::processEvents(); };
    Measure("pick a song (click)", runs, settle, [&](int r) {
        fw::ListBox* l = s->Lbx_SsSng;
        const int row = 1 + (r * 37) % 20;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, row));
    });
    Measure("pick a song (handler)", runs, settle, [&](int r) { s->Lbx_SsSng->SetSelectedRowIndex(100 + r); });
    Measure("pick a preset slot (click)", runs, settle, [&](int r) {
        fw::ListBox* l = s->Lbx_SsPstInSng;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, r % l->RowCount()));
    });
    Measure("pick a setlist (click)", runs, settle, [&](int r) {
        fw::ListBox* l = s->Lbx_SsSet;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, r % 8));
    });
    Measure("assign a preset (dbl-click)", runs, settle, [&](int r) {
        fw::ListBox* l = s->Lbx_SsAvPst;
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, r % 8));
    });
    s->Txf_SsSngTtl->setFocus();
    Measure("type into the song title", runs, settle, [&](int r) {
        QTest::keyClick(s->Txf_SsSngTtl, char('a' + r % 26));
        if (s->Txf_SsSngTtl->Text().size() >= 16)
            s->Txf_SsSngTtl->SetText(QString());
    });

    // A drop as the list raises it: pick-up, landing, drop, end of the drag.
    Measure("drop a song (2 rows on)", runs / 5 + 1, settle, [&](int r) {
        s->Lbx_SsSng_DragRow(r % 5);
        s->Lbx_SsSng_DragReorderRows(r % 5 + 2);
        s->Lbx_SsSng_DropObjectOnRow();
        s->Lbx_SsSng_DragFinished();
    });
    Measure("drop a preset slot", runs, settle, [&](int) {
        s->Lbx_SsPstInSng_DragRow(2);
        s->Lbx_SsPstInSng_DragReorderRows(0);
        s->Lbx_SsPstInSng_DropObjectOnRow();
        s->Lbx_SsPstInSng_DragFinished();
    });
    Measure("drop a setlist (63 to 0)", runs, settle, [&](int) {
        s->Lbx_SsSet_DragRow(63);
        s->Lbx_SsSet_DragReorderRows(0);
        s->Lbx_SsSet_DropObjectOnRow();
        s->Lbx_SsSet_DragFinished();
    });
    Measure("drop a song slot", runs, settle, [&](int) {
        s->Lbx_SsSngInSet_DragRow(10);
        s->Lbx_SsSngInSet_DragReorderRows(3);
        s->Lbx_SsSngInSet_DropObjectOnRow();
        s->Lbx_SsSngInSet_DragFinished();
    });
    // The copy's own tick, once the dialog has answered.
    Measure("song copy (tick)", runs, [&](int r) {
        Module1::CopyDone = 2;
        Module1::CopyAdd = 100 + r;
        s->Tmr_CopySng->SetRunMode(fw::Timer::RunModes::Multiple);
    }, [&](int) { s->Tmr_CopySng_Action(); });
    Measure("setlist copy (tick)", runs, [&](int r) {
        Module1::CopyDone = 2;
        Module1::CopyAdd = r % 64;
        s->Tmr_CopySet->SetRunMode(fw::Timer::RunModes::Multiple);
    }, [&](int) { s->Tmr_CopySet_Action(); });
    return 0;
}
