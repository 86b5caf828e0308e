#pragma once
// A raw capture writer: the current line of one device collected into batches
// and appended a batch at a time to that device's hourly capture file
// "<prefix>mmddyy_hh.DAT" in the recorder folder. Every line ends CR LF. A
// batch whose lines stop coming is not kept waiting for them: it is written
// once no line has come for kQuietTime, or at once when its link closes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/appending.h"
#include "platform/services.h"
#include "platform/timer.h"

class App;

namespace devices {

class CaptureWriter {
 public:
  // device: the device's name in messages ("EFIS", "EMS", "GPS").
  // step: what one line adds to the batch counter; a batch is written once the
  // counter passes 60 (61 lines at step 1, 13 at step 5, 7 at step 10).
  // heading: the start of the message for an error number outside the table.
  CaptureWriter(App& app, std::string device, std::string prefix, std::int16_t step, std::string heading);
  CaptureWriter(const CaptureWriter&) = delete;
  CaptureWriter& operator=(const CaptureWriter&) = delete;

  // Adds one line; writes the batch when it is full.
  void capture(std::string_view line);
  // Writes the lines still pending (the link closed, shut-down), into the
  // file of this hour.
  void flush();
  // The program's last write, on its way out: as flush(), but what cannot
  // reach its file goes to the file of the same name in the rescue folder.
  // Shows no box: adds to `told` one line for those lines (where they are
  // now, or that they are lost) and one for the lines dropped earlier and not
  // yet told of. Nothing of this writer ticks after it.
  void flushAtEnd(std::vector<std::string>& told);
  bool hasPending() const { return counter_ != 0 || !held_.empty(); }

  // Lines of batches whose write failed are held for the next write, up to
  // this many bytes; past it the oldest are dropped.
  static constexpr std::size_t kHeldLimit = std::size_t{1} << 20;
  // A batch not yet full is written once no line has come for it for this
  // many milliseconds (the device switched off, its adapter still in).
  static constexpr int kQuietTime = 2000;

 private:
  // Counts the quiet time from now on (a timer, not restarted per line).
  void armQuiet(int ms);
  // The quiet timer's tick: writes the batch in progress when its last line
  // is kQuietTime old, else counts on for the rest of that time.
  void quietTick();
  std::string fileName() const;
  // Puts the lines of the batch in progress behind the held ones.
  void holdPending();
  // Appends the held lines to the file `name`; on a failure they stay held.
  void writeHeld(const std::string& name);
  // Shows the message of a failure of the file or folder `path`.
  void report(int number, const std::string& path);
  // Tells how many lines were dropped, once no box of this writer is open.
  void tellDropped();

  App& app_;
  std::string device_;
  std::string prefix_;
  std::int16_t step_;
  std::string heading_;
  // Lines of the batch in progress, each ended CR LF.
  std::string pending_;
  std::int16_t counter_ = 0;
  // Whole batches not yet in a file, oldest first.
  platform::PendingLines held_;
  // Lines dropped from held_ and not yet told of, and the file they were
  // meant for.
  std::size_t dropped_ = 0;
  std::string droppedPath_;
  platform::OneBoxAtATime box_;
  // A box was shown for the failures since the last batch written.
  bool reported_ = false;
  // Runs while a batch is in progress, from its first line on; its tick
  // looks at the time of the batch's last line (scheduler milliseconds).
  platform::Timer quiet_;
  std::int64_t lastLineAt_ = 0;
  // The program's last write is done: the quiet timer is never armed again.
  bool ended_ = false;
};

}  // namespace devices
