// Global page edits that show on other pages, through the real main window:
// a device's title and program-number offset in the preset and switch pages'
// MIDI lists, the presets-per-song count on the song page.
#include <QtTest>

#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlobalPage.h"
#include "pages/midi/MidiSlot.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "support/Drivers.h"
#include "support/ImageDiff.h"

using namespace Module1;
using drive::Choose;
using drive::ClickCell;

namespace {

QString RowText(const fw::ListBox* l, int row)
{
    return support::RowCells(l, row).join(QLatin1Char('|'));
}

}  // namespace

class TestGlbNotify : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void deviceTitleShowsOnOtherPages();
    void offsetRenumbersProgramsElsewhere();
    void presetsPerSongShowsOnSongPage();

private:
    Main* m = nullptr;
    Ctn_Glb* g = nullptr;
};

void TestGlbNotify::initTestCase()
{
    m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    m->show();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    m->DisplayInitial();
    m->Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    g = m->Ctn_Glb1;
}

void TestGlbNotify::init()
{
    DataDefault();
    // Preset 0, slot 0: a program change to device 4 (index 3), program 5.
    const int p = midi::PresetSlotByte(0);
    DataPst[0][p] = 0x13;
    DataPst[0][p + 1] = 5;
    // Switch 1 of page 1 is an IA switch whose first message is the same.
    DataSw[0][0] = 2;
    const int s = midi::SwitchSlotByte(0, 0);
    DataSw[0][s] = 0x13;
    DataSw[0][s + 2] = 5;
    DataSw[0][s + 3] = 5;
    m->DisplayLoad();
    m->ActMainBtn(4);
}

void TestGlbNotify::deviceTitleShowsOnOtherPages()
{
    QVERIFY(RowText(m->Ctn_Pst1->Lbx_PstMidi, 0).contains(QStringLiteral("(Device.04)")));
    QVERIFY(RowText(m->Ctn_Sw1->Lbx_SwMidi, 0).contains(QStringLiteral("(Device.04)")));
    ClickCell(g->Lbx_GlbDev, 3, 0);
    g->Txf_GlbDevTtl->selectAll();
    QTest::keyClicks(g->Txf_GlbDevTtl, QStringLiteral("Synth"));

    QVERIFY(RowText(m->Ctn_Pst1->Lbx_PstMidi, 0).contains(QStringLiteral("(Synth)")));
    QVERIFY(RowText(m->Ctn_Sw1->Lbx_SwMidi, 0).contains(QStringLiteral("(Synth)")));
    QCOMPARE(g->Lbx_GlbDev->CellTextAt(3, 1), QStringLiteral("Synth"));
}

void TestGlbNotify::offsetRenumbersProgramsElsewhere()
{
    // Every default device counts programs from 1: program 5 shows as 006.
    QVERIFY(RowText(m->Ctn_Pst1->Lbx_PstMidi, 0).contains(QStringLiteral("(006)")));
    ClickCell(g->Lbx_GlbDev, 3, 0);
    const auto before = support::Snapshot();

    Choose(g->Dcb_GlbDev3, 0);

    QCOMPARE(DevOffSet[3], 0);
    QVERIFY(RowText(m->Ctn_Pst1->Lbx_PstMidi, 0).contains(QStringLiteral("(005)")));
    QVERIFY(RowText(m->Ctn_Sw1->Lbx_SwMidi, 0).contains(QStringLiteral("(005)")));
    QCOMPARE(support::ChangedBytes(before), (QList<support::ByteChange>{{7, 0, 26, 1, 0}}));
    QCOMPARE(g->Lbx_GlbDev->CellTextAt(3, 5), QStringLiteral("127"));
}

void TestGlbNotify::presetsPerSongShowsOnSongPage()
{
    Ctn_Ss* ss = m->Ctn_Ss1;
    QCOMPARE(ss->Lbx_SsPstInSng->RowCount(), 3);
    ClickCell(g->Lbx_GlbOth, 3, 1);
    const auto before = support::Snapshot();

    Choose(g->Dcb_GlbOth, 2);

    QCOMPARE(support::ChangedBytes(before), (QList<support::ByteChange>{{8, 0, 43, 3, 5}}));
    QCOMPARE(ss->Lbx_SsPstInSng->RowCount(), 5);
    QCOMPARE(ss->Lbx_SsPstInSng->SelectedRowIndex(), 0);
    QCOMPARE(g->Lbx_GlbOth->CellTextAt(3, 1), QStringLiteral("5"));
}

QTEST_MAIN(TestGlbNotify)
#include "tst_glbnotify.moc"
