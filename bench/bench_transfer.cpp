// Times a full load and a full dump against a simulated unit that answers at
// once, and Main.DisplayLoad on its own: what the editor itself spends, where
// a real unit's USB link needs seconds for the same blocks.
//
//   bench_transfer [runs]      (default 10; offscreen unless QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "device/link/UnitLink.h"
#include "device/link/UnitProtocol.h"
#include "model/Module1.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnit.h"

namespace {

struct Stats {
    double best = 0, median = 0, worst = 0;
};

Stats Summarize(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void Print(const char* what, const Stats& s, int blocks)
{
    std::printf("%-14s best %8.2f ms  median %8.2f ms  worst %8.2f ms", what, s.best, s.median, s.worst);
    if (blocks > 0)
        std::printf("   per block %6.2f us (median)", s.median * 1000.0 / blocks);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    SimulatedUnit unit;
    unit.fillPattern(7);
    unit::SetLink(&unit);
    ScriptedPrompts prompts;
    Ctn_Trn::WaitScaleForTests = 0.0;  // the opening wait is a pause, not work

    Main* m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    Ctn_Trn* trn = m->Ctn_Trn1;

    std::vector<double> load, dump, display, simulatedOnly;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;

        trn->ConnectDevice = 2;
        unit.clearRecords();
        prompts.Clear();
        prompts.AnswerBox(fw::BoxResult::Ok);
        prompts.AnswerBox(fw::BoxResult::Ok);
        t.start();
        trn->Btn_TransLoad_Action();
        load.push_back(t.nsecsElapsed() / 1e6);
        if (unit.messageCount() != 2916 || m->Lbl_Status->Text() != QStringLiteral("Data Load is complete.")) {
            std::fprintf(stderr, "load did not complete (%d messages)\n", unit.messageCount());
            return 1;
        }

        trn->ConnectDevice = 2;
        trn->Dcb_Dump1->SetSelectedRowIndex(0);  // All Data
        unit.clearRecords();
        prompts.Clear();
        prompts.AnswerBox(fw::BoxResult::Ok);
        prompts.AnswerBox(fw::BoxResult::Ok);
        t.start();
        trn->Btn_TransDump_Action();
        dump.push_back(t.nsecsElapsed() / 1e6);
        if (unit.resets() != 1) {
            std::fprintf(stderr, "dump did not complete\n");
            return 1;
        }

        t.start();
        m->DisplayLoad();
        display.push_back(t.nsecsElapsed() / 1e6);

        // The simulated unit's own share: the same 2,914 block exchanges
        // without the editor.
        unit.clearRecords();
        t.start();
        {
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
        }
        simulatedOnly.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("%d runs; load %d blocks, dump %d data blocks + %d headers\n", runs, Module1::TotalBlocks,
                Module1::TotalBlocks - 1, Module1::TotalItems - 1);
    Print("load", Summarize(load), Module1::TotalBlocks);
    Print("dump", Summarize(dump), Module1::TotalBlocks - 1 + Module1::TotalItems - 1);
    Print("DisplayLoad", Summarize(display), 0);
    Print("unit alone", Summarize(simulatedOnly), Module1::TotalBlocks);
    unit::SetLink(nullptr);
    return 0;
}
