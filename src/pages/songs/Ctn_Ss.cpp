/*
 * Builds the song and setlist page and ties its controls to their handlers. Tables pair a pointer
 * to a page field with a look, and short loops create each control and store it in that field. The
 * constructor's order matters: the frames come before the controls placed in them, and wiring
 * comes last because it uses the stored pointers. Row colours are not stored but worked out on
 * request from the selection and the drag flags. The page adds no list rows here; the display
 * methods do that.
 */
#include "pages/songs/Ctn_Ss.h"

#include <QHeaderView>
#include <optional>

#include "framework/Kit.h"
#include "framework/Looks.h"
#include "framework/Palette.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "pages/songs/SongRows.h"

namespace looks = fw::looks;
namespace palette = fw::palette;

namespace {

// This page's captions are larger than the kit's.
constexpr int CaptionSize = 15;

// One label to create: the page field that receives it, its text and its look. A new caption needs
// a table row and a field, no further code.
struct SsCaptionEntry {
    fw::Label* Ctn_Ss::*member;
    const char* text;
    fw::Look look;
};

// The labels of each frame, in the order the page creates them.
const SsCaptionEntry SongCaptions[] = {
    {&Ctn_Ss::Llb_SsMd1, "Song List", looks::Caption(70, 45, 100, CaptionSize)},
    {&Ctn_Ss::Llb_SsMd2, "Presets In Song", looks::Caption(440, 45, 141, CaptionSize)},
    // Designed with a trailing carriage return.
    {&Ctn_Ss::Llb_SsMd3, "Avaiable Presets\r", looks::Caption(810, 45, 149, CaptionSize)},
    {&Ctn_Ss::Llb_SsSm1, "Preset BPM In Song", looks::Caption(446, 180, 130, CaptionSize)},
    {&Ctn_Ss::Llb_SsSm2, "Song Title", looks::Caption(428, 274, 80, CaptionSize, Qt::AlignRight)},
};
const SsCaptionEntry SetlistCaptions[] = {
    {&Ctn_Ss::Llb_SsMd4, "Setlists", looks::Caption(70, 380, 100, CaptionSize)},
    {&Ctn_Ss::Llb_SsMd5, "Songs In Setlist", looks::Caption(440, 380, 154, CaptionSize)},
    {&Ctn_Ss::Llb_SsMd6, "Available Songs", looks::Caption(810, 380, 148, CaptionSize)},
    {&Ctn_Ss::Llb_SsSm3, "Setlist Title", looks::Caption(428, 609, 80, CaptionSize, Qt::AlignRight)},
};

// One list to create, on the same pattern as the captions.
struct ListEntry {
    fw::ListBox* Ctn_Ss::*member;
    fw::Look look;
    // Width passed for the first of the two columns; none is passed for the second.
    int firstColumn;
    // The editable lists: their rows can be dragged to another place. Not
    // the available lists.
    bool reorders;
};

const ListEntry SongLists[] = {
    {&Ctn_Ss::Lbx_SsSng, looks::Data(40, 70, 340, 226), 100, true},
    {&Ctn_Ss::Lbx_SsPstInSng, looks::Data(410, 70, 340, 86), 60, true},
    {&Ctn_Ss::Lbx_SsAvPst, looks::Data(780, 70, 340, 226), 100, false},
};
// Positions count from the page's corner, not the frame's: y 405 would lie below a frame 290 high,
// but fits one that starts at 370.
const ListEntry SetlistLists[] = {
    {&Ctn_Ss::Lbx_SsSet, looks::Data(40, 405, 340, 226), 100, true},
    {&Ctn_Ss::Lbx_SsSngInSet, looks::Data(410, 405, 340, 178), 75, true},
    {&Ctn_Ss::Lbx_SsAvSng, looks::Data(780, 405, 340, 226), 100, false},
};

// The page's labels are opaque.
void MakeSsCaptions(Ctn_Ss& page, QWidget* frame, const auto& table)
{
    // The table comes as a reference to the array, so its length is known here and tables of five
    // and four entries both fit.
    for (const SsCaptionEntry& e : table)
        page.*e.member = fw::MakeOpaqueLabel(frame, QString::fromLatin1(e.text), e.look);
}

// The selected row green with black text, other rows black (grey while
// `dragFlag`, if any, is set) with white.
void PaintRows(fw::ListBox* list, const int64_t* dragFlag)
{
    // The pointer is captured, not the flag's value, so each call sees the current drag state. The
    // flag must therefore live as long as the list may call this.
    list->CellBackgroundColor = [list, dragFlag](int row, int) -> std::optional<QColor> {
        // Selection is tested first, so the selected row stays green during a drag while the
        // others turn grey.
        if (list->RowSelectedAt(row))
            return fw::Rgb(palette::RowSelected);
        return fw::Rgb(dragFlag && *dragFlag != 0 ? palette::DragGrey : palette::Black);
    };
    // Text colour follows the selection alone; rows greyed by a drag keep white text.
    list->CellTextColor = [list](int row, int) -> std::optional<QColor> {
        return fw::Rgb(list->RowSelectedAt(row) ? palette::Black : palette::White);
    };
}

void MakeLists(Ctn_Ss& page, QWidget* frame, const auto& table)
{
    for (const ListEntry& e : table) {
        fw::ListBox* l = fw::MakeList(frame, e.look, 2, {e.firstColumn});
        // Both settings come from one flag, so a list that lets its rows be dragged also accepts a
        // new order.
        l->SetAllowRowDragging(e.reorders);
        l->SetAllowRowReordering(e.reorders);
        l->SetDropIndicatorVisible(true);
        // Focus comes by mouse click only; the Tab key passes the list by.
        l->setFocusPolicy(Qt::ClickFocus);
        // Rows as high as the list's font, so the designed heights show
        // whole rows (three preset slots in 86 pixels).
        l->verticalHeader()->setDefaultSectionSize(l->fontMetrics().height() + 4);
        page.*e.member = l;
    }
}

fw::Label* DoubleClickNote(QWidget* frame, int top)
{
    return fw::MakeOpaqueLabel(frame, QStringLiteral("Double-click"), looks::Note(1004, top, 100, 14, Qt::AlignRight));
}

fw::TextField* TitleField(QWidget* frame, int top)
{
    fw::Look l = looks::Data(527, top, 184, 22, 14, Qt::AlignHCenter);
    // Replaces the look's text colour, since this field has a white ground where the lists are
    // black.
    l.text = palette::Black;
    fw::TextField* t = fw::MakeTextField(frame, l, palette::White, Module1::records::TitleBytes);
    t->setFocusPolicy(Qt::ClickFocus);
    return t;
}

}  // namespace

