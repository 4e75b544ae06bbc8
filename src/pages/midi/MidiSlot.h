#pragma once
// The MIDI message slot: what its bytes mean and how the preset and switch
// pages show and offer them. Widget-free: the pages decide here and only fill
// their controls and write bytes in their handlers (MidiPopupFill.h puts a
// planned popup on screen).
//
// A slot's first byte is type * 16 + low nibble (device 0..15 for PC, CC and
// the notes, port for SysRT). A preset slot then has two data bytes, a switch
// slot three (number, On, Off). Values here are the work-copy columns, i.e.
// stored bytes: anything 0..255. Nothing here fails on any value: a value
// with no row gets row -1, a name with no entry reads as the raw number.
//
// API:
//   TypeName / PortName / SysRtName   names; raw decimal where none exists
//   DeviceTitle(d), ProgramShifted(d) the device title (DevTtlRtn) and whether
//                                     DevOffSet(d) shows programs one higher
//   ProgramText(v, d)                 "005" / "006", "None", "Inc+", "Dec-", "Same"
//   RowCount / Rows                   the row texts of a value list
//   RowOf(list, form, value)          stored value -> popup row, -1 for none
//   ValueOf(list, form, row)          popup row -> byte to store, none if no row
//   PresetPopups / SwitchPopups       every MIDI popup of a page, planned
//   PresetCells / SwitchCells         the list cells of one slot
//   RowTitle                          column 0 of a MIDI list row
//   PresetSlotByte / SwitchSlotByte   where slot k starts in its record
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "framework/Palette.h"
#include "model/Records.h"

namespace midi {

// A preset slot offers SysEx references 1..80, a switch slot 1..40.
enum class Form { Preset, Switch };

enum Type : int {
    TypeNone = 0,
    TypePc = 1,
    TypeCc = 2,
    TypeNoteOn = 3,
    TypeNoteOff = 4,
    TypeSysRt = 5,
    TypeSysEx = 6,
    TypeDelay = 7,
};

// The value lists of the popups. In every list row r stands for value r.
enum class List {
    Off,         // a popup not in use: no rows
    Type,        // "None" .. "Delay", 8
    Device,      // the 16 device titles
    Port,        // "MIDI OUT", "USB"
    Pc,          // programs 000..127 (001..128 on a shifted device), "None", "Inc+", "Dec-", "Same"
    Number,      // 000..127
    NumberNone,  // 000..127, "None"
    SysRt,       // "None", "Start", "Continue", "Stop"
    SysEx,       // "None", "SysEx.01".. (80 on a preset, 40 on a switch)
    Delay,       // "00ms".."99ms"
};

// Slots as the work copies hold them (DataPstMidi / DataSwMidi columns).
struct PresetSlot {
    int64_t type = 0, low = 0, first = 0, second = 0;
};
struct SwitchSlot {
    int64_t type = 0, low = 0, number = 0, on = 0, off = 0;
};

QString TypeName(int64_t t);
QString PortName(int64_t p);
QString SysRtName(int64_t c);
QString DeviceTitle(int64_t d);
bool ProgramShifted(int64_t d);
QString ProgramText(int64_t v, int64_t device);

int RowCount(List l, Form f);
// `device` numbers the PC list; other lists ignore it.
QStringList Rows(List l, Form f, int64_t device = 0);
int RowOf(List l, Form f, int64_t value);
std::optional<uint8_t> ValueOf(List l, Form f, int row);

// Caption colours.
inline constexpr unsigned CaptionInUse = fw::palette::White;
inline constexpr unsigned CaptionNull = fw::palette::Unused;

// One popup as a fill leaves it. Off: no rows, disabled, caption "Null" in
// CaptionNull. On: `rows` added in order, then row `selected` (-1: none).
struct Popup {
    List list = List::Off;
    QString caption = QStringLiteral("Null");
    QStringList rows;
    int selected = -1;

    bool On() const { return list != List::Off; }
    unsigned CaptionColor() const { return On() ? CaptionInUse : CaptionNull; }
};

// Dcb_PstMidi1..4. Entry 0 is the type popup; the preset page keeps its type
// rows from DisplayInitial on and only selects entry 0's row. A type 8..15
// selects no type row and routes the rest as Delay.
std::array<Popup, 4> PresetPopups(const PresetSlot& s);
// Dcb_SwMidi1..5 for the shown section's switch type (a
// Module1::records::switches::Type code): all off for a switch of type None;
// the Off popup (entry 4) only for IA and Tap Tempo switches.
std::array<Popup, 5> SwitchPopups(const SwitchSlot& s, int64_t typeSw);

// Columns 1..4 of Lbx_PstMidi.
std::array<QString, 4> PresetCells(const PresetSlot& s);
// Columns 1..5 of Lbx_SwMidi, one row as both the full fill and the row redraw
// write it (column 5 empty unless the switch is IA or Tap Tempo). Emptying
// every row for a switch of type None is the full fill's own step.
std::array<QString, 5> SwitchCells(const SwitchSlot& s, int64_t typeSw);

// " MIDI.01" .. " MIDI.16" (preset), "  MIDI.1" .. "  MIDI.12" (switch).
QString RowTitle(Form f, int k);

// Where the slots lie: 16 slots of 3 bytes from byte 16 of a preset record;
// 12 slots of 4 bytes from byte 8 of each section of a switch record (the
// Hold section starts Module1::records::switches::HoldBase further on).
inline constexpr int PresetSlots = Module1::records::preset::MidiSlots;
inline constexpr int PresetSlotFirst = Module1::records::preset::Midi;
inline constexpr int PresetSlotBytes = Module1::records::preset::MidiSlotBytes;
inline constexpr int SwitchSlots = Module1::records::switches::MidiSlots;
inline constexpr int SwitchSlotFirst = Module1::records::switches::Midi;
inline constexpr int SwitchSlotBytes = Module1::records::switches::MidiSlotBytes;

// First byte of slot k in a preset record (16 + 3k) or in a switch record's
// Normal (norHld 0) or Hold section (8 + 56 * section + 4k); -1 for a k
// outside 0..15 / 0..11.
int PresetSlotByte(int64_t k);
int SwitchSlotByte(int64_t norHld, int64_t k);

}  // namespace midi
