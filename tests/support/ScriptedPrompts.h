#pragma once
// A stand-in for the message boxes and file dialogs: while one exists it is
// the installed Prompts. It records every call and answers from a script;
// a call the script does not expect is recorded as unexpected and answered
// Cancel or "".
#include "framework/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ScriptedPrompts : public fw::Prompts {
public:
    enum class Kind { Box, Open, Save };

    struct Call {
        Kind kind = Kind::Box;
        QString text;                              // boxes
        fw::BoxIcon icon = fw::BoxIcon::None;      // boxes
        fw::BoxButtons buttons = fw::BoxButtons::Ok;  // boxes
        QString filter;                            // dialogs: the filter text
        QString suggestedName;                     // save dialogs
        bool unexpected = false;                   // no scripted answer of this kind was next
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // The next box is answered `result`; `during` runs inside the call, before
    // it returns (e.g. a test closes the main window while the box is up).
    void AnswerBox(fw::BoxResult result, std::function<void()> during = {});
    // The next open / save dialog returns `path` ("" for a cancelled dialog).
    void AnswerOpen(const QString& path, std::function<void()> during = {});
    void AnswerSave(const QString& path, std::function<void()> during = {});

    const QList<Call>& Calls() const { return m_calls; }
    // The texts of the boxes shown, in order.
    QStringList BoxTexts() const;
    int UnexpectedCount() const;
    // Answers scripted but never asked for.
    int PendingAnswers() const { return int(m_script.size()); }
    // One line per call, for failure messages.
    QString Describe() const;

    void Clear();

    fw::BoxResult MessageBox(const QString& text, fw::BoxIcon icon, fw::BoxButtons buttons) override;
    QString OpenFile(const fw::FileType& type) override;
    QString SaveFile(const fw::FileType& type, const QString& suggestedName) override;

private:
    struct Answer {
        Kind kind;
        fw::BoxResult result;
        QString path;
        std::function<void()> during;
    };
    // Takes the next answer if it is of `kind`; false (and the call marked
    // unexpected) otherwise.
    bool Take(Kind kind, Answer& out);
    // An open (no suggested name) or save dialog, recorded and answered.
    QString FileDialog(Kind kind, const fw::FileType& type, const QString& suggestedName);

    QList<Call> m_calls;
    QList<Answer> m_script;
};
