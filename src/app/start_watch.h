#pragma once
// While the program starts, a thread the system refuses to a library (the window system's
// event reader, the session bus, a pool thread) leaves that library waiting for it for good:
// the start would never end. Such a refusal ends the run a few seconds later with a message
// on standard error and exit code 1, unless the start completes first.
#include <QByteArray>

class QWidget;

namespace mf {

// Starts watching; the message is `before` + the system's reason + `after`.
bool watchStart(const QByteArray& before, const QByteArray& after);
// Ends the run unless the start completes first, as a refused thread does; the message has
// been told.
void endStartSoon();
// The start is complete: refusals no longer end the run.
void startCompleted();
// The start completes when the window is first painted.
void completeStartWhenPainted(QWidget* window);

} // namespace mf
