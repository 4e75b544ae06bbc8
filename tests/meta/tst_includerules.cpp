// Who may include what under src/:
//   - the pages, the transfer page, the file code and the dialogs never
//     include the main window's folder core/ (they use fw::MainWindow());
//   - no page includes another page's folder; the shared src/pages/*.h and
//     src/pages/midi/ are for everyone, and only core/ knows every page;
//   - core/ knows a page by its class header alone (pages/<page>/Ctn_*.h),
//     never by its decision unit or any other header of the page's folder:
//     the main window routes, the page decides;
//   - the model, the file code, the unit link and the service code store
//     include no widgets: no Qt Widgets header, and of our folders that hold
//     widgets only these widget-free places.
// The rules are checked on a small tree of planted cases first, so a rule
// that never fires cannot pass unnoticed, then on the real tree.
#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Violation {
    QString file;  // relative to src/
    int line = 0;
    QString target;
    QString rule;
    // Target and rule are filled in by a single arg() call, so a percent sign in the included name
    // cannot be taken for a place marker.
    QString Text() const { return QStringLiteral("%1:%2 includes %3 (%4)").arg(file).arg(line).arg(target, rule); }
};

// Prefixes are compared with paths relative to src/, and the closing slash keeps "pages/" from
// matching a folder whose name merely begins that way. The entry "dialogs/ServiceCodeStore." below
// ends in a dot for the same reason: it fits the unit's .h and .cpp but no longer name.
const QStringList UpperFolders = {QStringLiteral("pages/"), QStringLiteral("device/"), QStringLiteral("files/"),
                                  QStringLiteral("dialogs/")};
// Widget-free places: folders, and the one widget-free unit of a folder that
// holds widgets.
const QStringList WidgetFreeFolders = {QStringLiteral("model/"), QStringLiteral("files/"),
                                       QStringLiteral("device/link/"), QStringLiteral("dialogs/ServiceCodeStore.")};
// Our folders whose headers hold widgets.
const QStringList WidgetFolders = {QStringLiteral("framework/"), QStringLiteral("pages/"), QStringLiteral("core/"),
                                   QStringLiteral("dialogs/"), QStringLiteral("device/")};

// Every folder of ours under src/.
const QStringList OurFolders = {QStringLiteral("core/"),  QStringLiteral("pages/"), QStringLiteral("device/"),
                                QStringLiteral("files/"), QStringLiteral("dialogs/"), QStringLiteral("framework/"),
                                QStringLiteral("model/")};

// A plain, case-sensitive comparison of text. Paths must be cleaned first, since "./core/Main.h"
// does not start with "core/".
bool StartsWithAny(const QString& s, const QStringList& prefixes)
{
    for (const QString& p : prefixes)
        if (s.startsWith(p))
            return true;
    return false;
}

// A page's class header: Ctn_Pst.h, Ctn_Sw.h, ...
const QRegularExpression ClassHeader(QStringLiteral("^Ctn_\\w+\\.h$"));

// "pages/<name>/" for a path inside a page's own folder, else "".
QString PageFolder(const QString& path)
{
    // Three parts or more mean a file inside a page's folder: "pages/preset/Ctn_Pst.h" gives
    // "pages/preset/". A shared header such as "pages/PageTools.h" has two parts and gives the
    // empty string.
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.size() >= 3 && parts[0] == QLatin1String("pages") ? parts[0] + '/' + parts[1] + '/' : QString();
}

// The rules broken by one include of `file`. `target` is the included path
// relative to src/ for quoted includes, the header name for angle ones.
QStringList Broken(const QString& file, QString target, bool angle, const QString& qtHeaders)
{
    QStringList rules;
    // <core/Main.h> finds our header as well as "core/Main.h" does (src/ is
    // on the include path), so it is held to the same rules.
    if (angle && StartsWithAny(QDir::cleanPath(target), OurFolders)) {
        target = QDir::cleanPath(target);
        angle = false;
    }
    if (angle) {
        // A header is a widget header if it names the module, as <QtWidgets/QWidget> does, or if a
        // file of that name lies in Qt's QtWidgets folder, as for <QLabel>. The second test needs
        // a real header folder: with a wrong qtHeaders a bare <QLabel> would pass unnoticed.
        const bool widget = target.startsWith(QLatin1String("QtWidgets"))
                            || QFile::exists(qtHeaders + QStringLiteral("/QtWidgets/") + target);
        if (widget && StartsWithAny(file, WidgetFreeFolders))
            rules << QStringLiteral("a widget-free folder includes a Qt Widgets header");
        // What is left in angle brackets is not ours, so the folder rules below do not apply to
        // it.
        return rules;
    }
    if (StartsWithAny(file, UpperFolders) && target.startsWith(QLatin1String("core/")))
        rules << QStringLiteral("only the main window's seam may lead to core/");
    const QString theirs = PageFolder(target);
    // pages/midi/ has the shape of a page's folder but is shared, so it is taken out here for both
    // page rules below.
    const bool aPage = !theirs.isEmpty() && theirs != QLatin1String("pages/midi/");
    // For a file outside a page's own folder PageFolder(file) is empty, so any page counts as
    // another one. core/ is left out here and gets its own rule next.
    if (aPage && theirs != PageFolder(file) && !file.startsWith(QLatin1String("core/")))
        rules << QStringLiteral("another page's folder");
    // The file name alone is matched: pages/global/Ctn_Glb.h passes, pages/global/GlbTables.h does
    // not.
    if (aPage && file.startsWith(QLatin1String("core/"))
        && !ClassHeader.match(QFileInfo(target).fileName()).hasMatch())
        rules << QStringLiteral("core/ includes a page's class header only");
    // The two lists overlap: "device/" also covers device/link/, and "dialogs/" also covers the
    // service code store. The last condition takes these widget-free places out again, so
    // device/link/ may include its own headers.
    if (StartsWithAny(file, WidgetFreeFolders) && StartsWithAny(target, WidgetFolders)
        && !StartsWithAny(target, WidgetFreeFolders))
        rules << QStringLiteral("a widget-free folder includes a folder with widgets");
    return rules;
}

