#include "dialogs/ServiceCodeStore.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ServiceCode {

namespace {

constexpr const char* Algorithm = "PBKDF2-SHA256";
// About a fifth of a second per log-in here.
constexpr int Iterations = 100000;
int s_iterations = Iterations;
// A damaged or hostile settings file must not freeze the window: a count
// above this would hold it for seconds on end.
constexpr int MostIterations = 10 * Iterations;
constexpr int KeyBytes = 32;
constexpr int SaltBytes = 16;
constexpr int MostSaltBytes = 1024;
// The file holds four short lines; anything much bigger is not ours.
constexpr qint64 MostSettingsBytes = 64 * 1024;
// How long a lock that another live process holds on the settings file is
// waited for before the write is given up.
constexpr int LockWaitMs = 3000;
int s_lockWaitMs = LockWaitMs;

// The settings file itself, with no fallback files: only the file that Store
// made private holds the hash. Constructing QSettings already reads the file,
// so it is checked first.
std::unique_ptr<QSettings> OpenSettings(const QString& path)
{
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

struct StoredHash {
    QByteArray salt;
    QByteArray key;
    int iterations;
};

std::optional<QByteArray> Base64(const QVariant& v)
{
    const QByteArray::FromBase64Result r =
        QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return *r;
}

// Whether the settings file can be read without harm: a regular file of
// modest size. Anything else (a FIFO, whose read would block for ever, a
// device, a huge file) counts as no code configured.
bool SafeToRead(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size <= MostSettingsBytes;
}

std::optional<StoredHash> ReadHash()
{
    const QString path = SettingsPath();
    if (!SafeToRead(path))
        return std::nullopt;
    const std::unique_ptr<QSettings> s = OpenSettings(path);
    s->beginGroup(QStringLiteral("ServiceCode"));
    if (s->value(QStringLiteral("Algorithm")).toString() != QLatin1String(Algorithm))
        return std::nullopt;
    bool ok = false;
    const int iterations = s->value(QStringLiteral("Iterations")).toString().toInt(&ok);
    const std::optional<QByteArray> salt = Base64(s->value(QStringLiteral("Salt")));
    const std::optional<QByteArray> key = Base64(s->value(QStringLiteral("Hash")));
    if (!ok || iterations < 1 || iterations > MostIterations || !salt || !key || salt->isEmpty() ||
        salt->size() > MostSaltBytes || key->size() != KeyBytes)
        return std::nullopt;
    return StoredHash{*salt, *key, iterations};
}

QByteArray Derive(const QString& text, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt, iterations,
                                              KeyBytes);
}

// Looks at every byte whatever the others hold, so the time taken tells
// nothing of where the keys differ.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// A file descriptor closed when it goes.
struct OwnedFd {
    int fd;
    ~OwnedFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The lock QSettings takes beside the settings file while it writes.
QString LockPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath() + QStringLiteral(".lock");
}

// Makes the settings folder and file this user's alone before anything is
// written: the folder is made 0700 and the file 0600 from the start, so that
// neither is ever readable by others whatever the umask, and neither may be a
// symbolic link, someone else's, or anything but a folder and one regular
// file, so that the write cannot be led anywhere else. The folders above are
// the user's own choice.
// The settings lock is taken into `lock` before the file is touched.
// QLockFile waits for ever on anything there but a regular file (it reads a
// FIFO; it retries a folder or a dangling link without end), so such a name
// is refused first, and a live holder is waited for a few seconds only.
bool MakePrivate(const QString& path, QString* why, bool* made, QLockFile& lock)
{
    *made = false;
    auto refuse = [&](const QString& what) {
        if (why)
            *why = QStringLiteral("cannot write %1: %2").arg(path, what);
        return false;
    };
    auto failed = [&](const char* what) {
        return refuse(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(what),
                                                    QString::fromLocal8Bit(std::strerror(errno))));
    };
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return refuse(QStringLiteral("the folder above its folder cannot be made"));
    const QByteArray folderName = QFile::encodeName(folder);
    if (::mkdir(folderName.constData(), 0700) != 0 && errno != EEXIST)
        return failed("its folder cannot be made");
    const OwnedFd dir{::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (dir.fd < 0)
        return errno == ELOOP || errno == ENOTDIR ? refuse(QStringLiteral("its folder is a link or not a folder"))
                                                  : failed("its folder cannot be opened");
    struct stat st {};
    if (::fstat(dir.fd, &st) != 0)
        return failed("its folder cannot be read");
    if (st.st_uid != ::geteuid())
        return refuse(QStringLiteral("its folder belongs to someone else"));
    if ((st.st_mode & 077) != 0 && ::fchmod(dir.fd, 0700) != 0)
        return failed("its folder cannot be made private");

    const QString lockName = QFileInfo(LockPath(path)).fileName();
    if (::fstatat(dir.fd, QFile::encodeName(lockName).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode))
            return refuse(QStringLiteral("its lock file %1 is a symbolic link").arg(lockName));
        if (!S_ISREG(st.st_mode))
            return refuse(QStringLiteral("its lock file %1 is not a regular file").arg(lockName));
        if (st.st_uid != ::geteuid())
            return refuse(QStringLiteral("its lock file %1 belongs to someone else").arg(lockName));
    } else if (errno != ENOENT) {
        return failed("its lock file cannot be read");
    }
    errno = 0;
    if (!lock.tryLock(s_lockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            return refuse(QStringLiteral("the settings file is in use"));
        // Said as a failed write of the file itself is (a full disk, say).
        if (why)
            *why = errno != 0 ? QStringLiteral("cannot write %1: %2")
                                    .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                              : QStringLiteral("cannot write %1").arg(path);
        return false;
    }

    const QByteArray fileName = QFile::encodeName(info.fileName());
    const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    OwnedFd file{::openat(dir.fd, fileName.constData(), flags)};
    if (file.fd < 0 && errno == ENOENT) {
        file.fd = ::openat(dir.fd, fileName.constData(), flags | O_CREAT | O_EXCL, 0600);
        *made = file.fd >= 0;
    }
    if (file.fd < 0)
        return errno == ELOOP ? refuse(QStringLiteral("it is a symbolic link")) : failed("it cannot be opened");
    if (::fstat(file.fd, &st) != 0)
        return failed("it cannot be read");
    if (!S_ISREG(st.st_mode))
        return refuse(QStringLiteral("it is not a regular file"));
    if (st.st_uid != ::geteuid())
        return refuse(QStringLiteral("it belongs to someone else"));
    if (st.st_nlink != 1)
        return refuse(QStringLiteral("it has more than one name (a hard link)"));
    if (st.st_size > MostSettingsBytes)
        return refuse(QStringLiteral("it is too big to be this editor's settings; remove it"));
    if ((st.st_mode & 077) != 0 && ::fchmod(file.fd, 0600) != 0)
        return failed("it cannot be made private");
    return true;
}

}  // namespace

