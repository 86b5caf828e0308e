// Structure of the two settings screens: names, containment, layout per tab,
// option groups, and the design captions, texts and values they start with.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/list_controls.h"
#include "platform/virtual_scheduler.h"
#include "settings/form13.h"
#include "settings/form2.h"
#include "support/control_geometry.h"

namespace {

using platform::CheckBox;
using platform::ComboBox;
using platform::Control;
using platform::ControlKind;
using platform::Frame;
using platform::Label;
using platform::OptionButton;
using platform::Screen;
using platform::TextBox;

using testsupport::Box;
using testsupport::overlap;
using testsupport::shown;

// A control's box; a line's spans its end points, at least one twip across.
Box rectOf(const Control& c) {
  // A line stores two end points rather than a box, so its box is built from them. For a line from
  // (100, 50) to (100, 300), left is 100, top is 50, right is 101 and bottom is 300. The width of
  // at least one keeps a vertical or horizontal line from having zero width or height.
  if (c.kind() == ControlKind::Line) {
    const auto& l = static_cast<const platform::Line&>(c);
    const int left = std::min(l.x1(), l.x2());
    const int top = std::min(l.y1(), l.y2());
    return {left, top, left + std::max(1, std::abs(l.x2() - l.x1())),
            top + std::max(1, std::abs(l.y2() - l.y1()))};
  }
  // Every other kind takes its box from testsupport::boxOf, in its container's coordinates.
  return testsupport::boxOf(c);
}

// What a design value reads as: the text of text and combo boxes, else the caption.
std::string designText(const Control& c) {
  // Option buttons and check boxes fall through to caption(). This is why the unit option buttons
  // are listed with the design text "".
  if (c.kind() == ControlKind::TextBox) return static_cast<const TextBox&>(c).text();
  if (c.kind() == ControlKind::ComboBox) return static_cast<const ComboBox&>(c).text();
  return c.caption();
}

// Lists every overlapping pair of shown controls as "first / second", in controls() order.
// Starting j at i + 1 tests each pair once. Only controls in the same container are compared, so a
// frame is never paired with its own children. checkTabs expects an empty list, so on failure the
// message names the pairs.
std::vector<std::string> overlapsOf(const Screen& s) {
  std::vector<std::string> found;
  const auto& all = s.controls();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A control that shown() rejects is never paired; checkTabs relies on this when it hides the
    // frames of other tabs.
    if (!shown(*all[i])) continue;
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (!shown(*all[j]) || all[i]->container() != all[j]->container()) continue;
      if (overlap(rectOf(*all[i]), rectOf(*all[j])))
        found.push_back(all[i]->objectName() + " / " + all[j]->objectName());
    }
  }
  return found;
}

// The label on the same row as c, nearest to its left (side -1) or right (side +1).
const Control* labelBeside(const Screen& s, const Control& c, int side) {
  // Only labels in c's own container are candidates. When c is itself a label of nonzero width,
  // its own gap comes out negative, so it never picks itself.
  const Box r = rectOf(c);
  const Control* best = nullptr;
  // Starts at 1 << 30, that is 1073741824, so the first label with a non-negative gap replaces it.
  int bestGap = 1 << 30;
  for (const Control* o : s.controls()) {
    if (o->kind() != ControlKind::Label || o->container() != c.container()) continue;
    const Box q = rectOf(*o);
    // Each sum is twice a vertical centre, so the limit of 240 lets the two centres differ by up
    // to 120 twips. For example, top 1000 and bottom 1300 give 2300; top 1050 and bottom 1250 also
    // give 2300, a difference of 0, so they count as the same row.
    if (std::abs((q.top + q.bottom) - (r.top + r.bottom)) > 240) continue;
    // For side -1 the gap runs from the label's right edge to c's left edge; for any other side it
    // runs from c's right edge to the label's left edge. A negative gap means the label is on the
    // other side or overlaps c, so it is skipped. A gap of 0 means touching, and is accepted. On
    // equal gaps the strict < keeps the label met first in controls().
    const int gap = side < 0 ? r.left - q.right : q.left - r.right;
    if (gap >= 0 && gap < bestGap) {
      bestGap = gap;
      best = o;
    }
  }
  return best;
}

// The nearest label above c whose width spans c's centre: a column head.
const Control* headAbove(const Screen& s, const Control& c) {
  // Any label above c can qualify, however far up, as long as it spans c's horizontal centre.
  const Box r = rectOf(c);
  // For a box with left 2000 and right 2600, the centre is 2000 + 300 = 2300. A label qualifies
  // only if its left is at most 2300, its right is at least 2300, and its bottom is at or above
  // 2600's box top.
  const int centre = r.left + (r.right - r.left) / 2;
  const Control* best = nullptr;
  for (const Control* o : s.controls()) {
    if (o->kind() != ControlKind::Label || o->container() != c.container()) continue;
    const Box q = rectOf(*o);
    if (q.left > centre || q.right < centre || q.bottom > r.top) continue;
    // The greatest bottom is the label closest above c. The first candidate is always taken.
    if (!best || q.bottom > rectOf(*best).bottom) best = o;
  }
  return best;
}

// The topmost label of the column that c stands in.
const Control* columnHead(const Screen& s, const Control& c) {
  // Climbs label by label, each step to the nearest label above the previous one that spans that
  // label's centre. In the unit grid this passes over the same column's words in earlier rows
  // until it reaches the head at the top.
  const Control* head = headAbove(s, c);
  while (head) {
    const Control* up = headAbove(s, *head);
    if (!up) break;
    head = up;
  }
  return head;
}

