// The IA combination panel: which switches a preset may toggle, where each
// switch keeps its bit, the oval looks and the page buttons.
#include <QtTest>

#include "PresetFixture.h"
#include "framework/MouseCursor.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

// Switch n (0..8) of page p made a latched Link/Pst IA switch.
void MakeLatchedIa(int page, int n)
{
    // Switch records lie in one flat array, nine to a page, so switch 9 of page 8 is record 7 * 9
    // + 8 = 71. Type 2 with parameter 0 is the first row of toggleRule_data, a combination a
    // preset may toggle.
    DataSw[page * 9 + n][0] = 2;
    DataSw[page * 9 + n][1] = 0;
}

void Press(fw::Oval* o)
{
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(20, 20));
}

// The event is sent straight to the oval, so the hover check does not depend on where the real
// pointer is.
void Enter(fw::Oval* o)
{
    QEnterEvent e(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QApplication::sendEvent(o, &e);
}

// The page must be 0 to 7. The buttons stop at those ends, as pageButtonsStopAtTheEnds checks, so
// any other number would keep one of these loops running forever.
void GoToPage(Ctn_Pst* p, int page)
{
    while (p->NrPgOnPst > page)
        QTest::mouseClick(p->Btn_PstPgDw, Qt::LeftButton);
    while (p->NrPgOnPst < page)
        QTest::mouseClick(p->Btn_PstPgUp, Qt::LeftButton);
}

}  // namespace

// Each test builds its own PresetFixture, writes the global records directly and then has the page
// show them. Stored data is checked as a difference from a snapshot, so a write to a wrong byte
// fails the test as surely as a missing one.
class TestPresetIa : public QObject {
    Q_OBJECT

private slots:
    void toggleRule_data();
    void toggleRule();
    void bitPlacementByClicks_data();
    void bitPlacementByClicks();
    void pageButtonsStopAtTheEnds();
    void storedBitOfAnUntoggleableSwitch();
    void panelShowsTitlesOfThePage();
    void onlyLeftPressesToggle_data();
    void onlyLeftPressesToggle();
};

// With type 2, the parameters 0x01, 0x02, 0x04 and 0x08 each rule toggling out, while 0x10, 0x60
// and 0x80 do not: in these rows only the low four bits decide. Type 1 is refused even with
// parameter 0.
void TestPresetIa::toggleRule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("holdType");  // byte 56: the Hold section's type
    QTest::addColumn<bool>("toggles");
    QTest::newRow("IA latched Link/Pst") << 2 << 0x00 << 0 << true;
    QTest::newRow("momentary") << 2 << 0x01 << 0 << false;
    QTest::newRow("Clr/Pst") << 2 << 0x02 << 0 << false;
    QTest::newRow("NC/Pst") << 2 << 0x04 << 0 << false;
    QTest::newRow("bit 3") << 2 << 0x08 << 0 << false;
    QTest::newRow("bit 4") << 2 << 0x10 << 0 << true;
    QTest::newRow("group 3") << 2 << 0x60 << 0 << true;
    QTest::newRow("bit 7") << 2 << 0x80 << 0 << true;
    QTest::newRow("preset switch") << 1 << 0x00 << 0 << false;
    QTest::newRow("IA only in the Hold section") << 1 << 0x00 << 2 << false;
}

