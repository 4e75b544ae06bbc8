// The NEW, OPEN and SAVE buttons of the transfer page: the question box, the
// dialogs, what reaches the disk and the data image, and every rejection.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "Drivers.h"
#include "NamedPipe.h"
#include "OpenNames.h"
#include "TransferFixture.h"
#include "files/DataFile.h"
#include "model/BusyScope.h"
#include "pages/preset/Ctn_Pst.h"

using namespace Module1;
using Kind = ScriptedPrompts::Kind;

namespace {

using Bytes = std::vector<uint8_t>;

// OPEN and SAVE must both pass this same filter to their dialogs.
const QString FilterText = QStringLiteral("Zqd File (*.zqd)");

// Copies taken before a press, to compare with the buffers after it.
Bytes BufferInCopy() { return Bytes(BufferIn, BufferIn + BufferSize); }
Bytes BufferOutCopy() { return Bytes(BufferOut, BufferOut + BufferSize); }

// Both file buffers get a recognisable pattern, so a stray write shows.
void MarkBuffers()
{
    // The two patterns differ at every index, since their difference 4k + 2 is never a multiple of
    // 256. A copy from one buffer to the other therefore shows as well.
    for (int k = 0; k < BufferSize; ++k) {
        BufferIn[k] = uint8_t(k * 7 + 3);
        BufferOut[k] = uint8_t(k * 11 + 5);
    }
}

// What the preset page shows: its list titles, selected row and title field.
struct PstView {
    QStringList titles;
    int row = -1;
    QString field;
    // QCOMPARE needs this to compare two views as a whole.
    bool operator==(const PstView&) const = default;
};

// Column 1 of the list holds the titles. Taking a view before and after a press shows whether the
// page was loaded again.
PstView View(Ctn_Pst* p)
{
    PstView v;
    v.titles = drive::Column(p->Lbx_PstPst, 1);
    v.row = p->Lbx_PstPst->SelectedRowIndex();
    v.field = p->Txf_PstPstTtl->Text();
    return v;
}

// A file that cannot be opened reads as empty, so a compare with non-empty content also proves
// that the file is there.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Opening for writing cuts an existing file to nothing first. A short write counts as a failure.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every name in `folder` with what it is, a link with where it leads: a
// refused save must leave this as it was.
QStringList Listing(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    // Hidden and System are needed to see leftover dot files, pipes, device nodes and links that
    // lead nowhere. Sorting by name makes two listings comparable.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                             QDir::Name)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        // lstat looks at the link itself, where stat would follow it and fail on a link to
        // nothing.
        if (::lstat(path.constData(), &st) != 0) {
            out << name + QStringLiteral(" ?");
            continue;
        }
        // The size is part of a regular file's entry, so a file cut short or grown shows even
        // under the same name.
        QString what = S_ISREG(st.st_mode)    ? QStringLiteral("file %1").arg(st.st_size)
                       : S_ISDIR(st.st_mode)  ? QStringLiteral("folder")
                       : S_ISFIFO(st.st_mode) ? QStringLiteral("pipe")
                       : S_ISCHR(st.st_mode)  ? QStringLiteral("device")
                       : S_ISLNK(st.st_mode)  ? QStringLiteral("link")
                                              : QStringLiteral("other");
        if (S_ISLNK(st.st_mode)) {
            char to[4096];
            // readlink adds no terminating zero, so the text is taken by its length. On failure n
            // is -1 and the target is left empty.
            const ssize_t n = ::readlink(path.constData(), to, sizeof to);
            what += QStringLiteral(" -> ") + QFile::decodeName(QByteArray(to, n > 0 ? int(n) : 0));
        }
        out << name + QLatin1Char(' ') + what;
    }
    return out;
}

// `to` is stored as the link's text and need not exist. A relative text is resolved from the
// folder the link is in, not from the working directory.
bool Link(const QString& to, const QString& name)
{
    return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(name).constData()) == 0;
}

}  // namespace

// The tests press the real buttons and answer the prompts from a script. Each answer is queued
// before the press that uses it, in the order the prompts come up; afterwards the recorded calls,
// the disk, the data image, the buffers and the preset page are compared with what they were.
class TestFileActions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newCancelChangesNothing();
    void newOkRestoresDefaults();

    void saveCancelWritesNoFile();
    void saveWritesTheFileImage_data();
    void saveWritesTheFileImage();
    void saveThenOpenRoundTrip();
    void saveFailureKeepsOldFile_data();
    void saveFailureKeepsOldFile();
    void saveFailsPartWayKeepsOldFile();
    void saveRefusesWhatIsNotAFile_data();
    void saveRefusesWhatIsNotAFile();
    void saveThroughLinkWritesItsFile_data();
    void saveThroughLinkWritesItsFile();

    void openPickedName_data();
    void openPickedName();
    void openRejects_data();
    void openRejects();
    void openGoodFileAfterRejected();

    void busyTransferIgnoresPresses();

