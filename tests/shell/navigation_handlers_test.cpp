// The doors between the screens: the main window's clicks and the screen
// buttons of the engine, instrument and GPS screens, each followed by the
// RETURN or MAIN that leads back.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "recorder/form15.h"
#include "screens/form10.h"
#include "screens/form11.h"
#include "screens/form12.h"
#include "screens/form20.h"
#include "screens/form21.h"
#include "screens/form4.h"
#include "screens/form5.h"
#include "screens/form8.h"
#include "screens/form9.h"
#include "settings/form13.h"
#include "settings/form2.h"
#include "shell/form1.h"
#include "shell/form3.h"
#include "shell/navigation.h"
#include "shell/shell.h"
#include "shell/shell_fixture.h"

namespace {

using shelltest::onView;
using shelltest::ShellTest;
using shelltest::showOnly;

// The three engine monitor types that chooseEngine can select in the settings window.
enum class Engine { Dynon, GR, GR2000 };

// Sets only the setting for the chosen monitor to true and leaves the other two settings alone, so
// a later call adds to the earlier choice rather than clearing it.
void chooseEngine(App& app, Engine e) {
  settings::Form2& s = app.form2();
  if (e == Engine::Dynon) s.EMSDYNON.setValue(true);
  if (e == Engine::GR) s.EMSGRANDRAPIDS.setValue(true);
  if (e == Engine::GR2000) s.EMSGR2000.setValue(true);
}

// ---- The main window's doors

struct DoorRow {
  // Used both as the printed row label and as the generated test name, so it must be a valid
  // identifier that is unique across the rows.
  const char* name;
  // Runs after start() and before the click, for rows that need a source or a monitor chosen
  // first; nullptr skips it.
  std::function<void(App&)> setUp;
  // Picks the main-window control to click; the MAIN macro below builds these.
  std::function<platform::Control&(shell::Form1&)> control;
  // Compared with onView as a whole vector, so both the set of screens and their order must match.
  std::vector<std::string> opened;  // on view after the click
  // A nonzero tab is checked against the settings tab strip after the click; 0 skips the check.
  int tab;                          // settings tab selected, 0 for none
  // The RETURN of the opened screen, when it has one.
  std::function<void(App&)> back;
};

// gtest calls this to print a row in failure messages, giving the row's name instead of its raw
// bytes.
void PrintTo(const DoorRow& row, std::ostream* os) {
  *os << row.name;
}

// Adds the DoorRow parameter to the shell fixture, so each table row runs once with a fresh
// application.
class MainDoorTest : public ShellTest, public testing::WithParamInterface<DoorRow> {};

// The table below covers each door: one click, the screens expected on view, the came-from flags,
// the optional settings tab, and the optional RETURN.
TEST_P(MainDoorTest, EachDoorOpensItsScreenAndReturnShowsTheMainWindowAgain) {
  const DoorRow& row = GetParam();
  start();
  // Every main-window control is enabled first, so readouts that start disabled still take the
  // click (compare DisabledReadoutTakesNoClick).
  for (platform::Control* c : app->form1().controls()) c->setEnabled(true);
  if (row.setUp) row.setUp(*app);
  // A stale flag is planted here so the loop below can show that opening a door clears every
  // came-from flag except the main window's.
  app->CameFromForm[idx(ScreenId::Form8)] = true;  // left from an earlier opening
  showOnly(*app, {ScreenId::Form1});

  // The main window is the only screen on view before this click, so the screens on view
  // afterwards come from the click alone.
  row.control(app->form1()).click();
  EXPECT_EQ(onView(*app), row.opened);
  EXPECT_TRUE(app->CameFromForm[idx(ScreenId::Form1)]);
  for (ScreenId id : kAllScreens)
    if (id != ScreenId::Form1) {
      EXPECT_FALSE(app->CameFromForm[idx(id)]) << screenName(id);
    }
  // Rows with tab 0 open either no settings window or one whose tab is not checked.
  if (row.tab) {
    EXPECT_EQ(app->form2().TabStrip1.selectedTab(), row.tab);
  }
  // Only rows whose opened screen has a RETURN that leads back to the main window supply one; the
  // instrument rows keep the main window on view and have none.
  if (row.back) {
    row.back(*app);
    EXPECT_EQ(onView(*app), std::vector<std::string>{"Form1"});
  }
}

// The shared RETURN for every row that opens the raw-data view.
void form3Return(App& app) {
  app.form3().ReturnButton.click();
}

// Builds a lambda that returns the named Form1 control by reference; it is undefined again right
// after the table.
#define MAIN(member) [](shell::Form1& f) -> platform::Control& { return f.member; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Doors, MainDoorTest,
    testing::Values(
        DoorRow{"Configuration", nullptr, MAIN(ConfigCommPorts), {"Form2"}, 0, nullptr},
        DoorRow{"RecorderFolder", nullptr, MAIN(RecorderFolderName), {"Form2"}, 0, nullptr},
        DoorRow{"EfisSettings", nullptr, MAIN(EFISSettings), {"Form2"}, 1, nullptr},
        DoorRow{"EmsSettings", nullptr, MAIN(EMSSettings), {"Form2"}, 2, nullptr},
        DoorRow{"GpsSettings", nullptr, MAIN(GPSSettings), {"Form2"}, 3, nullptr},
        DoorRow{"SampleInterval", nullptr, MAIN(SampleInterval), {"Form2"}, 6, nullptr},
        DoorRow{"EfisIntervalCaption", nullptr, MAIN(Label39), {"Form2"}, 6, nullptr},
        DoorRow{"EfisPortLabel", nullptr, MAIN(EFISCommPort), {"Form3"}, 0, form3Return},
        DoorRow{"EfisReadoutOpensTheRawView", nullptr, MAIN(DataPitch), {"Form3"}, 0, form3Return},
        // Playing a recorded EFIS file: the EFIS data-file list instead.
        DoorRow{"EfisAirspeedWhilePlayingAFile", [](App& a) { a.form2().EFIS_FILE.setValue(true); },
                MAIN(DataAirspeed), {"form15"}, 0, nullptr},
        DoorRow{"EnginePortLabel", nullptr, MAIN(EMSCommPort), {"Form3"}, 0, form3Return},
        DoorRow{"GpsPortLabelGarmin", [](App& a) { a.GarminSource = true; a.NMEASource = false; },
                MAIN(GPSCommPort), {"form20"}, 0, [](App& a) { a.form20().ReturnButton.click(); }},
        DoorRow{"GpsTimeReadoutNmea", [](App& a) { a.GarminSource = false; a.NMEASource = true; },
                MAIN(GPSTime), {"form21"}, 0, [](App& a) { a.form21().ReturnButton.click(); }},
        DoorRow{"GpsPortLabelBothSources", [](App& a) { a.GarminSource = true; a.NMEASource = true; },
                MAIN(GPSCommPort), {"form20", "form21"}, 0, nullptr},
        // The instrument doors leave the main window on view.
        DoorRow{"EfisInstruments", nullptr, MAIN(Command2), {"Form1", "Form8"}, 0, nullptr},
        DoorRow{"GpsInstruments", nullptr, MAIN(Command1), {"Form1", "Form9"}, 0, nullptr},
        DoorRow{"EngineInstrumentsDynon", [](App& a) { chooseEngine(a, Engine::Dynon); },
                MAIN(Command4), {"Form1", "Form10"}, 0, nullptr},
        DoorRow{"EngineInstrumentsGrandRapids", [](App& a) { chooseEngine(a, Engine::GR); },
                MAIN(Command4), {"Form1", "Form11"}, 0, nullptr},
        DoorRow{"EngineInstrumentsGR2000", [](App& a) { chooseEngine(a, Engine::GR2000); },
                MAIN(Command4), {"Form1", "Form11"}, 0, nullptr},
        DoorRow{"EngineDataDynon", [](App& a) { chooseEngine(a, Engine::Dynon); },
                MAIN(Command3), {"Form4"}, 0, [](App& a) { a.form4().Command1.click(); }},
        DoorRow{"EngineDataGrandRapids", [](App& a) { chooseEngine(a, Engine::GR); },
                MAIN(Command3), {"Form5"}, 0, [](App& a) { a.form5().Command1.click(); }}),
    [](const testing::TestParamInfo<DoorRow>& p) { return std::string(p.param.name); });
