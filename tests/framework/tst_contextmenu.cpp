#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "support/FrameworkDrivers.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace fw;

namespace {

// A page holding a list of five rows and, in a frame, an oval, each with the
// menu the pages give them: one item "Copy To".
struct MenuFixture {
    QWidget page;
    ListBox* list = new ListBox(2, &page);
    RoundRect* frame = new RoundRect(&page);
    Oval* oval = new Oval(frame);
    ScriptedMenus menus;
    QStringList events;
    bool handled = true;

    MenuFixture()
    {
        page.resize(600, 400);
        Place(list, 10, 10, 260, 300);
        Place(frame, 300, 10, 280, 200);
        Place(oval, 350, 80, 40, 40);
        for (int r = 0; r < 5; ++r)
            list->AddRow(QStringList{QStringLiteral(" P.%1").arg(r + 1), QStringLiteral("title")});
        QObject::connect(list, &ListBox::Change, &page, [this] { events << QStringLiteral("change %1").arg(list->SelectedRowIndex()); });
        for (auto [name, construct, action] :
             {std::tuple{QStringLiteral("list"), &list->ConstructContextualMenu, &list->ContextualMenuAction},
              std::tuple{QStringLiteral("oval"), &oval->ConstructContextualMenu, &oval->ContextualMenuAction}}) {
            *construct = [this, name](QMenu& base, int x, int y) {
                events << QStringLiteral("%1 construct %2,%3").arg(name).arg(x).arg(y);
                base.addAction(QStringLiteral("Copy To"));
            };
            *action = [this, name](const QString& item) {
                events << QStringLiteral("%1 action %2").arg(name, item);
                return handled;
            };
        }
        oval->MouseDown = [this](int x, int y) {
            events << QStringLiteral("oval down %1,%2").arg(x).arg(y);
            return false;
        };
        page.show();
    }

    // A right click through the window, so Qt finds the widget and raises the
    // context-menu event itself.
    void RightClick(QWidget* w, QPoint at)
    {
        QTest::mouseClick(page.windowHandle(), Qt::RightButton, {}, w->mapTo(&page, at));
    }
    QPoint RowPoint(int row) const
    {
        return list->viewport()->mapTo(list, list->visualRect(list->model()->index(row, 1)).center());
    }
};

}  // namespace

class TestContextMenu : public QObject {
    Q_OBJECT

private slots:
    // The chosen item's text arrives, and the list's selection stays where it
    // was: the handlers read the selected row, not the clicked one.
    void listMenuKeepsTheSelection()
    {
        MenuFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.list->SetSelectedRowIndex(1);
        f.events.clear();
        f.menus.Choose(QStringLiteral("Copy To"));
        const QPoint at = f.RowPoint(3);
        f.RightClick(f.list, at);
        QCOMPARE(f.events, (QStringList{QStringLiteral("list construct %1,%2").arg(at.x()).arg(at.y()),
                                        "list action Copy To"}));
        QCOMPARE(f.list->SelectedRowIndex(), 1);
        QCOMPARE(f.menus.Menus().size(), 1);
        QCOMPARE(f.menus.Menus()[0].items, QStringList{"Copy To"});
        QCOMPARE(f.menus.Menus()[0].globalPos, f.list->mapToGlobal(at));
        QCOMPARE(f.menus.UnexpectedCount(), 0);
    }

    // Below the rows and from the keyboard's menu key alike; a dismissed menu
    // raises no action.
    void listMenuAnywhereAndByKey()
    {
        MenuFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        const QRect last = f.list->visualRect(f.list->model()->index(4, 0));
        f.menus.Choose(QString());
        f.RightClick(f.list, f.list->viewport()->mapTo(f.list, QPoint(20, last.bottom() + 40)));
        QCOMPARE(f.events.size(), 1);
        QVERIFY(f.events[0].startsWith("list construct"));

        f.events.clear();
        f.menus.Choose(QStringLiteral("Copy To"));
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(30, 30), f.list->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(f.list, &key);
        QCOMPARE(f.events, (QStringList{"list construct 30,30", "list action Copy To"}));
        QCOMPARE(f.list->SelectedRowIndex(), -1);
        QCOMPARE(f.menus.UnexpectedCount(), 0);
    }

    // A construct hook that adds nothing shows no menu at all.
    void emptyMenuIsNotShown()
    {
        MenuFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.list->ConstructContextualMenu = [&](QMenu&, int, int) { f.events << "empty construct"; };
        f.RightClick(f.list, f.RowPoint(2));
        QCOMPARE(f.events, QStringList{"empty construct"});
        QCOMPARE(f.menus.Menus().size(), 0);
    }

    // On an oval the context click is also a press, raised before the menu
    // is built; the frame behind it sees nothing.
    void ovalMenuFollowsItsPress()
    {
        MenuFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.frame->ConstructContextualMenu = [&](QMenu& base, int, int) {
            f.events << "frame construct";
            base.addAction(QStringLiteral("Frame"));
        };
        f.menus.Choose(QStringLiteral("Copy To"));
        f.RightClick(f.oval, QPoint(12, 14));
        QCOMPARE(f.events, (QStringList{"oval down 12,14", "oval construct 12,14", "oval action Copy To"}));
        QCOMPARE(f.menus.UnexpectedCount(), 0);
    }

    // The page closes while its menu is up (a timer's handler, the window
    // closing): the item chosen then reaches no handler of the gone page.
    void pageClosedWhileItsMenuIsUp()
    {
        struct ClosingMenu : MenuPopup {
            QWidget* page = nullptr;
            QAction* Exec(QMenu& menu, const QPoint&) override
            {
                delete page;
                return menu.actions().value(0);
            }
        };
        for (bool onList : {true, false}) {
            auto* page = new QWidget;
            page->resize(300, 200);
            auto* list = new ListBox(1, page);
            Place(list, 0, 0, 150, 200);
            list->AddRow(QStringLiteral("row"));
            auto* oval = new Oval(page);
            Place(oval, 200, 50, 40, 40);
            int actions = 0;
            for (auto [construct, action] : {std::pair{&list->ConstructContextualMenu, &list->ContextualMenuAction},
                                             std::pair{&oval->ConstructContextualMenu, &oval->ContextualMenuAction}}) {
                *construct = [](QMenu& base, int, int) { base.addAction(QStringLiteral("Copy To")); };
                *action = [&actions](const QString&) { return ++actions > 0; };
            }
            ClosingMenu menus;
            menus.page = page;
            MenuPopup::Install(&menus);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page));
            QPointer<QWidget> alive(page);
            QWidget* target = onList ? list->viewport() : static_cast<QWidget*>(oval);
            const QPoint at(20, 20);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &click);
            MenuPopup::Install(nullptr);
            QCoreApplication::processEvents();
            QVERIFY(!alive);
            QCOMPARE(actions, 0);
        }
    }

    // A control without a menu of its own lets the click go on to its frame.
    void shapeWithoutMenuPassesToItsFrame()
    {
        MenuFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        f.oval->ConstructContextualMenu = nullptr;
        f.frame->ConstructContextualMenu = [&](QMenu& base, int, int) {
            f.events << "frame construct";
            base.addAction(QStringLiteral("Frame"));
        };
        f.frame->ContextualMenuAction = [&](const QString& item) {
            f.events << "frame action " + item;
            return true;
        };
        f.menus.Choose(QStringLiteral("Frame"));
        f.RightClick(f.oval, QPoint(20, 20));
        QCOMPARE(f.events, (QStringList{"oval down 20,20", "frame construct", "frame action Frame"}));
    }
};

QTEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