bool IsWellFormed(const QString& code)
{
    return code.size() == 8 && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/krq7-editor/krq7-editor.ini");
}

bool IsConfigured()
{
    return ReadHash().has_value();
}

bool Matches(const QString& typed)
{
    const std::optional<StoredHash> stored = ReadHash();
    if (!stored)
        return false;
    return SameBytes(Derive(typed, stored->salt, stored->iterations), stored->key);
}

bool Store(const QString& code, QString* why)
{
    if (!IsWellFormed(code)) {
        if (why)
            *why = QString::fromLatin1(NotACode);
        return false;
    }
    std::array<quint32, SaltBytes / 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray salt(reinterpret_cast<const char*>(random.data()), SaltBytes);

    const QString path = SettingsPath();
    bool made = false;
    QLockFile lock(LockPath(path));
    if (!MakePrivate(path, why, &made, lock))
        return false;
    const std::unique_ptr<QSettings> s = OpenSettings(path);
    const int iterations = s_iterations;
    s->beginGroup(QStringLiteral("ServiceCode"));
    s->setValue(QStringLiteral("Algorithm"), QString::fromLatin1(Algorithm));
    s->setValue(QStringLiteral("Iterations"), iterations);
    s->setValue(QStringLiteral("Salt"), QString::fromLatin1(salt.toBase64()));
    s->setValue(QStringLiteral("Hash"), QString::fromLatin1(Derive(code, salt, iterations).toBase64()));
    s->endGroup();
    // QSettings takes the same lock itself and would wait for ours for good:
    // it is let go only now, when the write follows at once.
    lock.unlock();
    // QSettings keeps the reason to itself; the call that failed left it in
    // errno.
    errno = 0;
    s->sync();
    const int error = errno;
    // A file that could not be read before is written all the same (a
    // format error); only a failed write stores nothing.
    if (s->status() == QSettings::AccessError) {
        if (made)
            QFile::remove(path);
        if (why)
            *why = error != 0 ? QStringLiteral("cannot write %1: %2")
                                    .arg(s->fileName(), QString::fromLocal8Bit(std::strerror(error)))
                              : QStringLiteral("cannot write %1").arg(s->fileName());
        return false;
    }
    return true;
}

void SetIterationsForTests(int iterations)
{
    s_iterations = iterations > 0 ? std::min(iterations, MostIterations) : Iterations;
}

void SetLockWaitForTests(int milliseconds)
{
    s_lockWaitMs = milliseconds > 0 ? milliseconds : LockWaitMs;
}

}  // namespace ServiceCode
