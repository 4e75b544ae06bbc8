// Switch and page titles typed or pasted into their fields, and the copy of
// a switch through its oval's menu and the copy dialog.
#include <QClipboard>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include "FrameworkDrivers.h"
#include "SwitchFixture.h"
#include "dialogs/WindowCopy.h"

using namespace Module1;
using support::ByteChange;
using support::ChangedBytes;
using support::Snapshot;

namespace {

// The title field has no terminating zero, so the length is given explicitly. Latin-1 turns each
// byte into exactly one character, which keeps the padding and any odd byte visible in a
// comparison.
QString Stored(const uint8_t* field) { return QString::fromLatin1(reinterpret_cast<const char*>(field), 16); }

// A context click on an oval, as the platform delivers it: the press, then the menu.
void RightClick(SwitchFixture& f, QWidget* oval)
{
    // The click goes to the native window rather than to the oval, because Qt derives the context
    // menu event from mouse input at that level. The position must therefore be in window
    // coordinates, hence the mapTo.
    QTest::mouseClick(f.window->windowHandle(), Qt::RightButton, {},
                      oval->mapTo(f.window.get(), oval->rect().center()));
}

// Answers the copy dialog once it is up: a row and COPY, CANCEL, or the close box.
enum class Answer { Copy, Cancel, Close };
// Call it before the step that opens the dialog. The modal dialog runs its own event loop and
// holds up the caller, and the zero timer queued here fires inside that loop.
void AnswerCopyDialog(QObject* context, Answer a, int row = 0)
{
    QTimer::singleShot(0, context, [a, row] {
        auto* w = qobject_cast<WindowCopy*>(QApplication::activeModalWidget());
        QVERIFY(w);
        // One row for each switch record, 8 pages of 9, so a row number is also a record number.
        QCOMPARE(w->Lbx_Copy->RowCount(), 72);
        // The row is selected before CANCEL and the close box too, so those tests show that a
        // selection alone copies nothing.
        w->Lbx_Copy->SetSelectedRowIndex(row);
        if (a == Answer::Copy)
            QTest::mouseClick(w->Btn_Copy, Qt::LeftButton);
        else if (a == Answer::Cancel)
            QTest::mouseClick(w->Btn_Cancel, Qt::LeftButton);
        else
            w->close();
    });
}

}  // namespace

// Each test builds its own SwitchFixture, drives the page through its fields, ovals or timer
// action, and then looks at two things: which data bytes differ from a Snapshot, and which calls
// reached the main window, as logged in f.main.calls. A title exists both as 16 padded bytes in
// the record and as a trimmed string in TtlSw or TtlPg, and the two must agree.
class TestSwitchTitles : public QObject {
    Q_OBJECT
private slots:
    void titleRule_data();
    void titleRule();
    void aFieldKeepsItsSwitchAcrossPages();
    void keysThatChangeNothingStoreNothing();
    void copyConfirmed_data();
    void copyConfirmed();
    void copyCancelled_data();
    void copyCancelled();
    void copyAnswerOutOfRangeIsIgnored();
};

// Stored bytes keep leading blanks and are padded to 16, while the title entry is trimmed at both
// ends. Characters outside codes 32 to 122 become an asterisk in both. Every case runs for a
// switch title and for a page title, with a prefix that keeps the row names apart.
void TestSwitchTitles::titleRule_data()
{
    QTest::addColumn<bool>("page");      // the page title, else switch 3's title
    QTest::addColumn<bool>("typed");     // typed, else pasted
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // the 16 bytes
    QTest::addColumn<QString>("title");   // the title array entry
    const QString blanks(16, QLatin1Char(' '));
    for (bool page : {false, true}) {
        const char* k = page ? "page: " : "switch: ";
        QTest::newRow(qPrintable(QString(k) + "padded")) << page << true << "Lead" << "Lead            " << "Lead";
        QTest::newRow(qPrintable(QString(k) + "leading blanks")) << page << true << "  AB" << "  AB            " << "AB";
        // The last code kept is z, 122. The brace, bar, brace and tilde are 123 to 126, so four
        // asterisks follow it.
        QTest::newRow(qPrintable(QString(k) + "codes 32 and 122 kept, braces, bar, tilde starred"))
            << page << true << " z{|}~" << " z****          " << "z****";
        QTest::newRow(qPrintable(QString(k) + "accented letter")) << page << true << QString::fromUtf8("Dr\u00E9")
                                                                  << "Dr*             " << "Dr*";
        // The b is a separate literal because a hex escape takes in every hex digit after it, and
        // b is one.
        QTest::newRow(qPrintable(QString(k) + "DEL pasted")) << page << false << QStringLiteral("a\x7F") + "b"
                                                             << "a*b             " << "a*b";
        QTest::newRow(qPrintable(QString(k) + "more than 16 pasted")) << page << false << "ABCDEFGHIJKLMNOPQRST"
                                                                      << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOP";
        // The typed flag has no effect here: titleRule checks for an empty text first and clears
        // the field with Backspace.
        QTest::newRow(qPrintable(QString(k) + "cleared")) << page << true << "" << blanks << "";
    }
}

