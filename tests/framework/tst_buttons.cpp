#include "framework/CheckBox.h"
#include "framework/Controls.h"
#include "framework/KitExtra.h"
#include "framework/RadioButton.h"

#include <QSignalSpy>
#include <QTest>

using namespace fw;

namespace {

// The copy dialog's arrangement: four option buttons without captions in a
// frame, each named by a label beside it, and one more option on the page
// outside the frame (another group).
struct OptionsFixture {
    QWidget page;
    RoundRect* frame = MakeRoundRect(&page, {237, 20, 100, 99});
    QList<RadioButton*> options;
    QList<Label*> labels;
    RadioButton* outside = MakeRadioButton(&page, {20, 150, 20, 20});
    QStringList actions;  // "<n> <which are on>" as each Action saw it

    OptionsFixture()
    {
        page.resize(350, 240);
        const char* names[] = {"All", "IA", "MIDI", "Title"};
        for (int i = 0; i < 4; ++i) {
            options << MakeRadioButton(frame, {258, 24 + 22 * i, 20, 20});
            labels << MakeLabel(frame, QString::fromLatin1(names[i]), {284, 23 + 22 * i, 40, 20});
        }
        for (int i = 0; i < 4; ++i)
            QObject::connect(options[i], &RadioButton::Action, &page, [this, i] { actions << QStringLiteral("%1 %2").arg(i).arg(OnMask()); });
        outside->SetValue(true);
        page.show();
    }

    QString OnMask() const
    {
        QString m;
        for (RadioButton* o : options)
            m += o->Value() ? QLatin1Char('1') : QLatin1Char('0');
        return m;
    }

    void ClickOn(QWidget* w)
    {
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, w->mapTo(&page, w->rect().center()));
    }
};

}  // namespace

class TestButtons : public QObject {
    Q_OBJECT

private slots:
    void checkBoxTicksOnlyOnItsOwnClick()
    {
        QWidget page;
        page.resize(400, 60);
        CheckBox* box = MakeCheckBox(&page, {605 - 600, 14, 20, 15});
        Label* caption = MakeLabel(&page, QStringLiteral("Keep the page being edited"), {30, 12, 179, 20});
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!box->Value());
        QCOMPARE(box->Caption(), QString());
        QCOMPARE(box->geometry(), QRect(5, 14, 20, 15));

        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, caption->geometry().center());
        QVERIFY(!box->Value());
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, box->geometry().center());
        QVERIFY(box->Value());
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, box->geometry().center());
        QVERIFY(!box->Value());
        box->SetValue(true);
        QVERIFY(box->Value());
    }

    void optionsStartOff()
    {
        OptionsFixture f;
        QCOMPARE(f.OnMask(), QStringLiteral("0000"));
        QVERIFY(f.outside->Value());
    }

    // Code turns one on and the rest of its group off, and raises nothing.
    void optionSetInCode()
    {
        OptionsFixture f;
        f.options[2]->SetValue(true);
        QCOMPARE(f.OnMask(), QStringLiteral("0010"));
        f.options[0]->SetValue(true);
        QCOMPARE(f.OnMask(), QStringLiteral("1000"));
        QVERIFY(f.outside->Value());  // another group
        // Turning the one that is on off leaves the group with none on.
        f.options[0]->SetValue(false);
        QCOMPARE(f.OnMask(), QStringLiteral("0000"));
        f.options[1]->SetValue(false);
        QCOMPARE(f.OnMask(), QStringLiteral("0000"));
        // and the group still works afterwards
        f.options[3]->SetValue(true);
        f.options[1]->SetValue(true);
        QCOMPARE(f.OnMask(), QStringLiteral("0100"));
        QCOMPARE(f.actions, QStringList{});
    }

    void optionPickedByTheUser()
    {
        OptionsFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.options[0]->SetValue(true);
        f.ClickOn(f.options[3]);
        QCOMPARE(f.actions, QStringList{"3 0001"});
        // A click on a label beside an option picks nothing by itself.
        f.ClickOn(f.labels[1]);
        QCOMPARE(f.OnMask(), QStringLiteral("0001"));
        QCOMPARE(f.actions, QStringList{"3 0001"});
        // The keyboard: an arrow key moves the group's choice.
        f.options[3]->setFocus();
        QTest::keyClick(f.options[3], Qt::Key_Up);
        QCOMPARE(f.OnMask(), QStringLiteral("0010"));
        QCOMPARE(f.actions, (QStringList{"3 0001", "2 0010"}));
        QVERIFY(f.outside->Value());
    }
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