Ctn_Ss::Ctn_Ss(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
    // Handlers are connected only after every control has its design values.
    ConnectHandlers();
}

void Ctn_Ss::Layout()
{
    fw::PaintBackground(this);
    // Leaves a margin around the frames: they end at x 1150 and the lower one at y 660.
    resize(1160, 675);
}

void Ctn_Ss::CreateControls()
{
    // The headings belong to the page itself, since they sit above the frames: y 11 against a
    // frame top of 35.
    Llb_SsBg1 = fw::MakeOpaqueLabel(this, QStringLiteral("SONG"), looks::Heading(40, 11, 100));
    Llb_SsBg2 = fw::MakeOpaqueLabel(this, QStringLiteral("SETLIST"), looks::Heading(40, 346, 100));
    CreateControlsSong();
    CreateControlsSetlist();
    // Designed on; the main window's open event switches them off.
    Tmr_CopySng = new fw::Timer(fw::Timer::RunModes::Multiple, Module1::CopyPollMs, this);
    // Both timers share one period. Their ticks reach no handler until ConnectHandlers has run.
    Tmr_CopySet = new fw::Timer(fw::Timer::RunModes::Multiple, Module1::CopyPollMs, this);
}

void Ctn_Ss::CreateControlsSong()
{
    Rr_Comm1 = fw::MakeRoundRect(this, looks::Box(10, 35, 1140, 290), looks::Frame);
    MakeSsCaptions(*this, Rr_Comm1, SongCaptions);
    MakeLists(*this, Rr_Comm1, SongLists);
    // The popup starts with this single item; the display methods that show a song's slots empty
    // it and add the full tempo rows.
    Dcb_SngBpm = fw::MakePopupWithItem(Rr_Comm1, looks::Popup(607, 180, 100), QStringLiteral("  Preset"));
    Label1 = DoubleClickNote(Rr_Comm1, 46);
    Txf_SsSngTtl = TitleField(Rr_Comm1, 274);
}

