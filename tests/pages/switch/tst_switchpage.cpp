// The switch page's controls, the page entry, switch selection and the page
// buttons, driven through the real widgets.
#include <QtTest/QTest>

#include "SwitchFixture.h"

using namespace Module1;
using support::ChangedBytes;

namespace {

QColor Fill(const fw::Oval* o) { return o->FillColor(); }

// Which ovals are lit, as a string of nine 0/1.
QString LitOvals(const Ctn_Sw* p)
{
    // Walks the page's own members in name order, not the SelOvl_SwSw array, so position n of the
    // string is switch n + 1. A fill that is neither lit nor dark becomes '?', which makes a
    // comparison with a string of 0s and 1s fail.
    QString s;
    for (const fw::Oval* o : {p->Ovl_SwSw01, p->Ovl_SwSw02, p->Ovl_SwSw03, p->Ovl_SwSw04, p->Ovl_SwSw05,
                              p->Ovl_SwSw06, p->Ovl_SwSw07, p->Ovl_SwSw08, p->Ovl_SwSw09}) {
        if (Fill(o) == fw::Rgb(0x0080FF))
            s += QLatin1Char('1');
        else
            s += Fill(o) == fw::Rgb(0x000000) ? QLatin1Char('0') : QLatin1Char('?');
    }
    return s;
}

QStringList Titles(const Ctn_Sw* p)
{
    QStringList out;
    for (const fw::TextField* t : {p->Txf_SwSw01, p->Txf_SwSw02, p->Txf_SwSw03, p->Txf_SwSw04, p->Txf_SwSw05,
                                   p->Txf_SwSw06, p->Txf_SwSw07, p->Txf_SwSw08, p->Txf_SwSw09})
        out << t->Text();
    return out;
}

// Reads the titles that ReadTtl derived, not the image bytes, so the image must have been read
// again after its last change. The page counts from 0.
QStringList StoredTitles(int page)
{
    QStringList out;
    for (int s = 0; s < 9; ++s)
        out << TtlSw[page][s];
    return out;
}

// Gives every switch of every page and every page a title of its own.
void NameEverything()
{
    // Nine records per page, eight pages: record 13 is page 13 / 9 + 1 = 2, switch 13 % 9 + 1 = 5,
    // and gets "P2 S5". The title is the last 16 of a record's 128 bytes, hence offset 112. With
    // no two titles alike, a field filled from the wrong page or switch shows up.
    for (int r = 0; r < 72; ++r)
        StoreTitle(DataSw[r] + 112, QStringLiteral("P%1 S%2").arg(r / 9 + 1).arg(r % 9 + 1));
    // Page titles lie back to back, 16 bytes each, so page 3 starts at byte 32.
    for (int p = 0; p < 8; ++p)
        StoreTitle(DataPgTtl + 16 * p, QStringLiteral("Page title %1").arg(p + 1));
    // StoredTitles reads the derived titles, so they have to be rebuilt from the bytes just
    // stored.
    ReadTtl();
}

}  // namespace

// Each test builds its own SwitchFixture, which resets the image, so no test depends on what
// another left behind. The exception is design(), whose rows share one page that design_data()
// builds.
class TestSwitchPage : public QObject {
    Q_OBJECT
private slots:
    void pageEntryShowsPageOne();
    void pageEntryComesBackFromAnywhere();
    void pageButtons_data();
    void pageButtons();
    void selectingASwitch();
    void clicksSelectAndMoveTheFocus();
    void design_data();
    void design();
    void designTextsAndArrays();
    void titleFieldsTakeSixteenCharacters();
    void hostileImageShowsWithoutWriting_data();
    void hostileImageShowsWithoutWriting();

private:
    // The page whose design the rows of design() look at.
    std::unique_ptr<SwitchFixture> designed;
};

