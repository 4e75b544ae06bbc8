/*
 * Makes check boxes and radio buttons from a Look, both through one helper for font, caption
 * colour and place.
 */
#include "framework/KitExtra.h"

#include <QPalette>

namespace fw {

namespace {

// Font, caption colour and place of a button with a caption.
void ApplyButtonLook(QAbstractButton* w, const Look& l)
{
    SetFont(w, QString::fromLatin1(l.font), l.size, l.bold, l.italic);
    QPalette pal = w->palette();
    // Styles may draw a caption from either role, depending on the kind of button, so both get the
    // same colour.
    pal.setColor(QPalette::WindowText, Rgb(l.text));
    pal.setColor(QPalette::ButtonText, Rgb(l.text));
    w->setPalette(pal);
    Place(w, l.left, l.top, l.width, l.height);
}

}  // namespace

CheckBox* MakeCheckBox(QWidget* parent, const Look& l, const QString& caption)
{
    auto* w = new CheckBox(caption, parent);
    ApplyButtonLook(w, l);
    return w;
}

RadioButton* MakeRadioButton(QWidget* parent, const Look& l, const QString& caption)
{
    auto* w = new RadioButton(caption, parent);
    ApplyButtonLook(w, l);
    return w;
}

}  // namespace fw