// Walks all .h and .cpp files below srcRoot and reads them line by line, without preprocessing, so
// an include inside an #if block is checked too. Results come in the order of the directory walk,
// which is not fixed; Texts() and Places() sort them before use.
QList<Violation> Check(const QString& srcRoot, const QString& qtHeaders)
{
    // Anchored at the start of the line with just blanks allowed before the #, so a line commented
    // out with // does not match. Group 1 is the opening bracket or quote, group 2 the path.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    const QDir src(srcRoot);
    QList<Violation> found;
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = src.relativeFilePath(path);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // A file that cannot be opened is reported as a finding. Skipping it would let the
            // test pass without having looked at it.
            found.append({file, 0, QString(), QStringLiteral("cannot be read")});
            continue;
        }
        int line = 0;
        while (!f.atEnd()) {
            const QString text = QString::fromUtf8(f.readLine());
            ++line;
            const QRegularExpressionMatch m = include.match(text);
            if (!m.hasMatch())
                continue;
            // A path in angle brackets is handed on as written; Broken() decides whether it leads
            // to one of our folders.
            const bool angle = m.captured(1) == QLatin1String("<");
            QString target = m.captured(2).trimmed();
            if (!angle) {
                // "./…", "../…" and a name beside the file are taken from the
                // file's folder, anything else from src/.
                const QString beside = QFileInfo(path).dir().filePath(target);
                // From device/link/UnitLink.cpp, "../Ctn_Trn.h" becomes device/Ctn_Trn.h, whether
                // or not that file exists. A bare name counts as relative when the file is there,
                // so "Ctn_Pst.h" inside pages/preset/ becomes pages/preset/Ctn_Pst.h and cannot
                // slip past the folder rules.
                const bool relative = target.startsWith(QLatin1Char('.')) || QFileInfo::exists(beside);
                target = QDir::cleanPath(relative ? src.relativeFilePath(beside) : target);
            }
            for (const QString& rule : Broken(file, target, angle, qtHeaders))
                found.append({file, line, target, rule});
        }
    }
    return found;
}

// Sorted, so that a failure message lists the same findings in the same order on any file system.
QStringList Texts(const QList<Violation>& vs)
{
    QStringList out;
    for (const Violation& v : vs)
        out << v.Text();
    out.sort();
    return out;
}

// Where and which rule, without the included name.
QStringList Places(const QList<Violation>& vs)
{
    // The format must stay the same as the strings plantedCases() builds, "file:line rule",
    // because the two lists are compared exactly.
    QStringList out;
    for (const Violation& v : vs)
        out << QStringLiteral("%1:%2 %3").arg(v.file).arg(v.line).arg(v.rule);
    out.sort();
    return out;
}

