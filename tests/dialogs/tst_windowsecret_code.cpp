// The service code setting: `krq7-editor --set-service-code` and the settings
// file it writes, which holds a salted hash and never the code.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "NamedPipe.h"
#include "SecretSupport.h"
#include "core/TerminalReader.h"
#include "dialogs/ServiceCodeStore.h"

namespace {

// Hashes quick to make; one test and the program itself use the real count.
constexpr int QuickIterations = 1000;
// A held settings lock given up on soon; the program itself waits the real
// time.
constexpr int QuickLockWaitMs = 100;

// Draws below 100000000 and pads with zeros to eight places, so a draw of 42 gives "00000042". Two
// calls can give the same code, so a test that needs two different ones has to compare them, as
// setFromInput does.
QString RandomCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(100000000), 8, 10, QLatin1Char('0'));
}

// A file that is absent or cannot be opened gives the same empty array as an empty file. The
// before-and-after comparisons rely on this for the rows with no code stored yet; a test that must
// tell the two apart needs its own check that the file exists.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from the function they stand in, so this must be void, and a failure
// here marks the test as failed while the caller still goes on to its next line.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What a stream holds from its start.
QByteArray Contents(std::FILE* f)
{
    // The stream was last written to; it has to be flushed and moved before it may be read.
    std::fflush(f);
    std::rewind(f);
    QByteArray out;
    char buf[256];
    // Reads in pieces until nothing more comes: 600 bytes arrive as 256, 256 and 88, and the next
    // read gives 0 and ends the loop.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        out.append(buf, qsizetype(n));
    return out;
}

// While it lives: should anything wait on a FIFO at `path` for more than a
// few seconds, a writer comes by again and again so that each wait ends; the
// test then fails, rather than hanging.
class FifoWatchdog {
public:
    // The thread starts in the initializer list and uses the object at once through the captured
    // `this`, so what it reads must have been initialized by then.
    explicit FifoWatchdog(const QString& path)
        : m_name(QFile::encodeName(path)), m_thread([this] {
              // 500 naps of 10 ms are about five seconds of grace, cut short as soon as the
              // destructor sets m_done. A call under test that returns in that time meets no
              // writer at all.
              for (int i = 0; i < 500 && !m_done; ++i)
                  usleep(10000);
              while (!m_done) {
                  // Without O_NONBLOCK this open would itself wait for a reader. With it, the open
                  // of a FIFO fails at once while nobody is reading, so a descriptor means that
                  // somebody is waiting at the other end.
                  const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      // Set before the close: the close gives the waiting reader its end of file,
                      // and by the time its read returns the flag is already up for the test to
                      // see.
                      m_released = true;
                      ::close(fd);
                  }
                  usleep(10000);
              }
          })
    {
    }
    // The order matters: the join would not end without the flag. It takes about one more nap of
    // 10 ms at most. Destroying a std::thread that is still joinable would end the whole test
    // program.
    ~FifoWatchdog()
    {
        m_done = true;
        m_thread.join();
    }
    // The thread keeps a pointer to this very object, so a copy would have no thread of its own to
    // stand for.
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    // Ask after the calls under test but inside the watchdog's scope, as the callers do; true
    // means that one of those calls had to be helped out of a wait.
    bool Released() const { return m_released; }

private:
    QByteArray m_name;
    // Written by the test's thread and read by the watchdog's; m_released goes the other way. Both
    // are atomic because no lock guards them.
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    // Declared last on purpose: members are initialized in the order of declaration, so the name
    // and both flags are ready before the thread begins to use them.
    std::thread m_thread;
};

}  // namespace

// Tests the service code store both in this process, through the ServiceCode functions, and by
// running the built program on the same settings folder. Qt Test calls init before and cleanup
// after each test function, and for each row of its `_data` function, so a row starts with no code
// stored and does not depend on the rows before it. Most tests follow one pattern: prepare the
// file, folder or lock, note what is there, try to store a code, then compare the exit status, the
// message and what is on disk.
class TestServiceCode : public QObject {
    Q_OBJECT

private:
    // The settings file, asked from the store itself in init, so the tests look at the same file
    // that the store writes.
    QString path;

private slots:
    void init();
    void cleanup();

    void setFromInput_data();
    void setFromInput();
    void storedHashIsSaltedAndPrivate();
    void privateWhateverTheUmask();
    void failedWriteSaysWhy_data();
    void failedWriteSaysWhy();
    void damagedSettingsLockTheWindow_data();
    void damagedSettingsLockTheWindow();
    void unreadableSettingsLockTheWindow_data();
    void unreadableSettingsLockTheWindow();
    void unsafeSettingsPathsAreNotWritten_data();
    void unsafeSettingsPathsAreNotWritten();
    void terminalDoesNotEchoTheCode();
    void interruptedPromptGivesTheEchoBack();
    void theProgramSetsTheCode();
    void unsafeLockNamesAreRefused_data();
    void unsafeLockNamesAreRefused();
    void heldLockIsGivenUp_data();
    void heldLockIsGivenUp();
    void theProgramGivesUpOnAHeldLock();
    void leftLocksAreTakenOver_data();
    void leftLocksAreTakenOver();
};

void TestServiceCode::init()
{
    path = ServiceCode::SettingsPath();
    // A fresh settings folder; a link in its place is removed, never followed.
    const QString folder = QFileInfo(path).absolutePath();
    // The row "the folder a link to a folder elsewhere" leaves such a link behind.
    // removeRecursively would be the wrong tool for it; for a real folder it also succeeds when
    // there is none, as on a first run.
    if (QFileInfo(folder).isSymLink())
        QVERIFY(QFile::remove(folder));
    else
        QVERIFY(QDir(folder).removeRecursively());
    // Many tests expect "not configured" after a refused write; that proves something only if it
    // was so at the start.
    QVERIFY(!ServiceCode::IsConfigured());
}