void TestSwitchPage::pageEntryShowsPageOne()
{
    SwitchFixture f;
    NameEverything();
    // The fixture has already entered the page with the default titles; entering it again puts the
    // new ones on screen.
    f.Reshow();
    Ctn_Sw* p = f.page;
    QCOMPARE(p->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 1"));
    QCOMPARE(p->TxF_SwPgTtl->Text(), QStringLiteral("Page title 1"));
    QCOMPARE(Titles(p), StoredTitles(0));
    QCOMPARE(LitOvals(p), QStringLiteral("100000000"));
    QCOMPARE(drive::Column(p->Lbx_SwDisp, 0),
             (QStringList{"  IA Display.1", "  IA Display.2", "  IA Display.3", "  IA Display.4"}));
    QStringList midi;
    for (int i = 1; i <= 12; ++i)
        midi << QStringLiteral("  MIDI.%1").arg(i);
    QCOMPARE(drive::Column(p->Lbx_SwMidi, 0), midi);
    QCOMPARE(drive::Rows(p->Dcb_SwProp1), (QStringList{"Normal", "Hold"}));
    QCOMPARE(p->Dcb_SwProp1->SelectedRowIndex(), 0);
    QCOMPARE(p->Lbl_SwProp1->Text(), QStringLiteral("Press"));
    QCOMPARE(p->Lbl_SwProp2->Text(), QStringLiteral("Type"));
    QCOMPARE(p->AddSw, 0);
    // Record 0, byte 0 is the type in the Normal section of page 1, switch 1.
    QCOMPARE(p->TypeSw, int64_t(DataSw[0][0]));
    QCOMPARE(p->SwDisplaying, 0);
    // Entering the page must not put the keyboard focus on any of its controls. The window is
    // active by now, so a focused control would be found here.
    QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != f.window.get());
}

void TestSwitchPage::pageEntryComesBackFromAnywhere()
{
    SwitchFixture f;
    NameEverything();
    f.Reshow();
    Ctn_Sw* p = f.page;
    // Five presses lead to page index 5. With ActSw(4), record 5 * 9 + 4 = 49 is selected, so a
    // return to record 0 changes page, switch and section all at once.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(p->Btn_SwPgUp, Qt::LeftButton);
    p->ActSw(4);
    drive::Choose(p->Dcb_SwProp1, 1);
    QCOMPARE(p->NrPgOnSw, 5);
    QCOMPARE(p->NorHld, 1);
    // Waited for, not checked at once: the focus need not have reached the field when ActSw
    // returns.
    QTRY_VERIFY(p->Txf_SwSw05->hasFocus());
    // Taken after the setup, so that a changed byte could come from the page entry alone.
    const auto before = support::Snapshot();

    p->DisplayInitial();

    QCOMPARE(p->NrPgOnSw, 0);
    QCOMPARE(p->PressSw, 0);
    QCOMPARE(p->NorHld, 0);
    QCOMPARE(p->RowAud, 0);
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(p->AddSw, 0);
    QCOMPARE(p->Dcb_SwProp1->SelectedRowIndex(), 0);
    QCOMPARE(p->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE 1"));
    QCOMPARE(Titles(p), StoredTitles(0));
    QCOMPARE(LitOvals(p), QStringLiteral("100000000"));
    // Entry selects switch 1 but leaves the focus where it was, in field 5.
    QVERIFY(p->Txf_SwSw05->hasFocus());
    QCOMPARE(ChangedBytes(before), {});
}

void TestSwitchPage::pageButtons_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("startSwitch");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("selected");
    // Tags count pages and switches from 1, the columns from 0. In the two rows that run against
    // an end, the selected switch stays; in the others the page moves by one and the selection
    // goes back to switch index 0.
    QTest::newRow("- on page 1 does nothing") << 0 << 4 << false << 0 << 4;
    QTest::newRow("+ on page 8 does nothing") << 7 << 6 << true << 7 << 6;
    QTest::newRow("+ on page 3, switch 7") << 2 << 6 << true << 3 << 0;
    QTest::newRow("- on page 5, switch 9") << 4 << 8 << false << 3 << 0;
    QTest::newRow("+ on page 7 to the last") << 6 << 0 << true << 7 << 0;
}