// clang-format on

#undef MAIN

// DataAirspeed starts disabled, so the click must neither open the raw view nor hide the main
// window.
TEST_F(ShellTest, DisabledReadoutTakesNoClick) {
  start();
  shell::Form1& f = app->form1();
  ASSERT_FALSE(f.DataAirspeed.enabled());  // EFIS port "NONE", no file
  f.DataAirspeed.click();
  // screenExists is checked first because asking an absent screen whether it is visible would
  // create it.
  EXPECT_FALSE(app->screenExists(ScreenId::Form3) && app->form3().visible());
  EXPECT_TRUE(f.visible());
}

// Opening the engine raw view and then freezing it leaves frozen state behind; the EFIS door must
// clear that state and switch the device flags to EFIS only.
TEST_F(ShellTest, RawViewFromTheMainWindowOpensUnfrozenAndTitledForItsDevice) {
  start();
  shell::Form1& f = app->form1();
  f.EMSCommPort.click();
  EXPECT_EQ(app->form3().Frame1.caption(), "ENGINE COMM PORT DATA");
  EXPECT_TRUE(app->RawViewEMS);
  app->form3().FreezeButton.click();
  app->form3().ReturnButton.click();

  f.EFISCommPort.click();
  shell::Form3& view = app->form3();
  EXPECT_EQ(view.Frame1.caption(), "EFIS COMM PORT DATA");
  EXPECT_FALSE(app->RawViewFrozen);
  // ButtonFace is the colour of an unfrozen button, so the freeze highlight from the engine visit
  // must be gone.
  EXPECT_EQ(view.FreezeButton.backColor(), platform::color::ButtonFace);
  EXPECT_TRUE(app->RawViewEFIS);
  EXPECT_FALSE(app->RawViewEMS || app->RawViewGPS);
}

