#pragma once
// The columns that the record file and the export share: the titles of the
// GPS, EFIS, Dynon and Grand Rapids blocks, the labels whose captions fill
// them, the EFIS fields as both write them, and the Grand Rapids notice. The
// screens are named here only; the tables of their labels are in
// record_columns.cpp, and a file that reads captions through them includes
// the screens it reads.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "platform/controls.h"
#include "platform/text_functions.h"

namespace shell {
class Form1;
}
namespace screens {
class Form4;
class Form5;
}  // namespace screens

namespace recorder::columns {

// Written before every header while a Grand Rapids 4000/6000 is the engine
// monitor: its values are recorded as that monitor shows them.
inline constexpr std::string_view kGrandRapidsNote =
    "Grand Rapids Monitor - There is no unit conversion for the Grand Rapids Monitor. The units "
    "recorded here are the same units that are displayed on the Grand Rapids display";

// How the record file's header line begins: its first title and TAB. A
// record line begins with the computer's time instead.
inline constexpr std::string_view kHeaderLineStart = "COMPUTER TIME\t";
// How the export's header line begins, and the record file's after its
// first title.
inline constexpr std::string_view kUnitsTitleStart = "UNITS\t";

// The units word each record and each exported row names its unit set by:
// metres a second, kilometres an hour, knots and miles an hour.
inline constexpr std::string_view kUnitsMetres = "MPS/METERS";
inline constexpr std::string_view kUnitsKilometres = "KPH/METERS";
inline constexpr std::string_view kUnitsKnots = "KNOTS/FEET";
inline constexpr std::string_view kUnitsMiles = "MPH/FEET";
inline constexpr std::array<std::string_view, 4> kUnitsWords{kUnitsMetres, kUnitsKilometres, kUnitsKnots,
                                                             kUnitsMiles};

// The computer's time as a record carries it: hours and minutes, a colon,
// seconds ("1405:09").
inline constexpr std::size_t kClockTextBytes = 7;

// What a text editor may put in front of a file saved as UTF-8.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How many bytes of a file tell whether it begins as a record file or an
// export: a byte-order mark, the Grand Rapids note and its line end, then
// the longer of the two titles of the record file's header line and a
// record's time and units word, each with its TAB.
inline constexpr std::size_t kHeadingBytes = [] {
  std::size_t longestWord = 0;
  for (std::string_view w : kUnitsWords) longestWord = std::max(longestWord, w.size());
  const std::size_t header = kHeaderLineStart.size() + kUnitsTitleStart.size();
  const std::size_t record = kClockTextBytes + 1 + longestWord + 1;
  return kByteOrderMark.size() + kGrandRapidsNote.size() + 2 + std::max(header, record);
}();

// Whether a file's first bytes are those of a record file or an export of
// this program. After a byte-order mark and the Grand Rapids note line that
// either may begin with, the first line is the record file's header line
// ("COMPUTER TIME", "UNITS", ...), the export's ("UNITS", ...), or a record
// line, as a new day's record file begins: the computer's time as the
// recorder writes it, then a units word, each with its TAB. Such a file
// holds decoded values, not the data of a port.
bool beginsAsRecordsOrExport(std::string_view head);

// A label copied unchanged into a record, with its column title.
template <class Screen>
struct LabelColumn {
  std::string_view title;
  platform::Label Screen::*label;
};

// The GPS block of the main window, the Dynon block of the engine data screen
// and the Grand Rapids block of its own screen (record_columns.cpp).
extern const std::array<LabelColumn<shell::Form1>, 9> kGPSColumns;
extern const std::array<LabelColumn<screens::Form4>, 28> kDynonColumns;
extern const std::array<LabelColumn<screens::Form5>, 37> kGrandRapidsColumns;

inline constexpr std::array<std::string_view, 12> kEFISTitles{
    "EFIS TIME",     "EFIS PITCH",     "EFIS ROLL",       "EFIS YAW",     "EFIS AIRSPEED", "EFIS PRES ALT",
    "EFIS 2992 ALT", "EFIS TURN RATE", "EFIS CLIMB RATE", "EFIS LAT G's", "EFIS VERT G's", "EFIS AOA",
};

// One field of a line and its closing TAB (a TAB, CR or LF in it is a blank).
inline void field(std::string& line, std::string_view text) {
  platform::appendTabField(line, text);
}

template <class Screen, std::size_t N>
void titles(std::string& line, const std::array<LabelColumn<Screen>, N>& columns) {
  for (const auto& c : columns) field(line, c.title);
}

template <class Screen, std::size_t N>
void captions(std::string& line, Screen& screen, const std::array<LabelColumn<Screen>, N>& columns) {
  for (const auto& c : columns) field(line, (screen.*c.label).caption());
}

// The twelve EFIS fields from the decoded values: the record's time (hours
// and minutes, seconds, and its number within its second, so records of one
// second stay apart), pitch, roll, heading, airspeed, both altitudes, turn
// rate, climb rate, both G loads and angle of attack.
void appendEFISFields(std::string& line, const SharedState& a);

}  // namespace recorder::columns
