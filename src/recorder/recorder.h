#pragma once
// Recorder and playback: record scheduling and the record file, playback of
// loaded files, the loaders, the export and the recorder-folder manager.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/screen_id.h"
#include "platform/files.h"
#include "platform/services.h"

class App;

namespace recorder {

class DataFileLoaders;
class FolderManager;
class Playback;
class RecordLists;
class TextExport;

class Recorder {
 public:
  explicit Recorder(App& app);
  ~Recorder();
  void wire(ScreenId id);

  // The record step shared by the record clock and the EFIS decoder's
  // real-time step: a new file section first when one is due, then a record.
  void RecordStep();
  void StartNewFile();
  void WriteRecord();
  void DisplayUpdateTimer_Timer();
  void ToggleRecorderOnOff();
  void RecorderStartStopButton_Click();
  // F1 and F8 on the main window.
  void Form_KeyDown(int keyCode, int shift);
  // Writes every buffered record (recorder stopped, shut-down) and tells of
  // records given up since the last message.
  void flush();

  // Playback steps of the EFIS and engine players.
  void UpdateEFISRecordedData();
  void UpdateEMSRecordedData();
  // The record lists with their stores, the playback file loaders and the
  // two players.
  RecordLists& lists() { return *lists_; }
  DataFileLoaders& loaders() { return *loaders_; }
  Playback& playback() { return *playback_; }
  // Export to text and the recorder folder's file manager.
  TextExport& exporter() { return *export_; }
  FolderManager& folderManager() { return *folders_; }
  // Lists the recorder folder in the file manager.
  void populatedirectory();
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
  std::unique_ptr<RecordLists> lists_;
  std::unique_ptr<DataFileLoaders> loaders_;
  std::unique_ptr<Playback> playback_;
  std::unique_ptr<TextExport> export_;
  std::unique_ptr<FolderManager> folders_;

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
  // Set from a failed write until the next write succeeds: one message tells
  // of a stretch of failures, however many records it costs.
  bool failing_ = false;
  // Records given up and not yet told of, and the file they were meant for.
  std::size_t givenUp_ = 0;
  std::string givenUpPath_;
  platform::OneBoxAtATime fileErrorBox_;
};

}  // namespace recorder