// The log is cleared after start so that only this click's events are compared, in order: the hide
// comes first and the show second.
TEST_F(ShellTest, EngineDataDoorHidesTheMainWindowBeforeTheDataScreenShows) {
  start();
  log.lines.clear();
  app->form1().Command3.click();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Form1 hidden", "Form4 shown"}));
}

TEST_F(ShellTest, EngineInstrumentsSetUpTheGaugeScreenBeforeItShows) {
  start();
  chooseEngine(*app, Engine::GR);
  // With this value the formula beside it gives 450 / 800 = 0.5625, which is the scale expected
  // once Command4 has run.
  app->form13().CHTMax.setText("600");  // (600 - 150) / (1600 - 800)
  app->form1().Command4.click();
  EXPECT_FLOAT_EQ(app->EGTToCHTScale, 0.5625f);
}

// ---- Screen buttons

TEST_F(ShellTest, EngineOnEveryInstrumentScreenFollowsTheMonitorType) {
  // With the Grand Rapids monitor, ENGINE on any of the four instrument screens must show Form11
  // and keep its own screen on view.
  start();
  chooseEngine(*app, Engine::GR);
  // Lambdas, not references, because form8() and the other accessors are called only when each
  // button is used.
  std::vector<std::function<platform::Control&()>> engineButtons{
      [this]() -> platform::Control& { return app->form8().Command3; },
      [this]() -> platform::Control& { return app->form9().Command4; },
      [this]() -> platform::Control& { return app->form10().Command4; },
      [this]() -> platform::Control& { return app->form11().Command4; }};
  for (auto& button : engineButtons) {
    // Everything is hidden first, so the only screen on view is the button's own, shown on the
    // next line.
    showOnly(*app, {});
    platform::Control& b = button();
    b.screen()->setVisible(true);
    b.click();
    EXPECT_TRUE(app->form11().visible()) << b.screen()->name();
    // When the button is on Form10 itself, Form10 stays on view, so the not-visible check applies
    // only to the other screens.
    if (b.screen() != &app->form10()) {
      EXPECT_FALSE(app->form10().visible()) << b.screen()->name();
    }
    EXPECT_TRUE(b.screen()->visible()) << b.screen()->name();  // stays on view
  }

  // With the Dynon monitor, ENGINE on the Dynon gauge screen leaves it in place.
  chooseEngine(*app, Engine::Dynon);
  // ENGINE on Form10 with the Dynon monitor must leave exactly Form10 on view.
  showOnly(*app, {ScreenId::Form10});
  app->form10().Command4.click();
  EXPECT_EQ(onView(*app), std::vector<std::string>{"Form10"});
}

