// The SysEx messages edited byte by byte in place, through the real list
// editor: what is accepted, what is refused with "Invalid number.", and which
// byte of DataSys an edit lands in.
#include <QtTest>

#include <memory>

#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/global/GlbTables.h"
#include "pages/global/GlobalPage.h"
#include "support/Drivers.h"
#include "support/ImageDiff.h"
#include "support/ScriptedPrompts.h"

using namespace Module1;
using drive::ClickCell;
using support::ByteChange;
using support::CellEditor;
using support::ChangedBytes;
using support::EndEditWith;
using support::TypeInCell;

namespace {

constexpr int SysArea = 5;
using Changes = QList<ByteChange>;

// The change of byte j of message m.
ByteChange Sys(int m, int j, int from, int to)
{
    const glb::SysPlace at = glb::SysAt(m, j);
    return {SysArea, at.row, at.column, from, to};
}

}  // namespace

class TestGlbSysEx : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<support::GlobalPage>();
        prompts = std::make_unique<ScriptedPrompts>();
    }
    void cleanup()
    {
        QCOMPARE(prompts->UnexpectedCount(), 0);
        prompts.reset();
        f.reset();
    }

    void entries_data();
    void entries();
    void byteAddressing_data();
    void byteAddressing();
    void secondClickMidEdit();
    void escapeStoresNothing();
    void selectionAndEditing();
    void emptyByteTypedBack();
    void untouchedEditStoresNothing_data();
    void untouchedEditStoresNothing();

private:
    fw::ListBox* list() { return f->page.Lbx_GlbSys; }
    std::unique_ptr<support::GlobalPage> f;
    std::unique_ptr<ScriptedPrompts> prompts;
};

// The rule itself is tabled with the page's texts; here each kind of outcome
// goes through the real editor once.
void TestGlbSysEx::entries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // -1: refused
    QTest::newRow("0A") << "0A" << 10;
    QTest::newRow("--") << "--" << 128;
    QTest::newRow("80") << "80" << -1;
    QTest::newRow("7f") << "7f" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestGlbSysEx::entries()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // SysEx.05, byte 3 holds 0x22 before the edit.
    DataSys[0][4 * 16 + 2] = 0x22;
    f->Reload();
    const auto before = support::Snapshot();
    if (value < 0)
        prompts->AnswerBox(fw::BoxResult::Ok);

    ClickCell(list(), 4, 3);
    QCOMPARE(f->page.RowSys, 4);
    QCOMPARE(f->page.ClmSys, 2);
    TypeInCell(list(), text);
    EndEditWith(list(), Qt::Key_Return);

    const int stored = value < 0 ? 128 : value;
    QCOMPARE(ChangedBytes(before), (Changes{Sys(4, 2, 0x22, stored)}));
    QCOMPARE(list()->CellTextAt(4, 3), value < 0 ? QStringLiteral("--") : text);
    if (value < 0) {
        QCOMPARE(prompts->Calls().size(), 1);
        const ScriptedPrompts::Call& box = prompts->Calls().first();
        QCOMPARE(box.text, QStringLiteral("Invalid number."));
        QCOMPARE(box.icon, fw::BoxIcon::Caution);
        QCOMPARE(box.buttons, fw::BoxButtons::Ok);
    } else {
        QCOMPARE(prompts->Calls().size(), 0);
    }
    QCOMPARE(CellEditor(list()), nullptr);
}

void TestGlbSysEx::byteAddressing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("tableRow");
    QTest::addColumn<int>("tableColumn");
    QTest::newRow("SysEx.01 byte 1") << 0 << 1 << 0 << 0;
    QTest::newRow("SysEx.09 byte 1") << 8 << 1 << 1 << 0;
    QTest::newRow("SysEx.10 byte 16") << 9 << 16 << 1 << 31;
    QTest::newRow("SysEx.80 byte 16") << 79 << 16 << 9 << 127;
}

void TestGlbSysEx::byteAddressing()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, tableRow);
    QFETCH(int, tableColumn);
    const auto before = support::Snapshot();
    ClickCell(list(), row, column);
    TypeInCell(list(), QStringLiteral("3C"));
    EndEditWith(list(), Qt::Key_Return);
    QCOMPARE(ChangedBytes(before), (Changes{{SysArea, tableRow, tableColumn, 128, 0x3C}}));
    QCOMPARE(int(DataSys[tableRow][tableColumn]), 0x3C);
}

