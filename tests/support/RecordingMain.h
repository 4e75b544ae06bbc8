/*
 * Takes the main window's place behind fw::MainSeam, from construction to destruction. The
 * overrides that change something append a line to `calls`, with numbers formatted by Log, so a
 * test can compare a whole sequence of requests with a list of strings. SetStatus also keeps its
 * text, which Status() hands back without leaving a line.
 */
#pragma once
// A main window for tests of a page built alone: it keeps the status line and
// records every other request, in order, as "Name(argument)".
#include <QStringList>

#include "framework/MainSeam.h"

namespace support {

class RecordingMain final : public fw::MainSeam {
public:
    RecordingMain() { fw::InstallMainWindow(this); }
    // Uninstalls whatever is installed at that moment, so the lifetimes of two instances must not
    // overlap.
    ~RecordingMain() override { fw::InstallMainWindow(nullptr); }

    QStringList calls;
    QString status;

    void SetStatus(const QString& text) override { status = text; calls << QStringLiteral("SetStatus(%1)").arg(text); }
    QString Status() const override { return status; }
    void SetProgress(int64_t p) override { Log("SetProgress", p); }
    void ClearProgress() override { calls << QStringLiteral("ClearProgress()"); }
    void SetProgressBar(int64_t v) override { Log("SetProgressBar", v); }
    void SetPercentText(int64_t p) override { Log("SetPercentText", p); }
    void SetConnectColor(unsigned rgb) override { Log("SetConnectColor", rgb); }
    void EnBtnRr(int64_t f) override { Log("EnBtnRr", f); }
    void DisplayNew() override { calls << QStringLiteral("DisplayNew()"); }
    void DisplayLoad() override { calls << QStringLiteral("DisplayLoad()"); }
    void ResetConnect() override { calls << QStringLiteral("ResetConnect()"); }
    void ChangePstTtl(int64_t p) override { Log("ChangePstTtl", p); }
    void ChangeSwTtl(int64_t k) override { Log("ChangeSwTtl", k); }
    void ChangeDev(int64_t d) override { Log("ChangeDev", d); }
    void ChangeSetTtl(int64_t s) override { Log("ChangeSetTtl", s); }
    void ChangeSngPis(int64_t i) override { Log("ChangeSngPis", i); }

private:
    // Values are written in decimal, colours too: SetConnectColor(0xFF) is recorded as
    // "SetConnectColor(255)".
    void Log(const char* name, long long v) { calls << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(v); }
};

}  // namespace support
