// In-place cell editing of the list box.
#include "framework/ListBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace fw {

Qt::ItemFlags ListBox::CellFlags(int column) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (ColumnEditable(column))
        flags |= Qt::ItemIsEditable;
    return flags;
}

namespace {

// Sees every press in the application before its widget does.
class PressWatcher : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void(QWidget*)> pressed)
        : QObject(parent), m_pressed(std::move(pressed))
    {
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && watched->isWidgetType())
            m_pressed(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::function<void(QWidget*)> m_pressed;
};

}  // namespace

void ListBox::SetColumnEditable(int column, bool on)
{
    if (column < 0 || column >= columnCount() || ColumnEditable(column) == on)
        return;
    if (on && !m_pressWatcher) {
        // Installed once, here rather than while an event is being delivered,
        // and kept for the list's life: it acts only while an editor is open.
        m_pressWatcher = new PressWatcher(this, [this](QWidget* w) { PressedWhileEditing(w); });
        qApp->installEventFilter(m_pressWatcher);
    }
    if (on)
        m_editableColumns << column;
    else
        m_editableColumns.removeAll(column);
    for (int r = 0; r < rowCount(); ++r)
        CellItem(r, column)->setFlags(CellFlags(column));
}

bool ListBox::ColumnEditable(int column) const
{
    return column >= 0 && column < columnCount() && m_editableColumns.contains(column);
}

void ListBox::EditCellAt(int row, int column)
{
    if (row < 0 || row >= rowCount() || !ColumnEditable(column))
        return;
    EndEdit();
    const QModelIndex cell = model()->index(row, column);
    CellItem(row, column);
    m_editCell = cell;
    if (!edit(cell, QAbstractItemView::AllEditTriggers, nullptr)) {
        m_editCell = QPersistentModelIndex();
        m_editor = nullptr;
        return;
    }
    // After the delegate's own filter, so this one sees the editor's events first.
    if (m_editor)
        m_editor->installEventFilter(this);
}

bool ListBox::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (watched == m_editor && type == QEvent::FocusOut)
        m_editorLostWindow = static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason;
    if (watched == m_editor && type == QEvent::KeyPress) {
        // The editor leaves these keys to the list, which would move its
        // current row and selection behind the open editor: they end the
        // edit instead, as Return does, and go no further.
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            EndEdit();
            return true;
        default:
            break;
        }
    }
    return QTableWidget::eventFilter(watched, e);
}

void ListBox::PressedWhileEditing(QWidget* w)
{
    // A press elsewhere in the editor's window ends the edit before that press
    // does anything, also where it takes no focus (the page, a frame, a shape
    // used as a button, a caption). Popups (the editor's own menu) and other
    // windows leave it to the focus.
    if (!m_editor || w == m_editor || m_editor->isAncestorOf(w) || w->window() != m_editor->window())
        return;
    EndEdit();
}

void ListBox::EndEdit()
{
    if (!m_editCell.isValid())
        m_editor = nullptr;  // its row went; Qt has released the editor
    if (!m_editor)
        return;
    QWidget* editor = m_editor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (!editor || editor != m_editor) {
        // An editor this list already let go of.
        return;
    }
    const QPersistentModelIndex edited = m_editCell;
    const bool windowLost = m_editorLostWindow;
    m_editor = nullptr;
    m_editCell = QPersistentModelIndex();
    m_editorLostWindow = false;
    if (!edited.isValid()) {
        // Its row went while it was open; Qt has released the editor.
        return;
    }
    // Never on to the next cell: an edit starts only from EditCellAt.
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::RevertModelCache)
        return;
    if (!windowLost) {
        emit CellAction(edited.row(), edited.column());
        return;
    }
    // The window lost the focus: another window came up, or this one is
    // closing, perhaps being destroyed with its page half gone. The cell keeps
    // the text; CellAction follows once the closing is over, if the list is
    // still there.
    QPointer<ListBox> alive(this);
    QMetaObject::invokeMethod(
        this,
        [alive, edited] {
            if (alive && edited.isValid())
                emit alive->CellAction(edited.row(), edited.column());
        },
        Qt::QueuedConnection);
}

}  // namespace fw