// One row per button: the screen it sits on, how to reach the button, and the screens expected on
// view after it is clicked.
struct ButtonRow {
  const char* name;
  ScreenId screen;
  std::function<platform::Control&(App&)> button;
  // Compared in onView order, and reached with only the row's screen on view beforehand.
  std::vector<std::string> after;  // on view after the click, from the screen alone
};

void PrintTo(const ButtonRow& row, std::ostream* os) {
  *os << row.name;
}

// Each ButtonRow runs once with a fresh application, the Dynon monitor chosen, and only the row's
// screen on view.
class ScreenButtonTest : public ShellTest, public testing::WithParamInterface<ButtonRow> {};

// The Dynon monitor is chosen for every row, so engine buttons such as form12's Command4 lead to
// Form10.
TEST_P(ScreenButtonTest, ButtonShowsItsTarget) {
  const ButtonRow& row = GetParam();
  start();
  chooseEngine(*app, Engine::Dynon);
  showOnly(*app, {row.screen});
  row.button(*app).click();
  EXPECT_EQ(onView(*app), row.after);
}

// Builds a lambda that returns the named member of the named screen accessor, evaluated against
// the App passed in.
#define BUTTON(screen, member) [](App& a) -> platform::Control& { return a.screen().member; }

INSTANTIATE_TEST_SUITE_P(
    Buttons, ScreenButtonTest,
    testing::Values(
        // MAIN brings back the main window (nothing else was hidden yet).
        ButtonRow{"Form8Main", ScreenId::Form8, BUTTON(form8, Command1), {"Form1", "Form8"}},
        ButtonRow{"Form9Main", ScreenId::Form9, BUTTON(form9, Command1), {"Form1", "Form9"}},
        ButtonRow{"Form10Main", ScreenId::Form10, BUTTON(form10, Command1), {"Form1", "Form10"}},
        ButtonRow{"Form11Main", ScreenId::Form11, BUTTON(form11, Command5), {"Form1", "Form11"}},
        ButtonRow{"form12Main", ScreenId::form12, BUTTON(form12, Command5), {"Form1", "form12"}},
        ButtonRow{"Form8Gps", ScreenId::Form8, BUTTON(form8, Command2), {"Form8", "Form9"}},
        ButtonRow{"Form8Engine", ScreenId::Form8, BUTTON(form8, Command3), {"Form8", "Form10"}},
        ButtonRow{"Form8EfisHasNoAction", ScreenId::Form8, BUTTON(form8, Command4), {"Form8"}},
        ButtonRow{"Form8Adc", ScreenId::Form8, BUTTON(form8, Command5), {"Form8", "form12"}},
        ButtonRow{"Form8Hide", ScreenId::Form8, BUTTON(form8, Command6), {"Form1"}},
        ButtonRow{"Form8Banner", ScreenId::Form8, BUTTON(form8, FilePlaybackMode), {"Form1"}},
        ButtonRow{"Form9Efis", ScreenId::Form9, BUTTON(form9, Command2), {"Form8", "Form9"}},
        ButtonRow{"Form9GpsInPlace", ScreenId::Form9, BUTTON(form9, Command3), {"Form9"}},
        ButtonRow{"Form9Adc", ScreenId::Form9, BUTTON(form9, Command5), {"Form9", "form12"}},
        ButtonRow{"Form9Hide", ScreenId::Form9, BUTTON(form9, Command6), {"Form1"}},
        ButtonRow{"Form10Efis", ScreenId::Form10, BUTTON(form10, Command2), {"Form8", "Form10"}},
        ButtonRow{"Form10Gps", ScreenId::Form10, BUTTON(form10, Command3), {"Form9", "Form10"}},
        ButtonRow{"Form10Adc", ScreenId::Form10, BUTTON(form10, Command5), {"Form10", "form12"}},
        ButtonRow{"Form10Hide", ScreenId::Form10, BUTTON(form10, Command6), {"Form1"}},
        ButtonRow{"Form10Banner", ScreenId::Form10, BUTTON(form10, FilePlaybackMode), {"Form1"}},
        ButtonRow{"Form11MainHides", ScreenId::Form11, BUTTON(form11, Command1), {"Form1"}},
        ButtonRow{"Form11Efis", ScreenId::Form11, BUTTON(form11, Command2), {"Form8", "Form11"}},
        ButtonRow{"Form11Gps", ScreenId::Form11, BUTTON(form11, Command3), {"Form9", "Form11"}},
        ButtonRow{"Form11Hide", ScreenId::Form11, BUTTON(form11, Command6), {"Form1"}},
        ButtonRow{"Form11Adc", ScreenId::Form11, BUTTON(form11, Command7), {"Form11", "form12"}},
        ButtonRow{"form12MainHides", ScreenId::form12, BUTTON(form12, Command1), {"Form1"}},
        ButtonRow{"form12Efis", ScreenId::form12, BUTTON(form12, Command2), {"Form8", "form12"}},
        ButtonRow{"form12Gps", ScreenId::form12, BUTTON(form12, Command3), {"Form9", "form12"}},
        ButtonRow{"form12EngineDynon", ScreenId::form12, BUTTON(form12, Command4), {"Form10", "form12"}},
        ButtonRow{"form12Hide", ScreenId::form12, BUTTON(form12, Command6), {"Form1"}},
        ButtonRow{"form12AdcHasNoAction", ScreenId::form12, BUTTON(form12, Command7), {"form12"}},
        ButtonRow{"Form5EngineInstruments", ScreenId::Form5, BUTTON(form5, Command4), {"Form5", "Form10"}},
        ButtonRow{"form20ToNmea", ScreenId::form20, BUTTON(form20, Command1), {"form21"}},
        ButtonRow{"form20GpsInstruments",
                  ScreenId::form20,
                  BUTTON(form20, ShowGPSInstrumentsScreen),
                  {"Form9", "form20"}},
        ButtonRow{"form21ToGarmin", ScreenId::form21, BUTTON(form21, Command1), {"form20"}},
        ButtonRow{"form21GpsInstruments",
                  ScreenId::form21,
                  BUTTON(form21, ShowGPSInstrumentsScreen),
                  {"Form9", "form21"}}),
    [](const testing::TestParamInfo<ButtonRow>& p) { return std::string(p.param.name); });

