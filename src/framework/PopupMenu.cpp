#include "framework/PopupMenu.h"
#include "framework/FlagGuard.h"

namespace fw {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    // Every change of the current row, by code or by the user, ends here; the
    // changes Qt makes on its own while rows are added or removed are muted.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_inCode || index == m_lastIndex)
            return;
        m_lastIndex = index;
        emit SelectionChanged();
    });
}

void PopupMenu::AddRow(const QString& text)
{
    FlagGuard guard(m_inCode);
    addItem(text);
    // Qt selects row 0 when the first row arrives; the popup keeps "none".
    if (currentIndex() != m_lastIndex)
        setCurrentIndex(m_lastIndex);
}

void PopupMenu::RemoveAllRows()
{
    const int before = m_lastIndex;
    {
        FlagGuard guard(m_inCode);
        clear();
        m_lastIndex = -1;
    }
    if (before != -1)
        emit SelectionChanged();
}

int PopupMenu::RowCount() const
{
    return count();
}

QString PopupMenu::RowTextAt(int row) const
{
    if (row < 0 || row >= count())
        return QString();
    return itemText(row);
}

int PopupMenu::SelectedRowIndex() const
{
    return currentIndex();
}

void PopupMenu::SetSelectedRowIndex(int row)
{
    if (row < 0 || row >= count())
        row = -1;
    // QComboBox emits currentIndexChanged synchronously, so the handler runs
    // inside this call.
    setCurrentIndex(row);
}

QString PopupMenu::SelectedRowText() const
{
    return RowTextAt(currentIndex());
}

}  // namespace fw
