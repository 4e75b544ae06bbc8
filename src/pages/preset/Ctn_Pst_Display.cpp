// The page refresh, the preset list's selection and painting, and the title
// and tempo of the shown preset.
#include "pages/preset/Ctn_Pst.h"

#include "framework/MainSeam.h"
#include "framework/Palette.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/CallLog.h"
#include "pages/PageGuard.h"
#include "pages/PageTools.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;
namespace palette = fw::palette;

// Loads a preset record into the page's work copies and fills the controls from them.
// DisplayInitial rebuilds every list and popup, while a selection in the preset list only swaps
// the record under the existing rows. Both set RowPst and RowMidi, run ConvPstData and then
// FillShownRecord, in that order, since most fills read the work copies. Edits of title and tempo
// go straight to the record that ShownRecord finds for RowPst.
uint8_t* Ctn_Pst::ShownRecord() const
{
    return RecordAt(records::AreaPreset, RowPst);
}

// Full refresh showing record a. A row outside the table is tolerated: ConvPstData loads zeros,
// the list selects nothing and ShownRecord gives no record to edit. The page of switches stays as
// it was.
void Ctn_Pst::DisplayInitial(int64_t a)
{
    pages::LogCall(QStringLiteral("Ctn_Pst.DisplayInitial(%1)").arg(a));
    BusyScope busy(PstDisplaying);
    RowPst = a;
    RowMidi = 0;
    ConvPstData(a);

    Lbx_PstPst->RemoveAllRows();
    Lbx_PstMidi->RemoveAllRows();
    // This also empties the MIDI type popup and the pedals' Select popups. Their own fills never
    // add rows to these, so the rows must be put back below.
    for (fw::PopupMenu* d : m_allPopups)
        d->RemoveAllRows();

    for (int k = 0; k < midi::PresetSlots; ++k)
        Lbx_PstMidi->AddRow(midi::RowTitle(midi::Form::Preset, k));
    for (const QString& type : midi::Rows(midi::List::Type, midi::Form::Preset))
        Dcb_PstMidi1->AddRow(type);
    // List row and record number are the same, so the order matters: row 0 is preset 1, and the
    // global preset comes last, at row 870.
    for (int r = 0; r < pst::GlobalPreset; ++r)
        Lbx_PstPst->AddRow(" P." + pages::Digits(r + 1, 3));
    Lbx_PstPst->AddRow(QStringLiteral(" P.GLB"));
    pages::AddTempoRows(Dcb_PstBpm);
    for (const auto& pedal : m_xpdlPopups) {
        pedal[0]->AddRow(QStringLiteral("Global"));
        pedal[0]->AddRow(QStringLiteral("Preset"));
    }

    FillPstLbx(a);
    FillShownRecord();
}

// Expects the caller to hold the busy flag and to have run ConvPstData for RowPst.
void Ctn_Pst::FillShownRecord()
{
    FillBpmVol();
    FillXpdl1();
    FillXpdl2();
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
}

// Needs the list's rows to exist already; it writes only their title column and the selection.
void Ctn_Pst::FillPstLbx(int64_t a)
{
    for (int r = 0; r < pst::PresetRows; ++r)
        Lbx_PstPst->SetCellTextAt(r, 1, TtlPst[r]);
    Lbx_PstPst->SetSelectedRowIndex(a >= 0 && a < pst::PresetRows ? static_cast<int>(a) : -1);
    Txf_PstPstTtl->SetText(pages::TitleAt(TtlPst, a));
}

void Ctn_Pst::ConvPstData(int64_t p)
{
    // A row outside the table shows an empty record rather than read past it.
    static const uint8_t none[records::preset::Bytes] = {};
    const uint8_t* found = RecordAt(records::AreaPreset, p);
    const uint8_t* rec = found ? found : none;
    // Two bytes per page, low byte first. For page 3, bytes 6 and 7 holding 5 and 1 give 5 + 256 =
    // 261, so bits 0, 2 and 8 are set: switches 0, 2 and 8 are on.
    for (int n = 0; n < records::SwitchPages; ++n)
        DataPstComb[n] = rec[2 * n] + 256 * rec[2 * n + 1];
    for (int j = 0; j < pst::XpdlSettings; ++j) {
        DataPstXpdl1[j] = rec[records::preset::Pedal(0, j)];
        DataPstXpdl2[j] = rec[records::preset::Pedal(1, j)];
    }
    // Three bytes per slot: the first packs type and device or port as two nibbles, the others are
    // data 1 and data 2.
    for (int k = 0; k < midi::PresetSlots; ++k) {
        const uint8_t* slot = rec + midi::PresetSlotByte(k);
        DataPstMidi[k][0] = NibCapH(slot[0]);
        DataPstMidi[k][1] = NibCapL(slot[0]);
        DataPstMidi[k][2] = slot[1];
        DataPstMidi[k][3] = slot[2];
    }
}

