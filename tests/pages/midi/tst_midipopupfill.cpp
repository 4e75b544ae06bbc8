#include "framework/Controls.h"
#include "framework/PopupMenu.h"
#include "model/Module1.h"
#include "pages/midi/MidiPopupFill.h"

#include <QSignalSpy>
#include <QTest>

using namespace midi;

// A planned popup through a real popup and caption: what the page shows and
// how many selection events the fill raises (the page's busy flag eats them).
class TestMidiPopupFill : public QObject {
    Q_OBJECT

private slots:
    void init() { Module1::ResetForTests(); }

    void popupInUse()
    {
        fw::PopupMenu d;
        fw::Label caption(QStringLiteral("Null"));
        d.AddRow(QStringLiteral("stale"));
        d.SetSelectedRowIndex(0);
        d.setEnabled(false);
        QSignalSpy spy(&d, &fw::PopupMenu::SelectionChanged);

        ShowPopup(&d, &caption, PresetPopups(PresetSlot{TypeCc, 5, 7, 100})[3]);
        QCOMPARE(d.RowCount(), 128);
        QCOMPARE(d.RowTextAt(0), QStringLiteral("000"));
        QCOMPARE(d.SelectedRowIndex(), 100);
        QCOMPARE(d.SelectedRowText(), QStringLiteral("100"));
        QVERIFY(d.isEnabled());
        QCOMPARE(caption.Text(), QStringLiteral("Value"));
        QCOMPARE(caption.TextColor(), fw::Rgb(0xFFFFFF));
        // Emptying drops the old row, selecting the stored value picks the new.
        QCOMPARE(spy.count(), 2);
    }

    void popupOffAndValueWithoutRow()
    {
        fw::PopupMenu d;
        fw::Label caption(QStringLiteral("Device"));
        ShowPopup(&d, &caption, PresetPopups(PresetSlot{TypePc, 0, 5, 0})[2]);
        QCOMPARE(d.RowCount(), 132);

        // A SysEx reference beyond the list: the rows are in, none selected.
        QSignalSpy spy(&d, &fw::PopupMenu::SelectionChanged);
        ShowPopup(&d, &caption, PresetPopups(PresetSlot{TypeSysEx, 0, 81, 0})[2]);
        QCOMPARE(d.RowCount(), 81);
        QCOMPARE(d.SelectedRowIndex(), -1);
        QVERIFY(d.isEnabled());
        QCOMPARE(spy.count(), 1);

        ShowPopup(&d, &caption, PresetPopups(PresetSlot{TypeSysEx, 0, 81, 0})[3]);
        QCOMPARE(d.RowCount(), 0);
        QCOMPARE(d.SelectedRowIndex(), -1);
        QVERIFY(!d.isEnabled());
        QCOMPARE(caption.Text(), QStringLiteral("Null"));
        QCOMPARE(caption.TextColor(), fw::Rgb(0x222222));
    }
};

QTEST_MAIN(TestMidiPopupFill)
#include "tst_midipopupfill.moc"
