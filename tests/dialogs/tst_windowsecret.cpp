// The service window through its own widgets: type the code, press LogIn,
// choose area and address, press Show, read the cells.
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <cstring>
#include <random>

#include "Drivers.h"
#include "ImageDiff.h"
#include "ScriptedPrompts.h"
#include "SecretSupport.h"
#include "core/Main.h"
#include "dialogs/ServiceCodeStore.h"
#include "dialogs/WindowSecret.h"
#include "model/Module1.h"

using namespace Module1;

namespace {

// A code of this run only: no code is written down anywhere.
QString RandomCode()
{
    // The range is 0 to 99999999 and short numbers are padded with zeros, so the code has eight
    // digits whatever is drawn: 42 becomes "00000042". The log-in rows rely on that length when
    // they take the first seven digits or change the one at index 7.
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(100000000), 8, 10, QLatin1Char('0'));
}

// A different digit in place of position i.
QString WithDigitChanged(const QString& code, int i)
{
    QString s = code;
    // The digit moves up by one and 9 wraps to 0, so the result differs from the code at i while
    // staying a digit: "129" with i = 2 becomes "120". i must lie inside the string.
    s[i] = QLatin1Char(char('0' + (s[i].digitValue() + 1) % 10));
    return s;
}

// The whole image filled with `fill`, or with random bytes for -1; returns
// what it holds now.
std::vector<uint8_t> FillImage(int fill, unsigned seed)
{
    std::vector<uint8_t> image(ImageBytes);
    // With a fixed seed the generator gives the same bytes in every run, so a failure with random
    // data can be repeated. The cast below keeps the low eight bits of each draw.
    std::mt19937 rng(seed);
    for (uint8_t& b : image)
        b = fill >= 0 ? uint8_t(fill) : uint8_t(rng());
    RestoreImage(image);
    // The caller keeps this copy and compares it with SnapshotImage() at the end, which shows
    // whether the window wrote to the data.
    return image;
}

// The rectangle of w in the window's content coordinates.
QRect InWindow(QWidget* w)
{
    // geometry() would be relative to the parent panel. A field at (93, 13) in a panel that starts
    // at (50, 30) comes out here as (143, 43), so panels and the controls inside them are measured
    // on one scale.
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

}  // namespace

// One code serves the whole run, while each test row gets a new locked window from init(). QtTest
// runs the private slots as tests, so the helpers stand in a plain private section to stay out of
// that. A failed check in a helper returns from the helper only; the test is marked as failed but
// its next line still runs.
class TestWindowSecret : public QObject {
    Q_OBJECT

private:
    // Drawn and stored once in initTestCase(). Tests may type it or variants of it but must leave
    // the stored one in place for those that follow.
    QString code;
    // Cleared in init(), so Calls() holds what came up since the current row began.
    ScriptedPrompts prompts;
    // A QPointer turns null when the window is deleted. Reopen() gives it the new window,
    // cleanupTestCase() tests it before use, and oneWindowThenANewLockedOne() uses it to see the
    // deletion.
    QPointer<WindowSecret> w;

    // A new window, as a double click on the unit picture gives it.
    void Reopen();
    void LogIn(const QString& typed);
    void Unlock();
    // Chooses the area, then the address (-1: its last row) where the address
    // popup is enabled, and presses Show.
    void ShowRecord(int area, int address);
    // Every cell against the bytes it lists.
    void CompareCells(const uint8_t* bytes, int count);

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row, with init() before each row.
    void controlsInTheirPlaces_data();
    void controlsInTheirPlaces();
    void windowAndControlLooks();
    void opensLockedWithPresetChosen();
    void tabOrder();

    void logIn_data();
    void logIn();
    void wrongRetryKeepsItUnlocked();
    void settingsFileHoldsNoCode();

    void addressRowsPerArea_data();
    void addressRowsPerArea();
    void areaChangeResetsAddressAndKeepsTheList();

    void showListsTheRecord_data();
    void showListsTheRecord();
    void showNeverReadsOutsideATable_data();
    void showNeverReadsOutsideATable();
    void showIsASnapshotAndReplacesTheList();
    void everyRowAndCellIsReadable();
    void selectedRowPaintsBlackOnOrange();

    void hostileImageShowsWithoutWriting_data();
    void hostileImageShowsWithoutWriting();

    void oneWindowThenANewLockedOne();
    void doubleClickBringsBackAMinimisedWindow();
};

void TestWindowSecret::initTestCase()
{
    code = RandomCode();
    QString why;
    // If storing fails, QtTest runs none of the tests, since without a stored code no log-in could
    // succeed.
    QVERIFY2(ServiceCode::Store(code, &why), qPrintable(why));
}

void TestWindowSecret::init()
{
    // Several tests write straight into the tables and put nothing back, so the data is set again
    // before every row and not at the end of the tests that changed it.
    DataDefault();
    prompts.Clear();
    Reopen();
}

void TestWindowSecret::cleanupTestCase()
{
    if (w)
        w->close();
    QVERIFY(prompts.Calls().isEmpty());
}

