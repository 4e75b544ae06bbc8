#pragma once
// One way to build the designed controls: every factory takes the control's
// design entry (place and size in page coordinates, font, colours,
// alignment) and its parent (the page or a frame). Pages may keep a table of
// entries and build from it.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/Palette.h"
#include "framework/PopupMenu.h"

namespace fw {

// The two font families of the designs.
inline constexpr const char* SystemFont = "System";
inline constexpr const char* DataFont = "Apple Braille";

struct Look {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* font = SystemFont;
    int size = 0;  // 0: the platform's default size; otherwise pixels
    bool bold = false;
    bool italic = false;
    unsigned text = palette::White;
    Qt::Alignment align = Qt::AlignLeft;
    // Labels only: let presses through to the control below (a caption on a
    // round-rectangle button), and shrink the font a little where this
    // platform's font runs wider than the design's, rather than clip.
    bool passThrough = false;
    bool shrinkToFit = false;
};

// Frames, buttons and indicators made of shapes.
struct ShapeLook {
    unsigned fill = palette::Black;
    unsigned border = palette::White;
    double borderWidth = 0.7;
    double corner = 16;  // round rectangles: corner width and height
};

// One line of plain text (never rich text), vertically centred.
Label* MakeLabel(QWidget* parent, const QString& text, const Look& l);
// A caption whose text the page changes later: its font is shrunk to fit
// `longest`, the longest text it will show, then it shows `text`.
Label* MakeFittedLabel(QWidget* parent, const QString& text, const Look& l, const QString& longest);
// A label that paints the page's black behind its text.
Label* MakeOpaqueLabel(QWidget* parent, const QString& text, const Look& l);
RoundRect* MakeRoundRect(QWidget* parent, const Look& l, const ShapeLook& s = {});
Oval* MakeOval(QWidget* parent, const Look& l, const ShapeLook& s = {palette::Black, palette::White, 1.0, 0});
Rectangle* MakeRectangle(QWidget* parent, const Look& l, const ShapeLook& s = {palette::Black, palette::White, 1.0, 0});
// A popup with its design items; adding them selects nothing.
PopupMenu* MakePopup(QWidget* parent, const Look& l, const QStringList& items = {});
// A popup showing its one design item, selected, until the page first fills
// it; the selection is made at once, so a handler connected afterwards never
// sees it.
PopupMenu* MakePopupWithItem(QWidget* parent, const Look& l, const QString& item);
// A text field: `fill` is its background, l.text its text colour.
TextField* MakeTextField(QWidget* parent, const Look& l, unsigned fill = palette::White, int maxChars = 0);
PushButton* MakeButton(QWidget* parent, const QString& caption, const Look& l);
// A list with its column count and the pixel widths of all but the last.
ListBox* MakeList(QWidget* parent, const Look& l, int columns, const QList<int>& widths = {});

// The pages are designed on a black background.
void PaintBackground(QWidget* w, unsigned rgb = palette::Black);

}  // namespace fw