void TestSwitchPage::pageButtons()
{
    QFETCH(int, startPage);
    QFETCH(int, startSwitch);
    QFETCH(bool, up);
    QFETCH(int, page);
    QFETCH(int, selected);
    SwitchFixture f;
    NameEverything();
    // Every switch has a Hold type, so a kept Hold section would show.
    for (auto& r : DataSw)
        r[56] = 6;
    f.Reshow();
    Ctn_Sw* p = f.page;
    for (int i = 0; i < startPage; ++i)
        QTest::mouseClick(p->Btn_SwPgUp, Qt::LeftButton);
    // The switch comes first and Hold second, because ActSw goes back to the Normal section.
    p->ActSw(startSwitch);
    drive::Choose(p->Dcb_SwProp1, 1);
    // No row starts or ends on switch 3, so focus in its field can't be the result of a selection.
    // The end rows, which expect the start switch, also show that focus alone doesn't select.
    p->Txf_SwSw03->setFocus();
    const auto before = support::Snapshot();

    QTest::mouseClick(up ? p->Btn_SwPgUp : p->Btn_SwPgDw, Qt::LeftButton);

    // A press at either end must leave everything alone, Hold section included; a press that turns
    // the page must return to Normal.
    const bool acted = page != startPage;
    QCOMPARE(p->NrPgOnSw, page);
    QCOMPARE(p->PressSw, selected);
    QCOMPARE(p->NorHld, acted ? 0 : 1);
    QCOMPARE(p->AddSw, page * 9 + selected);
    // The type is the section's first byte: byte 0 for Normal, 56 for Hold. "+ on page 3" expects
    // record 3 * 9 + 0 = 27, byte 0; "- on page 1" expects record 4, byte 56, which is the 6
    // stored above.
    QCOMPARE(p->TypeSw, int64_t(DataSw[page * 9 + selected][acted ? 0 : 56]));
    QCOMPARE(p->Lbl_SwPgTtl->Text(), QStringLiteral("PAGE %1").arg(page + 1));
    QCOMPARE(p->TxF_SwPgTtl->Text(), QStringLiteral("Page title %1").arg(page + 1));
    QCOMPARE(Titles(p), StoredTitles(page));
    QString lit(9, QLatin1Char('0'));
    lit[selected] = QLatin1Char('1');
    QCOMPARE(LitOvals(p), lit);
    QVERIFY(p->Txf_SwSw03->hasFocus());
    QCOMPARE(p->SwDisplaying, 0);
    QCOMPARE(ChangedBytes(before), {});
}

void TestSwitchPage::selectingASwitch()
{
    SwitchFixture f;
    // Different types in the two sections let TypeSw tell which one is shown: 2 for Normal, 5 for
    // Hold.
    for (auto& r : DataSw) {
        r[0] = 2;    // IA in Normal
        r[56] = 5;   // Goto Page in Hold
    }
    f.Reshow();
    Ctn_Sw* p = f.page;
    // Seven steps reach page index 7, where switch index 8 is the last record: 7 * 9 + 8 = 71.
    for (int i = 0; i < 7; ++i)
        p->Btn_SwPgUp_Action();
    p->ActSw(8);
    QCOMPARE(p->AddSw, 71);
    QCOMPARE(LitOvals(p), QStringLiteral("000000001"));

    // The selected switch again, from its Hold section with other rows chosen.
    drive::Choose(p->Dcb_SwProp1, 1);
    QCOMPARE(p->TypeSw, 5);
    // Set directly, without a click in the lists, so the zeros below must come from ActSw.
    // Selecting the switch that is already selected has to reset the section and both rows as
    // well.
    p->RowAud = 2;
    p->RowMidi = 7;
    const auto before = support::Snapshot();
    p->ActSw(8);
    QCOMPARE(p->NorHld, 0);
    QCOMPARE(p->RowAud, 0);
    QCOMPARE(p->RowMidi, 0);
    QCOMPARE(p->TypeSw, 2);
    QCOMPARE(p->Dcb_SwProp1->SelectedRowIndex(), 0);
    QCOMPARE(p->Lbx_SwDisp->SelectedRowIndex(), 0);
    QCOMPARE(p->Lbx_SwMidi->SelectedRowIndex(), 0);
    QCOMPARE(p->AddSw, 71);
    QCOMPARE(ChangedBytes(before), {});
}

