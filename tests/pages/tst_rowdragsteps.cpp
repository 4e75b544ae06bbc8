// The page's side of a row drag on its own: a list of ten rows, the three
// properties a page keeps for it and the page's busy flag, driven by the
// events the list raises. Each case gives the events and the state after
// them, with what a drop would then move.
#include <QtTest>

#include "framework/ListBox.h"
#include "pages/RowDrag.h"

namespace {

enum class Rows { Kept, Cleared, KeptNotSelecting };

struct Page {
    int64_t busy = 0;
    int64_t flag = 0;
    int64_t source;
    int64_t target;
    fw::ListBox list{1};
    pages::DragHold hold{busy};
    pages::RowDrag drag;

    // The rows start as the pages start them: 0 where they are kept, -1 where
    // they name only the drag under way.
    explicit Page(Rows rows)
        : source(rows == Rows::Cleared ? -1 : 0),
          target(source),
          drag(hold, flag, source, target,
               {.selectsLanding = rows != Rows::KeptNotSelecting, .clearsRows = rows == Rows::Cleared})
    {
        for (int r = 0; r < 10; ++r)
            list.AddRow(QStringLiteral("row %1").arg(r));
        list.SetSelectedRowIndex(1);
        drag.SetList(&list);
    }

    // "row 2", "enter", "exit", "land 5", "end", as the list raises them.
    void Run(const QStringList& events)
    {
        for (const QString& e : events) {
            const QStringList w = e.split(' ');
            if (w[0] == "row")
                QCOMPARE(drag.PickUp(w[1].toInt()), false);
            else if (w[0] == "enter")
                drag.Enter();
            else if (w[0] == "exit")
                drag.Exit();
            else if (w[0] == "land")
                drag.Land(w[1].toInt());
            else if (w[0] == "end")
                drag.Finish();
            else
                QFAIL(qPrintable("unknown event " + e));
        }
    }

    QString State() const
    {
        const auto rows = drag.DropRows(list.RowCount());
        return QStringLiteral("flag %1 busy %2 source %3 target %4 selected %5 drop %6")
            .arg(flag)
            .arg(busy)
            .arg(source)
            .arg(target)
            .arg(list.SelectedRowIndex())
            .arg(rows ? QStringLiteral("%1>%2").arg(rows->first).arg(rows->second) : QStringLiteral("nothing"));
    }
};

}  // namespace

class TestRowDragSteps : public QObject {
    Q_OBJECT

private slots:
    // Each case run twice: with the rows kept for the next drag to overwrite
    // (the song page) and with the rows cleared once they name no row of the
    // drag under way (the preset page).
    void steps_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("cleared");
        const auto add = [](const char* name, const QStringList& events, const char* kept, const char* cleared) {
            QTest::newRow(name) << events << QString::fromLatin1(kept) << QString::fromLatin1(cleared);
        };
        using L = QStringList;

        add("pick-up", L{"row 2"},
            "flag 1 busy 1 source 2 target 0 selected 1 drop nothing",
            "flag 1 busy 1 source 2 target -1 selected 1 drop nothing");
        add("pick-up outside the rows", L{"row 12", "land 3"},
            "flag 1 busy 1 source 12 target 3 selected 3 drop nothing",
            "flag 1 busy 1 source -1 target 3 selected 3 drop nothing");
        add("landed", L{"row 2", "land 6"},
            "flag 1 busy 1 source 2 target 6 selected 6 drop 2>6",
            "flag 1 busy 1 source 2 target 6 selected 6 drop 2>6");
        add("landed on the last row", L{"row 0", "land 9"},
            "flag 1 busy 1 source 0 target 9 selected 9 drop 0>9",
            "flag 1 busy 1 source 0 target 9 selected 9 drop 0>9");
        add("drop in place", L{"row 4", "land 4"},
            "flag 1 busy 1 source 4 target 4 selected 4 drop nothing",
            "flag 1 busy 1 source 4 target 4 selected 4 drop nothing");

