// The IA combination panel: which latched IA switches of one page of
// switches the shown preset turns on, and the page buttons.
#include "pages/preset/Ctn_Pst.h"

#include <QMouseEvent>

#include "framework/MouseCursor.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/CallLog.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;

// Paints one page of nine switches from the work copy DataPstComb and flips a switch's bit on a
// click. FillComb sets the titles, then PressCanSw from the switch records, then the oval colours
// that depend on it. The mouse handlers rely on the PressCanSw it left behind, so it must run
// again whenever the page or a switch type changes. A click ends in MouseDownSw, which changes the
// work copy and the preset record together.
void Ctn_Pst::FillComb()
{
    pages::LogCall(QStringLiteral("Ctn_Pst.FillComb page=%1").arg(NrPgOnPst));
    if (NrPgOnPst < 0 || NrPgOnPst >= records::SwitchPages)
        return;
    const int page = static_cast<int>(NrPgOnPst);
    Lbl_PstPg->SetText("PAGE " + QString::number(page + 1));
    Lbl_PstPgTtl->SetText(TtlPg[page]);
    for (int n = 0; n < records::SwitchesPerPage; ++n)
        m_switchTitles[n]->SetText(TtlSw[page][n]);
    for (int n = 0; n < records::SwitchesPerPage; ++n) {
        // Switch records are numbered through all pages: page 2, switch 4 is record 2 * 9 + 4 =
        // 22. A missing record counts as not toggleable.
        const uint8_t* sw = RecordAt(records::AreaSwitch, page * records::SwitchesPerPage + n);
        PressCanSw[n] = sw && pst::CanToggle(sw[0], sw[1]) ? 1 : 0;
    }
    for (int n = 0; n < records::SwitchesPerPage; ++n) {
        const pst::OvalLook look = pst::CombOvalLook(PressCanSw[n] == 1, BitTest(DataPstComb[page], n));
        m_switchOvals[n]->SetBorderColor(fw::Rgb(look.border));
        m_switchOvals[n]->SetFillColor(fw::Rgb(look.fill));
    }
}

void Ctn_Pst::MouseEnterSw(int64_t n)
{
    if (n < 0 || n >= records::SwitchesPerPage)
        return;
    fw::SetMouseCursor(m_switchOvals[n], PressCanSw[n] == 1 ? fw::MouseCursor::Finger : fw::MouseCursor::Standard);
}

// Flips switch n of the shown page. All checks, the record's included, come before the first
// write, so the work copy and the record cannot drift apart.
void Ctn_Pst::MouseDownSw(int64_t n)
{
    if (n < 0 || n >= records::SwitchesPerPage || PressCanSw[n] != 1 || NrPgOnPst < 0 || NrPgOnPst >= records::SwitchPages)
        return;
    uint8_t* rec = ShownRecord();
    if (!rec)
        return;
    const int p = static_cast<int>(NrPgOnPst);
    const bool on = BitTest(DataPstComb[p], n);
    // The word and the record number the same bit differently. ConvPstData builds page 3's word
    // from bytes 6 and 7, so switch 8, bit 8 of the word, is read back from bit 0 of byte 7.
    const pst::CombBit place = pst::CombBitOf(p, static_cast<int>(n));
    DataPstComb[p] = on ? BitClear(DataPstComb[p], n) : BitSet(DataPstComb[p], n);
    rec[place.byte] = static_cast<uint8_t>(on ? BitClear(rec[place.byte], place.bit)
                                              : BitSet(rec[place.byte], place.bit));
    m_switchOvals[n]->SetFillColor(fw::Rgb(pst::CombOvalLook(true, !on).fill));
}

// Objects other than ovals, and other events, go on to QWidget.
bool Ctn_Pst::eventFilter(QObject* watched, QEvent* event)
{
    auto* oval = qobject_cast<fw::Oval*>(watched);
    const QEvent::Type type = event->type();
    if (!oval || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
        return QWidget::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    // A switch is turned on or off by a left click. A right click opens no
    // menu here and must not change the preset behind the user's back; the
    // second press of a quick double click is a click like the first, so two
    // clicks always restore the switch.
    if (press->button() != Qt::LeftButton)
        return true;
    // Qt sends a double-click event in place of the second press, so the oval's handler is called
    // from here and the event ends. A single left press returns false below and reaches the oval
    // itself.
    if (type == QEvent::MouseButtonDblClick) {
        if (oval->MouseDown) {
            const QPoint at = press->position().toPoint();
            oval->MouseDown(at.x(), at.y());
        }
        return true;
    }
    return false;
}

// DataPstComb holds all eight pages, so turning the page needs a repaint but no new read of the
// record.
void Ctn_Pst::Btn_PstPgDw_Action()
{
    if (NrPgOnPst < 1)
        return;
    --NrPgOnPst;
    BusyScope busy(PstDisplaying);
    FillComb();
}

void Ctn_Pst::Btn_PstPgUp_Action()
{
    if (NrPgOnPst > 6)
        return;
    ++NrPgOnPst;
    BusyScope busy(PstDisplaying);
    FillComb();
}

// Ovals 01..09 stand for switches 0..8 of whichever page is shown.
void Ctn_Pst::Ovl_PstSw01_MouseEnter() { MouseEnterSw(0); }
bool Ctn_Pst::Ovl_PstSw01_MouseDown() { MouseDownSw(0); return false; }
void Ctn_Pst::Ovl_PstSw02_MouseEnter() { MouseEnterSw(1); }
bool Ctn_Pst::Ovl_PstSw02_MouseDown() { MouseDownSw(1); return false; }
void Ctn_Pst::Ovl_PstSw03_MouseEnter() { MouseEnterSw(2); }
bool Ctn_Pst::Ovl_PstSw03_MouseDown() { MouseDownSw(2); return false; }
void Ctn_Pst::Ovl_PstSw04_MouseEnter() { MouseEnterSw(3); }
bool Ctn_Pst::Ovl_PstSw04_MouseDown() { MouseDownSw(3); return false; }
void Ctn_Pst::Ovl_PstSw05_MouseEnter() { MouseEnterSw(4); }
bool Ctn_Pst::Ovl_PstSw05_MouseDown() { MouseDownSw(4); return false; }
void Ctn_Pst::Ovl_PstSw06_MouseEnter() { MouseEnterSw(5); }
bool Ctn_Pst::Ovl_PstSw06_MouseDown() { MouseDownSw(5); return false; }
void Ctn_Pst::Ovl_PstSw07_MouseEnter() { MouseEnterSw(6); }
bool Ctn_Pst::Ovl_PstSw07_MouseDown() { MouseDownSw(6); return false; }
void Ctn_Pst::Ovl_PstSw08_MouseEnter() { MouseEnterSw(7); }
bool Ctn_Pst::Ovl_PstSw08_MouseDown() { MouseDownSw(7); return false; }
void Ctn_Pst::Ovl_PstSw09_MouseEnter() { MouseEnterSw(8); }
bool Ctn_Pst::Ovl_PstSw09_MouseDown() { MouseDownSw(8); return false; }
