#pragma once
// Every modal message box and every open / save file dialog goes through this
// one seam, so tests can script the answers.
#include <QString>
#include <memory>

class QWidget;

namespace fw {

enum class BoxIcon { None, Caution, Information };
enum class BoxButtons { Ok, OkCancel };
enum class BoxResult { Ok, Cancel };

// A one-entry file-type filter: display name and extension without the dot,
// e.g. {"Zqd File", "zqd"} shown as "Zqd File (*.zqd)".
struct FileType {
    QString name;
    QString extension;
    QString FilterText() const { return name + " (*." + extension + ")"; }
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // A modal box without a title.
    virtual BoxResult MessageBox(const QString& text, BoxIcon icon, BoxButtons buttons) = 0;
    // The chosen path, or "" when the user cancelled.
    virtual QString OpenFile(const FileType& type) = 0;
    virtual QString SaveFile(const FileType& type, const QString& suggestedName) = 0;

    // The prompts in use: the production form unless a test installed its own.
    static Prompts& Current();
    // Installs `p` (not owned); nullptr goes back to the production form.
    static void Install(Prompts* p);
};

// Convenience wrappers for the common boxes.
inline bool AskOkCancel(const QString& text) {
    return Prompts::Current().MessageBox(text, BoxIcon::Caution, BoxButtons::OkCancel) == BoxResult::Ok;
}
inline void ShowInformation(const QString& text) {
    Prompts::Current().MessageBox(text, BoxIcon::Information, BoxButtons::Ok);
}
inline void ShowCaution(const QString& text) {
    Prompts::Current().MessageBox(text, BoxIcon::Caution, BoxButtons::Ok);
}
inline void ShowPlain(const QString& text) {
    Prompts::Current().MessageBox(text, BoxIcon::None, BoxButtons::Ok);
}

}  // namespace fw
