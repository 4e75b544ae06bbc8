// The service code setting: `krq7-editor --set-service-code` and the settings
// file it writes, which holds a salted hash and never the code.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "SecretSupport.h"
#include "dialogs/WindowSecret.h"

namespace {

QString RandomCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(100000000), 8, 10, QLatin1Char('0'));
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What a stream holds from its start.
QByteArray Contents(std::FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    QByteArray out;
    char buf[256];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        out.append(buf, qsizetype(n));
    return out;
}

}  // namespace

class TestServiceCode : public QObject {
    Q_OBJECT

private:
    QString path;

private slots:
    void init();

    void setFromInput_data();
    void setFromInput();
    void storedHashIsSaltedAndPrivate();
    void damagedSettingsLockTheWindow_data();
    void damagedSettingsLockTheWindow();
    void terminalDoesNotEchoTheCode();
    void theProgramSetsTheCode();
};

void TestServiceCode::init()
{
    path = ServiceCode::SettingsPath();
    QFile::remove(path);
    QVERIFY(!ServiceCode::IsConfigured());
}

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
    QTest::newRow("nine digits") << QByteArray("%c0\n%c0\n") << 0 << 1;
    QTest::newRow("a blank first") << QByteArray(" %c\n %c\n") << 0 << 1;
    QTest::newRow("a blank after") << QByteArray("%c \n%c \n") << 0 << 1;
    QTest::newRow("letters") << QByteArray("abcdefgh\nabcdefgh\n") << 0 << 1;
    QTest::newRow("other digits") << QByteArray("\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\n") << 0 << 1;
    QTest::newRow("a very long line") << QByteArray(100000, '7') + "\n%c\n" << 0 << 1;
    QTest::newRow("a NUL inside") << QByteArray("1234\0" "5678\n", 10) << 0 << 1;
    QTest::newRow("an argument") << QByteArray("%c\n%c\n") << 1 << 2;
}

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
    input.replace("%c", code.toLatin1()).replace("%e", earlier.toLatin1());
    const QString stored = input.startsWith(earlier.toLatin1()) ? earlier : code;

    std::FILE* in = std::tmpfile();
    std::FILE* messages = std::tmpfile();
    QVERIFY(in && messages);
    std::fwrite(input.constData(), 1, size_t(input.size()), in);
    std::rewind(in);
    const int got = ServiceCode::SetFromInput(extraArgs, in, messages);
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
        QCOMPARE(ServiceCode::Matches(earlier), stored == earlier);
        QVERIFY(ReadAll(path) != before);  // a new salt even for the same code
    } else {
        QVERIFY(said.contains("nothing stored") || said.contains("no arguments"));
        QCOMPARE(ReadAll(path), before);
        QVERIFY(ServiceCode::Matches(earlier));
    }
}

void TestServiceCode::storedHashIsSaltedAndPrivate()
{
    const QString code = RandomCode();
    QVERIFY(ServiceCode::Store(code));
    const QByteArray first = ReadAll(path);
    QVERIFY(ServiceCode::Store(code));
    const QByteArray second = ReadAll(path);

    for (const QByteArray& text : {first, second}) {
        QVERIFY(!text.contains(code.toLatin1()));
        QVERIFY(!text.contains(code.toLatin1().toBase64()));
        QVERIFY(text.contains("PBKDF2-SHA256"));
    }
    // The same code, another salt: nothing in the file repeats but the names.
    auto line = [](const QByteArray& text, const char* key) {
        for (const QByteArray& l : text.split('\n'))
            if (l.startsWith(key))
                return l;
        return QByteArray();
    };
    QVERIFY(!line(first, "Salt=").isEmpty());
    QVERIFY(line(first, "Salt=") != line(second, "Salt="));
    QVERIFY(line(first, "Hash=") != line(second, "Hash="));
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(ServiceCode::Matches(code));

    // A code that is not 8 digits is refused and stores nothing.
    QString why;
    QVERIFY(!ServiceCode::Store(code.left(7), &why));
    QVERIFY(why.contains(QStringLiteral("8 decimal digits")));
    QCOMPARE(ReadAll(path), second);

    // A settings file that cannot be written: a failure, and no code set.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    why.clear();
    QVERIFY(!ServiceCode::Store(code, &why));
    QVERIFY(why.contains(QStringLiteral("cannot write")));
    QVERIFY(QDir().rmdir(path));
    QVERIFY(!QFileInfo::exists(path));
}