void TestServiceCode::cleanup()
{
    // A FIFO left by a failed test would hold up the next one.
    const QFileInfo left(path);
    // QFileInfo follows links, so a link to nothing does not count as existing here and is left to
    // the next init, which removes the whole folder.
    if (left.exists() && !left.isFile() && !left.isDir())
        QFile::remove(path);
}

// Status 0 means stored, 1 means the input was refused and 2 that the command was called wrongly.
// The placeholders are filled in by setFromInput, since the codes are drawn anew for each row.
void TestServiceCode::setFromInput_data()
{
    QTest::addColumn<QByteArray>("input");  // %c the new code, %e the one stored before
    QTest::addColumn<int>("extraArgs");
    QTest::addColumn<int>("status");
    QTest::newRow("twice the same") << QByteArray("%c\n%c\n") << 0 << 0;
    QTest::newRow("no line end at the end") << QByteArray("%c\n%c") << 0 << 0;
    QTest::newRow("CR LF line ends") << QByteArray("%c\r\n%c\r\n") << 0 << 0;
    QTest::newRow("the same as before") << QByteArray("%e\n%e\n") << 0 << 0;
    QTest::newRow("two different codes") << QByteArray("%c\n%e\n") << 0 << 1;
    QTest::newRow("once only") << QByteArray("%c\n") << 0 << 1;
    QTest::newRow("nothing") << QByteArray() << 0 << 1;
    QTest::newRow("empty lines") << QByteArray("\n\n") << 0 << 1;
    QTest::newRow("seven digits") << QByteArray("1234567\n1234567\n") << 0 << 1;
    // The first eight digits are a valid code and both lines agree, so reading just eight
    // characters of a line would wrongly accept this.
    QTest::newRow("nine digits") << QByteArray("%c0\n%c0\n") << 0 << 1;
    QTest::newRow("a blank first") << QByteArray(" %c\n %c\n") << 0 << 1;
    QTest::newRow("a blank after") << QByteArray("%c \n%c \n") << 0 << 1;
    QTest::newRow("letters") << QByteArray("abcdefgh\nabcdefgh\n") << 0 << 1;
    // Eight bytes, as long as a code, but none of them is an ASCII digit.
    QTest::newRow("other digits") << QByteArray("\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\n") << 0 << 1;
    // The line after the long one is a valid code. It must not be stored on its own, nor may the
    // rest of an overlong line be taken for the repeat.
    QTest::newRow("a very long line") << QByteArray(100000, '7') + "\n%c\n" << 0 << 1;
    // The literal is in two parts because "\05" would be read as one octal escape. The length is
    // given because the array would otherwise end at the NUL: 4 digits, the NUL, 4 digits and the
    // line end make 10.
    QTest::newRow("a NUL inside") << QByteArray("1234\0" "5678\n", 10) << 0 << 1;
    // The input alone would be accepted, so it is the extra argument that causes the refusal.
    QTest::newRow("an argument") << QByteArray("%c\n%c\n") << 1 << 2;
}

// Stores one code first, so a refused input has something it could spoil: the file must then be
// unchanged byte for byte and the earlier code still match.
void TestServiceCode::setFromInput()
{
    QFETCH(QByteArray, input);
    QFETCH(int, extraArgs);
    QFETCH(int, status);
    const QString earlier = RandomCode();
    QString code = RandomCode();
    while (code == earlier)
        code = RandomCode();
    QVERIFY(ServiceCode::Store(earlier));
    const QByteArray before = ReadAll(path);
    // The codes are all digits, so filling in %c cannot create a %e for the second replacement to
    // find.
    input.replace("%c", code.toLatin1()).replace("%e", earlier.toLatin1());
    // The code that a successful row should leave: for "%e\n%e\n" it is the earlier one, otherwise
    // the new one. Rows that are refused do not use it.
    const QString stored = input.startsWith(earlier.toLatin1()) ? earlier : code;

    std::FILE* in = std::tmpfile();
    std::FILE* messages = std::tmpfile();
    QVERIFY(in && messages);
    std::fwrite(input.constData(), 1, size_t(input.size()), in);
    std::rewind(in);
    const int got = ServiceCode::SetFromInput(extraArgs, in, messages);
    // Read before the close, since a file from tmpfile is gone once it is closed.
    const QByteArray said = Contents(messages);
    std::fclose(in);
    std::fclose(messages);

    QCOMPARE(got, status);
    // Every outcome is said in a line, and the code is never printed.
    QVERIFY(said.endsWith('\n'));
    QVERIFY(!said.contains(code.toLatin1()));
    QVERIFY(!said.contains(earlier.toLatin1()));
    if (status == 0) {
        QVERIFY(ServiceCode::Matches(stored));
        // With a new code the old one must stop working; for the row that sets the same code
        // again, both sides are true.
        QCOMPARE(ServiceCode::Matches(earlier), stored == earlier);
        QVERIFY(ReadAll(path) != before);  // a new salt even for the same code
    } else {
        // The first wording belongs to refused input, the second to the row with an extra
        // argument.
        QVERIFY(said.contains("nothing stored") || said.contains("no arguments"));
        QCOMPARE(ReadAll(path), before);
        QVERIFY(ServiceCode::Matches(earlier));
    }
}