// The first cell's edit ends when the second is clicked: its own byte gets
// its own text, and the second cell's byte waits for its edit.
void TestGlbSysEx::secondClickMidEdit()
{
    const auto before = support::Snapshot();
    ClickCell(list(), 2, 3);
    TypeInCell(list(), QStringLiteral("11"));
    ClickCell(list(), 5, 7);
    QCOMPARE(ChangedBytes(before), (Changes{Sys(2, 2, 128, 0x11)}));
    QCOMPARE(f->page.RowSys, 5);
    QCOMPARE(f->page.ClmSys, 6);
    TypeInCell(list(), QStringLiteral("22"));
    EndEditWith(list(), Qt::Key_Return);
    QCOMPARE(ChangedBytes(before), (Changes{Sys(2, 2, 128, 0x11), Sys(5, 6, 128, 0x22)}));
    QCOMPARE(list()->CellTextAt(2, 3), QStringLiteral("11"));
    QCOMPARE(list()->CellTextAt(5, 7), QStringLiteral("22"));
}

void TestGlbSysEx::escapeStoresNothing()
{
    const auto before = support::Snapshot();
    ClickCell(list(), 3, 4);
    TypeInCell(list(), QStringLiteral("80"));
    EndEditWith(list(), Qt::Key_Escape);
    QCOMPARE(ChangedBytes(before), Changes{});
    QCOMPARE(list()->CellTextAt(3, 4), QStringLiteral("--"));
    QCOMPARE(prompts->Calls().size(), 0);
}

// A click on a title selects its row; a click on a byte edits and leaves the
// selection; an edit with no row selected ends with the last row selected.
void TestGlbSysEx::selectionAndEditing()
{
    QCOMPARE(list()->SelectedRowIndex(), -1);
    ClickCell(list(), 6, 3);
    QCOMPARE(list()->SelectedRowIndex(), -1);
    QVERIFY(CellEditor(list()));
    EndEditWith(list(), Qt::Key_Return);
    QCOMPARE(list()->SelectedRowIndex(), 79);
    QCOMPARE(list()->BackgroundColorAt(79, 0), fw::Rgb(0x0080FF));

    ClickCell(list(), 12, 0);
    QCOMPARE(list()->SelectedRowIndex(), 12);
    QCOMPARE(CellEditor(list()), nullptr);
    ClickCell(list(), 30, 9);
    QCOMPARE(list()->SelectedRowIndex(), 12);
    EndEditWith(list(), Qt::Key_Return);
    QCOMPARE(list()->SelectedRowIndex(), 12);
    QVERIFY(!list()->ColumnEditable(0));
    for (int c = 1; c <= 16; ++c)
        QVERIFY(list()->ColumnEditable(c));
}

// A byte above 128 from a load shows "--" and is stored 128 when "--" is typed.
void TestGlbSysEx::emptyByteTypedBack()
{
    DataSys[3][40] = 200;  // message 26, byte 9
    f->Reload();
    QCOMPARE(list()->CellTextAt(26, 9), QStringLiteral("--"));
    const auto before = support::Snapshot();
    ClickCell(list(), 26, 9);
    TypeInCell(list(), QStringLiteral("--"));
    EndEditWith(list(), Qt::Key_Return);
    QCOMPARE(ChangedBytes(before), (Changes{Sys(26, 8, 200, 128)}));
}

void TestGlbSysEx::untouchedEditStoresNothing_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("click on another byte") << "byte";
    QTest::newRow("click on a title") << "title";
}

// Opening a cell is a look: left as it opened, the edit stores nothing, so a
// loaded byte above 128 keeps its value although its cell reads "--".
void TestGlbSysEx::untouchedEditStoresNothing()
{
    QFETCH(QString, end);
    DataSys[3][40] = 200;  // message 26, byte 9
    DataSys[3][41] = 0x2A;  // its byte 10
    f->Reload();
    const auto before = support::Snapshot();

    ClickCell(list(), 26, 9);
    QVERIFY(CellEditor(list()));
    if (end == QLatin1String("Return"))
        EndEditWith(list(), Qt::Key_Return);
    else if (end == QLatin1String("Tab"))
        EndEditWith(list(), Qt::Key_Tab);
    else if (end == QLatin1String("title"))
        ClickCell(list(), 26, 0);
    else {
        ClickCell(list(), 26, 10);
        QCOMPARE(f->page.ClmSys, 9);
        EndEditWith(list(), Qt::Key_Return);
    }

    QTRY_VERIFY(!CellEditor(list()));
    QCOMPARE(ChangedBytes(before), Changes{});
    QCOMPARE(list()->CellTextAt(26, 9), QStringLiteral("--"));
    QCOMPARE(list()->CellTextAt(26, 10), QStringLiteral("2A"));
    QCOMPARE(prompts->Calls().size(), 0);

    // The same cell typed into afterwards stores what was typed.
    ClickCell(list(), 26, 9);
    TypeInCell(list(), QStringLiteral("--"));
    EndEditWith(list(), Qt::Key_Return);
    QCOMPARE(ChangedBytes(before), (Changes{Sys(26, 8, 200, 128)}));
}

QTEST_MAIN(TestGlbSysEx)
#include "tst_glbsysex.moc"