std::string captionOr(const Control* c) {
  return c ? c->caption() : std::string("<none>");
}

// Collects pointers to the elements of a control array in its iteration order. The pointers stay
// valid only as long as the array does, here the fixture's form.
template <class A>
std::vector<OptionButton*> optionsOf(A& array) {
  std::vector<OptionButton*> v;
  for (auto& o : array) v.push_back(&o);
  return v;
}

// Throws instead of returning null. GoogleTest catches the exception and fails the current test
// with the missing name.
template <class S>
Control& control(S& screen, const std::string& name) {
  Control* c = screen.findControl(name);
  if (!c) throw std::runtime_error("no control " + name);
  return *c;
}

// The scheduler is declared first, so it is constructed before the two forms that receive it.
// GoogleTest builds a fresh fixture for each test, so visibility or values changed by one test
// never reach another.
class SettingsScreens : public ::testing::Test {
 protected:
  platform::VirtualScheduler scheduler;
  settings::Form2 form2{scheduler};
  settings::form13 form13{scheduler};
};

// Names are collected per screen, so the same name may appear on both forms (both have a
// CancelButton) but not twice on one.
TEST_F(SettingsScreens, ObjectNamesAreUniqueAndEveryControlLiesInsideItsContainer) {
  // The casts give the initializer list one element type, the common Screen base.
  for (const Screen* s : {static_cast<const Screen*>(&form2), static_cast<const Screen*>(&form13)}) {
    std::set<std::string> names;
    for (const Control* c : s->controls()) {
      // insert() reports false in .second when the name is already in the set, which marks a
      // duplicate.
      EXPECT_TRUE(names.insert(c->objectName()).second) << s->name() << ": duplicate " << c->objectName();
      const Box r = rectOf(*c);
      // A control's box is in its container's coordinates. A control with no container is measured
      // against the screen's own width and height.
      const int w = c->container() ? c->container()->width() : s->width();
      const int h = c->container() ? c->container()->height() : s->height();
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h)
          << s->name() << ": " << c->objectName() << " leaves its container";
      // Any control that has a container must sit in a Frame.
      if (c->container()) {
        EXPECT_EQ(c->container()->kind(), ControlKind::Frame) << c->objectName();
      }
    }
  }
}

// The frames each tab shows, in tab order (tab 4 "ADC COM" shows none).
const std::vector<std::vector<std::string>> kForm2Tabs{{"EFIS_PortFrame"},
                                                       {"EMS_PortFrame", "EMS_TypeFrame"},
                                                       {"GPS_PortFrame", "GPS_Sentance_Type"},
                                                       {},
                                                       {"RecorderOptionsFrame"},
                                                       {"TimeFrame", "MainScreenRate", "EFISScreenRate"},
                                                       {"StartupFrame"},
                                                       {"UnitsFrame"}};
// Each of the four Form13 tabs shows exactly one frame.
const std::vector<std::vector<std::string>> kForm13Tabs{
    {"AirspeedMarkingFrame"}, {"EngineMarkingFrame"}, {"GPS_Frame"}, {"ModeCFrame"}};

// The captions and the frame lists are indexed by the same tab number, so they must have the same
// length and order.
template <class S>
void checkTabs(S& screen, const std::vector<std::string>& captions,
               const std::vector<std::vector<std::string>>& tabs) {
  // ASSERT_EQ inside a helper only returns from checkTabs. The calling test goes on to its next
  // statement.
  ASSERT_EQ(screen.TabStrip1.tabs(), captions);
  // selectedTab() counts from 1: tab 1 is tabs[0], the one whose frames are visible at design.
  EXPECT_EQ(screen.TabStrip1.selectedTab(), 1);
  std::set<std::string> all;
  // The set holds every frame named on any tab, each once, so each one's visibility can be set per
  // tab.
  for (const auto& t : tabs) all.insert(t.begin(), t.end());
  // At design only the first tab's frames show.
  for (const auto& f : all)
    EXPECT_EQ(control(screen, f).visible(), std::count(tabs[0].begin(), tabs[0].end(), f) == 1) << f;
  // Each pass switches visibility the way selecting tab t would, showing only that tab's frames.
  // It then requires that nothing shown overlaps. The last tab's state is left in place.
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    for (const auto& f : all)
      control(screen, f).setVisible(std::count(tabs[t].begin(), tabs[t].end(), f) == 1);
    EXPECT_EQ(overlapsOf(screen), std::vector<std::string>{}) << screen.name() << " tab " << captions[t];
  }
}

// For "ADC COM" every listed frame is hidden, so only controls outside all frames are checked on
// that tab.
TEST_F(SettingsScreens, EachTabShowsItsFramesWithoutOverlaps) {
  checkTabs(form2,
            {"EFIS COM", "EMS COM", "GPS COM", "ADC COM", "RECORD OPTIONS", "SAMPLE RATE", "STARTUP SCREEN",
             "UNITS"},
            kForm2Tabs);
  checkTabs(form13, {"EFIS / AIRSPEED", "ENGINE MARKING", "GPS", "MODE C"}, kForm13Tabs);
}

// One option group of a screen, listed by its buttons.
struct Group {
  const Screen* screen;
  std::vector<OptionButton*> options;  // the design choice first
};