void TestSwitchPage::clicksSelectAndMoveTheFocus()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    QTest::mouseClick(p->Ovl_SwSw07, Qt::LeftButton);
    QCOMPARE(p->PressSw, 6);
    QCOMPARE(LitOvals(p), QStringLiteral("000000100"));
    QTRY_VERIFY(p->Txf_SwSw07->hasFocus());
    // The focused field shows a ring at its edge; the others stay black there.
    const auto edge = [](fw::TextField* t) {
        // Takes the field as painted and reads the leftmost pixel at half height, where the ring
        // would be.
        const QImage i = t->grab().toImage();
        return i.pixelColor(0, i.height() / 2);
    };
    QVERIFY(edge(p->Txf_SwSw07) != QColor(Qt::black));
    QCOMPARE(edge(p->Txf_SwSw01), QColor(Qt::black));
    // A point further in is still black, so the ring doesn't spill into the field's background.
    QCOMPARE(p->Txf_SwSw07->grab().toImage().pixelColor(20, 3), QColor(Qt::black));

    // A click into the field itself has to select the switch just as its oval does, and the field
    // keeps the focus.
    QTest::mouseClick(p->Txf_SwSw05, Qt::LeftButton);
    QCOMPARE(p->PressSw, 4);
    QCOMPARE(p->AddSw, 4);
    QCOMPARE(LitOvals(p), QStringLiteral("000010000"));
    QVERIFY(p->Txf_SwSw05->hasFocus());

    // The pointing finger over an oval, nothing over a frame.
    QTest::mouseMove(p->Ovl_SwSw02);
    // The handler takes an index from 0, so 1 stands for switch 2.
    p->Ovl_SwSw_MouseEnter(1);
    QCOMPARE(p->Ovl_SwSw02->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(p->Rr_Sw02->cursor().shape(), Qt::ArrowCursor);
}

