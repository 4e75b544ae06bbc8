#include "files/FileAccess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why something other than a regular file is refused.
QString NotRegularText(mode_t mode)
{
    return S_ISDIR(mode) ? SystemText(EISDIR) : QStringLiteral("Not a regular file");
}

// The system says "No such file or directory" for a link to nothing, which
// reads wrong for a name the user can see in the folder and wants to save to.
const QString DanglingLinkText = QStringLiteral("Link to a file that does not exist");

}  // namespace

OpenOutcome OpenToRead(QFile& file, const QString& path, QString& reason)
{
    if (path.isEmpty())
        return OpenOutcome::Missing;
    // Opened without waiting and examined through the descriptor itself, so
    // what is tested is what gets read, even if the name changes meanwhile.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Nothing by that name, whether a link led there or not: the same as
        // no name at all.
        if (error == ENOENT || error == ENOTDIR)
            return OpenOutcome::Missing;
        reason = SystemText(error);
        return OpenOutcome::Refused;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = SystemText(errno);
        ::close(fd);
        return OpenOutcome::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = NotRegularText(st.st_mode);
        ::close(fd);
        return OpenOutcome::Refused;
    }
    // A regular file: reads may block as they always do.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return OpenOutcome::Refused;
    }
    return OpenOutcome::Opened;
}

bool SaveTarget(const QString& path, QString& target, QString& reason)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT) {
            reason = SystemText(errno);
            return false;
        }
        target = path;  // a new file
        return true;
    }
    QByteArray resolved = name;
    if (S_ISLNK(st.st_mode)) {
        // The link is resolved once, to a name without links, and only that
        // name is looked at and written from here on: a save replaces the
        // file the link leads to, never the link or whatever a later look
        // at the link would find.
        char* real = ::realpath(name.constData(), nullptr);
        if (!real) {
            reason = errno == ENOENT ? DanglingLinkText : SystemText(errno);
            return false;
        }
        resolved = QByteArray(real);
        std::free(real);
        if (::lstat(resolved.constData(), &st) != 0) {
            reason = SystemText(errno);
            return false;
        }
    }
    // Renaming the new file over a named pipe or a device would silently
    // put a regular file in its place.
    if (!S_ISREG(st.st_mode)) {
        reason = NotRegularText(st.st_mode);
        return false;
    }
    target = QFile::decodeName(resolved);
    return true;
}

}  // namespace files
