// The press section's property popups and the IA display panel.
#include "framework/MainSeam.h"
#include "framework/Palette.h"
#include "model/BusyScope.h"
#include "pages/PageGuard.h"
#include "pages/switch/Ctn_Sw.h"

// ---- property popups ------------------------------------------------------------

void Ctn_Sw::DisplayProp(int64_t)
{
    // The parameter and LED bytes are read from the record, but the type comes from TypeSw.
    // LoadWorkCopies must therefore have run for this switch and section.
    const int64_t base = sw::SectionBase(NorHld);
    const std::array<sw::PopupView, 6> v = sw::DecideProp(NorHld, TypeSw, sw::ReadSw(AddSw, base + sw::ParamByte),
                                                          sw::ReadSw(AddSw, base + sw::LedByte));
    // Starts at 1 because popup 0 keeps the Normal and Hold rows that DisplayInitial gave it.
    for (int i = 1; i < 6; ++i) {
        m_props[i]->RemoveAllRows();
        for (const QString& t : v[i].rows)
            m_props[i]->AddRow(t);
    }
    // A second pass, so that the rows exist before one of them is selected.
    for (int i = 0; i < 6; ++i) {
        m_props[i]->SetSelectedRowIndex(v[i].selected);
        m_props[i]->setEnabled(v[i].enabled);
        // The first two captions, Press and Type, are fixed by DisplayInitial; only their colour
        // changes here.
        if (i >= 2)
            m_propCaptions[i]->SetText(v[i].caption);
        m_propCaptions[i]->SetTextColor(fw::Rgb(v[i].captionColor));
    }
}

// Switches the view between the Normal and Hold sections and writes nothing to the record. Both
// row indices go back to 0 because the refilled lists select their first row.
void Ctn_Sw::Dcb_SwProp1_SelectionChanged()
{
    const int r = pages::ActableRow(Dcb_SwProp1, SwDisplaying);
    if (r < 0)
        return;
    NorHld = r;
    RowAud = 0;
    RowMidi = 0;
    AddSw = ShownSwitch();
    // Needs the new NorHld and AddSw, and must come before the Display calls, which read TypeSw
    // and both tables.
    LoadWorkCopies();
    Module1::BusyScope busy(SwDisplaying);
    DisplayProp(PressSw);
    DisplayDisp(PressSw);
    DisplayMidi(PressSw);
}

void Ctn_Sw::Dcb_SwProp2_SelectionChanged()
{
    const int r = pages::ActableRow(Dcb_SwProp2, SwDisplaying);
    if (r < 0)
        return;
    RowAud = 0;
    RowMidi = 0;
    AddSw = ShownSwitch();
    const int64_t base = sw::SectionBase(NorHld);
    // The stored byte is not simply the popup row: TypeCode derives it from the section and the
    // row together.
    sw::WriteSw(AddSw, base, sw::TypeCode(NorHld, r));
    // Clears the rest of the section, since its bytes were set for the old type. The parameter
    // byte, for one, is a plain row number under some types and a packed value under others.
    for (int64_t k = 1; k < sw::SectionBytes; ++k)
        sw::WriteSw(AddSw, base + k, 0);
    // Reloads TypeSw and the tables from the bytes just written, so the panels do not show the old
    // type's values.
    LoadWorkCopies();
    Module1::BusyScope busy(SwDisplaying);
    DisplayProp(PressSw);
    DisplayDisp(PressSw);
    DisplayMidi(PressSw);
    fw::MainWindow().ChangeSwTtl(ShownSwitch());
}

// The row number is stored as the LED byte unchanged. No work copy needs updating, as DisplayProp
// reads this byte from the record.
void Ctn_Sw::Dcb_SwProp3_SelectionChanged()
{
    const int r = pages::ActableRow(Dcb_SwProp3, SwDisplaying);
    if (r >= 0)
        sw::WriteSw(AddSw, sw::SectionBase(NorHld) + sw::LedByte, r);
}

void Ctn_Sw::Dcb_SwProp4_SelectionChanged()
{
    const int r = pages::ActableRow(Dcb_SwProp4, SwDisplaying);
    if (r < 0)
        return;
    const int64_t at = sw::SectionBase(NorHld) + sw::ParamByte;
    // For these two types the row is the whole parameter byte. For the others popups 4, 5 and 6
    // share that byte, so each handler reads the old value and replaces its own part of it.
    if (TypeSw == sw::TypePreset || TypeSw == sw::TypeGotoPage) {
        sw::WriteSw(AddSw, at, r);
        return;
    }
    sw::WriteSw(AddSw, at, sw::WithSwAction(sw::ReadSw(AddSw, at), r));
    fw::MainWindow().ChangeSwTtl(ShownSwitch());
}

void Ctn_Sw::Dcb_SwProp5_SelectionChanged()
{
    const int r = pages::ActableRow(Dcb_SwProp5, SwDisplaying);
    if (r < 0)
        return;
    const int64_t at = sw::SectionBase(NorHld) + sw::ParamByte;
    sw::WriteSw(AddSw, at, sw::WithPstChange(sw::ReadSw(AddSw, at), r));
    fw::MainWindow().ChangeSwTtl(ShownSwitch());
}

void Ctn_Sw::Dcb_SwProp6_SelectionChanged()
{
    const int r = pages::ActableRow(Dcb_SwProp6, SwDisplaying);
    if (r < 0)
        return;
    const int64_t at = sw::SectionBase(NorHld) + sw::ParamByte;
    sw::WriteSw(AddSw, at, sw::WithGroup(sw::ReadSw(AddSw, at), r));
}

