#pragma once
// Test helpers of the service window's tests, usable by any test: a popup
// row chosen as a user chooses it (PopupDrive.h), and a settings folder of
// the test run's own.
#include <QTemporaryDir>

#include "PopupDrive.h"

namespace support {

// For the life of the test program, settings go to a folder of its own (and
// to the same one for the programs it starts), never to the user's. Make it
// first in main(), before anything reads a setting.
class OwnSettingsFolder {
public:
    OwnSettingsFolder() { qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit()); }

private:
    QTemporaryDir m_dir;
};

}  // namespace support
