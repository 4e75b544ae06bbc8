#include "pages/songs/Ctn_Ss.h"

#include <QHeaderView>

#include "framework/Kit.h"
#include "model/Module1.h"
#include "pages/songs/SongRows.h"

namespace {

constexpr unsigned Green = 0x008000;
constexpr unsigned DragGrey = 0x4F4F4F;

// Which frame a control belongs to.
enum class In { Page, SongFrame, SetlistFrame };

struct CaptionEntry {
    fw::Label* Ctn_Ss::*member;
    In frame;
    const char* text;
    fw::Look look;
};

fw::Look Caption(int left, int top, int width, Qt::Alignment align = Qt::AlignLeft)
{
    fw::Look l{left, top, width, 20, fw::SystemFont, 15};
    l.align = align;
    l.shrinkToFit = true;
    return l;
}

fw::Look Heading(int left, int top)
{
    fw::Look l = Caption(left, top, 100);
    l.bold = true;
    return l;
}

fw::Look Note(int left, int top)
{
    fw::Look l = Caption(left, top, 100, Qt::AlignRight);
    l.size = 14;
    l.italic = true;
    return l;
}

// The labels, in the order the page creates them (a frame's labels after it).
const CaptionEntry SongCaptions[] = {
    {&Ctn_Ss::Llb_SsMd1, In::SongFrame, "Song List", Caption(70, 45, 100)},
    {&Ctn_Ss::Llb_SsMd2, In::SongFrame, "Presets In Song", Caption(440, 45, 141)},
    // Designed with a trailing carriage return.
    {&Ctn_Ss::Llb_SsMd3, In::SongFrame, "Avaiable Presets\r", Caption(810, 45, 149)},
    {&Ctn_Ss::Llb_SsSm1, In::SongFrame, "Preset BPM In Song", Caption(446, 180, 130)},
    {&Ctn_Ss::Llb_SsSm2, In::SongFrame, "Song Title", Caption(428, 274, 80, Qt::AlignRight)},
};
const CaptionEntry SetlistCaptions[] = {
    {&Ctn_Ss::Llb_SsMd4, In::SetlistFrame, "Setlists", Caption(70, 380, 100)},
    {&Ctn_Ss::Llb_SsMd5, In::SetlistFrame, "Songs In Setlist", Caption(440, 380, 154)},
    {&Ctn_Ss::Llb_SsMd6, In::SetlistFrame, "Available Songs", Caption(810, 380, 148)},
    {&Ctn_Ss::Llb_SsSm3, In::SetlistFrame, "Setlist Title", Caption(428, 609, 80, Qt::AlignRight)},
};

struct ListEntry {
    fw::ListBox* Ctn_Ss::*member;
    In frame;
    fw::Look look;
    int firstColumn;
    bool reorders;  // rows can be dragged to another place
};

fw::Look Data(int left, int top, int width, int height, Qt::Alignment align = Qt::AlignLeft)
{
    fw::Look l{left, top, width, height, fw::DataFont, 14};
    l.align = align;
    return l;
}

const ListEntry SongLists[] = {
    {&Ctn_Ss::Lbx_SsSng, In::SongFrame, Data(40, 70, 340, 226), 100, true},
    {&Ctn_Ss::Lbx_SsPstInSng, In::SongFrame, Data(410, 70, 340, 86), 60, true},
    {&Ctn_Ss::Lbx_SsAvPst, In::SongFrame, Data(780, 70, 340, 226), 100, false},
};
const ListEntry SetlistLists[] = {
    {&Ctn_Ss::Lbx_SsSet, In::SetlistFrame, Data(40, 405, 340, 226), 100, true},
    {&Ctn_Ss::Lbx_SsSngInSet, In::SetlistFrame, Data(410, 405, 340, 178), 75, true},
    {&Ctn_Ss::Lbx_SsAvSng, In::SetlistFrame, Data(780, 405, 340, 226), 100, false},
};

}  // namespace

