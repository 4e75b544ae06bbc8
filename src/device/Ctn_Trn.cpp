/*
 * Lays out the transfer page and decides which of its buttons and dump popups can be used. The
 * EnBtn flags hold the wanted state, and a change to them reaches the buttons only when ControlBtn
 * runs. ControlBtn finds the buttons through Module1::SelBtn_Tr, so FillControlArrays has to run
 * before DisplayInitial, which sets the starting flags and applies them. The area chosen in
 * Dcb_Dump1 decides what the From and To popups list, and the handlers of those two push each
 * other's selection so that the range stays in order.
 */
#include "device/Ctn_Trn.h"

#include "framework/Kit.h"
#include "framework/Looks.h"
#include "model/Records.h"
#include "model/Text.h"
#include "pages/CallLog.h"
#include "pages/ControlArrays.h"

double Ctn_Trn::WaitScaleForTests = 1.0;

namespace {

// A description beside its button.
fw::Look Description(int left, int top, int height = 20)
{
    fw::Look l = fw::looks::Text(left, top, 300, 14, Qt::AlignHCenter);
    l.height = height;
    return l;
}

// The caption over a dump popup.
fw::Look PopupCaption(int left, int top)
{
    return fw::looks::Text(left, top, 100, 13, Qt::AlignHCenter);
}

// Headings keep their design size and paint the page's black behind their text.
fw::Label* Heading(QWidget* parent, const QString& text, int left, int top, int width)
{
    return fw::MakeOpaqueLabel(parent, text, fw::looks::FixedHeading(left, top, width));
}

fw::PushButton* Button(QWidget* parent, const QString& text, int left, int top)
{
    fw::PushButton* b = fw::MakeButton(parent, text, fw::looks::Button(left, top, 100));
    b->setDefault(true);
    return b;
}

}  // namespace

// The firmware buffer gets its full size here, all zero, and FirmwareByte indexes it as row *
// FirmwareColumns + column without a range check, so both values have to stay within their limits.
// The size_t conversion makes the multiplication in that type rather than in int.
Ctn_Trn::Ctn_Trn(QWidget* parent)
    : QWidget(parent),
      FirmwareBuffer(size_t(FirmwareRows) * FirmwareColumns, 0),
      FirmwareRow(FirmwareRows, 0)
{
    Layout();
    CreateControls();
    ConnectHandlers();
}

void Ctn_Trn::Layout()
{
    fw::PaintBackground(this, fw::palette::Black);
    // A starting size only: the main window places the page again, with its own height, right
    // after construction.
    resize(1160, 675);
}

void Ctn_Trn::CreateControls()
{
    using fw::looks::Box;
    using fw::looks::Frame;
    using fw::looks::Popup;

    // The CONNECT frame is designed hidden and never shown.
    Llb_TransBg5 = Heading(this, QStringLiteral("CONNECT"), 40, 423, 100);
    Llb_TransBg5->setVisible(false);
    Rr_Trans5 = fw::MakeRoundRect(this, Box(10, 448, 550, 110), Frame);
    Rr_Trans5->setVisible(false);
    Llb_TransMd1 = fw::MakeLabel(Rr_Trans5, QStringLiteral("Load all data from KRQ-7."), Description(80, 488, 22));
    Llb_TransMd1->setVisible(false);
    // Not hidden by a call of its own: as a child of Rr_Trans5 it stays invisible for as long as
    // that frame is hidden.
    Btn_TransConnect = Button(Rr_Trans5, QStringLiteral("CONNECT"), 430, 488);

    Llb_TransBg3 = Heading(this, QStringLiteral("FIRMWARE UPDATE"), 40, 251, 200);
    // The buttons, popups and descriptions are children of their frame. Disabling a frame
    // therefore disables all of its contents, and enabling it again gives back only those that
    // were not disabled themselves, so the states set by ControlBtn survive.
    Rr_Trans3 = fw::MakeRoundRect(this, Box(10, 275, 550, 130), Frame);
    Btn_TransOpenF = Button(Rr_Trans3, QStringLiteral("OPEN"), 430, 305);
    Btn_TransUpdate = Button(Rr_Trans3, QStringLiteral("UPDATE"), 430, 350);
    Llb_TransMd3 = fw::MakeLabel(Rr_Trans3, QStringLiteral("Start updating."), Description(80, 350));
    Llb_TransMd2 = fw::MakeLabel(Rr_Trans3, QStringLiteral("Open the new firmware file."), Description(80, 305));

    Rr_Trans1 = fw::MakeRoundRect(this, Box(10, 35, 550, 156), Frame);
    Btn_TransNew = Button(Rr_Trans1, QStringLiteral("NEW"), 430, 55);
    Btn_TransOpen = Button(Rr_Trans1, QStringLiteral("OPEN"), 430, 100);
    Llb_TransMd4 = fw::MakeLabel(Rr_Trans1, QStringLiteral("Start a new edit with default setting."), Description(80, 55));
    Llb_TransMd5 = fw::MakeLabel(Rr_Trans1, QStringLiteral("Open an existing file."), Description(80, 100));
    Btn_TransLoad = Button(Rr_Trans1, QStringLiteral("LOAD"), 430, 145);
    Llb_TransMd6 = fw::MakeLabel(Rr_Trans1, QStringLiteral("Load all data from KRQ-7."), Description(80, 145, 22));

    Rr_Trans2 = fw::MakeRoundRect(this, Box(600, 35, 550, 155), Frame);
    Btn_TransDump = Button(Rr_Trans2, QStringLiteral("DUMP"), 1030, 145);
    Dcb_Dump1 = fw::MakePopup(Rr_Trans2, Popup(630, 145, 110));
    // The numbers do not follow the screen: Dcb_Dump2 (From) stands in the middle at 761 and
    // Dcb_Dump3 (To) on the right at 897.
    Dcb_Dump3 = fw::MakePopup(Rr_Trans2, Popup(897, 145, 115));
    Dcb_Dump2 = fw::MakePopup(Rr_Trans2, Popup(761, 145, 115));
    Btn_TransSave = Button(Rr_Trans2, QStringLiteral("SAVE"), 1030, 55);
    Llb_TransMd7 = fw::MakeLabel(Rr_Trans2, QStringLiteral("Save the current edit to a file."), Description(675, 55));
    Llb_TransMd8 = fw::MakeLabel(Rr_Trans2, QStringLiteral("Dump data to KRQ-7."), Description(675, 102));
    Llb_TransSm1 = fw::MakeLabel(Rr_Trans2, QStringLiteral("Dump Area"), PopupCaption(627, 124));
    Llb_TransSm2 = fw::MakeLabel(Rr_Trans2, QStringLiteral("From"), PopupCaption(762, 124));
    Llb_TransSm3 = fw::MakeLabel(Rr_Trans2, QStringLiteral("To"), PopupCaption(898, 124));

    Llb_TransBg1 = Heading(this, QStringLiteral("DATA IN"), 40, 11, 100);
    Llb_TransBg2 = Heading(this, QStringLiteral("DATA OUT"), 630, 11, 100);

    // The poll runs from the page's creation; the wait timer only inside a timed wait.
    Tmr_Connect = new fw::Timer(fw::Timer::RunModes::Multiple, 2000, this);
    Tmr_Wait = new fw::Timer(fw::Timer::RunModes::Off, 500, this);
}

