// The record file: one tab-separated text file per day in the recorder
// folder, a header line of column titles at each start of recording and one
// record line per sample. Every field is followed by one TAB and every line
// ends CR LF. At the real-time and quarter-second intervals records are
// gathered in memory and appended 61 at a time.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "platform/appending.h"
#include "platform/datetime.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/number_format.h"
#include "platform/paths.h"
#include "platform/rescue.h"
#include "recorder/record_columns.h"
#include "recorder/record_file.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "settings/form2.h"
#include "shell/form1.h"

namespace recorder {

namespace {

using columns::captions;
using columns::field;
using columns::kDynonColumns;
using columns::kEFISTitles;
using columns::kGPSColumns;
using columns::kGrandRapidsColumns;
using columns::kGrandRapidsNote;
using columns::kHeaderLineStart;
using columns::titles;

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSaveDataFile = "Error Number at Save Data File ";
constexpr std::string_view kSaveNewFile = "Error Number at Save New File ";
// A write gathers 61 records in the buffered intervals.
constexpr std::int16_t kBufferedRecords = 60;
// While writes keep failing the recorder holds at most this much; beyond it
// the oldest records are given up.
constexpr std::size_t kHeldLimit = std::size_t{4} << 20;
constexpr platform::OleColor kLinkGood = platform::color::BrightGreen;

bool assigned(const platform::Label& port) {
  return port.caption() != "NONE";
}

// "OK" only while the supervisor shows the link's data as fresh.
std::string_view linkStatus(const platform::Shape& light) {
  return light.backColor() == kLinkGood ? "OK" : "BAD";
}

enum class EngineBlock { None, Dynon, GrandRapids };

EngineBlock engineBlock(App& app) {
  if (!assigned(app.form1().EMSCommPort)) return EngineBlock::None;
  settings::Form2& f2 = app.form2();
  if (f2.EMSDYNON.value()) return EngineBlock::Dynon;
  // The Grand Rapids 2000 has no columns of its own.
  if (f2.EMSGRANDRAPIDS.value()) return EngineBlock::GrandRapids;
  return EngineBlock::None;
}

// Whether held text begins with a heading: the Grand Rapids note or the line
// of column titles. A record line begins with the computer's time instead.
bool startsSection(std::string_view text) {
  return text.starts_with(kGrandRapidsNote) || text.starts_with(kHeaderLineStart);
}

// The records among held lines: every line but the headings.
std::size_t recordsIn(std::string_view text) {
  std::size_t records = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t lf = text.find('\n', at);
    const std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
    if (!startsSection(text.substr(at, end - at))) ++records;
    at = end;
  }
  return records;
}

// A heading held in the buffer: where it begins and ends, and its text.
struct HeldHeading {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string text;
};

// The headings in held text, oldest first: each header line with the note
// line directly before it, where there is one.
std::vector<HeldHeading> headingsIn(std::string_view text) {
  std::vector<HeldHeading> found;
  for (std::size_t at = text.find(kHeaderLineStart); at != std::string_view::npos;
       at = text.find(kHeaderLineStart, at + 1)) {
    if (at > 0 && text[at - 1] != '\n') continue;
    const std::size_t lf = text.find('\n', at);
    HeldHeading h;
    h.begin = at;
    h.end = lf == std::string_view::npos ? text.size() : lf + 1;
    const std::size_t noteLength = kGrandRapidsNote.size() + kLineEnd.size();
    if (at >= noteLength && text.substr(at - noteLength, kGrandRapidsNote.size()) == kGrandRapidsNote &&
        (at == noteLength || text[at - noteLength - 1] == '\n'))
      h.begin = at - noteLength;
    h.text = std::string(text.substr(h.begin, h.end - h.begin));
    found.push_back(h);
  }
  return found;
}

}  // namespace

std::string RecordFile::recordFilePath() const {
  shell::Form1& f1 = app_.form1();
  const std::string& tip = f1.RecordFileName.toolTip();
  if (!tip.empty()) return platform::nativePath(tip);
  const std::string name = "TBRC_" + platform::formatDateTime(app_.clock().now(), "mmddyy") + ".TXT";
  return platform::joinPath(f1.RecorderFolderName.caption(), name);
}

std::string RecordFile::unitsWord() {
  settings::Form2& f2 = app_.form2();
  std::string_view word = columns::kUnitsMetres;
  if (f2.UnitKiloMeters.value()) word = columns::kUnitsKilometres;
  if (f2.UnitsKnots.value()) word = columns::kUnitsKnots;
  if (f2.UnitMiles.value()) word = columns::kUnitsMiles;
  return std::string(word);
}

bool RecordFile::bufferedInterval() {
  settings::Form2& f2 = app_.form2();
  return f2.RealTime.value() || f2.IntervalHalfSecond.value();
}