// Form2's groups are given by hand here; Form13 has no groups checked.
TEST_F(SettingsScreens, EveryOptionGroupIsAloneInItsFrameAndKeepsOneChoice) {
  auto& f = form2;
  // Eleven groups: the three port sources, the EMS type, the GPS sentence type, the start-stop
  // method, the sample interval, the units, and the three option arrays.
  std::vector<Group> groups{
      {&f, {&f.EFIS_COMM, &f.EFIS_FILE}},
      {&f, {&f.EMS_COMM, &f.EMS_FILE}},
      {&f, {&f.GPS_COMM, &f.GPS_FILE}},
      {&f, {&f.EMSDYNON, &f.EMSGRANDRAPIDS, &f.EMSGR2000}},
      {&f, {&f.GPS_Sentance_NMEA, &f.GPS_Sentance_Garmin}},
      {&f, {&f.ShowStartStopButton, &f.RecordContinously}},
      {&f,
       {&f.RealTime, &f.IntervalHalfSecond, &f.IntervalOneSecond, &f.IntervalFiveSecond, &f.IntervalTenSecond,
        &f.IntervalThirtySecond}},
      {&f, {&f.UnitsKnots, &f.UnitMiles, &f.UnitKiloMeters, &f.UnitsMeter}},
      {&f, optionsOf(f.EFISUpdateRate)},
      {&f, optionsOf(f.MainUpdateRate)},
      {&f, optionsOf(f.StartupDisplayScreen)},
  };

  // Every option button on Form2, found by kind in controls() order.
  std::vector<OptionButton*> everyOption;
  for (Control* c : f.controls())
    if (c->kind() == ControlKind::OptionButton) everyOption.push_back(static_cast<OptionButton*>(c));
  // If the group sizes add up to the number of option buttons, and the membership check below
  // holds, each option is in exactly one group.
  std::size_t grouped = 0;
  for (const auto& g : groups) grouped += g.options.size();
  EXPECT_EQ(grouped, everyOption.size()) << "an option of Form2 belongs to no group";

  for (const auto& g : groups) {
    // A group's frame is taken from its first option. ASSERT_NE ends the test if that option sits
    // directly on the screen.
    const Control* frame = g.options.front()->container();
    ASSERT_NE(frame, nullptr) << g.options.front()->objectName();
    // Each option must be in this frame exactly when it is in the group. So all members share the
    // frame, and no other option shares it.
    for (OptionButton* o : everyOption) {
      const bool member = std::count(g.options.begin(), g.options.end(), o) == 1;
      EXPECT_EQ(o->container() == frame, member)
          << o->objectName() << " vs group of " << g.options.front()->objectName();
    }
    // At design only index 0 is on: for example RealTime among the intervals, and UnitsKnots among
    // the units.
    for (std::size_t i = 0; i < g.options.size(); ++i)
      EXPECT_EQ(g.options[i]->value(), i == 0) << "design choice " << g.options[i]->objectName();
  }

  // Choosing each option leaves exactly it chosen in its group and touches no other group.
  for (const auto& g : groups) {
    // The choices are made one after another. Each snapshot is taken just before its choice, so an
    // earlier choice's effect becomes the baseline. Choosing UnitMiles after the design state must
    // turn off UnitsKnots, turn on UnitMiles, and leave every other group as it was.
    for (OptionButton* chosen : g.options) {
      std::map<OptionButton*, bool> before;
      for (OptionButton* o : everyOption) before[o] = o->value();
      chosen->setValue(true);
      for (OptionButton* o : everyOption) {
        const bool member = std::count(g.options.begin(), g.options.end(), o) == 1;
        // A member must be on only if it is the one just chosen; an option of another group must
        // keep its earlier value.
        EXPECT_EQ(o->value(), member ? o == chosen : before[o])
            << "choosing " << chosen->objectName() << ": " << o->objectName();
      }
    }
  }
}

// Design captions and texts with their tool tips (nullptr: no tool tip checked).
struct Design {
  // Object name, looked up with findControl; an array element is written as name_index.
  std::string name;
  // The expected designText: the text for text and combo boxes, otherwise the caption.
  std::string text;
  // An empty string is still checked and demands an empty tool tip, as for the _DataFileName
  // boxes.
  const char* tip;
};

// Rows are checked in list order. ASSERT_NE leaves checkDesign at the first missing name, so later
// rows go unchecked.
void checkDesign(const Screen& s, const std::vector<Design>& rows) {
  for (const auto& r : rows) {
    const Control* c = s.findControl(r.name);
    ASSERT_NE(c, nullptr) << s.name() << ": " << r.name;
    EXPECT_EQ(designText(*c), r.text) << s.name() << ": " << r.name;
    if (r.tip) {
      EXPECT_EQ(c->toolTip(), r.tip) << s.name() << ": tool tip of " << r.name;
    }
  }
}

