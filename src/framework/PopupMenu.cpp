#include "framework/PopupMenu.h"
#include "framework/Controls.h"
#include "framework/FlagGuard.h"

#include <QWheelEvent>

namespace fw {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    // Every change of the current row, by code or by the user, ends here; the
    // changes Qt makes on its own while rows are added or removed are muted.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_inCode || index == m_lastIndex)
            return;
        m_lastIndex = index;
        if (!m_selectingInCode)
            m_pickRaised = true;
        emit SelectionChanged();
    });
    // Qt reports every pick, changed or not, after its change (if any) has
    // been raised; a pick whose change was raised has been handled already.
    connect(this, &QComboBox::activated, this, [this](int row) {
        const bool raised = m_pickRaised;
        m_pickRaised = false;
        if (!raised)
            emit PickedAgain(row);
    });
}

void PopupMenu::AddRow(const QString& text)
{
    FlagGuard guard(m_inCode);
    // The box and its list draw the row on one line; the row keeps its text.
    addItem(OneLine(text), text);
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
    return itemData(row, Qt::UserRole).toString();
}

void PopupMenu::SetRowTextAt(int row, const QString& text)
{
    if (row < 0 || row >= count())
        return;
    setItemText(row, OneLine(text));
    setItemData(row, text, Qt::UserRole);
}

QString PopupMenu::ShownRowTextAt(int row) const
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
    FlagGuard guard(m_selectingInCode);
    setCurrentIndex(row);
}

QString PopupMenu::SelectedRowText() const
{
    return RowTextAt(currentIndex());
}

void PopupMenu::showPopup()
{
    // A new pick begins. One that Qt never reported (its handler left no row
    // selected) must not count for this one.
    m_pickRaised = false;
    QComboBox::showPopup();
}

void PopupMenu::wheelEvent(QWheelEvent* e)
{
    // Scrolling the window over a popup must not choose a row (its handler
    // would rewrite stored bytes): the wheel goes on to the parent, so a
    // scroll area behind still scrolls. An open popup's list takes the wheel
    // itself and scrolls.
    e->ignore();
}

}  // namespace fw