void TestServiceCode::storedHashIsSaltedAndPrivate()
{
    // The real count here, as the program stores it.
    ServiceCode::SetIterationsForTests(0);
    const QString code = RandomCode();
    QVERIFY(ServiceCode::Store(code));
    const QByteArray first = ReadAll(path);
    QVERIFY(ServiceCode::Store(code));
    const QByteArray second = ReadAll(path);
    // The count is a setting of the whole process, so it goes back to the quick one for the tests
    // that follow.
    ServiceCode::SetIterationsForTests(QuickIterations);

    for (const QByteArray& text : {first, second}) {
        QVERIFY(!text.contains(code.toLatin1()));
        // Binary values can be written as base64 in the file, so a code that was merely encoded,
        // not hashed, would pass the check before this one.
        QVERIFY(!text.contains(code.toLatin1().toBase64()));
        QVERIFY(text.contains("PBKDF2-SHA256"));
    }
    // The same code, another salt: nothing in the file repeats but the names.
    auto line = [](const QByteArray& text, const char* key) {
        // Gives the whole line, name included, or an empty array when no line starts with the key.
        for (const QByteArray& l : text.split('\n'))
            if (l.startsWith(key))
                return l;
        return QByteArray();
    };
    // Without this, a salt missing from one of the two files would count as a different salt
    // below.
    QVERIFY(!line(first, "Salt=").isEmpty());
    QVERIFY(line(first, "Salt=") != line(second, "Salt="));
    QVERIFY(line(first, "Hash=") != line(second, "Hash="));
    // A strong derivation: not fewer rounds than PBKDF2 is worth with.
    QVERIFY(line(first, "Iterations=").mid(11).toInt() >= 100000);
    QVERIFY(ServiceCode::Matches(code));
    // A blank is not trimmed away when a code is checked.
    QVERIFY(!ServiceCode::Matches(code + QLatin1Char(' ')));

    // A code that is not 8 digits is refused and stores nothing.
    QString why;
    QVERIFY(!ServiceCode::Store(code.left(7), &why));
    QVERIFY(why.contains(QStringLiteral("8 decimal digits")));
    QCOMPARE(ReadAll(path), second);

    // A settings file that cannot be written: a failure, and no code set.
    QVERIFY(QFile::remove(path));
    // A folder under the file's name blocks the write even for root, whom permission bits would
    // not stop.
    QVERIFY(QDir().mkpath(path));
    why.clear();
    QVERIFY(!ServiceCode::Store(code, &why));
    QVERIFY(why.contains(QStringLiteral("cannot write")));
    // rmdir removes just an empty folder, so this also shows that the failed write left nothing
    // inside.
    QVERIFY(QDir().rmdir(path));
    QVERIFY(!QFileInfo::exists(path));
}

// Mode bits of a path, for the owner, group and others.
mode_t ModeOf(const QString& p)
{
    struct stat st {};
    // lstat looks at a link itself and not at its target. On failure the result is 07777, which no
    // value masked with 0777 can equal, so a missing path fails the comparison.
    return ::lstat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_mode & 0777 : 07777;
}

void TestServiceCode::privateWhateverTheUmask()
{
    const QString folder = QFileInfo(path).absolutePath();
    // Made new under the loosest umask: private from the first byte on.
    const mode_t was = ::umask(0);
    // The results are collected first and checked after the umask is back: a failing QVERIFY
    // returns at once and would leave umask 0 to the tests that follow.
    const bool stored = ServiceCode::Store(RandomCode());
    const mode_t folderMode = ModeOf(folder);
    const mode_t fileMode = ModeOf(path);
    // Hidden and system entries are listed too, so a temporary file or a lock left behind would
    // show.
    QStringList others = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    ::umask(was);
    QVERIFY(stored);
    // Under umask 0 nothing is masked away, so these modes can come only from the store asking for
    // them.
    QCOMPARE(folderMode, mode_t(0700));
    QCOMPARE(fileMode, mode_t(0600));
    QCOMPARE(others, QStringList{QFileInfo(path).fileName()});

    // A folder and file that an earlier version left open to all are closed.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    // The file exists already, so the mode given when a file is created is not enough here: Store
    // has to tighten what it finds.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    const QString code = RandomCode();
    QVERIFY(ServiceCode::Store(code));
    QCOMPARE(ModeOf(folder), mode_t(0700));
    QCOMPARE(ModeOf(path), mode_t(0600));
    QVERIFY(ServiceCode::Matches(code));
}

void TestServiceCode::failedWriteSaysWhy_data()
{
    QTest::addColumn<bool>("earlier");  // a code stored before
    QTest::newRow("no code before") << false;
    QTest::newRow("over a stored code") << true;
}

// A write the system stops, as a full disk does (the file size limit stops
// it also for root): the system's reason is said, and nothing is stored.
void TestServiceCode::failedWriteSaysWhy()
{
    QFETCH(bool, earlier);
    const QString folder = QFileInfo(path).absolutePath();
    if (earlier)
        QVERIFY(ServiceCode::Store(RandomCode()));
    const QByteArray stored = ReadAll(path);
    // A folder that does not exist lists as empty, and so does one just made. The comparison below
    // is therefore about files, not about whether the failed write made the folder.
    const QStringList there = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit none = saved;
    // Just the soft limit goes to 0; with the hard limit as it was, the process may raise the soft
    // one again without being root.
    none.rlim_cur = 0;
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which the
    // store can then report.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &none) == 0);
    QString why;
    // Kept for later, as the limit and the handler must be restored before any check can return
    // early; until then this process cannot make a file grow, a test log included.
    const bool done = ServiceCode::Store(RandomCode(), &why);
    const bool restored = setrlimit(RLIMIT_FSIZE, &saved) == 0;
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(restored);

    QVERIFY(!done);
    // The whole text is compared, so the reason of the failed write must survive whatever the
    // store does to clean up afterwards.
    QCOMPARE(why, QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), there);
    // The file as it was, byte for byte (a code stored before included).
    QCOMPARE(ReadAll(path), stored);
    QCOMPARE(ServiceCode::IsConfigured(), earlier);
}

