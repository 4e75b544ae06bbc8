#include "core/TerminalReader.h"

#include <QString>
#include <csignal>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "dialogs/ServiceCodeStore.h"

namespace ServiceCode {

namespace {

// The terminal whose echo is off, for a signal that ends the program
// meanwhile (Ctrl-C at the prompt): its echo goes back on first.
termios s_loudTerminal{};
volatile sig_atomic_t s_quietFd = -1;
constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void EchoOnAndEnd(int sig)
{
    if (s_quietFd >= 0)
        tcsetattr(s_quietFd, TCSANOW, &s_loudTerminal);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Turns the echo of a terminal off for its life; does nothing to anything
// that is not a terminal.
class QuietTerminal {
public:
    explicit QuietTerminal(std::FILE* in) : m_fd(fileno(in))
    {
        m_on = isatty(m_fd) && tcgetattr(m_fd, &m_saved) == 0;
        if (m_on) {
            s_loudTerminal = m_saved;
            s_quietFd = m_fd;
            struct sigaction restore {};
            restore.sa_handler = EchoOnAndEnd;
            sigemptyset(&restore.sa_mask);
            // A signal the program was started to ignore stays ignored.
            for (size_t i = 0; i < std::size(EndingSignals); ++i)
                if (sigaction(EndingSignals[i], nullptr, &m_before[i]) == 0 && m_before[i].sa_handler != SIG_IGN)
                    sigaction(EndingSignals[i], &restore, nullptr);
            termios quiet = m_saved;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(m_fd, TCSAFLUSH, &quiet);
        }
    }
    ~QuietTerminal()
    {
        if (m_on) {
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
            for (size_t i = 0; i < std::size(EndingSignals); ++i)
                sigaction(EndingSignals[i], &m_before[i], nullptr);
            s_quietFd = -1;
        }
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    bool IsTerminal() const { return m_on; }

private:
    int m_fd;
    termios m_saved{};
    bool m_on = false;
    struct sigaction m_before[std::size(EndingSignals)] {};
};

// One line of `in` without its line end, at most 64 characters kept (a longer
// line is no code anyway); false when the input ended before anything came.
// The prompt is for a terminal only.
bool ReadLine(std::FILE* in, std::FILE* messages, const QuietTerminal& terminal, const char* prompt,
              std::string& line)
{
    if (terminal.IsTerminal()) {
        std::fputs(prompt, messages);
        std::fflush(messages);
    }
    line.clear();
    bool any = false;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < 64)
            line.push_back(static_cast<char>(c));
    }
    if (terminal.IsTerminal())
        std::fputs("\n", messages);  // the Return typed was not echoed
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

}  // namespace

int SetFromInput(int extraArgs, std::FILE* in, std::FILE* messages)
{
    auto fail = [messages](const char* why) {
        std::fprintf(messages, "krq7-editor: %s; nothing stored.\n", why);
        return 1;
    };
    if (extraArgs != 0) {
        std::fputs("krq7-editor: --set-service-code takes no arguments: it reads the code from standard input.\n",
                   messages);
        return 2;
    }
    std::string first;
    std::string again;
    {
        // One quiet stretch for both lines, so that nothing typed ahead is
        // flushed between them.
        const QuietTerminal terminal(in);
        if (!ReadLine(in, messages, terminal, "Service code (8 digits): ", first))
            return fail("no service code given");
        if (!IsWellFormed(QString::fromLatin1(first.data(), qsizetype(first.size()))))
            return fail(NotACode);
        if (!ReadLine(in, messages, terminal, "The same code again: ", again))
            return fail("the code was not given a second time");
    }
    if (again != first)
        return fail("the two codes differ");
    QString why;
    if (!Store(QString::fromLatin1(first.c_str()), &why))
        return fail(why.toLocal8Bit().constData());
    std::fputs("Service code stored.\n", messages);
    return 0;
}

}  // namespace ServiceCode
