#pragma once
// The switch page built alone, in a shown window of its own, over the
// default image, with a recording main window in place of the real one.
#include <QApplication>
#include <QtTest/QTest>
#include <memory>
#include <random>
#include <vector>

#include "Drivers.h"
#include "ImageDiff.h"
#include "RecordingMain.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/switch/Ctn_Sw.h"

struct SwitchFixture {
    support::RecordingMain main;
    std::unique_ptr<QWidget> window;
    Ctn_Sw* page = nullptr;

    SwitchFixture()
    {
        Module1::ResetForTests();
        Module1::DataDefault();
        Module1::ReadTtl();
        window = std::make_unique<QWidget>();
        window->resize(1160, 675);
        page = new Ctn_Sw(window.get());
        page->FillControlArrays();
        page->Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Off);
        window->show();
        // Focus moves only inside the active window.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
        page->DisplayInitial();
        main.calls.clear();
    }

    // After a test changed the image: titles derived again, the page entered again.
    void Reshow()
    {
        Module1::ReadTtl();
        page->DisplayInitial();
        main.calls.clear();
    }

    // Every DataSw byte 255, or random bytes from a fixed seed; titles derived.
    static void HostileSwitches(int fill, unsigned seed = 11)
    {
        std::mt19937 rng(seed);
        for (auto& row : Module1::DataSw)
            for (uint8_t& b : row)
                b = fill >= 0 ? uint8_t(fill) : uint8_t(rng());
        for (uint8_t& b : Module1::DataPgTtl)
            b = fill >= 0 ? uint8_t(fill) : uint8_t(rng());
        Module1::ReadTtl();
    }

    // Section byte +k of the shown switch.
    static int SectionByte(int record, int norHld, int k) { return Module1::DataSw[record][norHld * 56 + k]; }

    // Where the design puts a control: page coordinates and size.
    QRect PageRect(const QWidget* w) const { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }
};
