// The SysEx list: a click on a byte cell opens it for editing; the end of the
// edit stores the entry, or refuses it with "Invalid number." and empties
// the byte. An edit the user ends without changing the text stores nothing.
#include "pages/global/Ctn_Glb.h"

#include <QLineEdit>
#include <QScrollBar>
#include <utility>

#include "framework/Prompts.h"
#include "model/Module1.h"
#include "pages/PageGuard.h"
#include "pages/global/GlbTables.h"

using namespace Module1;

bool Ctn_Glb::Lbx_GlbSys_CellClick(int64_t row, int64_t column)
{
    // The title column selects its row as usual.
    if (column < 1)
        return false;
    Lbx_GlbSys->EditCellAt(static_cast<int>(row), static_cast<int>(column));
    RowSys = row;
    ClmSys = column - 1;
    WatchSysEdit(static_cast<int>(row), static_cast<int>(column));
    return true;
}

void Ctn_Glb::WatchSysEdit(int row, int column)
{
    // The open editor is the one line edit of the list not put away: closed
    // editors are hidden until Qt deletes them.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : Lbx_GlbSys->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (!e->isHidden())
            editor = e;
    // Without an editor to follow, every end of an edit counts as typed.
    m_sysEdit = {row, column, editor == nullptr};
    if (!editor)
        return;
    connect(editor, &QLineEdit::textEdited, this, [this, row, column] {
        if (m_sysEdit.row == row && m_sysEdit.column == column)
            m_sysEdit.edited = true;
    });
}

void Ctn_Glb::Lbx_GlbSys_CellAction(int64_t row, int64_t column)
{
    const int last = Lbx_GlbSys->RowCount() - 1;
    const int selected = Lbx_GlbSys->SelectedRowIndex();
    if (selected < 0 || (selected > last && GlbDisplaying == 0)) {
        // The list stays where the user sees it: an edit ended by a click on
        // another cell must not scroll that cell away from under the pointer.
        QScrollBar* bar = Lbx_GlbSys->verticalScrollBar();
        const int at = bar->value();
        Lbx_GlbSys->SetSelectedRowIndex(last);
        bar->setValue(at);
    }
    // The byte is the edited cell's, as the event names it: a click on another
    // cell has already moved RowSys and ClmSys on when this edit ends.
    const int m = glb::RowIn(row, glb::SysMessages);
    const int j = glb::RowIn(column - 1, glb::SysBytes);
    const SysEdit edit = std::exchange(m_sysEdit, SysEdit{});
    if (pages::ActableRow(Lbx_GlbSys, GlbDisplaying) < 0 || m < 0 || j < 0)
        return;
    // A cell opened and left as it was is only looked at: a loaded byte
    // above 128 that shows "--" keeps its value until "--" is typed.
    if (edit.row == m && edit.column == j + 1 && !edit.edited)
        return;
    std::optional<uint8_t> value = glb::SysEntry(Lbx_GlbSys->CellTextAt(m, j + 1));
    if (!value) {
        fw::ShowCaution(QStringLiteral("Invalid number."));
        Lbx_GlbSys->SetCellTextAt(m, j + 1, QStringLiteral("--"));
        value = 128;
    }
    const glb::SysPlace at = glb::SysAt(m, j);
    if (uint8_t* stored = SysExByteAt(at.row, at.column))
        *stored = *value;
}