private:
    // Edits the image away from the defaults, shows it, and returns its file.
    QByteArray EditedImageFile();
    // A good file opened earlier in the run, then another preset selected.
    void OpenGoodFile(QByteArray& good);
    // A mouse click rather than a direct call, so the button's own connection is tested too.
    void Press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString Path(const QString& name) const { return dir->filePath(name); }

    // Made once and shared by all tests, so init() has to put back whatever state a test may
    // change.
    TransferFixture* fx = nullptr;
    // A new empty folder for each data row, removed with its contents in cleanup().
    QTemporaryDir* dir = nullptr;
};

void TestFileActions::initTestCase()
{
    fx = new TransferFixture;
    fx->main->ActMainBtn(0);
}

void TestFileActions::init()
{
    // The image goes back to its defaults first; DisplayLoad then brings the pages into line with
    // it.
    DataDefault();
    fx->main->DisplayLoad();
    fx->main->ActMainBtn(0);
    fx->prompts.Clear();
    fx->trn->ErrorString.clear();
    ChkBitError = 0;
    MarkBuffers();
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
}

void TestFileActions::cleanup()
{
    // Fails a test that met a prompt it did not script, or that queued an answer no prompt asked
    // for. Tests therefore queue exactly as many answers as they expect prompts.
    QCOMPARE(fx->prompts.UnexpectedCount(), 0);
    QCOMPARE(fx->prompts.PendingAnswers(), 0);
    delete dir;
    dir = nullptr;
}

QByteArray TestFileActions::EditedImageFile()
{
    // The title starts at byte 78 of a preset. Preset 5 shows in the list, and preset 0 also in
    // the title field once row 0 is selected.
    StoreTitle(DataPst[5] + 78, QStringLiteral("Changed Title"));
    StoreTitle(DataPst[0] + 78, QStringLiteral("First Edited"));
    // Edits outside the presets, so a file that carried just the presets would not pass. Later
    // tests look for the 3 in DataGlb[40].
    DataGlb[40] = 3;
    DataSec[10] = 0xF7;
    DataDevInfo[3] = 0xF5;
    fx->main->DisplayLoad();
    // FileMake leaves the file in BufferOut. After it is copied, both buffers are marked again, so
    // a later SAVE cannot pass on bytes left over from here.
    DataFile::FileMake();
    const QByteArray file = DataFile::BufferOutBytes();
    MarkBuffers();
    return file;
}

void TestFileActions::OpenGoodFile(QByteArray& good)
{
    // Afterwards BufferIn holds this file, ChkBitError is 0 and row 5 is selected. A successful
    // load selects row 0, so an unwanted reload would show in the view. The checks in here leave
    // just this helper, which is why callers test currentTestFailed().
    good = EditedImageFile();
    QVERIFY(WriteAll(Path("good.zqd"), good));
    fx->prompts.AnswerOpen(Path("good.zqd"));
    Press(fx->trn->Btn_TransOpen);
    QCOMPARE(ChkBitError, int64_t(0));
    fx->main->Ctn_Pst1->Lbx_PstPst->SetSelectedRowIndex(5);
    // Forgets the prompts of this OPEN, so the caller's call counts start at zero.
    fx->prompts.Clear();
}

// ---- NEW ----------------------------------------------------------------------

void TestFileActions::newCancelChangesNothing()
{
    EditedImageFile();
    const Bytes image = SnapshotImage();
    const PstView view = View(fx->main->Ctn_Pst1);
    const Bytes in = BufferInCopy(), out = BufferOutCopy();
    // A value that init() does not leave behind, so a cancelled NEW that resets the flag is
    // noticed.
    ChkBitError = 1;

    fx->prompts.AnswerBox(fw::BoxResult::Cancel);
    Press(fx->trn->Btn_TransNew);

    QCOMPARE(fx->prompts.Calls().size(), 1);
    const auto& call = fx->prompts.Calls().first();
    QCOMPARE(call.kind, Kind::Box);
    QCOMPARE(call.text, QStringLiteral("Start a new edit with default setting."));
    QCOMPARE(call.icon, fw::BoxIcon::Caution);
    QCOMPARE(call.buttons, fw::BoxButtons::OkCancel);
    QCOMPARE(SnapshotImage(), image);
    QCOMPARE(View(fx->main->Ctn_Pst1), view);
    QCOMPARE(BufferInCopy(), in);
    QCOMPARE(BufferOutCopy(), out);
    QCOMPARE(ChkBitError, int64_t(1));
}