void Ctn_Pst::FillBpmVol()
{
    const uint8_t* rec = ShownRecord();
    // A code outside 39..211 selects nothing.
    Dcb_PstBpm->SetSelectedRowIndex(rec ? pages::TempoRow(rec[records::preset::Tempo]) : -1);
}

void Ctn_Pst::Lbx_PstPst_Change()
{
    const int s = pages::ActableRow(Lbx_PstPst, PstDisplaying);
    if (s < 0)
        return;
    BusyScope busy(PstDisplaying);
    RowPst = s;
    RowMidi = 0;
    ConvPstData(RowPst);
    Txf_PstPstTtl->SetText(pages::TitleAt(TtlPst, RowPst));
    // With the box checked, the page of switches stays put, so presets can be compared on the same
    // page.
    if (!Cbx_PstChk->isChecked())
        NrPgOnPst = 0;
    FillShownRecord();
}

std::optional<QColor> Ctn_Pst::Lbx_PstPst_CellBackgroundPaint(int row, int)
{
    if (Lbx_PstPst->RowSelectedAt(row))
        return fw::Rgb(palette::RowSelected);
    return fw::Rgb(DragPstIng != 0 ? palette::DragGrey : palette::Black);
}

std::optional<QColor> Ctn_Pst::Lbx_PstPst_CellTextPaint(int row, int)
{
    return fw::Rgb(Lbx_PstPst->RowSelectedAt(row) ? palette::Black : palette::White);
}

void Ctn_Pst::Lbx_PstPst_Open()
{
    Lbx_PstPst->SetRequiresSelection(true);
}

void Ctn_Pst::StoreShownTitle()
{
    uint8_t* rec = ShownRecord();
    // A key that edited nothing stores nothing: the field shows the title
    // trimmed, and storing that would change the record by looking at it.
    if (!rec || !Txf_PstPstTtl->TakeEdit())
        return;
    StoreTitle(rec + records::preset::Title, Txf_PstPstTtl->Text());
    // The list shows what was stored; the field keeps what was typed.
    const QString stored = TitleText(rec + records::preset::Title);
    Lbx_PstPst->SetCellTextAt(static_cast<int>(RowPst), 1, stored);
    TtlPst[RowPst] = stored;
    // The global preset stands in no song: nobody else shows its title.
    if (RowPst != pst::GlobalPreset)
        fw::MainWindow().ChangePstTtl(RowPst);
}

void Ctn_Pst::Txf_PstPstTtl_KeyUp(int)
{
    StoreShownTitle();
}

// The row is not tested by itself: this relies on TempoCode giving a negative code for a negative
// row.
void Ctn_Pst::Dcb_PstBpm_SelectionChanged()
{
    const int code = pages::TempoCode(pages::ActableRow(Dcb_PstBpm, PstDisplaying));
    uint8_t* rec = ShownRecord();
    if (code < 0 || !rec)
        return;
    rec[records::preset::Tempo] = static_cast<uint8_t>(code);
}

// Sets the indexes only. Controls and work copies keep the former preset until a refresh such as
// DisplayInitial.
void Ctn_Pst::ResetRows()
{
    NrPgOnPst = 0;
    RowPst = 0;
    RowMidi = 0;
}

// Switch 22 lies on page 22 / 9 = 2. A change on a page not shown can wait, as FillComb reads
// titles and types afresh when that page is opened.
void Ctn_Pst::SwitchTitleChanged(int64_t k)
{
    if (k / 9 == NrPgOnPst)
        FillComb();
}
