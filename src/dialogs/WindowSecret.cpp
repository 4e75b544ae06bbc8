#include "dialogs/WindowSecret.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

#include "dialogs/ServiceCodeStore.h"
#include "framework/Kit.h"
#include "framework/Looks.h"
#include "model/Module1.h"
#include "model/Text.h"

// ---- what the window lists ------------------------------------------------------

namespace {

using namespace Module1::records;

// One row of the area popup: the area it lists, the bytes of one listed
// record, and how many records the address chooses from (0: the address is
// not used and the whole table is listed).
struct ShownArea {
    const char* name;
    int area;
    int bytes;
    int records;
};

// The bytes of a whole table, listed at once.
constexpr int WholeTable(int area)
{
    return Module1::Areas[area].items * Module1::Areas[area].bytesPerItem;
}

// The popup's own order: rows 4, 5 and 8 are areas 8, 4 and 5.
constexpr ShownArea Shown[AreaCount] = {
    {"Preset", AreaPreset, preset::Bytes, PresetRows},
    {"Song", AreaSong, song::Bytes, SongCount},
    {"Setlist", AreaSetlist, setlist::Bytes, SetlistCount},
    {"Switch", AreaSwitch, switches::Bytes, SwitchCount},
    {"Global", AreaGlobal, WholeTable(AreaGlobal), 0},
    {"PageTitle", AreaPageTitle, WholeTable(AreaPageTitle), 0},
    {"Device Title", AreaDeviceTitle, WholeTable(AreaDeviceTitle), 0},
    {"Device Info", AreaDeviceInfo, WholeTable(AreaDeviceInfo), 0},
    {"SysEx", AreaSysEx, sysex::Bytes, SysExCount},
    {"Secret", AreaService, WholeTable(AreaService), 0},
};

// Every listing lies inside its table: a record (or a SysEx message, eight to
// an item) is a whole part of one item, and a whole table is all its items,
// which for the two items of the device titles are one array.
constexpr bool FitsItsTable(const ShownArea& s)
{
    const Module1::AreaInfo& a = Module1::Areas[s.area];
    if (s.records == 0)
        return s.bytes == a.items * a.bytesPerItem && (a.items == 1 || s.area == AreaDeviceTitle);
    return a.bytesPerItem % s.bytes == 0 && s.records == a.items * (a.bytesPerItem / s.bytes) && s.bytes % 16 == 0;
}
static_assert(std::all_of(std::begin(Shown), std::end(Shown), FitsItsTable));

const ShownArea& ShownAt(int64_t area)
{
    // Anything but rows 0 to 8 lists the service data, as row 9 does.
    return Shown[area >= 0 && area <= 8 ? area : 9];
}

WindowSecret* s_window = nullptr;

}  // namespace

QStringList WindowSecret::AreaRows()
{
    QStringList rows;
    for (const ShownArea& s : Shown)
        rows << QString::fromLatin1(s.name);
    return rows;
}

QStringList WindowSecret::AddressRows(int64_t area)
{
    using Module1::Digits;
    QStringList rows;
    switch (ShownAt(area).area) {
    case AreaPreset:
        for (int n = 1; n <= PresetCount; ++n)
            rows << QStringLiteral("Preset.") + Digits(n, 3);
        rows << QStringLiteral("Preset.GLB");
        break;
    case AreaSong:
        for (int n = 1; n <= SongCount; ++n)
            rows << QStringLiteral("Song.") + Digits(n, 3);
        break;
    case AreaSetlist:
        for (int n = 1; n <= SetlistCount; ++n)
            rows << QStringLiteral("Setlist.") + Digits(n, 2);
        break;
    case AreaSwitch:
        for (int p = 1; p <= SwitchPages; ++p)
            for (int s = 1; s <= SwitchesPerPage; ++s)
                rows << QStringLiteral("Pg.%1  Sw.").arg(p) + Digits(s, 2);
        break;
    case AreaSysEx:
        for (int n = 1; n <= SysExCount; ++n)
            rows << QStringLiteral("SysEx.") + Digits(n, 2);
        break;
    default:
        for (int n = 0; n < 8; ++n)
            rows << QStringLiteral("Null");
        break;
    }
    return rows;
}

