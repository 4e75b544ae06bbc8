// What the song and setlist page shows: the start-up display of the default
// image, the two forms of the song-slot column, the display methods' current
// rows, the designed controls, the cell colours, and preset titles arriving
// from the preset page.
#include <QtTest>

#include "SongPage.h"

using namespace Module1;
using drive::Column;
using songtest::SongPage;

namespace {

fw::ListBox* ListNamed(Ctn_Ss& p, const QString& name)
{
    for (fw::ListBox* l : {p.Lbx_SsSng, p.Lbx_SsPstInSng, p.Lbx_SsAvPst, p.Lbx_SsSet, p.Lbx_SsSngInSet, p.Lbx_SsAvSng})
        if (l->objectName() == name)
            return l;
    return nullptr;
}

void NameLists(Ctn_Ss& p)
{
    p.Lbx_SsSng->setObjectName("Lbx_SsSng");
    p.Lbx_SsPstInSng->setObjectName("Lbx_SsPstInSng");
    p.Lbx_SsAvPst->setObjectName("Lbx_SsAvPst");
    p.Lbx_SsSet->setObjectName("Lbx_SsSet");
    p.Lbx_SsSngInSet->setObjectName("Lbx_SsSngInSet");
    p.Lbx_SsAvSng->setObjectName("Lbx_SsAvSng");
}

}  // namespace

