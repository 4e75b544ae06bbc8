/*
 * Builds the opening screen, a black panel with a logo canvas and a ring of twelve white dots.
 * FillControlArrays has to run after the constructor, because it stores the dots' pointers in the
 * shared SelWheel.
 */
#include "core/Ctn_Open.h"

#include "framework/Kit.h"
#include "framework/Looks.h"
#include "pages/ControlArrays.h"

using namespace fw::palette;

namespace {

// A dot of the wheel: white, until the opening timer greys it.
fw::Oval* Dot(fw::Rectangle* parent, int left, int top)
{
    return fw::MakeOval(parent, fw::looks::Box(left, top, 6, 6), {White, White, 1, 0});
}

}  // namespace

Ctn_Open::Ctn_Open(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
}

void Ctn_Open::Layout()
{
    fw::PaintBackground(this, Black);
    setFocusPolicy(Qt::NoFocus);
}

void Ctn_Open::CreateControls()
{
    Quorvel_Logo = new fw::Canvas(this);
    fw::Place(Quorvel_Logo, 480, 520, 200, 30);
    Quorvel_Logo->setFocusPolicy(Qt::NoFocus);

    Rectangle1 = fw::MakeRectangle(this, fw::looks::Box(548, 200, 64, 64), {Black, Black, 1, 0});

    // Dot positions use the same origin as the square's own, not its corner: Oval1 at 577, 210
    // sits 29 right of and 10 below 548, 200.
    Oval12 = Dot(Rectangle1, 567, 213);
    Oval11 = Dot(Rectangle1, 560, 220);
    Oval10 = Dot(Rectangle1, 557, 230);
    Oval9 = Dot(Rectangle1, 560, 240);
    Oval8 = Dot(Rectangle1, 567, 247);
    Oval7 = Dot(Rectangle1, 577, 250);
    Oval6 = Dot(Rectangle1, 587, 247);
    Oval5 = Dot(Rectangle1, 594, 240);
    Oval4 = Dot(Rectangle1, 597, 230);
    Oval3 = Dot(Rectangle1, 594, 220);
    Oval2 = Dot(Rectangle1, 587, 213);
    Oval1 = Dot(Rectangle1, 577, 210);
}

void Ctn_Open::FillControlArrays()
{
    using namespace Module1;
    // Clockwise from the top, so rising indexes go round the wheel.
    SelWheel = {Oval1, Oval2, Oval3, Oval4, Oval5, Oval6,
                Oval7, Oval8, Oval9, Oval10, Oval11, Oval12};
}