void TestFileActions::newOkRestoresDefaults()
{
    // init() has just loaded the defaults, so this is the state NEW must bring back.
    const Bytes defaults = SnapshotImage();
    const QString defaultTitle = TtlPst[5];
    EditedImageFile();
    Ctn_Pst* pst = fx->main->Ctn_Pst1;
    // Moves away from row 0, so that the return to it after NEW is a visible change.
    pst->Lbx_PstPst->SetSelectedRowIndex(5);
    QCOMPARE(pst->Lbx_PstPst->CellTextAt(5, 1), QStringLiteral("Changed Title"));
    const Bytes in = BufferInCopy(), out = BufferOutCopy();
    const QString status = fx->main->Lbl_Status->Text();

    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransNew);

    QCOMPARE(fx->prompts.Calls().size(), 1);
    QCOMPARE(SnapshotImage(), defaults);
    QCOMPARE(TtlPst[5], defaultTitle);
    QCOMPARE(pst->Lbx_PstPst->CellTextAt(5, 1), defaultTitle);
    QCOMPARE(pst->Lbx_PstPst->SelectedRowIndex(), 0);
    QCOMPARE(pst->Txf_PstPstTtl->Text(), TtlPst[0]);
    // Guards the compare above: it would prove little if the default title were the same as the
    // edited one.
    QVERIFY(TtlPst[0] != QStringLiteral("First Edited"));
    // NEW works on the image and the pages and must leave both file buffers alone.
    QCOMPARE(BufferInCopy(), in);
    QCOMPARE(BufferOutCopy(), out);
    QCOMPARE(fx->main->Lbl_Status->Text(), status);
}

// ---- SAVE ---------------------------------------------------------------------

