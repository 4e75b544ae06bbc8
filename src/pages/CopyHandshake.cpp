/*
 * Carries a copy request from a page to the copy dialog and the answer back, through the shared
 * values CopyWhat, CopyArea and CopyDone. AskCopy sets them and starts the timer; TakeAnswer then
 * reads CopyDone on its ticks.
 */
#include "pages/CopyHandshake.h"

#include <QMenu>
#include <QString>

#include "dialogs/WindowCopy.h"
#include "framework/MainSeam.h"

namespace copyflow {

namespace {

const QString CopyTo = QStringLiteral("Copy To");

}  // namespace

void AddCopyTo(QMenu& menu)
{
    menu.addAction(CopyTo);
}

bool IsCopyTo(const QString& item)
{
    return item == CopyTo;
}

void AskCopy(Module1::CopyKind kind, fw::Timer* poll)
{
    Module1::CopyWhat = kind;
    // Set before the dialog opens, so an answer left from an earlier copy is not taken for this
    // one.
    Module1::CopyDone = Module1::CopyPending;
    Module1::CopyArea = 0;
    WindowCopy::ShowModal();
    poll->SetPeriod(Module1::CopyPollMs);
    poll->SetRunMode(fw::Timer::RunModes::Multiple);
}

Answer TakeAnswer(fw::Timer* poll)
{
    if (Module1::CopyDone == Module1::CopyPending)
        return Answer::Pending;
    const bool confirmed = Module1::CopyDone == Module1::CopyConfirmed;
    // The answer is read above because this wipes it; another call now returns Pending.
    Module1::CopyDone = Module1::CopyPending;
    poll->SetRunMode(fw::Timer::RunModes::Off);
    return confirmed ? Answer::Confirmed : Answer::Cancelled;
}

void CopyCompleted()
{
    fw::MainWindow().SetStatus(QStringLiteral("Copy completed"));
    fw::MainWindow().ResetConnect();
}

}  // namespace copyflow
