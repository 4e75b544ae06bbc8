#include "dialogs/WindowSecret.h"

#include <QCloseEvent>
#include <QPalette>

namespace {
WindowSecret* s_window = nullptr;
}

WindowSecret* WindowSecret::Instance()
{
    if (!s_window)
        s_window = new WindowSecret;
    return s_window;
}

bool WindowSecret::Exists()
{
    return s_window != nullptr;
}

WindowSecret::WindowSecret() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Data Show"));
    setFixedSize(1200, 400);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Designed visible: shown, not modally, once built.
    show();
}

WindowSecret::~WindowSecret()
{
    if (s_window == this)
        s_window = nullptr;
}

void WindowSecret::closeEvent(QCloseEvent* e)
{
    // Closed at once: from here on it counts as gone, although Qt deletes it
    // only on the next turn of the event loop.
    if (s_window == this)
        s_window = nullptr;
    QWidget::closeEvent(e);
}
