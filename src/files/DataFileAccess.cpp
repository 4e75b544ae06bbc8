#include "files/DataFile.h"

#include <QSaveFile>

#include "files/FileAccess.h"
#include "model/Module1.h"

namespace DataFile {

OpenResult ReadFile(QFile& file, QString& ErrorString)
{
    if (file.size() != FileSize)
        return {false, QString::fromLatin1(SizeErrorText)};

    QByteArray buffer(FileSize, Qt::Uninitialized);
    const qint64 got = file.read(buffer.data(), FileSize);
    if (got < 0)
        return {false, QStringLiteral("The file could not be read.\n") + file.errorString()};
    if (got != FileSize)
        return {false, QString::fromLatin1(SizeErrorText)};
    const QString text = OpenBytes(buffer, ErrorString);
    return {Module1::ChkBitError == 0, text};
}

bool SaveBufferOut(const QString& path, QString& reason)
{
    // The temporary file goes beside the file finally written and is renamed
    // onto that very name, which holds no link.
    QString target;
    if (!files::SaveTarget(path, target, reason))
        return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    const QByteArray bytes = BufferOutBytes();
    // A short write is retried, so the system's reason for stopping is what shows.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != bytes.size()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

}  // namespace DataFile