std::string RecordFile::headerLine() {
  shell::Form1& f1 = app_.form1();
  std::string line;
  field(line, "COMPUTER TIME");
  field(line, "UNITS");
  if (assigned(f1.GPSCommPort)) {
    field(line, "GPS COMM");
    titles(line, kGPSColumns);
  }
  if (assigned(f1.EFISCommPort)) {
    field(line, "EFIS COMM");
    for (std::string_view t : kEFISTitles) field(line, t);
  }
  switch (engineBlock(app_)) {
    case EngineBlock::Dynon:
      field(line, "EMS COMM");
      titles(line, kDynonColumns);
      break;
    case EngineBlock::GrandRapids:
      field(line, "EMS COMM");
      titles(line, kGrandRapidsColumns);
      break;
    case EngineBlock::None:
      break;
  }
  return line;
}

std::string RecordFile::recordLine() {
  shell::Form1& f1 = app_.form1();
  std::string line;
  field(line, f1.ComputerTime.caption());
  field(line, app_.UnitsWord);
  if (assigned(f1.GPSCommPort)) {
    field(line, linkStatus(f1.GPSCommOK));
    captions(line, f1, kGPSColumns);
  }
  if (assigned(f1.EFISCommPort)) {
    field(line, linkStatus(f1.EFISCommOK));
    columns::appendEFISFields(line, app_);
  }
  switch (engineBlock(app_)) {
    case EngineBlock::Dynon:
      field(line, linkStatus(f1.EMSCommOK));
      captions(line, app_.form4(), kDynonColumns);
      break;
    case EngineBlock::GrandRapids:
      field(line, linkStatus(f1.EMSCommOK));
      captions(line, app_.form5(), kGrandRapidsColumns);
      break;
    case EngineBlock::None:
      break;
  }
  return line;
}

RecordFile::Failure RecordFile::failureOf(const platform::RunError& error, std::string_view heading) const {
  return {error.number(), heading, platform::failedPath(error, recordFilePath())};
}

void RecordFile::hold(std::string_view lines) {
  if (RecordBuffer.empty()) frontPath_ = bufferPath_;
  RecordBuffer.add(lines);
}

bool RecordFile::owesHeading() const {
  if (frontHeading_.empty() || RecordBuffer.continuesLine() || startsSection(RecordBuffer.text()))
    return false;
  // A new day's file begins with the records gathered for it and no header;
  // records carried over from another file do not stand without one.
  if (bufferPath_ != frontPath_ || bufferPath_ == writtenPath_) return !platform::fileExists(bufferPath_);
  return false;
}

void RecordFile::writeBuffer() {
  // The count starts again whatever the outcome: a failed batch is retried
  // with the next one, not with every record.
  BufferedRecordCount = 0;
  // Until start-up has applied the configured folder the lines are only
  // gathered: no file is known yet.
  if (RecordBuffer.empty() || bufferPath_.empty()) return;
  // Records whose heading stands in no file they are written to get it again
  // (a file gone since it was written, deleted by hand or by a purge; a new
  // folder or day reached while their own file could not be written).
  const std::string heading = owesHeading() ? frontHeading_ : std::string();
  // What reaches the file (all of it, or what a failed cut-back left there)
  // tells which heading the records still held stand under.
  std::vector<HeldHeading> headings = headingsIn(RecordBuffer.text());
  for (HeldHeading& h : headings) {
    h.begin += heading.size();
    h.end += heading.size();
  }
  if (!heading.empty()) headings.insert(headings.begin(), HeldHeading{0, heading.size(), heading});
  const auto reached = [&](std::size_t landed) {
    if (landed == 0) return;
    writtenPath_ = bufferPath_;
    writtenEndsHeading_ = false;
    for (const HeldHeading& h : headings) {
      if (h.begin >= landed) break;
      frontHeading_ = h.text;
      writtenEndsHeading_ = landed <= h.end;
    }
  };
  const std::size_t size = heading.size() + RecordBuffer.size();
  // A write lands whole or not at all: lines of a failed write stay held, in
  // order, and go out with the next write that succeeds.
  try {
    platform::appendCreatingFolder(bufferPath_, RecordBuffer, heading);
  } catch (const platform::FileError& e) {
    reached(e.landed());
    failing_ = true;
    throw;
  }
  reached(size);
  failing_ = false;
  told_ = false;
}

void RecordFile::retarget(Failure& failure) {
  if (app_.RecorderFolderPending) return;
  const std::string path = recordFilePath();
  if (path == bufferPath_) return;
  if (bufferPath_.empty()) {
    // Lines gathered before any file was known belong to the first one.
    frontPath_ = path;
  } else if (!RecordBuffer.empty()) {
    // Lines held for the file used so far go there first, so none lands in
    // the new one while their own can take them.
    try {
      writeBuffer();
    } catch (const platform::RunError& e) {
      // They stay held, in order, and go to the file in use with the next
      // write that succeeds. A failure already told of is not told again.
      if (failure.number == 0 && !told_) failure = failureOf(e, kSaveDataFile);
      keepAfterFailure();
    }
  }
  bufferPath_ = path;
}