void TestWindowSecret::Reopen()
{
    // Instance() creates a window when there is none, so without this test the first call would
    // make a window just to close it.
    if (WindowSecret::Exists())
        WindowSecret::Instance()->close();
    // Closing leaves the object to a deferred delete, which would otherwise wait for an event
    // loop. Carrying it out here means the old window is gone before the new one is made and
    // cannot disappear in the middle of a test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = WindowSecret::Instance();
    // init() calls this, and a failure recorded during init() makes QtTest skip the test function,
    // so no test works on a window that did not appear.
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestWindowSecret::LogIn(const QString& typed)
{
    // The field keeps its text after a log-in and keyClicks adds to what is there. Without the
    // clear, a second attempt would type its text behind the first.
    w->Tf_SdPassword->clear();
    QTest::keyClicks(w->Tf_SdPassword, typed);
    QTest::mouseClick(w->Btn_SdLogIn, Qt::LeftButton);
}

void TestWindowSecret::Unlock()
{
    LogIn(code);
    // The second panel is hidden while the window is locked, so its visibility serves as the sign
    // that the code was accepted.
    QVERIFY(w->RoundRectangle2->isVisible());
}

void TestWindowSecret::ShowRecord(int area, int address)
{
    // The area has to come first: choosing one refills the address popup and sets it back to row
    // 0, so an address picked earlier would be lost.
    support::PickAsUser(w->Dcb_SdArea, area);
    // Areas that are listed whole have a disabled address popup, and for them the address argument
    // is ignored. For area 8, with its 80 rows, -1 picks row 79.
    if (w->Dcb_SdAddress->isEnabled())
        support::PickAsUser(w->Dcb_SdAddress, address < 0 ? w->Dcb_SdAddress->RowCount() - 1 : address);
    QTest::mouseClick(w->Btn_SdShow, Qt::LeftButton);
}

// The bytes are read when this is called, not when Show was pressed, so after a table is edited
// the expected texts already follow the new values.
void TestWindowSecret::CompareCells(const uint8_t* bytes, int count)
{
    fw::ListBox* l = w->Lbx_ShowData;
    // Sixteen cells to a row: a record of 128 bytes must give 8 rows. The row count is checked
    // first so that leftover rows are noticed, which the loop over the cells would not see.
    QCOMPARE(l->RowCount(), count / 16);
    QCOMPARE(l->ColumnCount(), 16);
    for (int k = 0; k < count; ++k) {
        // Both numbers are decimal with three digits, and k counts from the start of the record.
        // Byte 20 with value 5 must read "020 : 005" and stands in row 1, column 4.
        const QString want = QStringLiteral("%1 : %2").arg(k, 3, 10, QLatin1Char('0')).arg(bytes[k], 3, 10, QLatin1Char('0'));
        QCOMPARE(l->CellTextAt(k / 16, k % 16), want);
    }
}

// ---- design ---------------------------------------------------------------------

void TestWindowSecret::controlsInTheirPlaces_data()
{
    QTest::addColumn<QString>("panel");  // "" for the window itself
    QTest::addColumn<QRect>("place");
    auto row = [](const char* name, const char* panel, QRect place) {
        // The row name is more than a label: the test looks up the control by it, so it must match
        // the object name exactly.
        QTest::newRow(name) << QString::fromLatin1(panel) << place;
    };
    row("RoundRectangle1", "", QRect(50, 30, 450, 50));
    row("Tf_SdPassword", "RoundRectangle1", QRect(143, 43, 195, 24));
    row("Btn_SdLogIn", "RoundRectangle1", QRect(380, 45, 80, 22));
    // The caption ends at x = 69 + 63 = 132, which leaves 11 pixels before the password field at
    // 143.
    row("Lbl_Sd1", "RoundRectangle1", QRect(69, 44, 63, 20));
    row("RoundRectangle2", "", QRect(539, 30, 611, 50));
    row("Dcb_SdArea", "RoundRectangle2", QRect(606, 43, 150, 22));
    row("Dcb_SdAddress", "RoundRectangle2", QRect(849, 43, 150, 22));
    row("Btn_SdShow", "RoundRectangle2", QRect(1040, 45, 80, 22));
    row("Lbl_Sd2", "RoundRectangle2", QRect(563, 44, 33, 20));
    row("Lbl_Sd3", "RoundRectangle2", QRect(778, 44, 63, 20));
    row("RoundRectangle3", "", QRect(50, 110, 1100, 260));
    row("Lbx_ShowData", "RoundRectangle3", QRect(60, 120, 1080, 240));
}

void TestWindowSecret::controlsInTheirPlaces()
{
    QFETCH(QString, panel);
    QFETCH(QRect, place);
    // Each control is in the window under its own name.
    QWidget* control = w->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    // A missing control ends the test here, before the pointer is used.
    QVERIFY(control);
    QWidget* parent = panel.isEmpty() ? w.data() : w->findChild<QWidget*>(panel);
    // The parent matters beyond the layout: hiding a panel hides its children, and that is how the
    // controls of panels 2 and 3 stay out of sight while the window is locked.
    QCOMPARE(control->parentWidget(), parent);
    QCOMPARE(InWindow(control), place);
    // isEnabled() does not depend on visibility, so this also holds for controls in hidden panels.
    // The address popup passes because a new window starts in area 0, where addresses can be
    // chosen.
    QVERIFY(control->isEnabled());
    QVERIFY(control->toolTip().isEmpty());
    QVERIFY(!control->font().bold());
    QVERIFY(!control->font().italic());
    QVERIFY(!control->font().underline());
}

void TestWindowSecret::windowAndControlLooks()
{
    QCOMPARE(w->windowTitle(), QStringLiteral("Data Show"));
    QCOMPARE(w->size(), QSize(1200, 400));
    // Equal limits mean the user cannot resize the window, and the fixed places of the controls
    // rely on that.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags f = w->windowFlags();
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(f & Qt::WindowFullscreenButtonHint));
    QVERIFY(!w->isModal());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));

    for (fw::RoundRect* r : {w->RoundRectangle1, w->RoundRectangle2, w->RoundRectangle3}) {
        QCOMPARE(r->BorderColor(), fw::Rgb(0xFFFFFF));
        QCOMPARE(r->BorderWidth(), 0.5);
        QCOMPARE(r->FillColor(), fw::Rgb(0x000000));
        QCOMPARE(r->CornerWidth(), 16.0);
        QCOMPARE(r->CornerHeight(), 16.0);
    }

    struct Caption { fw::Label* label; const char* text; };
    for (const Caption& c : {Caption{w->Lbl_Sd1, "Password"}, Caption{w->Lbl_Sd2, "Area"}, Caption{w->Lbl_Sd3, "Address"}}) {
        QCOMPARE(c.label->Text(), QString::fromLatin1(c.text));
        QCOMPARE(c.label->TextColor(), fw::Rgb(0xFFFFFF));
        // alignment() carries the vertical bits as well, so the mask keeps just the horizontal
        // part for the comparison.
        QCOMPARE(c.label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(c.label->font().pixelSize(), 13);
        QVERIFY(!(c.label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)));
        QVERIFY(!c.label->wordWrap());
        // The caption ends just left of its field and is not cut short.
        QVERIFY(c.label->fontMetrics().horizontalAdvance(c.label->Text()) <= c.label->width());
    }

    fw::TextField* t = w->Tf_SdPassword;
    QVERIFY(t->Masked());
    QCOMPARE(t->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(t->palette().color(QPalette::Base), fw::Rgb(0xFFFFFF));
    QCOMPARE(t->palette().color(QPalette::Text), fw::Rgb(0x000000));
    QVERIFY(t->hasFrame());
    QVERIFY(t->inputMask().isEmpty());
    // No length limit: far more than eight characters are kept, none shown.
    QTest::keyClicks(t, QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz"));
    // Ten digits and twenty-six letters were typed, which makes 36.
    QCOMPARE(t->Text().size(), 36);
    // displayText() is what the field paints, while Text() holds the real characters. One typed
    // letter and one typed digit stand for the rest.
    QVERIFY(!t->displayText().contains(QLatin1Char('a')));
    QVERIFY(!t->displayText().contains(QLatin1Char('0')));

    QCOMPARE(w->Btn_SdLogIn->Caption(), QStringLiteral("LogIn"));
    QCOMPARE(w->Btn_SdShow->Caption(), QStringLiteral("Show"));
    QVERIFY(w->Btn_SdLogIn->isDefault());
    QVERIFY(w->Btn_SdShow->isDefault());

    for (fw::PopupMenu* p : {w->Dcb_SdArea, w->Dcb_SdAddress}) {
        QCOMPARE(p->font().pixelSize(), 14);
        // QFontInfo describes the font that was really found on the machine, whereas QFont only
        // repeats what was asked for.
        QVERIFY(QFontInfo(p->font()).fixedPitch());
    }

    fw::ListBox* l = w->Lbx_ShowData;
    QCOMPARE(l->ColumnCount(), 16);
    QVERIFY(l->horizontalHeader()->isHidden());
    QVERIFY(l->verticalHeader()->isHidden());
    QCOMPARE(l->frameShape(), QFrame::NoFrame);
    QVERIFY(l->showGrid());
    QCOMPARE(l->selectionMode(), QAbstractItemView::SingleSelection);
    // The list must be able to have no selected row, because a fresh listing is expected to report
    // -1.
    QVERIFY(!l->RequiresSelection());
    QVERIFY(!l->dragEnabled());
    QCOMPARE(l->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestWindowSecret::opensLockedWithPresetChosen()
{
    QVERIFY(w->isVisible());
    QVERIFY(w->RoundRectangle1->isVisible());
    QVERIFY(w->Tf_SdPassword->isVisible());
    QVERIFY(w->Btn_SdLogIn->isVisible());
    QVERIFY(w->Lbl_Sd1->isVisible());
    // The controls have different classes, so each is cast to QWidget* to give the braced list one
    // element type.
    for (QWidget* c : {(QWidget*)w->RoundRectangle2, (QWidget*)w->Dcb_SdArea, (QWidget*)w->Dcb_SdAddress,
                       (QWidget*)w->Btn_SdShow, (QWidget*)w->Lbl_Sd2, (QWidget*)w->Lbl_Sd3,
                       (QWidget*)w->RoundRectangle3, (QWidget*)w->Lbx_ShowData})
        QVERIFY2(!c->isVisible(), qPrintable(c->metaObject()->className()));
    QVERIFY(w->Tf_SdPassword->Text().isEmpty());

    // Behind the hidden panels: "Preset" and Preset.001, an empty list.
    QCOMPARE(w->SdArea, 0);
    QCOMPARE(w->SdAddress, 0);
    QCOMPARE(w->SdPassword, 0);
    // The ten areas are rows 0 to 9, and SdArea holds the row number. The 871 addresses of area 0
    // are the numbered presets 001 to 870 plus Preset.GLB.
    QCOMPARE(w->Dcb_SdArea->RowCount(), 10);
    QCOMPARE(w->Dcb_SdArea->SelectedRowText(), QStringLiteral("Preset"));
    QCOMPARE(w->Dcb_SdAddress->RowCount(), 871);
    QCOMPARE(w->Dcb_SdAddress->SelectedRowText(), QStringLiteral("Preset.001"));
    QVERIFY(w->Dcb_SdAddress->isEnabled());
    QCOMPARE(w->Lbx_ShowData->RowCount(), 0);

    Unlock();
    for (QWidget* c : {(QWidget*)w->Dcb_SdArea, (QWidget*)w->Dcb_SdAddress, (QWidget*)w->Btn_SdShow,
                       (QWidget*)w->Lbl_Sd2, (QWidget*)w->Lbl_Sd3, (QWidget*)w->Lbx_ShowData})
        QVERIFY(c->isVisible());
    // Unlocking only reveals the panels: the choices stay as they were and the list stays empty
    // until Show is pressed.
    QCOMPARE(w->Dcb_SdArea->SelectedRowText(), QStringLiteral("Preset"));
    QCOMPARE(w->Dcb_SdAddress->SelectedRowText(), QStringLiteral("Preset.001"));
    QCOMPARE(w->Lbx_ShowData->RowCount(), 0);
}

void TestWindowSecret::tabOrder()
{
    w->activateWindow();
    // Focus belongs to the active window and activation comes from the window system with a delay.
    // Until then focusWidget() can be null, so the test waits before it reads it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTRY_COMPARE(QApplication::focusWidget(), (QWidget*)w->Tf_SdPassword);

    // Locked: the field and LogIn, and Tab enters no text.
    QTest::keyClick(w->Tf_SdPassword, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), (QWidget*)w->Btn_SdLogIn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab skips hidden controls, so a locked window has two stops and the second leads back to the
    // first.
    QCOMPARE(QApplication::focusWidget(), (QWidget*)w->Tf_SdPassword);
    QVERIFY(w->Tf_SdPassword->Text().isEmpty());

    // Unlocked, with a listing: the list is one stop, not one per cell.
    Unlock();
    // Area 1 keeps the address popup enabled; a disabled one would drop out of the tab order. Its
    // 64 bytes fill 4 rows, so a list that gave each cell a stop would be found out.
    ShowRecord(1, 0);
    // The clicks and picks above may have moved the focus, so the walk is started again from a
    // known control.
    w->Tf_SdPassword->setFocus();
    // The password field comes last to show that the order closes into a ring.
    const QList<QWidget*> order = {w->Btn_SdLogIn, w->Dcb_SdArea, w->Dcb_SdAddress, w->Btn_SdShow, w->Lbx_ShowData,
                                   w->Tf_SdPassword};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // And back the other way.
    for (QWidget* previous : {(QWidget*)w->Lbx_ShowData, (QWidget*)w->Btn_SdShow}) {
        // The walk forward ended in the password field, so the first step back must wrap round to
        // the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), previous);
    }
}

// ---- log-in -----------------------------------------------------------------------

void TestWindowSecret::logIn_data()
{
    // Holds placeholders that logIn() fills in: %c is the code, %7 its first seven digits, %x the
    // code with its last digit changed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("byReturn");  // Return in the field instead of a press of LogIn
    QTest::addColumn<bool>("unlocks");
    // The code exists only at run time, so the rows name what to type.
    QTest::newRow("the code") << QStringLiteral("%c") << true << false << true;
    QTest::newRow("the code, Return") << QStringLiteral("%c") << true << true << true;
    QTest::newRow("a blank first") << QStringLiteral(" %c") << true << false << false;
    QTest::newRow("a blank after") << QStringLiteral("%c ") << true << false << false;
    QTest::newRow("a prefix") << QStringLiteral("%7") << true << false << false;
    QTest::newRow("the code and a digit") << QStringLiteral("%c0") << true << false << false;
    QTest::newRow("last digit wrong") << QStringLiteral("%x") << true << true << false;
    QTest::newRow("empty") << QString() << true << false << false;
    QTest::newRow("the code, nothing configured") << QStringLiteral("%c") << false << false << false;
    // With no code stored, an empty entry must not count as equal to the missing one.
    QTest::newRow("empty, nothing configured") << QString() << false << false << false;
}

void TestWindowSecret::logIn()
{
    QFETCH(QString, typed);
    QFETCH(bool, configured);
    QFETCH(bool, byReturn);
    QFETCH(bool, unlocks);
    // The code is all digits, so text put in by one replacement cannot contain a placeholder for
    // the next. "%c0" becomes nine characters, the code followed by a zero.
    typed.replace(QStringLiteral("%c"), code);
    typed.replace(QStringLiteral("%7"), code.left(7));
    typed.replace(QStringLiteral("%x"), WithDigitChanged(code, 7));

    const QString settings = ServiceCode::SettingsPath();
    const QString aside = settings + QStringLiteral(".aside");
    if (!configured) {
        // QFile::rename() does not overwrite an existing file, so one left from an earlier row or
        // a broken run would make the move fail.
        QFile::remove(aside);
        QVERIFY(QFile::rename(settings, aside));
        // The answer must follow the file at once; a state remembered from initTestCase() would
        // make the rows with nothing configured meaningless.
        QVERIFY(!ServiceCode::IsConfigured());
    }
    const std::vector<uint8_t> before = support::Snapshot();

    // Typed directly and not through LogIn(), because some rows confirm with Return. The field
    // needs no clearing, as init() has just opened a new window.
    QTest::keyClicks(w->Tf_SdPassword, typed);
    if (byReturn)
        QTest::keyClick(w->Tf_SdPassword, Qt::Key_Return);
    else
        QTest::mouseClick(w->Btn_SdLogIn, Qt::LeftButton);

    // The file goes back before the results are checked. A failed comparison leaves the function
    // at once, and later rows would then find no stored code.
    if (!configured)
        QVERIFY(QFile::rename(aside, settings));
    QCOMPARE(w->RoundRectangle2->isVisible(), unlocks);
    QCOMPARE(w->RoundRectangle3->isVisible(), unlocks);
    QCOMPARE(w->Lbx_ShowData->isVisible(), unlocks);
    // Right or wrong, the field keeps what was typed, masked, and nothing
    // else keeps it; no message, no change.
    QCOMPARE(w->Tf_SdPassword->Text(), typed);
    QVERIFY(w->Tf_SdPassword->Masked());
    QCOMPARE(w->SdPassword, 0);
    QVERIFY(prompts.Calls().isEmpty());
    QCOMPARE(support::ChangedBytes(before), QList<support::ByteChange>());
    // Confirms that the stored code is in place again for the tests that follow.
    QVERIFY(ServiceCode::IsConfigured());
}

void TestWindowSecret::wrongRetryKeepsItUnlocked()
{
    Unlock();
    // First a code that is wrong in its first digit, where logIn() tries the last one, then an
    // empty entry. Neither may hide panels that are already open.
    for (const QString& wrong : {WithDigitChanged(code, 0), QString()}) {
        LogIn(wrong);
        QVERIFY(w->RoundRectangle2->isVisible());
        QVERIFY(w->RoundRectangle3->isVisible());
    }
}

void TestWindowSecret::settingsFileHoldsNoCode()
{
    QFile f(ServiceCode::SettingsPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // This shows that the right file was read and has content; on an empty file the checks for
    // absence below would pass without meaning anything.
    QVERIFY(text.contains("Hash"));
    QVERIFY(!text.contains(code.toLatin1()));
    // Nor written back as a value in any other way a setting could hold it.
    QVERIFY(!text.contains(code.toLatin1().toBase64()));
    // The characters 0 to 9 are 30 to 39 in hex, so the result has no letters and upper or lower
    // case plays no part.
    QVERIFY(!text.contains(code.toLatin1().toHex()));
}

// ---- area and address -------------------------------------------------------------

void TestWindowSecret::addressRowsPerArea_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("areaText");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("enabled");
    auto row = [](int area, const char* text, int count, const char* first, const char* last, bool enabled) {
        QTest::newRow(text) << area << QString::fromLatin1(text) << count << QString::fromLatin1(first)
                            << QString::fromLatin1(last) << enabled;
    };
    row(0, "Preset", 871, "Preset.001", "Preset.GLB", true);
    row(1, "Song", 870, "Song.001", "Song.870", true);
    row(2, "Setlist", 64, "Setlist.01", "Setlist.64", true);
    // Eight pages of nine switches give 72 rows.
    row(3, "Switch", 72, "Pg.1  Sw.01", "Pg.8  Sw.09", true);
    // Areas without single records still have eight rows, all checked here by the first and last
    // text, but the popup is disabled so none can be chosen.
    row(4, "Global", 8, "Null", "Null", false);
    row(5, "PageTitle", 8, "Null", "Null", false);
    row(6, "Device Title", 8, "Null", "Null", false);
    row(7, "Device Info", 8, "Null", "Null", false);
    row(8, "SysEx", 80, "SysEx.01", "SysEx.80", true);
    row(9, "Secret", 8, "Null", "Null", false);
}

void TestWindowSecret::addressRowsPerArea()
{
    QFETCH(int, area);
    QFETCH(QString, areaText);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, enabled);
    Unlock();
    // Start from another area with a later address chosen, so the reset shows.
    const int other = area == 3 ? 2 : 3;
    // The detour uses area 3, or area 2 when area 3 itself is under test, so the later pick is a
    // real change. Both have an enabled popup with more than six rows, which makes row 5
    // available.
    support::PickAsUser(w->Dcb_SdArea, other);
    support::PickAsUser(w->Dcb_SdAddress, 5);
    // Without an address other than 0 at this point, finding 0 after the area change would prove
    // nothing.
    QCOMPARE(w->SdAddress, 5);

    support::PickAsUser(w->Dcb_SdArea, area);
    fw::PopupMenu* a = w->Dcb_SdAddress;
    QCOMPARE(w->Dcb_SdArea->SelectedRowText(), areaText);
    QCOMPARE(w->SdArea, area);
    QCOMPARE(a->RowCount(), count);
    QCOMPARE(a->RowTextAt(0), first);
    QCOMPARE(a->RowTextAt(count - 1), last);
    QCOMPARE(a->SelectedRowIndex(), 0);
    QCOMPARE(w->SdAddress, 0);
    QCOMPARE(a->isEnabled(), enabled);
}

void TestWindowSecret::areaChangeResetsAddressAndKeepsTheList()
{
    Unlock();
    // The switch rows count page by page: Pg.2  Sw.01 is record 9.
    support::PickAsUser(w->Dcb_SdArea, 3);
    // Page 1 takes rows 0 to 8. For row 9, 9 / 9 = 1 gives the second page and 9 % 9 = 0 its first
    // switch.
    QCOMPARE(w->Dcb_SdAddress->RowTextAt(9), QStringLiteral("Pg.2  Sw.01"));
    support::PickAsUser(w->Dcb_SdAddress, 9);
    QCOMPARE(w->SdAddress, 9);
    QTest::mouseClick(w->Btn_SdShow, Qt::LeftButton);
    CompareCells(DataSw[9], 128);

    // Neither popup touches the list; only Show does.
    support::PickAsUser(w->Dcb_SdAddress, 10);
    support::PickAsUser(w->Dcb_SdArea, 6);
    QCOMPARE(w->SdAddress, 0);
    // Area 6 lists 256 bytes in 16 rows, so a list refilled by the pick would already fail on the
    // row count of 8.
    CompareCells(DataSw[9], 128);
}

// ---- Show --------------------------------------------------------------------------

void TestWindowSecret::showListsTheRecord_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    // The table address travels as an integer, a type QtTest can store in a column. The test turns
    // it back into a pointer and reads whatever the table holds by then, not what it held when the
    // row was made.
    QTest::addColumn<quintptr>("source");
    QTest::addColumn<int>("count");
    auto at = [](const uint8_t* p) { return quintptr(p); };
    QTest::newRow("Preset.001") << 0 << 0 << at(DataPst[0]) << 128;
    QTest::newRow("Preset.870") << 0 << 869 << at(DataPst[869]) << 128;
    QTest::newRow("Preset.GLB") << 0 << 870 << at(DataPst[870]) << 128;
    QTest::newRow("Song.001") << 1 << 0 << at(DataSng[0]) << 64;
    QTest::newRow("Song.870") << 1 << 869 << at(DataSng[869]) << 64;
    QTest::newRow("Setlist.64") << 2 << 63 << at(DataSet[63]) << 128;
    // (3 - 1) * 9 + (7 - 1) = 24.
    QTest::newRow("Pg.3  Sw.07") << 3 << 24 << at(DataSw[24]) << 128;
    QTest::newRow("Pg.8  Sw.09") << 3 << 71 << at(DataSw[71]) << 128;
    // The number in this row's name is not the popup row, which is the 4 in the first column. The
    // same goes for the other names that mention an area.
    QTest::newRow("Global is area 8") << 4 << 0 << at(DataGlb) << 64;
    QTest::newRow("PageTitle is area 4") << 5 << 0 << at(DataPgTtl) << 128;
    QTest::newRow("Device Title") << 6 << 0 << at(DataDevTtl) << 256;
    QTest::newRow("Device Info") << 7 << 0 << at(DataDevInfo) << 128;
    QTest::newRow("SysEx.01 is area 5") << 8 << 0 << at(DataSys[0]) << 16;
    // Each row of DataSys holds eight records of 16 bytes. Address 9 gives 9 / 8 = 1 for the row
    // and 9 % 8 = 1 for the record, so it begins at byte 16; address 79 gives row 9 and 7 * 16 =
    // 112.
    QTest::newRow("SysEx.10: row 1 from 16") << 8 << 9 << at(DataSys[1] + 16) << 16;
    QTest::newRow("SysEx.80: row 9 from 112") << 8 << 79 << at(DataSys[9] + 112) << 16;
    QTest::newRow("Secret") << 9 << 0 << at(DataSec) << 64;
}

void TestWindowSecret::showListsTheRecord()
{
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(quintptr, source);
    QFETCH(int, count);
    // Every byte different from its neighbours, so a wrong table, record or
    // offset shows.
    const std::vector<uint8_t> image = FillImage(-1, unsigned(area * 1000 + address));
    Unlock();

    ShowRecord(area, address);

    CompareCells(reinterpret_cast<const uint8_t*>(source), count);
    // Filling the list must not select a row by itself.
    QCOMPARE(w->Lbx_ShowData->SelectedRowIndex(), -1);
    // Show has to leave the whole image as it was, not just the record it listed.
    QVERIFY(SnapshotImage() == image);
}

void TestWindowSecret::showNeverReadsOutsideATable_data()
{
    QTest::addColumn<int>("area");
    // 64 bits wide, so that the rows can hold the extreme values the property can take.
    QTest::addColumn<qint64>("address");
    QTest::addColumn<quintptr>("source");
    QTest::addColumn<int>("count");
    auto at = [](const uint8_t* p) { return quintptr(p); };
    QTest::newRow("no address row counts as 0") << 0 << qint64(-1) << at(DataPst[0]) << 128;
    QTest::newRow("preset past the last") << 0 << qint64(871) << at(DataPst[870]) << 128;
    QTest::newRow("song past the last") << 1 << qint64(870) << at(DataSng[869]) << 64;
    QTest::newRow("setlist far past") << 2 << qint64(1000) << at(DataSet[63]) << 128;
    QTest::newRow("switch past the last") << 3 << qint64(72) << at(DataSw[71]) << 128;
    QTest::newRow("SysEx past the last") << 8 << qint64(80) << at(DataSys[9] + 112) << 16;
    // The limit has to be applied before the address is split into row and offset; dividing this
    // value by 8 would still give a hugely negative row.
    QTest::newRow("SysEx far below") << 8 << qint64(INT64_MIN) << at(DataSys[0]) << 16;
    QTest::newRow("whole table, any address") << 6 << qint64(INT64_MAX) << at(DataDevTtl) << 256;
    // Area numbers outside 0 to 9 at either end list the same table as area 9, and the address
    // plays no part there.
    QTest::newRow("area past the last: service data") << 10 << qint64(0) << at(DataSec) << 64;
    QTest::newRow("no area row: service data") << -1 << qint64(5) << at(DataSec) << 64;
}

void TestWindowSecret::showNeverReadsOutsideATable()
{
    QFETCH(int, area);
    QFETCH(qint64, address);
    QFETCH(quintptr, source);
    QFETCH(int, count);
    const std::vector<uint8_t> image = FillImage(-1, 11);
    // The Show button lies in a panel that is hidden until log-in, so this comes before the press.
    Unlock();
    // The properties as no popup can set them.
    w->SdArea = area;
    // The popups still stand at Preset.001, so the listing can only be right if Show works from
    // these two properties.
    w->SdAddress = address;
    QTest::mouseClick(w->Btn_SdShow, Qt::LeftButton);
    CompareCells(reinterpret_cast<const uint8_t*>(source), count);
    QVERIFY(SnapshotImage() == image);
}

void TestWindowSecret::showIsASnapshotAndReplacesTheList()
{
    Unlock();
    ShowRecord(6, 0);
    QCOMPARE(w->Lbx_ShowData->RowCount(), 16);
    // A second press must leave 16 rows; adding to the list would give 32.
    QTest::mouseClick(w->Btn_SdShow, Qt::LeftButton);
    CompareCells(DataDevTtl, 256);

    // An edit elsewhere shows only at the next Show.
    const uint8_t was = DataDevTtl[255];
    // The cast makes 255 wrap to 0, so the new value differs from the old one whatever that was.
    DataDevTtl[255] = uint8_t(was + 1);
    // Byte 255 is the last cell, 255 / 16 = 15 and 255 % 16 = 15, and must still show the value
    // copied at the last press.
    QCOMPARE(w->Lbx_ShowData->CellTextAt(15, 15), WindowSecret::CellText(255, was));
    QTest::mouseClick(w->Btn_SdShow, Qt::LeftButton);
    CompareCells(DataDevTtl, 256);

    // Another area: every row of the old listing gives way.
    DataSys[9][112] = 128;
    ShowRecord(8, 79);
    CompareCells(DataSys[9] + 112, 16);
    // The index restarts at 000 for each record, although this byte is number 112 in its table
    // row.
    QCOMPARE(w->Lbx_ShowData->CellTextAt(0, 0), QStringLiteral("000 : 128"));
    // One row is left, and a cell that does not exist reads as an empty text.
    QCOMPARE(w->Lbx_ShowData->CellTextAt(1, 0), QString());
}

void TestWindowSecret::everyRowAndCellIsReadable()
{
    // Written before Show, because the list takes its values at the press.
    std::memset(DataDevTtl, 255, sizeof DataDevTtl);
    Unlock();
    ShowRecord(6, 0);
    fw::ListBox* l = w->Lbx_ShowData;
    QCOMPARE(l->RowCount(), 16);

    // The last row can be scrolled to and shows whole.
    QTRY_VERIFY(l->verticalScrollBar()->isVisible());
    // visualRect() depends on the scroll position, so the list is moved to its end before the last
    // row is measured.
    l->scrollToBottom();
    const QRect last = l->visualRect(l->model()->index(15, 0));
    QVERIFY(l->viewport()->rect().contains(last));
    // Every text shows whole in its cell (the list keeps 4 pixels each side),
    // with the scroll bar shown.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            const QString text = l->CellTextAt(r, c);
            const int room = l->visualRect(l->model()->index(r, c)).width() - 8;
            // elidedText() gives the text back unchanged only if it fits the width and otherwise
            // ends it with an ellipsis. Rows scrolled out of view still have a rectangle of the
            // right width, so all 256 cells can be measured.
            QCOMPARE(l->fontMetrics().elidedText(text, Qt::ElideRight, room), text);
        }
    // The columns share the width equally (to a pixel) and are centred.
    for (int c = 1; c < 16; ++c)
        QVERIFY2(qAbs(l->columnWidth(c) - l->columnWidth(0)) <= 1,
                 qPrintable(QStringLiteral("column %1: %2, column 0: %3").arg(c).arg(l->columnWidth(c)).arg(l->columnWidth(0))));
    for (int c = 0; c < 16; ++c)
        QCOMPARE(Qt::Alignment(l->item(0, c)->textAlignment()) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestWindowSecret::selectedRowPaintsBlackOnOrange()
{
    Unlock();
    ShowRecord(1, 0);
    fw::ListBox* l = w->Lbx_ShowData;
    // Checks all sixteen cells, since a selection colours the whole row and not just the clicked
    // cell.
    auto rowIs = [&](int row, unsigned back, unsigned text) {
        for (int c = 0; c < 16; ++c) {
            QCOMPARE(l->BackgroundColorAt(row, c), fw::Rgb(back));
            QCOMPARE(l->TextColorAt(row, c), fw::Rgb(text));
        }
    };
    // A record of area 1 has 64 bytes, hence four rows, and none is selected at first.
    for (int r = 0; r < 4; ++r)
        rowIs(r, 0x000000, 0xFFFFFF);

    drive::ClickCell(l, 2, 5);
    const QRect cell = l->visualRect(l->model()->index(2, 5));
    QCOMPARE(l->SelectedRowIndex(), 2);
    rowIs(2, 0x0080FF, 0x000000);
    for (int r : {0, 1, 3})
        rowIs(r, 0x000000, 0xFFFFFF);
    // As painted: a corner of the selected cell, and of the cell above it.
    const QImage shot = l->viewport()->grab().toImage();
    // Three pixels in from the corner lies clear of both the grid line and the centred text, so
    // the colour read is the background.
    QCOMPARE(QColor(shot.pixel(cell.topLeft() + QPoint(3, 3))), fw::Rgb(0x0080FF));
    // Going up by the cell height less 3 lands at the same spot in the row above. With a height of
    // 20 that is 17 pixels up from the selected cell's top edge.
    QCOMPARE(QColor(shot.pixel(cell.topLeft() + QPoint(3, -cell.height() + 3))), fw::Rgb(0x000000));

    drive::ClickCell(l, 0, 0);
    // Selecting another row must also give the earlier one its plain colours back.
    rowIs(0, 0x0080FF, 0x000000);
    rowIs(2, 0x000000, 0xFFFFFF);
    l->SetSelectedRowIndex(-1);
    for (int r = 0; r < 4; ++r)
        rowIs(r, 0x000000, 0xFFFFFF);
    // Below the last row, where no row exists: black.
    QCOMPARE(l->BackgroundColorAt(10, 0), fw::Rgb(0x000000));
}

// ---- a hostile image -----------------------------------------------------------------

void TestWindowSecret::hostileImageShowsWithoutWriting_data()
{
    QTest::addColumn<int>("fill");  // a byte, or -1 for random bytes
    QTest::newRow("all 255") << 255;
    QTest::newRow("random") << -1;
}

void TestWindowSecret::hostileImageShowsWithoutWriting()
{
    QFETCH(int, fill);
    const std::vector<uint8_t> image = FillImage(fill, 3);
    Unlock();

    // Bytes listed per area, in the order of the area popup; divided by 16 they give the expected
    // rows. A change to a record size must be made here too.
    const int counts[10] = {128, 64, 128, 128, 64, 128, 256, 128, 16, 64};
    for (int area = 0; area < 10; ++area) {
        // The first and last address of each area. Where the address popup is disabled, both
        // rounds list the same record.
        for (int address : {0, -1}) {
            ShowRecord(area, address);
            const int rows = counts[area] / 16;
            QCOMPARE(w->Lbx_ShowData->RowCount(), rows);
            // Only this fill makes the value known in advance. In area 6 the last cell is number
            // 255, in area 8 it is number 15.
            if (fill == 255)
                QCOMPARE(w->Lbx_ShowData->CellTextAt(rows - 1, 15), WindowSecret::CellText(counts[area] - 1, 255));
            // The next Show thus meets a list with its last row selected, which may be about to
            // shrink: from area 6 to area 7 it goes from 16 rows to 8, and that selected row
            // ceases to exist.
            w->Lbx_ShowData->SetSelectedRowIndex(rows - 1);
        }
    }
    QVERIFY(SnapshotImage() == image);
}

// ---- one window ------------------------------------------------------------------------

void TestWindowSecret::oneWindowThenANewLockedOne()
{
    Unlock();
    ShowRecord(3, 24);
    // A plain pointer for comparing; w itself turns null once the window is deleted.
    WindowSecret* first = w;
    QCOMPARE(WindowSecret::Instance(), first);
    QCOMPARE(WindowSecret::Instance(), first);
    int shown = 0;
    // The cast gives null for other top-level widgets, so each visible service window adds 1 and
    // everything else adds 0.
    for (QWidget* t : QApplication::topLevelWidgets())
        shown += qobject_cast<WindowSecret*>(t) && t->isVisible();
    QCOMPARE(shown, 1);
    // The same window, in the state it was left in.
    QVERIFY(first->RoundRectangle2->isVisible());
    QCOMPARE(first->Lbx_ShowData->RowCount(), 8);

    // Closed with its own close button: gone at once, deleted soon after.
    QVERIFY(first->close());
    // The window stops being the current one as soon as it closes, while the object lives until
    // the deferred delete below. An Instance() call in between must therefore not return the dying
    // window.
    QVERIFY(!WindowSecret::Exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());

    w = WindowSecret::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->isVisible());
    // The unlocked state belonged to the old window and must not carry over to the new one.
    QVERIFY(!w->RoundRectangle2->isVisible());
    QVERIFY(!w->RoundRectangle3->isVisible());
    QVERIFY(w->Tf_SdPassword->Text().isEmpty());
    QCOMPARE(w->Lbx_ShowData->RowCount(), 0);
    QCOMPARE(w->SdArea, 0);
    QCOMPARE(w->SdAddress, 0);
}

// The main window's double click on the unit picture shows the window that
// is open, also when it was minimised, in the state it was left in.
void TestWindowSecret::doubleClickBringsBackAMinimisedWindow()
{
    Main* m = Main::Instance();
    // Turned off before the wait below, which processes events and could let the timer fire during
    // the test.
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    QVERIFY(QTest::qWaitForWindowExposed(m));
    Unlock();
    ShowRecord(8, 79);
    WindowSecret* open = w;

    w->showMinimized();
    // The window system carries out the change of state later, so the test waits; a double click
    // sent too early would not meet a minimised window.
    QTRY_VERIFY(w->isMinimized());
    const QPoint at = m->Unit_Logo->mapTo(m, QPoint(20, 20));
    // The event goes to the native window, so Qt finds the widget under the point just as it does
    // for a real mouse. That is why the position was converted to main window coordinates.
    QTest::mouseDClick(m->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(WindowSecret::Instance(), open);
    QTRY_VERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QVERIFY(w->RoundRectangle3->isVisible());
    // Area 8 lists 16 bytes, so the one row shows that the old listing survived.
    QCOMPARE(w->Lbx_ShowData->RowCount(), 1);
}

int main(int argc, char** argv)
{
    // Made before anything uses ServiceCode. Locals are destroyed in reverse order, so it also
    // outlives the test object and the application.
    const support::OwnSettingsFolder settings;
    // Quick hashes: each log-in here need not take the real fifth of a second.
    ServiceCode::SetIterationsForTests(1000);
    QApplication app(argc, argv);
    TestWindowSecret t;
    // qExec() returns a number other than 0 when tests fail, and this becomes the exit code of the
    // program.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_windowsecret.moc"
