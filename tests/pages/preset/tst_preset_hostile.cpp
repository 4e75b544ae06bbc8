// The preset page inside the real main window: its state after start-up and
// after New, and images whose bytes may be anything, shown through every
// refresh and selection without a crash and without a write.
#include <QtTest>
#include <random>

#include "PresetFixture.h"
#include "core/Main.h"
#include "pages/CallLog.h"

using namespace Module1;

namespace {

// Every popup and list of the page with its row count.
QList<int> RowCounts(Ctn_Pst* p)
{
    return {p->Lbx_PstPst->RowCount(), p->Lbx_PstMidi->RowCount(), p->Dcb_PstMidi1->RowCount(),
            p->Dcb_PstBpm->RowCount(), p->Dcb_PstXpdl1->RowCount(), p->Dcb_PstXpdl7->RowCount()};
}

const QList<int> Refreshed{871, 16, 8, 173, 2, 2};

}  // namespace

class TestPresetHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startUpAndNew();
    void deviceTitlesReachThePedalsOnlyOnRefill();
    void hostileImage_data();
    void hostileImage();

private:
    Main* m = nullptr;
};

void TestPresetHostile::initTestCase()
{
    m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    m->DisplayInitial();
}

void TestPresetHostile::startUpAndNew()
{
    Ctn_Pst* p = m->Ctn_Pst1;
    const std::vector<uint8_t> defaults = [] {
        DataDefault();
        return SnapshotImage();
    }();
    // Start-up refreshed the page once; New twice must not add to it.
    m->DisplayLoad();
    QCOMPARE(RowCounts(p), Refreshed);
    for (int pass = 0; pass < 2; ++pass) {
        drive::ClickCell(p->Lbx_PstPst, 12);
        m->DisplayNew();
        QCOMPARE(RowCounts(p), Refreshed);
        QCOMPARE(p->Lbx_PstPst->SelectedRowIndex(), 0);
        QCOMPARE(p->Txf_PstPstTtl->Text(), TtlPst[0]);
        QCOMPARE(p->RowPst, 0);
        QVERIFY(SnapshotImage() == defaults);
    }
    QVERIFY(m->Pnl_Main->widget(1)->isAncestorOf(p));
}

// ChangeDev refills the MIDI list, not the pedals' Device popups.
void TestPresetHostile::deviceTitlesReachThePedalsOnlyOnRefill()
{
    DataDefault();
    DataPst[0][64] = 1;  // pedal 1 of preset 1 set by the preset
    DataPst[0][16] = 0x22;  // a CC on device 2
    m->DisplayLoad();
    Ctn_Pst* p = m->Ctn_Pst1;
    const QString old = p->Dcb_PstXpdl2->RowTextAt(2);
    StoreTitle(DataDevTtl + 32, QStringLiteral("Amp Rack"));
    TtlDev[2] = QStringLiteral("Amp Rack");
    m->ChangeDev(2);
    QCOMPARE(p->Lbx_PstMidi->CellTextAt(0, 2), QStringLiteral("Device (Amp Rack)"));
    QCOMPARE(p->Dcb_PstXpdl2->RowTextAt(2), old);
    drive::ClickCell(p->Lbx_PstPst, 1);
    drive::ClickCell(p->Lbx_PstPst, 0);
    QCOMPARE(p->Dcb_PstXpdl2->RowTextAt(2), QStringLiteral("Amp Rack"));
}

void TestPresetHostile::hostileImage_data()
{
    QTest::addColumn<int>("fill");  // a byte, or -1 for random bytes
    QTest::newRow("all 255") << 255;
    QTest::newRow("random") << -1;
    QTest::newRow("random, other seed") << -2;
}

void TestPresetHostile::hostileImage()
{
    QFETCH(int, fill);
    std::vector<uint8_t> image(ImageBytes);
    std::mt19937 rng(fill == -2 ? 99 : 7);
    for (uint8_t& b : image)
        b = fill >= 0 ? uint8_t(fill) : uint8_t(rng());
    RestoreImage(image);
    Ctn_Pst* p = m->Ctn_Pst1;

    m->DisplayLoad();
    QCOMPARE(RowCounts(p), Refreshed);
    // Every preset shown, through the list as a user picks it, with every page
    // of switches and every MIDI row.
    for (int row = 0; row <= 870; row += (row < 860 ? 13 : 1)) {
        drive::ClickCell(p->Lbx_PstPst, row);
        QCOMPARE(p->RowPst, row);
    }
    QTest::mouseClick(p->Cbx_PstChk, Qt::LeftButton);
    for (int page = 0; page < 9; ++page)
        p->Btn_PstPgUp_Action();
    drive::ClickCell(p->Lbx_PstPst, 3);
    for (int page = 0; page < 9; ++page)
        p->Btn_PstPgDw_Action();
    QTest::mouseClick(p->Cbx_PstChk, Qt::LeftButton);
    for (int row = 0; row < 16; ++row)
        drive::ClickCell(p->Lbx_PstMidi, row);
    p->DisplayInitial(870);
    for (int64_t k : {0, 8, 71})
        m->ChangeSwTtl(k);
    m->ChangeDev(0);

    QVERIFY(SnapshotImage() == image);
    QCOMPARE(p->PstDisplaying, 0);
}

QTEST_MAIN(TestPresetHostile)
#include "tst_preset_hostile.moc"