void TestFileActions::saveCancelWritesNoFile()
{
    const QByteArray file = EditedImageFile();
    const Bytes image = SnapshotImage();

    // An empty name is how the scripted dialog reports a cancel.
    fx->prompts.AnswerSave(QString());
    Press(fx->trn->Btn_TransSave);

    QCOMPARE(fx->prompts.Calls().size(), 1);
    const auto& call = fx->prompts.Calls().first();
    QCOMPARE(call.kind, Kind::Save);
    QCOMPARE(call.filter, FilterText);
    QCOMPARE(call.suggestedName, QString());
    QVERIFY(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // The file image is built before the dialog, also when it is cancelled.
    QCOMPARE(DataFile::BufferOutBytes(), file);
    QCOMPARE(SnapshotImage(), image);
}

// The longer old file shows whether its tail is cut off, and the shorter and empty ones whether
// the new file gets its full length.
void TestFileActions::saveWritesTheFileImage_data()
{
    QTest::addColumn<int>("oldSize");  // -1: no file there before
    QTest::newRow("new file") << -1;
    QTest::newRow("over a longer file") << 300000;
    QTest::newRow("over a shorter file") << 17;
    QTest::newRow("over an empty file") << 0;
}

void TestFileActions::saveWritesTheFileImage()
{
    QFETCH(int, oldSize);
    const QString path = Path(QStringLiteral("edit.zqd"));
    if (oldSize >= 0)
        QVERIFY(WriteAll(path, QByteArray(oldSize, char(0x5A))));
    const QByteArray file = EditedImageFile();
    const Bytes image = SnapshotImage();
    const PstView view = View(fx->main->Ctn_Pst1);
    // SAVE fills BufferOut; the input buffer must keep its pattern.
    const Bytes in = BufferInCopy();

    fx->prompts.AnswerSave(path);
    Press(fx->trn->Btn_TransSave);

    QCOMPARE(fx->prompts.Calls().size(), 1);  // the dialog, no box
    QCOMPARE(fx->prompts.Calls().first().filter, FilterText);
    const QByteArray written = ReadAll(path);
    // The size is compared first because a mismatch then prints two numbers instead of a bare
    // failure.
    QCOMPARE(written.size(), qsizetype(DataFile::FileSize));
    QVERIFY(written == file);
    QCOMPARE(SnapshotImage(), image);
    QCOMPARE(View(fx->main->Ctn_Pst1), view);
    QCOMPARE(BufferInCopy(), in);
    // Nothing left beside the file.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("edit.zqd")});

    // A second save of the same image writes the same bytes.
    fx->prompts.AnswerSave(path);
    Press(fx->trn->Btn_TransSave);
    QVERIFY(ReadAll(path) == file);
}

// Saves an edited image, clears it with NEW and opens the file again. The image, the titles and
// the page must all come back from the disk alone.
void TestFileActions::saveThenOpenRoundTrip()
{
    const QString path = Path(QStringLiteral("round.zqd"));
    EditedImageFile();
    const Bytes edited = SnapshotImage();
    fx->prompts.AnswerSave(path);
    Press(fx->trn->Btn_TransSave);

    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransNew);
    // Shows that NEW really removed the edits; otherwise the OPEN could do nothing and still pass.
    QVERIFY(SnapshotImage() != edited);
    Ctn_Pst* pst = fx->main->Ctn_Pst1;
    // Neither row 0 nor the edited row 5, so the selection of row 0 below has to come from the
    // OPEN.
    pst->Lbx_PstPst->SetSelectedRowIndex(9);

    fx->prompts.AnswerOpen(path);
    Press(fx->trn->Btn_TransOpen);

    QCOMPARE(fx->prompts.Calls().size(), 3);  // save, question, open: no box after
    QCOMPARE(fx->prompts.Calls().last().kind, Kind::Open);
    QCOMPARE(fx->prompts.Calls().last().filter, FilterText);
    QCOMPARE(SnapshotImage(), edited);
    QCOMPARE(ChkBitError, int64_t(0));
    QCOMPARE(TtlPst[5], QStringLiteral("Changed Title"));
    QCOMPARE(pst->Lbx_PstPst->CellTextAt(5, 1), QStringLiteral("Changed Title"));
    QCOMPARE(pst->Lbx_PstPst->SelectedRowIndex(), 0);
    QCOMPARE(pst->Txf_PstPstTtl->Text(), QStringLiteral("First Edited"));
    // After a good OPEN the input buffer still holds the file as read.
    QVERIFY(QByteArray(reinterpret_cast<const char*>(BufferIn), DataFile::FileSize) == ReadAll(path));
}

// Three targets where no file can be put: below a regular file, in a folder that is missing, and
// on a name already taken by a folder.
void TestFileActions::saveFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");   // relative to the temporary folder
    QTest::addColumn<QString>("blocker");  // a regular file created first, or ""
    QTest::addColumn<QString>("folder");   // a folder with a file in it, or ""
    QTest::newRow("parent is a regular file") << "plain.txt/edit.zqd" << "plain.txt" << "";
    QTest::newRow("folder does not exist") << "missing/edit.zqd" << "" << "";
    QTest::newRow("name is a folder") << "old.zqd" << "" << "old.zqd";
}

void TestFileActions::saveFailureKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(QString, blocker);
    QFETCH(QString, folder);
    const QByteArray old("old content", 11);
    if (!blocker.isEmpty())
        QVERIFY(WriteAll(Path(blocker), old));
    if (!folder.isEmpty()) {
        QVERIFY(QDir(dir->path()).mkdir(folder));
        QVERIFY(WriteAll(Path(folder + "/inside.zqd"), old));
    }
    // Taken after the blockers are in place, so any extra name later, such as a temporary file,
    // comes from the save.
    const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EditedImageFile();
    const Bytes image = SnapshotImage();

    fx->prompts.AnswerSave(Path(target));
    // Answers the error box that follows the dialog.
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransSave);

    QCOMPARE(fx->prompts.Calls().size(), 2);
    const auto& box = fx->prompts.Calls().last();
    QCOMPARE(box.kind, Kind::Box);
    QCOMPARE(box.icon, fw::BoxIcon::Caution);
    QCOMPARE(box.buttons, fw::BoxButtons::Ok);
    QVERIFY2(box.text.startsWith(QStringLiteral("The file could not be saved.\n")), qPrintable(box.text));
    // The prefix alone is not enough; the system's own text must follow the line break.
    QVERIFY2(box.text.size() > int(qstrlen("The file could not be saved.\n")), "the system's reason is missing");
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (!blocker.isEmpty())
        QVERIFY(ReadAll(Path(blocker)) == old);
    if (!folder.isEmpty()) {
        QCOMPARE(QDir(Path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("inside.zqd")});
        QVERIFY(ReadAll(Path(folder + "/inside.zqd")) == old);
    }
    QCOMPARE(SnapshotImage(), image);
}

