#pragma once
// The columns that the record file and the export share: the titles of the
// GPS, EFIS, Dynon and Grand Rapids blocks, the labels whose captions fill
// them, the EFIS fields as both write them, and the Grand Rapids notice. The
// screens are named here only; the tables of their labels are in
// record_columns.cpp, and a file that reads captions through them includes
// the screens it reads.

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

// The units word each record and each exported row names its unit set by:
// metres a second, kilometres an hour, knots and miles an hour.
inline constexpr std::string_view kUnitsMetres = "MPS/METERS";
inline constexpr std::string_view kUnitsKilometres = "KPH/METERS";
inline constexpr std::string_view kUnitsKnots = "KNOTS/FEET";
inline constexpr std::string_view kUnitsMiles = "MPH/FEET";

// How many bytes of a file tell whether it begins as a record file or an
// export: the Grand Rapids note, its line end and the first two titles.
inline constexpr std::size_t kHeadingBytes = kGrandRapidsNote.size() + 2 + 32;

// Whether a file's first bytes are those of a record file or an export of
// this program: after the Grand Rapids note line that either may begin
// with, the record file's header line ("COMPUTER TIME", "UNITS", ...) or the
// export's ("UNITS", ...). Such a file holds decoded values, not the data of
// a port.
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