class TestSongPageDisplay : public QObject {
    Q_OBJECT

private slots:
    void startUp_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("last");
        QTest::addColumn<int>("selected");
        QTest::newRow("songs") << "Lbx_SsSng" << 870 << QStringList{" S.001", "Song.001"}
                               << QStringList{" S.870", "Song.870"} << 0;
        QTest::newRow("presets in song") << "Lbx_SsPstInSng" << 3 << QStringList{" P.1", " = (P.001)  Preset.001"}
                                         << QStringList{" P.3", " = (P.003)  Preset.003"} << 0;
        QTest::newRow("available presets") << "Lbx_SsAvPst" << 870 << QStringList{" P.001", "Preset.001"}
                                           << QStringList{" P.870", "Preset.870"} << 0;
        QTest::newRow("setlists") << "Lbx_SsSet" << 64 << QStringList{" S.01", "Setlist.01"}
                                  << QStringList{" S.64", "Setlist.64"} << 0;
        QTest::newRow("songs in setlist") << "Lbx_SsSngInSet" << 56 << QStringList{" S.001", " = (S.001)  Song.001"}
                                          << QStringList{" S.056", " = (S.056)  Song.056"} << 0;
        QTest::newRow("available songs") << "Lbx_SsAvSng" << 870 << QStringList{" S.001", "Song.001"}
                                         << QStringList{" S.870", "Song.870"} << 0;
    }

    void startUp()
    {
        QFETCH(QString, list);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        QFETCH(QStringList, last);
        QFETCH(int, selected);
        SongPage f;
        NameLists(f.page);
        fw::ListBox* l = ListNamed(f.page, list);
        QVERIFY(l);
        QCOMPARE(l->RowCount(), rows);
        QCOMPARE((QStringList{l->CellTextAt(0, 0), l->CellTextAt(0, 1)}), first);
        QCOMPARE((QStringList{l->CellTextAt(rows - 1, 0), l->CellTextAt(rows - 1, 1)}), last);
        QCOMPARE(l->SelectedRowIndex(), selected);

        QCOMPARE(f.page.Txf_SsSngTtl->Text(), QStringLiteral("Song.001"));
        QCOMPARE(f.page.Txf_SsSetTtl->Text(), QStringLiteral("Setlist.01"));
        QCOMPARE(f.page.Dcb_SngBpm->RowCount(), 173);
        QCOMPARE(f.page.Dcb_SngBpm->SelectedRowText(), QStringLiteral("Global"));
        QCOMPARE(f.page.SsDisplaying, 0);
    }

    // The popup's items in their order, and its design item before the page
    // was first displayed.
    void tempoPopup()
    {
        Ctn_Ss fresh;
        QCOMPARE(fresh.Dcb_SngBpm->RowCount(), 1);
        QCOMPARE(fresh.Dcb_SngBpm->SelectedRowText(), QStringLiteral("  Preset"));
        QCOMPARE(fresh.Lbx_SsSng->RowCount(), 0);

        SongPage f;
        fw::PopupMenu* d = f.page.Dcb_SngBpm;
        const QList<QPair<int, QString>> items{{0, "Global"}, {1, "040"}, {81, "120"}, {170, "209"},
                                               {171, "Same"}, {172, "None"}};
        for (const auto& [row, text] : items)
            QCOMPARE(d->RowTextAt(row), text);
        for (int r = 0; r < d->RowCount(); ++r)
            QVERIFY(d->RowTextAt(r) != QStringLiteral("  Preset"));
    }

    // A refill of a list that already has its rows rewrites every cell: no
    // text of the earlier image survives.
    void refillRewritesEveryCell()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        for (int s = 0; s < 870; ++s) {
            StoreTitle(DataSng[s] + 18, QStringLiteral("S%1").arg(869 - s));
            StoreTitle(DataPst[s] + 78, QStringLiteral("P%1").arg(s * 2));
        }
        for (int t = 0; t < 64; ++t)
            StoreTitle(DataSet[t] + 112, QStringLiteral("L%1").arg(t + 100));
        ReadTtl();
        p.DisplayInitial();
        QStringList songs, presets, setlists, songNumbers;
        for (int s = 0; s < 870; ++s) {
            songs << TtlSng[s];
            presets << TtlPst[s];
            songNumbers << QStringLiteral(" S.%1").arg(s + 1, 3, 10, QLatin1Char('0'));
        }
        for (int t = 0; t < 64; ++t)
            setlists << TtlSet[t];
        QCOMPARE(Column(p.Lbx_SsSng, 1), songs);
        QCOMPARE(Column(p.Lbx_SsAvSng, 1), songs);
        QCOMPARE(Column(p.Lbx_SsSng, 0), songNumbers);
        QCOMPARE(Column(p.Lbx_SsAvPst, 1), presets);
        QCOMPARE(Column(p.Lbx_SsSet, 1), setlists);
        QCOMPARE(p.Lbx_SsAvPst->RowCount(), 870);

        StoreTitle(DataSng[300] + 18, QStringLiteral("Again"));
        TtlSng[300] = QStringLiteral("Again");
        p.DisplaySng(4);
        songs[300] = QStringLiteral("Again");
        QCOMPARE(Column(p.Lbx_SsSng, 1), songs);
        QCOMPARE(Column(p.Lbx_SsAvSng, 1), songs);
    }

    // The slot column keeps the form of the method that last filled the list;
    // choosing another setlist rewrites only the titles.
    void songSlotColumnForms()
    {
        SongPage f;
        auto labels = [&] { return QStringList{f.page.Lbx_SsSngInSet->CellTextAt(0, 0),
                                               f.page.Lbx_SsSngInSet->CellTextAt(55, 0)}; };
        QCOMPARE(labels(), (QStringList{" S.001", " S.056"}));
        drive::ClickCell(f.page.Lbx_SsSet, 2);
        QCOMPARE(labels(), (QStringList{" S.001", " S.056"}));
        f.page.DisplaySet(4);
        QCOMPARE(labels(), (QStringList{" S.01", " S.56"}));
        f.page.DisplayInitial();
        QCOMPARE(labels(), (QStringList{" S.001", " S.056"}));
        f.page.DisplaySis(9);
        QCOMPARE(labels(), (QStringList{" S.01", " S.56"}));
    }

    // After each display method the current rows name the rows shown
    // selected, so the next edit lands on what the user sees.
    void displayMethodsSetCurrentRows()
    {
        SongPage f([] {
            DataGlb[43] = 5;
            DataSng[10][12] = 1; DataSng[10][13] = 44;  // song 10, slot 4: preset 300
            DataSng[10][14] = 120;
            DataSet[7][18] = 0; DataSet[7][19] = 99;    // setlist 7, slot 9: song 99
        });
        Ctn_Ss& p = f.page;

        p.SsDisplaying = 1;  // as during a drag
        p.DisplaySng(10);
        QCOMPARE(p.SsDisplaying, 0);
        QCOMPARE(p.RowSng, 10);
        QCOMPARE(p.Lbx_SsSng->SelectedRowIndex(), 10);
        QCOMPARE(p.RowPstInSng, 0);
        QCOMPARE(p.Lbx_SsPstInSng->SelectedRowIndex(), 0);
        QCOMPARE(p.Txf_SsSngTtl->Text(), QStringLiteral("Song.011"));

        p.DisplayPis(4);
        QCOMPARE(p.RowPstInSng, 4);
        QCOMPARE(p.Lbx_SsPstInSng->SelectedRowIndex(), 4);
        QCOMPARE(p.Lbx_SsAvPst->SelectedRowIndex(), 300);
        QCOMPARE(p.Dcb_SngBpm->SelectedRowText(), QStringLiteral("120"));

        p.DisplaySet(7);
        QCOMPARE(p.RowSet, 7);
        QCOMPARE(p.RowSngInSet, 0);
        QCOMPARE(p.Txf_SsSetTtl->Text(), QStringLiteral("Setlist.08"));

        p.DisplaySis(9);
        QCOMPARE(p.RowSngInSet, 9);
        QCOMPARE(p.Lbx_SsAvSng->SelectedRowIndex(), 99);
        QCOMPARE(p.RowSet, 7);

        // A slot no longer shown (the count went down) falls back to slot 0.
        DataGlb[43] = 3;
        p.DisplayPis(4);
        QCOMPARE(p.Lbx_SsPstInSng->RowCount(), 3);
        QCOMPARE(p.RowPstInSng, 0);
        QCOMPARE(p.Lbx_SsPstInSng->SelectedRowIndex(), 0);
        QCOMPARE(p.RowSng, 10);
    }

    // DisplaySng rebuilds the available songs and selects the song of the
    // selected song slot as stored now.
    void displaySngReadsTheSelectedSongSlot()
    {
        SongPage f;
        drive::ClickCell(f.page.Lbx_SsSet, 5);
        drive::ClickCell(f.page.Lbx_SsSngInSet, 12);
        DataSet[5][24] = 2; DataSet[5][25] = 88;  // slot 12 now holds song 600
        f.page.DisplaySng(3);
        QCOMPARE(f.page.NrSngInSet[12], 600);
        QCOMPARE(f.page.Lbx_SsAvSng->SelectedRowIndex(), 600);
        QCOMPARE(f.page.Lbx_SsSngInSet->SelectedRowIndex(), 12);
        QCOMPARE(f.page.Lbx_SsSet->SelectedRowIndex(), 5);
    }

    void designedPlaces()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        auto place = [&](QWidget* w) { return QRect(w->mapTo(&p, QPoint(0, 0)), w->size()); };
        QCOMPARE(place(p.Llb_SsBg1), QRect(40, 11, 100, 20));
        QCOMPARE(place(p.Rr_Comm1), QRect(10, 35, 1140, 290));
        QCOMPARE(place(p.Lbx_SsSng), QRect(40, 70, 340, 226));
        QCOMPARE(place(p.Lbx_SsPstInSng), QRect(410, 70, 340, 86));
        QCOMPARE(place(p.Dcb_SngBpm), QRect(607, 180, 100, 22));
        QCOMPARE(place(p.Label1), QRect(1004, 46, 100, 20));
        QCOMPARE(place(p.Txf_SsSngTtl), QRect(527, 274, 184, 22));
        QCOMPARE(place(p.Rr_Comm2), QRect(10, 370, 1140, 290));
        QCOMPARE(place(p.Lbx_SsSngInSet), QRect(410, 405, 340, 178));
        QCOMPARE(place(p.Lbx_SsAvSng), QRect(780, 405, 340, 226));
        QCOMPARE(place(p.Txf_SsSetTtl), QRect(527, 609, 184, 22));
        QCOMPARE(p.Lbx_SsPstInSng->columnWidth(0), 60);
        QCOMPARE(p.Lbx_SsSngInSet->columnWidth(0), 75);
        QCOMPARE(p.Lbx_SsAvPst->columnWidth(0), 100);
        QCOMPARE(p.Lbx_SsSng->parentWidget(), p.Rr_Comm1);
        QCOMPARE(p.Lbx_SsSet->parentWidget(), p.Rr_Comm2);
        QCOMPARE(p.Llb_SsMd3->Text(), QStringLiteral("Avaiable Presets\r"));
        QCOMPARE(p.Llb_SsMd5->Text(), QStringLiteral("Songs In Setlist"));
        QCOMPARE(p.Txf_SsSngTtl->maxLength(), 16);
        QCOMPARE(p.Tmr_CopySng->Period(), 50);

        // The editable lists keep a selection; the available ones can lose it.
        for (fw::ListBox* l : {p.Lbx_SsSng, p.Lbx_SsPstInSng, p.Lbx_SsSet, p.Lbx_SsSngInSet})
            QVERIFY(l->RequiresSelection());
        for (fw::ListBox* l : {p.Lbx_SsAvPst, p.Lbx_SsAvSng})
            QVERIFY(!l->RequiresSelection());
    }

    void typingStopsAtSixteen()
    {
        SongPage f;
        f.Type(f.page.Txf_SsSngTtl, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        QCOMPARE(f.page.Txf_SsSngTtl->Text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(TtlSng[0], QStringLiteral("ABCDEFGHIJKLMNOP"));
    }

    // Selected rows green with black text; others black with white, grey
    // while their own list's drag flag is set; the available lists never grey.
    void cellColours()
    {
        SongPage f;
        Ctn_Ss& p = f.page;
        const QColor green(0x00, 0x80, 0x00), grey(0x4F, 0x4F, 0x4F);
        p.DragSetIng = 1;
        p.SsDisplaying = 1;  // plays no part in painting
        for (int column : {0, 1}) {
            QCOMPARE(p.Lbx_SsSet->BackgroundColorAt(0, column), green);
            QCOMPARE(p.Lbx_SsSet->TextColorAt(0, column), QColor(Qt::black));
            QCOMPARE(p.Lbx_SsSet->BackgroundColorAt(1, column), grey);
            QCOMPARE(p.Lbx_SsSet->TextColorAt(1, column), QColor(Qt::white));
            QCOMPARE(p.Lbx_SsSng->BackgroundColorAt(1, column), QColor(Qt::black));
        }
        p.DragSngIng = p.DragPisIng = p.DragSisIng = 1;
        QCOMPARE(p.Lbx_SsSng->BackgroundColorAt(5, 0), grey);
        QCOMPARE(p.Lbx_SsPstInSng->BackgroundColorAt(2, 1), grey);
        QCOMPARE(p.Lbx_SsSngInSet->BackgroundColorAt(30, 0), grey);
        QCOMPARE(p.Lbx_SsAvPst->BackgroundColorAt(5, 0), QColor(Qt::black));
        QCOMPARE(p.Lbx_SsAvSng->BackgroundColorAt(5, 1), QColor(Qt::black));
        QCOMPARE(p.Lbx_SsAvSng->BackgroundColorAt(0, 1), green);
        p.DragSetIng = p.DragSngIng = p.DragPisIng = p.DragSisIng = 0;
        p.SsDisplaying = 0;
    }

    // A preset renamed on the preset page: its available row and every slot
    // row of the shown song that holds it, nothing else, no byte written.
    void presetTitleFromThePresetPage()
    {
        SongPage f([] {
            DataGlb[43] = 6;
            for (int j : {0, 2, 5}) {
                DataSng[0][3 * j] = 0;
                DataSng[0][3 * j + 1] = 44;
            }
        });
        Ctn_Ss& p = f.page;
        drive::ClickCell(p.Lbx_SsPstInSng, 1);
        f.DoubleClick(p.Lbx_SsAvPst, 44);  // slot 1 takes preset 44 as well
        const QStringList before = Column(p.Lbx_SsPstInSng, 1);
        QStringList avBefore = Column(p.Lbx_SsAvPst, 1);
        StoreTitle(DataPst[44] + 78, QStringLiteral("Lead"));
        TtlPst[44] = QStringLiteral("Lead");
        const std::vector<uint8_t> image = support::Snapshot();

        p.ShowPstTtl(44);

        QCOMPARE(Column(p.Lbx_SsPstInSng, 1),
                 (QStringList{" = (P.045)  Lead", " = (P.045)  Lead", " = (P.045)  Lead", before[3], before[4],
                              " = (P.045)  Lead"}));
        avBefore[44] = QStringLiteral("Lead");
        QCOMPARE(Column(p.Lbx_SsAvPst, 1), avBefore);
        QVERIFY(support::ChangedBytes(image).isEmpty());

        // The global preset has no row here.
        TtlPst[870] = QStringLiteral("Global Edit");
        p.ShowPstTtl(870);
        p.ShowPstTtl(65535);
        QCOMPARE(Column(p.Lbx_SsAvPst, 1), avBefore);
    }
};

QTEST_MAIN(TestSongPageDisplay)
#include "tst_songpage_display.moc"