#undef BUTTON

// The same button as the form12EngineDynon row, but with Grand Rapids it adds no screen and leaves
// only form12 on view.
TEST_F(ShellTest, CombinedScreenEngineWithGrandRapidsStaysOnTheCombinedScreen) {
  start();
  chooseEngine(*app, Engine::GR);
  showOnly(*app, {ScreenId::form12});
  app->form12().Command4.click();
  EXPECT_EQ(onView(*app), std::vector<std::string>{"form12"});
}

// Both screens' Hide shows only the main window, but only Form8's Hide sets the main window's
// was-visible flag.
TEST_F(ShellTest, HideRecordsTheMainWindowOnlyOnTheEfisScreen) {
  start();
  for (ScreenId id : {ScreenId::Form8, ScreenId::Form9}) {
    // Reset on each pass so that the result of the Form8 pass does not carry into the Form9 check.
    app->FormWasVisible[idx(ScreenId::Form1)] = false;
    showOnly(*app, {id});
    if (id == ScreenId::Form8) app->form8().Command6.click();
    if (id == ScreenId::Form9) app->form9().Command6.click();
    EXPECT_EQ(onView(*app), std::vector<std::string>{"Form1"});
    EXPECT_EQ(static_cast<bool>(app->FormWasVisible[idx(ScreenId::Form1)]), id == ScreenId::Form8)
        << screenName(id);
  }
}

// Minimize All records that Form9 was on view; a later MAIN on Form8 brings back Form1 and Form9
// next to the Form8 already shown.
TEST_F(ShellTest, MainAfterMinimizeAllBringsBackTheMainWindowAndWhatWasOnView) {
  start();
  showOnly(*app, {ScreenId::Form9});
  // Leaves nothing on view, and the main window goes too.
  app->form1().menu_Minimize_All.click();
  EXPECT_TRUE(onView(*app).empty());
  // The EFIS screen opened later; its MAIN brings the main window back with
  // the GPS screen that the hide put away.
  app->form8().setVisible(true);
  app->form8().Command1.click();
  EXPECT_EQ(onView(*app), (std::vector<std::string>{"Form1", "Form8", "Form9"}));
}

