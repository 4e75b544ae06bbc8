#pragma once
// Drivers for the framework's nested loops, for tests of the framework and of
// the pages: a scripted context menu, and whole row drags on a list box sent
// as real drag-and-drop events.
#include "framework/ContextMenu.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// While one exists it shows every context menu instead of a real popup: it
// records the items offered and answers from a script. A menu the script does
// not expect, or whose scripted item it does not hold, is recorded as
// unexpected and dismissed.
class ScriptedMenus : public fw::MenuPopup {
public:
    struct Shown {
        QStringList items;  // the texts of the menu's items, separators left out
        QPoint globalPos;
        QString chosen;     // "" when dismissed
        bool unexpected = false;
    };

    ScriptedMenus();
    ~ScriptedMenus() override;
    ScriptedMenus(const ScriptedMenus&) = delete;
    ScriptedMenus& operator=(const ScriptedMenus&) = delete;

    // The next menu chooses the item with this text; "" dismisses it.
    void Choose(const QString& itemText);

    const QList<Shown>& Menus() const { return m_shown; }
    int UnexpectedCount() const;
    int PendingAnswers() const { return int(m_script.size()); }

    QAction* Exec(QMenu& menu, const QPoint& globalPos) override;

private:
    QList<Shown> m_shown;
    QStringList m_script;
};
