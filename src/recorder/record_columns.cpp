/*
 * Ties record columns to screen labels and recognises files that already hold records. Three
 * tables pair each column title, in order, with the label of shell::Form1, screens::Form4 or
 * screens::Form5 that shows its value. appendEFISFields adds the EFIS values to a record line as
 * formatted fields. beginsAsRecordsOrExport reads a file's opening bytes to tell a record file or
 * an export from a capture file. The private helpers check the clock text and units word that
 * begin a record line.
 */
#include "recorder/record_columns.h"

#include <algorithm>

#include "platform/number_format.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "shell/form1.h"
#include "shell/supervisor.h"

namespace recorder::columns {

// constinit makes the tables constant-initialised, so code running during static initialisation
// already sees them filled. The entries given must not outnumber the array sizes 9, 28 and 37, or
// the code will not compile.
constinit const std::array<LabelColumn<shell::Form1>, 9> kGPSColumns{{
    {"GPS TIME", &shell::Form1::GPSTime},
    {"GPS MAG", &shell::Form1::GPSDataHeadingMag},
    {"GPS TRUE", &shell::Form1::GPSDataHeading},
    {"GPS GND SPEED", &shell::Form1::GPSDataAirspeed},
    {"GPS ALTITUDE", &shell::Form1::GPSDataAltitude},
    {"GPS LATITUDE", &shell::Form1::DataLatitude},
    {"GPS LONGITUDE", &shell::Form1::DataLongitude},
    {"GPS MODE", &shell::Form1::GPSFixMode},
    {"GPS SATS USED", &shell::Form1::GPSSatsUsed},
}};

constinit const std::array<LabelColumn<screens::Form4>, 28> kDynonColumns{{
    {"EMS TIME", &screens::Form4::EMSTime},
    {"RPM", &screens::Form4::EMSRPM},
    {"MANIFOLD PRES", &screens::Form4::EMSManPres},
    {"OIL TEMP", &screens::Form4::EMSOilTemp},
    {"OIL PRES ", &screens::Form4::EMSOilPres},
    {"VOLTS", &screens::Form4::EMSVoltage},
    {"AMPS", &screens::Form4::EMSAmps},
    {"EGT 1", &screens::Form4::EMSEGT1},
    {"EGT 2", &screens::Form4::EMSEGT2},
    {"EGT 3", &screens::Form4::EMSEGT3},
    {"EGT 4", &screens::Form4::EMSEGT4},
    {"EGT 5", &screens::Form4::EMSEGT5},
    {"EGT 6", &screens::Form4::EMSEGT6},
    {"CHT 1", &screens::Form4::EMSCHT1},
    {"CHT 2", &screens::Form4::EMSCHT2},
    {"CHT 3", &screens::Form4::EMSCHT3},
    {"CHT 4", &screens::Form4::EMSCHT4},
    {"CHT 5", &screens::Form4::EMSCHT5},
    {"CHT 6", &screens::Form4::EMSCHT6},
    {"FUEL PRES", &screens::Form4::EMSFuelPressure},
    {"FUEL FLOW", &screens::Form4::EMSFuelFlow},
    {"QUANTITY 1", &screens::Form4::EMSQuantity1},
    {"QUANTITY 2", &screens::Form4::EMSQuantity2},
    {"FUEL REMAINING", &screens::Form4::EMSFuelRemaining},
    {"GP 1", &screens::Form4::EMSGP1},
    {"GP 2", &screens::Form4::EMSGP2},
    {"GP 3", &screens::Form4::EMSGP3},
    {"THERMOCOUPLE", &screens::Form4::EMSGPThermocouple},
}};

constinit const std::array<LabelColumn<screens::Form5>, 37> kGrandRapidsColumns{{
    {"HEADER", &screens::Form5::HeaderType},
    {"FLIGHT TIMER", &screens::Form5::GRTime},
    {"HOUR METER", &screens::Form5::GRHourMeter},
    {"OIL TEMP", &screens::Form5::GROilTemp},
    {"OIL PRES", &screens::Form5::GROilPres},
    {"CARB TEMP", &screens::Form5::GRCarbTemp},
    {"COOLANT TEMP", &screens::Form5::GRCoolantTemp},
    {"RPM1", &screens::Form5::GRRPM1},
    {"RPM2", &screens::Form5::GRRPM2},
    {"VOLTS", &screens::Form5::GRVoltage},
    {"EGT1", &screens::Form5::GREGT1},
    {"EGT2", &screens::Form5::GREGT2},
    {"EGT3", &screens::Form5::GREGT3},
    {"EGT4", &screens::Form5::GREGT4},
    {"EGT5", &screens::Form5::GREGT5},
    {"EGT6", &screens::Form5::GREGT6},
    {"CHT1", &screens::Form5::GRCHT1},
    {"CHT2", &screens::Form5::GRCHT2},
    {"CHT3", &screens::Form5::GRCHT3},
    {"CHT4", &screens::Form5::GRCHT4},
    {"CHT5", &screens::Form5::GRCHT5},
    {"CHT6", &screens::Form5::GRCHT6},
    {"FUEL", &screens::Form5::GRFuelQuantity},
    {"FLOW", &screens::Form5::GRFuelFlow},
    {"TIME REMAIN", &screens::Form5::GRTimeRemaining},
    {"AIRSPEED", &screens::Form5::GRAirspeed},
    {"ALTITUDE", &screens::Form5::GRAltitude},
    {"ROC", &screens::Form5::GRROC},
    {"BARO", &screens::Form5::GRBaroSetting},
    {"OAT", &screens::Form5::GROAT},
    {"INT TEMP", &screens::Form5::GRUnitTemperature},
    {"AUX1", &screens::Form5::GRAux1},
    {"AUX2", &screens::Form5::GRAux2},
    {"AUX3", &screens::Form5::GRAux3},
    {"AUX4", &screens::Form5::GRAux4},
    {"AUX5", &screens::Form5::GRAux5},
    {"AUX6", &screens::Form5::GRAux6},
}};

void appendEFISFields(std::string& line, const SharedState& a) {
  using platform::formatNumber;
  // Writes the time as hhmm:ss.cc, which matches the clock pattern checked below. For example,
  // hour 9, minute 5, second 7 and count 3 give 0905:07.03.
  field(line, formatNumber(a.EFISHour, "00") + formatNumber(a.EFISMinute, "00") + ":" +
                  formatNumber(a.EFISSecond, "00") + "." + formatNumber(a.EFISSecondCount, "00"));
  // The pattern #0.0 keeps one decimal and at least one whole digit, so 0 is written 0.0. The
  // heading below is padded to three digits (5 gives 005), and AOA is written as a whole number.
  field(line, formatNumber(a.EFISPitch, "#0.0"));
  field(line, formatNumber(a.EFISRoll, "#0.0"));
  field(line, formatNumber(a.EFISHeading, "000"));
  field(line, formatNumber(a.EFISAirspeed, "#0.0"));
  field(line, formatNumber(a.EFISAltitude, "#0.0"));
  field(line, formatNumber(a.EFISPressureAltitude, "#0.0"));
  field(line, formatNumber(a.EFISTurnRate, "#0.0"));
  field(line, formatNumber(a.EFISVerticalSpeed, "#0.0"));
  field(line, formatNumber(a.EFISLateralG, "#0.0"));
  field(line, formatNumber(a.EFISVerticalG, "#0.0"));
  field(line, formatNumber(a.EFISAOA, "#0"));
}

namespace {

// The clock text that the supervisor shows and every record begins with.
static_assert(std::string_view(shell::Supervisor::kClockPattern) == "hhMm:Ss",
              "a record's time is read as hhmm:ss");

// Two digits read as a number below `limit`.
bool twoDigitsBelow(std::string_view digits, int limit) {
  // Callers pass exactly two characters. Both must be digits before the pair is read as a number,
  // so a pair like 2x is refused rather than computed.
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return digit(digits[0]) && digit(digits[1]) && (digits[0] - '0') * 10 + (digits[1] - '0') < limit;
}

// A time of day as the computer's clock gives it: 0000:00 to 2359:59.
bool isClockText(std::string_view text) {
  // The size is checked first, so the substrings and text[4] stay in range. For example, 2359:59
  // passes, while 2400:00 (hour not below 24) and 1260:00 (minutes at 60) fail.
  return text.size() == kClockTextBytes && twoDigitsBelow(text.substr(0, 2), 24) &&
         twoDigitsBelow(text.substr(2, 2), 60) && text[4] == ':' && twoDigitsBelow(text.substr(5, 2), 60);
}

// Whether a line begins as a record line: its time and units word, each with
// its TAB.
bool beginsAsRecord(std::string_view line) {
  // Requires at least one byte past the clock text, so line[kClockTextBytes] is in range. A line
  // cut off by the head's byte limit before that TAB is not counted as a record.
  if (line.size() <= kClockTextBytes || !isClockText(line.substr(0, kClockTextBytes)) ||
      line[kClockTextBytes] != '\t')
    return false;
  line.remove_prefix(kClockTextBytes + 1);
  // Requiring the TAB after the word stops a units word from matching the start of a longer word.
  return std::ranges::any_of(kUnitsWords, [line](std::string_view word) {
    return line.starts_with(word) && line.substr(word.size()).starts_with('\t');
  });
}

}  // namespace

// The head is the file's first bytes, and an empty head returns false. An optional byte order
// mark, then an optional Grand Rapids note line, may come before the header, title or record. The
// mark is skipped only before the note, not after it.
bool beginsAsRecordsOrExport(std::string_view head) {
  if (head.starts_with(kByteOrderMark)) head.remove_prefix(kByteOrderMark.size());
  // A note that is not followed by a line end returns false at once, without looking further.
  if (head.starts_with(kGrandRapidsNote)) {
    head.remove_prefix(kGrandRapidsNote.size());
    // The note's line end: CR LF as written, or a lone CR or LF.
    if (head.starts_with("\r\n"))
      head.remove_prefix(2);
    else if (head.starts_with('\r') || head.starts_with('\n'))
      head.remove_prefix(1);
    else
      return false;
  }
  // The export's header line is the record file's without its first title.
  if (head.starts_with(kHeaderLineStart))
    return head.substr(kHeaderLineStart.size()).starts_with(kUnitsTitleStart);
  // A record file opens with its units title, or, for a new day's file, straight with a record
  // line.
  return head.starts_with(kUnitsTitleStart) || beginsAsRecord(head);
}

}  // namespace recorder::columns