// A write that fails after part of the file is out (the file size limit
// stops it, also for root) must leave the file it would replace untouched.
void TestFileActions::saveFailsPartWayKeepsOldFile()
{
    const QString path = Path(QStringLiteral("old.zqd"));
    // Varied bytes, so an old file that was partly overwritten cannot be mistaken for the whole
    // one.
    QByteArray old(300000, Qt::Uninitialized);
    for (int k = 0; k < old.size(); ++k)
        old[k] = char(k * 13);
    QVERIFY(WriteAll(path, old));
    EditedImageFile();

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit small = saved;
    // Lowers the soft limit alone, which can be raised again later. The value has to stay below
    // DataFile::FileSize, or the save would succeed and no box would come.
    small.rlim_cur = 100000;
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error instead, so it must be set before the limit is.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    fx->prompts.AnswerSave(path);
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransSave);
    // The limit and the signal handler are put back before anything is checked: a failing QVERIFY
    // returns at once and would leave the limit in force for the tests after it.
    const bool restored = setrlimit(RLIMIT_FSIZE, &saved) == 0;
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(restored);

    QCOMPARE(fx->prompts.Calls().size(), 2);
    const auto& box = fx->prompts.Calls().last();
    QCOMPARE(box.icon, fw::BoxIcon::Caution);
    QVERIFY2(box.text.startsWith(QStringLiteral("The file could not be saved.\n")), qPrintable(box.text));
    // The system's reason for the failed write, not a blank or a guess.
    const QString reason = box.text.mid(int(qstrlen("The file could not be saved.\n")));
    QVERIFY2(!reason.isEmpty() && reason != QStringLiteral("Unknown error"), qPrintable(box.text));
    QVERIFY(ReadAll(path) == old);
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("old.zqd")});
}

// Replacing any of these with a regular file would lose what the name is
// (as root, even a device node): the save is refused and nothing changes.
void TestFileActions::saveRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString notAFile = QStringLiteral("Not a regular file");
    QTest::newRow("a named pipe") << "pipe" << notAFile;
    QTest::newRow("a link to a named pipe") << "pipelink" << notAFile;
    QTest::newRow("a device node") << "device" << notAFile;
    QTest::newRow("a link to nothing") << "dangling" << "Link to a file that does not exist";
    QTest::newRow("a link to a link to nothing") << "dangling2" << "Link to a file that does not exist";
    // The expected text is taken from strerror, so it follows the wording of the system the test
    // runs on.
    QTest::newRow("a link loop") << "loop" << QString::fromLocal8Bit(std::strerror(ELOOP));
    QTest::newRow("a link to a folder") << "folderlink" << QString::fromLocal8Bit(std::strerror(EISDIR));
}

void TestFileActions::saveRefusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = Path(QStringLiteral("edit.zqd"));
    // Lives to the end of the test, so that the pipe can still be asked after the save whether
    // anyone waited on it.
    std::unique_ptr<support::NamedPipe> pipe;
    if (kind == "pipe" || kind == "pipelink") {
        // For "pipelink" the pipe gets a name of its own, and the picked name becomes a link to
        // it.
        pipe = std::make_unique<support::NamedPipe>(kind == "pipe" ? path : Path("pipe"));
        QVERIFY(pipe->Made());
        if (kind == "pipelink")
            QVERIFY(Link(QStringLiteral("pipe"), path));
    } else if (kind == "device") {
        // A node of the null device: harmless should anything write to it.
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("only root can make a device node");
    } else if (kind == "dangling") {
        QVERIFY(Link(QStringLiteral("gone.zqd"), path));
    } else if (kind == "dangling2") {
        // Two steps: edit.zqd leads to middle, which leads to gone.zqd, and that does not exist.
        // Looking one link deep would find something there.
        QVERIFY(Link(QStringLiteral("gone.zqd"), Path("middle")));
        QVERIFY(Link(QStringLiteral("middle"), path));
    } else if (kind == "loop") {
        // The two links lead to each other, so following them comes to no end.
        QVERIFY(Link(QStringLiteral("other.zqd"), path));
        QVERIFY(Link(QStringLiteral("edit.zqd"), Path("other.zqd")));
    } else if (kind == "folderlink") {
        QVERIFY(QDir(dir->path()).mkdir("folder"));
        QVERIFY(Link(QStringLiteral("folder"), path));
    }
    // Records the kind of each name and where each link leads. A pipe or link replaced by a
    // regular file would show even though its name is the same.
    const QStringList before = Listing(dir->path());
    EditedImageFile();
    const Bytes image = SnapshotImage();
    const PstView view = View(fx->main->Ctn_Pst1);

    fx->prompts.AnswerSave(path);
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransSave);

    if (pipe)
        QVERIFY2(!pipe->Froze(), "the save waited on the named pipe");
    QCOMPARE(fx->prompts.Calls().size(), 2);
    const auto& box = fx->prompts.Calls().last();
    QCOMPARE(box.kind, Kind::Box);
    QCOMPARE(box.icon, fw::BoxIcon::Caution);
    QCOMPARE(box.buttons, fw::BoxButtons::Ok);
    // The whole text is compared here, since each row knows its exact reason.
    QCOMPARE(box.text, QStringLiteral("The file could not be saved.\n") + reason);
    QCOMPARE(Listing(dir->path()), before);
    if (kind == "folderlink")
        QVERIFY(QDir(Path("folder")).isEmpty());
    QCOMPARE(SnapshotImage(), image);
    QCOMPARE(View(fx->main->Ctn_Pst1), view);
}

