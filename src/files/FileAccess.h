#pragma once
// Opening the files the user picked. No widgets.
#include <QFile>
#include <QString>

namespace files {

// Opens `path` for reading into `file`, but only when it is a regular file
// (or a link to one). Anything else (a folder, a named pipe, a device) is
// refused at once: opening a named pipe for reading would wait for a writer
// for good. On failure `file` stays closed and `reason` holds the system's
// words for it.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason);

}  // namespace files