// Covers the captions and tips listed below, plus the labels beside the port lists, the size boxes
// and the data folder.
TEST_F(SettingsScreens, Form2HoldsItsDesignCaptionsTextsAndValues) {
  // Form13 carries the same window caption.
  EXPECT_EQ(form2.caption(), "COMM PORT and CONFIGURATION SETTINGS");
  // The fixed rows. The rate, startup and port rows are appended below before checkDesign runs.
  std::vector<Design> rows{
      {"InstrumentSettingButton", "INSTRUMENTS", "Goto the Instrument settings screen"},
      {"CancelButton", "CANCEL", "Cancels changes that were NOT APPLIED"},
      {"SaveConfig", "APPLY", "SAVE the Configuration as default"},
      {"Command1", "RETURN", "Return to main menu. SAVE changes "},
      {"EMS_TypeFrame", "EMS TYPE", nullptr},
      {"EMSDYNON", "DYNON", "DYNON EMS 10"},
      {"EMSGRANDRAPIDS", "GR- 4000 & GR- 6000", "Grand Rapids 4000 / 6000"},
      {"EMSGR2000", "GR- 2000", "Grand Rapids 2000"},
      {"GPS_Sentance_Type", "GPS Position Information Source",
       "Some receivers can output both types at same time, select the source to use for position "
       "information"},
      {"GPS_Sentance_NMEA", "Standard NMEA-0183",
       "Standard NMEA-0183 data sentances ($GPxxx) for position information"},
      {"GPS_Sentance_Garmin", "Garmin NMEA-0183",
       "Garmin proprietary NMEA-0183 data sentances ($PGRxx) for position information"},
      {"RecorderOptionsFrame", "RECORDER OPTIONS", nullptr},
      {"Command2", "FILE MAINTENANCE", "Goto the File Maintenance screen"},
      {"Frame1", "START-STOP   METHOD", nullptr},
      {"ShowStartStopButton", "START-STOP Button", nullptr},
      {"RecordContinously", "RECORD Continously", nullptr},
      {"DataFolder", "C:\\RAZERI VAREROZE", nullptr},
      {"SaveExcelDataFileSize", "1", "EFIS = X gig, EMS and GPS = X/10 "},
      {"SaveEFISCaptureFileSize", "1", "EFIS = X gig, EMS and GPS = X/10 "},
      {"SaveEMSCaptureFileSize", "10", "EFIS = X gig, EMS and GPS = X/10 "},
      {"TimeFrame", "RECORDER SAMPLE INTERVAL", nullptr},
      {"RealTime", "Real Time", "Real Time (15 millisecond) record.  (Needs Dynon EFIS)"},
      {"IntervalHalfSecond", "1/4 Sec", "Record every 1/4 second"},
      {"IntervalOneSecond", "1 Sec", "Record once per second"},
      {"IntervalFiveSecond", "5 Sec", "Record once every 5 seconds"},
      {"IntervalTenSecond", "10 Sec", "Record once every ten seconds"},
      {"IntervalThirtySecond", "30 Sec", "Record once every 30 seconds"},
      {"MainScreenRate", "MAIN SCREEN UPDATE RATE", nullptr},
      {"EFISScreenRate", "EFIS SCREEN UPDATE RATE", nullptr},
      {"StartupFrame", "STARTUP SCREEN", nullptr},
      {"UnitsFrame", "UNITS", nullptr},
      {"UnitsMeter", "", "Speed = Meters per Second, Altitude = Meters, Vert Spd = Meters/Sec"},
      {"UnitKiloMeters", "", "Speed = Kilometers per hour, Altitude = Meters, Vert Spd = Meters/Sec"},
      {"UnitMiles", "", "Speed = MPH,  Altitude = Feet, Temp = Fahrenheit, Vert Spd = Feet per Min"},
      {"UnitsKnots", "", "Speed = Knots,  Altitude = Feet, Temp = Fahrenheit, Vert Spd = Feet per Min"},
  };
  // Five rates, used for both arrays: EFISUpdateRate_2 and MainUpdateRate_2 must both read
  // "250ms", with the tip "4 times per second".
  const std::vector<std::string> rates{"Real Time", "75ms", "250ms", "500ms", "1 Sec"};
  const std::vector<const char*> rateTips{"Real Time (15 millisecond) record.  (Needs Dynon EFIS)",
                                          "15 times per second", "4 times per second", "two times per second",
                                          "Once per second"};
  for (std::size_t i = 0; i < rates.size(); ++i) {
    rows.push_back({"EFISUpdateRate_" + std::to_string(i), rates[i], rateTips[i]});
    rows.push_back({"MainUpdateRate_" + std::to_string(i), rates[i], rateTips[i]});
  }
  // Six startup screens, StartupDisplayScreen_0 to _5, all with one shared tip.
  const std::vector<std::string> screens{"MAIN",
                                         "EMS-10 DATA",
                                         "GR 4000 / GR 6000",
                                         "EFIS FLIGHT INSTRUMENT",
                                         "GPS FLIGHT INSTRUMENT",
                                         "ENGINE FLIGHT INSTRUMENT"};
  for (std::size_t i = 0; i < screens.size(); ++i)
    rows.push_back({"StartupDisplayScreen_" + std::to_string(i), screens[i],
                    "Set the Default startup screen when the program starts"});
  // The three port frames hold the same controls under their device prefix.
  for (const std::string p : {"EFIS", "EMS", "GPS"}) {
    // With p = "EMS" these rows name EMS_PortFrame, EMS_COMM and so on. The capture check box puts
    // the prefix last, as RecordFileRawEMS. The port frame itself has an empty caption.
    const std::vector<Design> port{
        {p + "_PortFrame", "", nullptr},
        {p + "_COMM", "READ COMM", "Read Data live from the unit via the Comm Port"},
        {p + "_FILE", "READ FILE", "Read pre-recorded data file (Must be exact format as Comm Port"},
        {"RecordFileRaw" + p, "CAPTURE to FILE", nullptr},
        {p + "_COMM_FRAME", "Comm Port", nullptr},
        {p + "_CommPort", "NONE", "Port Number.   BRIGHT GREEN Com Port Receiving data"},
        {p + "_PortSpeed", "115200", nullptr},
        {p + "_PortParity", "NONE", nullptr},
        {p + "_PortDataBits", "8", nullptr},
        {p + "_PortStopBits", "1", nullptr},
        {p + "_PortFlow", "NONE", nullptr},
        {p + "_PortOK", "ACCEPT", "Click to accept these changes"},
        {p + "_FILE_FRAME", "Playback File", nullptr},
        {p + "_ConvertFile", "CONVERT FILE", "Convert a raw data file to a text delimited file"},
        {p + "_LabelDataFile", "DATA FILE", nullptr},
        {p + "_DataFileName", "", ""},
        {p + "_LabelRecords", "RECORDS", nullptr},
        {p + "_RecordCount", "<>", "Number of rrecords in the data file"},
        {p + "_ShowDataButton", "SHOW COMM", "Click to accept these changes"},
        {p + "_ShowFileButton", " SHOW  FILE", "Click to accept these changes"},
        {p + "_ShowDataScreen", " SHOW  DATA", "Goto the display data screen"},
    };
    // The port rows are appended so that the single checkDesign call covers all three prefixes.
    rows.insert(rows.end(), port.begin(), port.end());

    // Each port list stands beside its caption.
    const std::vector<std::pair<std::string, std::string>> lists{
        {"_CommPort", "Port:"},          {"_PortSpeed", "Speed:"},        {"_PortParity", "Parity:"},
        {"_PortDataBits", "Data Bits:"}, {"_PortStopBits", "Stop Bits:"}, {"_PortFlow", "Flow:"}};
    // For each list, the nearest label to its left on the same row must carry the given caption,
    // for example "Speed:" beside EMS_PortSpeed.
    for (const auto& [list, label] : lists)
      EXPECT_EQ(captionOr(labelBeside(form2, control(form2, p + list), -1)), label) << p + list;
    EXPECT_EQ(control(form2, "RecordFileRaw" + p).caption(), "CAPTURE to FILE");
    // 0 is unchecked: capture is off at design for every device.
    EXPECT_EQ(static_cast<CheckBox&>(control(form2, "RecordFileRaw" + p)).value(), 0);
    EXPECT_EQ(control(form2, p + "_PortOK").backColor(), platform::color::ButtonFace);
    // The progress bar exists in each port frame but starts hidden.
    EXPECT_FALSE(control(form2, p + "_ProgressBar").visible()) << "shown only while an export runs";
    // Reading from a file is enabled for EFIS and EMS but disabled for GPS.
    EXPECT_EQ(control(form2, p + "_FILE").enabled(), p != "GPS");
  }
  checkDesign(form2, rows);

  // A separate non-null check names the box whose right-hand label is missing before its caption
  // is compared.
  for (auto* box :
       {&form2.SaveExcelDataFileSize, &form2.SaveEFISCaptureFileSize, &form2.SaveEMSCaptureFileSize})
    EXPECT_NE(labelBeside(form2, *box, +1), nullptr) << box->objectName();
  // The label to the right of each size box states the size unit and the range 1 to 100.
  EXPECT_EQ(captionOr(labelBeside(form2, form2.SaveExcelDataFileSize, +1)),
            "SAVE Newest X GIG of TBRC Record Data files (1 to 100)");
  EXPECT_EQ(captionOr(labelBeside(form2, form2.SaveEFISCaptureFileSize, +1)),
            "SAVE Newest X GIG of EFIS Capture files (1 to 100)");
  EXPECT_EQ(captionOr(labelBeside(form2, form2.SaveEMSCaptureFileSize, +1)),
            "SAVE Newest X MEG of EMS  and GPS Capture files (1 to 100)");
  // The data folder box has its caption label to its left, not to its right.
  EXPECT_EQ(captionOr(labelBeside(form2, form2.DataFolder, -1)), "Data Folder :");
}

