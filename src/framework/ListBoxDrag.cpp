// Row dragging of the list box.
#include "framework/DragLoop.h"
#include "framework/ListBox.h"
#include "framework/Seam.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace fw {

namespace {

class QtDragLoop : public DragLoop {
public:
    Qt::DropAction Exec(QDrag& drag) override { return drag.exec(Qt::MoveAction); }
};

// Rows scroll by while the drag rests this close to the top or bottom edge.
constexpr int AutoScrollMargin = 16;
// Pixels between the bottom of the drop indicator's reach and the top of the
// dragged row's picture.
constexpr int DragPictureGap = 4;

}  // namespace

DragLoop& DragLoop::Current()
{
    static QtDragLoop production;
    return Seam<DragLoop>::CurrentOr(production);
}

void DragLoop::Install(DragLoop* p)
{
    Seam<DragLoop>::Install(p);
}

void ListBox::SetAllowRowDragging(bool on)
{
    m_rowDragging = on;
    if (!on)
        m_pressRow = -1;
}

void ListBox::SetAllowRowReordering(bool on)
{
    m_rowReordering = on;
    setAcceptDrops(on);
    viewport()->setAcceptDrops(on);
}

void ListBox::SetDropIndicatorVisible(bool on)
{
    m_dropIndicator = on;
    viewport()->update();
}

void ListBox::mouseMoveEvent(QMouseEvent* e)
{
    // The rest of a press the list kept from Qt (consumed by CellClick, or a
    // context click) selects nothing as the pointer moves on.
    if (m_pressKept && e->buttons() != Qt::NoButton) {
        e->accept();
        return;
    }
    if (m_pressRow >= 0 && (e->buttons() & Qt::LeftButton)) {
        // While a row may be picked up the pointer drags it, never the selection.
        if ((e->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
            StartRowDrag(m_pressRow);
        e->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    m_pressRow = -1;
    if (m_pressKept) {
        m_pressKept = false;
        e->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(e);
}

void ListBox::StartRowDrag(int row)
{
    m_pressRow = -1;
    if (row < 0 || row >= rowCount() || !m_dragToken.isEmpty())
        return;
    if (DragRow && DragRow(row))
        return;
    row = std::min(row, rowCount() - 1);  // the handler may have refilled the list

    static quint64 serial = 0;
    m_dragToken = QByteArray::number(quintptr(this), 16) + ':' + QByteArray::number(++serial);
    m_dragRow = row;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(RowDragMimeType), m_dragToken);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (row >= 0) {
        const QRect r = visualRect(model()->index(row, 0)).united(visualRect(model()->index(row, columnCount() - 1)));
        drag->setPixmap(viewport()->grab(r));
        // The picture rides just below the pointer: the drop indicator lies at
        // most half a row from the pointer, and a picture over the pointer
        // would hide it.
        drag->setHotSpot(QPoint(m_pressPos.x() - r.left(), -(r.height() / 2 + DragPictureGap)));
    }

    QPointer<ListBox> alive(this);
    DragLoop::Current().Exec(*drag);
    // The drag is the list's child: it went with the list, if the list went.
    if (!alive)
        return;
    drag->deleteLater();
    // Qt's loop took the button's release; the view starts afresh.
    setState(NoState);
    m_dragToken.clear();
    m_dragRow = -1;
    m_dropGap = -1;
    m_autoScroll->stop();
    viewport()->update();
    // Every drag ends with DragExit or a drop, whatever Qt delivered.
    if (m_dragInside) {
        m_dragInside = false;
        emit DragExit();
    }
    emit DragFinished();
}

bool ListBox::OwnRowDrag(const QMimeData* data) const
{
    return m_rowReordering && !m_dragToken.isEmpty() && data &&
           data->data(QString::fromLatin1(RowDragMimeType)) == m_dragToken;
}

int ListBox::GapAt(const QPoint& viewportPos) const
{
    const int rows = rowCount();
    if (rows == 0)
        return 0;
    const int row = rowAt(viewportPos.y());
    if (row < 0)
        return viewportPos.y() < visualRect(model()->index(0, 0)).top() ? 0 : rows;
    const QRect r = visualRect(model()->index(row, 0));
    return viewportPos.y() < r.center().y() ? row : row + 1;
}

int ListBox::LandingRow(int gap) const
{
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    // Moving down, the rows between close up: the gap below row g lands on g.
    const int landing = gap > m_dragRow ? gap - 1 : gap;
    return std::clamp(landing, 0, rows - 1);
}

void ListBox::TrackDrag(const QPoint& viewportPos)
{
    m_dragPos = viewportPos;
    const int gap = GapAt(viewportPos);
    if (gap != m_dropGap) {
        m_dropGap = gap;
        viewport()->update();
    }
    const bool nearEdge = viewportPos.y() < AutoScrollMargin || viewportPos.y() >= viewport()->height() - AutoScrollMargin;
    if (nearEdge && !m_autoScroll->isActive())
        m_autoScroll->start();
    else if (!nearEdge)
        m_autoScroll->stop();
}

void ListBox::AutoScroll()
{
    if (!m_dragInside) {
        m_autoScroll->stop();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->triggerAction(m_dragPos.y() < AutoScrollMargin ? QAbstractSlider::SliderSingleStepSub
                                                        : QAbstractSlider::SliderSingleStepAdd);
    TrackDrag(m_dragPos);
}

void ListBox::dragEnterEvent(QDragEnterEvent* e)
{
    if (!OwnRowDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    m_dragInside = true;
    TrackDrag(e->position().toPoint());
    emit DragEnter();
    viewport()->update();
}

void ListBox::dragMoveEvent(QDragMoveEvent* e)
{
    if (!m_dragInside || !OwnRowDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    TrackDrag(e->position().toPoint());
}

void ListBox::dragLeaveEvent(QDragLeaveEvent* e)
{
    e->accept();
    m_autoScroll->stop();
    if (!m_dragInside)
        return;
    m_dragInside = false;
    m_dropGap = -1;
    emit DragExit();
    viewport()->update();
}

void ListBox::dropEvent(QDropEvent* e)
{
    if (!m_dragInside || !OwnRowDrag(e->mimeData())) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    m_dragInside = false;
    m_dropGap = -1;
    m_autoScroll->stop();
    const int landing = LandingRow(GapAt(e->position().toPoint()));
    if (landing >= 0) {
        emit DragReorderRows(landing);
        emit DropObjectOnRow();
    }
    viewport()->update();
}

void ListBox::paintEvent(QPaintEvent* e)
{
    QTableWidget::paintEvent(e);
    if (!m_dropIndicator || !m_dragInside || m_dropGap < 0 || rowCount() == 0)
        return;
    const int rows = rowCount();
    const int y = m_dropGap < rows ? visualRect(model()->index(m_dropGap, 0)).top()
                                   : visualRect(model()->index(rows - 1, 0)).bottom() + 1;
    QPainter p(viewport());
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(0, y, viewport()->width(), y);
}

}  // namespace fw
