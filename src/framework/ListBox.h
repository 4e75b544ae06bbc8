#pragma once
#include <QByteArray>
#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <optional>

#include "framework/ContextMenu.h"

namespace fw {

// Rows and columns of cell text over QTableWidget, with a selected row that
// raises Change on every change, whether made by code or by the user.
// ListBox.cpp: rows, selection, painting, clicks, context menu;
// ListBoxEdit.cpp: in-place editing; ListBoxDrag.cpp: row dragging.
class ListBox : public QTableWidget {
    Q_OBJECT
public:
    explicit ListBox(int columns = 1, QWidget* parent = nullptr);

    void SetColumnCount(int columns);
    int ColumnCount() const;
    // Pixel widths of the columns; the last column takes the rest.
    void SetColumnWidths(const QList<int>& widths);

    void AddRow(const QStringList& cells);  // missing cells are empty
    void AddRow(const QString& firstCell);
    void RemoveRowAt(int row);
    void RemoveAllRows();
    int RowCount() const;

    QString CellTextAt(int row, int column) const;  // "" outside the table
    // The cell's text as painted: on one line (see OneLine in Controls.h).
    QString ShownTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const QString& text);  // ignored outside

    int SelectedRowIndex() const;  // -1 for none
    // Any value outside 0..RowCount()-1 selects nothing (-1).
    void SetSelectedRowIndex(int row);
    bool RowSelectedAt(int row) const;

    // The user cannot clear the selection once a row is selected.
    void SetRequiresSelection(bool on);
    bool RequiresSelection() const;

    // Painting: return a colour to use, or nothing for the list's default
    // (selected row: SelectedFill with black text; others: black with white text).
    std::function<std::optional<QColor>(int row, int column)> CellBackgroundColor;
    std::function<std::optional<QColor>(int row, int column)> CellTextColor;
    void SetSelectedFill(const QColor& c);   // default &h008000
    QColor SelectedFill() const;
    // Colours used for a cell, as painted (for tests and for the pages' own checks).
    QColor BackgroundColorAt(int row, int column) const;
    QColor TextColorAt(int row, int column) const;

    // Text alignment of one column's cells (default left).
    void SetColumnAlignment(int column, Qt::Alignment alignment);

    // CellClick(row, column): a left press on a cell, before the list changes
    // its selection. Returning true consumes the click: the selection stays.
    std::function<bool(int row, int column)> CellClick;

    // In-place editing of cells. A cell is edited only in an editable column
    // and only when code opens its editor with EditCellAt (typically from
    // CellClick): no click, key or double click opens one by itself, and Tab
    // ends the edit without moving on to another cell.
    void SetColumnEditable(int column, bool on);  // ignored outside the columns
    bool ColumnEditable(int column) const;
    // Opens the cell's editor, after ending an edit open elsewhere (with its
    // CellAction). Ignored outside the table or in a column not editable.
    void EditCellAt(int row, int column);

    // Row dragging: the user drags one row to another place in this list. The
    // list never moves, inserts or removes a row itself: the page moves its
    // data on DropObjectOnRow and refills. A drag carries a private type that
    // only this list takes: no other list, program or text field accepts it,
    // and this list accepts no other drag (text, files, another list's rows).
    void SetAllowRowDragging(bool on);      // rows can be picked up
    bool AllowRowDragging() const { return m_rowDragging; }
    void SetAllowRowReordering(bool on);    // its own rows can be dropped on it
    bool AllowRowReordering() const { return m_rowReordering; }
    // A line where the dragged row would land, while it is over the list.
    void SetDropIndicatorVisible(bool on);
    bool DropIndicatorVisible() const { return m_dropIndicator; }
    // DragRow(row): the user starts to drag this row. Returning true refuses
    // the drag; nothing more is raised for it.
    std::function<bool(int row)> DragRow;

    // Context menu of the list (see framework/ContextMenu.h): a context click
    // anywhere in the list, rows or empty space, never changes its selection.
    ConstructContextualMenuHook ConstructContextualMenu;
    ContextualMenuActionHook ContextualMenuAction;

signals:
    void Change();             // the selected row changed, by code or by the user
    void DoublePressed();      // a double click anywhere in the list
    void CellDoubleClicked(int row, int column);  // a double click on a cell
    // The edit of this cell ended and its text is in the cell: by Return, Tab,
    // Up, Down, Page Up or Page Down (none of which moves on to another row),
    // the focus leaving the editor or a press anywhere else in its window,
    // raised before that press does anything. Escape
    // abandons the edit without CellAction, the cell keeping its text. When
    // the editor's focus goes with its window (another window comes up, the
    // window closes) CellAction follows from the event loop, and not at all
    // once the list is gone.
    void CellAction(int row, int column);

    // The events of one row drag, in their order: DragRow (above); DragEnter
    // and DragExit each time the drag enters and leaves the list (DragEnter
    // comes at once, the drag starting over the list); on a release over the
    // list DragReorderRows then DropObjectOnRow; last, DragFinished, once,
    // however the drag ended (dropped, dropped elsewhere, cancelled with
    // Escape). A drag that ends over the list without a drop raises DragExit
    // before DragFinished.
    void DragEnter();
    void DragExit();
    // The row the dragged row occupies once moved, always 0..RowCount()-1: a
    // release on the row itself gives that row, one below the last row gives
    // the last row.
    void DragReorderRows(int newPosition);
    void DropObjectOnRow();
    void DragFinished();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SyncSelection();
    QTableWidgetItem* CellItem(int row, int column);
    Qt::ItemFlags CellFlags(int column) const;
    void EndEdit();  // commits an open edit, raising its CellAction
    void PressedWhileEditing(QWidget* w);
    void StartRowDrag(int row);
    bool OwnRowDrag(const QMimeData* data) const;
    int GapAt(const QPoint& viewportPos) const;  // 0..RowCount(): the gap above that row
    int LandingRow(int gap) const;               // -1 when there is no row to land on
    void TrackDrag(const QPoint& viewportPos);
    void AutoScroll();

    int m_lastRow = -1;
    bool m_requiresSelection = false;
    bool m_restructuring = false;
    QColor m_selectedFill;
    QList<Qt::Alignment> m_alignments;
    QList<int> m_editableColumns;
    QPointer<QWidget> m_editor;        // the open in-place editor
    QPersistentModelIndex m_editCell;  // the cell it edits
    bool m_editorLostWindow = false;   // its focus went with the window's
    QObject* m_pressWatcher = nullptr; // sees the presses outside the editor

    bool m_pressKept = false;   // the press in progress never reached Qt's view
    bool m_rowDragging = false;
    bool m_rowReordering = false;
    bool m_dropIndicator = false;
    int m_pressRow = -1;        // a row that may be dragged, while the button is down
    QPoint m_pressPos;
    int m_dragRow = -1;         // the row being dragged
    QByteArray m_dragToken;     // names this list and this drag; empty between drags
    bool m_dragInside = false;  // the drag is over the list (DragEnter raised)
    int m_dropGap = -1;         // where the indicator is drawn
    QPoint m_dragPos;
    QTimer* m_autoScroll = nullptr;
};

}  // namespace fw