void TestPresetIa::toggleRule()
{
    QFETCH(int, type);
    QFETCH(int, param);
    QFETCH(int, holdType);
    QFETCH(bool, toggles);
    // The rule is asked directly first, then the same bytes go through the page, so a page that
    // stops following pst::CanToggle fails further down.
    QCOMPARE(pst::CanToggle(type, param), toggles);

    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    DataSw[2][0] = uint8_t(type);  // switch 3 of page 1
    DataSw[2][1] = uint8_t(param);
    // The Hold section's type is stored too, so that a page reading it by mistake would toggle in
    // the last data row, where the main type is 1 and this one is 2.
    DataSw[2][56] = uint8_t(holdType);
    DataSw[2][57] = 0;
    f.Reload();
    const std::vector<uint8_t> before = Snapshot();

    QCOMPARE(p->PressCanSw[2], toggles ? 1 : 0);
    QCOMPARE(p->Ovl_PstSw03->BorderColor(), fw::Rgb(toggles ? 0xBBBBBB : 0x222222));
    QCOMPARE(p->Ovl_PstSw03->FillColor(), fw::Rgb(0x000000));
    QCOMPARE(fw::MouseCursorOf(p->Ovl_PstSw03), fw::MouseCursor::Standard);  // a fill sets no cursor
    // The cursor is decided on entering the oval, which is why it is still Standard just above and
    // is compared again after this.
    Enter(p->Ovl_PstSw03);
    QCOMPARE(fw::MouseCursorOf(p->Ovl_PstSw03), toggles ? fw::MouseCursor::Finger : fw::MouseCursor::Standard);
    Press(p->Ovl_PstSw03);
    // Switch 3 is bit 2 of the page's first byte, so preset 1 goes from 0 to 0x04. A refused press
    // must leave the difference empty.
    QCOMPARE(ChangedBytes(before), toggles ? QList<ByteChange>{PstByte(0, 0, 0, 0x04)} : QList<ByteChange>{});
    QCOMPARE(p->Ovl_PstSw03->FillColor(), fw::Rgb(toggles ? 0xFF0000 : 0x000000));
    QCOMPARE(f.main.calls, QStringList{});  // nobody is told
}

// A page has nine switches and two bytes: byte = 2 * page + sw / 8 and mask = 1 << (sw % 8). Page
// 3 switch 9 (page 2, sw 8) gives byte 5 and mask 0x01, so the ninth switch sits alone in the
// second byte.
void TestPresetIa::bitPlacementByClicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("sw");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("mask");
    QTest::newRow("page 1 switch 1") << 0 << 0 << 0 << 0 << 0x01;
    QTest::newRow("page 1 switch 8") << 0 << 0 << 7 << 0 << 0x80;
    QTest::newRow("page 3 switch 9") << 4 << 2 << 8 << 5 << 0x01;
    QTest::newRow("page 8 switch 5") << 9 << 7 << 4 << 14 << 0x10;
    QTest::newRow("global preset, page 8 switch 9") << 870 << 7 << 8 << 15 << 0x01;
}

void TestPresetIa::bitPlacementByClicks()
{
    QFETCH(int, row);
    QFETCH(int, page);
    QFETCH(int, sw);
    QFETCH(int, byte);
    QFETCH(int, mask);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    for (int n = 0; n < 9; ++n)
        MakeLatchedIa(page, n);
    // Neighbouring bits and bytes hold values the click must keep.
    for (int i = 0; i < 16; ++i)
        DataPst[row][i] = uint8_t(0xA5 ^ (i * 17));
    // The pattern may already have the tested bit set: byte 0 is 0xA5, which includes mask 0x01.
    // Clearing it makes the first press a change from off to on.
    DataPst[row][byte] &= uint8_t(~mask);
    f.Reload();
    drive::ClickCell(p->Lbx_PstPst, row);
    // The page is chosen after the preset, because picking another preset without the keep-page
    // box ticked returns the panel to page 1.
    GoToPage(p, page);
    QCOMPARE(p->Lbl_PstPg->Text(), "PAGE " + QString::number(page + 1));
    const std::vector<uint8_t> before = Snapshot();
    const int old = DataPst[row][byte];

    Press(SelOvl_PstSw[sw]);
    QCOMPARE(ChangedBytes(before), (QList<ByteChange>{PstByte(row, byte, old, old | mask)}));
    QCOMPARE(SelOvl_PstSw[sw]->FillColor(), fw::Rgb(0xFF0000));
    // The page's working copy is both bytes as one number, low byte first. For page 8 switch 9
    // they are 0x4B and 0x5B after the press, giving 0x5B4B.
    QCOMPARE(p->DataPstComb[page], DataPst[row][2 * page] + 256 * DataPst[row][2 * page + 1]);

    // The snapshot is still the one from before the first press, so an empty difference means the
    // second press restored the byte exactly, neighbouring bits included.
    Press(SelOvl_PstSw[sw]);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
    QCOMPARE(SelOvl_PstSw[sw]->FillColor(), fw::Rgb(0x000000));
    QCOMPARE(p->DataPstComb[page], DataPst[row][2 * page] + 256 * DataPst[row][2 * page + 1]);
    QCOMPARE(p->PstDisplaying, 0);
}

