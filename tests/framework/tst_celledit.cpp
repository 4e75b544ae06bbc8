#include "framework/Controls.h"
#include "framework/ListBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using fw::ListBox;

namespace {

// The SysEx list's arrangement: a title column that selects its row and byte
// columns whose click opens the cell's editor and keeps the selection. Next
// to the list, a field to move the focus to.
struct EditFixture {
    QWidget page;
    ListBox* list = new ListBox(4, &page);
    fw::TextField* other = new fw::TextField(&page);
    // A button made of a shape, like the main window's page buttons: it takes
    // no focus from the editor.
    fw::RoundRect* button = new fw::RoundRect(&page);
    QStringList events;

    EditFixture()
    {
        page.resize(500, 300);
        fw::Place(list, 10, 10, 400, 200);
        fw::Place(other, 10, 250, 100, 22);
        fw::Place(button, 150, 250, 80, 24);
        QObject::connect(button, &fw::Shape::Pressed, &page, [this] { events << "button"; });
        list->SetColumnWidths({100, 100, 100});
        for (int r = 0; r < 5; ++r)
            list->AddRow(QStringList{QStringLiteral("  SysEx.%1").arg(r + 1), "00", "01", "02"});
        for (int c = 1; c < 4; ++c)
            list->SetColumnEditable(c, true);
        list->CellClick = [this](int row, int column) {
            events << QStringLiteral("click %1,%2").arg(row).arg(column);
            if (column == 0)
                return false;
            list->EditCellAt(row, column);
            return true;
        };
        QObject::connect(list, &ListBox::CellAction, &page, [this](int row, int column) {
            events << QStringLiteral("action %1,%2 %3").arg(row).arg(column).arg(list->CellTextAt(row, column));
        });
        QObject::connect(list, &ListBox::Change, &page, [this] { events << QStringLiteral("change %1").arg(list->SelectedRowIndex()); });
        page.show();
        page.activateWindow();
    }

    QPoint CellCentre(int row, int column) const
    {
        return list->visualRect(list->model()->index(row, column)).center();
    }
    void Click(int row, int column)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
    }
    // The open editor, if any.
    QLineEdit* Editor() const
    {
        for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // Replaces the open editor's text by typing.
    void Type(const QString& text)
    {
        QLineEdit* e = Editor();
        QVERIFY(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
    }
};

}  // namespace

class TestCellEdit : public QObject {
    Q_OBJECT

private slots:
    // Each way of ending an edit raises CellAction once, for the edited cell,
    // with the typed text already in it; the selection is never touched.
    void editEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("text");
        QTest::newRow("Return") << "return" << QStringList{"click 1,2", "action 1,2 7F"} << "7F";
        QTest::newRow("Tab") << "tab" << QStringList{"click 1,2", "action 1,2 7F"} << "7F";
        QTest::newRow("focus leaves") << "focus" << QStringList{"click 1,2", "action 1,2 7F"} << "7F";
        QTest::newRow("click on another byte cell")
            << "byte" << QStringList{"click 1,2", "action 1,2 7F", "click 3,1"} << "7F";
        QTest::newRow("another window takes the focus")
            << "window" << QStringList{"click 1,2", "action 1,2 7F"} << "7F";
        QTest::newRow("click on a title cell")
            << "title" << QStringList{"click 1,2", "action 1,2 7F", "click 4,0", "change 4"} << "7F";
        QTest::newRow("press on a button that takes no focus")
            << "button" << QStringList{"click 1,2", "action 1,2 7F", "button"} << "7F";
        QTest::newRow("press on the page") << "page" << QStringList{"click 1,2", "action 1,2 7F"} << "7F";
        // Keys the editor would pass on to the list, moving its selection.
        QTest::newRow("Down") << "down" << QStringList{"click 1,2", "action 1,2 7F"} << "7F";
        QTest::newRow("Page Up") << "pageup" << QStringList{"click 1,2", "action 1,2 7F"} << "7F";
        QTest::newRow("Escape") << "escape" << QStringList{"click 1,2"} << "01";
    }