// Command3 opens the Dynon data screen, and its Command4 opens Form10 alongside it.
TEST_F(ShellTest, EngineInstrumentsFromTheDynonDataScreenThenReturnShowsMainAndSettings) {
  start();
  chooseEngine(*app, Engine::Dynon);
  app->form1().Command3.click();  // the Dynon data screen
  app->form4().Command4.click();
  EXPECT_EQ(onView(*app), (std::vector<std::string>{"Form4", "Form10"}));
  // Only the Dynon data screen's own flag is set now.
  app->form10().hide();
  app->form4().Command1.click();
  EXPECT_EQ(onView(*app), (std::vector<std::string>{"Form1", "Form2"}));
}

// Four RETURN buttons lead to the main window; only Form4's also resets the GPS raw-view flag, the
// frozen state and the freeze button colour.
TEST_F(ShellTest, DynonDataScreenReturnEndsTheRawViewWatchTheOthersLeaveIt) {
  start();
  for (ScreenId id : {ScreenId::Form4, ScreenId::Form5, ScreenId::form20, ScreenId::form21}) {
    // The raw-view state is set again on each pass because the Form4 pass clears it.
    app->RawViewGPS = true;
    app->RawViewFrozen = true;
    app->form3().FreezeButton.setBackColor(0xC0C0FF);
    // The flags are cleared and then only the main window's flag is set, so each RETURN leads to
    // Form1 alone.
    app->shell().navigation().ClearCameFrom();
    app->CameFromForm[idx(ScreenId::Form1)] = true;
    showOnly(*app, {id});
    if (id == ScreenId::Form4) app->form4().Command1.click();
    if (id == ScreenId::Form5) app->form5().Command1.click();
    if (id == ScreenId::form20) app->form20().ReturnButton.click();
    if (id == ScreenId::form21) app->form21().ReturnButton.click();
    EXPECT_EQ(onView(*app), std::vector<std::string>{"Form1"}) << screenName(id);
    const bool reset = id == ScreenId::Form4;
    EXPECT_EQ(static_cast<bool>(app->RawViewGPS), !reset) << screenName(id);
    EXPECT_EQ(static_cast<bool>(app->RawViewFrozen), !reset) << screenName(id);
    EXPECT_EQ(app->form3().FreezeButton.backColor(), reset ? platform::color::ButtonFace : 0xC0C0FFu)
        << screenName(id);
  }
}

// With NMEA as the source, the port label opens form21, and the raw view opened from form21
// returns to form21, not to the main window.
TEST_F(ShellTest, NmeaRawViewReturnsToTheSentenceScreenWhoseReturnShowsTheMainWindow) {
  start();
  app->NMEASource = true;
  app->form1().GPSCommPort.click();
  EXPECT_EQ(onView(*app), std::vector<std::string>{"form21"});
  app->form21().Label1.click();
  EXPECT_EQ(onView(*app), std::vector<std::string>{"Form3"});
  app->form3().ReturnButton.click();
  EXPECT_EQ(onView(*app), std::vector<std::string>{"form21"});
  app->form21().ReturnButton.click();
  EXPECT_EQ(onView(*app), std::vector<std::string>{"Form1"});
}

}  // namespace

namespace {

// Uses the plain application fixture rather than ShellTest; no start() call comes first.
class CloseBoxTest : public testsupport::AppTest {};

// Closing a screen brings the main window back only when no other screen is still on view,
// restores it from minimised, and does not quit.
TEST_F(CloseBoxTest, ClosingTheLastScreenOnViewBringsTheMainWindowBack) {
  App& a = *app;
  a.form1().hide();
  a.form2().show();
  a.form8().show();
  a.form2().requestClose();  // another screen is still on view
  EXPECT_FALSE(a.form2().visible());
  EXPECT_FALSE(a.form1().visible());
  // The main window is minimised before the last close, so the check on the state below shows that
  // it is restored to Normal.
  a.form1().setWindowState(platform::WindowState::Minimized);
  a.form8().requestClose();  // the last one
  EXPECT_FALSE(a.form8().visible());
  EXPECT_TRUE(a.form1().visible());
  EXPECT_EQ(a.form1().windowState(), platform::WindowState::Normal);
  // The quits counter on the platform UI stays at zero, so this close did not end the application.
  EXPECT_EQ(platform.ui.quits, 0);
}

}  // namespace
