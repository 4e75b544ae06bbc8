/*
 * Tests the application's prompts in two forms: ScriptedPrompts, which answers from a prepared
 * queue and records the calls, and the production object, which opens real Qt dialogs. Calls go
 * through Prompts::Current() or the free wrapper functions, and a ScriptedPrompts receives them
 * for as long as it exists. Tests of the production object create no ScriptedPrompts. They
 * schedule a callback first, because the prompt blocks until that callback has closed the dialog.
 */
#include "framework/Prompts.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace fw;
using Kind = ScriptedPrompts::Kind;

// These let the types travel through the test tables, which store values as QVariant. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(fw::BoxIcon)
Q_DECLARE_METATYPE(fw::BoxButtons)
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

// The two parts appear in the dialogs as the filter "Zqd File (*.zqd)" and, when saving, as the
// default suffix "zqd".
const FileType kData{QStringLiteral("Zqd File"), QStringLiteral("zqd")};

// Runs `inspect` on the modal widget once the production prompt shows it.
void WhenModalShows(std::function<void(QWidget*)> inspect)
{
    // Call this before the blocking prompt: the zero timer fires once the prompt's own event loop
    // runs. The callback is copied because this function has returned by then. It must close the
    // dialog, or the prompt never returns. If no modal widget is active, the callback is skipped,
    // which is why callers keep an inspected flag.
    QTimer::singleShot(0, [inspect] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        inspect(w);
    });
}

}  // namespace

