#pragma once
// The copy handshake as a page sees it: ask the copy dialog, then, on each
// tick of the page's copy timer, take the dialog's answer. The page itself
// only decides which bytes a confirmed copy moves.
#include "framework/Timer.h"
#include "model/Module1.h"

class QMenu;
class QString;

namespace copyflow {

// The context-menu item that starts a copy, the same on every page that
// offers one: the menu builder adds it, the menu handler tests the chosen
// item's text with IsCopyTo and asks only when it is this one.
void AddCopyTo(QMenu& menu);
bool IsCopyTo(const QString& item);

// Opens the copy dialog for `kind` and returns once it has closed; then
// starts `poll`, the page's copy timer, which looks for the answer.
void AskCopy(Module1::CopyKind kind, fw::Timer* poll);

enum class Answer { Pending, Cancelled, Confirmed };
// The answer on a tick of `poll`. Any answer ends the poll and is used up;
// one that is neither cancelled nor confirmed counts as cancelled.
Answer TakeAnswer(fw::Timer* poll);

// How every copy that was carried out ends: the status line says so and the
// connection poll restarts.
void CopyCompleted();

}  // namespace copyflow