void TestSwitchTitles::titleRule()
{
    QFETCH(bool, page);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, title);
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    p->Btn_SwPgUp_Action();                   // page 2
    // The third switch of the second page is record 1 * 9 + 2 = 11, the number expected in the
    // calls and changed bytes below.
    QTest::mouseClick(p->Txf_SwSw03, Qt::LeftButton);  // switch 3: record 11
    fw::TextField* t = page ? p->TxF_SwPgTtl : p->Txf_SwSw03;
    t->setFocus();
    // With the whole text selected, the input replaces the old title instead of adding to it.
    t->selectAll();
    // Cleared after the page change and the click, so that only calls caused by the edit are left
    // to check.
    f.main.calls.clear();
    const auto before = Snapshot();

    if (text.isEmpty()) {
        QTest::keyClick(t, Qt::Key_Backspace);
    } else if (typed) {
        drive::Type(t, text);
    } else {
        QApplication::clipboard()->setText(text);
        t->paste();
    }

    // Page titles lie one after the other, 16 bytes each, so the second starts at 16. A switch
    // title takes the last 16 bytes of its 128-byte record, from 112.
    uint8_t* field = page ? DataPgTtl + 16 : DataSw[11] + 112;
    QCOMPARE(Stored(field), stored);
    QCOMPARE(page ? TtlPg[1] : TtlSw[1][2], title);
    QVERIFY(!f.main.calls.isEmpty());
    // Typing may report once per key, so the number of calls is left open. A page title edit
    // reports the selected switch's record as well.
    for (const QString& c : f.main.calls)
        QCOMPARE(c, QStringLiteral("ChangeSwTtl(11)"));
    // Nothing but those 16 bytes changed; the field still shows what was typed.
    for (const ByteChange& c : ChangedBytes(before)) {
        QCOMPARE(c.area, page ? 4 : 3);
        // Page titles are listed as a single item with offsets running across all pages, while
        // each switch record is an item of its own.
        QCOMPARE(c.item, page ? 0 : 11);
        QVERIFY(page ? (c.offset >= 16 && c.offset < 32) : c.offset >= 112);
    }
    // Asterisks go into the stored title only: after typing an accented letter the field still
    // shows that letter.
    if (typed && !text.isEmpty())
        QCOMPARE(t->Text(), text.left(16));
}

void TestSwitchTitles::aFieldKeepsItsSwitchAcrossPages()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    QTest::mouseClick(p->Txf_SwSw05, Qt::LeftButton);
    // Paging up selects the first switch of the new page but leaves the focus in field 5, so the
    // focused field and PressSw now point to different switches.
    QTest::mouseClick(p->Btn_SwPgUp, Qt::LeftButton);
    QVERIFY(p->Txf_SwSw05->hasFocus());
    QCOMPARE(p->PressSw, 0);
    const QString firstOfPage2 = Stored(DataSw[9] + 112);
    const QString own = TtlSw[1][4];
    // Moves the cursor to the end without selecting, so the X is appended and the old title stays.
    p->Txf_SwSw05->end(false);
    const auto before = Snapshot();

    QTest::keyClicks(p->Txf_SwSw05, QStringLiteral("X"));

    QCOMPARE(TtlSw[1][4], own + "X");
    QCOMPARE(Stored(DataSw[13] + 112).trimmed(), own + "X");
    // Record 9 is the one PressSw points to. A title stored by the selection instead of by the
    // field would land there and not in record 9 + 4 = 13.
    QCOMPARE(Stored(DataSw[9] + 112), firstOfPage2);
    QCOMPARE(f.main.calls, QStringList{"ChangeSwTtl(13)"});
    for (const ByteChange& c : ChangedBytes(before))
        QCOMPARE(c.item, 13);
}