// Each row spoils one field and leaves the others right, so the refusal can be traced to that
// field. An empty "to" blanks the line; an empty "from" replaces the whole file.
void TestServiceCode::damagedSettingsLockTheWindow_data()
{
    QTest::addColumn<QByteArray>("from");  // a line of the stored file, "" for the whole file
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("no hash") << QByteArray("Hash=") << QByteArray();
    // Well-formed base64, but for just three bytes: a length that no SHA-256 hash has.
    QTest::newRow("hash cut short") << QByteArray("Hash=") << QByteArray("Hash=\"AAAA\"");
    QTest::newRow("hash not base64") << QByteArray("Hash=") << QByteArray("Hash=\"*** not base64 ***\"");
    QTest::newRow("no salt") << QByteArray("Salt=") << QByteArray();
    QTest::newRow("empty salt") << QByteArray("Salt=") << QByteArray("Salt=");
    // Also well formed, so its size of 4000 bytes is what must be refused.
    QTest::newRow("huge salt") << QByteArray("Salt=") << "Salt=" + QByteArray(4000, 'A').toBase64();
    QTest::newRow("another algorithm") << QByteArray("Algorithm=") << QByteArray("Algorithm=MD5");
    QTest::newRow("no iterations") << QByteArray("Iterations=") << QByteArray();
    QTest::newRow("zero iterations") << QByteArray("Iterations=") << QByteArray("Iterations=0");
    QTest::newRow("negative iterations") << QByteArray("Iterations=") << QByteArray("Iterations=-5");
    // Hashing with these would hold the window for hours.
    QTest::newRow("huge iterations") << QByteArray("Iterations=") << QByteArray("Iterations=2000000000");
    // Larger than 2147483647, the highest value of a 32-bit int; it must not be cut down to some
    // number that looks acceptable.
    QTest::newRow("iterations past int") << QByteArray("Iterations=") << QByteArray("Iterations=99999999999");
    QTest::newRow("iterations for seconds on end") << QByteArray("Iterations=") << QByteArray("Iterations=10000000");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    // Starts with a NUL, so the length of 9 has to be given or the array would be empty.
    QTest::newRow("not a settings file") << QByteArray() << QByteArray("\x00\xff\x01[[[=\n\xfe", 9);
}

void TestServiceCode::damagedSettingsLockTheWindow()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const QString code = RandomCode();
    QVERIFY(ServiceCode::Store(code));
    QByteArray text = ReadAll(path);
    if (from.isEmpty()) {
        text = to;
    } else {
        QList<QByteArray> lines = text.split('\n');
        // Lines are found by the start of their text, since the salt and hash values differ in
        // each run. The loop takes them by reference so that the list itself changes.
        for (QByteArray& l : lines)
            if (l.startsWith(from))
                l = to;
        text = lines.join('\n');
    }
    WriteAll(path, text);

    QVERIFY(!ServiceCode::IsConfigured());
    QVERIFY(!ServiceCode::Matches(code));
    // With the hash missing or empty, an empty code must not count as equal to it.
    QVERIFY(!ServiceCode::Matches(QString()));

    // Setting the code again mends the file.
    QString why;
    QVERIFY2(ServiceCode::Store(code, &why), qPrintable(why));
    QVERIFY(ServiceCode::Matches(code));
}

void TestServiceCode::unreadableSettingsLockTheWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO, whose read would wait for ever") << QStringLiteral("fifo");
    QTest::newRow("a settings file far too big") << QStringLiteral("huge");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestServiceCode::unreadableSettingsLockTheWindow()
{
    QFETCH(QString, kind);
    const QString code = RandomCode();
    QVERIFY(ServiceCode::Store(code));
    const QByteArray stored = ReadAll(path);
    // The name has to be free first: neither mkfifo nor a new folder can take the place of an
    // existing file.
    QVERIFY(QFile::remove(path));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == QLatin1String("huge")) {
        // The right hash, buried in a megabyte.
        WriteAll(path, stored + "\n[Other]\nPad=" + QByteArray(1 << 20, 'x') + "\n");
    } else {
        QVERIFY(QDir().mkpath(path));
    }

    // Both start as true, the wrong answer, and are checked after the block, when the watchdog's
    // thread has ended.
    bool configured = true;
    bool matches = true;
    {
        // Covers all three kinds, though only the FIFO can make a reader wait. Opening it normally
        // for reading would block until a writer came.
        const FifoWatchdog watchdog(path);
        configured = ServiceCode::IsConfigured();
        matches = ServiceCode::Matches(code);
        QVERIFY(!watchdog.Released());
    }
    QVERIFY(!configured);
    QVERIFY(!matches);
    // QFile::remove handles the FIFO and the big file but fails on a folder, which rmdir then
    // removes.
    QVERIFY(QFile::remove(path) || QDir().rmdir(path));
}

void TestServiceCode::unsafeSettingsPathsAreNotWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("the file a link to a file elsewhere") << QStringLiteral("link");
    QTest::newRow("the file a link to nothing yet") << QStringLiteral("dangling");
    QTest::newRow("the folder a link to a folder elsewhere") << QStringLiteral("folderlink");
    QTest::newRow("the file a hard link of a file elsewhere") << QStringLiteral("hardlink");
    QTest::newRow("the file a FIFO") << QStringLiteral("fifo");
    QTest::newRow("the file far too big") << QStringLiteral("huge");
    QTest::newRow("the file someone else's") << QStringLiteral("othersfile");
    QTest::newRow("the folder someone else's") << QStringLiteral("othersfolder");
}

