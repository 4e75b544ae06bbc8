/*
 * Builds controls from design entries: each factory creates the widget under the given parent,
 * copies font and place from the Look, applies what is particular to that kind of control, and
 * returns it for the page to wire up. Shapes take no font, only place and ShapeLook colours. Text
 * colour and alignment are used just by labels and text fields; popups, buttons and lists ignore
 * those two members. Items and selections are set before the return, so they happen before a
 * caller can connect a handler.
 */
#include "framework/Kit.h"

#include <QPalette>

namespace fw {

namespace {

// Sets only font and place. Text colour and alignment stay with the factories, because labels and
// text fields apply them by different routes.
void ApplyLook(QWidget* w, const Look& l)
{
    SetFont(w, QString::fromLatin1(l.font), l.size, l.bold);
    if (l.italic) {
        QFont f = w->font();
        f.setItalic(true);
        w->setFont(f);
    }
    Place(w, l.left, l.top, l.width, l.height);
}

void ApplyShape(Shape* s, const ShapeLook& k)
{
    s->SetFillColor(Rgb(k.fill));
    s->SetBorderColor(Rgb(k.border));
    s->SetBorderWidth(k.borderWidth);
}

}  // namespace

Label* MakeLabel(QWidget* parent, const QString& text, const Look& l)
{
    auto* w = new Label(text, parent);
    ApplyLook(w, l);
    w->SetTextColor(Rgb(l.text));
    w->setAlignment(l.align | Qt::AlignVCenter);
    w->setWordWrap(false);
    if (l.shrinkToFit) {
        // Shrinks a pixel at a time until the text fits or the font is down to 10 pixels: from 13
        // it tries 12, 11 and 10, and then stops even if the text is still too wide. A font sized
        // in points reports a pixel size of -1 and is left alone.
        for (QFont f = w->font(); w->sizeHint().width() > l.width && f.pixelSize() > 10;) {
            f.setPixelSize(f.pixelSize() - 1);
            w->setFont(f);
        }
    }
    if (l.passThrough)
        w->SetPassThrough(true);
    return w;
}

Label* MakeFittedLabel(QWidget* parent, const QString& text, const Look& l, const QString& longest)
{
    Look fitted = l;
    // Works on a copy, so the caller's entry keeps its own setting. The font is chosen once,
    // against `longest`; putting in `text` afterwards does not fit it again.
    fitted.shrinkToFit = true;
    Label* w = MakeLabel(parent, longest, fitted);
    w->SetText(text);
    return w;
}

Label* MakeOpaqueLabel(QWidget* parent, const QString& text, const Look& l)
{
    Label* w = MakeLabel(parent, text, l);
    PaintBackground(w);
    return w;
}

RoundRect* MakeRoundRect(QWidget* parent, const Look& l, const ShapeLook& s)
{
    auto* w = new RoundRect(parent);
    ApplyShape(w, s);
    w->SetCornerWidth(s.corner);
    w->SetCornerHeight(s.corner);
    Place(w, l.left, l.top, l.width, l.height);
    return w;
}

Oval* MakeOval(QWidget* parent, const Look& l, const ShapeLook& s)
{
    auto* w = new Oval(parent);
    ApplyShape(w, s);
    Place(w, l.left, l.top, l.width, l.height);
    return w;
}

Rectangle* MakeRectangle(QWidget* parent, const Look& l, const ShapeLook& s)
{
    auto* w = new Rectangle(parent);
    ApplyShape(w, s);
    Place(w, l.left, l.top, l.width, l.height);
    return w;
}

PopupMenu* MakePopup(QWidget* parent, const Look& l, const QStringList& items)
{
    auto* w = new PopupMenu(parent);
    ApplyLook(w, l);
    w->setFocusPolicy(Qt::ClickFocus);
    for (const QString& t : items)
        w->AddRow(t);
    return w;
}

PopupMenu* MakePopupWithItem(QWidget* parent, const Look& l, const QString& item)
{
    PopupMenu* w = MakePopup(parent, l, {item});
    // Row 0 exists because the list passed above holds exactly one item.
    w->SetSelectedRowIndex(0);
    return w;
}

TextField* MakeTextField(QWidget* parent, const Look& l, unsigned fill, int maxChars)
{
    auto* w = new TextField(parent);
    ApplyLook(w, l);
    w->setAlignment(l.align | Qt::AlignVCenter);
    QPalette pal = w->palette();
    // A text field paints its background from the Base role, not the Window role that
    // PaintBackground sets.
    pal.setColor(QPalette::Base, Rgb(fill));
    pal.setColor(QPalette::Text, Rgb(l.text));
    w->setPalette(pal);
    w->SetMaximumCharactersAllowed(maxChars);
    return w;
}

PushButton* MakeButton(QWidget* parent, const QString& caption, const Look& l)
{
    auto* w = new PushButton(caption, parent);
    ApplyLook(w, l);
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

ListBox* MakeList(QWidget* parent, const Look& l, int columns, const QList<int>& widths)
{
    auto* w = new ListBox(columns, parent);
    ApplyLook(w, l);
    if (!widths.isEmpty())
        w->SetColumnWidths(widths);
    return w;
}

void PaintBackground(QWidget* w, unsigned rgb)
{
    // Without auto-fill a plain child widget leaves its background unpainted, and the Window
    // colour below would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Rgb(rgb));
    w->setPalette(pal);
}

}  // namespace fw
