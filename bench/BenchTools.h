#pragma once
// What every benchmark program shares: its start (the application, offscreen
// unless QT_QPA_PLATFORM is set, the number of runs from the command line, the
// main window with its opening wheel stopped), the timing of one act, and the
// report line of a figure: best, median and worst, and the target the editor
// has for it, where it has one.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/Main.h"

namespace bench {

// What a user may wait for, in milliseconds of editor work.
constexpr double ClickTarget = 10;    // a click, a key, a choice, a drop
constexpr double RefreshTarget = 50;  // the whole refresh after Load or Open
constexpr double NoTarget = 0;

namespace detail {

struct OffscreenUnlessSet {
    OffscreenUnlessSet()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

}  // namespace detail

// The program's application and its number of runs: the first argument, or
// `defaultRuns`. Make it first in main().
class Program : private detail::OffscreenUnlessSet {
public:
    Program(int& argc, char** argv, int defaultRuns)
        : m_app(argc, argv), runs(argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultRuns)
    {
    }

private:
    QApplication m_app;

public:
    const int runs;
};

// The main window, its opening wheel stopped so that the wheel's end never
// runs in the middle of a figure.
inline Main* MainWindow()
{
    Main* m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    return m;
}

// The main window as the opening screen's end leaves it, shown, on page
// `page` (0 transfer, 1 presets, 2 songs, 3 switches, 4 global).
inline Main* ShownOnPage(int page)
{
    Main* m = MainWindow();
    m->show();
    m->DisplayInitial();
    m->ActMainBtn(page);
    QApplication::processEvents();
    return m;
}

// Milliseconds of `act` with the events it leaves pending: the repaint is part
// of what the user waits for.
inline double Time(const std::function<void()>& act)
{
    QElapsedTimer t;
    t.start();
    act();
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

// Milliseconds of `act` alone.
inline double TimeAlone(const std::function<void()>& act)
{
    QElapsedTimer t;
    t.start();
    act();
    return t.nsecsElapsed() / 1e6;
}

// `act(r)` for each of `runs` runs, timed as Time does.
inline std::vector<double> Repeat(int runs, const std::function<void(int)>& act)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r)
        ms.push_back(Time([&] { act(r); }));
    return ms;
}

// The same, with `prepare(r)` run untimed before each act.
inline std::vector<double> Repeat(int runs, const std::function<void(int)>& prepare,
                                  const std::function<void(int)>& act)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        prepare(r);
        ms.push_back(Time([&] { act(r); }));
    }
    return ms;
}

struct Stats {
    double best = 0, median = 0, worst = 0;
};

inline Stats Summarize(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

namespace detail {

inline void Line(const char* what, const std::vector<double>& ms, double targetMs, int blocks)
{
    if (ms.empty()) {
        std::printf("%-28s no runs\n", what);
        return;
    }
    const Stats s = Summarize(ms);
    std::printf("%-28s best %8.3f ms  median %8.3f ms  worst %8.3f ms  (%zu)", what, s.best, s.median, s.worst,
                ms.size());
    if (targetMs > 0) {
        const char* verdict = s.worst < targetMs ? "met" : s.median < targetMs ? "median met, worst over" : "MISSED";
        std::printf("  target %g ms: %s", targetMs, verdict);
    }
    if (blocks > 0)
        std::printf("  per block %6.2f us (median)", s.median * 1000.0 / blocks);
    std::printf("\n");
}

}  // namespace detail

// One line: best, median and worst of `ms`, the number of samples, and how
// they stand against `targetMs` where there is one.
inline void Report(const char* what, const std::vector<double>& ms, double targetMs = NoTarget)
{
    detail::Line(what, ms, targetMs, 0);
}

// The same, with the median's share of each of `blocks` blocks.
inline void ReportPerBlock(const char* what, const std::vector<double>& ms, int blocks)
{
    detail::Line(what, ms, NoTarget, blocks);
}

// Repeat, then Report.
inline void Measure(const char* what, double targetMs, int runs, const std::function<void(int)>& act)
{
    Report(what, Repeat(runs, act), targetMs);
}

inline void Measure(const char* what, double targetMs, int runs, const std::function<void(int)>& prepare,
                    const std::function<void(int)>& act)
{
    Report(what, Repeat(runs, prepare, act), targetMs);
}

}  // namespace bench