void RecordFile::keepAfterFailure() {
  if (RecordBuffer.size() <= kHeldLimit) return;
  // The oldest records are given up. Heading lines stay, and so does the
  // first record after each heading (after the one the file ends with, too):
  // no section is left empty, so no file gets two header lines in a row.
  bool afterHeading = writtenEndsHeading_;
  const std::size_t dropped = RecordBuffer.dropOldest(kHeldLimit, [&afterHeading](std::string_view line) {
    if (startsSection(line)) {
      afterHeading = true;
      return false;
    }
    if (afterHeading) {
      afterHeading = false;
      return false;
    }
    return true;
  });
  if (dropped == 0) return;
  givenUp_ += dropped;
  givenUpPath_ = bufferPath_;
}

void RecordFile::report(const Failure& failure) {
  if (failure.number != 0 && !told_ && !fileErrorBox_.open()) {
    // A failure repeating before a write has succeeded again, or while the
    // box of an earlier one is still open, shows nothing more. Where the
    // step's last write succeeded (the lines held for an old file failed,
    // the new file took them), the next failure is a new one and is told.
    told_ = failing_;
    app_.messages().beep();
    fileErrorBox_.show(app_.messages(),
                       platform::fileErrorMessage(failure.number, failure.heading, failure.path),
                       platform::msg::OkOnly, "");
  }
  // Records given up are told of once writes succeed again.
  if (!told_) tellGivenUp();
}

void RecordFile::tellGivenUp() {
  if (givenUp_ == 0 || fileErrorBox_.open()) return;
  const std::string text = platform::namingFile(
      givenUp_ == 1 ? "1 record could not be written to the record file and was given up"
                    : platform::numberText(givenUp_) +
                          " records could not be written to the record file and were given up",
      givenUpPath_);
  givenUp_ = 0;
  app_.messages().beep();
  fileErrorBox_.show(app_.messages(), text, platform::msg::OkOnly, "");
}

std::string RecordFile::sectionHeading() {
  std::string text;
  // The note depends on the monitor type alone, also with its port "NONE".
  if (app_.form2().EMSGRANDRAPIDS.value()) {
    text += kGrandRapidsNote;
    text += kLineEnd;
  }
  text += headerLine();
  text += kLineEnd;
  return text;
}

void RecordFile::StartNewFile() {
  Failure failure;
  try {
    const std::string text = sectionHeading();
    retarget(failure);
    // Records still gathered go out first, so none stands under this header.
    hold(text);
    writeBuffer();
  } catch (const platform::RunError& e) {
    if (failure.number == 0) failure = failureOf(e, kSaveNewFile);
    keepAfterFailure();
  }
  report(failure);
}

void RecordFile::WriteRecord() {
  Failure failure;
  try {
    app_.UnitsWord = unitsWord();
    std::string line = recordLine();
    line += kLineEnd;
    retarget(failure);
    hold(line);
    bool written = true;
    if (bufferedInterval()) {
      ++BufferedRecordCount;
      written = BufferedRecordCount > kBufferedRecords;
    }
    // An unbuffered interval takes whatever a buffered one left with it.
    if (written) writeBuffer();
    // The record light flashes once per record, also when it was only gathered.
    app_.form1().RecorderBlinkLight.setBackColor(platform::color::BrightGreen);
  } catch (const platform::RunError& e) {
    if (failure.number == 0) failure = failureOf(e, kSaveDataFile);
    keepAfterFailure();
  }
  report(failure);
}

void RecordFile::flush() {
  Failure failure;
  try {
    writeBuffer();
  } catch (const platform::RunError& e) {
    failure = failureOf(e, kSaveDataFile);
    // Held for the next write that succeeds, ahead of any later header.
    keepAfterFailure();
  }
  report(failure);
  // Stopped or ending: what was given up is told now, writes failing or not.
  tellGivenUp();
}

void RecordFile::flushAtEnd(std::vector<std::string>& told) {
  std::string why;
  try {
    writeBuffer();
    // Start-up never put the recorder folder in place: no file was known.
    if (!RecordBuffer.empty()) why = platform::kFolderNotInPlace;
  } catch (const platform::RunError& e) {
    why = platform::failureReason(e.number());
  }
  if (!RecordBuffer.empty()) {
    platform::Unwritten lines;
    lines.path = bufferPath_.empty() ? recordFilePath() : bufferPath_;
    lines.why = why;
    // The rest of a line begun in the file goes first, as it is. The records
    // after it whose header is in their own file get it again in front of
    // them, where the rescue file is new or ends under another header.
    const bool continues = RecordBuffer.continuesLine();
    lines.text = RecordBuffer.take();
    if (continues) {
      const std::size_t lf = lines.text.find('\n');
      const std::size_t end = lf == std::string::npos ? lines.text.size() : lf + 1;
      lines.lead = lines.text.substr(0, end);
      lines.text.erase(0, end);
    }
    if (!startsSection(lines.text)) lines.heading = frontHeading_;
    lines.headingMark = kHeaderLineStart;
    lines.count = recordsIn(lines.lead) + recordsIn(lines.text);
    lines.one = "record";
    lines.many = "records";
    told.push_back(platform::rescue(lines));
  }
  BufferedRecordCount = 0;
  if (givenUp_ > 0) {
    told.push_back(platform::givenUpLine(givenUp_, "record", "records", givenUpPath_, "given up"));
    givenUp_ = 0;
  }
}

}  // namespace recorder
