#pragma once
// Puts a popup planned by midi::PresetPopups / SwitchPopups on screen.
#include "pages/midi/MidiSlot.h"

namespace fw {
class Label;
class PopupMenu;
}  // namespace fw

namespace midi {

// Empties `d`, then for a popup in use adds its rows, enables it and selects
// the planned row (none for -1); a popup off stays empty and disabled. The
// caption gets the planned text and colour. Selections raise the popup's
// SelectionChanged as usual: the caller holds its page's busy flag.
void ShowPopup(fw::PopupMenu* d, fw::Label* caption, const Popup& p);

}  // namespace midi
