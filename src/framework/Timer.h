#pragma once
#include <QObject>
#include <QTimer>

namespace fw {

// A timer with the run modes the designs use. Setting a mode other than Off
// (re)starts it with the current period.
class Timer : public QObject {
    Q_OBJECT
public:
    enum class RunModes { Off, Single, Multiple };

    explicit Timer(QObject* parent = nullptr);
    Timer(RunModes mode, int periodMs, QObject* parent = nullptr);

    void SetRunMode(RunModes mode);
    RunModes RunMode() const { return m_mode; }
    void SetPeriod(int ms);
    int Period() const { return m_period; }

signals:
    void Action();

private:
    void Fire();
    QTimer m_timer;
    RunModes m_mode = RunModes::Off;
    int m_period = 1000;
};

// Runs the events that are pending, once, from inside a handler.
void RunPendingEvents();

}  // namespace fw