// A link to a regular file is saved through: the file it leads to gets
// exactly what a save writes, and the link stays a link.
void TestFileActions::saveThroughLinkWritesItsFile_data()
{
    QTest::addColumn<QString>("to");      // where the link leads, relative to the temporary folder
    QTest::addColumn<bool>("absolute");   // the link's text an absolute path
    QTest::addColumn<bool>("twice");      // through a second link
    QTest::newRow("to a file beside it") << "real.zqd" << false << false;
    QTest::newRow("to a file in another folder") << "other/real.zqd" << false << false;
    QTest::newRow("absolute") << "other/real.zqd" << true << false;
    QTest::newRow("through a second link") << "other/real.zqd" << false << true;
}

void TestFileActions::saveThroughLinkWritesItsFile()
{
    QFETCH(QString, to);
    QFETCH(bool, absolute);
    QFETCH(bool, twice);
    // Made for all rows, also where the file is not in it, so "other folder" belongs in each
    // expected listing.
    QVERIFY(QDir(dir->path()).mkdir("other"));
    const QString path = Path(QStringLiteral("edit.zqd"));
    // Longer than what a save writes, so old bytes left at the end would show in the size.
    const QByteArray old(300000, char(0x5A));
    QVERIFY(WriteAll(Path(to), old));
    // A relative text works because the links are made in the temporary folder, from where `to` is
    // counted.
    const QString text = absolute ? Path(to) : to;
    if (twice) {
        QVERIFY(Link(text, Path("middle")));
        QVERIFY(Link(QStringLiteral("middle"), path));
    } else {
        QVERIFY(Link(text, path));
    }
    const QByteArray file = EditedImageFile();

    fx->prompts.AnswerSave(path);
    Press(fx->trn->Btn_TransSave);

    QCOMPARE(fx->prompts.Calls().size(), 1);  // the dialog, no box
    QVERIFY(ReadAll(Path(to)) == file);
    QCOMPARE(QFileInfo(Path(to)).size(), qint64(DataFile::FileSize));
    // The links as they were, and nothing new beside them or the file.
    QStringList expected{QStringLiteral("edit.zqd link -> ") + (twice ? QStringLiteral("middle") : text)};
    if (twice)
        expected << QStringLiteral("middle link -> ") + text;
    expected << QStringLiteral("other folder");
    if (!to.contains('/'))
        expected << QStringLiteral("real.zqd file %1").arg(DataFile::FileSize);
    // Listing() returns its entries by name, so the expected lines are put in order too.
    expected.sort();
    QCOMPARE(Listing(dir->path()), expected);
    if (to.contains('/'))
        QCOMPARE(Listing(Path("other")), QStringList{QStringLiteral("real.zqd file %1").arg(DataFile::FileSize)});
    else
        QVERIFY(QDir(Path("other")).isEmpty());
}

// ---- OPEN ---------------------------------------------------------------------