void TestPresetIa::pageButtonsStopAtTheEnds()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    const std::vector<uint8_t> before = Snapshot();
    QTest::mouseClick(p->Btn_PstPgDw, Qt::LeftButton);
    QCOMPARE(p->NrPgOnPst, 0);
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 1"));
    // Nine presses from page 1 are two more than the seven needed to reach page 8, so the last two
    // test the stop.
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(p->Btn_PstPgUp, Qt::LeftButton);
    QCOMPARE(p->NrPgOnPst, 7);
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 8"));
    QCOMPARE(p->Lbl_PstPgTtl->Text(), TtlPg[7]);
    QCOMPARE(p->PstDisplaying, 0);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});
}

void TestPresetIa::storedBitOfAnUntoggleableSwitch()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // Byte 2 is the first byte of page 2 and 0x02 is its second switch. The matching switch record
    // is 1 * 9 + 1 = 10.
    DataPst[6][2] = 0x02;  // page 2, switch 2 on
    DataSw[10][0] = 2;
    DataSw[10][1] = 0x01;  // momentary: not for the preset to toggle
    f.Reload();
    // Ticking this box keeps the page across a change of preset. Without it the click on preset 7
    // below would bring back page 1, and the check of NrPgOnPst would fail.
    QTest::mouseClick(p->Cbx_PstChk, Qt::LeftButton);
    GoToPage(p, 1);
    drive::ClickCell(p->Lbx_PstPst, 6);
    QCOMPARE(p->NrPgOnPst, 1);
    const std::vector<uint8_t> before = Snapshot();
    QCOMPARE(p->Ovl_PstSw02->FillColor(), fw::Rgb(0x000000));
    QCOMPARE(p->Ovl_PstSw02->BorderColor(), fw::Rgb(0x222222));
    // The refused press must not clear the stored bit either, since that bit is shown again once
    // the switch becomes latched.
    Press(p->Ovl_PstSw02);
    QCOMPARE(ChangedBytes(before), QList<ByteChange>{});

    // The switch page makes it latched and reports it: the kept bit shows.
    DataSw[10][1] = 0x00;
    // A fresh snapshot is taken after the switch record was edited, so that only a write by
    // FillComb itself could show up as a difference.
    const std::vector<uint8_t> latched = Snapshot();
    p->FillComb();
    QCOMPARE(p->Ovl_PstSw02->FillColor(), fw::Rgb(0xFF0000));
    QCOMPARE(p->Ovl_PstSw02->BorderColor(), fw::Rgb(0xBBBBBB));
    QCOMPARE(ChangedBytes(latched), QList<ByteChange>{});
}

