/*
 * Handlers that start a new edit, read a data file in or save one. Each returns at once while
 * TransferBusy is set, so a running load, dump or firmware update never has the data changed under
 * it from here. An opened file goes through OpenToRead and then DataFile::ReadFile, and
 * DisplayLoad runs only when the result is taken.
 */
#include "device/Ctn_Trn.h"

#include <QFile>

#include "files/DataFile.h"
#include "files/FileAccess.h"
#include "framework/MainSeam.h"
#include "framework/Prompts.h"
#include "model/Module1.h"

namespace {

const fw::FileType DataFileType{QStringLiteral("Zqd File"), QStringLiteral("zqd")};

}  // namespace

void Ctn_Trn::Btn_TransNew_Action()
{
    if (TransferBusy)
        return;
    if (fw::AskOkCancel(QStringLiteral("Start a new edit with default setting.")))
        fw::MainWindow().DisplayNew();
}

void Ctn_Trn::Btn_TransOpen_Action()
{
    if (TransferBusy)
        return;
    const QString path = fw::Prompts::Current().OpenFile(DataFileType);
    // Cleared before the outcome is known, so a cancelled dialog also drops the error left by an
    // earlier file; Refused sets it again.
    Module1::ChkBitError = 0;
    QFile file;
    QString reason;
    switch (files::OpenToRead(file, path, reason)) {
    case files::OpenOutcome::Missing:
        return;  // as a cancel: nothing read, nothing shown
    case files::OpenOutcome::Refused:
        Module1::ChkBitError = 1;
        fw::ShowPlain(QStringLiteral("The file could not be opened.\n") + reason);
        return;
    case files::OpenOutcome::Opened:
        break;
    }

    const DataFile::OpenResult result = DataFile::ReadFile(file, ErrorString);
    Module1::ChkBitError = result.taken ? 0 : 1;
    if (!result.taken) {
        fw::ShowPlain(result.text);
        return;
    }
    fw::MainWindow().DisplayLoad();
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
    if (!DataFile::SaveBufferOut(path, reason))
        fw::ShowCaution(QStringLiteral("The file could not be saved.\n") + reason);
}