bool WindowSecret::AddressEnabled(int64_t area)
{
    // Only a table of several records asks for an address.
    return ShownAt(area).records != 0;
}

std::span<const uint8_t> WindowSecret::Listing(int64_t area, int64_t address)
{
    const ShownArea& s = ShownAt(area);
    const size_t bytes = static_cast<size_t>(s.bytes);
    if (s.records == 0)
        return {Module1::AreaItem(s.area, 0), bytes};
    const int64_t record = std::clamp<int64_t>(address, 0, s.records - 1);
    const int perItem = Module1::Areas[s.area].bytesPerItem / s.bytes;
    const uint8_t* item = Module1::AreaItem(s.area, static_cast<int>(record / perItem));
    return {item + (record % perItem) * s.bytes, bytes};
}

QString WindowSecret::CellText(int k, uint8_t v)
{
    return Module1::Digits(k, 3) + QStringLiteral(" : ") + Module1::Digits(v, 3);
}

// ---- the window -------------------------------------------------------------------

namespace {

// The area and address popups list in a fixed-pitch font.
fw::PopupMenu* ListingPopup(QWidget* parent, int left, int top, int width)
{
    fw::Look l = fw::looks::Popup(left, top, width);
    l.font = "Consolas";
    fw::PopupMenu* d = fw::MakePopup(parent, l, {QStringLiteral("Null")});
    // Where there is no Consolas, another fixed-pitch font.
    QFont f = d->font();
    f.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    d->setFont(f);
    d->SetSelectedRowIndex(0);
    return d;
}

// Where this platform's default font runs wider than the design's, a pixel
// smaller, so that "kkk : vvv" fits whole beside the scroll bar (less a grid
// line and the list's 4-pixel cell margins) rather than being cut short.
void FitCellsToColumns(fw::ListBox* list)
{
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int room = (list->width() - bar) / list->columnCount() - 1 - 8;
    QFont f = list->font();
    for (int px = QFontInfo(f).pixelSize(); px > 8; --px) {
        if (std::ceil(QFontMetricsF(f).horizontalAdvance(WindowSecret::CellText(0, 0))) <= room)
            break;
        f.setPixelSize(px - 1);
    }
    list->setFont(f);
}

}  // namespace

WindowSecret* WindowSecret::Instance()
{
    if (!s_window)
        s_window = new WindowSecret;
    return s_window;
}

bool WindowSecret::Exists()
{
    return s_window != nullptr;
}

WindowSecret::WindowSecret() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    ConnectHandlers();
    Lbx_ShowData_Open();
    Event_Open();
    // Designed visible: shown, not modally, once built.
    show();
}

WindowSecret::~WindowSecret()
{
    if (s_window == this)
        s_window = nullptr;
}

void WindowSecret::Layout()
{
    setWindowTitle(QStringLiteral("Data Show"));
    // A document window of fixed size: close and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(1200, 400);
    fw::PaintBackground(this);
}

