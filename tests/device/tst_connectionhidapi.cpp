// The poll through the real hidapi link on a machine with no unit attached
// (as on CI): the editor's start state stays on screen.
#include <QtTest>

#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "device/link/HidapiLink.h"
#include "device/link/UnitLink.h"
#include "pages/ControlArrays.h"
#include "model/Module1.h"

using RunModes = fw::Timer::RunModes;

class TestConnectionHidapi : public QObject {
    Q_OBJECT

private slots:
    void noUnitAttached();
};

void TestConnectionHidapi::noUnitAttached()
{
    unit::SetLink(nullptr);
    QVERIFY(dynamic_cast<unit::HidapiLink*>(&unit::Link()));
    Main* m = Main::Instance();
    Ctn_Trn* trn = m->Ctn_Trn1;
    trn->Tmr_Connect->SetRunMode(RunModes::Off);  // the test polls itself
    m->tmr_Open->SetRunMode(RunModes::Off);

    for (int poll = 0; poll < 2; ++poll) {
        trn->Tmr_Connect_Action();
        QCOMPARE(trn->ConnectDevice, 0);
        QCOMPARE(trn->ConnectDeviceOld, 0);
        QCOMPARE(m->Lbl_Status->Text(), QStringLiteral("Not Connected..."));
        QCOMPARE(m->Rr_Connect->FillColor(), fw::Rgb(0x000000));
        QVERIFY(trn->Btn_TransNew->isEnabled());
        QVERIFY(trn->Btn_TransOpen->isEnabled());
        QVERIFY(trn->Btn_TransSave->isEnabled());
        QVERIFY(!trn->Btn_TransOpenF->isEnabled());
        QVERIFY(!trn->Btn_TransUpdate->isEnabled());
        QVERIFY(!trn->Btn_TransLoad->isEnabled());
        QVERIFY(!trn->Btn_TransDump->isEnabled());
        QCOMPARE(Module1::OutOfFw, 0);
    }
}

QTEST_MAIN(TestConnectionHidapi)
#include "tst_connectionhidapi.moc"