// Each unit option starts a row of seven word labels. Each word must stand under its column head.
TEST_F(SettingsScreens, Form2UnitRowsShowTheirWordsUnderTheColumnHeads) {
  // Column heads in left-to-right order.
  const std::vector<std::string> heads{"SPEED",    "DISTANCE",  "TEMPERATURE", "VERT SPEED",
                                       "PRESSURE", "FLOW RATE", "QUANTITY"};
  const std::string psi = "High Pressure (fuel, oil) = PSI,   Low Pressure  (MAP, Altimeter) = inHg";
  const std::string bars =
      "High Pressure (fuel, oil) = Bars,   Low Pressure  (MAP, Altimeter) = mb (millibars)";
  // A unit row: its option button, the expected word in each column, and the tips of the last
  // three columns.
  struct Row {
    const OptionButton* option;
    std::vector<std::string> words;
    std::vector<std::string> tips;  // pressure, flow, quantity
  };
  // Listed in the order the rows must appear, top to bottom.
  const std::vector<Row> rows{
      {&form2.UnitsMeter,
       {"Meter/Sec", "Meters", "Celsius", "Meter/Min", "Bars - mb", "Lt/Hr", "Liters"},
       {bars, "Flow Rate - Liters per Hour", "Quantity - Liters"}},
      {&form2.UnitKiloMeters,
       {"KiloMeter/Hour", "Meters", "Celsius", "Meter/Min", "Bars - mb", "Lt/Hr", "Liters"},
       {bars, "Flow Rate - Liters per Hour", "Quantity - Liters"}},
      {&form2.UnitMiles,
       {"Miles / Hour", "Feet", "Fahrenheit", "Feet / Minute", "PSI - inHg", "GPH", "Gallons"},
       {psi, "Flow Rate -Gallons Per Hour", "Quantity - Gallons"}},
      {&form2.UnitsKnots,
       {"Knots", "Feet", "Fahrenheit", "Feet / Minute", "PSI - inHg", "GPH", "Gallons"},
       {psi, "Flow Rate -Gallons Per Hour", "Quantity - Gallons"}},
  };
  // -1 lets the first row have any top at or above zero.
  int lastTop = -1;
  for (const auto& r : rows) {
    EXPECT_GT(r.option->top(), lastTop) << "rows run top to bottom";
    lastTop = r.option->top();
    // Walk the row from the option rightwards.
    const Control* at = r.option;
    // Each step takes the nearest label to the right of the previous control. So the words must
    // run in column order, with no other label between them on the row.
    for (std::size_t c = 0; c < heads.size(); ++c) {
      at = labelBeside(form2, *at, +1);
      ASSERT_NE(at, nullptr) << r.option->objectName() << " column " << c;
      EXPECT_EQ(at->caption(), r.words[c]) << r.option->objectName();
      // columnHead climbs through the same column's words in earlier rows, so each word must line
      // up under that column's head.
      EXPECT_EQ(captionOr(columnHead(form2, *at)), heads[c]) << at->objectName();
      // The tips cover columns 4 to 6. For example, the pressure word in column 4 takes tips[0],
      // either psi or bars.
      if (c >= 4) {
        EXPECT_EQ(at->toolTip(), r.tips[c - 4]) << at->objectName();
      }
    }
  }
}

