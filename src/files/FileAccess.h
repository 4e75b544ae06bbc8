#pragma once
// Opening the files the user picked, and finding where a save may write.
// No widgets.
#include <QFile>
#include <QString>

namespace files {

// Whether anything goes by `path` at all: a file, a folder, a named pipe, or
// a link, also one that leads nowhere or round in a loop.
bool NameExists(const QString& path);

// Opens `path` for reading into `file`, but only when it is a regular file
// (or a link to one). Anything else (a folder, a named pipe, a device, a link
// to nothing, a link loop) is refused at once: opening a named pipe for
// reading would wait for a writer for good. On failure `file` stays closed
// and `reason` holds the system's words for it.
bool OpenRegularFile(QFile& file, const QString& path, QString& reason);

// Where a save to `path` writes: `path` itself when nothing or a regular file
// goes by that name, or the regular file a link there leads to (the link
// stays a link). Anything else that goes by the name (a folder, a named pipe,
// a device, a link to nothing, a link loop) is refused with the reason, and
// must then be left as it is. A missing folder is not looked at here: the
// write itself reports it.
bool SaveTarget(const QString& path, QString& target, QString& reason);

}  // namespace files
