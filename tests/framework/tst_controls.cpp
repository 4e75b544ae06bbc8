/*
 * Checks the widget kit the pages are built from by driving real widgets: controls are placed on a
 * throwaway page, sent mouse, key, drag and input-method events, and then asked what they hold,
 * emit and paint. Two fixtures build the recurring layouts, a caption lying over a button and one
 * text shown in a label, a list and a popup. Each test makes its own widgets, so none relies on
 * another having run. Tests that send input first wait for the window to be exposed, because the
 * events are delivered through a window that must exist.
 */
#include "framework/Controls.h"
#include "framework/Kit.h"
#include "framework/Looks.h"
#include "framework/PopupMenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "framework/MouseCursor.h"

using namespace fw;

namespace {

// A page with a RoundRect button and a caption label laid over it, as the
// main window's page buttons are built.
struct ButtonFixture {
    QWidget page;
    // The page is the Qt parent of both controls and deletes them with itself, so these raw
    // pointers last as long as the fixture. The caption is created second and therefore stacks
    // above the button where the two overlap.
    RoundRect* button = new RoundRect(&page);
    Label* caption = new Label(QStringLiteral("PRESET"), &page);

    ButtonFixture()
    {
        // The caption's box lies wholly inside the button's, and both centres fall on page point
        // (79, 39): 20 + 119/2 and 30 + 99/2 are both 79 in whole numbers. A press aimed at either
        // widget is thus the same press, and only stacking, visibility and pass-through decide who
        // receives it. Moving one box without the other would break that.
        page.resize(300, 200);
        Place(button, 20, 20, 120, 40);
        Place(caption, 30, 30, 100, 20);
        page.show();
    }

    // Through the window, so Qt picks the widget under the pointer.
    void PressAt(QWidget* w)
    {
        // The event goes to the window, so the widget's centre has to be translated into page
        // coordinates first. windowHandle() is null until the page has been shown, which the
        // constructor sees to.
        QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, w->mapTo(&page, w->rect().center()));
    }
    void ReleaseAt(QWidget* w)
    {
        QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, w->mapTo(&page, w->rect().center()));
    }
};

// A label, a list and a popup showing one text, as the pages build them.
struct TextShown {
    QWidget page;
    Label* label;
    ListBox* list;
    PopupMenu* popup;

    explicit TextShown(const QString& text)
    {
        page.resize(400, 200);
        label = MakeLabel(&page, text, {10, 10, 160, 20, DataFont, 13, false, false, 0xFFFFFF, Qt::AlignHCenter});
        // Two columns with a width for the first only. The row puts a number in column 0 and the
        // text under test in column 1, which is why the tests read cell (0, 1).
        list = MakeList(&page, {10, 40, 300, 60, DataFont, 14}, 2, {60});
        list->AddRow(QStringList{QStringLiteral("001"), text});
        popup = MakePopup(&page, {10, 110, 160, 22, DataFont, 14}, {text});
        // With row 0 selected the closed popup draws the text too, so its image can be compared
        // and SelectedRowText() has a row to report.
        popup->SetSelectedRowIndex(0);
        page.show();
    }
};

}  // namespace

