// Text from a data file, the unit or a file name is shown as it is: "<b>",
// "<i>…</i>" and "&" in a title, the status line or a message box are
// characters, never markup.
#include <QtTest>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Main.h"
#include "device/TransferFixture.h"
#include "framework/MainSeam.h"
#include "framework/Prompts.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/preset/Ctn_Pst.h"

using namespace Module1;

namespace {

// Shared by three tests. Under Qt::AutoText the tagged rows would be taken for rich text and lose
// their tags on screen.
void AddTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold tag") << QStringLiteral("<b>PS.1");
    QTest::newRow("italic pair") << QStringLiteral("<i>Lead</i>");
    QTest::newRow("ampersands") << QStringLiteral("R&B &Solo");
}

}  // namespace

class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void switchTitleOnThePresetPage_data() { AddTexts(); }
    void switchTitleOnThePresetPage();
    void statusLine_data() { AddTexts(); }
    void statusLine();
    void firmwareFileName();
    void messageBox_data() { AddTexts(); }
    void messageBox();

private:
    Main* m = nullptr;
};

void TestPlainText::initTestCase()
{
    // Both timers are stopped so that no tick changes the page or the status line behind a test.
    m = Main::Instance();
    m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
    m->Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
}

void TestPlainText::switchTitleOnThePresetPage()
{
    QFETCH(QString, text);
    // Switch 4 of page 2 of switches, while the preset page shows page 2.
    const int row = 1 * 9 + 3;
    // Row 1 * 9 + 3 = 12. The title goes into the image, ReadTtl() renews the title arrays, and
    // ChangeSwTtl() then updates the label.
    StoreTitle(DataSw[row] + 112, text);
    ReadTtl();
    m->Ctn_Pst1->NrPgOnPst = 1;
    m->ChangeSwTtl(row);

    QCOMPARE(SelLbl_PstSw.size(), size_t(9));
    // Row 12 falls on label 12 % 9 = 3, as a page shows nine switches.
    fw::Label* shown = SelLbl_PstSw[3];
    QCOMPARE(shown->Text(), text);
    QCOMPARE(shown->textFormat(), Qt::PlainText);
}

void TestPlainText::statusLine()
{
    QFETCH(QString, text);
    fw::MainWindow().SetStatus(text);
    QCOMPARE(m->Lbl_Status->Text(), text);
    QCOMPARE(m->Lbl_Status->textFormat(), Qt::PlainText);
}

void TestPlainText::firmwareFileName()
{
    TransferFixture fx;
    fx.trn->EnBtnOpenF = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("<b>x&y.zqf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xF0:00000001FF\xF7");
    // Closed before the action runs, so the written bytes are in the file when it is read.
    f.close();

    // The answer is prepared first because the action asks for the file while it runs.
    fx.prompts.AnswerOpen(path);
    fx.trn->Btn_TransOpenF_Action();
    QCOMPARE(fx.main->Lbl_Status->Text(), QStringLiteral("Firmware File : <b>x&y.zqf"));
    QCOMPARE(fx.main->Lbl_Status->textFormat(), Qt::PlainText);
}

// The program's own message boxes, as the user sees them.
void TestPlainText::messageBox()
{
    QFETCH(QString, text);
    QString shown;
    // Starts at a value other than the expected one, so the test fails if no box was seen.
    Qt::TextFormat format = Qt::AutoText;
    // Queued before the box opens, because ShowCaution blocks. The box's own event loop runs this,
    // and the click on OK lets the call return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    fw::ShowCaution(QStringLiteral("The firmware file could not be opened.\n") + text);
    QCOMPARE(shown, QStringLiteral("The firmware file could not be opened.\n") + text);
    QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
