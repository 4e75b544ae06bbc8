#include "support/FrameworkDrivers.h"

#include <QAction>
#include <QMenu>

ScriptedMenus::ScriptedMenus()
{
    fw::MenuPopup::Install(this);
}

ScriptedMenus::~ScriptedMenus()
{
    if (&fw::MenuPopup::Current() == this)
        fw::MenuPopup::Install(nullptr);
}

void ScriptedMenus::Choose(const QString& itemText)
{
    m_script << itemText;
}

int ScriptedMenus::UnexpectedCount() const
{
    int n = 0;
    for (const Shown& s : m_shown)
        n += s.unexpected ? 1 : 0;
    return n;
}

QAction* ScriptedMenus::Exec(QMenu& menu, const QPoint& globalPos)
{
    Shown shown;
    shown.globalPos = globalPos;
    QAction* chosen = nullptr;
    const bool scripted = !m_script.isEmpty();
    const QString wanted = scripted ? m_script.takeFirst() : QString();
    for (QAction* a : menu.actions()) {
        if (a->isSeparator())
            continue;
        shown.items << a->text();
        if (!chosen && !wanted.isEmpty() && a->text() == wanted && a->isEnabled())
            chosen = a;
    }
    shown.unexpected = !scripted || (!wanted.isEmpty() && !chosen);
    shown.chosen = chosen ? chosen->text() : QString();
    m_shown << shown;
    return chosen;
}
