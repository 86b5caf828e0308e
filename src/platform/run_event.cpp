#include "platform/run_event.h"

#include <exception>
#include <utility>

namespace platform {

namespace {

EventErrorSink& eventErrorSink() {
  static EventErrorSink sink;
  return sink;
}
}  // namespace

void setEventErrorSink(EventErrorSink sink) {
  eventErrorSink() = std::move(sink);
}

void runEvent(const std::function<void()>& handler, const char* what) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& e) {
    if (eventErrorSink()) eventErrorSink()(what, e.what());
  } catch (...) {
    if (eventErrorSink()) eventErrorSink()(what, "unknown failure");
  }
}

}  // namespace platform
