#include "framework/MainSeam.h"

namespace fw {

namespace {

class NoMainWindow final : public MainSeam {
public:
    // Kept so that Status() returns the last text set even without a window.
    void SetStatus(const QString& text) override { m_status = text; }
    QString Status() const override { return m_status; }
    void SetProgress(int64_t) override {}
    void ClearProgress() override {}
    void SetProgressBar(int64_t) override {}
    void SetPercentText(int64_t) override {}
    void SetConnectColor(unsigned) override {}
    void EnBtnRr(int64_t) override {}
    void DisplayNew() override {}
    void DisplayLoad() override {}
    void ResetConnect() override {}
    void ChangePstTtl(int64_t) override {}
    void ChangeSwTtl(int64_t) override {}
    void ChangeDev(int64_t) override {}
    void ChangeSetTtl(int64_t) override {}
    void ChangeSngPis(int64_t) override {}

private:
    QString m_status;
};

NoMainWindow s_none;
MainSeam* s_installed = nullptr;

}  // namespace

MainSeam& MainWindow()
{
    return s_installed ? *s_installed : s_none;
}

void InstallMainWindow(MainSeam* m)
{
    // Not owned: install nullptr before destroying m, or MainWindow() returns a dangling
    // reference.
    s_installed = m;
}

}  // namespace fw
