#pragma once
// Failures that event handlers caught, told one line each on a stream (the
// program's standard error), so that none disappears unseen. A handler that
// keeps failing (a stream of bad records) writes at most one line a second;
// the failures held back meanwhile are counted and the handler's next line
// says how many there were. A failure the program meets again and again on
// purpose (a link whose device is away, tried every two seconds) is reported
// with a longer gap between its lines.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class FailureLog {
 public:
  // write: takes one whole line, its LF included. now: milliseconds from any
  // fixed start.
  FailureLog(std::function<void(std::string_view)> write, std::function<std::int64_t()> now);

  static constexpr std::int64_t kOneSecond = 1000;
  static constexpr std::int64_t kOneMinute = 60 * kOneSecond;

  // One caught failure of the handler `what`; its next line comes no sooner
  // than `gapMs` after this one's.
  void add(std::string_view what, std::string_view message, std::int64_t gapMs = kOneSecond);
  // Tells the failures still held back (at the end of the program).
  void finish();

 private:
  struct Handler {
    std::int64_t lastLine = 0;
    std::uint64_t heldBack = 0;
    bool written = false;
  };
  void line(std::string_view what, std::string_view message, std::uint64_t heldBack);

  std::function<void(std::string_view)> write_;
  std::function<std::int64_t()> now_;
  std::map<std::string, Handler, std::less<>> handlers_;
};

// Where reported failures go: the program points this at its failure log;
// until then (and in tests that install nothing) a report goes nowhere.
using FailureReport =
    std::function<void(std::string_view what, std::string_view message, std::int64_t gapMs)>;
void setFailureReport(FailureReport report);
// A failure that no handler lets escape but that should not pass unseen:
// told as a line of the handler `what`, at most one per `gapMs`.
void reportFailure(std::string_view what, std::string_view message,
                   std::int64_t gapMs = FailureLog::kOneSecond);

}  // namespace platform
