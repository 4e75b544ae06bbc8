#pragma once
#include <QRadioButton>

namespace fw {

// An option button. The option buttons with the same parent (a page, or the
// frame that holds them) form one group: at most one of them is on. Turning
// one on, by the user or by code, turns the others off. Each button that
// takes the focus from Tab stays a tab stop whichever button is on (Qt stops
// only at the group's checked one); an arrow key moves the group's choice,
// also from a button reached by Tab that is off.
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

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

signals:
    // The user picked this button (a click, the space bar, an arrow key moving
    // the group's choice); it is on by then, the others off.
    void Action();
};

}  // namespace fw
