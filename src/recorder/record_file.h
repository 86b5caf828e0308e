#pragma once
// The record file: the day's tab-separated file in the recorder folder, its
// header and record lines, the records held in memory between writes and
// after failed ones, and the messages of its failures.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/appending.h"
#include "platform/file_errors.h"
#include "platform/services.h"

class App;

namespace recorder {

class RecordFile {
 public:
  explicit RecordFile(App& app) : app_(app) {}

  void StartNewFile();
  void WriteRecord();
  // Writes every buffered record (recorder stopped, shut-down) and tells of
  // records given up since the last message.
  void flush();
  // The program's last write, on its way out: writes every buffered record;
  // what cannot reach its file goes to the file of the same name in the
  // rescue folder. Shows no box: adds to `told` one line for those records
  // (where they are now, or that they are lost) and one for the records
  // given up earlier and not yet told of.
  void flushAtEnd(std::vector<std::string>& told);
  // Whether lines wait in memory for their file.
  bool holdsLines() const { return !RecordBuffer.empty(); }

  // The units word of the unit options: "MPS/METERS", "KPH/METERS",
  // "KNOTS/FEET" or "MPH/FEET".
  std::string unitsWord();

  // The day's record file: the tool tip of the main window's record-file
  // label, or, until the supervisor has written it, the folder caption
  // joined with "TBRC_" + mmddyy + ".TXT" of the PC clock.
  std::string recordFilePath() const;

 private:
  // A write that failed: its error number, the heading its message uses and
  // the file or folder it concerns.
  struct Failure {
    int number = 0;
    std::string_view heading;
    std::string path;
  };
  Failure failureOf(const platform::RunError& error, std::string_view heading) const;

  std::string headerLine();
  // The Grand Rapids note where it applies, and the header line.
  std::string sectionHeading();
  std::string recordLine();
  bool bufferedInterval();
  // Makes the day's record file the file the buffer gathers for; lines still
  // held for another file (the previous day's, or an old folder) are written
  // there first. Where that fails they stay held, in order, for the file in
  // use. Does nothing while start-up has not yet applied the configured
  // recorder folder.
  void retarget(Failure& failure);
  // Adds lines to the buffer, for the file it gathers for.
  void hold(std::string_view lines);
  // Whether the oldest held records need their section's heading in front:
  // they go to a file that does not exist, other than the one they were
  // gathered for, or the one written last has gone away.
  bool owesHeading() const;
  // Appends the buffer to its file and empties it; throws FileError, keeping
  // every line that is not in the file.
  void writeBuffer();
  // After a failed write: the held lines wait for the next write; past what
  // the recorder keeps in memory the oldest records are given up.
  void keepAfterFailure();
  void report(const Failure& failure);
  // Tells how many records were given up, once no box of the record file is
  // open.
  void tellGivenUp();

  App& app_;

  // Lines not yet written (records, and a header whose write failed), each
  // ended CR LF, and the file they are written to next (none yet while
  // start-up has not applied the recorder folder).
  platform::PendingLines RecordBuffer;
  std::string bufferPath_;
  // The file the oldest held line was gathered for.
  std::string frontPath_;
  // The record file the last write went to, and whether the last line that
  // reached it is a heading line.
  std::string writtenPath_;
  bool writtenEndsHeading_ = false;
  // The heading (note and header line) of the section the oldest held record
  // belongs to: the last heading written.
  std::string frontHeading_;
  // Records gathered since the last write in the buffered intervals, 0 to 60.
  std::int16_t BufferedRecordCount = 0;
  // Set from a failed write until the next write succeeds.
  bool failing_ = false;
  // Set once a message has told of the failing writes, until the next write
  // succeeds: one message tells of a stretch of failures, however many
  // records it costs.
  bool told_ = false;
  // Records given up and not yet told of, and the file they were meant for.
  std::size_t givenUp_ = 0;
  std::string givenUpPath_;
  platform::OneBoxAtATime fileErrorBox_;
};

}  // namespace recorder
