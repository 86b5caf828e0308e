/*
 * Runs timers and posted events on a clock that moves only through advance(). timerChanged
 * registers a timer and arms it one interval after the current time. runDue keeps picking the
 * earliest due timer, moves the clock to its due time, re-arms it, fires it and then runs the
 * queued events. While the scheduler's hold is active, queued events are handed to the hold
 * instead of being run. depth_ counts nested runs, so a yieldToEvents made from inside a tick
 * stops nesting beyond 16 levels.
 */
#include "platform/virtual_scheduler.h"

#include "platform/run_event.h"

#include <algorithm>
#include <limits>

namespace platform {

void VirtualScheduler::timerChanged(Timer& t) {
  // A timer is registered only once, so later calls just re-arm it; an interval of 0 makes it due
  // at the current instant.
  if (std::find(timers_.begin(), timers_.end(), &t) == timers_.end()) timers_.push_back(&t);
  t.dueAt = now_ + t.interval();
  // The arming order breaks ties between timers due at the same instant.
  t.armedAs = ++armSeq_;
}

void VirtualScheduler::timerRemoved(Timer& t) {
  auto it = std::find(timers_.begin(), timers_.end(), &t);
  if (it != timers_.end()) timers_.erase(it);
}

void VirtualScheduler::post(std::function<void()> event) {
  queue_.push_back(std::move(event));
}

void VirtualScheduler::runPending() {
  while (!queue_.empty()) {
    auto ev = std::move(queue_.front());
    queue_.pop_front();
    if (hold().active())
      hold().keep(nullptr, std::move(ev));
    else
      runEvent(ev, "queued event");
  }
}

std::vector<std::string> VirtualScheduler::activeTimers() const {
  std::vector<Timer*> active;
  for (Timer* t : timers_)
    if (t->active()) active.push_back(t);
  std::sort(active.begin(), active.end(),
            [](const Timer* a, const Timer* b) { return a->armedAs < b->armedAs; });
  std::vector<std::string> names;
  names.reserve(active.size());
  for (const Timer* t : active) names.push_back(t->name());
  return names;
}

Timer* VirtualScheduler::nextDue(std::int64_t upTo) {
  Timer* best = nullptr;
  for (Timer* t : timers_) {
    // A running timer is skipped, so a handler that yields cannot fire its own timer again inside
    // itself.
    if (!t->active() || t->running() || t->dueAt > upTo) continue;
    if (!best || t->dueAt < best->dueAt || (t->dueAt == best->dueAt && t->armedAs < best->armedAs)) best = t;
  }
  return best;
}

void VirtualScheduler::runDue(std::int64_t upTo) {
  runPending();
  while (Timer* t = nextDue(upTo)) {
    // The clock never moves backward: a timer due at 30 that is still waiting at 50 fires at 50.
    if (t->dueAt > now_) now_ = t->dueAt;
    // Re-arm before firing so a handler that changes the timer wins.
    t->dueAt += t->interval();
    t->fire();
    runPending();
  }
}

void VirtualScheduler::yieldToEvents() {
  ++yields_;
  if (depth_ > 16) return;  // deep nesting: the outer levels deliver the rest
  ++depth_;
  runDue(now_);
  --depth_;
}

void VirtualScheduler::advance(std::int64_t ms) {
  std::int64_t target = now_ + ms;
  ++depth_;
  runDue(target);
  --depth_;
  // The clock ends on the target even when the last tick came earlier: advance(100) with one tick
  // at 30 leaves the clock at 100.
  now_ = target;
  runPending();
}

}  // namespace platform
