#include "framework/Controls.h"
#include "framework/FlagGuard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>

namespace fw {

namespace {
bool BreaksLine(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}
}  // namespace

QString OneLine(const QString& text)
{
    // Every cell and popup row passes here on each paint: a text with nothing
    // to replace is handed back as it is, without a copy.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return BreaksLine(c.unicode()); }))
        return text;
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r'))
        --end;
    QString shown = text.left(end);
    for (QChar& c : shown) {
        if (BreaksLine(c.unicode()))
            c = QChar(OneLineStandIn);
    }
    return shown;
}

// ---- Shape ----------------------------------------------------------------

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetFillColor(const QColor& c)
{
    m_fill = c;
    update();
}

void Shape::SetBorderColor(const QColor& c)
{
    m_border = c;
    update();
}

void Shape::SetBorderWidth(double w)
{
    m_borderWidth = w < 0 ? 0 : w;
    update();
}

void Shape::mousePressEvent(QMouseEvent* e)
{
    // Buttons made of shapes act on the press, not on the release. The press
    // is always taken, so it never reaches the frame below.
    e->accept();
    const Qt::MouseButton button = e->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (MouseDown) {
        const QPoint at = e->position().toPoint();
        MouseDown(at.x(), at.y());
    }
    if (button == Qt::LeftButton)
        emit Pressed();
}

void Shape::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit DoublePressed();
    e->accept();
}

void Shape::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    emit MouseEnter();
}

void Shape::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    emit MouseExit();
}

void Shape::contextMenuEvent(QContextMenuEvent* e)
{
    // A right-button click has raised MouseDown already, on its press.
    RunContextualMenu(this, e, ConstructContextualMenu, ContextualMenuAction);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_borderWidth > 0)
        p.setPen(QPen(m_border, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    // Keep the whole stroke inside the widget.
    const double half = m_borderWidth / 2.0;
    PaintShape(p, QRectF(rect()).adjusted(half, half, -half, -half));
}

RoundRect::RoundRect(QWidget* parent) : Shape(parent) {}

void RoundRect::SetCornerWidth(double w)
{
    m_cornerW = w < 0 ? 0 : w;
    update();
}

void RoundRect::SetCornerHeight(double h)
{
    m_cornerH = h < 0 ? 0 : h;
    update();
}

void RoundRect::PaintShape(QPainter& p, const QRectF& r)
{
    // The corner sizes are the full width and height of the corner's ellipse.
    p.drawRoundedRect(r, m_cornerW / 2.0, m_cornerH / 2.0);
}

Oval::Oval(QWidget* parent) : Shape(parent) {}

void Oval::PaintShape(QPainter& p, const QRectF& r)
{
    p.drawEllipse(r);
}

Rectangle::Rectangle(QWidget* parent) : Shape(parent) {}

void Rectangle::PaintShape(QPainter& p, const QRectF& r)
{
    p.drawRect(r);
}

// ---- Label ----------------------------------------------------------------

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Titles and file names may hold "<", ">" and "&": shown as they are,
    // never as markup.
    setTextFormat(Qt::PlainText);
    SetTextColor(m_textColor);
}

void Label::SetTextColor(const QColor& c)
{
    m_textColor = c;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

void Label::SetPassThrough(bool on)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Pressed();
    QLabel::mousePressEvent(e);
}

void Label::paintEvent(QPaintEvent* e)
{
    const QString shown = ShownText();
    if (shown == text()) {
        QLabel::paintEvent(e);
        return;
    }
    // Drawn as QLabel draws a plain text, with the text as shown; the labels
    // have no frame, indent, pixmap or word wrap.
    QPainter p(this);
    drawFrame(&p);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const Qt::LayoutDirection dir = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(dir, alignment())) |
                      (dir == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&p, area, flags, palette(), isEnabled(), shown, foregroundRole());
}

// ---- TextField ------------------------------------------------------------

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    // textEdited comes from the user only; an edit inside a key press is
    // reported by that key's KeyUp.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_inKey)
            emit EditedWithoutKey();
    });
}

void TextField::SetMaximumCharactersAllowed(int n)
{
    // QLineEdit's own default is its "no limit".
    setMaxLength(n > 0 ? n : 32767);
}

void TextField::SetText(const QString& t)
{
    setText(t);
    // The field may have cut the text to its maximum length.
    m_shown = text();
}

bool TextField::TakeEdit()
{
    if (text() == m_shown)
        return false;
    m_shown = text();
    return true;
}

void TextField::SetMasked(bool on)
{
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

bool TextField::Masked() const
{
    return echoMode() == QLineEdit::Password;
}

void TextField::keyPressEvent(QKeyEvent* e)
{
    FlagGuard guard(m_inKey);
    QLineEdit::keyPressEvent(e);
}

void TextField::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    emit KeyUp(e->key());
}

void TextField::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && MouseDown) {
        const QPoint at = e->position().toPoint();
        if (MouseDown(at.x(), at.y())) {
            e->accept();
            return;
        }
    }
    QLineEdit::mousePressEvent(e);
}

// ---- PushButton, Canvas, ProgressBar --------------------------------------

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, &PushButton::Action);
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::SetBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_backdrop);
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Pressed();
    e->accept();
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit DoublePressed();
    e->accept();
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
}

// ---- Helpers --------------------------------------------------------------

void Place(QWidget* w, int left, int top, int width, int height)
{
    if (!w)
        return;
    // Frames are parents of their controls, but designs give page coordinates.
    QPoint origin;
    for (QWidget* p = w->parentWidget(); p && qobject_cast<Shape*>(p); p = p->parentWidget())
        origin += p->pos();
    w->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

void SetFont(QWidget* w, const QString& family, int points, bool bold, bool italic)
{
    if (!w)
        return;
    QFont f = QApplication::font();
    if (family != QLatin1String("System") && !family.isEmpty())
        f.setFamilies({family});
    // The designs were drawn where a point is a pixel; pixel sizes keep the
    // texts inside their designed boxes whatever the screen's resolution.
    if (points > 0)
        f.setPixelSize(points);
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}

}  // namespace fw
