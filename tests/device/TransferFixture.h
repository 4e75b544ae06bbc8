#pragma once
// The transfer page inside the real main window, with a simulated unit in
// place of hidapi and scripted prompts in place of message boxes and dialogs.
// Timers that would run on their own (the opening wheel and the connection
// poll) are off, so every test drives the poll itself.
#include "SimulatedUnit.h"
#include "ScriptedPrompts.h"
#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "device/link/UnitLink.h"
#include "model/Module1.h"

struct TransferFixture {
    SimulatedUnit unit;
    ScriptedPrompts prompts;
    Main* main = nullptr;
    Ctn_Trn* trn = nullptr;

    explicit TransferFixture(double waitScale = 0.0)
    {
        unit::SetLink(&unit);
        Ctn_Trn::WaitScaleForTests = waitScale;
        main = Main::Instance();
        trn = main->Ctn_Trn1;
        main->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
        trn->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        Module1::ForceQuit = 0;
    }
    ~TransferFixture()
    {
        trn->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        unit::SetLink(nullptr);
        Ctn_Trn::WaitScaleForTests = 1.0;
    }

    // One connection poll against the simulated unit, then a clean transcript.
    void Poll()
    {
        trn->Tmr_Connect_Action();
        trn->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        unit.clearRecords();
    }
};