// Each of these would lead the write elsewhere or leave it readable by
// others: nothing is written anywhere, and the reason is said.
void TestServiceCode::unsafeSettingsPathsAreNotWritten()
{
    QFETCH(QString, kind);
    const QString folder = QFileInfo(path).absolutePath();
    // Beside the settings folder and so still in the test's own area; a hard link also needs both
    // names on one file system.
    const QString elsewhere = QFileInfo(folder).absolutePath() + QStringLiteral("/elsewhere");
    QVERIFY(QDir(elsewhere).removeRecursively());
    QVERIFY(QDir().mkpath(elsewhere));
    const QString target = elsewhere + QStringLiteral("/target.ini");
    const QByteArray original("[Kept]\nValue=1\n");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray name = QFile::encodeName(path);
    const bool root = ::geteuid() == 0;

    if (kind == QLatin1String("link")) {
        WriteAll(target, original);
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("dangling")) {
        // The target does not exist, so a write that followed the link would create it. The check
        // of the target further down then finds other content than `original` and fails.
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("folderlink")) {
        // The real folder must make way for the link. From here on `path` leads into `elsewhere`,
        // so a file written there would show in its listing.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere, folder));
    } else if (kind == QLatin1String("hardlink")) {
        WriteAll(target, original);
        // Two names for one content: a write in place would change the target as well, without any
        // link to be seen at `path`.
        QVERIFY(::link(QFile::encodeName(target).constData(), name.constData()) == 0);
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == QLatin1String("huge")) {
        WriteAll(path, QByteArray(1 << 20, '#'));
    } else {
        if (!root)
            QSKIP("only root can give a file to someone else");
        WriteAll(path, original);
        // Gives away either the file or its folder; the other stays with the user who runs the
        // test.
        const QByteArray owned = kind == QLatin1String("othersfile") ? name : QFile::encodeName(folder);
        QVERIFY(::chown(owned.constData(), 65534, 65534) == 0);
    }
    // Reading the FIFO here would hold up the test itself, before any watchdog is there. For the
    // link to nothing the result is empty.
    const QByteArray before = kind == QLatin1String("fifo") ? QByteArray() : ReadAll(path);

    QString why;
    {
        const FifoWatchdog watchdog(path);
        QVERIFY(!ServiceCode::Store(RandomCode(), &why));
        QVERIFY(!watchdog.Released());
    }
    // The message names the settings file even when its folder is what was refused.
    QVERIFY2(why.startsWith(QStringLiteral("cannot write ") + path), qPrintable(why));

    // Nothing was written elsewhere, nor here.
    QStringList there = QDir(elsewhere).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The target is there in the "link" and "hardlink" rows, and nothing is in the other rows, so
    // any further name is a file that the store wrote or left behind.
    QCOMPARE(there, QFileInfo::exists(target) ? QStringList{QStringLiteral("target.ini")} : QStringList{});
    if (QFileInfo::exists(target))
        QCOMPARE(ReadAll(target), original);
    if (kind != QLatin1String("fifo"))
        QCOMPARE(ReadAll(path), before);
    // A store that renamed a new file over the name would leave the target alone but replace the
    // link; it must still be a link.
    QCOMPARE(QFileInfo(path).isSymLink(), kind == QLatin1String("link") || kind == QLatin1String("dangling"));
    if (kind != QLatin1String("link"))
        QVERIFY(!ServiceCode::IsConfigured());
    QVERIFY(QDir(elsewhere).removeRecursively());
}

void TestServiceCode::terminalDoesNotEchoTheCode()
{
    // A pseudo-terminal stands in for the technician's: what is written to the master arrives as
    // typed on the slave, and what the slave echoes can be read from the master. O_NOCTTY keeps it
    // from becoming this process's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    // The stream takes over the descriptor, so closing `in` at the end closes the slave too.
    std::FILE* in = fdopen(slave, "r");
    std::FILE* messages = std::tmpfile();
    QVERIFY(in && messages);
    termios t{};
    QVERIFY(tcgetattr(slave, &t) == 0);
    // The echo must be on at the start, or finding nothing echoed would prove nothing.
    QVERIFY(t.c_lflag & ECHO);

    const QByteArray code = RandomCode().toLatin1();
    // Both lines are typed in one write, so the second is already waiting when the second prompt
    // appears; the program must not throw waiting input away between the two.
    const QByteArray typed = code + '\n' + code + '\n';
    // Types once the echo is off (or after two seconds, when it never goes off).
    std::thread typist([&] {
        termios now{};
        // SetFromInput blocks on the terminal in the main thread, so the typing needs a thread of
        // its own, which polls the echo flag once a millisecond.
        for (int i = 0; i < 2000 && tcgetattr(slave, &now) == 0 && (now.c_lflag & ECHO); ++i)
            usleep(1000);
        (void)!::write(master, typed.constData(), size_t(typed.size()));
    });
    const int status = ServiceCode::SetFromInput(0, in, messages);
    // Joined before the first check, since a check that fails returns, and leaving with the thread
    // unjoined would end the test program.
    typist.join();

    QCOMPARE(status, 0);
    QVERIFY(ServiceCode::Matches(QString::fromLatin1(code)));
    // Nothing came back on the terminal; the echo is on again afterwards.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    char back[256];
    // With nothing echoed, a blocking read would wait; as the master is now non-blocking it gives
    // -1, so n <= 0 is the good case. Otherwise the echoed text becomes the failure message.
    const ssize_t n = ::read(master, back, sizeof back);
    QVERIFY2(n <= 0, QByteArray(back, n > 0 ? n : 0).constData());
    QVERIFY(tcgetattr(slave, &t) == 0);
    QVERIFY(t.c_lflag & ECHO);
    // The prompts, with a line end for each Return that was not echoed.
    const QByteArray said = Contents(messages);
    QVERIFY(said.contains("Service code (8 digits): \n"));
    QVERIFY(said.contains("The same code again: \n"));
    QVERIFY(!said.contains(code));
    std::fclose(messages);
    std::fclose(in);
    ::close(master);
}

// The program is looked for one folder above the one that holds this test's executable.
QString Program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../krq7-editor");
}