// ---- IA display -------------------------------------------------------------------

void Ctn_Sw::DisplayDisp(int64_t)
{
    FillDispLbx();
    FillDispDcb(RowAud);
}

void Ctn_Sw::FillDispLbx()
{
    // Decided from byte 0 of the switch record and the shown section, not from TypeSw. FillDispDcb
    // makes the same test, so the list and its popups are enabled together.
    const bool active = sw::DispActive(sw::ReadSw(AddSw, 0), NorHld);
    for (int r = 0; r < 4; ++r) {
        Lbx_SwDisp->SetCellTextAt(r, 1, active ? sw::AssignText(DataSwDisp[r][0]) : QString());
        Lbx_SwDisp->SetCellTextAt(r, 2, active ? sw::PolarityText(DataSwDisp[r][1]) : QString());
    }
    Lbx_SwDisp->setEnabled(active);
    // Selects the first entry, which is why the methods that change switch, page or section set
    // RowAud to 0 beforehand. An inactive list selects nothing.
    Lbx_SwDisp->SetSelectedRowIndex(active ? 0 : -1);
}

// Rebuilds both popups for one entry. While the display is inactive they stay empty and disabled,
// with "Null" as their captions.
void Ctn_Sw::FillDispDcb(int64_t row)
{
    Dcb_SwDisp1->RemoveAllRows();
    Dcb_SwDisp2->RemoveAllRows();
    const bool active = sw::DispActive(sw::ReadSw(AddSw, 0), NorHld);
    if (active) {
        for (const QString& t : sw::AssignList())
            Dcb_SwDisp1->AddRow(t);
        for (const QString& t : sw::PolarityList())
            Dcb_SwDisp2->AddRow(t);
    }
    Lbl_SwDisp1->SetText(active ? QStringLiteral("Assign") : QStringLiteral("Null"));
    Lbl_SwDisp2->SetText(active ? QStringLiteral("Polarity") : QStringLiteral("Null"));
    for (fw::Label* l : m_dispCaptions)
        l->SetTextColor(fw::Rgb(active ? fw::palette::White : fw::palette::Unused));
    Dcb_SwDisp1->setEnabled(active);
    Dcb_SwDisp2->setEnabled(active);
    if (active && row >= 0 && row < 4) {
        // An assign above 20 has no row: the popup then selects nothing.
        Dcb_SwDisp1->SetSelectedRowIndex(static_cast<int>(DataSwDisp[row][0]));
        Dcb_SwDisp2->SetSelectedRowIndex(static_cast<int>(DataSwDisp[row][1]));
    }
}

std::optional<QColor> Ctn_Sw::Lbx_SwDisp_CellBackgroundPaint(int row, int) const
{
    return RowBackground(Lbx_SwDisp, row);
}

std::optional<QColor> Ctn_Sw::Lbx_SwDisp_CellTextPaint(int row, int) const
{
    return RowText(Lbx_SwDisp, row, TypeSw == sw::TypeIa);
}

void Ctn_Sw::Lbx_SwDisp_Open()
{
    Lbx_SwDisp->SetRequiresSelection(true);
}

void Ctn_Sw::Lbx_SwDisp_Change()
{
    const int r = pages::ActableRow(Lbx_SwDisp, SwDisplaying);
    if (!Lbx_SwDisp->isEnabled() || r < 0 || r > 3)
        return;
    // Later popup choices are stored in the entry RowAud names, so it must follow the list
    // selection.
    RowAud = r;
    // Showing another entry is no edit: the popups follow it with the flag held.
    Module1::BusyScope busy(SwDisplaying);
    // Only the selection moves; the popup rows are the same for all four entries.
    Dcb_SwDisp1->SetSelectedRowIndex(static_cast<int>(DataSwDisp[RowAud][0]));
    Dcb_SwDisp2->SetSelectedRowIndex(static_cast<int>(DataSwDisp[RowAud][1]));
}

void Ctn_Sw::Dcb_SwDisp1_SelectionChanged()
{
    const int a = pages::ActableRow(Dcb_SwDisp1, SwDisplaying);
    if (a < 0 || RowAud < 0 || RowAud > 3)
        return;
    // Updates the work copy, the list cell and the record in turn, so all three agree without a
    // refill.
    DataSwDisp[RowAud][0] = a;
    Lbx_SwDisp->SetCellTextAt(static_cast<int>(RowAud), 1, Dcb_SwDisp1->RowTextAt(a));
    // Assign and polarity share one byte per entry, so the polarity is taken from the work copy
    // and packed in again. With RowAud 2 the byte written is DispEntries + 2.
    sw::WriteSw(AddSw, sw::DispEntries + RowAud, sw::DispByte(a, DataSwDisp[RowAud][1]));
}

void Ctn_Sw::Dcb_SwDisp2_SelectionChanged()
{
    const int p = pages::ActableRow(Dcb_SwDisp2, SwDisplaying);
    if (p < 0 || RowAud < 0 || RowAud > 3)
        return;
    DataSwDisp[RowAud][1] = p;
    Lbx_SwDisp->SetCellTextAt(static_cast<int>(RowAud), 2, Dcb_SwDisp2->RowTextAt(p));
    // The counterpart of the assign store: here the assign comes from the work copy and the
    // polarity is new.
    sw::WriteSw(AddSw, sw::DispEntries + RowAud, sw::DispByte(DataSwDisp[RowAud][0], p));
}