void TestSwitchPage::design_data()
{
    // A representative subset of the design, in page coordinates.
    designed = std::make_unique<SwitchFixture>();
    // The rows hold pointers to live controls, so the page must outlive this function; the member
    // keeps it until design() has used the last row. Each pointer is cast because the column holds
    // exactly QWidget*.
    Ctn_Sw* p = designed->page;
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QWidget*>("parent");
    QTest::newRow("Rr_SwSw1") << (QWidget*)p->Rr_SwSw1 << QRect(10, 35, 670, 235) << (QWidget*)p;
    // Rectangles are in page coordinates, whatever the parent: this oval at (83, 205) in a frame
    // at (10, 35) sits at (73, 170) inside that frame. The parent has a column of its own because
    // the rectangle can't reveal it.
    QTest::newRow("Ovl_SwSw01") << (QWidget*)p->Ovl_SwSw01 << QRect(83, 205, 44, 44) << (QWidget*)p->Rr_SwSw1;
    QTest::newRow("Ovl_SwSw05") << (QWidget*)p->Ovl_SwSw05 << QRect(563, 95, 44, 44) << (QWidget*)p->Rr_SwSw1;
    QTest::newRow("TxF_SwPgTtl") << (QWidget*)p->TxF_SwPgTtl << QRect(227, 105, 240, 35) << (QWidget*)p->Rr_SwLcd;
    QTest::newRow("Btn_SwPgUp") << (QWidget*)p->Btn_SwPgUp << QRect(393, 51, 40, 25) << (QWidget*)p->Rr_SwSw1;
    QTest::newRow("Txf_SwSw02") << (QWidget*)p->Txf_SwSw02 << QRect(280, 170, 130, 22) << (QWidget*)p->Rr_Sw02;
    QTest::newRow("Lbl_SwNo4") << (QWidget*)p->Lbl_SwNo4 << QRect(36, 119, 40, 20) << (QWidget*)p->Rr_SwSw1;
    QTest::newRow("Lbl_SwNo3") << (QWidget*)p->Lbl_SwNo3 << QRect(516, 230, 40, 20) << (QWidget*)p->Rr_SwSw1;
    QTest::newRow("Txf_SwSw08") << (QWidget*)p->Txf_SwSw08 << QRect(986, 170, 130, 22) << (QWidget*)p->Rr_Sw08;
    QTest::newRow("Txf_SwSw09") << (QWidget*)p->Txf_SwSw09 << QRect(985, 60, 130, 22) << (QWidget*)p->Rr_Sw09;
    QTest::newRow("Ovl_SwSw09") << (QWidget*)p->Ovl_SwSw09 << QRect(1028, 95, 44, 44) << (QWidget*)p->Rr_SwSw3;
    QTest::newRow("Lbl_SwNo9") << (QWidget*)p->Lbl_SwNo9 << QRect(981, 119, 40, 20) << (QWidget*)p->Rr_SwSw3;
    QTest::newRow("Lbl_SwProp4") << (QWidget*)p->Lbl_SwProp4 << QRect(254, 330, 70, 20) << (QWidget*)p->Rr_SwMain;
    QTest::newRow("Dcb_SwProp6") << (QWidget*)p->Dcb_SwProp6 << QRect(340, 410, 100, 22) << (QWidget*)p->Rr_SwMain;
    QTest::newRow("Lbx_SwDisp") << (QWidget*)p->Lbx_SwDisp << QRect(565, 323, 550, 67) << (QWidget*)p->Rr_SwAud;
    QTest::newRow("Lbl_SwDisp2") << (QWidget*)p->Lbl_SwDisp2 << QRect(943, 392, 60, 20) << (QWidget*)p->Rr_SwAud;
    QTest::newRow("Lbl_SwBg3") << (QWidget*)p->Lbl_SwBg3 << QRect(560, 281, 100, 20) << (QWidget*)p;
    QTest::newRow("Lbx_SwMidi") << (QWidget*)p->Lbx_SwMidi << QRect(35, 506, 1090, 82) << (QWidget*)p->Rr_SwMidi;
    QTest::newRow("Dcb_SwMidi5") << (QWidget*)p->Dcb_SwMidi5 << QRect(947, 620, 130, 22) << (QWidget*)p->Rr_SwMidi;
    QTest::newRow("Lbl_SwMidi2") << (QWidget*)p->Lbl_SwMidi2 << QRect(344, 595, 130, 20) << (QWidget*)p->Rr_SwMidi;
    QTest::newRow("Ovl_SwSw07") << (QWidget*)p->Ovl_SwSw07 << QRect(794, 95, 44, 44) << (QWidget*)p->Rr_SwSw2;
    QTest::newRow("Txf_SwSw06") << (QWidget*)p->Txf_SwSw06 << QRect(751, 170, 130, 22) << (QWidget*)p->Rr_Sw06;
    QTest::newRow("Lbl_SwTs1") << (QWidget*)p->Lbl_SwTs1 << QRect(847, 239, 40, 20) << (QWidget*)p->Rr_SwSw2;
    QTest::newRow("Lbl_SwIaOnly") << (QWidget*)p->Lbl_SwIaOnly << QRect(680, 281, 96, 20) << (QWidget*)p;
    // This row must stay last and keep its name: design() destroys the page when it meets this
    // tag, and the controls of any later row would be gone.
    QTest::newRow("Lbl_Xpdl2") << (QWidget*)p->Lbl_Xpdl2 << QRect(980, 11, 96, 20) << (QWidget*)p;
}