    void editEnds()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, events);
        QFETCH(QString, text);
        EditFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.page));
        f.Click(1, 2);
        QVERIFY(f.Editor());
        QCOMPARE(f.Editor()->text(), QStringLiteral("01"));
        f.Type(QStringLiteral("7F"));

        if (how == "return")
            QTest::keyClick(f.Editor(), Qt::Key_Return);
        else if (how == "tab")
            QTest::keyClick(f.Editor(), Qt::Key_Tab);
        else if (how == "focus")
            f.other->setFocus();
        else if (how == "byte")
            f.Click(3, 1);
        else if (how == "window") {
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        }
        else if (how == "title")
            f.Click(4, 0);
        else if (how == "button")
            QTest::mouseClick(f.page.windowHandle(), Qt::LeftButton, {}, f.button->geometry().center());
        else if (how == "page")
            QTest::mouseClick(f.page.windowHandle(), Qt::LeftButton, {}, QPoint(450, 280));
        else if (how == "down")
            QTest::keyClick(f.Editor(), Qt::Key_Down);
        else if (how == "pageup")
            QTest::keyClick(f.Editor(), Qt::Key_PageUp);
        else if (how == "escape")
            QTest::keyClick(f.Editor(), Qt::Key_Escape);
        QTRY_COMPARE(f.events, events);
        QCoreApplication::processEvents();
        QCOMPARE(f.events, events);
        QCOMPARE(f.list->CellTextAt(1, 2), text);
        QCOMPARE(f.list->SelectedRowIndex(), how == "title" ? 4 : -1);
        // Only the click on another byte cell leaves an editor open, on that cell.
        if (how == "byte") {
            QVERIFY(f.Editor());
            QCOMPARE(f.Editor()->text(), QStringLiteral("00"));
        } else {
            QVERIFY(!f.Editor());
        }
    }

    // An editor opened by code while another window is active never had the
    // focus to lose: a click on another cell still ends it first.
    void clickEndsAnEditWithoutFocus()
    {
        EditFixture f;
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        f.list->EditCellAt(1, 2);
        QVERIFY(f.Editor());
        QTest::keyClicks(f.Editor(), QStringLiteral("5"));
        f.Click(3, 1);
        QCOMPARE(f.events, (QStringList{"action 1,2 5", "click 3,1"}));
    }

    // A page destroyed while one of its cells is edited: its handlers must
    // not run on the half-destroyed page as its window goes.
    void pageDestroyedDuringAnEdit()
    {
        auto* page = new QWidget;
        page->resize(300, 200);
        auto* list = new ListBox(2, page);
        fw::Place(list, 0, 0, 300, 200);
        list->AddRow(QStringList{"t", "00"});
        list->SetColumnEditable(1, true);
        int actions = 0;
        QObject::connect(list, &ListBox::CellAction, page, [&] { ++actions; });
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        list->EditCellAt(0, 1);
        QVERIFY(page->focusWidget() && page->focusWidget() != list);
        delete page;
        QCoreApplication::processEvents();
        QCOMPARE(actions, 0);
    }

    // The edit-ended handler may report, rewrite the cell and select a row,
    // as the SysEx list does for a refused entry.
    void actionHandlerMayChangeTheList()
    {
        EditFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.page));
        QObject::connect(f.list, &ListBox::CellAction, &f.page, [&](int row, int column) {
            if (f.list->CellTextAt(row, column) != QStringLiteral("--")) {
                f.list->SetCellTextAt(row, column, QStringLiteral("--"));
                if (f.list->SelectedRowIndex() < 0)
                    f.list->SetSelectedRowIndex(f.list->RowCount() - 1);
            }
        });
        f.Click(2, 3);
        f.Type(QStringLiteral("F7"));
        QTest::keyClick(f.Editor(), Qt::Key_Return);
        QTRY_COMPARE(f.events, (QStringList{"click 2,3", "action 2,3 F7", "change 4"}));
        QCOMPARE(f.list->CellTextAt(2, 3), QStringLiteral("--"));
        QCOMPARE(f.list->SelectedRowIndex(), 4);
        QVERIFY(!f.Editor());
    }

    // Nothing but EditCellAt opens an editor, and only in an editable column.
    void onlyCodeOpensAnEditor()
    {
        EditFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.page));
        f.list->CellClick = nullptr;
        f.list->setFocus();
        f.Click(2, 2);
        QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, {}, f.CellCentre(2, 2));
        QTest::keyClick(f.list, Qt::Key_F2);
        QTest::keyClicks(f.list, QStringLiteral("ab"));
        QVERIFY(!f.Editor());

        f.list->EditCellAt(2, 0);   // the title column is not editable
        f.list->EditCellAt(5, 1);   // beyond the rows
        f.list->EditCellAt(0, 4);   // beyond the columns
        f.list->EditCellAt(-1, 1);
        QVERIFY(!f.Editor());
        f.list->EditCellAt(0, 1);
        QVERIFY(f.Editor());

        f.list->SetColumnEditable(1, false);
        QVERIFY(!f.list->ColumnEditable(1));
        QVERIFY(f.list->ColumnEditable(2));
        QVERIFY(!f.list->ColumnEditable(7));
    }

    // Opening another cell's editor in code ends the open edit first.
    void editCellAtEndsTheOpenEdit()
    {
        EditFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.page));
        f.list->EditCellAt(0, 1);
        f.Type(QStringLiteral("12"));
        f.list->EditCellAt(4, 3);
        QCOMPARE(f.events, QStringList{"action 0,1 12"});
        QCOMPARE(f.Editor()->text(), QStringLiteral("02"));
    }

    // The rows go while a cell is edited: the edit is gone, with no CellAction.
    void refillDuringAnEdit()
    {
        EditFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.page));
        f.list->EditCellAt(1, 1);
        f.Type(QStringLiteral("33"));
        f.list->RemoveAllRows();
        f.list->AddRow(QStringList{"t", "a", "b", "c"});
        f.list->EditCellAt(0, 2);
        QTest::keyClick(f.Editor(), Qt::Key_Return);
        QTRY_COMPARE(f.events, QStringList{"action 0,2 b"});
    }
};

QTEST_MAIN(TestCellEdit)
#include "tst_celledit.moc"
