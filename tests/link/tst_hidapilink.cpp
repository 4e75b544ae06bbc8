// The production link on a machine with no unit attached (as on CI).
#include "device/link/HidapiLink.h"
#include "device/link/UnitProtocol.h"

#include <QtTest>

using namespace unit;

class TestHidapiLink : public QObject {
    Q_OBJECT
private slots:
    void noUnitAttached();
    void defaultLinkIsHidapi();
};

void TestHidapiLink::noUnitAttached()
{
    HidapiLink link;
    for (int round = 0; round < 2; ++round) {  // init once, enumerations freed each time
        QVERIFY(link.Enumerate(VendorId, ProductId).isEmpty());
        QVERIFY(!link.Open(VendorId, ProductId));
    }
    QCOMPARE(IdentifyUnit(link).count, 0);
    QCOMPARE(DecidePoll(IdentifyUnit(link), 0).statusText, QStringLiteral("Not Connected"));
}

void TestHidapiLink::defaultLinkIsHidapi()
{
    SetLink(nullptr);
    QVERIFY(dynamic_cast<HidapiLink*>(&Link()));
}

QTEST_GUILESS_MAIN(TestHidapiLink)
#include "tst_hidapilink.moc"
