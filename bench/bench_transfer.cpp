// Times a full load and a full dump against a simulated unit that answers at
// once, and Main.DisplayLoad on its own: what the editor itself spends, where
// a real unit's USB link needs seconds for the same blocks.
//
//   bench_transfer [runs]      (default 10; offscreen unless QT_QPA_PLATFORM is set)
#include "BenchTools.h"
#include "device/Ctn_Trn.h"
#include "device/link/UnitLink.h"
#include "device/link/UnitProtocol.h"
#include "model/Module1.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnit.h"

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 10);
    const int runs = program.runs;

    SimulatedUnit unit;
    unit.fillPattern(7);
    unit::SetLink(&unit);
    ScriptedPrompts prompts;
    Ctn_Trn::WaitScaleForTests = 0.0;  // the opening wait is a pause, not work

    Main* m = bench::MainWindow();
    Ctn_Trn* trn = m->Ctn_Trn1;

    // A unit the poll has found, and OK to the question and to the closing box.
    auto ready = [&] {
        trn->ConnectDevice = 2;
        unit.clearRecords();
        prompts.Clear();
        prompts.AnswerBox(fw::BoxResult::Ok);
        prompts.AnswerBox(fw::BoxResult::Ok);
    };

    std::vector<double> load, dump, display, simulatedOnly;
    for (int r = 0; r < runs; ++r) {
        ready();
        load.push_back(bench::TimeAlone([&] { trn->Btn_TransLoad_Action(); }));
        if (unit.messageCount() != 2916 || m->Lbl_Status->Text() != QStringLiteral("Data Load is complete.")) {
            std::fprintf(stderr, "load did not complete (%d messages)\n", unit.messageCount());
            return 1;
        }

        trn->Dcb_Dump1->SetSelectedRowIndex(0);  // All Data
        ready();
        dump.push_back(bench::TimeAlone([&] { trn->Btn_TransDump_Action(); }));
        if (unit.resets() != 1) {
            std::fprintf(stderr, "dump did not complete\n");
            return 1;
        }

        display.push_back(bench::TimeAlone([&] { m->DisplayLoad(); }));

        // The simulated unit's own share: the same 2,914 block exchanges
        // without the editor.
        unit.clearRecords();
        simulatedOnly.push_back(bench::TimeAlone([&] {
            auto h = unit.Open(unit::VendorId, unit::ProductId);
            unit::AnswerBuffer buffer{};
            for (const Module1::AreaInfo& a : Module1::Areas)
                for (int item = 0; item < a.items; ++item)
                    for (int b = 0; b < a.blocksPerItem; ++b) {
                        const unit::Report q = b == 0 ? unit::BlockRequest(a.area, item) : unit::NextBlockRequest();
                        h->Write(q);
                        h->SetNonBlocking(true);
                        h->Read(buffer, 100);
                    }
        }));
    }

    std::printf("%d runs; load %d blocks, dump %d data blocks + %d headers\n", runs, Module1::TotalBlocks,
                Module1::TotalBlocks - 1, Module1::TotalItems - 1);
    bench::ReportPerBlock("load", load, Module1::TotalBlocks);
    bench::ReportPerBlock("dump", dump, Module1::TotalBlocks - 1 + Module1::TotalItems - 1);
    bench::Report("DisplayLoad", display, bench::RefreshTarget);
    bench::ReportPerBlock("unit alone", simulatedOnly, Module1::TotalBlocks);
    unit::SetLink(nullptr);
    return 0;
}
