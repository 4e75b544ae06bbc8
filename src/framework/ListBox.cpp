/*
 * Keeps a table of cell text with one selected row and raises Change when the number of that row
 * differs from the last one reported. Methods that add or remove rows or columns mute the
 * selection model's signal through m_restructuring, then call SyncSelection themselves, so
 * handlers meet a finished table. Painting goes through CellPainter, which asks the list for each
 * cell's colours and text. A left press on a cell runs EndEdit, CellClick and Qt's own selection
 * in that order, then may arm the row for dragging; m_pressKept and m_pressRow carry the outcome
 * to the move and release handlers.
 */
#include "framework/ListBox.h"
#include "framework/Controls.h"
#include "framework/FlagGuard.h"
#include "framework/Palette.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace fw {

namespace {

// Paints each cell in the colours the list reports, instead of the style's
// selection highlight.
// It also makes the in-place editors and reports each one it makes.
class CellPainter : public QStyledItemDelegate {
public:
    // The list is also the delegate's parent and so deletes it; setItemDelegate alone takes no
    // ownership.
    CellPainter(ListBox* list, std::function<void(QWidget*)> editorMade)
        : QStyledItemDelegate(list), m_list(list), m_editorMade(std::move(editorMade))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The list holds this in a QPointer, which turns null by itself when the editor is
        // deleted.
        m_editorMade(editor);
        return editor;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int column = index.column();
        p->save();
        p->fillRect(option.rect, m_list->BackgroundColorAt(row, column));
        p->setPen(m_list->TextColorAt(row, column));
        p->setFont(option.font);
        // Four pixels are kept free on each side, and the text is elided to what remains: a cell
        // 100 pixels wide gives it 92.
        const QRect area = option.rect.adjusted(4, 0, -4, 0);
        Qt::Alignment align = Qt::AlignLeft;
        const QVariant a = index.data(Qt::TextAlignmentRole);
        // Only the horizontal part of the cell's alignment counts; the vertical part is dropped,
        // since the text is always centred vertically.
        if (a.isValid())
            align = Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask;
        const QString text =
            option.fontMetrics.elidedText(m_list->ShownTextAt(row, column), Qt::ElideRight, area.width());
        p->drawText(area, int(align | Qt::AlignVCenter), text);
        p->restore();
    }

private:
    ListBox* m_list;
    std::function<void(QWidget*)> m_editorMade;
};


}  // namespace

ListBox::ListBox(int columns, QWidget* parent) : QTableWidget(parent), m_selectedFill(Rgb(palette::RowSelected))
{
    // At least one column is kept, so 0 or a negative count gives a list of one column.
    QTableWidget::setColumnCount(columns < 1 ? 1 : columns);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setItemDelegate(new CellPainter(this, [this](QWidget* editor) { m_editor = editor; }));

    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);

    m_autoScroll = new QTimer(this);
    m_autoScroll->setInterval(50);
    connect(m_autoScroll, &QTimer::timeout, this, &ListBox::AutoScroll);

    // Code selections and the user's alike arrive here, synchronously.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Interim selections are held back while the table is being rebuilt; the method that set
        // the flag calls SyncSelection when it is done.
        if (!m_restructuring)
            SyncSelection();
    });
}

// Compares row numbers, not contents: with row 3 selected, removing row 1 moves the selection to
// row 2 and raises Change. Calling it when nothing moved does nothing. m_lastRow is stored before
// the signal, so a handler that selects another row is compared with the current value.
void ListBox::SyncSelection()
{
    const int row = SelectedRowIndex();
    if (row == m_lastRow)
        return;
    m_lastRow = row;
    emit Change();
}

void ListBox::SetColumnCount(int columns)
{
    {
        // The inner block ends before SyncSelection, so the flag is back to its earlier value when
        // Change handlers run.
        FlagGuard guard(m_restructuring);
        QTableWidget::setColumnCount(columns < 1 ? 1 : columns);
    }
    // A column that is cut off loses its editable mark and does not regain it if the list is
    // widened again.
    m_editableColumns.removeIf([this](int c) { return c >= columnCount(); });
    SyncSelection();
}

int ListBox::ColumnCount() const
{
    return columnCount();
}

void ListBox::SetColumnWidths(const QList<int>& widths)
{
    // The last column stretches over the remaining space, so a width for it is ignored: with three
    // columns, {50, 60, 70} sets only 50 and 60.
    const int n = std::min<int>(widths.size(), columnCount() - 1);
    for (int c = 0; c < n; ++c)
        setColumnWidth(c, widths[c] < 0 ? 0 : widths[c]);
}

void ListBox::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount())
        return;
    // Columns skipped over are filled in as left-aligned. The stored value serves cells created
    // later; the loop below updates the rows already there.
    if (m_alignments.size() <= column)
        m_alignments.resize(column + 1, Qt::AlignLeft);
    m_alignments[column] = alignment;
    for (int r = 0; r < rowCount(); ++r)
        CellItem(r, column)->setTextAlignment(alignment);
}

// Returns the cell's item, creating it with the column's flags and alignment if there is none. The
// table owns the item once it is set. Callers make sure that row and column are in range.
QTableWidgetItem* ListBox::CellItem(int row, int column)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(CellFlags(column));
        if (column < m_alignments.size())
            it->setTextAlignment(m_alignments[column]);
        setItem(row, column, it);
    }
    return it;
}

void ListBox::AddRow(const QStringList& cells)
{
    {
        FlagGuard guard(m_restructuring);
        const int row = rowCount();
        insertRow(row);
        // Runs over the list's columns, not over `cells`, so surplus texts are dropped.
        for (int c = 0; c < columnCount(); ++c)
            CellItem(row, c)->setText(c < cells.size() ? cells[c] : QString());
    }
    SyncSelection();
}