void Ctn_Ss::CreateControlsSetlist()
{
    Rr_Comm2 = fw::MakeRoundRect(this, looks::Box(10, 370, 1140, 290), looks::Frame);
    MakeSsCaptions(*this, Rr_Comm2, SetlistCaptions);
    MakeLists(*this, Rr_Comm2, SetlistLists);
    Label2 = DoubleClickNote(Rr_Comm2, 380);
    Txf_SsSetTtl = TitleField(Rr_Comm2, 609);
}

// Wires the page in one pass and is meant to run once: a second run would connect each signal
// again and its handler would then run twice per event.
void Ctn_Ss::ConnectHandlers()
{
    // Row painting; an editable list paints grey while a row of its own is dragged.
    PaintRows(Lbx_SsSng, &DragSngIng);
    PaintRows(Lbx_SsPstInSng, &DragPisIng);
    // Without a flag the list never turns grey; the available lists cannot be dragged.
    PaintRows(Lbx_SsAvPst, nullptr);
    PaintRows(Lbx_SsSet, &DragSetIng);
    PaintRows(Lbx_SsSngInSet, &DragSisIng);
    PaintRows(Lbx_SsAvSng, nullptr);
    connect(Lbx_SsSng, &fw::ListBox::Change, this, &Ctn_Ss::Lbx_SsSng_Change);
    connect(Lbx_SsPstInSng, &fw::ListBox::Change, this, &Ctn_Ss::Lbx_SsPstInSng_Change);
    connect(Lbx_SsAvPst, &fw::ListBox::DoublePressed, this, &Ctn_Ss::Lbx_SsAvPst_DoubleClick);
    connect(Dcb_SngBpm, &fw::PopupMenu::SelectionChanged, this, &Ctn_Ss::Dcb_SngBpm_SelectionChanged);
    // A title edit without a key (a paste from the menu, a drop) is stored alike.
    connect(Txf_SsSngTtl, &fw::TextField::KeyUp, this, &Ctn_Ss::Txf_SsSngTtl_KeyUp);
    connect(Txf_SsSngTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Ss::Txf_SsSngTtl_KeyUp);
    connect(Lbx_SsSet, &fw::ListBox::Change, this, &Ctn_Ss::Lbx_SsSet_Change);
    connect(Lbx_SsSngInSet, &fw::ListBox::Change, this, &Ctn_Ss::Lbx_SsSngInSet_Change);
    connect(Lbx_SsAvSng, &fw::ListBox::DoublePressed, this, &Ctn_Ss::Lbx_SsAvSng_DoubleClick);
    connect(Txf_SsSetTtl, &fw::TextField::KeyUp, this, &Ctn_Ss::Txf_SsSetTtl_KeyUp);
    connect(Txf_SsSetTtl, &fw::TextField::EditedWithoutKey, this, &Ctn_Ss::Txf_SsSetTtl_KeyUp);
    // These are callables held by the list, not signals, so a later assignment replaces the
    // earlier one. The action returns true only for the copy item and false for any other.
    Lbx_SsSng->ConstructContextualMenu = [this](QMenu& m, int x, int y) { Lbx_SsSng_ConstructContextualMenu(m, x, y); };
    Lbx_SsSng->ContextualMenuAction = [this](const QString& item) { return Lbx_SsSng_ContextualMenuAction(item); };
    Lbx_SsSet->ConstructContextualMenu = [this](QMenu& m, int x, int y) { Lbx_SsSet_ConstructContextualMenu(m, x, y); };
    Lbx_SsSet->ContextualMenuAction = [this](const QString& item) { return Lbx_SsSet_ContextualMenuAction(item); };
    connect(Tmr_CopySng, &fw::Timer::Action, this, &Ctn_Ss::Tmr_CopySng_Action);
    connect(Tmr_CopySet, &fw::Timer::Action, this, &Ctn_Ss::Tmr_CopySet_Action);

    // The drag objects are members and exist before the constructor body creates any list, so each
    // gets its list here, ahead of the drag events connected below.
    m_dragSng.SetList(Lbx_SsSng);
    m_dragPis.SetList(Lbx_SsPstInSng);
    m_dragSet.SetList(Lbx_SsSet);
    m_dragSis.SetList(Lbx_SsSngInSet);
    ConnectDrag(Lbx_SsSng, &Ctn_Ss::Lbx_SsSng_DragRow, &Ctn_Ss::Lbx_SsSng_DragEnter, &Ctn_Ss::Lbx_SsSng_DragExit,
                &Ctn_Ss::Lbx_SsSng_DragReorderRows, &Ctn_Ss::Lbx_SsSng_DropObjectOnRow,
                &Ctn_Ss::Lbx_SsSng_DragFinished);
    ConnectDrag(Lbx_SsPstInSng, &Ctn_Ss::Lbx_SsPstInSng_DragRow, &Ctn_Ss::Lbx_SsPstInSng_DragEnter,
                &Ctn_Ss::Lbx_SsPstInSng_DragExit, &Ctn_Ss::Lbx_SsPstInSng_DragReorderRows,
                &Ctn_Ss::Lbx_SsPstInSng_DropObjectOnRow, &Ctn_Ss::Lbx_SsPstInSng_DragFinished);
    ConnectDrag(Lbx_SsSet, &Ctn_Ss::Lbx_SsSet_DragRow, &Ctn_Ss::Lbx_SsSet_DragEnter, &Ctn_Ss::Lbx_SsSet_DragExit,
                &Ctn_Ss::Lbx_SsSet_DragReorderRows, &Ctn_Ss::Lbx_SsSet_DropObjectOnRow,
                &Ctn_Ss::Lbx_SsSet_DragFinished);
    ConnectDrag(Lbx_SsSngInSet, &Ctn_Ss::Lbx_SsSngInSet_DragRow, &Ctn_Ss::Lbx_SsSngInSet_DragEnter,
                &Ctn_Ss::Lbx_SsSngInSet_DragExit, &Ctn_Ss::Lbx_SsSngInSet_DragReorderRows,
                &Ctn_Ss::Lbx_SsSngInSet_DropObjectOnRow, &Ctn_Ss::Lbx_SsSngInSet_DragFinished);

    // The lists' open events, once everything is wired.
    Lbx_SsSng_Open();
    // No rows have been added by the page yet; DisplayInitial later fills the lists and selects
    // row 0 in each editable one.
    Lbx_SsPstInSng_Open();
    Lbx_SsSet_Open();
    Lbx_SsSngInSet_Open();
}

