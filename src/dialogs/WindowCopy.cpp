#include "dialogs/WindowCopy.h"

#include <QApplication>
#include <QCloseEvent>

#include "framework/Kit.h"
#include "framework/KitExtra.h"
#include "framework/Looks.h"
#include "framework/MainSeam.h"
#include "model/Module1.h"
#include "model/Text.h"

using namespace Module1;
using namespace fw::palette;

namespace {

WindowCopy* s_open = nullptr;

QString Numbered(const char* name, int n, int digits)
{
    return QStringLiteral("  ") + QLatin1String(name) + Digits(n, digits);
}

// The destination rows of a kind of copy; row r is destination r.
QStringList DestinationRows(int64_t what)
{
    using namespace records;
    QStringList rows;
    switch (what) {
    case CopyPreset:
        for (int n = 1; n <= PresetCount; ++n)
            rows << Numbered("Preset.", n, 3);
        rows << QStringLiteral("  Preset.GLB") << QStringLiteral("  All Preset");
        break;
    case CopySong:
        for (int n = 1; n <= SongCount; ++n)
            rows << Numbered("Song.", n, 3);
        break;
    case CopySetlist:
        for (int n = 1; n <= SetlistCount; ++n)
            rows << Numbered("Setlist.", n, 2);
        break;
    case CopySwitch:
        for (int p = 1; p <= SwitchPages; ++p)
            for (int s = 1; s <= SwitchesPerPage; ++s)
                rows << QStringLiteral("  PG.%1 - SW.%2").arg(p).arg(s);
        break;
    default:
        break;
    }
    return rows;
}

// The window the dialog belongs to: the main window, whose pages ask for
// every copy, or where none is installed (a page built alone) the active one.
QWidget* Owner()
{
    if (auto* main = dynamic_cast<QWidget*>(&fw::MainWindow()))
        return main->window();
    return QApplication::activeWindow();
}

QString TitleFor(int64_t what)
{
    switch (what) {
    case CopyPreset: return QStringLiteral("Copy to Preset");
    case CopySong: return QStringLiteral("Copy to Song");
    case CopySetlist: return QStringLiteral("Copy to Setlist");
    case CopySwitch: return QStringLiteral("Copy to Switch");
    default: return QStringLiteral("Copy");
    }
}

}  // namespace

WindowCopy* WindowCopy::Instance()
{
    if (!s_open)
        s_open = new WindowCopy;
    return s_open;
}

void WindowCopy::ShowModal()
{
    Instance()->exec();  // deletes the dialog on its way out
    // However the dialog went away, the page finds cancelled or confirmed.
    if (CopyDone != CopyConfirmed)
        CopyDone = CopyCancelled;
}

// The dialog's parent is the window it blocks, so the window manager keeps it
// above that window and centres it there: a modal dialog without one can end
// up behind the window it blocks, which then seems to hang.
WindowCopy::WindowCopy() : QDialog(Owner())
{
    Layout();
    CreateControls();
    ConnectHandlers();
    Lbx_Copy_Open();
    Event_Open();
}

void WindowCopy::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Copy"));
    setFixedSize(350, 240);
    fw::PaintBackground(this, Black);
}

