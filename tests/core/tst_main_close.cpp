// Closing the main window: ForceQuit, the service window, and the one main
// window that lives on after its close.
#include <QtTest>

#include "core/Main.h"
#include "dialogs/WindowSecret.h"
#include "framework/Prompts.h"
#include "model/Module1.h"

using namespace Module1;

namespace {

// Records every box or file dialog asked for; the close must ask nothing.
class RecordingPrompts : public fw::Prompts {
public:
    QStringList asked;
    fw::BoxResult MessageBox(const QString& text, fw::BoxIcon, fw::BoxButtons) override
    {
        asked << text;
        return fw::BoxResult::Cancel;
    }
    QString OpenFile(const fw::FileType& type) override { asked << type.name; return {}; }
    QString SaveFile(const fw::FileType& type, const QString&) override { asked << type.name; return {}; }
};

int Count(auto pred)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (pred(w))
            ++n;
    return n;
}

bool IsMain(QWidget* w) { return qobject_cast<Main*>(w) != nullptr; }
bool IsService(QWidget* w) { return qobject_cast<WindowSecret*>(w) != nullptr; }

}  // namespace

class TestMainClose : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void closeWithoutServiceWindow();
    void closeWithServiceWindowOpen();

private:
    Main* m = nullptr;
    RecordingPrompts prompts;
};

void TestMainClose::initTestCase()
{
    fw::Prompts::Install(&prompts);
    m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
}

void TestMainClose::cleanupTestCase()
{
    fw::Prompts::Install(nullptr);
}

void TestMainClose::closeWithoutServiceWindow()
{
    QVERIFY(m->isVisible());
    QCOMPARE(ForceQuit, 0);
    const std::vector<uint8_t> image = SnapshotImage();

    QVERIFY(m->close());

    QCOMPARE(ForceQuit, 1);
    QVERIFY(!m->isVisible());
    QVERIFY(!WindowSecret::Exists());
    QCOMPARE(Count(IsService), 0);
    QVERIFY(prompts.asked.isEmpty());

    // The same window afterwards, never a second build: that would rewrite
    // the image and clear ForceQuit under a running transfer.
    DataGlb[10] = 0x5A;
    QCOMPARE(Main::Instance(), m);
    QCOMPARE(Count(IsMain), 1);
    QCOMPARE(ForceQuit, 1);
    QCOMPARE(int(DataGlb[10]), 0x5A);
    RestoreImage(image);
}

void TestMainClose::closeWithServiceWindowOpen()
{
    // The fixture: the main window shown again, with the service window open.
    m->show();
    ForceQuit = 0;
    m->Unit_Logo_DoubleClick();
    QVERIFY(WindowSecret::Exists());
    QPointer<WindowSecret> service = WindowSecret::Instance();
    QVERIFY(service->isVisible());

    QVERIFY(m->close());

    QCOMPARE(ForceQuit, 1);
    QVERIFY(!WindowSecret::Exists());
    QVERIFY(!service || !service->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(service.isNull());
    QCOMPARE(Count(IsService), 0);
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(Main::Instance(), m);
}

QTEST_MAIN(TestMainClose)
#include "tst_main_close.moc"