// Creates the folders on the way and reports failure if the file cannot be opened or not all bytes
// are written. The file is closed on return, so Check() reads the complete text.
bool Put(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

// Both tests run the same Check(), with different roots: plantedCases() builds a tiny source tree
// and a tiny Qt header tree for each row, theRealTree() uses this project's src/ and the installed
// Qt headers.
class TestIncludeRules : public QObject {
    Q_OBJECT

private slots:
    void plantedCases_data();
    void plantedCases();
    void theRealTree();
};

void TestIncludeRules::plantedCases_data()
{
    // The path matters as much as the text, since the folder a file lies in decides which rules
    // hold for it. The include's target is not planted, so its path has to be judged without the
    // file existing.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rules");  // broken by the one include

    // These texts repeat the ones in Broken() and are compared word for word, so a change of
    // wording has to be made in both places.
    const QString core = QStringLiteral("only the main window's seam may lead to core/");
    const QString page = QStringLiteral("another page's folder");
    const QString qtWidget = QStringLiteral("a widget-free folder includes a Qt Widgets header");
    const QString ourWidget = QStringLiteral("a widget-free folder includes a folder with widgets");
    const QString classOnly = QStringLiteral("core/ includes a page's class header only");

    QTest::newRow("page reaches core") << "pages/preset/Ctn_Pst.cpp" << QByteArray("#include \"core/Main.h\"\n") << QStringList{core};
    // The blanks before and after the # are valid C++ and must not hide the include.
    QTest::newRow("transfer page reaches core") << "device/Ctn_Trn_Link.cpp" << QByteArray("  #  include \"core/Main.h\"\n") << QStringList{core};
    QTest::newRow("file code reaches core") << "files/DataFile.cpp" << QByteArray("#include \"core/App.h\"\n")
                                            << QStringList{core, ourWidget};
    QTest::newRow("dialog reaches core") << "dialogs/WindowCopy.cpp" << QByteArray("#include \"core/Main.h\"\n") << QStringList{core};
    QTest::newRow("shared page header reaches core") << "pages/PageTools.h" << QByteArray("#include \"core/Main.h\"\n") << QStringList{core};
    QTest::newRow("core itself") << "core/Main.cpp" << QByteArray("#include \"core/Ctn_Open.h\"\n") << QStringList{};
    QTest::newRow("page reaches core in angle brackets") << "pages/preset/Ctn_Pst.cpp" << QByteArray("#include <core/Main.h>\n") << QStringList{core};
    QTest::newRow("transfer page reaches core in angle brackets") << "device/Ctn_Trn.cpp" << QByteArray("#include <./core/Main.h>\n") << QStringList{core};
    QTest::newRow("a comment is no include") << "pages/preset/Ctn_Pst.cpp" << QByteArray("// #include \"core/Main.h\"\n") << QStringList{};

    QTest::newRow("page includes another page") << "pages/preset/Ctn_Pst.cpp" << QByteArray("#include \"pages/switch/Ctn_Sw.h\"\n") << QStringList{page};
    QTest::newRow("transfer page includes a page") << "device/Ctn_Trn.cpp" << QByteArray("#include \"pages/songs/Ctn_Ss.h\"\n") << QStringList{page};
    QTest::newRow("page includes its own folder") << "pages/preset/Ctn_Pst_Drag.cpp" << QByteArray("#include \"pages/preset/Ctn_Pst.h\"\n") << QStringList{};
    QTest::newRow("page includes the shared MIDI folder") << "pages/switch/Ctn_Sw.cpp" << QByteArray("#include \"pages/midi/MidiMsgSlot.h\"\n") << QStringList{};
    QTest::newRow("page includes a shared page header") << "pages/global/Ctn_Glb.cpp" << QByteArray("#include \"pages/PageTools.h\"\n") << QStringList{};
    QTest::newRow("core includes every page") << "core/Main.cpp" << QByteArray("#include \"pages/global/Ctn_Glb.h\"\n") << QStringList{};
    QTest::newRow("core includes a page's decision unit") << "core/Main.cpp" << QByteArray("#include \"pages/global/GlbTables.h\"\n") << QStringList{classOnly};
    QTest::newRow("core includes another header of a page") << "core/Main.h" << QByteArray("#include \"pages/songs/SongRows.h\"\n") << QStringList{classOnly};
    QTest::newRow("core includes a decision unit in angle brackets") << "core/main.cpp" << QByteArray("#include <pages/preset/PresetRules.h>\n") << QStringList{classOnly};
    QTest::newRow("core includes a decision unit by a relative path") << "core/Main.cpp" << QByteArray("#include \"../pages/switch/SwRecord.h\"\n") << QStringList{classOnly};
    QTest::newRow("core includes a shared page header") << "core/Main.cpp" << QByteArray("#include \"pages/PageTools.h\"\n") << QStringList{};
    // The file name does not fit the class header pattern, so this row fails if pages/midi/ is no
    // longer exempted.
    QTest::newRow("core includes the shared MIDI folder") << "core/Main.cpp" << QByteArray("#include \"pages/midi/MidiSlot.h\"\n") << QStringList{};

    QTest::newRow("model includes a Qt widget") << "model/Module1.h" << QByteArray("#include <QLabel>\n") << QStringList{qtWidget};
    QTest::newRow("file code includes a Qt widget by module") << "files/DataFile.h" << QByteArray("#include <QtWidgets/QWidget>\n") << QStringList{qtWidget};
    QTest::newRow("unit link includes a Qt widget") << "device/link/UnitLink.h" << QByteArray("#include <QWidget>\n") << QStringList{qtWidget};
    QTest::newRow("model includes the framework") << "model/Module1.cpp" << QByteArray("#include \"framework/Controls.h\"\n") << QStringList{ourWidget};
    QTest::newRow("file code includes the transfer page") << "files/FirmwareFile.cpp" << QByteArray("#include \"device/Ctn_Trn.h\"\n") << QStringList{ourWidget};
    // pages/ControlArrays.h lies directly in pages/, so the rule about other pages stays silent
    // and the widget rule alone fires.
    QTest::newRow("unit link includes the control arrays") << "device/link/UnitProtocol.cpp" << QByteArray("#include \"pages/ControlArrays.h\"\n") << QStringList{ourWidget};
    QTest::newRow("unit link climbs to the transfer page") << "device/link/UnitLink.cpp" << QByteArray("#include \"../Ctn_Trn.h\"\n") << QStringList{ourWidget};
    QTest::newRow("page includes another page in angle brackets") << "pages/switch/Ctn_Sw.cpp" << QByteArray("#include <pages/preset/Ctn_Pst.h>\n") << QStringList{page};
    QTest::newRow("file code includes the framework in angle brackets") << "files/FileAccess.cpp" << QByteArray("#include <framework/Kit.h>\n") << QStringList{ourWidget};
    QTest::newRow("model includes QtCore") << "model/Module1.h" << QByteArray("#include <QString>\n") << QStringList{};
    // device/link/ starts with "device/", a widget folder; this row fails if the exemption for
    // widget-free places is lost.
    QTest::newRow("unit link includes itself") << "device/link/HidapiLink.cpp" << QByteArray("#include \"device/link/UnitLink.h\"\n") << QStringList{};
    QTest::newRow("a page may use widgets") << "pages/preset/Ctn_Pst.h" << QByteArray("#include <QLabel>\n") << QStringList{};
    QTest::newRow("service code store includes a Qt widget") << "dialogs/ServiceCodeStore.cpp" << QByteArray("#include <QWidget>\n") << QStringList{qtWidget};
    QTest::newRow("service code store includes the framework") << "dialogs/ServiceCodeStore.h" << QByteArray("#include \"framework/Kit.h\"\n") << QStringList{ourWidget};
    QTest::newRow("service code store includes the window") << "dialogs/ServiceCodeStore.cpp" << QByteArray("#include \"dialogs/WindowSecret.h\"\n") << QStringList{ourWidget};
    QTest::newRow("service code store includes itself") << "dialogs/ServiceCodeStore.cpp" << QByteArray("#include \"dialogs/ServiceCodeStore.h\"\n") << QStringList{};
    QTest::newRow("a dialog may use widgets") << "dialogs/WindowSecret.cpp" << QByteArray("#include <QWidget>\n") << QStringList{};
}

void TestIncludeRules::plantedCases()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rules);

    // A new tree for each row, deleted when the function returns, so a file planted by one row
    // cannot add findings to the next.
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString src = tree.filePath(QStringLiteral("src"));
    const QString qt = tree.filePath(QStringLiteral("qt"));
    for (const char* header : {"QtWidgets/QWidget", "QtWidgets/QLabel", "QtCore/QString"})
        QVERIFY(Put(qt + '/' + QLatin1String(header), "\n"));
    QVERIFY(Put(src + '/' + file, "#pragma once\n" + text));

    // Stays empty for the allowed includes, and then Check() must find nothing at all.
    QStringList want;
    for (const QString& rule : rules)
        want << file + QStringLiteral(":2 ") + rule;
    want.sort();
    QCOMPARE(Places(Check(src, qt)), want);
}

void TestIncludeRules::theRealTree()
{
    // The tree is found from the path of this source file as the compiler saw it, so src/ must
    // still be there when the test runs. A relative __FILE__ is resolved against the current
    // directory.
    const QString src = QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath()).absoluteFilePath(QStringLiteral("../../src"));
    // With a wrong path Check() would walk an empty tree, find nothing and pass; a file known to
    // exist rules that out.
    QVERIFY2(QFile::exists(src + QStringLiteral("/model/Module1.h")), qPrintable(src));
    const QString qt = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    // Widget headers with bare names are recognised by looking them up here, so without this
    // folder the check would miss them.
    QVERIFY2(QFile::exists(qt + QStringLiteral("/QtWidgets/QWidget")), qPrintable("no Qt Widgets headers under " + qt));

    const QStringList found = Texts(Check(src, qt));
    // On failure the message lists all findings, one to a line, and the leading line break sets
    // the first apart from QtTest's own text.
    QVERIFY2(found.isEmpty(), qPrintable(QLatin1Char('\n') + found.join(QLatin1Char('\n'))));
}

// No window is opened, so the test runs without a display.
QTEST_GUILESS_MAIN(TestIncludeRules)
#include "tst_includerules.moc"
