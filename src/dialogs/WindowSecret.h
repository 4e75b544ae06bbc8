#pragma once
// The service window "Data Show": lists the raw bytes of any record once it
// has been unlocked. One instance at most; it is deleted when it closes.
#include <QWidget>

class WindowSecret : public QWidget {
    Q_OBJECT
public:
    // The open service window, or a new one (shown at once) when none is open.
    static WindowSecret* Instance();
    // Whether a service window is open; builds none.
    static bool Exists();

    ~WindowSecret() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    WindowSecret();
};
