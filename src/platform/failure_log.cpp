/*
 * Writes caught handler failures as single lines. Each handler name is limited to one line per
 * gap, and the failures held back meanwhile are counted. A process-wide hook lets reportFailure
 * reach whichever log the program installs.
 */
#include "platform/failure_log.h"

#include "platform/number_format.h"

namespace platform {

namespace {

// A text kept on one line: its own line breaks become blanks.
void appendOneLine(std::string& out, std::string_view text) {
  for (char c : text) out += (c == '\n' || c == '\r') ? ' ' : c;
}

std::string lineStart(std::string_view what) {
  std::string out = "failure in ";
  appendOneLine(out, what);
  out += ": ";
  return out;
}

// A function-local static, so the hook exists, empty, before any call; until setFailureReport
// runs, reportFailure does nothing.
FailureReport& failureReport() {
  static FailureReport report;
  return report;
}
}  // namespace

void setFailureReport(FailureReport report) {
  failureReport() = std::move(report);
}

void reportFailure(std::string_view what, std::string_view message, std::int64_t gapMs) {
  if (failureReport()) failureReport()(what, message, gapMs);
}

FailureLog::FailureLog(std::function<void(std::string_view)> write, std::function<std::int64_t()> now)
    : write_(std::move(write)), now_(std::move(now)) {}

void FailureLog::add(std::string_view what, std::string_view message, std::int64_t gapMs) {
  auto it = handlers_.find(what);
  if (it == handlers_.end()) it = handlers_.emplace(std::string(what), Handler{}).first;
  Handler& h = it->second;
  const std::int64_t t = now_();
  // The first failure of a name is always written. With a gap of 1000, a line at 5000 holds back a
  // failure at 5400, and one at 6000 is written with "(1 more since the last line)".
  if (h.written && t - h.lastLine < gapMs) {
    ++h.heldBack;
    return;
  }
  line(what, message, h.heldBack);
  h.written = true;
  h.lastLine = t;
  h.heldBack = 0;
}

void FailureLog::finish() {
  for (auto& [what, h] : handlers_) {
    if (h.heldBack == 0) continue;
    write_(lineStart(what) + numberText(h.heldBack) + " more not shown\n");
    h.heldBack = 0;
  }
}

void FailureLog::line(std::string_view what, std::string_view message, std::uint64_t heldBack) {
  std::string out = lineStart(what);
  appendOneLine(out, message);
  if (heldBack > 0) out += " (" + numberText(heldBack) + " more since the last line)";
  out += '\n';
  write_(out);
}

}  // namespace platform