void TestSwitchPage::design()
{
    QFETCH(QWidget*, control);
    QFETCH(QRect, rect);
    QFETCH(QWidget*, parent);
    Ctn_Sw* page = nullptr;
    // Climbs from the control to the page that holds it, which also proves that the control
    // belongs to a Ctn_Sw.
    for (QWidget* w = control; w && !page; w = w->parentWidget())
        page = qobject_cast<Ctn_Sw*>(w);
    QVERIFY(page);
    QCOMPARE(QRect(control->mapTo(page, QPoint(0, 0)), control->size()), rect);
    QCOMPARE(control->parentWidget(), parent);
    // These three policies accept the Tab key, so what remains is a control that takes focus by
    // click at most, or not at all.
    QVERIFY(control->focusPolicy() != Qt::TabFocus && control->focusPolicy() != Qt::StrongFocus &&
            control->focusPolicy() != Qt::WheelFocus);
    // Frees the shared page after its last row, before the next test builds its own.
    if (QByteArray(QTest::currentDataTag()) == "Lbl_Xpdl2")
        designed.reset();
}

void TestSwitchPage::designTextsAndArrays()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    QCOMPARE(p->Lbl_SwBg3->Text(), QStringLiteral("IA  DISPLAY"));
    QCOMPARE(p->Lbl_SwBg2->Text(), QStringLiteral("MAIN  ATTRIBUTION"));
    QCOMPARE(p->Lbl_SwBg1->Text(), QStringLiteral("PAGE TITLE / SWITCH TITLE"));
    QCOMPARE(p->Lbl_SwMidi4->toolTip(), QStringLiteral("Value"));
    QCOMPARE(p->Lbl_SwMidi3->toolTip(), QString());
    QCOMPARE(p->Lbl_SwNo6->Text(), QStringLiteral("# 6"));
    QCOMPARE(p->Lbl_SwNo6->TextColor(), fw::Rgb(0x727272));
    QVERIFY(p->Lbl_SwIaOnly->font().italic());

    QList<int> widths;
    for (int c = 0; c < p->Lbx_SwMidi->ColumnCount(); ++c)
        widths << p->Lbx_SwMidi->columnWidth(c);
    QCOMPARE(widths.mid(0, 5), (QList<int>{138, 168, 250, 178, 178}));
    QCOMPARE(p->Lbx_SwDisp->ColumnCount(), 3);
    QCOMPARE(p->Lbx_SwDisp->columnWidth(0), 200);
    QCOMPARE(p->Lbx_SwDisp->columnWidth(1), 175);
    // Every MIDI popup starts at its column's left edge in the page.
    int left = 35;
    const QList<fw::PopupMenu*> popups{p->Dcb_SwMidi1, p->Dcb_SwMidi2, p->Dcb_SwMidi3, p->Dcb_SwMidi4, p->Dcb_SwMidi5};
    for (int c = 0; c < 5; ++c) {
        // Column 0 holds the row names and has no popup, so its width is added before the first
        // check. From the list's left edge at 35 the popups start at 173, 341, 591, 769 and 947.
        left += widths[c];
        QCOMPARE(f.PageRect(popups[c]).left(), left);
    }

    // The arrays hold the popups and captions by number, not by creation order.
    QCOMPARE(SelDcb_SwProp[3], p->Dcb_SwProp4);
    // The arrays count from 0 and the names from 1, so index 3 is number 4.
    QCOMPARE(SelLbl_SwProp[3], p->Lbl_SwProp4);
    QCOMPARE(SelDcb_SwProp[1], p->Dcb_SwProp2);
    QCOMPARE(SelOvl_SwSw[7], p->Ovl_SwSw08);
    QCOMPARE(SelTxf_SwSw[5], p->Txf_SwSw06);

    // A page built afresh shows the design state until its first refresh.
    Ctn_Sw fresh;
    // The design text has no space, while a refresh writes "PAGE 1"; this shows that building the
    // page doesn't refresh it.
    QCOMPARE(fresh.Lbl_SwPgTtl->Text(), QStringLiteral("PAGE1"));
    QCOMPARE(drive::Rows(fresh.Dcb_SwMidi3), QStringList{"Null"});
    QCOMPARE(fresh.Dcb_SwMidi3->SelectedRowIndex(), 0);
    QCOMPARE(fresh.Lbl_SwMidi3->Text(), QStringLiteral("Null"));
    QCOMPARE(fresh.Lbl_SwMidi3->TextColor(), fw::Rgb(0xFFFFFF));
    // The fixture turns this timer off on its own page, so its design setting has to be read from
    // a fresh one.
    QCOMPARE(fresh.Tmr_CopySw->RunMode(), fw::Timer::RunModes::Multiple);
    QCOMPARE(fresh.Tmr_CopySw->Period(), 50);
    QVERIFY(fresh.Lbx_SwDisp->RequiresSelection());
}