void WindowSecret::CreateControls()
{
    using namespace fw::palette;
    // The three panels: frames with a finer border.
    fw::ShapeLook panel = fw::looks::Frame;
    panel.borderWidth = 0.5;
    // Captions right-aligned beside their control, at their design size.
    auto caption = [](QWidget* parent, const char* text, int left, int top, int width) {
        return fw::MakeLabel(parent, QString::fromLatin1(text), fw::looks::Text(left, top, width, 13, Qt::AlignRight));
    };

    RoundRectangle1 = fw::MakeRoundRect(this, fw::looks::Box(50, 30, 450, 50), panel);
    fw::Look field = fw::looks::Box(143, 43, 195, 24);
    field.text = Black;
    field.align = Qt::AlignHCenter;
    Tf_SdPassword = fw::MakeTextField(RoundRectangle1, field, White, 0);
    Tf_SdPassword->SetMasked(true);
    Btn_SdLogIn = fw::MakeButton(RoundRectangle1, QStringLiteral("LogIn"), fw::looks::Box(380, 45, 80, 22));
    Lbl_Sd1 = caption(RoundRectangle1, "Password", 69, 44, 63);

    RoundRectangle2 = fw::MakeRoundRect(this, fw::looks::Box(539, 30, 611, 50), panel);
    Dcb_SdArea = ListingPopup(RoundRectangle2, 606, 43, 150);
    Dcb_SdAddress = ListingPopup(RoundRectangle2, 849, 43, 150);
    Btn_SdShow = fw::MakeButton(RoundRectangle2, QStringLiteral("Show"), fw::looks::Box(1040, 45, 80, 22));
    Lbl_Sd2 = caption(RoundRectangle2, "Area", 563, 44, 33);
    Lbl_Sd3 = caption(RoundRectangle2, "Address", 778, 44, 63);

    RoundRectangle3 = fw::MakeRoundRect(this, fw::looks::Box(50, 110, 1100, 260), panel);
    Lbx_ShowData = fw::MakeList(RoundRectangle3, fw::looks::Box(60, 120, 1080, 240), 16);
    // 16 equal columns; a vertical scroll bar when the rows outgrow the list.
    Lbx_ShowData->horizontalHeader()->setStretchLastSection(false);
    Lbx_ShowData->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Lbx_ShowData->setFrameShape(QFrame::NoFrame);
    FitCellsToColumns(Lbx_ShowData);

    // Each control is in the window under its name.
    const std::pair<QWidget*, const char*> names[] = {
        {RoundRectangle1, "RoundRectangle1"}, {Tf_SdPassword, "Tf_SdPassword"},   {Btn_SdLogIn, "Btn_SdLogIn"},
        {Lbl_Sd1, "Lbl_Sd1"},                 {RoundRectangle2, "RoundRectangle2"}, {Dcb_SdArea, "Dcb_SdArea"},
        {Dcb_SdAddress, "Dcb_SdAddress"},     {Btn_SdShow, "Btn_SdShow"},         {Lbl_Sd2, "Lbl_Sd2"},
        {Lbl_Sd3, "Lbl_Sd3"},                 {RoundRectangle3, "RoundRectangle3"}, {Lbx_ShowData, "Lbx_ShowData"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    // The keyboard reaches every control but the labels and panels, in this
    // order; both buttons carry the default mark.
    for (QWidget* w : {static_cast<QWidget*>(Btn_SdLogIn), static_cast<QWidget*>(Dcb_SdArea),
                       static_cast<QWidget*>(Dcb_SdAddress), static_cast<QWidget*>(Btn_SdShow)})
        w->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Tf_SdPassword, Btn_SdLogIn);
    setTabOrder(Btn_SdLogIn, Dcb_SdArea);
    setTabOrder(Dcb_SdArea, Dcb_SdAddress);
    setTabOrder(Dcb_SdAddress, Btn_SdShow);
    setTabOrder(Btn_SdShow, Lbx_ShowData);
    // Tab leaves the list rather than walking its cells.
    Lbx_ShowData->setTabKeyNavigation(false);
    Btn_SdLogIn->setDefault(true);
    Btn_SdShow->setDefault(true);
}

void WindowSecret::ConnectHandlers()
{
    connect(Btn_SdLogIn, &fw::PushButton::Action, this, &WindowSecret::Btn_SdLogIn_Action);
    connect(Dcb_SdArea, &fw::PopupMenu::SelectionChanged, this, &WindowSecret::Dcb_SdArea_SelectionChanged);
    connect(Dcb_SdAddress, &fw::PopupMenu::SelectionChanged, this, &WindowSecret::Dcb_SdAddress_SelectionChanged);
    connect(Btn_SdShow, &fw::PushButton::Action, this, &WindowSecret::Btn_SdShow_Action);
    Lbx_ShowData->CellBackgroundColor = [this](int row, int column) -> std::optional<QColor> {
        return Lbx_ShowData_CellBackgroundPaint(row, column);
    };
    Lbx_ShowData->CellTextColor = [this](int row, int column) -> std::optional<QColor> {
        return Lbx_ShowData_CellTextPaint(row, column);
    };
}

void WindowSecret::Event_Open()
{
    SdArea = 0;
    SdAddress = 0;
    Dcb_SdArea->RemoveAllRows();
    for (const QString& t : AreaRows())
        Dcb_SdArea->AddRow(t);
    Dcb_SdAddress->RemoveAllRows();
    for (const QString& t : AddressRows(0))
        Dcb_SdAddress->AddRow(t);
    Dcb_SdArea->SetSelectedRowIndex(0);
    Dcb_SdAddress->SetSelectedRowIndex(0);
    // Locked: only the log-in row shows.
    RoundRectangle2->hide();
    RoundRectangle3->hide();
    Tf_SdPassword->setFocus();
}

void WindowSecret::keyPressEvent(QKeyEvent* e)
{
    // Return presses a default button: LogIn from the code field or while
    // locked, Show otherwise. A focused button presses itself.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (focusWidget() == Tf_SdPassword || RoundRectangle2->isHidden())
            Btn_SdLogIn->click();
        else
            Btn_SdShow->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void WindowSecret::closeEvent(QCloseEvent* e)
{
    // Closed at once: from here on it counts as gone, although Qt deletes it
    // only on the next turn of the event loop.
    if (s_window == this)
        s_window = nullptr;
    QWidget::closeEvent(e);
}

// ---- handlers -----------------------------------------------------------------------

void WindowSecret::Btn_SdLogIn_Action()
{
    // The whole text as typed; the field keeps it, right or wrong, and
    // nothing else does.
    if (ServiceCode::Matches(Tf_SdPassword->Text())) {
        RoundRectangle2->show();
        RoundRectangle3->show();
    }
}

void WindowSecret::Dcb_SdArea_SelectionChanged()
{
    const int row = Dcb_SdArea->SelectedRowIndex();
    if (row < 0)
        return;  // the popup emptied in code
    SdArea = row;
    Dcb_SdAddress->RemoveAllRows();
    for (const QString& t : AddressRows(SdArea))
        Dcb_SdAddress->AddRow(t);
    Dcb_SdAddress->SetSelectedRowIndex(0);
    SdAddress = 0;
    Dcb_SdAddress->setEnabled(AddressEnabled(SdArea));
}

void WindowSecret::Dcb_SdAddress_SelectionChanged()
{
    SdAddress = Dcb_SdAddress->SelectedRowIndex();
}

void WindowSecret::Btn_SdShow_Action()
{
    Lbx_ShowData->RemoveAllRows();
    const std::span<const uint8_t> bytes = Listing(SdArea, SdAddress);
    for (size_t row = 0; row < bytes.size() / 16; ++row) {
        QStringList cells;
        for (size_t column = 0; column < 16; ++column) {
            const size_t k = row * 16 + column;
            cells << CellText(static_cast<int>(k), bytes[k]);
        }
        Lbx_ShowData->AddRow(cells);
    }
}

QColor WindowSecret::Lbx_ShowData_CellBackgroundPaint(int row, int) const
{
    return fw::Rgb(Lbx_ShowData->RowSelectedAt(row) ? fw::palette::Chosen : fw::palette::Black);
}

QColor WindowSecret::Lbx_ShowData_CellTextPaint(int row, int) const
{
    return fw::Rgb(Lbx_ShowData->RowSelectedAt(row) ? fw::palette::Black : fw::palette::White);
}

void WindowSecret::Lbx_ShowData_Open()
{
    for (int c = 0; c < 16; ++c)
        Lbx_ShowData->SetColumnAlignment(c, Qt::AlignHCenter);
}