// What goes by the picked name changed after the dialog: nothing there ends
// like a cancel, anything else that is no file is refused with the reason.
// Either way the data image, the pages and BufferIn stay as a good file
// opened earlier left them.
void TestFileActions::openPickedName_data()
{
    // The rows come from a table in OpenNames.h; an empty reason marks the names that must end
    // without a box.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");  // "" ends like a cancel
    for (const opens::OpenName& n : opens::OpenNames())
        QTest::newRow(n.row) << n.kind << n.reason;
}

void TestFileActions::openPickedName()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const bool refused = !reason.isEmpty();

    QByteArray good;
    OpenGoodFile(good);
    // A failed check inside OpenGoodFile() does not stop this test by itself, and the compares
    // below need its state.
    if (QTest::currentTestFailed())
        return;

    // Planted after the good file was opened and kept to the end of the test, since it is asked
    // below whether a pipe held up the OPEN.
    const opens::PlantedName picked(dir->path(), kind, QStringLiteral("zqd"));
    if (!picked.Made())
        QSKIP("this system cannot make that name");
    const QStringList names = Listing(dir->path());
    const Bytes image = SnapshotImage();
    const PstView view = View(fx->main->Ctn_Pst1);
    const Bytes in = BufferInCopy();
    ChkBitError = 1;  // from before: the OPEN starts afresh

    fx->prompts.AnswerOpen(picked.Path());
    // Queued just for a refusal, because cleanup() fails on an answer left over.
    if (refused)
        fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransOpen);

    QVERIFY2(!picked.Froze(), "opening the named pipe waited for a writer");
    QCOMPARE(fx->prompts.Calls().size(), refused ? 2 : 1);
    QCOMPARE(fx->prompts.Calls().first().kind, Kind::Open);
    QCOMPARE(fx->prompts.Calls().first().filter, FilterText);
    if (refused) {
        const auto& box = fx->prompts.Calls().last();
        QCOMPARE(box.kind, Kind::Box);
        // A failed OPEN shows its box without an icon, whereas a failed SAVE uses Caution.
        QCOMPARE(box.icon, fw::BoxIcon::None);
        QCOMPARE(box.buttons, fw::BoxButtons::Ok);
        QCOMPARE(box.text, QStringLiteral("The file could not be opened.\n") + reason);
    }
    // The 1 set before the press must be cleared when the name is gone, and must stand at the end
    // when the file is refused.
    QCOMPARE(ChkBitError, int64_t(refused ? 1 : 0));
    QCOMPARE(SnapshotImage(), image);
    QCOMPARE(View(fx->main->Ctn_Pst1), view);
    QCOMPARE(BufferInCopy(), in);
    QCOMPARE(Listing(dir->path()), names);
    QVERIFY(ReadAll(Path("good.zqd")) == good);
}

void TestFileActions::openRejects_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("takesBufferIn");     // the reader saw it: BufferIn holds the file

    // A wrong size is refused before the file reaches BufferIn. A spoiled record is found after
    // that, and its message names the record: "8 0 0" is the one at RecordOffset(8, 0, 0).
    const QString size = QString::fromLatin1(DataFile::SizeErrorText);
    QTest::newRow("one byte short") << "short" << size << false;
    QTest::newRow("one byte long") << "long" << size << false;
    QTest::newRow("empty") << "empty" << size << false;
    QTest::newRow("twice the size") << "double" << size << false;
    QTest::newRow("first record spoiled") << "header0" << "Invalid Header !!!  0 0 0" << true;
    QTest::newRow("global record spoiled") << "header8" << "Invalid Header !!!  8 0 0" << true;
}

