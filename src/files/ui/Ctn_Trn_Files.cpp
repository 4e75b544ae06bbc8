#include "device/Ctn_Trn.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/Main.h"
#include "files/DataFile.h"
#include "framework/Prompts.h"
#include "model/Module1.h"

namespace {

const fw::FileType DataFileType{QStringLiteral("Zqd File"), QStringLiteral("zqd")};

// Writes the file image in BufferOut through a temporary file that replaces
// `path` only once everything is on disk, so a failed save keeps the old file.
bool WriteDataFile(const QString& path, QString& reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    const QByteArray bytes = DataFile::BufferOutBytes();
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

// Reads the whole file in one call. On failure `bytes` stays empty and the
// text to show is returned; an empty text means the file was read whole.
QString ReadDataFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The file could not be opened.\n") + file.errorString();
    if (file.size() != DataFile::FileSize)
        return QString::fromLatin1(DataFile::SizeErrorText);

    QByteArray buffer(DataFile::FileSize, Qt::Uninitialized);
    const qint64 got = file.read(buffer.data(), DataFile::FileSize);
    if (got < 0)
        return QStringLiteral("The file could not be read.\n") + file.errorString();
    if (got != DataFile::FileSize)
        return QString::fromLatin1(DataFile::SizeErrorText);
    bytes = buffer;
    return QString();
}

}  // namespace

void Ctn_Trn::Btn_TransNew_Action()
{
    if (TransferBusy)
        return;
    if (fw::AskOkCancel(QStringLiteral("Start a new edit with default setting.")))
        Main::Instance()->DisplayNew();
}

void Ctn_Trn::Btn_TransOpen_Action()
{
    if (TransferBusy)
        return;
    const QString path = fw::Prompts::Current().OpenFile(DataFileType);
    Module1::ChkBitError = 0;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;

    QByteArray bytes;
    QString text = ReadDataFile(path, bytes);
    if (text.isEmpty())
        text = DataFile::OpenBytes(bytes, ErrorString);
    else
        Module1::ChkBitError = 1;

    if (Module1::ChkBitError == 1) {
        fw::ShowPlain(text);
        return;
    }
    Main::Instance()->DisplayLoad();
}

void Ctn_Trn::Btn_TransSave_Action()
{
    if (TransferBusy)
        return;
    // The image is built before the dialog, also when the user then cancels.
    DataFile::FileMake();
    const QString path = fw::Prompts::Current().SaveFile(DataFileType, QString());
    if (path.isEmpty())
        return;
    QString reason;
    if (!WriteDataFile(path, reason))
        fw::ShowCaution(QStringLiteral("The file could not be saved.\n") + reason);
}
