#pragma once
// The design colours, each named once (&hRRGGBB). Pages, dialogs and the
// kit's looks take their colours from here.

namespace fw::palette {

inline constexpr unsigned Black = 0x000000;        // backgrounds, rows, off fills
inline constexpr unsigned White = 0xFFFFFF;        // text, borders
inline constexpr unsigned Unused = 0x222222;       // caption of a control not in use
inline constexpr unsigned Dimmed = 0x444444;       // caption of a MIDI parameter left unused
inline constexpr unsigned DragGrey = 0x4F4F4F;     // rows of a list while one of them is dragged
inline constexpr unsigned OvalBorder = 0x5A5A5A;   // a switch oval's border
inline constexpr unsigned NumberGrey = 0x727272;   // switch numbers
inline constexpr unsigned Toggleable = 0xBBBBBB;   // border of a switch a preset may toggle
inline constexpr unsigned RowSelected = 0x008000;  // the selected row of a list
inline constexpr unsigned Chosen = 0x0080FF;       // the chosen page button, switch, row
inline constexpr unsigned On = 0xFF0000;           // a switch a preset turns on
inline constexpr unsigned Transfer = 0x0433FF;     // the FILE/TRANSFER page button

}  // namespace fw::palette