// Handlers are connected only after every control has its design values.
void Ctn_Trn::ConnectHandlers()
{
    connect(Btn_TransConnect, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransConnect_Action);
    connect(Btn_TransOpenF, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransOpenF_Action);
    connect(Btn_TransUpdate, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransUpdate_Action);
    connect(Btn_TransNew, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransNew_Action);
    connect(Btn_TransOpen, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransOpen_Action);
    connect(Btn_TransLoad, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransLoad_Action);
    connect(Btn_TransDump, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransDump_Action);
    connect(Btn_TransSave, &fw::PushButton::Action, this, &Ctn_Trn::Btn_TransSave_Action);
    connect(Dcb_Dump1, &fw::PopupMenu::SelectionChanged, this, &Ctn_Trn::Dcb_Dump1_SelectionChanged);
    connect(Dcb_Dump2, &fw::PopupMenu::SelectionChanged, this, &Ctn_Trn::Dcb_Dump2_SelectionChanged);
    connect(Dcb_Dump3, &fw::PopupMenu::SelectionChanged, this, &Ctn_Trn::Dcb_Dump3_SelectionChanged);
    connect(Tmr_Connect, &fw::Timer::Action, this, &Ctn_Trn::Tmr_Connect_Action);
    connect(Tmr_Wait, &fw::Timer::Action, this, &Ctn_Trn::Tmr_Wait_Action);
}

void Ctn_Trn::Btn_TransConnect_Action()
{
    // The CONNECT button is never shown; the poll alone connects the unit.
}

void Ctn_Trn::DisplayInitial()
{
    pages::LogCall(QStringLiteral("Ctn_Trn.DisplayInitial"));
    // The state without a unit: New, Open and Save are on, while the firmware, load and dump
    // buttons are off. ControlBtn below then also disables the three popups, since EnBtnDump is
    // false.
    EnBtnOpenF = false;
    EnBtnUpdate = false;
    EnBtnNew = true;
    EnBtnOpen = true;
    EnBtnLoad = false;
    EnBtnSave = true;
    EnBtnDump = false;
    ControlBtn();

    // Runs once, on an empty popup.
    for (const char* area : {"All Data", "Presets", "Songs", "Setlist", "Switches", "Global"})
        Dcb_Dump1->AddRow(QString::fromLatin1(area));
    // The row index is compared with dump::Row, so the areas above have to be added in the order
    // of that enum. Row 0 is All Data, dumped whole, which is why both range popups are left
    // empty.
    Dcb_Dump1->SetSelectedRowIndex(0);
    Dcb_Dump2->RemoveAllRows();
    Dcb_Dump3->RemoveAllRows();

    HaveFirmware = false;
    HaveData = false;
    ConnectDevice = 0;
    ConnectDeviceOld = 0;
}