void TestFileActions::openRejects()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, takesBufferIn);

    QByteArray good;
    OpenGoodFile(good);
    if (QTest::currentTestFailed())
        return;

    // Each kind spoils one thing in a copy of the good file. The two header kinds keep the size
    // right and change one byte: the first of the first record, or the last of record 8 0 0.
    QByteArray bad = good;
    const QString path = Path("bad.zqd");
    if (kind == "short")
        bad.chop(1);
    else if (kind == "long")
        bad.append(char(0xF7));
    else if (kind == "empty")
        bad.clear();
    else if (kind == "double")
        bad += good;
    else if (kind == "header0")
        bad[0] = char(0xF4);
    else if (kind == "header8")
        bad[DataFile::RecordOffset(8, 0, 0) + DataFile::RecordSize - 1] = 0;
    QVERIFY(WriteAll(path, bad));

    const Bytes image = SnapshotImage();
    const PstView view = View(fx->main->Ctn_Pst1);
    const Bytes in = BufferInCopy();
    // Makes sure the buffer starts out with the good file; without that, the buffer compares at
    // the end would mean little.
    QVERIFY(QByteArray(reinterpret_cast<const char*>(BufferIn), DataFile::FileSize) == good);

    fx->prompts.AnswerOpen(path);
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransOpen);

    QCOMPARE(fx->prompts.Calls().size(), 2);
    const auto& box = fx->prompts.Calls().last();
    QCOMPARE(box.kind, Kind::Box);
    QCOMPARE(box.icon, fw::BoxIcon::None);
    QCOMPARE(box.buttons, fw::BoxButtons::Ok);
    QCOMPARE(box.text, text);
    QCOMPARE(ChkBitError, int64_t(1));
    // Holds for "header8" too, where the bad record is not the first: records read before it must
    // not have reached the image.
    QCOMPARE(SnapshotImage(), image);
    QCOMPARE(View(fx->main->Ctn_Pst1), view);
    // With a spoiled record the buffer ends up holding the bad file while the image keeps the good
    // one. With a wrong size the buffer is unchanged.
    if (takesBufferIn)
        QVERIFY(QByteArray(reinterpret_cast<const char*>(BufferIn), DataFile::FileSize) == bad);
    else
        QCOMPARE(BufferInCopy(), in);
    QVERIFY(ReadAll(Path("good.zqd")) == good);
}

// An OPEN that was refused must not stand in the way of the next one, and its error flag must not
// outlast it.
void TestFileActions::openGoodFileAfterRejected()
{
    const QByteArray good = EditedImageFile();
    QVERIFY(WriteAll(Path("good.zqd"), good));
    QVERIFY(WriteAll(Path("short.zqd"), good.left(DataFile::FileSize - 1)));
    // Takes the image back to the defaults, so that the good OPEN has something to change.
    DataDefault();
    fx->main->DisplayLoad();
    const Bytes defaults = SnapshotImage();

    fx->prompts.AnswerOpen(Path("short.zqd"));
    fx->prompts.AnswerBox(fw::BoxResult::Ok);
    Press(fx->trn->Btn_TransOpen);
    QCOMPARE(ChkBitError, int64_t(1));
    QCOMPARE(SnapshotImage(), defaults);

    fx->prompts.AnswerOpen(Path("good.zqd"));
    Press(fx->trn->Btn_TransOpen);

    // The prompts are not cleared between the two presses, so a single box means the second OPEN
    // showed none.
    QCOMPARE(fx->prompts.BoxTexts(), QStringList{QString::fromLatin1(DataFile::SizeErrorText)});
    QCOMPARE(ChkBitError, int64_t(0));
    QCOMPARE(SnapshotImage().size(), defaults.size());
    QVERIFY(SnapshotImage() != defaults);
    // One edit outside the presets and one within them, to show that the whole file arrived.
    QCOMPARE(DataGlb[40], uint8_t(3));
    QCOMPARE(fx->main->Ctn_Pst1->Lbx_PstPst->CellTextAt(5, 1), QStringLiteral("Changed Title"));
    QVERIFY(QByteArray(reinterpret_cast<const char*>(BufferIn), DataFile::FileSize) == good);
}

// ---- while a transfer runs ------------------------------------------------------

void TestFileActions::busyTransferIgnoresPresses()
{
    const QByteArray good = EditedImageFile();
    QVERIFY(WriteAll(Path("good.zqd"), good));
    const Bytes image = SnapshotImage();
    const Bytes in = BufferInCopy(), out = BufferOutCopy();
    {
        // The inner block ends the busy state before the checks; the presses must all fall inside
        // it.
        Module1::BusyScope busy(fx->trn->TransferBusy);
        // The casts give the three buttons one common type, which the list in the loop needs.
        for (QWidget* b : {static_cast<QWidget*>(fx->trn->Btn_TransNew), static_cast<QWidget*>(fx->trn->Btn_TransOpen),
                           static_cast<QWidget*>(fx->trn->Btn_TransSave)})
            Press(b);
    }
    // No answers are queued, so a button that still acts is caught here by the prompt it raises.
    QVERIFY2(fx->prompts.Calls().isEmpty(), qPrintable(fx->prompts.Describe()));
    QCOMPARE(SnapshotImage(), image);
    QCOMPARE(BufferInCopy(), in);
    // SAVE builds its file before the dialog, so an unchanged BufferOut shows that the press was
    // dropped before that step.
    QCOMPARE(BufferOutCopy(), out);
}

QTEST_MAIN(TestFileActions)
#include "tst_fileactions.moc"