void TestSwitchTitles::keysThatChangeNothingStoreNothing()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    // The leading blanks are what makes the test work: the field shows the trimmed text, so
    // storing it again on a mere cursor key would shift the bytes and show up as a change.
    StoreTitle(DataSw[2] + 112, QStringLiteral("  AB"));
    StoreTitle(DataPgTtl, QStringLiteral("  Verse"));
    f.Reshow();
    QTest::mouseClick(p->Txf_SwSw03, Qt::LeftButton);
    QCOMPARE(p->Txf_SwSw03->Text(), QStringLiteral("AB"));
    const auto before = Snapshot();
    for (fw::TextField* t : {p->Txf_SwSw03, p->TxF_SwPgTtl}) {
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Left);
        QTest::keyClick(t, Qt::Key_Shift);
        QTest::keyClick(t, Qt::Key_End);
    }
    // Covers both fields and all three keys at once.
    QCOMPARE(ChangedBytes(before), {});
    QCOMPARE(f.main.calls, QStringList{});

    // A real edit after them is stored, and an arrow then adds nothing.
    QTest::keyClick(p->Txf_SwSw03, Qt::Key_C);
    QTest::keyClick(p->Txf_SwSw03, Qt::Key_Left);
    // The edit stores the whole field text, so the two leading blanks are gone now. The c lands at
    // the end because the End key was pressed before.
    QCOMPARE(Stored(DataSw[2] + 112), QStringLiteral("ABc             "));
    QCOMPARE(f.main.calls, QStringList{"ChangeSwTtl(2)"});
}

// Records 0 to 8 are on the shown page, so 50 is the one destination without a visible field: 50 /
// 9 is page index 5 and 50 % 9 is switch index 5.
void TestSwitchTitles::copyConfirmed_data()
{
    QTest::addColumn<int>("destination");
    QTest::newRow("another switch of the shown page") << 4;
    QTest::newRow("onto itself") << 2;
    QTest::newRow("another page") << 50;
    QTest::newRow("the first row") << 0;
}

void TestSwitchTitles::copyConfirmed()
{
    QFETCH(int, destination);
    SwitchFixture f;
    ScriptedMenus menus;
    Ctn_Sw* p = f.page;
    // Multiplying by 3 gives 112 different byte values even after wrapping at 256, so a byte
    // copied to the wrong offset cannot go unnoticed.
    for (int k = 0; k < 112; ++k)
        DataSw[2][k] = uint8_t(k * 3 + 1);
    StoreTitle(DataSw[2] + 112, QStringLiteral("Drive"));
    f.Reshow();
    // The source field shows something else than its stored title.
    p->Txf_SwSw03->SetText(QStringLiteral("Drive!"));
    const QStringList otherFields{p->Txf_SwSw01->Text(), p->Txf_SwSw02->Text(), p->Txf_SwSw05->Text()};
    f.main.status = QStringLiteral("Connected");
    const auto before = Snapshot();
    // A copy by value, so the comparison after the tick does not depend on the record still being
    // intact.
    const std::vector<uint8_t> source(DataSw[2], DataSw[2] + 128);

    // A right-click on switch 3 while switch 1 is selected copies switch 3.
    menus.Choose(QStringLiteral("Copy To"));
    // Must be queued before the right-click, which returns only after the dialog has been
    // answered.
    AnswerCopyDialog(this, Answer::Copy, destination);
    RightClick(f, p->Ovl_SwSw03);

    QCOMPARE(menus.Menus().size(), 1);
    QCOMPARE(menus.Menus()[0].items, QStringList{"Copy To"});
    QCOMPARE(p->PressSw, 2);
    QCOMPARE(CopyWhat, 3);
    QCOMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Multiple);
    QCOMPARE(p->Tmr_CopySw->Period(), 50);
    QCOMPARE(ChangedBytes(before), {});  // nothing before the tick
    // Runs the event loop until the timer has ticked and stopped itself; the copy is done in that
    // tick.
    QTRY_COMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Off);

    QCOMPARE(std::vector<uint8_t>(DataSw[destination], DataSw[destination] + 128), source);
    // Copying a switch onto itself changes no byte, so the loop is then empty, yet the calls below
    // are still expected.
    for (const ByteChange& c : ChangedBytes(before))
        QCOMPARE(c.item, destination);
    QCOMPARE(TtlSw[destination / 9][destination % 9], QStringLiteral("Drive"));
    // Only a destination on the first page has a field on show to update.
    if (destination / 9 == 0)
        QCOMPARE(SelTxf_SwSw[destination % 9]->Text(), QStringLiteral("Drive!"));
    // Records 0, 1 and 4 are the ones behind the three fields compared, so they are left out when
    // one of them is the destination.
    if (destination != 0 && destination != 1 && destination != 4)
        QCOMPARE((QStringList{p->Txf_SwSw01->Text(), p->Txf_SwSw02->Text(), p->Txf_SwSw05->Text()}), otherFields);
    QCOMPARE(f.main.calls, (QStringList{QStringLiteral("ChangeSwTtl(%1)").arg(destination),
                                        "SetStatus(Copy completed)", "ResetConnect()"}));
    // Back to 0, which means no answer yet; otherwise the next copy would start with this answer.
    QCOMPARE(CopyDone, 0);
    QCOMPARE(p->AddSw, 2);
    QCOMPARE(p->PressSw, 2);
}

