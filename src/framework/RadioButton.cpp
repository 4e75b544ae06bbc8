#include "framework/RadioButton.h"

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

}  // namespace fw
