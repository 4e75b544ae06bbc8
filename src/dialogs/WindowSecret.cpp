#include "dialogs/WindowSecret.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "framework/Kit.h"
#include "model/Module1.h"
#include "pages/PageTools.h"

// ---- what the window lists ------------------------------------------------------

namespace {

// One row of the area popup: the area it lists, the bytes of one listed
// record, and how many records the address chooses from (0: the address is
// not used and the whole table is listed).
struct ShownArea {
    const char* name;
    int area;
    int bytes;
    int records;
};

// The popup's own order: rows 4, 5 and 8 are areas 8, 4 and 5.
constexpr ShownArea Shown[10] = {
    {"Preset", 0, 128, 871},     {"Song", 1, 64, 870},          {"Setlist", 2, 128, 64},
    {"Switch", 3, 128, 72},      {"Global", 8, 64, 0},          {"PageTitle", 4, 128, 0},
    {"Device Title", 6, 256, 0}, {"Device Info", 7, 128, 0},    {"SysEx", 5, 16, 80},
    {"Secret", 9, 64, 0},
};

// Every listing lies inside its table: a record (or a SysEx message, eight to
// an item) is a whole part of one item, and a whole table is all its items,
// which for the two items of the device titles are one array.
constexpr bool FitsItsTable(const ShownArea& s)
{
    const Module1::AreaInfo& a = Module1::Areas[s.area];
    if (s.records == 0)
        return s.bytes == a.items * a.bytesPerItem && (a.items == 1 || s.area == 6);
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
    using pages::Digits;
    QStringList rows;
    switch (area) {
    case 0:
        for (int n = 1; n <= 870; ++n)
            rows << QStringLiteral("Preset.") + Digits(n, 3);
        rows << QStringLiteral("Preset.GLB");
        break;
    case 1:
        for (int n = 1; n <= 870; ++n)
            rows << QStringLiteral("Song.") + Digits(n, 3);
        break;
    case 2:
        for (int n = 1; n <= 64; ++n)
            rows << QStringLiteral("Setlist.") + Digits(n, 2);
        break;
    case 3:
        for (int p = 1; p <= 8; ++p)
            for (int s = 1; s <= 9; ++s)
                rows << QStringLiteral("Pg.%1  Sw.").arg(p) + Digits(s, 2);
        break;
    case 8:
        for (int n = 1; n <= 80; ++n)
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
    return (area >= 0 && area < 4) || area == 8;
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
    return pages::Digits(k, 3) + QStringLiteral(" : ") + pages::Digits(v, 3);
}

// ---- the window -------------------------------------------------------------------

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
    CreateControls0();
}

void WindowSecret::CreateControls0()
{
    const fw::ShapeLook panel{0x000000, 0xFFFFFF, 0.5, 16};
    auto caption = [](QWidget* parent, const char* text, const fw::Look& l) {
        fw::Look look = l;
        look.size = 13;
        look.align = Qt::AlignRight;
        return fw::MakeLabel(parent, QString::fromLatin1(text), look);
    };
    auto popup = [](QWidget* parent, const fw::Look& l) {
        fw::Look look = l;
        look.font = "Consolas";
        look.size = 14;
        fw::PopupMenu* d = fw::MakePopup(parent, look, {QStringLiteral("Null")});
        // Where there is no Consolas, another fixed-pitch font.
        QFont f = d->font();
        f.setFamilies({QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        f.setStyleHint(QFont::TypeWriter);
        d->setFont(f);
        d->SetSelectedRowIndex(0);
        return d;
    };

    RoundRectangle1 = fw::MakeRoundRect(this, {50, 30, 450, 50}, panel);
    fw::Look field{143, 43, 195, 24};
    field.text = 0x000000;
    field.align = Qt::AlignHCenter;
    Tf_SdPassword = fw::MakeTextField(RoundRectangle1, field, 0xFFFFFF, 0);
    Tf_SdPassword->SetMasked(true);
    Btn_SdLogIn = fw::MakeButton(RoundRectangle1, QStringLiteral("LogIn"), {380, 45, 80, 22});
    Lbl_Sd1 = caption(RoundRectangle1, "Password", {69, 44, 63, 20});

    RoundRectangle2 = fw::MakeRoundRect(this, {539, 30, 611, 50}, panel);
    Dcb_SdArea = popup(RoundRectangle2, {606, 43, 150, 22});
    Dcb_SdAddress = popup(RoundRectangle2, {849, 43, 150, 22});
    Btn_SdShow = fw::MakeButton(RoundRectangle2, QStringLiteral("Show"), {1040, 45, 80, 22});
    Lbl_Sd2 = caption(RoundRectangle2, "Area", {563, 44, 33, 20});
    Lbl_Sd3 = caption(RoundRectangle2, "Address", {778, 44, 63, 20});

    RoundRectangle3 = fw::MakeRoundRect(this, {50, 110, 1100, 260}, panel);
    Lbx_ShowData = fw::MakeList(RoundRectangle3, {60, 120, 1080, 240}, 16);
    // 16 equal columns; a vertical scroll bar when the rows outgrow the list.
    Lbx_ShowData->horizontalHeader()->setStretchLastSection(false);
    Lbx_ShowData->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Lbx_ShowData->setFrameShape(QFrame::NoFrame);
    // Where this platform's default font runs wider than the design's, a
    // pixel smaller, so that "kkk : vvv" fits whole beside the scroll bar
    // (less a grid line and the list's 4-pixel cell margins) rather than
    // being cut short.
    {
        const int bar = Lbx_ShowData->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Lbx_ShowData);
        const int room = (1080 - bar) / 16 - 1 - 8;
        QFont f = Lbx_ShowData->font();
        for (int px = QFontInfo(f).pixelSize(); px > 8; --px) {
            if (std::ceil(QFontMetricsF(f).horizontalAdvance(CellText(0, 0))) <= room)
                break;
            f.setPixelSize(px - 1);
        }
        Lbx_ShowData->setFont(f);
    }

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
    Lbx_ShowData_Open();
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
    return fw::Rgb(Lbx_ShowData->RowSelectedAt(row) ? 0x0080FF : 0x000000);
}

QColor WindowSecret::Lbx_ShowData_CellTextPaint(int row, int) const
{
    return fw::Rgb(Lbx_ShowData->RowSelectedAt(row) ? 0x000000 : 0xFFFFFF);
}

void WindowSecret::Lbx_ShowData_Open()
{
    for (int c = 0; c < 16; ++c)
        Lbx_ShowData->SetColumnAlignment(c, Qt::AlignHCenter);
}

// ---- the service code -------------------------------------------------------------

namespace ServiceCode {

namespace {

constexpr const char* Algorithm = "PBKDF2-SHA256";
// About a fifth of a second per log-in here.
constexpr int Iterations = 100000;
int s_iterations = Iterations;
// A damaged or hostile settings file must not freeze the window: a count
// above this would hold it for seconds on end.
constexpr int MostIterations = 10 * Iterations;
constexpr int KeyBytes = 32;
constexpr int SaltBytes = 16;
constexpr int MostSaltBytes = 1024;
// The file holds four short lines; anything much bigger is not ours.
constexpr qint64 MostSettingsBytes = 64 * 1024;

// The settings file itself, with no fallback files: only the file that Store
// made private holds the hash. Constructing QSettings already reads the file,
// so it is checked first.
std::unique_ptr<QSettings> OpenSettings(const QString& path)
{
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

struct StoredHash {
    QByteArray salt;
    QByteArray key;
    int iterations;
};

std::optional<QByteArray> Base64(const QVariant& v)
{
    const QByteArray::FromBase64Result r =
        QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return *r;
}

// Whether the settings file can be read without harm: a regular file of
// modest size. Anything else (a FIFO, whose read would block for ever, a
// device, a huge file) counts as no code configured.
bool SafeToRead(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size <= MostSettingsBytes;
}

std::optional<StoredHash> ReadHash()
{
    const QString path = SettingsPath();
    if (!SafeToRead(path))
        return std::nullopt;
    const std::unique_ptr<QSettings> s = OpenSettings(path);
    s->beginGroup(QStringLiteral("ServiceCode"));
    if (s->value(QStringLiteral("Algorithm")).toString() != QLatin1String(Algorithm))
        return std::nullopt;
    bool ok = false;
    const int iterations = s->value(QStringLiteral("Iterations")).toString().toInt(&ok);
    const std::optional<QByteArray> salt = Base64(s->value(QStringLiteral("Salt")));
    const std::optional<QByteArray> key = Base64(s->value(QStringLiteral("Hash")));
    if (!ok || iterations < 1 || iterations > MostIterations || !salt || !key || salt->isEmpty() ||
        salt->size() > MostSaltBytes || key->size() != KeyBytes)
        return std::nullopt;
    return StoredHash{*salt, *key, iterations};
}

QByteArray Derive(const QString& text, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt, iterations,
                                              KeyBytes);
}

// Looks at every byte whatever the others hold, so the time taken tells
// nothing of where the keys differ.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

template <typename Text>
bool IsCode(const Text& t)
{
    return t.size() == 8 && std::all_of(t.begin(), t.end(), [](auto c) { return c >= '0' && c <= '9'; });
}

// The terminal whose echo is off, for a signal that ends the program
// meanwhile (Ctrl-C at the prompt): its echo goes back on first.
termios s_loudTerminal{};
volatile sig_atomic_t s_quietFd = -1;
constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void EchoOnAndEnd(int sig)
{
    if (s_quietFd >= 0)
        tcsetattr(s_quietFd, TCSANOW, &s_loudTerminal);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Turns the echo of a terminal off for its life; does nothing to anything
// that is not a terminal.
class QuietTerminal {
public:
    explicit QuietTerminal(std::FILE* in) : m_fd(fileno(in))
    {
        m_on = isatty(m_fd) && tcgetattr(m_fd, &m_saved) == 0;
        if (m_on) {
            s_loudTerminal = m_saved;
            s_quietFd = m_fd;
            struct sigaction restore {};
            restore.sa_handler = EchoOnAndEnd;
            sigemptyset(&restore.sa_mask);
            // A signal the program was started to ignore stays ignored.
            for (size_t i = 0; i < std::size(EndingSignals); ++i)
                if (sigaction(EndingSignals[i], nullptr, &m_before[i]) == 0 && m_before[i].sa_handler != SIG_IGN)
                    sigaction(EndingSignals[i], &restore, nullptr);
            termios quiet = m_saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(m_fd, TCSAFLUSH, &quiet);
        }
    }
    ~QuietTerminal()
    {
        if (m_on) {
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
            for (size_t i = 0; i < std::size(EndingSignals); ++i)
                sigaction(EndingSignals[i], &m_before[i], nullptr);
            s_quietFd = -1;
        }
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    bool IsTerminal() const { return m_on; }

private:
    int m_fd;
    termios m_saved{};
    bool m_on = false;
    struct sigaction m_before[std::size(EndingSignals)] {};
};

// A file descriptor closed when it goes.
struct OwnedFd {
    int fd;
    ~OwnedFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Makes the settings folder and file this user's alone before anything is
// written: the folder is made 0700 and the file 0600 from the start, so that
// neither is ever readable by others whatever the umask, and neither may be a
// symbolic link, someone else's, or anything but a folder and one regular
// file, so that the write cannot be led anywhere else. The folders above are
// the user's own choice.
bool MakePrivate(const QString& path, QString* why, bool* made)
{
    *made = false;
    auto refuse = [&](const QString& what) {
        if (why)
            *why = QStringLiteral("cannot write %1: %2").arg(path, what);
        return false;
    };
    auto failed = [&](const char* what) {
        return refuse(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(what),
                                                    QString::fromLocal8Bit(std::strerror(errno))));
    };
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return refuse(QStringLiteral("the folder above its folder cannot be made"));
    const QByteArray folderName = QFile::encodeName(folder);
    if (::mkdir(folderName.constData(), 0700) != 0 && errno != EEXIST)
        return failed("its folder cannot be made");
    const OwnedFd dir{::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (dir.fd < 0)
        return errno == ELOOP || errno == ENOTDIR ? refuse(QStringLiteral("its folder is a link or not a folder"))
                                                  : failed("its folder cannot be opened");
    struct stat st {};
    if (::fstat(dir.fd, &st) != 0)
        return failed("its folder cannot be read");
    if (st.st_uid != ::geteuid())
        return refuse(QStringLiteral("its folder belongs to someone else"));
    if ((st.st_mode & 077) != 0 && ::fchmod(dir.fd, 0700) != 0)
        return failed("its folder cannot be made private");

    const QByteArray fileName = QFile::encodeName(info.fileName());
    const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    OwnedFd file{::openat(dir.fd, fileName.constData(), flags)};
    if (file.fd < 0 && errno == ENOENT) {
        file.fd = ::openat(dir.fd, fileName.constData(), flags | O_CREAT | O_EXCL, 0600);
        *made = file.fd >= 0;
    }
    if (file.fd < 0)
        return errno == ELOOP ? refuse(QStringLiteral("it is a symbolic link")) : failed("it cannot be opened");
    if (::fstat(file.fd, &st) != 0)
        return failed("it cannot be read");
    if (!S_ISREG(st.st_mode))
        return refuse(QStringLiteral("it is not a regular file"));
    if (st.st_uid != ::geteuid())
        return refuse(QStringLiteral("it belongs to someone else"));
    if (st.st_nlink != 1)
        return refuse(QStringLiteral("it has more than one name (a hard link)"));
    if (st.st_size > MostSettingsBytes)
        return refuse(QStringLiteral("it is too big to be this editor's settings; remove it"));
    if ((st.st_mode & 077) != 0 && ::fchmod(file.fd, 0600) != 0)
        return failed("it cannot be made private");
    return true;
}

// One line of `in` without its line end, at most 64 characters kept (a longer
// line is no code anyway); false when the input ended before anything came.
// The prompt is for a terminal only.
bool ReadLine(std::FILE* in, std::FILE* messages, const QuietTerminal& terminal, const char* prompt,
              std::string& line)
{
    if (terminal.IsTerminal()) {
        std::fputs(prompt, messages);
        std::fflush(messages);
    }
    line.clear();
    bool any = false;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < 64)
            line.push_back(static_cast<char>(c));
    }
    if (terminal.IsTerminal())
        std::fputs("\n", messages);  // the Return typed was not echoed
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

constexpr const char* NotACode = "the service code must be exactly 8 decimal digits";

}  // namespace

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/krq7-editor/krq7-editor.ini");
}

bool IsConfigured()
{
    return ReadHash().has_value();
}

bool Matches(const QString& typed)
{
    const std::optional<StoredHash> stored = ReadHash();
    if (!stored)
        return false;
    return SameBytes(Derive(typed, stored->salt, stored->iterations), stored->key);
}

bool Store(const QString& code, QString* why)
{
    if (!IsCode(code)) {
        if (why)
            *why = QString::fromLatin1(NotACode);
        return false;
    }
    std::array<quint32, SaltBytes / 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray salt(reinterpret_cast<const char*>(random.data()), SaltBytes);

    const QString path = SettingsPath();
    bool made = false;
    if (!MakePrivate(path, why, &made))
        return false;
    const std::unique_ptr<QSettings> s = OpenSettings(path);
    const int iterations = s_iterations;
    s->beginGroup(QStringLiteral("ServiceCode"));
    s->setValue(QStringLiteral("Algorithm"), QString::fromLatin1(Algorithm));
    s->setValue(QStringLiteral("Iterations"), iterations);
    s->setValue(QStringLiteral("Salt"), QString::fromLatin1(salt.toBase64()));
    s->setValue(QStringLiteral("Hash"), QString::fromLatin1(Derive(code, salt, iterations).toBase64()));
    s->endGroup();
    // QSettings keeps the reason to itself; the call that failed left it in
    // errno.
    errno = 0;
    s->sync();
    const int error = errno;
    // A file that could not be read before is written all the same (a
    // format error); only a failed write stores nothing.
    if (s->status() == QSettings::AccessError) {
        if (made)
            QFile::remove(path);
        if (why)
            *why = error != 0 ? QStringLiteral("cannot write %1: %2")
                                    .arg(s->fileName(), QString::fromLocal8Bit(std::strerror(error)))
                              : QStringLiteral("cannot write %1").arg(s->fileName());
        return false;
    }
    return true;
}

void SetIterationsForTests(int iterations)
{
    s_iterations = iterations > 0 ? std::min(iterations, MostIterations) : Iterations;
}

int SetFromInput(int extraArgs, std::FILE* in, std::FILE* messages)
{
    auto fail = [messages](const char* why) {
        std::fprintf(messages, "krq7-editor: %s; nothing stored.\n", why);
        return 1;
    };
    if (extraArgs != 0) {
        std::fputs("krq7-editor: --set-service-code takes no arguments: it reads the code from standard input.\n",
                   messages);
        return 2;
    }
    std::string first;
    std::string again;
    {
        // One quiet stretch for both lines, so that nothing typed ahead is
        // flushed between them.
        const QuietTerminal terminal(in);
        if (!ReadLine(in, messages, terminal, "Service code (8 digits): ", first))
            return fail("no service code given");
        if (!IsCode(first))
            return fail(NotACode);
        if (!ReadLine(in, messages, terminal, "The same code again: ", again))
            return fail("the code was not given a second time");
    }
    if (again != first)
        return fail("the two codes differ");
    QString why;
    if (!Store(QString::fromLatin1(first.c_str()), &why))
        return fail(why.toLocal8Bit().constData());
    std::fputs("Service code stored.\n", messages);
    return 0;
}

}  // namespace ServiceCode