void TestPresetIa::panelShowsTitlesOfThePage()
{
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // Page titles are 16 bytes each, so this is page 5. The blanks around the word are stored but
    // must be gone from the label.
    StoreTitle(DataPgTtl + 16 * 4, QStringLiteral("  Live  "));
    StoreTitle(DataSw[4 * 9 + 8] + 112, QStringLiteral("Boost"));
    // An empty title is stored on purpose: the label must then be empty and not keep an earlier
    // text.
    StoreTitle(DataSw[4 * 9 + 0] + 112, QString());
    StoreTitle(DataSw[4 * 9 + 1] + 112, QStringLiteral("<b>Lead</b>"));
    f.Reload();
    GoToPage(p, 4);
    // Stored titles are plain text, tags and all.
    QCOMPARE(p->Lbl_PstSw02->Text(), QStringLiteral("<b>Lead</b>"));
    // Comparing the text alone does not show how it would be drawn. The format is checked as well,
    // because a label that detects rich text would render the tags as bold.
    QCOMPARE(p->Lbl_PstSw02->textFormat(), Qt::PlainText);
    QCOMPARE(p->Lbl_PstPgTtl->Text(), QStringLiteral("Live"));
    QCOMPARE(p->Lbl_PstSw09->Text(), QStringLiteral("Boost"));
    QCOMPARE(p->Lbl_PstSw01->Text(), QString());
    // Another preset without "Keep the page being edited": back to page 1.
    drive::ClickCell(p->Lbx_PstPst, 1);
    QCOMPARE(p->Lbl_PstPg->Text(), QStringLiteral("PAGE 1"));
    QCOMPARE(p->Lbl_PstPgTtl->Text(), TtlPg[0]);
}

// What a user's mouse does to a toggleable switch: each left press turns it
// over, the second press of a double click as much as the first; the other
// buttons (no menu opens on an oval) leave the preset alone.
void TestPresetIa::onlyLeftPressesToggle_data()
{
    // Each letter is one step, played from left to right. In "lld" the presses turn the switch on,
    // off and on again. A "d" needs an "l" before it, which serves as the first half of the double
    // click.
    QTest::addColumn<QString>("presses");  // l: left click, d: the second half of a double click, r / m
    QTest::addColumn<bool>("on");
    QTest::newRow("left click") << "l" << true;
    QTest::newRow("right click") << "r" << false;
    QTest::newRow("middle click") << "m" << false;
    QTest::newRow("right click on a switch that is on") << "lr" << true;
    QTest::newRow("double click") << "ld" << false;
    QTest::newRow("click, then a double click") << "lld" << true;
}

void TestPresetIa::onlyLeftPressesToggle()
{
    QFETCH(QString, presses);
    QFETCH(bool, on);
    PresetFixture f;
    Ctn_Pst* p = f.page.get();
    // Index 4 is bit 4 of the page's first byte, hence the 0x10 expected in both the record and
    // DataPstComb.
    MakeLatchedIa(0, 4);  // switch 5 of page 1
    f.Reload();
    const std::vector<uint8_t> before = Snapshot();
    const QPoint centre(20, 20);
    for (const QChar c : presses) {
        if (c == 'l')
            QTest::mouseClick(p->Ovl_PstSw05, Qt::LeftButton, {}, centre);
        else if (c == 'r')
            QTest::mouseClick(p->Ovl_PstSw05, Qt::RightButton, {}, centre);
        else if (c == 'm')
            QTest::mouseClick(p->Ovl_PstSw05, Qt::MiddleButton, {}, centre);
        else {
            // A double click reaches a widget as press, release, double click, release.
            QTest::mouseDClick(p->Ovl_PstSw05, Qt::LeftButton, {}, centre);
            QTest::mouseRelease(p->Ovl_PstSw05, Qt::LeftButton, {}, centre);
        }
    }
    QCOMPARE(ChangedBytes(before), on ? QList<ByteChange>{PstByte(0, 0, 0, 0x10)} : QList<ByteChange>{});
    QCOMPARE(p->Ovl_PstSw05->FillColor(), fw::Rgb(on ? 0xFF0000 : 0x000000));
    QCOMPARE(p->DataPstComb[0], on ? 0x10 : 0);
    QCOMPARE(f.main.calls, QStringList{});
}

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPresetIa)
#include "tst_preset_ia.moc"