// Checks Form13's design captions and texts, the check box values, and the labels beside and above
// the airspeed boxes.
TEST_F(SettingsScreens, Form13HoldsItsDesignCaptionsTextsAndValues) {
  EXPECT_EQ(form13.caption(), "COMM PORT and CONFIGURATION SETTINGS");
  // The tip shared by TachMax and, in the engine test, by every MAX SCALE box.
  const char* maxTip = "Maximum Scale Reading (Set to ZERO to disable)";
  const char* filterTip =
      "Filter the Instrument display by a factor of 10 ( the last 10 readings are averaged)";
  // AirspeedIndicatorSpeed_0 is listed with text "Text1" and no tip checked.
  std::vector<Design> rows{
      {"COMMSettingButton", "COMM  RECORDER", "Goto the Comm/Recorder Setup screen"},
      {"ApplyConfigButton", "APPLY", "SAVE the Configuration as default"},
      {"CancelButton", "CANCEL", "Cancels changes that were NOT APPLIED"},
      {"ReturnButton", "RETURN", "Return to main menu. SAVE changes "},
      {"AirspeedMarkingFrame", "EFIS / AIRSPEED", nullptr},
      {"EngineMarkingFrame", "ENGINE MONITOR", nullptr},
      {"GPS_Frame", "GPS", nullptr},
      {"AirspeedIndicatorSpeed_0", "Text1", nullptr},
      {"AirspeedIndicatorSpeed_1", "60", "Stall Speed (1 - 999) (Recommend > WHITE)"},
      {"AirspeedIndicatorSpeed_2", "80", "Max Flap Speed (1 - 999)  (Recommend > GREEN)"},
      {"AirspeedIndicatorSpeed_3", "140", "Maneuvering airspeed (1 - 999) (Recommend > YELLOW)"},
      {"AirspeedIndicatorSpeed_4", "210", "Do Not exceed (1 - 999) (Recommend > RED)"},
      {"AirspeedIndicatorSpeed_5", "240", "The maximum value of the indicator (1 - 999)"},
      {"VerticalIndicatorSpeed", "2000",
       "For best display results, set in increments of 1000.  Set to ZERO to hide the display"},
      {"G_Meter_Max", "5", "Displays over a 7 G span i.e. 5 will display -2 to 5, ZERO to hide display"},
      {"AOAMinScale", "15", "Minimum Scale Reading (0 - 99)"},
      {"AOAMaxScale", "40", "Maximum Scale Reading (Set to ZERO to disable) (1 - 99)"},
      {"AOAHighYellow", "22", "Yellow Line Starts (1 - 99)"},
      {"AOAHighRed", "30", "Red Line Starts (1 - 99)"},
      {"EFIS_FilterDisplay", "Filter Display", filterTip},
      {"FilterDisplay", "Filter Display", filterTip},
      {"TachMax", "3000", maxTip},
      {"TachYellowStart", "2200", nullptr},
      {"TachYellowStop", "2300", nullptr},
      {"TachHighYellow", "2650", nullptr},
      {"TachHighRed", "2700", nullptr},
      {"TerrainAlertAltitude", "200",
       "(VALID ONLY FOR GARMIN) Height above terrain at which TERRAIN ALERT goes active (0 - 5000)   ZERO = "
       "Disable "},
      {"ModeCInstalled", "Mode C Installed",
       "The Output unit is installed to send GrayCode to the Transponder"},
      {"DataPressureAltitude", "ALTITUDE", "Altitude before correction is applied"},
      {"ModeCCorrectedAltitude", "CORRECTED", "Altitude after correction is applied"},
  };
  // Five airspeed colour combo boxes, _0 to _4, each with empty text and one shared tip.
  for (int i = 0; i <= 4; ++i)
    rows.push_back({"AirspeedMarkingsColor_" + std::to_string(i), "",
                    "If the airspeed is above this value (1 to 999) then display this color"});
  // Six cylinder check boxes, all with the same caption.
  for (int i = 0; i <= 5; ++i)
    rows.push_back(
        {"DisplayCylinders_" + std::to_string(i), "CYL 1 - 4", "Display CHT and EGT for Cylinder"});
  // Eighteen altitude corrections, _0 to _17, each starting at "0".
  for (int i = 0; i <= 17; ++i)
    rows.push_back({"ModeCCorrection_" + std::to_string(i), "0",
                    "If Altitude greater than, then add this to the altitude"});
  checkDesign(form13, rows);

  // Every colour combo box starts with an empty list.
  for (auto& combo : form13.AirspeedMarkingsColor) EXPECT_EQ(combo.listCount(), 0) << "colours are typed";
  // A check box value of 1 is checked: both filters start on.
  for (const CheckBox* c : {&form13.EFIS_FilterDisplay, &form13.FilterDisplay}) EXPECT_EQ(c->value(), 1);
  for (auto& c : form13.DisplayCylinders) EXPECT_EQ(c.value(), 1);
  EXPECT_EQ(form13.ModeCInstalled.value(), 0);

  // Airspeed rows: each speed box beside its row caption.
  const std::vector<std::string> rowCaptions{"Start color", "Vs1", "Vfe", "Vno", "Vne", "Indicator"};
  // The six speed boxes run from "Start color" down to "Indicator", each beside its row caption.
  for (int i = 0; i <= 5; ++i)
    EXPECT_EQ(captionOr(labelBeside(form13, form13.AirspeedIndicatorSpeed[i], -1)),
              rowCaptions[static_cast<std::size_t>(i)])
        << "airspeed row " << i;
  // Label2[5] is itself a label; the label on its left reads "Maximum".
  EXPECT_EQ(captionOr(labelBeside(form13, form13.Label2[5], -1)), "Maximum");
  // The nearest label spanning the centre of the first speed box heads the whole column.
  EXPECT_EQ(captionOr(headAbove(form13, form13.AirspeedIndicatorSpeed[0])),
            "If Airspeed > XXX,  then display this color");
}

