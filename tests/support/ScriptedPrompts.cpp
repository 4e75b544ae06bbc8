/*
 * Replaces message boxes and file dialogs with a queue of prepared answers. A test queues them
 * with AnswerBox, AnswerOpen and AnswerSave; each prompt then records a Call, asks Take for the
 * front answer, runs that answer's `during` and returns its result. The three kinds share one
 * queue, so answers must be queued in the order in which the prompts will appear.
 */
#include "support/ScriptedPrompts.h"

ScriptedPrompts::ScriptedPrompts()
{
    fw::Prompts::Install(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    if (&fw::Prompts::Current() == this)
        fw::Prompts::Install(nullptr);
}

void ScriptedPrompts::AnswerBox(fw::BoxResult result, std::function<void()> during)
{
    m_script.append({Kind::Box, result, QString(), std::move(during)});
}

void ScriptedPrompts::AnswerOpen(const QString& path, std::function<void()> during)
{
    // FileDialog reads only the path, so the box result is a filler here and in AnswerSave.
    m_script.append({Kind::Open, fw::BoxResult::Cancel, path, std::move(during)});
}

void ScriptedPrompts::AnswerSave(const QString& path, std::function<void()> during)
{
    m_script.append({Kind::Save, fw::BoxResult::Cancel, path, std::move(during)});
}

QStringList ScriptedPrompts::BoxTexts() const
{
    QStringList texts;
    for (const Call& c : m_calls)
        if (c.kind == Kind::Box)
            texts << c.text;
    return texts;
}

int ScriptedPrompts::UnexpectedCount() const
{
    int n = 0;
    for (const Call& c : m_calls)
        n += c.unexpected ? 1 : 0;
    return n;
}

QString ScriptedPrompts::Describe() const
{
    // Both tables are indexed by enum value, so their order must match Kind and fw::BoxIcon, and a
    // new enumerator needs an entry here.
    static const char* const kinds[] = {"box", "open", "save"};
    static const char* const icons[] = {"none", "caution", "information"};
    QStringList lines;
    for (const Call& c : m_calls) {
        QString line = QString::fromLatin1(kinds[int(c.kind)]);
        if (c.kind == Kind::Box)
            line += QStringLiteral(" [%1, %2] \"%3\"")
                        .arg(QString::fromLatin1(icons[int(c.icon)]),
                             c.buttons == fw::BoxButtons::Ok ? QStringLiteral("ok") : QStringLiteral("ok/cancel"),
                             c.text);
        else
            line += QStringLiteral(" [%1] \"%2\"").arg(c.filter, c.suggestedName);
        if (c.unexpected)
            line += QStringLiteral(" UNEXPECTED");
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

void ScriptedPrompts::Clear()
{
    // The object stays installed, so a prompt shown after this is unexpected until a new answer is
    // queued.
    m_calls.clear();
    m_script.clear();
}

// Needs the current call to be the last one in m_calls, since that is the entry it marks. An
// answer of another kind stays at the front: if a save answer is queued and a box appears, the box
// is unexpected and the save answer still waits.
bool ScriptedPrompts::Take(Kind kind, Answer& out)
{
    if (m_script.isEmpty() || m_script.first().kind != kind) {
        m_calls.last().unexpected = true;
        return false;
    }
    out = m_script.takeFirst();
    return true;
}

fw::BoxResult ScriptedPrompts::MessageBox(const QString& text, fw::BoxIcon icon, fw::BoxButtons buttons)
{
    Call call;
    call.kind = Kind::Box;
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    // Recorded before `during` runs, so prompts shown from inside it are listed after this one.
    m_calls.append(call);
    Answer answer;
    if (!Take(Kind::Box, answer))
        return fw::BoxResult::Cancel;
    // The action may show further prompts; the answer is already taken.
    if (answer.during)
        answer.during();
    // An Ok-only box has no Cancel to give.
    return buttons == fw::BoxButtons::Ok ? fw::BoxResult::Ok : answer.result;
}

QString ScriptedPrompts::OpenFile(const fw::FileType& type)
{
    return FileDialog(Kind::Open, type, QString());
}

QString ScriptedPrompts::SaveFile(const fw::FileType& type, const QString& suggestedName)
{
    return FileDialog(Kind::Save, type, suggestedName);
}

QString ScriptedPrompts::FileDialog(Kind kind, const fw::FileType& type, const QString& suggestedName)
{
    Call call;
    call.kind = kind;
    call.filter = type.FilterText();
    call.suggestedName = suggestedName;
    m_calls.append(call);
    Answer answer;
    // The caller gets the same empty path as from a scripted cancel; only the call's `unexpected`
    // flag tells the two apart.
    if (!Take(kind, answer))
        return QString();
    if (answer.during)
        answer.during();
    return answer.path;
}
