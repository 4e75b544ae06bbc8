#pragma once
#include <QRadioButton>

namespace fw {

// An option button. The option buttons with the same parent (a page, or the
// frame that holds them) form one group: at most one of them is on. Turning
// one on, by the user or by code, turns the others off.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    explicit RadioButton(const QString& caption, QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }  // on
    // On turns the group's other buttons off; off leaves the group with none on.
    // Raises no Action.
    void SetValue(bool on);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }

signals:
    // The user picked this button (a click, the space bar, an arrow key moving
    // the group's choice); it is on by then, the others off.
    void Action();
};

}  // namespace fw