void ListBox::AddRow(const QString& firstCell)
{
    AddRow(QStringList{firstCell});
}

void ListBox::RemoveRowAt(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    {
        FlagGuard guard(m_restructuring);
        // Qt would select the next row when the current one goes; the list
        // keeps no selection instead.
        if (RowSelectedAt(row))
            clearSelection();
        // The current index can sit on this row without the row being selected, so it is cleared
        // separately; NoUpdate keeps the selection out of it.
        if (currentIndex().row() == row)
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        removeRow(row);
    }
    SyncSelection();
}

void ListBox::RemoveAllRows()
{
    {
        FlagGuard guard(m_restructuring);
        clearSelection();
        setRowCount(0);
    }
    SyncSelection();
}

int ListBox::RowCount() const
{
    return rowCount();
}

QString ListBox::CellTextAt(int row, int column) const
{
    // item() gives null both outside the table and for a cell without an item, so both read as
    // empty text.
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

QString ListBox::ShownTextAt(int row, int column) const
{
    return OneLine(CellTextAt(row, column));
}

void ListBox::SetCellTextAt(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    CellItem(row, column)->setText(text);
}

int ListBox::SelectedRowIndex() const
{
    // Whole rows are selected, one at a time, so any of the picked cells gives the row.
    const QModelIndexList picked = selectionModel()->selectedIndexes();
    return picked.isEmpty() ? -1 : picked.first().row();
}

void ListBox::SetSelectedRowIndex(int row)
{
    // Clearing goes straight to the selection model, past selectionCommand, so code can empty the
    // selection even when RequiresSelection is on.
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool ListBox::RowSelectedAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    return selectionModel()->rowIntersectsSelection(row, QModelIndex());
}

void ListBox::SetRequiresSelection(bool on)
{
    m_requiresSelection = on;
}

bool ListBox::RequiresSelection() const
{
    return m_requiresSelection;
}

void ListBox::SetSelectedFill(const QColor& c)
{
    m_selectedFill = c;
    viewport()->update();
}

QColor ListBox::SelectedFill() const
{
    return m_selectedFill;
}

QColor ListBox::BackgroundColorAt(int row, int column) const
{
    // The hook comes first, even for a selected row; returning nothing falls back to the default
    // for that one cell.
    if (CellBackgroundColor) {
        if (const std::optional<QColor> c = CellBackgroundColor(row, column))
            return *c;
    }
    return RowSelectedAt(row) ? m_selectedFill : QColor(Qt::black);
}

QColor ListBox::TextColorAt(int row, int column) const
{
    if (CellTextColor) {
        if (const std::optional<QColor> c = CellTextColor(row, column))
            return *c;
    }
    return RowSelectedAt(row) ? QColor(Qt::black) : QColor(Qt::white);
}

void ListBox::mousePressEvent(QMouseEvent* e)
{
    // A press anywhere in the list ends an open edit first, so its CellAction
    // comes before this click's CellClick.
    EndEdit();
    // While this is set, mouseMoveEvent and mouseReleaseEvent swallow the rest of the press. A new
    // press starts with it off.
    m_pressKept = false;
    // A context click leaves the selection alone: the menu's handlers read
    // the selected row, not the row under the pointer.
    if (e->button() == Qt::RightButton) {
        m_pressKept = true;
        e->accept();
        return;
    }
    // Looked up only after EndEdit, because a CellAction handler may have changed the rows.
    const QModelIndex index = indexAt(e->position().toPoint());
    // Empty space and the other buttons get Qt's usual handling, with no CellClick and no row
    // armed for dragging.
    if (e->button() != Qt::LeftButton || !index.isValid()) {
        QTableWidget::mousePressEvent(e);
        return;
    }
    const int row = index.row();
    const int column = index.column();
    if (CellClick && CellClick(row, column)) {
        m_pressKept = true;
        e->accept();
        return;
    }
    // The handler may have refilled the list; the base class looks again.
    QTableWidget::mousePressEvent(e);
    // The row is checked again because CellClick may have shortened the list: a press on row 5
    // that leaves three rows arms no drag. Otherwise mouseMoveEvent starts the drag once the
    // pointer has gone far enough from m_pressPos.
    if (m_rowDragging && row < rowCount()) {
        m_pressRow = row;
        m_pressPos = e->position().toPoint();
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableWidget::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(e->position().toPoint());
    // Raised for empty space too, and before CellDoubleClicked, which needs a cell under the
    // pointer.
    emit DoublePressed();
    if (index.isValid())
        emit CellDoubleClicked(index.row(), index.column());
}

void ListBox::contextMenuEvent(QContextMenuEvent* e)
{
    RunContextualMenu(this, e, ConstructContextualMenu, ContextualMenuAction);
}

// Qt asks here what a user's click or key should do to the selection. The limits apply only once a
// row is selected, so the first choice is free.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QTableWidget::selectionCommand(index, event);
    if (m_requiresSelection && SelectedRowIndex() >= 0) {
        // Nothing the user does may leave the list without a selected row.
        if (!index.isValid() || (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
            return QItemSelectionModel::NoUpdate;
        // A plain click on another row asks for Clear together with Select and passes, so the
        // selection can still move; Clear alone would leave no row and is turned down.
        if ((command & QItemSelectionModel::Clear) && !(command & QItemSelectionModel::Select))
            return QItemSelectionModel::NoUpdate;
    }
    return command;
}

}  // namespace fw
