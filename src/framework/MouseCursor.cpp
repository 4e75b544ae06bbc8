/*
 * Sets or clears a widget's pointing hand and reads the choice back from the widget.
 */
#include "framework/MouseCursor.h"

#include <QWidget>

namespace fw {

void SetMouseCursor(QWidget* w, MouseCursor c)
{
    if (!w)
        return;
    if (c == MouseCursor::Finger)
        w->setCursor(Qt::PointingHandCursor);
    else
        w->unsetCursor();
}

MouseCursor MouseCursorOf(const QWidget* w)
{
    // cursor() also reports an inherited cursor; the attribute marks the widget's own.
    if (w && w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor)
        return MouseCursor::Finger;
    return MouseCursor::Standard;
}

}  // namespace fw
