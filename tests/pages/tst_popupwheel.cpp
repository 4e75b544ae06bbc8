// Scrolling the mouse wheel over a page is only looking: a wheel turn over any
// closed popup of any page chooses nothing, writes no byte and goes on to the
// popup's parent; an open popup's list scrolls under the wheel.
#include <QtTest>

#include <QAbstractItemView>
#include <QScrollBar>
#include <memory>

#include "device/Ctn_Trn.h"
#include "framework/PopupMenu.h"
#include "support/WheelDrive.h"
#include "pages/global/GlobalPage.h"
#include "pages/preset/PresetFixture.h"
#include "pages/songs/SongPage.h"
#include "pages/switch/SwitchFixture.h"

namespace {

enum class Page { Preset, Songs, Switch, Global, Transfer };

const char* PageName(Page p)
{
    switch (p) {
    case Page::Preset: return "Ctn_Pst";
    case Page::Songs: return "Ctn_Ss";
    case Page::Switch: return "Ctn_Sw";
    case Page::Global: return "Ctn_Glb";
    case Page::Transfer: return "Ctn_Trn";
    }
    return "";
}

// The transfer page built alone, with the dump choices open to the user: the
// area "Presets", so that From and To hold rows too.
struct TransferPage {
    support::RecordingMain main;
    Ctn_Trn page;

    TransferPage()
    {
        Module1::ResetForTests();
        Module1::DataDefault();
        page.Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        page.FillControlArrays();
        page.DisplayInitial();
        page.EnBtnDump = true;
        page.ControlBtn();
        page.Dcb_Dump1->SetSelectedRowIndex(1);
        page.Dcb_Dump2->SetSelectedRowIndex(5);
        page.Dcb_Dump3->SetSelectedRowIndex(10);
        page.show();
    }
    ~TransferPage() { Module1::SelBtn_Tr.clear(); }
};

// One page shown over its data image, built as the page's own tests build it,
// then with the user's choices that open every popup of the page to the user:
// on the preset page both pedals follow the preset and the first MIDI slot
// sends a CC; on the switch page the switch is an IA switch sending a CC.
struct ShownPage {
    std::unique_ptr<PresetFixture> preset;
    std::unique_ptr<songtest::SongPage> songs;
    std::unique_ptr<SwitchFixture> sw;
    std::unique_ptr<support::GlobalPage> global;
    std::unique_ptr<TransferPage> transfer;
    QWidget* root = nullptr;

    explicit ShownPage(Page p)
    {
        switch (p) {
        case Page::Preset:
            preset = std::make_unique<PresetFixture>();
            root = preset->page.get();
            preset->page->Dcb_PstXpdl1->SetSelectedRowIndex(1);
            preset->page->Dcb_PstXpdl7->SetSelectedRowIndex(1);
            preset->page->Dcb_PstMidi1->SetSelectedRowIndex(2);
            break;
        case Page::Songs:
            songs = std::make_unique<songtest::SongPage>();
            root = &songs->page;
            break;
        case Page::Switch:
            sw = std::make_unique<SwitchFixture>();
            root = sw->page;
            sw->page->Dcb_SwProp2->SetSelectedRowIndex(2);
            sw->page->Dcb_SwMidi1->SetSelectedRowIndex(2);
            break;
        case Page::Global:
            global = std::make_unique<support::GlobalPage>();
            root = &global->page;
            break;
        case Page::Transfer:
            transfer = std::make_unique<TransferPage>();
            root = &transfer->page;
            break;
        }
        QVERIFY(QTest::qWaitForWindowExposed(root->window()));
    }

    QList<fw::PopupMenu*> Popups() const
    {
        QList<fw::PopupMenu*> out;
        for (fw::PopupMenu* p : root->findChildren<fw::PopupMenu*>())
            if (p->isVisible())
                out << p;
        return out;
    }
};

QList<int> Selections(const QList<fw::PopupMenu*>& popups)
{
    QList<int> out;
    for (const fw::PopupMenu* p : popups)
        out << p->SelectedRowIndex();
    return out;
}

}  // namespace

class TestPopupWheel : public QObject {
    Q_OBJECT

private slots:
    void closedPopupsTakeNoWheel_data();
    void closedPopupsTakeNoWheel();
    void openPopupListScrolls();
};


// One row for each popup shown on each page, named by its place on the page.
void TestPopupWheel::closedPopupsTakeNoWheel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shown");
    for (const Page p : {Page::Preset, Page::Songs, Page::Switch, Page::Global, Page::Transfer}) {
        const ShownPage page(p);
        const QList<fw::PopupMenu*> popups = page.Popups();
        QVERIFY2(!popups.isEmpty(), PageName(p));
        for (int i = 0; i < popups.size(); ++i) {
            const QPoint at = popups[i]->mapTo(page.root, QPoint(0, 0));
            QTest::addRow("%s popup %d at %d,%d", PageName(p), i, at.x(), at.y()) << int(p) << i << int(popups.size());
        }
    }
}

void TestPopupWheel::closedPopupsTakeNoWheel()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(int, shown);
    const ShownPage f(static_cast<Page>(page));
    const QList<fw::PopupMenu*> popups = f.Popups();
    QCOMPARE(popups.size(), shown);
    fw::PopupMenu* popup = popups[index];
    QVERIFY(popup->isEnabled());
    QVERIFY(popup->RowCount() > 1);
    const QList<int> selections = Selections(popups);
    const std::vector<uint8_t> before = support::Snapshot();
    QSignalSpy raised(popup, &fw::PopupMenu::SelectionChanged);
    wheel::Arrivals reached(popup);
    wheel::Arrivals passedOn(popup->parentWidget());

    // Both ways, so that a popup at its first or its last row would move too.
    for (const bool up : {false, true, true, false})
        wheel::Turn(popup, up);

    QCOMPARE(reached.count, 4);
    QCOMPARE(support::ChangedBytes(before), QList<support::ByteChange>{});
    QCOMPARE(Selections(popups), selections);
    QCOMPARE(raised.count(), 0);
    QCOMPARE(passedOn.count, 4);
}

// The open list scrolls; the popup's selection and the image stay until a
// row is picked, and closing the list picks none.
void TestPopupWheel::openPopupListScrolls()
{
    const ShownPage f(Page::Preset);
    fw::PopupMenu* popup = nullptr;
    for (fw::PopupMenu* p : f.Popups())
        if (p->isEnabled() && (!popup || p->RowCount() > popup->RowCount()))
            popup = p;
    QVERIFY(popup);
    QVERIFY(popup->RowCount() > popup->maxVisibleItems());
    const int selected = popup->SelectedRowIndex();
    const std::vector<uint8_t> before = support::Snapshot();
    QSignalSpy raised(popup, &fw::PopupMenu::SelectionChanged);

    popup->showPopup();
    QAbstractItemView* list = popup->view();
    QTRY_VERIFY(list->isVisible());
    const QScrollBar* bar = list->verticalScrollBar();
    const int start = bar->value();
    const bool down = start < bar->maximum();
    wheel::Turn(list->viewport(), !down);
    QVERIFY2(down ? bar->value() > start : bar->value() < start, qPrintable(QString::number(bar->value())));
    wheel::Turn(list->viewport(), down);
    QCOMPARE(bar->value(), start);
    QVERIFY(list->isVisible());
    QCOMPARE(popup->SelectedRowIndex(), selected);

    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(popup->SelectedRowIndex(), selected);
    QCOMPARE(raised.count(), 0);
    QCOMPARE(support::ChangedBytes(before), QList<support::ByteChange>{});
}

QTEST_MAIN(TestPopupWheel)
#include "tst_popupwheel.moc"
