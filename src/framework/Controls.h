#pragma once
// Plain painted controls: rounded rectangles, ovals and rectangles used as
// frames, buttons and indicators; labels, text fields, push buttons, a canvas
// showing a picture and a progress bar.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "framework/ContextMenu.h"

namespace fw {

// Colours are written the way the designs give them: &hRRGGBB.
inline QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A text as the labels, list cells and popup rows draw it: on one line. A
// stored title keeps its bytes as they came (a line-feed, any control byte),
// so every control character, U+0000-U+001F and U+007F-U+009F, and the two
// line separators are drawn as the stand-in, never as a line break or as
// nothing; line ends closing the text (a design caption carries one) draw
// nothing, as before.
inline constexpr char16_t OneLineStandIn = u'\uFFFD';
QString OneLine(const QString& text);

// Base of the painted shapes. A shape used as a button acts on mouse *down*; a
// shape used as a frame is the parent of the controls placed on it, so
// disabling or hiding it carries to them.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    void SetFillColor(const QColor& c);
    QColor FillColor() const { return m_fill; }
    void SetBorderColor(const QColor& c);
    QColor BorderColor() const { return m_border; }
    void SetBorderWidth(double w);
    double BorderWidth() const { return m_borderWidth; }

    // MouseDown(x, y), in the shape's coordinates: a press of the left or the
    // right button (a context click is also a press, raised before the menu is
    // built). Returns whether the handler took the press; the shape itself does
    // nothing more with a press either way, and never passes it to its frame.
    std::function<bool(int x, int y)> MouseDown;
    // Context menu of the shape (see framework/ContextMenu.h); without a
    // construct hook a context click goes on to the frame below.
    ConstructContextualMenuHook ConstructContextualMenu;
    ContextualMenuActionHook ContextualMenuAction;

signals:
    void Pressed();        // a left press, after MouseDown (the main window's buttons)
    void DoublePressed();  // a left double click
    void MouseEnter();     // the pointer moved onto the shape
    void MouseExit();      // the pointer left it

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    virtual void PaintShape(QPainter& p, const QRectF& r) = 0;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_fill = Qt::black;
    QColor m_border = Qt::white;
    double m_borderWidth = 1.0;
};

class RoundRect : public Shape {
    Q_OBJECT
public:
    explicit RoundRect(QWidget* parent = nullptr);
    void SetCornerWidth(double w);
    double CornerWidth() const { return m_cornerW; }
    void SetCornerHeight(double h);
    double CornerHeight() const { return m_cornerH; }

protected:
    void PaintShape(QPainter& p, const QRectF& r) override;

private:
    double m_cornerW = 16;
    double m_cornerH = 16;
};

class Oval : public Shape {
    Q_OBJECT
public:
    explicit Oval(QWidget* parent = nullptr);

protected:
    void PaintShape(QPainter& p, const QRectF& r) override;
};

class Rectangle : public Shape {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);

protected:
    void PaintShape(QPainter& p, const QRectF& r) override;
};

// A text label, always plain text, drawn on one line (see OneLine): Text()
// is the text as set. SetPassThrough(true) lets presses reach the control
// below it (a caption placed on a RoundRect button).
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    QString ShownText() const { return OneLine(text()); }  // as drawn
    void SetTextColor(const QColor& c);
    QColor TextColor() const { return m_textColor; }
    void SetPassThrough(bool on);

signals:
    void Pressed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_textColor = Qt::white;
};

// A one-line text field. Text set by code raises nothing; the user's edits
// raise KeyUp (typed) or EditedWithoutKey (pasted from the field's menu,
// dropped, committed by an input method), so a page can store every one.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // What code shows here is remembered, so that a key that edits nothing
    // (an arrow, Shift, End) can be told from a real edit.
    void SetText(const QString& t);
    // True when the text differs from what was last shown or taken, and takes
    // it: the next call answers false until the user changes the text again.
    bool TakeEdit();
    void SetMaximumCharactersAllowed(int n);  // 0 for no limit
    // Masked: every typed character is shown as a mask.
    void SetMasked(bool on);
    bool Masked() const;

    // MouseDown(x, y): a press of the left button, before the field places its
    // cursor. Returning true keeps the press from the field (no cursor move).
    std::function<bool(int x, int y)> MouseDown;

signals:
    // Every key release in the field, whatever the key; the text is already
    // the edited one.
    void KeyUp(int key);
    // The user changed the text without a key: a paste or a delete from the
    // field's own menu, a drop, an input method's commit.
    void EditedWithoutKey();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool m_inKey = false;
    QString m_shown;
};

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& c) { setText(c); }

signals:
    void Action();
};

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    void SetBackdrop(const QPixmap& picture);
    QPixmap Backdrop() const { return m_backdrop; }

signals:
    void Pressed();
    void DoublePressed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QPixmap m_backdrop;
};

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    void SetMaximumValue(int m) { setMaximum(m); }
    int MaximumValue() const { return maximum(); }
    void SetValue(int v) { setValue(v); }
    int Value() const { return value(); }
};

// Places a control the way the designs give it: left, top, width, height, in
// the coordinates of the page or window. A control whose parent is a frame
// (a Shape) is placed relative to that frame, so place the frame first.
void Place(QWidget* w, int left, int top, int width, int height);
// The designs' fonts: family ("System" means the platform's default), size in
// points (0 for the default size; a design point is one pixel), bold, italic.
void SetFont(QWidget* w, const QString& family, int points, bool bold = false, bool italic = false);

}  // namespace fw
