/*
 * Shows modal message boxes and file dialogs with Qt widgets and turns their outcome into a
 * BoxResult or a path. Callers reach them through Current(), which gives the installed prompts or,
 * without any, the widget form. Each call builds its dialog on the stack and blocks until the user
 * closes it.
 */
#include "framework/Prompts.h"
#include "framework/Seam.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace fw {

namespace {

class WidgetPrompts : public Prompts {
public:
    BoxResult MessageBox(const QString& text, BoxIcon icon, BoxButtons buttons) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QString());
        // A file name or the system's words may hold "<" or "&": never markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (icon) {
        case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case BoxIcon::Caution: box.setIcon(QMessageBox::Warning); break;
        case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
        }
        if (buttons == BoxButtons::OkCancel)
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        else
            box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        // Esc on an OK/Cancel box counts as Cancel. With OK alone, Qt makes that button the escape
        // button too, so closing the box gives Ok.
        return box.clickedButton() == box.button(QMessageBox::Ok) ? BoxResult::Ok : BoxResult::Cancel;
    }

    QString OpenFile(const FileType& type) override
    {
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(type.FilterText());
        return Chosen(dialog);
    }

    QString SaveFile(const FileType& type, const QString& suggestedName) override
    {
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(type.FilterText());
        // Added only to a name typed without a suffix: with extension "zqd", "song" comes back as
        // "song.zqd".
        dialog.setDefaultSuffix(type.extension);
        if (!suggestedName.isEmpty())
            dialog.selectFile(suggestedName);
        return Chosen(dialog);
    }

private:
    static QString Chosen(QFileDialog& dialog)
    {
        // Cancelling gives an empty string, so callers must test for that before using the path.
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QStringList files = dialog.selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }
};

}  // namespace

Prompts& Prompts::Current()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static WidgetPrompts production;
    return Seam<Prompts>::CurrentOr(production);
}

void Prompts::Install(Prompts* p)
{
    Seam<Prompts>::Install(p);
}

}  // namespace fw
