#pragma once
// The kit's named looks: the few kinds of design entry every window and page
// is laid out with. A page states place and size; the look brings font, size
// and colours. Where one control departs from its kind, the page changes that
// field of the returned look (`l.text = palette::NumberGrey;`).
#include "framework/Kit.h"
#include "framework/Palette.h"

namespace fw::looks {

// Place and size alone: frames, shapes, ovals, check boxes.
inline Look Box(int left, int top, int width, int height)
{
    return {.left = left, .top = top, .width = width, .height = height};
}

// A text at its design size: one line of "System" text, white.
inline Look Text(int left, int top, int width, int size = 13, Qt::Alignment align = Qt::AlignLeft)
{
    return {.left = left, .top = top, .width = width, .height = 20, .size = size, .align = align};
}

// A caption: a text shrunk to fit where this platform's font runs wider than
// the design's.
inline Look Caption(int left, int top, int width, int size = 13, Qt::Alignment align = Qt::AlignLeft)
{
    Look l = Text(left, top, width, size, align);
    l.shrinkToFit = true;
    return l;
}

// A heading: a frame's or panel's name, bold "System" 15.
inline Look Heading(int left, int top, int width = 180)
{
    Look l = Caption(left, top, width, 15);
    l.bold = true;
    return l;
}

// A heading that keeps its design size, however wide this platform's font
// runs.
inline Look FixedHeading(int left, int top, int width = 180)
{
    Look l = Heading(left, top, width);
    l.shrinkToFit = false;
    return l;
}

// A note beside the controls: an italic caption, 14 by default.
inline Look Note(int left, int top, int width, int size = 14, Qt::Alignment align = Qt::AlignLeft)
{
    Look l = Caption(left, top, width, size, align);
    l.italic = true;
    return l;
}

// Data: what the unit holds, in the data font (lists, title fields, values).
inline Look Data(int left, int top, int width, int height, int size = 14, Qt::Alignment align = Qt::AlignLeft)
{
    return {.left = left, .top = top, .width = width, .height = height, .font = DataFont, .size = size,
            .align = align};
}

// The unit's display: a bold, centred data text (a page number, a page title).
inline Look Display(int left, int top, int width, int height, int size)
{
    Look l = Data(left, top, width, height, size, Qt::AlignHCenter);
    l.bold = true;
    return l;
}

// A push button: bold "System" text, 25 pixels high.
inline Look Button(int left, int top, int width, int size = 13)
{
    Look l = Box(left, top, width, 25);
    l.size = size;
    l.bold = true;
    return l;
}

// A popup: data text, 22 pixels high.
inline Look Popup(int left, int top, int width)
{
    return Data(left, top, width, 22);
}

// The shape of a frame: a black round rectangle with a thin white border.
inline constexpr ShapeLook Frame{palette::Black, palette::White, 0.7, 16};

}  // namespace fw::looks
