/*
 * The constructor without a caption delegates to the other with empty text.
 */
#include "framework/CheckBox.h"

namespace fw {

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

}  // namespace fw
