#pragma once
// Opening the files the user picked, and finding where a save may write.
// No widgets.
#include <QFile>
#include <QString>

namespace files {

// What became of a name picked for reading.
enum class OpenOutcome {
    Opened,   // `file` is open for reading a regular file (or one a link leads to)
    Missing,  // no name picked, or no file by that name: also a link that leads
              // nowhere, or a path through a folder that is not there or a
              // file that is not a folder. Taken like a cancelled dialog.
    Refused,  // something is there but cannot be read as a file: a folder, a
              // named pipe, a device, a link loop, no permission. `reason` holds
              // the system's words for it.
};

// Opens `path` for reading into `file` when it is a regular file. Anything
// else is refused at once: opening a named pipe for reading would wait for a
// writer for good. Unless Opened, `file` stays closed.
OpenOutcome OpenToRead(QFile& file, const QString& path, QString& reason);

// Where a save to `path` writes: `path` itself when nothing or a regular file
// goes by that name, or the regular file a link there leads to (the link
// stays a link). Anything else that goes by the name (a folder, a named pipe,
// a device, a link to nothing, a link loop) is refused with the reason, and
// must then be left as it is. A missing folder is not looked at here: the
// write itself reports it.
bool SaveTarget(const QString& path, QString& target, QString& reason);

}  // namespace files
