#pragma once
// Names the data OPEN and the firmware OPEN may be handed by their dialog,
// when what goes by the name has changed since the dialog looked at it. Both
// answer each alike: a name that leads to no file ends like a cancelled
// dialog, without a word; a name that is there but cannot be read as a file
// is refused with the system's reason.
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "NamedPipe.h"

namespace opens {

struct OpenName {
    const char* row;
    QString kind;
    QString reason;  // empty: taken like a cancel
};

inline QList<OpenName> OpenNames()
{
    const QString notAFile = QStringLiteral("Not a regular file");
    const QString isFolder = QString::fromLocal8Bit(std::strerror(EISDIR));
    return {
        {"cancelled dialog", QStringLiteral("cancel"), QString()},
        {"nothing by that name", QStringLiteral("missing"), QString()},
        {"a link to nothing", QStringLiteral("dangling"), QString()},
        {"a link to a link to nothing", QStringLiteral("dangling2"), QString()},
        {"a name under a regular file", QStringLiteral("underfile"), QString()},
        {"a link loop", QStringLiteral("loop"), QString::fromLocal8Bit(std::strerror(ELOOP))},
        {"a folder", QStringLiteral("folder"), isFolder},
        {"a link to a folder", QStringLiteral("folderlink"), isFolder},
        {"a named pipe", QStringLiteral("pipe"), notAFile},
        {"a link to a named pipe", QStringLiteral("pipelink"), notAFile},
        {"a device node", QStringLiteral("device"), notAFile},
    };
}

// Puts what `kind` names into `folder` under a name ending in `extension`.
// Path() is the name to answer the dialog with ("" for a cancel); Made() is
// false when this system cannot make it (a device node needs root).
class PlantedName {
public:
    PlantedName(const QString& folder, const QString& kind, const QString& extension)
    {
        const QDir dir(folder);
        const QString name = QStringLiteral("picked.") + extension;
        const QString gone = QStringLiteral("gone.") + extension;
        m_path = dir.filePath(name);
        if (kind == QStringLiteral("cancel")) {
            m_path.clear();
        } else if (kind == QStringLiteral("missing")) {
            m_path = dir.filePath(gone);
        } else if (kind == QStringLiteral("dangling")) {
            m_made = Link(gone, m_path);
        } else if (kind == QStringLiteral("dangling2")) {
            m_made = Link(gone, dir.filePath(QStringLiteral("middle"))) && Link(QStringLiteral("middle"), m_path);
        } else if (kind == QStringLiteral("underfile")) {
            QFile plain(dir.filePath(QStringLiteral("plain.txt")));
            m_made = plain.open(QIODevice::WriteOnly) && plain.write("plain") == 5;
            m_path = dir.filePath(QStringLiteral("plain.txt/") + name);
        } else if (kind == QStringLiteral("loop")) {
            m_made = Link(QStringLiteral("other.") + extension, m_path) &&
                     Link(name, dir.filePath(QStringLiteral("other.") + extension));
        } else if (kind == QStringLiteral("folder")) {
            m_made = dir.mkdir(name);
        } else if (kind == QStringLiteral("folderlink")) {
            m_made = dir.mkdir(QStringLiteral("folder")) && Link(QStringLiteral("folder"), m_path);
        } else if (kind == QStringLiteral("pipe") || kind == QStringLiteral("pipelink")) {
            const bool direct = kind == QStringLiteral("pipe");
            m_pipe = std::make_unique<support::NamedPipe>(direct ? m_path : dir.filePath(QStringLiteral("pipe")));
            m_made = m_pipe->Made() && (direct || Link(QStringLiteral("pipe"), m_path));
        } else if (kind == QStringLiteral("device")) {
            // A node of the null device: harmless should anything read it.
            m_made = ::mknod(QFile::encodeName(m_path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        } else {
            m_made = false;
        }
    }

    const QString& Path() const { return m_path; }
    bool Made() const { return m_made; }
    // The OPEN waited on the named pipe.
    bool Froze() const { return m_pipe && m_pipe->Froze(); }

private:
    static bool Link(const QString& to, const QString& name)
    {
        return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(name).constData()) == 0;
    }

    QString m_path;
    bool m_made = true;
    std::unique_ptr<support::NamedPipe> m_pipe;
};

}  // namespace opens
