// The copy handshake as the pages use it: the menu item that starts it,
// asking the dialog, then taking its answer on the poll's ticks.
#include <QtTest>

#include <QMenu>

#include "dialogs/WindowCopy.h"
#include "framework/MainSeam.h"
#include "framework/Timer.h"
#include "model/Module1.h"
#include "pages/CopyHandshake.h"
#include "support/RecordingMain.h"

using namespace Module1;
using RunModes = fw::Timer::RunModes;
using copyflow::Answer;

Q_DECLARE_METATYPE(copyflow::Answer)

class TestCopyHandshake : public QObject {
    Q_OBJECT

private slots:
    void init() { Module1::ResetForTests(); }

    // The pages' menus carry the one item "Copy To", and their handlers take
    // the item the menu shows.
    void copyToMenu()
    {
        QMenu menu;
        copyflow::AddCopyTo(menu);
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions()[0]->text(), QStringLiteral("Copy To"));
        QVERIFY(copyflow::IsCopyTo(menu.actions()[0]->text()));
    }

    // No other item starts a copy, a near miss included.
    void otherItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("other case") << "Copy to";
        QTest::newRow("leading blank") << " Copy To";
        QTest::newRow("trailing blank") << "Copy To ";
        QTest::newRow("with mnemonic") << "&Copy To";
        QTest::newRow("shorter") << "Copy";
        QTest::newRow("another item") << "Paste";
        QTest::newRow("empty") << "";
    }

    void otherItems()
    {
        QFETCH(QString, item);
        QVERIFY(!copyflow::IsCopyTo(item));
    }

    // Every value the handshake may hold: no answer leaves the poll running
    // and the value as it is; any other is used up and ends the poll, and
    // only a confirmed one copies.
    void takeAnswer_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<qint64>("doneAfter");
        QTest::addColumn<bool>("pollRuns");
        QTest::newRow("not yet") << qint64(CopyPending) << Answer::Pending << qint64(CopyPending) << true;
        QTest::newRow("cancelled") << qint64(CopyCancelled) << Answer::Cancelled << qint64(CopyPending) << false;
        QTest::newRow("confirmed") << qint64(CopyConfirmed) << Answer::Confirmed << qint64(CopyPending) << false;
        QTest::newRow("odd 3") << qint64(3) << Answer::Cancelled << qint64(CopyPending) << false;
        QTest::newRow("odd -1") << qint64(-1) << Answer::Cancelled << qint64(CopyPending) << false;
        QTest::newRow("odd 255") << qint64(255) << Answer::Cancelled << qint64(CopyPending) << false;
    }

    void takeAnswer()
    {
        QFETCH(qint64, done);
        QFETCH(Answer, answer);
        QFETCH(qint64, doneAfter);
        QFETCH(bool, pollRuns);
        fw::Timer poll(RunModes::Multiple, CopyPollMs);
        CopyDone = done;
        CopyAdd = 7;
        QCOMPARE(copyflow::TakeAnswer(&poll), answer);
        QCOMPARE(CopyDone, doneAfter);
        QCOMPARE(poll.RunMode(), pollRuns ? RunModes::Multiple : RunModes::Off);
        QCOMPARE(CopyAdd, 7);  // the destination is the page's to read
        // Used up: the next tick finds no answer.
        if (!pollRuns)
            QCOMPARE(copyflow::TakeAnswer(&poll), Answer::Pending);
    }

    // Asking sets the handshake up for the kind, returns once the dialog has
    // closed with its answer, and starts the poll at the handshake's period.
    void askCopy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("copy");
        QTest::newRow("preset, copied") << int(CopyPreset) << true;
        QTest::newRow("song, cancelled") << int(CopySong) << false;
        QTest::newRow("setlist, copied") << int(CopySetlist) << true;
        QTest::newRow("switch, cancelled") << int(CopySwitch) << false;
    }

    void askCopy()
    {
        QFETCH(int, kind);
        QFETCH(bool, copy);
        CopyWhat = 9;
        CopyArea = 3;
        CopyDone = 5;
        int64_t seenWhat = -1, seenArea = -1, seenDone = -1;
        QTimer::singleShot(0, [&] {
            WindowCopy* w = WindowCopy::Instance();
            seenWhat = CopyWhat;
            seenArea = CopyArea;
            seenDone = CopyDone;
            copy ? w->Btn_Copy_Action() : w->Btn_Cancel_Action();
        });
        fw::Timer poll;
        copyflow::AskCopy(Module1::CopyKind(kind), &poll);
        QCOMPARE(seenWhat, int64_t(kind));
        QCOMPARE(seenArea, 0);
        QCOMPARE(seenDone, CopyPending);
        QCOMPARE(CopyDone, copy ? CopyConfirmed : CopyCancelled);
        QCOMPARE(poll.RunMode(), RunModes::Multiple);
        QCOMPARE(poll.Period(), CopyPollMs);
    }

    void completed()
    {
        support::RecordingMain main;
        copyflow::CopyCompleted();
        QCOMPARE(main.calls, (QStringList{"SetStatus(Copy completed)", "ResetConnect()"}));
    }
};

QTEST_MAIN(TestCopyHandshake)
#include "tst_copyhandshake.moc"
