#pragma once
// Test hook: when a test points CallLogForTests at a list, the pages and the
// main window append the name of each display and notification step they run,
// so a test can check their order. Off (null) in the program.
#include <QStringList>

namespace pages {

inline QStringList* CallLogForTests = nullptr;

inline void LogCall(const QString& name)
{
    if (CallLogForTests)
        CallLogForTests->append(name);
}

}  // namespace pages
