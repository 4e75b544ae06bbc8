#pragma once
// The switch record and what the switch page shows of it, without widgets:
// bounds-checked access to DataSw, the work-copy decode of a press section,
// and the decisions (rows, selections, captions, enabled states) that the
// page's display functions apply to their controls, and the plan of a
// switch copy.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "framework/Palette.h"
#include "model/Records.h"

namespace sw {

inline constexpr int64_t Records = Module1::records::SwitchCount;  // 8 pages of 9 switches

// Section offset of the Normal (0) or Hold (1) section; a section runs up to
// the next.
inline int64_t SectionBase(int64_t norHld) { return norHld == 0 ? 0 : Module1::records::switches::HoldBase; }
inline constexpr int64_t SectionBytes = Module1::records::switches::HoldBase;
// Where things lie in a section: the type at 0, then these.
inline constexpr int64_t ParamByte = 1;
inline constexpr int64_t LedByte = 3;
inline constexpr int64_t DispEntries = 4;  // four IA display entries of one byte

// Every access of the page to DataSw goes through these: a record outside
// 0..71 or a byte outside 0..127 is never touched.
uint8_t* SwByte(int64_t record, int64_t offset);
// The stored byte, or 0 outside the table.
int64_t ReadSw(int64_t record, int64_t offset);
// Stores v (0..255) and returns true; anything out of range writes nothing.
bool WriteSw(int64_t record, int64_t offset, int64_t v);

// ---- work copies ------------------------------------------------------------
// The page's two tables, declared with one spare row and column as the page
// always had them: rows 0..3 / 0..11 and columns 0..1 / 0..4 are used.
using DispTable = int64_t[5][3];
using MidiTable = int64_t[13][6];

// Decodes section `norHld` of `record` into the type and the two tables.
// Nothing is range-checked beyond the record access: stored values pass as
// they are, for the display to deal with.
void LoadSection(int64_t record, int64_t norHld, int64_t& type, DispTable& disp, MidiTable& midi);

// ---- switch types -----------------------------------------------------------
// The type codes as sw::TypeIa and so on; midi::Type is a MIDI message's type.
using Module1::records::switches::Type;
using enum Module1::records::switches::Type;
inline constexpr int TypeCount = Module1::records::switches::TypeCount;
QString TypeName(int64_t code);  // "" outside the TypeCount codes
// The Type popup's rows of a section.
QStringList TypeRows(int64_t norHld);
// Row of a stored type in the Type popup of the section, -1 for none
// (a code without a name; in the Hold section also Preset, IA and Tap Tempo).
int TypeRow(int64_t norHld, int64_t code);
// Code stored for a row of the Type popup of the section.
int64_t TypeCode(int64_t norHld, int row);
// Index of the last enabled property popup for a type (0 Press .. 5).
// A type without a name enables only Press and Type, so it can be replaced.
int LastEnabled(int64_t code);

// ---- the six property popups ------------------------------------------------
struct PopupView {
    QStringList rows;
    int selected = -1;  // -1: no row
    bool enabled = false;
    QString caption;    // popups 3..6 only; Press and Type keep theirs
    unsigned captionColor = fw::palette::Unused;
};

// What the six popups show for section `norHld` of a switch of type `type`,
// with the section's parameter byte +1 and LED byte +3. Element 0 is Press,
// whose rows stay as the page entry put them (only its selection is given).
std::array<PopupView, 6> DecideProp(int64_t norHld, int64_t type, int64_t param, int64_t led);

// The parameter byte after a choice in the IA popups; other bits are kept.
int64_t WithSwAction(int64_t param, int row);  // bit 0
int64_t WithPstChange(int64_t param, int row); // bits 1 and 2
int64_t WithGroup(int64_t param, int row);     // bits 5 and 6

// ---- IA display -------------------------------------------------------------
inline constexpr int AssignRows = 21;  // "None", "1".."20"
// Shown for a stored value that no row of its popup offers.
QString Unlisted();
QString AssignText(int64_t a);    // the fallback above 20
QString PolarityText(int64_t p);  // "Normal", "Reverse"
QStringList AssignList();
QStringList PolarityList();
// The panel edits entries only for an IA switch's Normal section.
bool DispActive(int64_t normalType, int64_t norHld);
// The stored entry byte: assign number and polarity bit.
int64_t DispByte(int64_t assign, int64_t polarity);

// ---- switch copy --------------------------------------------------------------
// A confirmed copy of the selected switch (`pressSw` of `shownPage`) onto
// record `destination`: the whole record moves. `shownField` is the title
// field of the destination when it is on the shown page, else -1.
struct CopyPlan {
    int64_t from;
    int64_t to;
    int shownField;
};
// No plan for a destination or a selected switch outside the 72.
std::optional<CopyPlan> PlanCopy(int64_t shownPage, int64_t pressSw, int64_t destination);

}  // namespace sw