class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    void installsForItsLifetime()
    {
        // Remembered so that the last check can tell that the very same object is back once the
        // scripted one is destroyed.
        Prompts* production = &Prompts::Current();
        {
            ScriptedPrompts scripted;
            // The cast gives both sides the same pointer type, which QCOMPARE needs.
            QCOMPARE(&Prompts::Current(), static_cast<Prompts*>(&scripted));
        }
        QCOMPARE(&Prompts::Current(), production);
    }

    // The wrapper number selects the case in the test's switch. A question uses the caution icon
    // and differs from a caution only in its buttons.
    void recordsBoxes_data()
    {
        QTest::addColumn<int>("wrapper");
        QTest::addColumn<fw::BoxIcon>("icon");
        QTest::addColumn<fw::BoxButtons>("buttons");
        QTest::newRow("question") << 0 << BoxIcon::Caution << BoxButtons::OkCancel;
        QTest::newRow("information") << 1 << BoxIcon::Information << BoxButtons::Ok;
        QTest::newRow("caution") << 2 << BoxIcon::Caution << BoxButtons::Ok;
        QTest::newRow("plain") << 3 << BoxIcon::None << BoxButtons::Ok;
    }

    void recordsBoxes()
    {
        QFETCH(int, wrapper);
        QFETCH(fw::BoxIcon, icon);
        QFETCH(fw::BoxButtons, buttons);
        ScriptedPrompts scripted;
        // One answer is queued even for boxes with a single button. The final check for no pending
        // answers shows that these use one up too.
        scripted.AnswerBox(BoxResult::Ok);
        const QString text = QStringLiteral("Load all data from KRQ-7.");
        switch (wrapper) {
        case 0: QVERIFY(AskOkCancel(text)); break;
        case 1: ShowInformation(text); break;
        case 2: ShowCaution(text); break;
        case 3: ShowPlain(text); break;
        }
        QCOMPARE(scripted.Calls().size(), 1);
        const ScriptedPrompts::Call& c = scripted.Calls().first();
        QVERIFY(c.kind == Kind::Box);
        QCOMPARE(c.text, text);
        QVERIFY(c.icon == icon);
        QVERIFY(c.buttons == buttons);
        QCOMPARE(scripted.UnexpectedCount(), 0);
        QCOMPARE(scripted.PendingAnswers(), 0);
    }

    // The two box answers differ, Cancel first and Ok last, so answers given out in the wrong
    // order would flip the results of the two questions.
    void answersInScriptOrder()
    {
        ScriptedPrompts scripted;
        scripted.AnswerBox(BoxResult::Cancel);
        scripted.AnswerOpen(QStringLiteral("/tmp/a.zqd"));
        scripted.AnswerSave(QStringLiteral("/tmp/b.zqd"));
        scripted.AnswerBox(BoxResult::Ok);
        QVERIFY(!AskOkCancel(QStringLiteral("first")));
        QCOMPARE(Prompts::Current().OpenFile(kData), QStringLiteral("/tmp/a.zqd"));
        QCOMPARE(Prompts::Current().SaveFile(kData, QStringLiteral("Untitled.zqd")), QStringLiteral("/tmp/b.zqd"));
        QVERIFY(AskOkCancel(QStringLiteral("second")));

        const QList<ScriptedPrompts::Call>& calls = scripted.Calls();
        QCOMPARE(calls.size(), 4);
        QVERIFY(calls[1].kind == Kind::Open);
        QCOMPARE(calls[1].filter, QStringLiteral("Zqd File (*.zqd)"));
        QVERIFY(calls[2].kind == Kind::Save);
        QCOMPARE(calls[2].filter, QStringLiteral("Zqd File (*.zqd)"));
        QCOMPARE(calls[2].suggestedName, QStringLiteral("Untitled.zqd"));
        // Only boxes are listed here: four calls were recorded, but the two file prompts add no
        // text.
        QCOMPARE(scripted.BoxTexts(), (QStringList{"first", "second"}));
        QCOMPARE(scripted.UnexpectedCount(), 0);
    }

    void unexpectedCallsAreRecorded()
    {
        ScriptedPrompts scripted;
        // With nothing queued, a question comes back as not confirmed and a file prompt as an
        // empty path, and each adds one to the unexpected count.
        QVERIFY(!AskOkCancel(QStringLiteral("nobody asked")));
        QCOMPARE(Prompts::Current().OpenFile(kData), QString());
        QCOMPARE(scripted.UnexpectedCount(), 2);

        // An answer of the wrong kind is not used up by the call.
        scripted.AnswerSave(QStringLiteral("/tmp/x.zqd"));
        // The only queued answer is for saving, so this open call raises the count from 2 to 3 and
        // leaves the answer pending. The save call below then takes it, and the count stays at 3.
        QCOMPARE(Prompts::Current().OpenFile(kData), QString());
        QCOMPARE(scripted.UnexpectedCount(), 3);
        QCOMPARE(scripted.PendingAnswers(), 1);
        QCOMPARE(Prompts::Current().SaveFile(kData, QString()), QStringLiteral("/tmp/x.zqd"));
        QCOMPARE(scripted.UnexpectedCount(), 3);
        QVERIFY(scripted.Describe().contains(QStringLiteral("box [caution, ok/cancel] \"nobody asked\" UNEXPECTED")));
    }

    void actionRunsDuringTheCall()
    {
        ScriptedPrompts scripted;
        // Starts at -1 so that an action that never ran cannot pass for one that saw some number
        // of calls.
        int callsSeenDuring = -1;
        bool returned = false;
        scripted.AnswerBox(BoxResult::Ok, [&] {
            // The action has to finish before the outer prompt returns to its caller.
            QVERIFY(!returned);
            callsSeenDuring = int(scripted.Calls().size());
            // A prompt raised from inside the action gets the next answer.
            ShowInformation(QStringLiteral("inner"));
        });
        scripted.AnswerBox(BoxResult::Ok);
        QVERIFY(AskOkCancel(QStringLiteral("outer")));
        returned = true;
        QCOMPARE(callsSeenDuring, 1);
        // The outer box is recorded before its action runs, so the action saw one call and the
        // inner box comes second.
        QCOMPARE(scripted.BoxTexts(), (QStringList{"outer", "inner"}));
        QCOMPARE(scripted.UnexpectedCount(), 0);
    }

    void productionMessageBox_data()
    {
        QTest::addColumn<fw::BoxIcon>("icon");
        QTest::addColumn<fw::BoxButtons>("buttons");
        QTest::addColumn<QMessageBox::Icon>("shown");
        QTest::addColumn<bool>("pressCancel");
        // Results are stored as int, so BoxResult needs no metatype declaration of its own.
        QTest::addColumn<int>("result");
        QTest::newRow("question, OK") << BoxIcon::Caution << BoxButtons::OkCancel << QMessageBox::Warning << false
                                      << int(BoxResult::Ok);
        QTest::newRow("question, Cancel") << BoxIcon::Caution << BoxButtons::OkCancel << QMessageBox::Warning << true
                                          << int(BoxResult::Cancel);
        QTest::newRow("information") << BoxIcon::Information << BoxButtons::Ok << QMessageBox::Information << false
                                     << int(BoxResult::Ok);
        QTest::newRow("plain") << BoxIcon::None << BoxButtons::Ok << QMessageBox::NoIcon << false
                               << int(BoxResult::Ok);
    }

    void productionMessageBox()
    {
        QFETCH(fw::BoxIcon, icon);
        QFETCH(fw::BoxButtons, buttons);
        QFETCH(QMessageBox::Icon, shown);
        QFETCH(bool, pressCancel);
        QFETCH(int, result);
        bool inspected = false;
        WhenModalShows([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            inspected = true;
            QCOMPARE(box->text(), QStringLiteral("Data Load is complete."));
            QCOMPARE(box->windowTitle(), QString());
            QCOMPARE(box->icon(), shown);
            const QMessageBox::StandardButtons expected =
                buttons == BoxButtons::OkCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok;
            QCOMPARE(box->standardButtons(), expected);
            // Clicking ends the box's modal loop and lets the call below return. Cancel is pressed
            // only in a row that asks for both buttons, so the button looked up exists.
            box->button(pressCancel ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        });
        const BoxResult r = Prompts::Current().MessageBox(QStringLiteral("Data Load is complete."), icon, buttons);
        // Catches the case where the callback never reached a message box, in which its checks
        // would not have run.
        QVERIFY(inspected);
        QCOMPARE(int(r), result);
    }

    void productionFileDialogs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("accept");
        QTest::newRow("open, chosen") << false << true;
        QTest::newRow("open, cancelled") << false << false;
        QTest::newRow("save, chosen") << true << true;
        QTest::newRow("save, cancelled") << true << false;
    }

    void productionFileDialogs()
    {
        QFETCH(bool, save);
        QFETCH(bool, accept);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("edit.zqd"));
        // Opening needs a file that exists. For saving it is left uncreated, so that accepting
        // does not lead to a question about overwriting.
        if (!save) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        bool inspected = false;
        WhenModalShows([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            inspected = true;
            QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Zqd File (*.zqd)")});
            QCOMPARE(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            if (save)
                QCOMPARE(dialog->defaultSuffix(), QStringLiteral("zqd"));
            if (accept) {
                dialog->selectFile(path);
                // QFileDialog makes accept() protected while QDialog has it public. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        const QString chosen = save ? Prompts::Current().SaveFile(kData, QStringLiteral("edit.zqd"))
                                    : Prompts::Current().OpenFile(kData);
        QVERIFY(inspected);
        // A cancelled dialog yields an empty path, for opening and saving alike.
        QCOMPARE(chosen, accept ? path : QString());
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
