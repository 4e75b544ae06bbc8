#pragma once
// A turn of the mouse wheel as the platform delivers one: to the window,
// which hands it to the widget under the pointer; a widget that ignores it
// passes it on to its parent (Qt does so only for the platform's own events,
// so it is marked as one and given to notify, which keeps the mark, as
// QTest does for its widget mouse events).
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace wheel {

// One notch over the centre of `w`, whose window is shown: up turns away from
// the user (the list above), down towards.
inline void Turn(QWidget* w, bool up)
{
    QWidget* top = w->window();
    const QPoint centre = w->rect().center();
    QWheelEvent e(w->mapTo(top, centre), w->mapToGlobal(centre), QPoint(), QPoint(0, up ? 120 : -120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(top->windowHandle(), &e);
}

// Counts the wheel events that reach a widget, whatever becomes of them.
class Arrivals : public QObject {
public:
    explicit Arrivals(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel)
            ++count;
        return false;
    }
};

}  // namespace wheel
