#pragma once
// Running an event handler: every timer tick, data event and click goes
// through runEvent, so what escapes a handler never ends the program.

#include <functional>
#include <string>

namespace platform {

// Runs one event handler: whatever escapes it is caught, the rest of that event
// is dropped and the program carries on. Every timer tick, data event and
// click goes through here.
void runEvent(const std::function<void()>& handler, const char* what = "event");

// Runs `work` once every event handler running now has returned: at once
// when none runs, else as the outermost of them returns, before the event
// thread takes its next event. A handler below the caller on the stack (one
// that waits in a message box, whose loop ran the caller) thus finishes
// first, and so does the caller's own handler. Work queued in the meantime
// runs in the order it came.
void whenHandlersReturn(std::function<void()> work);

// Receives what runEvent caught; the default drops it. Tests install a recorder
// so an escaped failure is visible instead of silent.
using EventErrorSink = std::function<void(const char* what, const std::string& message)>;
void setEventErrorSink(EventErrorSink sink);

}  // namespace platform