// Every engine limit box must sit in the engine frame, under its column head and on its gauge's
// row, with its design value.
TEST_F(SettingsScreens, Form13EngineLimitsStandInTheirRowAndColumn) {
  auto& f = form13;
  // Two columns share the head "YELLOW": the high yellow and the low yellow.
  const std::vector<std::string> heads{"MAX SCALE", "RED (HIGH)", "YELLOW",
                                       "YELLOW",    "RED (LOW)",  "MIN SCALE"};
  // A gauge row: its caption and its boxes by column.
  struct Row {
    std::string caption;
    std::vector<std::pair<TextBox*, std::string>> boxes;  // by column; null where the gauge has none
  };
  // An empty pair {} leaves a column blank. Rows listing five entries have no MIN SCALE box.
  const std::vector<Row> rows{
      {"MAN PRES",
       {{&f.ManPresMax, "30"},
        {&f.ManPresHighRed, "17"},
        {&f.ManPresHighYellow, "16"},
        {},
        {},
        {&f.ManPresMin, "0"}}},
      {"Oil Temp",
       {{&f.OilTempMax, "300"},
        {&f.OilTempHighRed, "260"},
        {&f.OilTempHighYellow, "240"},
        {&f.OilTempLowYellow, "140"},
        {&f.OilTempLowRED, "100"}}},
      {"Oil Pres",
       {{&f.OilPresMax, "100"},
        {&f.OilPresHighRed, "80"},
        {&f.OilPresHighYellow, "70"},
        {&f.OilPresLowYellow, "25"},
        {&f.OilPresLowRed, "15"}}},
      {"Voltage",
       {{&f.VoltageMax, "20"},
        {&f.VoltageHighRed, "17"},
        {&f.VoltageHighYellow, "16"},
        {&f.VoltageLowYellow, "12"},
        {&f.VoltageLowRed, "10"}}},
      {"AMPS",
       {{&f.AmpsScaleMax, "60"},
        {&f.AmpsHighRed, "50"},
        {&f.AmpsHighYellow, "40"},
        {&f.AmpsLowYellow, "1"},
        {&f.AmpsLowRed, "-1"}}},
      {"FuelPres",
       {{&f.FuelPresMax, "10"},
        {&f.FuelPresHighRed, "9"},
        {&f.FuelPresHighYellow, "9"},
        {&f.FuelPresLowYellow, "3"},
        {&f.FuelPresLowRed, "2"}}},
      {"FuelFlow",
       {{&f.FuelFlowMax, "15"},
        {&f.FuelFlowHighRed, "14"},
        {&f.FuelFlowHighYellow, "14"},
        {&f.FuelFlowLowYellow, "2"},
        {&f.FuelFlowLowRed, "1"}}},
      {"Fuel Left", {{&f.FuelLeftMax, "25"}, {}, {}, {&f.FuelLeftYellow, "8"}, {&f.FuelLeftRed, "4"}}},
      {"Fuel Right", {{&f.FuelRightMax, "25"}, {}, {}, {&f.FuelRightYellow, "8"}, {&f.FuelRightRed, "4"}}},
      {"CHT",
       {{&f.CHTMax, "550"}, {&f.CHTHighRed, "450"}, {&f.CHTHighYellow, "425"}, {}, {}, {&f.CHTMin, "150"}}},
      {"EGT",
       {{&f.EGTMax, "1600"},
        {&f.EGTHighRed, "1500"},
        {&f.EGTHighYellow, "1400"},
        {},
        {},
        {&f.EGTMin, "800"}}},
  };
  const std::string maxTip = "Maximum Scale Reading (Set to ZERO to disable)";
  // Each row's first entry is its MAX SCALE box; the row caption and row top are measured from it.
  for (const auto& r : rows) {
    for (std::size_t c = 0; c < r.boxes.size(); ++c) {
      TextBox* box = r.boxes[c].first;
      // Blank columns are skipped, so their heads go unchecked for that row.
      if (!box) continue;
      EXPECT_EQ(box->text(), r.boxes[c].second) << box->objectName();
      EXPECT_EQ(box->container(), &f.EngineMarkingFrame) << box->objectName();
      // The nearest label above each box that spans its centre must be that column's head. Any
      // other label in between would be picked instead.
      EXPECT_EQ(captionOr(headAbove(f, *box)), heads[c]) << box->objectName();
      // The row caption is the label nearest to the left of the row's first box.
      EXPECT_EQ(captionOr(labelBeside(f, *r.boxes[0].first, -1)), r.caption) << box->objectName();
      // Every box of a row must have exactly the same top as the row's first box.
      EXPECT_EQ(box->top(), r.boxes[0].first->top()) << box->objectName() << " leaves its row";
      // Only the MAX SCALE column carries the maximum tip.
      if (c == 0) {
        EXPECT_EQ(box->toolTip(), maxTip) << box->objectName();
      }
    }
  }
  // The RPM row has its own heads.
  const std::vector<std::pair<TextBox*, std::string>> tach{{&f.TachMax, "MAX SCALE"},
                                                           {&f.TachYellowStart, "YEL Start"},
                                                           {&f.TachYellowStop, "YEL Stop"},
                                                           {&f.TachHighYellow, "YEL Start"},
                                                           {&f.TachHighRed, "RED Start"}};
  // The RPM boxes stand under their own heads, with "YEL Start" used twice, and all share
  // TachMax's top.
  for (const auto& [box, head] : tach) {
    EXPECT_EQ(captionOr(headAbove(f, *box)), head) << box->objectName();
    EXPECT_EQ(box->top(), f.TachMax.top()) << box->objectName();
  }
  EXPECT_EQ(captionOr(labelBeside(f, f.TachMax, -1)), "RPM");
  // "CYLINDERS" heads the first cylinder check box.
  EXPECT_EQ(captionOr(headAbove(f, f.DisplayCylinders[0])), "CYLINDERS");
  // The engine frame also holds Line1.
  EXPECT_EQ(f.Line1.container(), &f.EngineMarkingFrame);
}

