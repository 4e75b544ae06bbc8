#pragma once
#include <QComboBox>

namespace fw {

// A popup menu with the selection rules the pages are written against:
// adding rows never selects one, selecting in code raises SelectionChanged at
// once (inside the call), selecting the row already selected raises nothing,
// and removing all rows leaves -1 (raising SelectionChanged if a row was
// selected before).
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void AddRow(const QString& text);
    void RemoveAllRows();
    int RowCount() const;
    QString RowTextAt(int row) const;  // "" outside 0..RowCount()-1

    int SelectedRowIndex() const;      // -1 for none
    // Any value outside 0..RowCount()-1 selects nothing (-1).
    void SetSelectedRowIndex(int row);
    QString SelectedRowText() const;   // "" for none

signals:
    void SelectionChanged();

    // (implementation keeps Qt's own index changes from leaking through)
private:
    int m_lastIndex = -1;
    bool m_inCode = false;
};

}  // namespace fw