        // Outside the list the page is idle. Kept rows keep the landing row
        // too; cleared ones forget it, stale once the drag has left.
        add("exit", L{"row 2", "land 6", "exit"},
            "flag 0 busy 0 source 2 target 6 selected 6 drop 2>6",
            "flag 0 busy 0 source 2 target -1 selected 6 drop nothing");
        // Back over the list: grey again, the page still idle.
        add("re-enter", L{"row 2", "land 6", "exit", "enter"},
            "flag 1 busy 0 source 2 target 6 selected 6 drop 2>6",
            "flag 1 busy 0 source 2 target -1 selected 6 drop nothing");
        add("re-enter and land", L{"row 2", "land 6", "exit", "enter", "land 7"},
            "flag 1 busy 0 source 2 target 7 selected 7 drop 2>7",
            "flag 1 busy 0 source 2 target 7 selected 7 drop 2>7");
        add("drop outside", L{"row 2", "enter", "land 6", "exit", "end"},
            "flag 0 busy 0 source 2 target 6 selected 6 drop nothing",
            "flag 0 busy 0 source -1 target -1 selected 6 drop nothing");

        // A landing row the list does not hold selects nothing and moves nothing.
        add("foreign drop: landing row past the rows", L{"row 2", "land 10"},
            "flag 1 busy 1 source 2 target 10 selected 1 drop nothing",
            "flag 1 busy 1 source 2 target -1 selected 1 drop nothing");
        add("foreign drop: landing row -1", L{"row 2", "land -1"},
            "flag 1 busy 1 source 2 target -1 selected 1 drop nothing",
            "flag 1 busy 1 source 2 target -1 selected 1 drop nothing");
        // Another drag's row lands here: nothing was picked up on this list.
        add("foreign drop: no pick-up here", L{"enter", "land 5"},
            "flag 1 busy 0 source 0 target 5 selected 5 drop nothing",
            "flag 1 busy 0 source -1 target 5 selected 5 drop nothing");
        add("foreign drop after an earlier drag", L{"row 3", "land 8", "end", "enter", "land 5"},
            "flag 1 busy 0 source 3 target 5 selected 5 drop nothing",
            "flag 1 busy 0 source -1 target 5 selected 5 drop nothing");

        add("ends without a drop", L{"row 2", "land 6", "end"},
            "flag 0 busy 0 source 2 target 6 selected 6 drop nothing",
            "flag 0 busy 0 source -1 target -1 selected 6 drop nothing");
        add("Escape at once", L{"row 2", "end"},
            "flag 0 busy 0 source 2 target 0 selected 1 drop nothing",
            "flag 0 busy 0 source -1 target -1 selected 1 drop nothing");
        add("ends after leaving and coming back", L{"row 2", "exit", "enter", "end"},
            "flag 0 busy 0 source 2 target 0 selected 1 drop nothing",
            "flag 0 busy 0 source -1 target -1 selected 1 drop nothing");
        add("the next drag starts afresh", L{"row 3", "land 8", "end", "row 5"},
            "flag 1 busy 1 source 5 target 8 selected 8 drop nothing",
            "flag 1 busy 1 source 5 target -1 selected 8 drop nothing");
    }

    void steps()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, kept);
        QFETCH(QString, cleared);
        Page k(Rows::Kept);
        k.Run(events);
        QCOMPARE(k.State(), kept);
        Page c(Rows::Cleared);
        c.Run(events);
        QCOMPARE(c.State(), cleared);
    }

    // A list that leaves its landing row to the page's redisplay (the song
    // list) still lands: the drop moves as from any other list.
    void landingLeftUnselected()
    {
        Page p(Rows::KeptNotSelecting);
        p.Run({"row 2", "land 6"});
        QCOMPARE(p.State(), QStringLiteral("flag 1 busy 1 source 2 target 6 selected 1 drop 2>6"));
        p.Run({"land 40"});
        QCOMPARE(p.State(), QStringLiteral("flag 1 busy 1 source 2 target 40 selected 1 drop nothing"));
    }
};

QTEST_MAIN(TestRowDragSteps)
#include "tst_rowdragsteps.moc"
