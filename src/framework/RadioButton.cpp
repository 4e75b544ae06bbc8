#include "framework/RadioButton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace fw {

RadioButton::RadioButton(QWidget* parent) : RadioButton(QString(), parent) {}

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    // clicked comes from the user only, never from setChecked.
    connect(this, &QAbstractButton::clicked, this, &RadioButton::Action);
}

void RadioButton::SetValue(bool on)
{
    if (on || !isChecked()) {
        setChecked(on);
        return;
    }
    // Qt keeps the checked button of an exclusive group checked; code may
    // still turn the whole group off.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void RadioButton::focusInEvent(QFocusEvent* e)
{
    // Qt takes the Tab stop from every other button of the group here; each
    // button that takes the focus by a click gets it back.
    QRadioButton::focusInEvent(e);
    if (!parentWidget())
        return;
    for (RadioButton* b : parentWidget()->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly))
        if (b->focusPolicy() & Qt::ClickFocus)
            b->setFocusPolicy(Qt::StrongFocus);
}

void RadioButton::keyPressEvent(QKeyEvent* e)
{
    QRadioButton::keyPressEvent(e);
    const int k = e->key();
    if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Left && k != Qt::Key_Right)
        return;
    // Qt's arrows choose only when they leave the button that is on; from
    // one that is off they would move the focus alone.
    auto* to = qobject_cast<RadioButton*>(QApplication::focusWidget());
    if (to && to != this && to->parentWidget() == parentWidget() && to->autoExclusive() && !to->isChecked())
        to->click();
}

}  // namespace fw
