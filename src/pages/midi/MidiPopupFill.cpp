/*
 * Rebuilds one popup from its plan, adding the rows before the selection so that the planned row
 * index has something to select.
 */
#include "pages/midi/MidiPopupFill.h"

#include "framework/Controls.h"
#include "framework/PopupMenu.h"

namespace midi {

void ShowPopup(fw::PopupMenu* d, fw::Label* caption, const Popup& p)
{
    d->RemoveAllRows();
    for (const QString& row : p.rows)
        d->AddRow(row);
    d->setEnabled(p.On());
    d->SetSelectedRowIndex(p.selected);
    caption->SetText(p.caption);
    caption->SetTextColor(fw::Rgb(p.CaptionColor()));
}

}  // namespace midi
