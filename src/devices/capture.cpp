#include "devices/capture.h"

#include <algorithm>

#include "app/app.h"
#include "platform/datetime.h"
#include "platform/file_errors.h"
#include "platform/number_format.h"
#include "platform/paths.h"
#include "platform/rescue.h"
#include "shell/form1.h"

namespace devices {

namespace {
constexpr std::int16_t kBatchLimit = 60;
constexpr std::string_view kLineEnd = "\r\n";
}  // namespace

CaptureWriter::CaptureWriter(App& app, std::string device, std::string prefix, std::int16_t step,
                             std::string heading)
    : app_(app),
      device_(std::move(device)),
      prefix_(std::move(prefix)),
      step_(step),
      heading_(std::move(heading)),
      quiet_(app.scheduler(), device_ + " capture", kQuietTime, false) {
  quiet_.onTick = [this] { quietTick(); };
}

std::string CaptureWriter::fileName() const {
  const platform::DateTime now = app_.clock().now();
  // The hour is that of the write, not of the lines' arrival.
  return prefix_ + platform::formatDateTime(now, "mmddyy") + "_" + platform::formatDateTime(now, "hh") +
         ".DAT";
}

void CaptureWriter::capture(std::string_view line) {
  if (counter_ == 0) pending_.clear();
  pending_ += line;
  counter_ = static_cast<std::int16_t>(counter_ + step_);
  pending_ += kLineEnd;
  lastLineAt_ = app_.scheduler().nowMs();
  if (counter_ <= kBatchLimit) {
    // A line only notes its time: the timer runs from the first line of a
    // batch (or goes on from the batch before) and is restarted by its own
    // tick, never by a line, so live data pays nothing for it.
    if (!quiet_.enabled() && !ended_) armQuiet(kQuietTime);
    return;
  }
  holdPending();
  // The file is named when the batch is written, by the time of the line
  // that completes it.
  writeHeld(fileName());
}

void CaptureWriter::armQuiet(int ms) {
  quiet_.setInterval(ms);
  quiet_.setEnabled(true);
}

void CaptureWriter::quietTick() {
  if (counter_ == 0 || ended_) {
    // Nothing in progress: the batch was full, or written when its link
    // closed. The next line arms the timer again.
    quiet_.setEnabled(false);
    return;
  }
  const std::int64_t quiet = app_.scheduler().nowMs() - lastLineAt_;
  if (quiet < kQuietTime) {
    // Lines came since the batch began: the rest of the time from the last.
    armQuiet(static_cast<int>(kQuietTime - quiet));
    return;
  }
  // The lines have stopped: the batch goes to the file of this hour, as a
  // full one would; a failed write holds its lines for the next write.
  flush();
}

void CaptureWriter::holdPending() {
  if (counter_ == 0) return;
  // Every pending line already ends CR LF. The lines are held before the
  // batch is begun anew, so a failure to hold them leaves them in it.
  held_.add(pending_);
  counter_ = 0;
  pending_.clear();
}

void CaptureWriter::flush() {
  // Nothing is in progress after this (lines that come while a box of this
  // writer is open begin a batch and arm the timer again).
  quiet_.setEnabled(false);
  holdPending();
  if (!held_.empty()) writeHeld(fileName());
  // Lines dropped earlier are told of once everything held is written, not
  // while the writes still fail.
  if (held_.empty()) tellDropped();
}

void CaptureWriter::flushAtEnd(std::vector<std::string>& told) {
  // The program's last write of this capture: nothing ticks on after it.
  ended_ = true;
  quiet_.setEnabled(false);
  holdPending();
  const std::string path = platform::joinPath(app_.form1().RecorderFolderName.caption(), fileName());
  const std::string one = "line of the " + device_ + " capture";
  const std::string many = "lines of the " + device_ + " capture";
  if (!held_.empty()) {
    platform::Unwritten lines;
    lines.path = path;
    if (app_.RecorderFolderPending) {
      // Start-up never put the recorder folder in place.
      lines.why = platform::kFolderNotInPlace;
    } else {
      try {
        platform::appendCreatingFolder(path, held_);
      } catch (const platform::RunError& e) {
        lines.why = platform::failureReason(e.number());
      }
    }
    if (!held_.empty()) {
      lines.text = held_.take();
      lines.count = static_cast<std::size_t>(std::count(lines.text.begin(), lines.text.end(), '\n'));
      lines.one = one;
      lines.many = many;
      told.push_back(platform::rescue(lines));
    }
  }
  if (dropped_ > 0) {
    told.push_back(platform::givenUpLine(dropped_, one, many, droppedPath_, "dropped"));
    dropped_ = 0;
  }
}

void CaptureWriter::writeHeld(const std::string& name) {
  // Until start-up has applied the configured recorder folder, batches are
  // held, not written.
  if (app_.RecorderFolderPending) return;
  const std::string folder = app_.form1().RecorderFolderName.caption();
  const std::string path = platform::joinPath(folder, name);
  int failed = 0;
  // The file or folder a failure concerns, for its message.
  std::string failedPath = path;
  try {
    // A missing recorder folder is made and the batch written into it, not
    // lost; that it was missing is told by a beep.
    if (platform::appendCreatingFolder(path, held_)) app_.messages().beep();
  } catch (const platform::RunError& e) {
    failed = e.number();
    failedPath = platform::failedPath(e, path);
    app_.messages().beep();
  }
  if (failed == 0) {
    reported_ = false;
    tellDropped();
    return;
  }
  // The lines stay held, in order, for the next write; past the bound the
  // oldest go.
  const std::size_t dropped = held_.dropOldest(kHeldLimit);
  if (dropped > 0) {
    dropped_ += dropped;
    droppedPath_ = path;
  }
  report(failed, failedPath);
}

void CaptureWriter::report(int number, const std::string& path) {
  // "Path not found" comes here only when the folder could not be made.
  const std::string text = platform::fileErrorMessage(number, heading_, path);
  // One box per run of failures: a failure that repeats, while the box is
  // open or after it was closed, shows none until a batch is written again
  // (a read-only folder would otherwise bring a box for every batch).
  if (reported_) return;
  reported_ = true;
  box_.show(app_.messages(), text, platform::msg::OkOnly, "");
}

void CaptureWriter::tellDropped() {
  if (dropped_ == 0 || box_.open()) return;
  const std::string text = platform::namingFile(platform::numberText(dropped_) + " lines of the " + device_ +
                                                    " capture could not be written and were dropped",
                                                droppedPath_);
  dropped_ = 0;
  app_.messages().beep();
  box_.show(app_.messages(), text, platform::msg::OkOnly, "");
}

}  // namespace devices