void TestSwitchTitles::copyCancelled_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("CANCEL") << false;
    QTest::newRow("close box") << true;
}

void TestSwitchTitles::copyCancelled()
{
    QFETCH(bool, closeBox);
    SwitchFixture f;
    ScriptedMenus menus;
    Ctn_Sw* p = f.page;
    f.main.status = QStringLiteral("Connected");
    const auto before = Snapshot();
    menus.Choose(QStringLiteral("Copy To"));
    AnswerCopyDialog(this, closeBox ? Answer::Close : Answer::Cancel, 30);
    RightClick(f, p->Ovl_SwSw01);
    // CANCEL and the close box must give the same answer, 1. The timer is still running at this
    // point, and its next tick takes the answer and stops it.
    QCOMPARE(CopyDone, 1);
    QCOMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Multiple);

    p->Tmr_CopySw_Action();  // the first tick

    QCOMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Off);
    QCOMPARE(CopyDone, 0);
    QCOMPARE(ChangedBytes(before), {});
    QCOMPARE(f.main.status, QStringLiteral("Connected"));
    QCOMPARE(f.main.calls, QStringList{});
}

void TestSwitchTitles::copyAnswerOutOfRangeIsIgnored()
{
    SwitchFixture f;
    Ctn_Sw* p = f.page;
    const auto before = Snapshot();
    // One past the last record, one before the first, the largest byte value, and a number too big
    // for a byte.
    for (int64_t add : {72, -1, 255, 100000}) {
        // The answer 2 is the confirmed copy, so the destination alone is the reason for refusing
        // here.
        CopyDone = 2;
        CopyAdd = add;
        p->Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Multiple);
        p->Tmr_CopySw_Action();
        QCOMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Off);
    }
    // An answer the dialog never gives ends the poll and is used up too.
    for (int64_t done : {3, 255, -1}) {
        CopyDone = done;
        // A valid destination, so here only the unknown answer can be what prevents the copy.
        CopyAdd = 5;
        p->Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Multiple);
        p->Tmr_CopySw_Action();
        QCOMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Off);
        QCOMPARE(CopyDone, 0);
    }
    // Any menu item but "Copy To" is not the page's: nothing starts.
    for (const QString& item : {QStringLiteral("Paste"), QStringLiteral("copy to"), QString()}) {
        // A false result means the item was not handled. The match is exact, including upper and
        // lower case.
        QVERIFY(!p->Ovl_SwSw_ContextualMenuAction(item));
        QCOMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Off);
    }
    // A pending answer keeps the timer running.
    CopyDone = 0;
    p->Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Multiple);
    p->Tmr_CopySw_Action();
    QCOMPARE(p->Tmr_CopySw->RunMode(), fw::Timer::RunModes::Multiple);
    // Stopped by hand, since with the answer still pending no tick would end it.
    p->Tmr_CopySw->SetRunMode(fw::Timer::RunModes::Off);
    QCOMPARE(ChangedBytes(before), {});
    QCOMPARE(f.main.calls, QStringList{});
}

QTEST_MAIN(TestSwitchTitles)
#include "tst_switchtitles.moc"