void TestSwitchPage::titleFieldsTakeSixteenCharacters()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    const QString seventeen = QStringLiteral("ABCDEFGHIJKLMNOPQ");
    for (fw::TextField* t : {p->Txf_SwSw01, p->Txf_SwSw02, p->Txf_SwSw03, p->Txf_SwSw04, p->Txf_SwSw05,
                             p->Txf_SwSw06, p->Txf_SwSw07, p->Txf_SwSw08, p->Txf_SwSw09, p->TxF_SwPgTtl}) {
        t->setFocus();
        // Selecting the old title makes the typing replace it; otherwise its characters would
        // count towards the limit.
        t->selectAll();
        QTest::keyClicks(t, seventeen);
        // The seventeenth letter, Q, is dropped and the first sixteen stay.
        QCOMPARE(t->Text(), seventeen.left(16));
    }
}

void TestSwitchPage::hostileImageShowsWithoutWriting_data()
{
    QTest::addColumn<int>("fill");  // a byte, or -1 for random bytes
    QTest::newRow("all 255") << 255;
    QTest::newRow("random") << -1;
}

void TestSwitchPage::hostileImageShowsWithoutWriting()
{
    QFETCH(int, fill);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    // Fills the switch records and page titles after the fixture has shown the default image. The
    // snapshot follows the fill, so the fill doesn't count as a change. Random bytes come from a
    // fixed seed and repeat from run to run.
    SwitchFixture::HostileSwitches(fill);
    const auto before = support::Snapshot();

    p->DisplayInitial();
    // Eight pages of nine switches cover all 72 records, and each is shown in both sections.
    for (int page = 0; page < 8; ++page) {
        for (int s = 0; s < 9; ++s) {
            QTest::mouseClick(SelOvl_SwSw[s], Qt::LeftButton);
            // Hold and then Normal again, so both sections are drawn from the odd bytes through
            // the popup's own handling.
            drive::Choose(p->Dcb_SwProp1, 1);
            drive::Choose(p->Dcb_SwProp1, 0);
            QCOMPARE(p->SwDisplaying, 0);
        }
        // The eighth press falls on the last page, where it must do nothing.
        QTest::mouseClick(p->Btn_SwPgUp, Qt::LeftButton);
    }
    // Seven presses reach the first page; the eighth must leave it there.
    for (int page = 0; page < 8; ++page)
        QTest::mouseClick(p->Btn_SwPgDw, Qt::LeftButton);
    QCOMPARE(p->NrPgOnSw, 0);
    QCOMPARE(p->SwDisplaying, 0);
    // Showing values outside the tables must not correct them in the image: after every switch and
    // section has been displayed, no byte may differ.
    QCOMPARE(ChangedBytes(before), {});
}

QTEST_MAIN(TestSwitchPage)
#include "tst_switchpage.moc"