void TestServiceCode::damagedSettingsLockTheWindow_data()
{
    QTest::addColumn<QByteArray>("from");  // a line of the stored file, "" for the whole file
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("no hash") << QByteArray("Hash=") << QByteArray();
    QTest::newRow("hash cut short") << QByteArray("Hash=") << QByteArray("Hash=\"AAAA\"");
    QTest::newRow("hash not base64") << QByteArray("Hash=") << QByteArray("Hash=\"*** not base64 ***\"");
    QTest::newRow("no salt") << QByteArray("Salt=") << QByteArray();
    QTest::newRow("empty salt") << QByteArray("Salt=") << QByteArray("Salt=");
    QTest::newRow("huge salt") << QByteArray("Salt=") << "Salt=" + QByteArray(4000, 'A').toBase64();
    QTest::newRow("another algorithm") << QByteArray("Algorithm=") << QByteArray("Algorithm=MD5");
    QTest::newRow("no iterations") << QByteArray("Iterations=") << QByteArray();
    QTest::newRow("zero iterations") << QByteArray("Iterations=") << QByteArray("Iterations=0");
    QTest::newRow("negative iterations") << QByteArray("Iterations=") << QByteArray("Iterations=-5");
    // Hashing with these would hold the window for hours.
    QTest::newRow("huge iterations") << QByteArray("Iterations=") << QByteArray("Iterations=2000000000");
    QTest::newRow("iterations past int") << QByteArray("Iterations=") << QByteArray("Iterations=99999999999");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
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
        for (QByteArray& l : lines)
            if (l.startsWith(from))
                l = to;
        text = lines.join('\n');
    }
    WriteAll(path, text);

    QVERIFY(!ServiceCode::IsConfigured());
    QVERIFY(!ServiceCode::Matches(code));
    QVERIFY(!ServiceCode::Matches(QString()));

    // Setting the code again mends the file.
    QString why;
    QVERIFY2(ServiceCode::Store(code, &why), qPrintable(why));
    QVERIFY(ServiceCode::Matches(code));
}

void TestServiceCode::terminalDoesNotEchoTheCode()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    std::FILE* in = fdopen(slave, "r");
    std::FILE* messages = std::tmpfile();
    QVERIFY(in && messages);
    termios t{};
    QVERIFY(tcgetattr(slave, &t) == 0);
    QVERIFY(t.c_lflag & ECHO);

    const QByteArray code = RandomCode().toLatin1();
    const QByteArray typed = code + '\n' + code + '\n';
    // Types once the echo is off (or after two seconds, when it never goes off).
    std::thread typist([&] {
        termios now{};
        for (int i = 0; i < 2000 && tcgetattr(slave, &now) == 0 && (now.c_lflag & ECHO); ++i)
            usleep(1000);
        (void)!::write(master, typed.constData(), size_t(typed.size()));
    });
    const int status = ServiceCode::SetFromInput(0, in, messages);
    typist.join();

    QCOMPARE(status, 0);
    QVERIFY(ServiceCode::Matches(QString::fromLatin1(code)));
    // Nothing came back on the terminal; the echo is on again afterwards.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    char back[256];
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

void TestServiceCode::theProgramSetsTheCode()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../krq7-editor");
    QVERIFY2(QFileInfo::exists(program), "build the krq7-editor target first");
    const QString code = RandomCode();
    QString other = code;
    other[7] = QLatin1Char(char('0' + (code[7].digitValue() + 1) % 10));

    struct Run {
        QStringList args;
        QByteArray input;
        int status;
    };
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
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), r.status);
        const QByteArray said = p.readAllStandardError() + p.readAllStandardOutput();
        QVERIFY(!said.isEmpty());
        QVERIFY(!said.contains(code.toLatin1()));
        QCOMPARE(ServiceCode::IsConfigured(), r.status == 0);
    }
    QVERIFY(ServiceCode::Matches(code));
    QVERIFY(!ReadAll(path).contains(code.toLatin1()));
}

int main(int argc, char** argv)
{
    // The program started by the last test shares the folder.
    const support::OwnSettingsFolder settings;
    QCoreApplication app(argc, argv);
    TestServiceCode t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_windowsecret_code.moc"