// Gives one list its six drag handlers. Taking them as member pointers keeps the wiring alike for
// all four lists, while each list still reaches its own methods.
void Ctn_Ss::ConnectDrag(fw::ListBox* list, bool (Ctn_Ss::*dragRow)(int), bool (Ctn_Ss::*enter)(),
                         void (Ctn_Ss::*exit)(), bool (Ctn_Ss::*reorder)(int), void (Ctn_Ss::*drop)(),
                         void (Ctn_Ss::*finished)())
{
    // The list needs the answer, whether this row may be dragged, so this is a callable with a
    // result. The member pointer is captured by value because the parameter is gone by the time of
    // a drag.
    list->DragRow = [this, dragRow](int row) { return (this->*dragRow)(row); };
    connect(list, &fw::ListBox::DragEnter, this, enter);
    connect(list, &fw::ListBox::DragExit, this, exit);
    connect(list, &fw::ListBox::DragReorderRows, this, reorder);
    connect(list, &fw::ListBox::DropObjectOnRow, this, drop);
    connect(list, &fw::ListBox::DragFinished, this, finished);
}

// The editable lists keep a selected row once they have one.
void Ctn_Ss::Lbx_SsSng_Open() { Lbx_SsSng->SetRequiresSelection(true); }
void Ctn_Ss::Lbx_SsPstInSng_Open() { Lbx_SsPstInSng->SetRequiresSelection(true); }
void Ctn_Ss::Lbx_SsSet_Open() { Lbx_SsSet->SetRequiresSelection(true); }
void Ctn_Ss::Lbx_SsSngInSet_Open() { Lbx_SsSngInSet->SetRequiresSelection(true); }

bool Ctn_Ss::PstSlotShown(int64_t slot) const
{
    // Measured against the rows, not the size of NrPstInSng, whose entries past the last row may
    // be left from an earlier fill. With four rows, slot 3 passes and slot 4 fails. Right after
    // the list is emptied every slot fails, so the display methods fill it before they ask for a
    // slot's tempo or preset.
    return slot >= 0 && slot < Lbx_SsPstInSng->RowCount();
}

int Ctn_Ss::PstPerSong()
{
    // Read afresh on each call, so a changed count takes effect at the next fill. Without the byte
    // the result is 0 and no slot rows appear. FillPstInSngRows writes this many entries into
    // NrPstInSng, which holds ten, so the limit must never exceed that.
    const uint8_t* count = Module1::GlobalByteAt(Module1::records::global::PresetsPerSong);
    return count ? songs::SlotsInUse(*count) : 0;
}
