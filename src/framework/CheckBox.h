#pragma once
#include <QCheckBox>

namespace fw {

// A check box with an optional caption of its own. A label placed beside it is
// a separate control: a click on that label does not tick the box.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }  // ticked
    void SetValue(bool ticked) { setChecked(ticked); }
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }
};

}  // namespace fw
