#pragma once
// The opening screen: the maker's logo and a wheel of twelve dots, turned by
// the main window's opening timer.
#include <QWidget>

#include "framework/Controls.h"

class Ctn_Open : public QWidget {
    Q_OBJECT
public:
    // Puts this page's controls into its control arrays.
    void FillControlArrays();
    explicit Ctn_Open(QWidget* parent = nullptr);

    fw::Canvas* Quorvel_Logo;
    fw::Rectangle* Rectangle1;
    // Dot n + 1 of the wheel, clockwise from the top.
    fw::Oval* Oval12;
    fw::Oval* Oval11;
    fw::Oval* Oval10;
    fw::Oval* Oval9;
    fw::Oval* Oval8;
    fw::Oval* Oval7;
    fw::Oval* Oval6;
    fw::Oval* Oval5;
    fw::Oval* Oval4;
    fw::Oval* Oval3;
    fw::Oval* Oval2;
    fw::Oval* Oval1;

private:
    void Layout();
    void CreateControls();
};
