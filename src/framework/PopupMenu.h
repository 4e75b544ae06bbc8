#pragma once
#include <QComboBox>

namespace fw {

// A popup menu with the selection rules the pages are written against:
// adding rows never selects one, selecting in code raises SelectionChanged at
// once (inside the call), selecting the row already selected raises nothing,
// and removing all rows leaves -1 (raising SelectionChanged if a row was
// selected before). A closed popup ignores the mouse wheel: a wheel turn is
// never a choice, and it goes on to the parent. Rows are drawn on one line
// (see OneLine in Controls.h); RowTextAt gives the text as added.
//
// A user's pick of the row already selected raises no SelectionChanged, so a
// page that must act on every pick also listens to PickedAgain: it comes once
// for a pick that raised no change, and never for one that did. A selection
// made in code is no pick: it neither raises PickedAgain nor keeps a later
// pick from raising it.
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void AddRow(const QString& text);
    void RemoveAllRows();
    int RowCount() const;
    QString RowTextAt(int row) const;  // "" outside 0..RowCount()-1
    QString ShownRowTextAt(int row) const;  // as drawn, in the box and in its list
    // Renames a row where it stands: its selection stays. Nothing outside
    // 0..RowCount()-1.
    void SetRowTextAt(int row, const QString& text);

    int SelectedRowIndex() const;      // -1 for none
    // Any value outside 0..RowCount()-1 selects nothing (-1).
    void SetSelectedRowIndex(int row);
    QString SelectedRowText() const;   // "" for none

    void showPopup() override;

signals:
    void SelectionChanged();
    // The user picked `row`, the row already selected: nothing was raised.
    void PickedAgain(int row);

protected:
    void wheelEvent(QWheelEvent* e) override;

    // (implementation keeps Qt's own index changes from leaking through)
private:
    int m_lastIndex = -1;
    bool m_inCode = false;
    // A selection made by SetSelectedRowIndex, not by the user.
    bool m_selectingInCode = false;
    // The user's pick under way has raised SelectionChanged already.
    bool m_pickRaised = false;
};

}  // namespace fw
