#pragma once
// What a page, the transfer page or a dialog may ask of the main window, and
// nothing more. The main window installs itself; until then (and in tests of
// a page built alone) a do-nothing stand-in answers, or a test installs a
// recording one.
#include <QString>
#include <cstdint>

namespace fw {

class MainSeam {
public:
    virtual ~MainSeam() = default;

    // The status line.
    virtual void SetStatus(const QString& text) = 0;
    virtual QString Status() const = 0;
    // The percentage text ("n %") and the progress bar, always together.
    virtual void SetProgress(int64_t percent) = 0;
    // Empty percentage text, bar at 0.
    virtual void ClearProgress() = 0;
    // One of the two alone, for the few steps that write only one: the bar
    // (the text keeps what it shows) or the text "n %" (the bar keeps its value).
    virtual void SetProgressBar(int64_t value) = 0;
    virtual void SetPercentText(int64_t percent) = 0;
    // Fill colour of the connection indicator, &hRRGGBB.
    virtual void SetConnectColor(unsigned rgb) = 0;
    // Enables (1) or disables (0) the five page buttons.
    virtual void EnBtnRr(int64_t f) = 0;

    virtual void DisplayNew() = 0;
    virtual void DisplayLoad() = 0;
    virtual void ResetConnect() = 0;

    // Notifications after an edit that shows on other pages.
    virtual void ChangePstTtl(int64_t p) = 0;
    virtual void ChangeSwTtl(int64_t k) = 0;
    virtual void ChangeDev(int64_t d) = 0;
    virtual void ChangeSetTtl(int64_t s) = 0;
    virtual void ChangeSngPis(int64_t i) = 0;
};

// The installed main window, or the do-nothing stand-in.
MainSeam& MainWindow();
// Installs m (nullptr puts the stand-in back). The caller keeps ownership.
void InstallMainWindow(MainSeam* m);

}  // namespace fw