void Ctn_Trn::ControlBtn()
{
    // Same order as SelBtn_Tr in FillControlArrays: index 4, for example, is Load in both. If only
    // one of the two lists is reordered, flags reach the wrong buttons. The loop also stops at the
    // end of a shorter SelBtn_Tr.
    const bool flags[7] = {EnBtnOpenF, EnBtnUpdate, EnBtnNew, EnBtnOpen, EnBtnLoad, EnBtnSave, EnBtnDump};
    for (size_t k = 0; k < 7 && k < Module1::SelBtn_Tr.size(); ++k)
        Module1::SelBtn_Tr[k]->setEnabled(flags[k]);

    if (EnBtnDump) {
        Dcb_Dump1->setEnabled(true);
        // Dumping being allowed is not enough for the range popups: they also need an area with a
        // range. Rows 1 to 3 (presets, songs, setlists) enable them, rows 0, 4 and 5 do not.
        const int row = Dcb_Dump1->SelectedRowIndex();
        Dcb_Dump2->setEnabled(!dump::WholeAreas(row));
        Dcb_Dump3->setEnabled(!dump::WholeAreas(row));
    } else {
        Dcb_Dump1->setEnabled(false);
        Dcb_Dump2->setEnabled(false);
        Dcb_Dump3->setEnabled(false);
    }
}

namespace {

// In an empty popup no row can pass both tests, so the handlers below return before they touch
// another popup.
bool HasSelection(const fw::PopupMenu* p)
{
    const int row = p->SelectedRowIndex();
    return row >= 0 && row < p->RowCount();
}

}  // namespace

void Ctn_Trn::Dcb_Dump1_SelectionChanged()
{
    if (!HasSelection(Dcb_Dump1))
        return;
    const int area = Dcb_Dump1->SelectedRowIndex();
    // Emptied before the area is looked at, so rows of the previous area cannot remain, not even
    // behind the disabled popups of a whole area.
    Dcb_Dump2->RemoveAllRows();
    Dcb_Dump3->RemoveAllRows();
    if (dump::WholeAreas(area)) {
        Dcb_Dump2->setEnabled(false);
        Dcb_Dump3->setEnabled(false);
        return;
    }

    // Both popups get the same rows in the same order. The From and To handlers rely on this when
    // they compare bare row indexes.
    auto add = [this](const QString& text) {
        Dcb_Dump2->AddRow(text);
        Dcb_Dump3->AddRow(text);
    };
    namespace records = Module1::records;
    if (area == dump::Presets) {
        for (int n = 1; n <= records::PresetCount; ++n)
            add(QStringLiteral("Preset ") + Module1::Digits(n, 3));
        // Preset n stands in row n - 1, so this extra entry has row index PresetCount, one past
        // the last preset. Code that turns a row into a preset number has to treat it separately.
        add(QStringLiteral("Global Pst"));
    } else if (area == dump::Songs) {
        for (int n = 1; n <= records::SongCount; ++n)
            add(QStringLiteral("Song ") + Module1::Digits(n, 3));
    } else {
        // Only setlists are left here: whole areas have returned above, and presets and songs have
        // their own branches. A new area with a range would need a branch before this one.
        for (int n = 1; n <= records::SetlistCount; ++n)
            add(QStringLiteral("Setlist ") + Module1::Digits(n, 2));
    }
    // A new area always starts on its first item.
    Dcb_Dump2->SetSelectedRowIndex(0);
    Dcb_Dump3->SetSelectedRowIndex(0);
    Dcb_Dump2->setEnabled(true);
    Dcb_Dump3->setEnabled(true);
}

// From never passes To: To follows From upward, From follows To downward.
void Ctn_Trn::Dcb_Dump2_SelectionChanged()
{
    if (!HasSelection(Dcb_Dump2))
        return;
    // With To at row 3, moving From to 5 moves To to 5 as well, while moving From to 2 leaves To
    // alone. The comparison is strict, so if setting To runs its handler, that one compares 5 with
    // 5 and changes nothing.
    const int from = Dcb_Dump2->SelectedRowIndex();
    if (Dcb_Dump3->SelectedRowIndex() < from)
        Dcb_Dump3->SetSelectedRowIndex(from);
}

void Ctn_Trn::Dcb_Dump3_SelectionChanged()
{
    if (!HasSelection(Dcb_Dump3))
        return;
    // The mirror case: with From at row 5, choosing 2 for To pulls From down to 2, which leaves a
    // range of one item.
    const int to = Dcb_Dump3->SelectedRowIndex();
    if (to < Dcb_Dump2->SelectedRowIndex())
        Dcb_Dump2->SetSelectedRowIndex(to);
}

void Ctn_Trn::FillControlArrays()
{
    using namespace Module1;
    // The order has to match the flags array in ControlBtn, which pairs the two by index.
    SelBtn_Tr = {Btn_TransOpenF, Btn_TransUpdate, Btn_TransNew, Btn_TransOpen,
                 Btn_TransLoad, Btn_TransSave, Btn_TransDump};
}
