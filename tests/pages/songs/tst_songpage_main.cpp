// The song and setlist page inside the editor: a musician's session on it
// writes exactly the bytes of their edits, a setlist title reaches the global
// page's Operation Mode entry, and a preset renamed on the preset page shows
// here at once.
#include <QtTest>

#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "model/Module1.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "support/ImageDiff.h"

using namespace Module1;
using support::ByteChange;

namespace {

QPoint RowCentre(fw::ListBox* l, int row)
{
    l->scrollTo(l->model()->index(row, 1));
    return l->visualRect(l->model()->index(row, 1)).center();
}

void Click(fw::ListBox* l, int row) { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, row)); }
void DoubleClick(fw::ListBox* l, int row) { QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, RowCentre(l, row)); }

void Retype(fw::TextField* f, const char* text)
{
    f->setFocus();
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Delete);
    QTest::keyClicks(f, QString::fromLatin1(text));
}

// The 16 bytes of a title field from `offset`, as byte changes.
void ExpectTitle(QList<ByteChange>& out, int area, int item, int offset, const uint8_t* now, const char* text)
{
    const QByteArray t = QByteArray(text).leftJustified(16, ' ');
    for (int i = 0; i < 16; ++i)
        if (now[offset + i] != uint8_t(t[i]))
            out << ByteChange{area, item, offset + i, now[offset + i], uint8_t(t[i])};
}

}  // namespace

class TestSongPageMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m = Main::Instance();
        m->tmr_Open->SetRunMode(fw::Timer::RunModes::Off);
        m->DisplayInitial();
        m->Ctn_Trn1->Tmr_Connect->SetRunMode(fw::Timer::RunModes::Off);
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }

    void aSessionOnThePage()
    {
        DataDefault();
        DataGlb[40] = 3;  // the unit runs setlist 3
        m->DisplayLoad();
        m->Btn_MainSs_MouseDown();
        QCOMPARE(m->Pnl_Main->currentIndex(), 2);
        Ctn_Ss* s = m->Ctn_Ss1;
        const std::vector<uint8_t> before = support::Snapshot();

        QList<ByteChange> expected{{1, 11, 4, 1, 44}, {1, 11, 5, 39, 120}};
        ExpectTitle(expected, 1, 11, 18, DataSng[11], "Chorus");
        expected << ByteChange{2, 2, 13, 6, 99};
        ExpectTitle(expected, 2, 2, 112, DataSet[2], "Tour");

        Click(s->Lbx_SsSng, 11);                 // song 12
        Click(s->Lbx_SsPstInSng, 1);             // slot 2
        DoubleClick(s->Lbx_SsAvPst, 44);         // " P.045"
        QCOMPARE(s->Lbx_SsAvPst->CellTextAt(44, 0), QStringLiteral(" P.045"));
        s->Dcb_SngBpm->showPopup();
        s->Dcb_SngBpm->view()->setCurrentIndex(s->Dcb_SngBpm->view()->model()->index(81, 0));
        QTest::keyClick(s->Dcb_SngBpm->view(), Qt::Key_Return);
        QCOMPARE(s->Dcb_SngBpm->SelectedRowText(), QStringLiteral("120"));
        Retype(s->Txf_SsSngTtl, "Chorus");
        Click(s->Lbx_SsSet, 2);                  // setlist 3
        Click(s->Lbx_SsSngInSet, 6);             // slot 7
        DoubleClick(s->Lbx_SsAvSng, 99);         // " S.100"
        Retype(s->Txf_SsSetTtl, "Tour");

        QCOMPARE(support::ChangedBytes(before), expected);
        QCOMPARE(s->Lbx_SsSng->CellTextAt(11, 1), QStringLiteral("Chorus"));
        QCOMPARE(s->Lbx_SsSngInSet->CellTextAt(6, 1), QStringLiteral(" = (S.100)  Song.100"));
        // The title array was up to date when the main window was told.
        QCOMPARE(m->Ctn_Glb1->Lbx_GlbOth->CellTextAt(0, 1), QStringLiteral("Tour"));

        // Preset 45 renamed on the preset page shows here at once.
        m->Btn_MainPst_MouseDown();
        Click(m->Ctn_Pst1->Lbx_PstPst, 44);
        Retype(m->Ctn_Pst1->Txf_PstPstTtl, "Lead");
        m->Btn_MainSs_MouseDown();
        QCOMPARE(s->Lbx_SsPstInSng->CellTextAt(1, 1), QStringLiteral(" = (P.045)  Lead"));
        QCOMPARE(s->Lbx_SsAvPst->CellTextAt(44, 1), QStringLiteral("Lead"));
    }

private:
    Main* m = nullptr;
};

QTEST_MAIN(TestSongPageMain)
#include "tst_songpage_main.moc"
