// A title keeps the bytes it came with (a load from the unit may bring a
// line-feed or any other control byte), and it still shows on one line: a
// stand-in for each control byte, in a row of the preset list and in a switch
// label of the preset page's IA panel; the row and the label keep their
// heights, and showing the title writes nothing.
#include <QtTest>

#include <QHeaderView>
#include <cstring>

#include "model/Records.h"
#include "pages/preset/PresetFixture.h"

using namespace Module1;

namespace {

constexpr int Row = 5;     // a preset in view from the start
constexpr int Switch = 3;  // a switch of the first page of switches

void AddTitles()
{
    QTest::addColumn<QByteArray>("bytes");  // the title field as stored
    QTest::addColumn<QString>("title");     // the title array's text
    QTest::addColumn<QString>("shown");
    const QString x{QChar(fw::OneLineStandIn)};
    QTest::newRow("line-feed") << QByteArray("PS\n01           ") << QStringLiteral("PS\n01")
                               << QStringLiteral("PS") + x + QStringLiteral("01");
    QTest::newRow("carriage return, line-feed")
        << QByteArray("Lead\r\nSolo      ") << QStringLiteral("Lead\r\nSolo") << QStringLiteral("Lead") + x + x + QStringLiteral("Solo");
    QTest::newRow("0x01, 0x85, 0x9F")
        << QByteArray("A\x01" "B\x85" "C\x9F" "D         ") << QStringLiteral("A\u0001B\u0085C\u009FD")
        << QStringLiteral("A") + x + QStringLiteral("B") + x + QStringLiteral("C") + x + QStringLiteral("D");
}

void StoreBytes(uint8_t* field, const QByteArray& bytes)
{
    QCOMPARE(bytes.size(), qsizetype(records::TitleBytes));
    std::memcpy(field, bytes.constData(), records::TitleBytes);
}

// What `w` paints now, then with `shown` put in by `show` and taken back by
// `restore`: the two pictures must be the same.
template <typename Show, typename Restore>
void SameAsShown(QWidget* w, const QRect& area, Show show, Restore restore)
{
    const QImage painted = w->grab(area).toImage();
    show();
    const QImage oneLine = w->grab(area).toImage();
    restore();
    QCOMPARE(painted, oneLine);
}

}  // namespace

class TestTitleOneLine : public QObject {
    Q_OBJECT

private slots:
    void presetListRow_data() { AddTitles(); }
    void presetListRow();
    void iaPanelLabel_data() { AddTitles(); }
    void iaPanelLabel();
};

void TestTitleOneLine::presetListRow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    PresetFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    fw::ListBox* list = f.page->Lbx_PstPst;
    const int height = list->rowHeight(Row);
    StoreBytes(DataPst[Row] + records::preset::Title, bytes);
    const std::vector<uint8_t> before = support::Snapshot();
    f.Reload();

    QCOMPARE(TtlPst[Row], title);
    QCOMPARE(list->CellTextAt(Row, 1), title);
    QCOMPARE(list->ShownTextAt(Row, 1), shown);
    QCOMPARE(list->rowHeight(Row), height);
    QCOMPARE(list->rowHeight(Row), list->verticalHeader()->defaultSectionSize());
    SameAsShown(
        list->viewport(), list->visualRect(list->model()->index(Row, 1)),
        [&] { list->SetCellTextAt(Row, 1, shown); }, [&] { list->SetCellTextAt(Row, 1, title); });
    QCOMPARE(support::ChangedBytes(before), QList<support::ByteChange>{});
    QCOMPARE(TtlPst[Row], title);
}

void TestTitleOneLine::iaPanelLabel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    PresetFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    QCOMPARE(SelLbl_PstSw.size(), size_t(9));
    fw::Label* label = SelLbl_PstSw[Switch];
    const QRect place = label->geometry();
    StoreBytes(DataSw[Switch] + records::switches::Title, bytes);
    const std::vector<uint8_t> before = support::Snapshot();
    f.Reload();

    QCOMPARE(TtlSw[0][Switch], title);
    QCOMPARE(label->Text(), title);
    QCOMPARE(label->ShownText(), shown);
    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->height(), 20);
    SameAsShown(
        label, label->rect(), [&] { label->SetText(shown); }, [&] { label->SetText(title); });
    QCOMPARE(support::ChangedBytes(before), QList<support::ByteChange>{});
    QCOMPARE(TtlSw[0][Switch], title);
}

QTEST_MAIN(TestTitleOneLine)
#include "tst_titleoneline.moc"
