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

// Receives what runEvent caught; the default drops it. Tests install a recorder
// so an escaped failure is visible instead of silent.
using EventErrorSink = std::function<void(const char* what, const std::string& message)>;
void setEventErrorSink(EventErrorSink sink);

}  // namespace platform