// Ctrl-C at the prompt ends the program, but not with the terminal left
// without its echo.
void TestServiceCode::interruptedPromptGivesTheEchoBack()
{
    QVERIFY2(QFileInfo::exists(Program()), "build the krq7-editor target first");
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    // Copied at once, because ptsname returns a buffer that a later call may overwrite.
    const QString terminal = QString::fromLocal8Bit(ptsname(master));
    // Kept open over all the runs, so that the echo can still be read after a program has ended
    // and closed its own end.
    const int slave = ::open(QFile::encodeName(terminal).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    auto echoing = [slave] {
        // A terminal that cannot be asked counts as not echoing.
        termios t{};
        return tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO);
    };
    QVERIFY(echoing());

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.setStandardInputFile(terminal);
        p.start(Program(), {QStringLiteral("--set-service-code")});
        QVERIFY(p.waitForStarted());
        // The echo going off shows that the program has reached its prompt; a signal sent earlier
        // would test nothing about restoring it.
        QTRY_VERIFY_WITH_TIMEOUT(!echoing(), 10000);
        QByteArray said;
        // The text can come in pieces, so it is gathered over the repeated tries until the prompt
        // is in it.
        QTRY_VERIFY((said += p.readAllStandardError()).contains("Service code"));
        QVERIFY(::kill(pid_t(p.processId()), signal) == 0);
        QVERIFY(p.waitForFinished(10000));
        // QProcess reports death by a signal as CrashExit. The program must therefore restore the
        // echo and then still die of the signal, not exit with a status of its own.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QVERIFY2(echoing(), qPrintable(QStringLiteral("after signal %1").arg(signal)));
        QVERIFY(!ServiceCode::IsConfigured());
    }

    // Started to ignore hang-ups (nohup), it still does so at the prompt.
    QProcess p;
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    p.setStandardInputFile(terminal);
    // An ignored signal stays ignored across fork and exec, so it needs to be ignored here just
    // while the program is started.
    std::signal(SIGHUP, SIG_IGN);
    p.start(Program(), {QStringLiteral("--set-service-code")});
    std::signal(SIGHUP, SIG_DFL);
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!echoing(), 10000);
    // Sent before anything is typed: if the hang-up ended the program, the normal exit and the
    // stored code checked below would be missing.
    QVERIFY(::kill(pid_t(p.processId()), SIGHUP) == 0);
    const QByteArray code = RandomCode().toLatin1();
    const QByteArray typed = code + '\n' + code + '\n';
    QCOMPARE(::write(master, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(echoing());
    QVERIFY(ServiceCode::Matches(QString::fromLatin1(code)));
    ::close(slave);
    ::close(master);
}

void TestServiceCode::theProgramSetsTheCode()
{
    const QString program = Program();
    QVERIFY2(QFileInfo::exists(program), "build the krq7-editor target first");
    const QString code = RandomCode();
    QString other = code;
    // Changes the last digit to the next one, with 9 going round to 0, so `other` is a valid code
    // that differs in one place.
    other[7] = QLatin1Char(char('0' + (code[7].digitValue() + 1) % 10));

    struct Run {
        QStringList args;
        QByteArray input;
        int status;
    };
    // The order matters: the two runs that must fail come first, so that "not configured" can be
    // checked after each of them; the last one stores the code.
    const Run runs[] = {
        {{QStringLiteral("--set-service-code"), code}, {}, 2},  // never from the command line
        {{QStringLiteral("--set-service-code")}, code.toLatin1() + "\n" + other.toLatin1() + "\n", 1},
        {{QStringLiteral("--set-service-code")}, code.toLatin1() + "\n" + code.toLatin1() + "\n", 0},
    };
    for (const Run& r : runs) {
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());  // this run's settings folder
        p.start(program, r.args);
        QVERIFY(p.waitForStarted());
        p.write(r.input);
        // Ends the input. The program reads lines until it has two or meets the end, so a run with
        // no input would otherwise wait.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), r.status);
        // Both streams are searched, so the code may not slip out on either.
        const QByteArray said = p.readAllStandardError() + p.readAllStandardOutput();
        QVERIFY(!said.isEmpty());
        QVERIFY(!said.contains(code.toLatin1()));
        QCOMPARE(ServiceCode::IsConfigured(), r.status == 0);
    }
    QVERIFY(ServiceCode::Matches(code));
    QVERIFY(!ReadAll(path).contains(code.toLatin1()));
}

// What a folder holds: each name with its kind and, for a link, where it
// points.
QStringList Listing(const QString& folder)
{
    QStringList out;
    // QDir::System brings in FIFOs and links to nothing, which a plain listing leaves out.
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Sorted by name, so two listings of an unchanged folder are equal. Contents are not covered,
    // which is why the tests compare those separately.
    for (const QString& name : QDir(folder).entryList(filter, QDir::Name)) {
        const QByteArray full = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat st {};
        QString kind = QStringLiteral("unreadable");
        if (::lstat(full.constData(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) {
                char target[4096];
                const ssize_t n = ::readlink(full.constData(), target, sizeof target);
                // readlink puts no NUL at the end, so the length must come from its result.
                kind = QStringLiteral("link to ") + QFile::decodeName(QByteArray(target, n > 0 ? n : 0));
            } else {
                kind = S_ISREG(st.st_mode)   ? QStringLiteral("file")
                       : S_ISDIR(st.st_mode) ? QStringLiteral("folder")
                       : S_ISFIFO(st.st_mode) ? QStringLiteral("fifo")
                                              : QStringLiteral("other");
            }
        }
        // A plain settings file gives "krq7-editor.ini file", the form that the lock tests expect
        // as the whole listing.
        out << name + QLatin1Char(' ') + kind;
    }
    return out;
}

// The code twice, as a technician types it.
QByteArray TypedTwice(const QString& code)
{
    return code.toLatin1() + '\n' + code.toLatin1() + '\n';
}

// The result of one run of the command, in the same form whether RunSetting started the program or
// SetHere called the function.
struct Ran {
    bool ended;  // false: still running after half a minute, then ended
    int status;
    QByteArray said;
};

// The program with the setting option and `input` on its standard input.
Ran RunSetting(const QByteArray& input)
{
    QProcess p;
    p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());  // this run's settings folder
    p.start(Program(), {QStringLiteral("--set-service-code")});
    if (!p.waitForStarted())
        return {false, -1, {}};
    p.write(input);
    p.closeWriteChannel();
    // A crash counts as not ended too, so a caller that checks `ended` first knows that `status`
    // is a real exit status.
    const bool ended = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
    if (!ended) {
        // The second wait collects the killed process, so that none is still running in the
        // settings folder when the next test begins.
        p.kill();
        p.waitForFinished();
    }
    return {ended, p.exitCode(), p.readAllStandardError() + p.readAllStandardOutput()};
}