void WindowCopy::CreateControls()
{
    using fw::looks::Box;
    Rr_PstOnly = fw::MakeRoundRect(this, Box(237, 20, 100, 99), {Black, Black, 1.0, 16});
    auto option = [this](int top) {
        auto* b = fw::MakeRadioButton(Rr_PstOnly, Box(258, top, 20, 20));
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    Rb_All = option(24);
    Rb_Aud = option(46);
    Rb_Midi = option(68);
    Rb_Ttl = option(90);
    // The part names beside the options, at their design size.
    auto label = [this](const char* text, int top) {
        return fw::MakeLabel(Rr_PstOnly, QString::fromLatin1(text), fw::looks::Text(284, top, 40));
    };
    Label1 = label("All", 23);
    Label2 = label("IA", 45);
    Label3 = label("MIDI", 67);
    Label4 = label("Title", 89);

    Lbx_Copy = fw::MakeList(this, fw::looks::Data(25, 26, 200, 189, 15), 1);
    Lbx_Copy->setFocusPolicy(Qt::NoFocus);

    fw::Look button = fw::looks::Button(254, 140, 75);
    Btn_Copy = fw::MakeButton(this, QStringLiteral("COPY"), button);
    button.top = 182;
    Btn_Cancel = fw::MakeButton(this, QStringLiteral("CANCEL"), button);
    // Both carry the default mark; Qt keeps one default button, the last
    // marked, so Return presses CANCEL and never overwrites a record by mistake.
    for (fw::PushButton* b : {Btn_Copy, Btn_Cancel}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setDefault(true);
    }
    setTabOrder(Rb_All, Rb_Aud);
    setTabOrder(Rb_Aud, Rb_Midi);
    setTabOrder(Rb_Midi, Rb_Ttl);
}

// Handlers are connected only after every control has its design values.
void WindowCopy::ConnectHandlers()
{
    connect(Rb_All, &fw::RadioButton::Action, this, &WindowCopy::Rb_All_Action);
    connect(Rb_Aud, &fw::RadioButton::Action, this, &WindowCopy::Rb_Aud_Action);
    connect(Rb_Midi, &fw::RadioButton::Action, this, &WindowCopy::Rb_Midi_Action);
    connect(Rb_Ttl, &fw::RadioButton::Action, this, &WindowCopy::Rb_Ttl_Action);
    connect(Label1, &fw::Label::Pressed, this, [this] { Label1_MouseDown(0, 0); });
    connect(Label2, &fw::Label::Pressed, this, [this] { Label2_MouseDown(0, 0); });
    connect(Label3, &fw::Label::Pressed, this, [this] { Label3_MouseDown(0, 0); });
    connect(Label4, &fw::Label::Pressed, this, [this] { Label4_MouseDown(0, 0); });
    Lbx_Copy->CellBackgroundColor = [this](int row, int column) { return Lbx_Copy_CellBackgroundPaint(row, column); };
    Lbx_Copy->CellTextColor = [this](int row, int column) { return Lbx_Copy_CellTextPaint(row, column); };
    connect(Lbx_Copy, &fw::ListBox::Change, this, &WindowCopy::Lbx_Copy_Change);
    connect(Btn_Copy, &fw::PushButton::Action, this, &WindowCopy::Btn_Copy_Action);
    connect(Btn_Cancel, &fw::PushButton::Action, this, &WindowCopy::Btn_Cancel_Action);
}

WindowCopy::~WindowCopy()
{
    if (s_open == this)
        s_open = nullptr;
}

// ---- the part options ----------------------------------------------------------

fw::RadioButton* WindowCopy::OptionOf(int64_t area) const
{
    switch (area) {
    case CopyIa: return Rb_Aud;
    case CopyMidi: return Rb_Midi;
    case CopyTitle: return Rb_Ttl;
    default: return Rb_All;
    }
}

void WindowCopy::ChoosePart(int64_t area)
{
    // The value is written before the option turns on, so it is right whether
    // or not turning an option on in code reports a click.
    CopyArea = area;
    OptionOf(area)->SetValue(true);
}

void WindowCopy::Rb_All_Action() { CopyArea = CopyAll; }
void WindowCopy::Rb_Aud_Action() { CopyArea = CopyIa; }
void WindowCopy::Rb_Midi_Action() { CopyArea = CopyMidi; }
void WindowCopy::Rb_Ttl_Action() { CopyArea = CopyTitle; }

bool WindowCopy::Label1_MouseDown(int, int) { return PickByLabel(CopyAll); }
bool WindowCopy::Label2_MouseDown(int, int) { return PickByLabel(CopyIa); }
bool WindowCopy::Label3_MouseDown(int, int) { return PickByLabel(CopyMidi); }
bool WindowCopy::Label4_MouseDown(int, int) { return PickByLabel(CopyTitle); }

bool WindowCopy::PickByLabel(int64_t area)
{
    ChoosePart(area);
    // The arrow keys then move on from the part just picked.
    OptionOf(area)->setFocus(Qt::MouseFocusReason);
    return false;
}

// ---- the destination list ----------------------------------------------------------

std::optional<QColor> WindowCopy::Lbx_Copy_CellBackgroundPaint(int row, int) const
{
    return fw::Rgb(Lbx_Copy->RowSelectedAt(row) ? RowSelected : Black);
}

std::optional<QColor> WindowCopy::Lbx_Copy_CellTextPaint(int row, int) const
{
    return fw::Rgb(Lbx_Copy->RowSelectedAt(row) ? Black : White);
}

void WindowCopy::Lbx_Copy_Change()
{
    // The destination is read only when COPY is pressed.
}

void WindowCopy::Lbx_Copy_Open()
{
    Lbx_Copy->SetRequiresSelection(true);
}

// ---- buttons and window events ------------------------------------------------------

void WindowCopy::Btn_Copy_Action()
{
    const int row = Lbx_Copy->SelectedRowIndex();
    // Only an empty list has no selected row: nowhere to copy to.
    if (row < 0) {
        Btn_Cancel_Action();
        return;
    }
    CopyDone = CopyConfirmed;
    CopyAdd = row;
    close();
}

void WindowCopy::Btn_Cancel_Action()
{
    CopyDone = CopyCancelled;
    close();
}

void WindowCopy::Event_Open()
{
    CopyDone = CopyPending;
    const int64_t what = CopyWhat;
    setWindowTitle(TitleFor(what));
    Lbx_Copy->RemoveAllRows();
    for (const QString& row : DestinationRows(what))
        Lbx_Copy->AddRow(row);
    Lbx_Copy->SetSelectedRowIndex(0);
    if (what == CopyPreset) {
        Rr_PstOnly->show();
        ChoosePart(CopyAll);
    } else {
        Rr_PstOnly->hide();
    }
}

bool WindowCopy::Event_CancelClose(bool)
{
    if (CopyDone != CopyConfirmed)
        CopyDone = CopyCancelled;
    return false;  // closing is never refused
}

void WindowCopy::Event_Close()
{
    if (CopyDone != CopyConfirmed)
        CopyDone = CopyCancelled;
}

void WindowCopy::closeEvent(QCloseEvent* e)
{
    Event_CancelClose(false);
    Event_Close();
    if (s_open == this)
        s_open = nullptr;
    QDialog::closeEvent(e);
    e->accept();
}

void WindowCopy::done(int r)
{
    // Escape ends the dialog without a close event: it counts as cancelled.
    if (CopyDone != CopyConfirmed)
        CopyDone = CopyCancelled;
    if (s_open == this)
        s_open = nullptr;
    QDialog::done(r);
}
