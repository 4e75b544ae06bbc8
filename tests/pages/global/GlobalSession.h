#pragma once
// A session on the real editor, as a user works it: a press on a control, a
// choice from a popup's own list, a title typed over; NEW, OPEN and SAVE
// through the transfer page; and what a saved data file holds, read back as
// the changes of the data image it stands for.
#include <QAbstractItemView>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "files/DataFile.h"
#include "framework/Controls.h"
#include "framework/PopupMenu.h"
#include "model/Module1.h"
#include "support/ImageDiff.h"
#include "support/ScriptedPrompts.h"

namespace support {

// A left press and release in the middle of a control.
inline void Press(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// The row reading `text` picked from the popup's own list, with Return.
inline void Pick(fw::PopupMenu* d, const QString& text)
{
    int row = -1;
    for (int r = 0; r < d->RowCount() && row < 0; ++r)
        if (d->RowTextAt(r) == text)
            row = r;
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("no row \"%1\"").arg(text)));
    QVERIFY2(d->isEnabled(), qPrintable(QStringLiteral("\"%1\" offered by a disabled popup").arg(text)));
    d->showPopup();
    d->view()->setCurrentIndex(d->view()->model()->index(row, 0));
    QTest::keyClick(d->view(), Qt::Key_Return);
    QCOMPARE(d->SelectedRowText(), text);
}

// A click into a field, everything in it selected and `text` typed over it.
inline void Retype(fw::TextField* field, const QString& text)
{
    Press(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Where the data bytes of the image lie in a data file: the block's 64 bytes
// after the record's six header bytes.
inline int FileOffset(int area, int item, int offset)
{
    return DataFile::RecordOffset(area, item, offset / DataFile::BlockSize) + 6 + offset % DataFile::BlockSize;
}

// The bytes in which data file `after` differs from `before`, each as the
// change of the image byte it holds (area, item, offset, old, new), in image
// order, so that it compares with ChangedBytes. A difference anywhere else in
// the file (a record's header or end, the length) reads as area -1 with the
// file offset.
inline QList<ByteChange> FileChanges(const QByteArray& before, const QByteArray& after)
{
    QList<ByteChange> out;
    if (before.size() != after.size() || before.size() != DataFile::FileSize) {
        out << ByteChange{-1, 0, -1, int(before.size()), int(after.size())};
        return out;
    }
    QByteArray seen(before.size(), 0);
    for (const Module1::AreaInfo& a : Module1::Areas) {
        for (int item = 0; item < a.items; ++item) {
            for (int off = 0; off < a.bytesPerItem; ++off) {
                const int at = FileOffset(a.area, item, off);
                seen[at] = 1;
                if (before[at] != after[at])
                    out << ByteChange{a.area, item, off, uint8_t(before[at]), uint8_t(after[at])};
            }
        }
    }
    for (int at = 0; at < before.size(); ++at)
        if (!seen[at] && before[at] != after[at])
            out << ByteChange{-1, 0, at, uint8_t(before[at]), uint8_t(after[at])};
    return out;
}

// The real main window, past its opening screen, with no timer running on
// its own; scripted prompts answer its boxes and file dialogs while a
// session lives, and its files go to a folder of its own.
struct EditorSession {
    Main* m = Main::Instance();
    ScriptedPrompts prompts;
    QTemporaryDir dir;

    EditorSession()
    {
        m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
        if (m->Btn_MainGlb->isHidden()) {
            m->DisplayInitial();
            if (!QTest::qWaitForWindowExposed(m))
                qWarning("the main window was not shown");
        }
        m->Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
    }

    // NEW on the transfer page, answered OK: the default image on every page.
    void NewEdit()
    {
        Press(m->Btn_MainTrn);
        prompts.AnswerBox(fw::BoxResult::Ok);
        Press(m->Ctn_Trn1->Btn_TransNew);
    }

    // SAVE on the transfer page into a new file `name`; the file's bytes.
    QByteArray Save(const QString& name)
    {
        Press(m->Btn_MainTrn);
        const QString path = dir.filePath(name);
        prompts.AnswerSave(path);
        Press(m->Ctn_Trn1->Btn_TransSave);
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // OPEN on the transfer page of a file holding `bytes`.
    void Open(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("opened.zqd"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
        f.close();
        Press(m->Btn_MainTrn);
        prompts.AnswerOpen(path);
        Press(m->Ctn_Trn1->Btn_TransOpen);
    }

    // The data file Save would write of the image now.
    static QByteArray FileOfImage()
    {
        DataFile::FileMake();
        return DataFile::BufferOutBytes();
    }
};

}  // namespace support
