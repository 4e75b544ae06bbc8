// Every title field of the editor, in the real window: a key that edits
// nothing (a move, Shift) stores nothing, however odd the stored title; a
// real keystroke stores the field's text by the title rule.
#include <QtTest>

#include "core/Main.h"
#include "device/Ctn_Trn.h"
#include "model/Module1.h"
#include "pages/ControlArrays.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "support/ImageDiff.h"

#include <cstring>

using namespace Module1;
using RunModes = fw::Timer::RunModes;
using support::ByteChange;

constexpr int TitleBytes = 16;

namespace {

enum class Field { Preset, Song, Setlist, Device, Switch, SwitchPage };

struct Place {
    int page;              // the main window's page index
    fw::TextField* field;
    uint8_t* bytes;        // the 16 title bytes the field edits
};

// The field on its page, with the record it edits: the first of each kind,
// which a fresh load shows.
Place Where(Main* m, Field f)
{
    switch (f) {
    case Field::Preset: return {1, m->Ctn_Pst1->Txf_PstPstTtl, DataPst[0] + 78};
    case Field::Song: return {2, m->Ctn_Ss1->Txf_SsSngTtl, DataSng[0] + 18};
    case Field::Setlist: return {2, m->Ctn_Ss1->Txf_SsSetTtl, DataSet[0] + 112};
    case Field::Switch: return {3, m->Ctn_Sw1->Txf_SwSw01, DataSw[0] + 112};
    case Field::SwitchPage: return {3, m->Ctn_Sw1->TxF_SwPgTtl, DataPgTtl};
    case Field::Device: return {4, m->Ctn_Glb1->Txf_GlbDevTtl, DataDevTtl};
    }
    return {};
}

QByteArray Bytes(const uint8_t* p)
{
    return QByteArray(reinterpret_cast<const char*>(p), TitleBytes);
}

}  // namespace

class TestTitleKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m = Main::Instance();
        m->tmr_Open->SetRunMode(RunModes::Off);
        m->DisplayInitial();
        m->Ctn_Trn1->Tmr_Connect->SetRunMode(RunModes::Off);
        m->show();
    }

    void lookingStoresNothing_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("stored");  // after End and one "X"

        const struct { const char* name; Field f; } fields[] = {
            {"preset", Field::Preset}, {"song", Field::Song}, {"setlist", Field::Setlist},
            {"device", Field::Device}, {"switch", Field::Switch}, {"switch page", Field::SwitchPage}};
        // Each title is 16 bytes, as stored.
        const QByteArray blanks("  Lead blanks   ", 16);
        const QByteArray odd("Lead\x01 odd\xff" "byte  ", 16);
        for (const auto& f : fields) {
            QTest::addRow("%s, leading blanks", f.name)
                << int(f.f) << blanks << QByteArray("Lead blanksX    ", 16);
            // The title rule stores '*' for what the unit cannot show.
            QTest::addRow("%s, odd bytes", f.name)
                << int(f.f) << odd << QByteArray("Lead* odd*byteX ", 16);
        }
    }

    // Clicking into the field and pressing End, Left, Home and Shift changes
    // no byte of the image; typing one character stores the title by the rule
    // and changes that title's bytes alone.
    void lookingStoresNothing()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, stored);

        Module1::DataDefault();
        Place at = Where(m, Field(field));
        std::memcpy(at.bytes, title.constData(), TitleBytes);
        m->DisplayLoad();
        at = Where(m, Field(field));
        m->ActMainBtn(at.page);
        QTRY_VERIFY(at.field->isVisible());

        const std::vector<uint8_t> before = support::Snapshot();
        QTest::mouseClick(at.field, Qt::LeftButton, {}, QPoint(4, at.field->height() / 2));
        at.field->setFocus();
        for (Qt::Key k : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Shift, Qt::Key_Right})
            QTest::keyClick(at.field, k);
        QTest::keyClick(at.field, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});

        QTest::keyClick(at.field, Qt::Key_End);
        QTest::keyClicks(at.field, QStringLiteral("X"));
        QCOMPARE(Bytes(at.bytes), stored);
        // Nothing but that title moved.
        const std::vector<uint8_t> typed = support::Snapshot();
        std::memcpy(at.bytes, title.constData(), TitleBytes);
        QCOMPARE(support::ChangedBytes(before), QList<ByteChange>{});
        RestoreImage(typed);

        // A move after the edit stores nothing more.
        QTest::keyClick(at.field, Qt::Key_Home);
        QCOMPARE(support::ChangedBytes(typed), QList<ByteChange>{});
    }

private:
    Main* m = nullptr;
};

QTEST_MAIN(TestTitleKeys)
#include "tst_titlekeys.moc"