// The command's own code in this process, so the test's lock wait applies.
Ran SetHere(const QByteArray& input)
{
    std::FILE* in = std::tmpfile();
    std::FILE* messages = std::tmpfile();
    if (!in || !messages)
        return {false, -1, {}};
    std::fwrite(input.constData(), 1, size_t(input.size()), in);
    std::rewind(in);
    const int status = ServiceCode::SetFromInput(0, in, messages);
    const QByteArray said = Contents(messages);
    std::fclose(in);
    std::fclose(messages);
    return {true, status, said};
}

// The name QSettings gives its own lock: the settings file's name with ".lock" after it. Holding
// or blocking this name therefore gets in the way of a QSettings writer.
QString LockPath()
{
    return ServiceCode::SettingsPath() + QStringLiteral(".lock");
}

void TestServiceCode::unsafeLockNamesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("earlier");  // a code stored before
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("is not a regular file");
    const QString aLink = QStringLiteral("is a symbolic link");
    const struct {
        const char* row;
        const char* kind;
        QString reason;
    } kinds[] = {
        {"a FIFO, whose read would wait for ever", "fifo", notAFile},
        {"a folder", "folder", notAFile},
        {"a link to nothing", "dangling", aLink},
        {"a link to a file elsewhere", "link", aLink},
        {"someone else's file", "others", QStringLiteral("belongs to someone else")},
    };
    // Five kinds, each with and without a code stored before, make ten rows.
    for (const auto& k : kinds)
        for (const bool earlier : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(k.row),
                                                                   earlier ? QStringLiteral("over a stored code")
                                                                           : QStringLiteral("no code before"))))
                << QString::fromLatin1(k.kind) << earlier << k.reason;
}

// A lock name that QSettings would wait on for ever: the program says why at
// once, and the folder stays as it was found, with no empty settings file and
// no lock of its own left behind. The code stored before still unlocks the
// window, read without a wait.
void TestServiceCode::unsafeLockNamesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, earlier);
    QFETCH(QString, reason);
    QVERIFY2(QFileInfo::exists(Program()), "build the krq7-editor target first");
    if (kind == QLatin1String("others") && ::geteuid() != 0)
        QSKIP("only root can give a file to someone else");
    const QString folder = QFileInfo(path).absolutePath();
    const QString elsewhere = QFileInfo(folder).absolutePath() + QStringLiteral("/elsewhere");
    QVERIFY(QDir(elsewhere).removeRecursively());
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(folder));
    const QString code = RandomCode();
    // Must come before the lock name is blocked, since from then on this store would be refused as
    // well.
    if (earlier)
        QVERIFY(ServiceCode::Store(code));
    const QByteArray stored = ReadAll(path);
    const QString lock = LockPath();
    const QByteArray lockName = QFile::encodeName(lock);

    std::unique_ptr<support::NamedPipe> pipe;
    if (kind == QLatin1String("fifo")) {
        pipe = std::make_unique<support::NamedPipe>(lock);
        QVERIFY(pipe->Made());
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lock));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/nothing"), lock));
    } else if (kind == QLatin1String("link")) {
        WriteAll(elsewhere + QStringLiteral("/kept"), "kept\n");
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/kept"), lock));
    } else {
        // Laid out as QLockFile does it, with process number, application and host on a line each,
        // so the owner is what is left to object to.
        WriteAll(lock, "1\nkrq7-editor\nelsewhere\n");
        QVERIFY(::chown(lockName.constData(), 65534, 65534) == 0);
    }
    // Taken with the obstacle already in place, so the comparison also fails if the program
    // removes or replaces it.
    const QStringList before = Listing(folder) + Listing(elsewhere);

    const Ran ran = RunSetting(TypedTwice(RandomCode()));
    QVERIFY2(ran.ended, "the program hung");
    QCOMPARE(ran.status, 1);
    // The whole output is compared, so the program may add no prompt or warning of its own, and
    // the reason must fit the kind of obstacle.
    QCOMPARE(QString::fromLocal8Bit(ran.said),
             QStringLiteral("krq7-editor: cannot write %1: its lock file krq7-editor.ini.lock %2; nothing stored.\n")
                 .arg(path, reason));
    QCOMPARE(Listing(folder) + Listing(elsewhere), before);
    QCOMPARE(ReadAll(path), stored);
    if (kind == QLatin1String("link"))
        QCOMPARE(ReadAll(elsewhere + QStringLiteral("/kept")), QByteArray("kept\n"));

    // Reading is expected to work in spite of the blocked lock: with a code stored the window can
    // still be unlocked, and without one both answers are false.
    QCOMPARE(ServiceCode::IsConfigured(), earlier);
    QCOMPARE(ServiceCode::Matches(code), earlier);
    if (pipe)
        QVERIFY2(!pipe->Froze(), "something waited on the lock");
    pipe.reset();
    // rmdir is for the row with a folder; QFile::remove takes the others, and of a link it removes
    // the link, not the target.
    QVERIFY(QFile::remove(lock) || QDir().rmdir(lock));
    QVERIFY(QDir(elsewhere).removeRecursively());
}