// A slot with a _data partner runs once for each row declared there. QFETCH finds a column by name
// and type, so a variable's name and type must match its addColumn call exactly.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    // A shape reports Pressed when the button goes down, not on release: the count is already 1
    // between the two events and the release must not add a second.
    void shapeActsOnMouseDown()
    {
        ButtonFixture f;
        // The caption covers the button's centre, so it is hidden to let the press land on the
        // button whatever its pass-through setting.
        f.caption->hide();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QSignalSpy pressed(f.button, &Shape::Pressed);
        f.PressAt(f.button);
        QCOMPARE(pressed.count(), 1);  // before any release
        f.ReleaseAt(f.button);
        QCOMPARE(pressed.count(), 1);
    }

    void captionPassesPressThrough_data()
    {
        QTest::addColumn<bool>("passThrough");
        QTest::newRow("caption lets presses through") << true;
        QTest::newRow("caption keeps presses") << false;
    }

    // Aims at the shared centre of caption and button and checks both spies, so the press must
    // reach exactly one of them: the button when the caption lets it through, otherwise the
    // caption.
    void captionPassesPressThrough()
    {
        QFETCH(bool, passThrough);
        ButtonFixture f;
        f.caption->SetPassThrough(passThrough);
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QSignalSpy buttonPressed(f.button, &Shape::Pressed);
        QSignalSpy captionPressed(f.caption, &Label::Pressed);
        f.PressAt(f.caption);
        QCOMPARE(buttonPressed.count(), passThrough ? 1 : 0);
        QCOMPARE(captionPressed.count(), passThrough ? 0 : 1);
    }

    // Disabling or hiding a frame has to act on everything inside it, and undoing that has to
    // bring everything back. The tests read isEnabled() and isVisible(), which give the effective
    // state including that of the parents, not just the widget's own flag.
    void frameCarriesEnablingAndVisibility()
    {
        QWidget page;
        page.resize(400, 300);
        auto* frame = new RoundRect(&page);
        Place(frame, 50, 40, 300, 200);
        // The controls are created before page.show(), as Qt shows children along with their
        // parent but leaves a child added to a visible parent hidden until it is shown itself.
        auto* field = new TextField(frame);
        auto* popup = new PopupMenu(frame);
        auto* box = new Oval(frame);
        // This one is a grandchild of the frame, so the loops below also check that the state
        // travels more than one level down.
        auto* inner = new Label(QStringLiteral("x"), box);
        const QList<QWidget*> children{field, popup, box, inner};
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        frame->setEnabled(false);
        for (QWidget* w : children)
            QVERIFY(!w->isEnabled());
        frame->setEnabled(true);
        for (QWidget* w : children)
            QVERIFY(w->isEnabled());

        frame->hide();
        for (QWidget* w : children)
            QVERIFY(!w->isVisible());
        frame->show();
        for (QWidget* w : children)
            QVERIFY(w->isVisible());

        // A press on a control of a disabled frame reaches nothing.
        QSignalSpy pressed(box, &Shape::Pressed);
        // In page coordinates the oval now covers x 60 to 99 and y 50 to 89, which puts the
        // clicked point (80, 70) at its middle. The second click, with the frame enabled again,
        // shows that the first was refused because of the disabling and not because it missed.
        Place(box, 60, 50, 40, 40);
        frame->setEnabled(false);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, QPoint(80, 70));
        QCOMPARE(pressed.count(), 0);
        frame->setEnabled(true);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, QPoint(80, 70));
        QCOMPARE(pressed.count(), 1);
    }

    // Place() takes page coordinates however deeply the control is nested, and converts them to
    // the parent's. The box placed at (120, 70) in a frame at (100, 50) must end up at local
    // position (20, 20), and the field two levels down must map back to (130, 90). Parents are
    // placed before their children, since the conversion depends on where the parent lies at that
    // moment.
    void placeUsesPageCoordinates()
    {
        QWidget page;
        auto* frame = new RoundRect(&page);
        Place(frame, 100, 50, 400, 300);
        auto* box = new Rectangle(frame);
        Place(box, 120, 70, 200, 100);
        auto* field = new TextField(box);
        Place(field, 130, 90, 60, 22);
        auto* label = new Label(&page);
        Place(label, 130, 26, 100, 20);

        QCOMPARE(frame->geometry(), QRect(100, 50, 400, 300));
        QCOMPARE(box->pos(), QPoint(20, 20));
        QCOMPARE(field->mapTo(&page, QPoint(0, 0)), QPoint(130, 90));
        QCOMPARE(field->size(), QSize(60, 22));
        QCOMPARE(label->geometry(), QRect(130, 26, 100, 20));
    }

    void shapesPaintTheirColours_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("round rect") << "roundrect";
        QTest::newRow("oval") << "oval";
        QTest::newRow("rectangle") << "rectangle";
    }

    // Paints each kind of shape over a blue page and samples single pixels. Nothing is shown on
    // screen, because grab() renders the widget tree by itself.
    void shapesPaintTheirColours()
    {
        QFETCH(QString, kind);
        QWidget page;
        QPalette pal = page.palette();
        // Blue is neither the fill nor the border colour, so a blue pixel can only mean that the
        // shape left the page uncovered there.
        pal.setColor(QPalette::Window, Qt::blue);
        page.setPalette(pal);
        page.setAutoFillBackground(true);
        Shape* s = kind == "oval" ? static_cast<Shape*>(new Oval(&page))
                 : kind == "rectangle" ? static_cast<Shape*>(new Rectangle(&page))
                                       : static_cast<Shape*>(new RoundRect(&page));
        Place(s, 0, 0, 60, 40);
        s->SetFillColor(Rgb(0x00FF00));
        s->SetBorderColor(Rgb(0xFF0000));
        s->SetBorderWidth(4);
        QCOMPARE(s->FillColor(), Rgb(0x00FF00));
        QCOMPARE(s->BorderColor(), Rgb(0xFF0000));
        QCOMPARE(s->BorderWidth(), 4.0);
        const QImage shot = page.grab(QRect(0, 0, 60, 40)).toImage();
        // Pixel (30, 20) is the middle of the 60 by 40 shape and must have the fill colour. Pixel
        // (30, 1) lies in the second line from the top, within the 4-pixel border, halfway along
        // the edge and so away from any rounding.
        QCOMPARE(QColor(shot.pixel(30, 20)), Rgb(0x00FF00));
        QCOMPARE(QColor(shot.pixel(30, 1)), Rgb(0xFF0000));
        // Only the rectangle reaches into its corner.
        QCOMPARE(QColor(shot.pixel(0, 0)) == QColor(Qt::blue), kind != "rectangle");
    }

    // A stored title keeps its bytes, so labels, list cells and popup rows
    // show any control character as the stand-in, on one line; reading the
    // control back gives the text as it was set.
    void oneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString x{QChar(OneLineStandIn)};
        // Puts one character between "PS" and "01". A QString stores its length, so even NUL sits
        // inside the text without ending it.
        const auto inside = [](char16_t c) { return QStringLiteral("PS") + QChar(c) + QStringLiteral("01"); };
        const QString standIn = QStringLiteral("PS") + x + QStringLiteral("01");
        // Samples from the ranges to be replaced, with their ends: 0x00 to 0x1F, DEL with 0x80 to
        // 0x9F, and the two Unicode separators, which can break a line just as a line-feed does.
        const struct {
            const char* name;
            char16_t c;
        } controls[] = {
            {"NUL", 0x00},         {"0x01", 0x01},     {"tab", 0x09},       {"line-feed", 0x0A},
            {"vertical tab", 0x0B}, {"form feed", 0x0C}, {"carriage return", 0x0D}, {"escape", 0x1B},
            {"0x1F", 0x1F},        {"DEL", 0x7F},      {"0x80", 0x80},      {"next line 0x85", 0x85},
            {"0x9F", 0x9F},        {"line separator", 0x2028}, {"paragraph separator", 0x2029},
        };
        for (const auto& c : controls)
            QTest::newRow(c.name) << inside(c.c) << standIn;
        // Characters that border on the replaced ranges and must stay: the space follows 0x1F, the
        // tilde precedes DEL and 0xA0 follows 0x9F. The expected text is the input itself. The
        // code goes into the row name, as in "kept 0x7e", because some of these would be hard to
        // see in a test log.
        for (const char16_t c : {u' ', u'~', u'\u00A0', u'\u00FF'})
            QTest::newRow(qPrintable(QStringLiteral("kept 0x%1").arg(int(c), 2, 16, QLatin1Char('0'))))
                << inside(c) << inside(c);
        QTest::newRow("two line-feeds") << QStringLiteral("A\n\nB") << QStringLiteral("A") + x + x + QStringLiteral("B");
        QTest::newRow("leading line-feed") << QStringLiteral("\nPS") << x + QStringLiteral("PS");
        QTest::newRow("closing line-feed") << QStringLiteral("PS\n") << QStringLiteral("PS");
        QTest::newRow("closing CR LF") << QStringLiteral("PS\r\n") << QStringLiteral("PS");
        QTest::newRow("control before the closing line end") << QStringLiteral("PS\x01\r") << QStringLiteral("PS") + x;
        QTest::newRow("design caption with its carriage return")
            << QStringLiteral("Avaiable Presets\r") << QStringLiteral("Avaiable Presets");
        // Nothing is left to show here, yet the controls must still return the two stored
        // characters.
        QTest::newRow("only line ends") << QStringLiteral("\r\n") << QString();
        // Neither the tag nor the ampersand may be interpreted: no rich text, and no ampersand
        // swallowed as a shortcut marker.
        QTest::newRow("markup stays text") << QStringLiteral("<b>R&B") << QStringLiteral("<b>R&B");
    }

    // Tests the rule in three stages: OneLine() on its own, then the stored and the shown text of
    // each control, and last the pixels. The stored text must equal the input in every case, even
    // where the shown text differs from it.
    void oneLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(OneLine(text), shown);

        TextShown f(text);
        QCOMPARE(f.label->Text(), text);
        QCOMPARE(f.list->CellTextAt(0, 1), text);
        QCOMPARE(f.popup->RowTextAt(0), text);
        QCOMPARE(f.popup->SelectedRowText(), text);
        QCOMPARE(f.label->ShownText(), shown);
        QCOMPARE(f.list->ShownTextAt(0, 1), shown);
        QCOMPARE(f.popup->ShownRowTextAt(0), shown);

        // Drawn exactly as the same controls holding the shown text, which Qt
        // draws on one line: the label, the list row, the closed popup, and
        // the rows' heights, in the list and in the popup's list.
        TextShown twin(shown);
        // The twin is built from text that is already in its shown form, at the same places and
        // sizes. Any difference in the images must then come from the controls drawing something
        // other than what ShownText() and its counterparts report.
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        QVERIFY(QTest::qWaitForWindowExposed(&twin.page));
        QCOMPARE(f.label->grab().toImage(), twin.label->grab().toImage());
        QCOMPARE(f.list->grab().toImage(), twin.list->grab().toImage());
        QCOMPARE(f.popup->grab().toImage(), twin.popup->grab().toImage());
        QCOMPARE(f.list->rowHeight(0), twin.list->rowHeight(0));
        QCOMPARE(f.popup->view()->sizeHintForRow(0), twin.popup->view()->sizeHintForRow(0));
    }

    // A title set later, or renamed in the popup where it stands, follows the
    // same rule.
    void oneLineAfterAChange()
    {
        const QString x{QChar(OneLineStandIn)};
        // Starts from a harmless text, so that the results below can only come from the setters
        // and not from the way the controls were built.
        TextShown f(QStringLiteral("Lead"));
        f.label->SetText(QStringLiteral("PS\n01"));
        f.list->SetCellTextAt(0, 1, QStringLiteral("PS\n01"));
        f.popup->SetRowTextAt(0, QStringLiteral("PS\n01"));
        QCOMPARE(f.label->ShownText(), QStringLiteral("PS") + x + QStringLiteral("01"));
        QCOMPARE(f.list->ShownTextAt(0, 1), QStringLiteral("PS") + x + QStringLiteral("01"));
        QCOMPARE(f.popup->ShownRowTextAt(0), QStringLiteral("PS") + x + QStringLiteral("01"));
        QCOMPARE(f.popup->RowTextAt(0), QStringLiteral("PS\n01"));
        // Row 0 was selected by the fixture, and the selected text must follow the rename without
        // being selected again.
        QCOMPARE(f.popup->SelectedRowText(), QStringLiteral("PS\n01"));
        // The popup has a single row, so index 1 is just past the end. Reading there gives an
        // empty string, both stored and shown.
        QCOMPARE(f.popup->RowTextAt(1), QString());
        QCOMPARE(f.popup->ShownRowTextAt(1), QString());
        // A rename outside the rows renames nothing.
        f.popup->SetRowTextAt(1, QStringLiteral("x"));
        f.popup->SetRowTextAt(-1, QStringLiteral("x"));
        QCOMPARE(f.popup->RowCount(), 1);
        QCOMPARE(f.popup->RowTextAt(0), QStringLiteral("PS\n01"));
    }

    // A caption the page rewrites is fitted to the longest text it will
    // show, not to its design text, whether its look asks to shrink or not.
    void fittedLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("longest");
        QTest::addColumn<bool>("lookShrinks");
        QTest::newRow("design text shorter") << "Null" << "Velocity" << true;
        QTest::newRow("look that keeps its size") << "Null" << "Velocity" << false;
    }

    void fittedLabel()
    {
        QFETCH(QString, text);
        QFETCH(QString, longest);
        QFETCH(bool, lookShrinks);
        QWidget page;
        Look l = looks::Caption(10, 10, 40);
        // The look's own setting is overridden for each row, since fitting must happen even when
        // the look does not ask for it.
        l.shrinkToFit = lookShrinks;
        Label* caption = MakeFittedLabel(&page, text, l, longest);
        // The yardstick: an ordinary label holding the longest text under the same look with its
        // shrinking left as designed. The fitted caption must arrive at the same font although it
        // holds the shorter text.
        Label* longestAlone = MakeLabel(&page, longest, looks::Caption(10, 40, 40));
        QCOMPARE(caption->Text(), text);
        // Proves that shrinking really took place. Without this check the font comparison would
        // also pass if neither label had shrunk.
        QVERIFY(caption->font().pixelSize() < 13);
        QCOMPARE(caption->font(), longestAlone->font());
        // Swapping in the longest text must need no further fitting, so its width has to match the
        // label that held it from the start.
        caption->SetText(longest);
        QCOMPARE(caption->sizeHint().width(), longestAlone->sizeHint().width());
    }

    // Shown at once and selected before any handler is connected: a handler
    // connected afterwards, as the pages connect theirs, never hears of it.
    void popupWithItem()
    {
        QWidget page;
        PopupMenu* popup = MakePopupWithItem(&page, looks::Popup(10, 10, 100), QStringLiteral("  Preset"));
        QSignalSpy changed(popup, &PopupMenu::SelectionChanged);
        // Delivers anything still queued, so a selection signal that had merely been put off would
        // be counted as well.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(popup->RowCount(), 1);
        QCOMPARE(popup->SelectedRowIndex(), 0);
        // The leading spaces belong to the text and must not be trimmed.
        QCOMPARE(popup->SelectedRowText(), QStringLiteral("  Preset"));
    }

    // Beside its text an opaque label shows black over a page of another
    // colour; a plain label lets the page show through.
    void opaqueLabel_data()
    {
        QTest::addColumn<bool>("opaque");
        QTest::newRow("opaque") << true;
        QTest::newRow("plain") << false;
    }

    void opaqueLabel()
    {
        QFETCH(bool, opaque);
        QWidget page;
        page.resize(200, 40);
        PaintBackground(&page, 0x0000FF);
        const Look l = looks::Text(10, 10, 100);
        Label* label = opaque ? MakeOpaqueLabel(&page, QStringLiteral("SONG"), l)
                              : MakeLabel(&page, QStringLiteral("SONG"), l);
        QCOMPARE(label->Text(), QStringLiteral("SONG"));
        const QImage shot = page.grab().toImage();
        // Column 105 is inside the label's box but right of the short word, so it shows the
        // label's background and no glyph. Column 150 is outside the box and must keep the page's
        // blue in both cases, which shows that the black stays within the label.
        QCOMPARE(QColor(shot.pixel(105, 20)), Rgb(opaque ? 0x000000 : 0x0000FF));
        QCOMPARE(QColor(shot.pixel(150, 20)), Rgb(0x0000FF));
    }

    // A heading whose text runs wider than its box keeps its design size
    // where its look says so; the plain heading shrinks.
    void headingSize_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed heading") << true;
        QTest::newRow("heading") << false;
    }

    void headingSize()
    {
        QFETCH(bool, fixed);
        QWidget page;
        const Look l = fixed ? looks::FixedHeading(40, 11, 60) : looks::Heading(40, 11, 60);
        Label* heading = MakeLabel(&page, QStringLiteral("FIRMWARE UPDATE"), l);
        QVERIFY(heading->font().bold());
        // One comparison covers both rows: the fixed heading must have exactly 15 pixels, and the
        // plain one must have some other size. Checking only the fixed heading would miss a plain
        // heading that stopped shrinking.
        QCOMPARE(heading->font().pixelSize() == 15, fixed);
    }

    // The colour has to reach the palette's WindowText role as well as the getter, since that role
    // is what Qt uses to draw a label's text. White is the colour before any is set.
    void labelTextColour()
    {
        Label l(QStringLiteral("Null"));
        QCOMPARE(l.TextColor(), QColor(Qt::white));
        QCOMPARE(l.palette().color(QPalette::WindowText), QColor(Qt::white));
        l.SetTextColor(Rgb(0x222222));
        QCOMPARE(l.TextColor(), Rgb(0x222222));
        QCOMPARE(l.palette().color(QPalette::WindowText), Rgb(0x222222));
        l.SetText(QStringLiteral("Channel"));
        QCOMPARE(l.Text(), QStringLiteral("Channel"));
    }

    // A KeyUp handler that reads the field must already find the new character in it. Typing "ab"
    // therefore records "a" and then "ab", not an empty string and "a".
    void textFieldKeyUpSeesTheTypedText()
    {
        TextField t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QStringList seen;
        QList<int> keys;
        connect(&t, &TextField::KeyUp, this, [&](int key) {
            seen << t.Text();
            keys << key;
        });
        QTest::keyClicks(&t, QStringLiteral("ab"));
        // Each typed letter counts as one KeyUp, and the key code is that of the key, so a
        // lower-case "a" arrives as Qt::Key_A.
        QCOMPARE(seen, (QStringList{"a", "ab"}));
        QCOMPARE(keys, (QList<int>{Qt::Key_A, Qt::Key_B}));
        QTest::keyClick(&t, Qt::Key_Backspace);
        QCOMPARE(seen.last(), QStringLiteral("a"));
    }

    void textFieldMaximum_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("kept");
        QTest::newRow("16") << 16 << "ABCDEFGHIJKLMNOP";
        QTest::newRow("no limit") << 0 << "ABCDEFGHIJKLMNOPQRST";
    }

    // Types 20 letters. With a maximum of 16 the first 16 stay, up to P, and later ones are
    // refused; a maximum of 0 means no limit, not an empty field.
    void textFieldMaximum()
    {
        QFETCH(int, maximum);
        QFETCH(QString, kept);
        TextField t;
        t.SetMaximumCharactersAllowed(maximum);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QTest::keyClicks(&t, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        QCOMPARE(t.Text(), kept);
    }

    // Masking changes only what is displayed. Text() keeps returning the typed digits, the display
    // has one mask character for each of them, and turning the mask off reveals the text already
    // entered.
    void maskedTextField()
    {
        TextField t;
        QVERIFY(!t.Masked());
        t.SetMasked(true);
        QVERIFY(t.Masked());
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QTest::keyClicks(&t, QStringLiteral("12345678"));
        QCOMPARE(t.Text(), QStringLiteral("12345678"));
        QCOMPARE(t.displayText().size(), 8);
        QVERIFY(!t.displayText().contains(QLatin1Char('1')));
        t.SetMasked(false);
        QCOMPARE(t.displayText(), QStringLiteral("12345678"));
    }

    // MouseDown comes before the field handles the press; false lets the field
    // place its cursor, true keeps the press from it.
    void textFieldMouseDown_data()
    {
        QTest::addColumn<bool>("handled");
        QTest::newRow("not handled") << false;
        QTest::newRow("handled") << true;
    }

    void textFieldMouseDown()
    {
        QFETCH(bool, handled);
        TextField t;
        t.resize(200, 22);
        t.SetText(QStringLiteral("abcdefgh"));
        // The cursor is put behind the last character because a click at x = 2 would take it to
        // the start. Its position afterwards then tells whether the field handled the press.
        t.setCursorPosition(8);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QList<int> cursorWhenDown;
        QList<QPoint> at;
        // The handler notes the cursor position at the time of the call. Finding 8 there shows
        // that it runs before the field reacts, and the point it gets is in the field's own
        // coordinates.
        t.MouseDown = [&](int x, int y) {
            cursorWhenDown << t.cursorPosition();
            at << QPoint(x, y);
            return handled;
        };
        QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(2, 11));
        QCOMPARE(cursorWhenDown, QList<int>{8});
        QCOMPARE(at, QList<QPoint>{QPoint(2, 11)});
        QCOMPARE(t.cursorPosition() == 8, handled);
    }

    // KeyUp for every key release, whatever the key, and never for text set
    // by code; edits that come without a key are reported on their own.
    void textFieldReportsEveryUserEdit()
    {
        TextField t;
        t.SetMaximumCharactersAllowed(16);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QList<int> keyUps;
        // Stores the text as it stands when the signal arrives, so the comparisons check both that
        // the edit was reported and that it was already applied.
        QStringList keylessTexts;
        connect(&t, &TextField::KeyUp, this, [&](int key) { keyUps << key; });
        connect(&t, &TextField::EditedWithoutKey, this, [&] { keylessTexts << t.Text(); });

        t.SetText(QStringLiteral("code"));
        t.clear();
        QCOMPARE(keyUps, QList<int>{});

        // A press alone is no KeyUp; its release is.
        QTest::keyPress(&t, Qt::Key_X);
        QCOMPARE(keyUps, QList<int>{});
        QTest::keyRelease(&t, Qt::Key_X);
        QCOMPARE(keyUps, QList<int>{Qt::Key_X});
        // Keys that change no text count too: a cursor key and a bare Shift each bring a KeyUp on
        // release.
        QTest::keyClick(&t, Qt::Key_Left);
        QTest::keyClick(&t, Qt::Key_Shift);
        QCOMPARE(keyUps, (QList<int>{Qt::Key_X, Qt::Key_Left, Qt::Key_Shift}));

        // A paste by its key is a key edit.
        QApplication::clipboard()->setText(QStringLiteral("PQ"));
        t.SetText(QString());
        keyUps.clear();
        QTest::keyClick(&t, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t.Text(), QStringLiteral("PQ"));
        // Qt Test may press and release the Control key itself around V, so the number of KeyUps
        // is left open and only their presence is checked.
        QVERIFY(!keyUps.isEmpty());
        // This list has not been cleared since the start, so it also shows that SetText() and
        // clear() above were not reported as edits without a key.
        QCOMPARE(keylessTexts, QStringList{});

        // The field's own menu: its Paste and Delete actions.
        t.SetText(QString());
        keyUps.clear();
        // createStandardContextMenu() hands the menu over to the caller, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(t.createStandardContextMenu());
        QAction* paste = nullptr;
        // An action's text can carry an ampersand as shortcut marker and the key sequence behind
        // the name. Removing the first and comparing only the beginning finds Paste in either
        // form.
        for (QAction* a : menu->actions())
            if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")))
                paste = a;
        QVERIFY(paste);
        paste->trigger();
        QCOMPARE(keylessTexts, QStringList{QStringLiteral("PQ")});
        QCOMPARE(keyUps, QList<int>{});

        // A dropped text, cut to the field's maximum.
        t.SetText(QStringLiteral("ab"));
        t.setCursorPosition(2);
        keylessTexts.clear();
        QMimeData dropped;
        dropped.setText(QStringLiteral("0123456789ABCDEFGH"));
        // A point near the right edge, beyond the short text, so that the drop lands behind "ab".
        // With 2 characters present and a maximum of 16, 14 of the 18 dropped ones fit, which ends
        // the result at D.
        const QPoint end(t.width() - 4, t.height() / 2);
        // Enter, move and drop are sent in the order of a real drag. The mime data is only pointed
        // to by the events, so it has to outlive all three.
        QDragEnterEvent enter(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(&t, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(end, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(&t, &move);
        QDropEvent drop(QPointF(end), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(&t, &drop);
        QCOMPARE(keylessTexts, QStringList{QStringLiteral("ab0123456789ABCD")});

        // An input method's commit.
        t.SetText(QString());
        keylessTexts.clear();
        // Text composed by an input method arrives as a commit string without any key event, so
        // only EditedWithoutKey can report it.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\u00e9"));
        QApplication::sendEvent(&t, &commit);
        QCOMPARE(keylessTexts, QStringList{QStringLiteral("\u00e9")});
        QCOMPARE(keyUps, QList<int>{});
    }

    // Over a frame, as the switch ovals lie in their frames: the pointer goes
    // onto the oval and off again, pressing the left and the right button.
    void shapeMouseEvents_data()
    {
        QTest::addColumn<bool>("handled");
        QTest::newRow("MouseDown returns false") << false;
        QTest::newRow("MouseDown returns true") << true;
    }

    // Follows one pointer trip across the oval and compares the whole event list, so order, number
    // and coordinates are all fixed at once. The expected list is the same for both rows: what the
    // oval's MouseDown returns neither holds back Pressed nor passes the press on to the frame.
    void shapeMouseEvents()
    {
        QFETCH(bool, handled);
        QWidget page;
        page.resize(300, 200);
        auto* frame = new RoundRect(&page);
        Place(frame, 10, 10, 280, 180);
        auto* oval = new Oval(frame);
        Place(oval, 100, 80, 40, 40);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QStringList events;
        oval->MouseDown = [&](int x, int y) {
            events << QStringLiteral("down %1,%2").arg(x).arg(y);
            return handled;
        };
        // Present only to catch a press that gets through to the frame. Its text must not turn up
        // in the list.
        frame->MouseDown = [&](int, int) {
            events << QStringLiteral("frame down");
            return false;
        };
        connect(oval, &Shape::Pressed, this, [&] { events << QStringLiteral("pressed"); });
        connect(oval, &Shape::MouseEnter, this, [&] { events << QStringLiteral("enter"); });
        connect(oval, &Shape::MouseExit, this, [&] { events << QStringLiteral("exit"); });

        QWindow* window = page.windowHandle();
        // Starts on the frame outside the oval, so that the next move is a real entry. Sending to
        // the window leaves it to Qt to work out enter and exit.
        QTest::mouseMove(window, QPoint(50, 50));
        QTest::mouseMove(window, QPoint(110, 90));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(110, 90));
        QTest::mouseClick(window, Qt::RightButton, {}, QPoint(115, 95));
        QTest::mouseMove(window, QPoint(50, 50));
        // The oval lies at (100, 80), so page point (110, 90) is reported as 10,10 and (115, 95)
        // as 15,15. The right button calls MouseDown but brings no Pressed, and releases leave no
        // trace.
        QCOMPARE(events, (QStringList{"enter", "down 10,10", "pressed", "down 15,15", "exit"}));
    }

    // One click gives one Action, and a click on the disabled button gives none, so the count
    // stays at 1.
    void pushButtonAction()
    {
        PushButton b(QStringLiteral("LOAD"));
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QSignalSpy action(&b, &PushButton::Action);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(action.count(), 1);
        b.setEnabled(false);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(action.count(), 1);
        QCOMPARE(b.Caption(), QStringLiteral("LOAD"));
    }

    void canvasShowsItsPicture()
    {
        QWidget page;
        auto* c = new Canvas(&page);
        Place(c, 10, 10, 40, 20);
        QPixmap picture(40, 20);
        picture.fill(Rgb(0x123456));
        // The picture has exactly the canvas's size, so the middle pixel must show its colour
        // however the canvas aligns it.
        c->SetBackdrop(picture);
        QCOMPARE(c->Backdrop().size(), QSize(40, 20));
        QCOMPARE(QColor(c->grab().toImage().pixel(20, 10)), Rgb(0x123456));

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy dbl(c, &Canvas::DoublePressed);
        QTest::mouseDClick(c, Qt::LeftButton);
        QCOMPARE(dbl.count(), 1);
    }

    // The ovals' pointing finger, and tooltips, are the control's own and read back.
    void cursorAndTooltip()
    {
        QWidget page;
        page.resize(200, 100);
        auto* oval = new Oval(&page);
        Place(oval, 10, 10, 40, 40);
        auto* label = new Label(QStringLiteral("None"), &page);
        Place(label, 60, 10, 100, 20);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QCOMPARE(MouseCursorOf(oval), MouseCursor::Standard);
        SetMouseCursor(oval, MouseCursor::Finger);
        QCOMPARE(MouseCursorOf(oval), MouseCursor::Finger);
        QCOMPARE(oval->cursor().shape(), Qt::PointingHandCursor);
        // Changing one control's cursor must leave its neighbour alone.
        QCOMPARE(MouseCursorOf(label), MouseCursor::Standard);
        SetMouseCursor(oval, MouseCursor::Standard);
        QCOMPARE(MouseCursorOf(oval), MouseCursor::Standard);
        // Going back to Standard has to remove the widget's own cursor, not set an arrow. With the
        // attribute cleared, the widget takes its parent's cursor again.
        QVERIFY(!oval->testAttribute(Qt::WA_SetCursor));

        for (QWidget* w : {static_cast<QWidget*>(oval), static_cast<QWidget*>(label)}) {
            w->setToolTip(QStringLiteral("Value"));
            // Sends the tooltip request directly, which spares the test the hover delay. The event
            // needs the position twice, in the widget's and in screen coordinates.
            QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(w, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QStringLiteral("Value"));
            QToolTip::hideText();
        }
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("system default size") << "System" << 0 << false;
        QTest::newRow("system 15 bold") << "System" << 15 << true;
        QTest::newRow("named family 14") << "Apple Braille" << 14 << false;
    }

    // "System" stands for the application's font family and a size of 0 for its default size. A
    // named family is only looked for among the requested ones, so the test passes on machines
    // where that font is not installed.
    void fonts()
    {
        QFETCH(QString, family);
        QFETCH(int, points);
        QFETCH(bool, bold);
        Label l;
        SetFont(&l, family, points, bold);
        const QFont app = QApplication::font();
        if (family == "System")
            QCOMPARE(l.font().family(), app.family());
        else
            QVERIFY(l.font().families().contains(family));
        // A design point is a pixel.
        if (points > 0)
            QCOMPARE(l.font().pixelSize(), points);
        else
            QCOMPARE(l.font().pointSize(), app.pointSize());
        QCOMPARE(l.font().bold(), bold);
    }
};

// Supplies a main() that creates the QApplication and runs the slots. The .moc file is included
// below it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