Ctn_Ss::Ctn_Ss(QWidget* parent) : QWidget(parent)
{
    fw::PaintBackground(this);
    resize(1160, 675);

    auto frameOf = [this](In in) -> QWidget* {
        return in == In::SongFrame ? static_cast<QWidget*>(Rr_Comm1)
               : in == In::SetlistFrame ? static_cast<QWidget*>(Rr_Comm2) : this;
    };
    auto captions = [&](const auto& table) {
        for (const CaptionEntry& e : table) {
            fw::Label* l = fw::MakeLabel(frameOf(e.frame), QString::fromLatin1(e.text), e.look);
            fw::PaintBackground(l);  // labels are opaque
            this->*e.member = l;
        }
    };
    auto lists = [&](const auto& table) {
        for (const ListEntry& e : table) {
            fw::ListBox* l = fw::MakeList(frameOf(e.frame), e.look, 2, {e.firstColumn});
            l->SetAllowRowDragging(e.reorders);
            l->SetAllowRowReordering(e.reorders);
            l->SetDropIndicatorVisible(true);
            l->setFocusPolicy(Qt::ClickFocus);
            // Rows as high as the list's font, so the designed heights show
            // whole rows (three preset slots in 86 pixels).
            l->verticalHeader()->setDefaultSectionSize(l->fontMetrics().height() + 4);
            this->*e.member = l;
        }
    };
    auto titleField = [&](In in, int top) {
        fw::Look l = Data(527, top, 184, 22, Qt::AlignHCenter);
        l.text = 0x000000;
        fw::TextField* t = fw::MakeTextField(frameOf(in), l, 0xFFFFFF, 16);
        t->setFocusPolicy(Qt::ClickFocus);
        return t;
    };

    Llb_SsBg1 = fw::MakeLabel(this, QStringLiteral("SONG"), Heading(40, 11));
    Llb_SsBg2 = fw::MakeLabel(this, QStringLiteral("SETLIST"), Heading(40, 346));
    fw::PaintBackground(Llb_SsBg1);
    fw::PaintBackground(Llb_SsBg2);

    Rr_Comm1 = fw::MakeRoundRect(this, {10, 35, 1140, 290});
    captions(SongCaptions);
    lists(SongLists);
    Dcb_SngBpm = fw::MakePopup(Rr_Comm1, Data(607, 180, 100, 22), {QStringLiteral("  Preset")});
    Dcb_SngBpm->SetSelectedRowIndex(0);
    Label1 = fw::MakeLabel(Rr_Comm1, QStringLiteral("Double-click"), Note(1004, 46));
    fw::PaintBackground(Label1);
    Txf_SsSngTtl = titleField(In::SongFrame, 274);

    Rr_Comm2 = fw::MakeRoundRect(this, {10, 370, 1140, 290});
    captions(SetlistCaptions);
    lists(SetlistLists);
    Label2 = fw::MakeLabel(Rr_Comm2, QStringLiteral("Double-click"), Note(1004, 380));
    fw::PaintBackground(Label2);
    Txf_SsSetTtl = titleField(In::SetlistFrame, 609);

    // Designed on; the main window's open event switches them off.
    Tmr_CopySng = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);
    Tmr_CopySet = new fw::Timer(fw::Timer::RunModes::Multiple, 50, this);

    // Handlers are connected only after every control has its design values.
    PaintRows(Lbx_SsSng, &DragSngIng);
    PaintRows(Lbx_SsPstInSng, &DragPisIng);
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
    Lbx_SsSng->ConstructContextualMenu = [this](QMenu& m, int x, int y) { Lbx_SsSng_ConstructContextualMenu(m, x, y); };
    Lbx_SsSng->ContextualMenuAction = [this](const QString& item) { return Lbx_SsSng_ContextualMenuAction(item); };
    Lbx_SsSet->ConstructContextualMenu = [this](QMenu& m, int x, int y) { Lbx_SsSet_ConstructContextualMenu(m, x, y); };
    Lbx_SsSet->ContextualMenuAction = [this](const QString& item) { return Lbx_SsSet_ContextualMenuAction(item); };
    connect(Tmr_CopySng, &fw::Timer::Action, this, &Ctn_Ss::Tmr_CopySng_Action);
    connect(Tmr_CopySet, &fw::Timer::Action, this, &Ctn_Ss::Tmr_CopySet_Action);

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

    Lbx_SsSng_Open();
    Lbx_SsPstInSng_Open();
    Lbx_SsSet_Open();
    Lbx_SsSngInSet_Open();
}

void Ctn_Ss::ConnectDrag(fw::ListBox* list, bool (Ctn_Ss::*dragRow)(int), bool (Ctn_Ss::*enter)(),
                         void (Ctn_Ss::*exit)(), bool (Ctn_Ss::*reorder)(int), void (Ctn_Ss::*drop)(),
                         void (Ctn_Ss::*finished)())
{
    list->DragRow = [this, dragRow](int row) { return (this->*dragRow)(row); };
    connect(list, &fw::ListBox::DragEnter, this, enter);
    connect(list, &fw::ListBox::DragExit, this, exit);
    connect(list, &fw::ListBox::DragReorderRows, this, reorder);
    connect(list, &fw::ListBox::DropObjectOnRow, this, drop);
    connect(list, &fw::ListBox::DragFinished, this, finished);
}

void Ctn_Ss::PaintRows(fw::ListBox* list, const int64_t* dragFlag)
{
    list->CellBackgroundColor = [list, dragFlag](int row, int) -> std::optional<QColor> {
        if (list->RowSelectedAt(row))
            return fw::Rgb(Green);
        return fw::Rgb(dragFlag && *dragFlag != 0 ? DragGrey : 0x000000);
    };
    list->CellTextColor = [list](int row, int) -> std::optional<QColor> {
        return fw::Rgb(list->RowSelectedAt(row) ? 0x000000 : 0xFFFFFF);
    };
}

// The editable lists keep a selected row once they have one.
void Ctn_Ss::Lbx_SsSng_Open() { Lbx_SsSng->SetRequiresSelection(true); }
void Ctn_Ss::Lbx_SsPstInSng_Open() { Lbx_SsPstInSng->SetRequiresSelection(true); }
void Ctn_Ss::Lbx_SsSet_Open() { Lbx_SsSet->SetRequiresSelection(true); }
void Ctn_Ss::Lbx_SsSngInSet_Open() { Lbx_SsSngInSet->SetRequiresSelection(true); }

bool Ctn_Ss::RowGuard(const fw::ListBox* list) const
{
    const int r = list->SelectedRowIndex();
    return r >= 0 && r < list->RowCount() && SsDisplaying == 0;
}

bool Ctn_Ss::PstSlotShown(int64_t slot) const
{
    return slot >= 0 && slot < Lbx_SsPstInSng->RowCount();
}

int Ctn_Ss::PstPerSong()
{
    return songs::SlotsInUse(Module1::DataGlb[43]);
}