// Checks the altitude captions beside the eighteen correction boxes, and the code lamps' order
// under their group captions.
TEST_F(SettingsScreens, Form13ModeCRowsAndCodeLampsFollowTheirCaptions) {
  auto& f = form13;
  // Eighteen thresholds, 2,500 apart, from -2,500 to 40,000, one per correction box in index
  // order.
  const std::vector<std::string> thresholds{"-2,500", "0",      "2,500",  "5,000",  "7,500",  "10,000",
                                            "12,500", "15,000", "17,500", "20,000", "22,500", "25,000",
                                            "27,500", "30,000", "32,500", "35,000", "37,500", "40,000"};
  for (int i = 0; i <= 17; ++i)
    EXPECT_EQ(captionOr(labelBeside(f, f.ModeCCorrection[i], -1)), thresholds[static_cast<std::size_t>(i)])
        << "correction " << i;
  // Lamps in bit order A1 A2 A4 B1 ... D4: left to right under their group caption.
  const std::vector<std::string> groups{"A1 A2 A4", "B1 B2 B4", "C1 C2 C4", "D1 D2 D4"};
  // Twelve lamps, three per group. b / 3 picks the group: bit 7 gives 2, which is "C1 C2 C4".
  for (int b = 0; b <= 11; ++b) {
    auto& lamp = f.ModeCGrayCode[b];
    EXPECT_EQ(lamp.container(), &f.ModeCFrame);
    EXPECT_EQ(captionOr(headAbove(f, lamp)), groups[static_cast<std::size_t>(b / 3)]) << "bit " << b;
    if (b > 0) {
      // Each lamp must stand strictly to the right of the one before it.
      EXPECT_GT(lamp.left(), f.ModeCGrayCode[b - 1].left()) << "bit " << b;
    }
    EXPECT_EQ(lamp.fillColor(), platform::color::Green) << "a 0 bit until a code is shown";
  }
  // The valid lamp sits in the Mode C frame, and the terrain alert lamp in the GPS frame.
  EXPECT_EQ(f.ModeCValid.container(), &f.ModeCFrame);
  EXPECT_EQ(f.TerrainAlertIndicator.container(), &f.GPS_Frame);
  EXPECT_EQ(captionOr(labelBeside(f, f.TerrainAlertAltitude, -1)), "Terrain Alert Height");
}

}  // namespace
