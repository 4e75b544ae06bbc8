// Switch selection and page navigation: the page entry, the ovals, the title
// fields' mouse presses and the page buttons, and the work copies of the
// shown section.
#include "framework/MouseCursor.h"
#include "framework/Palette.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/PageTools.h"
#include "pages/switch/Ctn_Sw.h"

// Reads the section that AddSw and NorHld point at, so both must be set before the call.
void Ctn_Sw::LoadWorkCopies()
{
    sw::LoadSection(AddSw, NorHld, TypeSw, DataSwDisp, DataSwMidi);
}

void Ctn_Sw::ShowPageTitles()
{
    Lbl_SwPgTtl->SetText(QStringLiteral("PAGE %1").arg(NrPgOnSw + 1));
    TxF_SwPgTtl->SetText(pages::TitleAt(Module1::TtlPg, NrPgOnSw));
    // A page number outside the title table gives blank titles instead of an index past its end.
    for (int64_t m = 0; m < Module1::records::SwitchesPerPage; ++m)
        ShowTitle(m, NrPgOnSw >= 0 && NrPgOnSw < Module1::records::SwitchPages ? Module1::TtlSw[NrPgOnSw][m] : QString());
}

void Ctn_Sw::ShowTitle(int64_t n, const QString& t)
{
    if (n < 0 || n >= Module1::records::SwitchesPerPage)
        return;
    m_fields[n]->SetText(t);
}

void Ctn_Sw::PanelRefresh()
{
    // Comes first because it recomputes AddSw, which the property and IA panels use to read the
    // record. The work copies are not loaded here; callers do that beforehand.
    DisplaySw(PressSw);
    DisplayProp(PressSw);
    DisplayDisp(PressSw);
    DisplayMidi(PressSw);
}

void Ctn_Sw::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Sw.DisplayInitial"));
    PressSw = 0;
    NrPgOnSw = 0;
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    // Held until the method ends, so that clearing and refilling the controls is not taken for
    // user choices.
    Module1::BusyScope busy(SwDisplaying);
    AddSw = 0;
    LoadWorkCopies();

    // Empties, greys and disables every popup; PanelRefresh then enables those in use. Emptying
    // also keeps a repeated entry from adding Normal and Hold twice, as DisplayProp never clears
    // the Press popup.
    const auto idle = [](const auto& popups, const auto& captions) {
        for (size_t i = 0; i < popups.size(); ++i) {
            popups[i]->RemoveAllRows();
            captions[i]->SetTextColor(fw::Rgb(fw::palette::Unused));
            popups[i]->setEnabled(false);
        }
    };
    idle(m_props, m_propCaptions);
    idle(m_disp, m_dispCaptions);
    idle(m_midi, m_midiCaptions);

    // The fill methods only write cells, so the 4 and 12 captioned rows must exist before
    // PanelRefresh runs.
    Lbx_SwDisp->RemoveAllRows();
    Lbx_SwMidi->RemoveAllRows();
    for (int i = 1; i <= 4; ++i)
        Lbx_SwDisp->AddRow(QStringLiteral("  IA Display.%1").arg(i));
    for (int i = 1; i <= 12; ++i)
        Lbx_SwMidi->AddRow(QStringLiteral("  MIDI.%1").arg(i));

    ShowPageTitles();
    Dcb_SwProp1->AddRow(QStringLiteral("Normal"));
    Dcb_SwProp1->AddRow(QStringLiteral("Hold"));
    Lbl_SwProp1->SetText(QStringLiteral("Press"));
    Lbl_SwProp2->SetText(QStringLiteral("Type"));
    PanelRefresh();
}

// An n outside the nine switches leaves every oval black.
void Ctn_Sw::DisplaySw(int64_t n)
{
    for (fw::Oval* o : m_ovals)
        o->SetFillColor(fw::Rgb(fw::palette::Black));
    if (n >= 0 && n < Module1::records::SwitchesPerPage)
        m_ovals[n]->SetFillColor(fw::Rgb(fw::palette::Chosen));
    // Follows PressSw rather than n. Page index 2 with switch index 4 gives row 2 * 9 + 4 = 22.
    AddSw = ShownSwitch();
}

// Oval and title field presses both end here. The indices are set first, then the work copies are
// loaded from them, and only then are the panels drawn.
void Ctn_Sw::ActSw(int64_t n)
{
    if (n < 0 || n >= Module1::records::SwitchesPerPage)
        return;
    PressSw = n;
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    AddSw = ShownSwitch();
    LoadWorkCopies();
    Module1::BusyScope busy(SwDisplaying);
    PanelRefresh();
    m_fields[PressSw]->setFocus(Qt::MouseFocusReason);
}

// Does not check p; the page buttons keep it within 0 to 7. The focus is left alone, so a title
// field can keep it across the change.
void Ctn_Sw::ShowPage(int64_t p)
{
    NrPgOnSw = p;
    PressSw = 0;
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    AddSw = ShownSwitch();
    LoadWorkCopies();
    ShowPageTitles();
    Module1::BusyScope busy(SwDisplaying);
    PanelRefresh();
}

void Ctn_Sw::Btn_SwPgDw_Action()
{
    if (NrPgOnSw > 0)
        ShowPage(NrPgOnSw - 1);
}

void Ctn_Sw::Btn_SwPgUp_Action()
{
    // The pages do not wrap round: on the last one, index 7, the button does nothing.
    if (NrPgOnSw < 7)
        ShowPage(NrPgOnSw + 1);
}

void Ctn_Sw::Ovl_SwSw_MouseEnter(int64_t n)
{
    if (n >= 0 && n < Module1::records::SwitchesPerPage)
        fw::SetMouseCursor(m_ovals[n], fw::MouseCursor::Finger);
}

bool Ctn_Sw::Ovl_SwSw_MouseDown(int64_t n)
{
    ActSw(n);
    return false;
}

bool Ctn_Sw::Txf_SwSw_MouseDown(int64_t n)
{
    ActSw(n);
    return false;
}

// Resets the indices only: nothing is redrawn, and PressSw, NorHld and the work copies stay as
// they were.
void Ctn_Sw::ResetRows()
{
    NrPgOnSw = 0;
    RowMidi = 0;
    RowAud = 0;
}
