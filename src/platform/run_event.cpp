#include "platform/run_event.h"

#include <deque>
#include <exception>
#include <utility>

namespace platform {

namespace {

EventErrorSink& eventErrorSink() {
  static EventErrorSink sink;
  return sink;
}

// How many handlers are running now, one inside another (on the event thread).
int running = 0;

// Work waiting for the outermost handler to return, in the order it came.
std::deque<std::function<void()>>& afterHandlers() {
  static std::deque<std::function<void()>> work;
  return work;
}

void runHandler(const std::function<void()>& handler, const char* what) {
  ++running;
  try {
    handler();
  } catch (const std::exception& e) {
    if (eventErrorSink()) eventErrorSink()(what, e.what());
  } catch (...) {
    if (eventErrorSink()) eventErrorSink()(what, "unknown failure");
  }
  --running;
}

// The outermost handler has returned: the work that waited for it runs, each
// as a handler of its own; work queued by it runs after what came before.
void runAfterHandlers() {
  while (running == 0 && !afterHandlers().empty()) {
    std::function<void()> work = std::move(afterHandlers().front());
    afterHandlers().pop_front();
    runHandler(work, "after the handlers");
  }
}

}  // namespace

void setEventErrorSink(EventErrorSink sink) {
  eventErrorSink() = std::move(sink);
}

void runEvent(const std::function<void()>& handler, const char* what) {
  if (!handler) return;
  runHandler(handler, what);
  if (running == 0) runAfterHandlers();
}

void whenHandlersReturn(std::function<void()> work) {
  if (!work) return;
  afterHandlers().push_back(std::move(work));
  if (running == 0) runAfterHandlers();
}

}  // namespace platform