void TestServiceCode::heldLockIsGivenUp_data()
{
    QTest::addColumn<bool>("earlier");  // a code stored before
    QTest::newRow("no code before") << false;
    QTest::newRow("over a stored code") << true;
}

// Another writer holds the lock: given up after a while with the reason,
// nothing changed; once it is let go, the code is set and no lock is left.
void TestServiceCode::heldLockIsGivenUp()
{
    QFETCH(bool, earlier);
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const QString code = RandomCode();
    if (earlier)
        QVERIFY(ServiceCode::Store(code));
    const QByteArray stored = ReadAll(path);
    QLockFile other(LockPath());
    // Waits for nothing: in a fresh folder the lock is free. This process stays alive while
    // holding it, so the lock cannot be taken for one left by a dead process.
    QVERIFY(other.tryLock(0));
    const QStringList before = Listing(folder);

    const QString refused = RandomCode();
    const Ran ran = SetHere(TypedTwice(refused));
    QCOMPARE(ran.status, 1);
    QCOMPARE(QString::fromLocal8Bit(ran.said),
             QStringLiteral("krq7-editor: cannot write %1: the settings file is in use; nothing stored.\n").arg(path));
    // The held lock is part of both listings, so the refused writer must not have removed it
    // either.
    QCOMPARE(Listing(folder), before);
    QCOMPARE(ReadAll(path), stored);
    QCOMPARE(ServiceCode::Matches(code), earlier);
    QVERIFY(!ServiceCode::Matches(refused));

    other.unlock();
    const QString later = RandomCode();
    // Shows that the refusal came from the lock alone: the same call succeeds as soon as the lock
    // is free.
    QCOMPARE(SetHere(TypedTwice(later)).status, 0);
    QVERIFY(ServiceCode::Matches(later));
    QCOMPARE(Listing(folder), QStringList{QStringLiteral("krq7-editor.ini file")});
}

// The program as installed, with its real wait, while this test holds the
// lock; then a normal run of it, which leaves no lock behind.
void TestServiceCode::theProgramGivesUpOnAHeldLock()
{
    QVERIFY2(QFileInfo::exists(Program()), "build the krq7-editor target first");
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QLockFile other(LockPath());
    QVERIFY(other.tryLock(0));
    const QStringList before = Listing(folder);

    // A separate process, so the short wait set in main does not reach it; it has to give up by
    // itself within the 30 seconds that RunSetting allows.
    const Ran refused = RunSetting(TypedTwice(RandomCode()));
    QVERIFY2(refused.ended, "the program hung");
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.said.contains(": the settings file is in use; nothing stored."), refused.said.constData());
    QCOMPARE(Listing(folder), before);
    QVERIFY(!ServiceCode::IsConfigured());

    other.unlock();
    const QString code = RandomCode();
    const Ran ran = RunSetting(TypedTwice(code));
    QVERIFY2(ran.ended, "the program hung");
    QCOMPARE(ran.status, 0);
    QVERIFY(ServiceCode::Matches(code));
    QCOMPARE(Listing(folder), QStringList{QStringLiteral("krq7-editor.ini file")});
}

void TestServiceCode::leftLocksAreTakenOver_data()
{
    QTest::addColumn<QString>("left");
    QTest::newRow("no lock") << QStringLiteral("none");
    QTest::newRow("the lock of a process that has ended") << QStringLiteral("ended");
    QTest::newRow("an empty lock from long ago") << QStringLiteral("old");
}

// A lock that nobody holds any more (the program that made it was killed)
// does not stop the code from being set, and is gone afterwards.
void TestServiceCode::leftLocksAreTakenOver()
{
    QFETCH(QString, left);
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const QString lock = LockPath();
    if (left == QLatin1String("ended")) {
        // A child that exits at once supplies a process number that was real and is now unused.
        // _exit skips the exit handlers and stream buffers that the child shares with this test.
        const pid_t gone = ::fork();
        if (gone == 0)
            ::_exit(0);
        QVERIFY(gone > 0);
        // Until it is waited for, an ended child still counts as an existing process, and the lock
        // would look held.
        QCOMPARE(::waitpid(gone, nullptr, 0), gone);
        // The host must be this machine, because a process number from another one says nothing
        // about which processes run here.
        WriteAll(lock, QByteArray::number(gone) + "\nkrq7-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (left == QLatin1String("old")) {
        WriteAll(lock, QByteArray());
        // An empty lock names no process, so its age alone can show that it was left behind. Both
        // times, of access and of change, go back an hour.
        const timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        QVERIFY(::utimes(QFile::encodeName(lock).constData(), hourAgo) == 0);
    }

    const QString code = RandomCode();
    const Ran ran = SetHere(TypedTwice(code));
    QCOMPARE(ran.status, 0);
    // The input is a file and not a terminal, so no prompts are printed and this line is the whole
    // output.
    QCOMPARE(ran.said, QByteArray("Service code stored.\n"));
    QVERIFY(ServiceCode::Matches(code));
    QCOMPARE(Listing(folder), QStringList{QStringLiteral("krq7-editor.ini file")});
}

// The settings folder is set up before anything asks for the settings path, and as the first local
// it is also the last to go. The two test settings hold for this process alone; a program started
// by a test uses its real values. The result of qExec becomes the exit status, 0 when all tests
// passed.
int main(int argc, char** argv)
{
    // The program started by the last test shares the folder.
    const support::OwnSettingsFolder settings;
    ServiceCode::SetIterationsForTests(QuickIterations);
    ServiceCode::SetLockWaitForTests(QuickLockWaitMs);
    QCoreApplication app(argc, argv);
    TestServiceCode t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_windowsecret_code.moc"
