// The two expression pedals: bytes 64..69 (pedal 1) and 70..75 (pedal 2).
#include "pages/preset/Ctn_Pst.h"

#include "framework/Palette.h"
#include "model/BusyScope.h"
#include "model/Module1.h"
#include "pages/PageGuard.h"
#include "pages/PageTools.h"
#include "pages/preset/PresetRules.h"

using namespace Module1;
namespace palette = fw::palette;

namespace {

// Shows and edits the six settings of each expression pedal, with one set of methods serving both
// pedals by index. Select decides the rest: at 0 (Global) the other five popups are emptied and
// disabled, otherwise they are filled and follow the stored values. A choice in Select resets the
// whole pedal and refills it, while a choice in another popup stores just that value. Work array
// and record are always written together.
constexpr const char* XpdlCaptions[pst::XpdlSettings] = {"Select", "Device", "CC#", "Max. Value", "Min. Value",
                                                          "Beg. Value"};

}  // namespace

void Ctn_Pst::FillXpdl1() { FillXpdl(DataPstXpdl1, 0); }
void Ctn_Pst::FillXpdl2() { FillXpdl(DataPstXpdl2, 1); }

// Leaves the rows of Select alone, as only DisplayInitial adds them. Callers hold the busy flag,
// because rows and selections change here.
void Ctn_Pst::FillXpdl(const int64_t* cells, int pedal)
{
    const auto& dcb = m_xpdlPopups[pedal];
    const auto& lbl = m_xpdlCaptions[pedal];
    for (int k = 1; k < pst::XpdlSettings; ++k)
        dcb[k]->RemoveAllRows();
    if (cells[0] != 0) {
        for (int d = 0; d < 16; ++d)
            dcb[1]->AddRow(TtlDev[d]);
        // CC#, Max, Min and Beg get rows 0..127, so the row is the value. CC# and Beg then get one
        // more, "None", at row 128.
        for (int k = 2; k < pst::XpdlSettings; ++k) {
            for (int v = 0; v < 128; ++v)
                dcb[k]->AddRow(pages::Digits(v, 3));
        }
        dcb[2]->AddRow(QStringLiteral("None"));
        dcb[5]->AddRow(QStringLiteral("None"));
        for (int k = 1; k < pst::XpdlSettings; ++k) {
            lbl[k]->SetTextColor(fw::Rgb(palette::White));
            lbl[k]->SetText(QString::fromLatin1(XpdlCaptions[k]));
            dcb[k]->setEnabled(true);
        }
        // Selections come last, once the rows they point at exist.
        for (int k = 0; k < pst::XpdlSettings; ++k)
            dcb[k]->SetSelectedRowIndex(pst::XpdlRow(k, cells[k]));
    } else {
        for (int k = 1; k < pst::XpdlSettings; ++k) {
            lbl[k]->SetTextColor(fw::Rgb(palette::Unused));
            lbl[k]->SetText(QStringLiteral("Null"));
            dcb[k]->setEnabled(false);
        }
        dcb[0]->SetSelectedRowIndex(pst::XpdlRow(0, cells[0]));
    }
}

void Ctn_Pst::XpdlSelect(int pedal)
{
    const int r = pages::ActableRow(m_xpdlPopups[pedal][0], PstDisplaying);
    uint8_t* rec = ShownRecord();
    if (r < 0 || !rec)
        return;
    int64_t* cells = pedal == 0 ? DataPstXpdl1 : DataPstXpdl2;
    // Select takes the chosen row and the other five take their reset values, whichever way Select
    // was changed. For pedal 1 this rewrites bytes 64..69.
    for (int k = 0; k < pst::XpdlSettings; ++k) {
        cells[k] = k == 0 ? r : pst::XpdlReset[k];
        rec[records::preset::Pedal(pedal, k)] = static_cast<uint8_t>(cells[k]);
    }
    BusyScope busy(PstDisplaying);
    FillXpdl(cells, pedal);
}

// Stores the row number itself, so "None" goes in as 128, which still fits a byte. Row 100 chosen
// as Max (k = 3) of pedal 2 sets byte 70 + 3 = 73 to 100. The popup already shows the choice, so
// nothing is refilled.
void Ctn_Pst::XpdlValue(int pedal, int k)
{
    const int r = pages::ActableRow(m_xpdlPopups[pedal][k], PstDisplaying);
    uint8_t* rec = ShownRecord();
    if (r < 0 || !rec)
        return;
    rec[records::preset::Pedal(pedal, k)] = static_cast<uint8_t>(r);
    (pedal == 0 ? DataPstXpdl1 : DataPstXpdl2)[k] = r;
}

// Popups 1..6 belong to pedal 0 and 7..12 to pedal 1. The first of each six is Select and needs
// the reset; the others pass their setting's index 1..5.
void Ctn_Pst::Dcb_PstXpdl1_SelectionChanged() { XpdlSelect(0); }
void Ctn_Pst::Dcb_PstXpdl2_SelectionChanged() { XpdlValue(0, 1); }
void Ctn_Pst::Dcb_PstXpdl3_SelectionChanged() { XpdlValue(0, 2); }
void Ctn_Pst::Dcb_PstXpdl4_SelectionChanged() { XpdlValue(0, 3); }
void Ctn_Pst::Dcb_PstXpdl5_SelectionChanged() { XpdlValue(0, 4); }
void Ctn_Pst::Dcb_PstXpdl6_SelectionChanged() { XpdlValue(0, 5); }
void Ctn_Pst::Dcb_PstXpdl7_SelectionChanged() { XpdlSelect(1); }
void Ctn_Pst::Dcb_PstXpdl8_SelectionChanged() { XpdlValue(1, 1); }
void Ctn_Pst::Dcb_PstXpdl9_SelectionChanged() { XpdlValue(1, 2); }
void Ctn_Pst::Dcb_PstXpdl10_SelectionChanged() { XpdlValue(1, 3); }
void Ctn_Pst::Dcb_PstXpdl11_SelectionChanged() { XpdlValue(1, 4); }
void Ctn_Pst::Dcb_PstXpdl12_SelectionChanged() { XpdlValue(1, 5); }
