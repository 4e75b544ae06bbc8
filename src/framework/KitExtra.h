#pragma once
// Kit factories for the check box and the option buttons, built from a design
// entry like the rest of the kit (src/framework/Kit.h).
#include <QString>
#include <QWidget>

#include "framework/CheckBox.h"
#include "framework/Kit.h"
#include "framework/RadioButton.h"

namespace fw {

// Unticked; `caption` may be empty (a separate label then names it).
CheckBox* MakeCheckBox(QWidget* parent, const Look& l, const QString& caption = {});
// Off; the buttons made with the same parent form one group.
RadioButton* MakeRadioButton(QWidget* parent, const Look& l, const QString& caption = {});

}  // namespace fw
