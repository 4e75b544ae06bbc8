#include "framework/Timer.h"

#include <QCoreApplication>

namespace fw {

Timer::Timer(QObject* parent) : QObject(parent)
{
    // A coarse timer may fire up to 5 % early; a wait of N ms must last N ms.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_period);
    connect(&m_timer, &QTimer::timeout, this, &Timer::Fire);
}

Timer::Timer(RunModes mode, int periodMs, QObject* parent) : Timer(parent)
{
    SetPeriod(periodMs);
    SetRunMode(mode);
}

void Timer::SetRunMode(RunModes mode)
{
    m_mode = mode;
    if (mode == RunModes::Off) {
        m_timer.stop();
        return;
    }
    m_timer.setSingleShot(mode == RunModes::Single);
    m_timer.start(m_period);
}

void Timer::SetPeriod(int ms)
{
    m_period = ms < 0 ? 0 : ms;
    // setInterval restarts a running timer with the new period.
    m_timer.setInterval(m_period);
}

void Timer::Fire()
{
    // Off before the handler runs, so the handler may start it again.
    if (m_mode == RunModes::Single)
        m_mode = RunModes::Off;
    emit Action();
}

void RunPendingEvents()
{
    QCoreApplication::processEvents();
}

}  // namespace fw
