/*
 * Drives the EFIS readouts of the main screen and the EFIS instrument screen from the decoded
 * values held by App. wire hooks two Form1 timers: one calls ShowEFISData, which writes the raw
 * values as text on Form1; the other calls UpdateEFISScreen, which may pass eight values through
 * rolling windows before writing them to Form8's attitude indicator, compass, tapes and gauges.
 * Every control write runs inside guarded, so one failing write leaves the rest of the refresh
 * intact. The windows in history_ are kept between ticks.
 */
#include "screens/efis_display.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "app/app.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "screens/form8.h"
#include "settings/form13.h"
#include "settings/form2.h"
#include "shell/form1.h"

namespace screens {

namespace {

// A refresh never stops half-way: a write that fails is skipped and the
// others still run.
template <class Write>
void guarded(Write&& write) {
  // Only std::exception and types derived from it are swallowed; anything else thrown still leaves
  // the refresh.
  try {
    write();
  } catch (const std::exception&) {
  }
}

}  // namespace

// Overwrites the oldest slot and moves next past it, so after each add next names the oldest
// sample.
void EfisDisplay::Window::add(float v) {
  samples[next] = v;
  next = (next + 1) % samples.size();
}

float EfisDisplay::Window::mean() const {
  float sum = 0;
  // Starts at next, the oldest slot, and wraps round; the order does not change the sum, which is
  // then divided by a fixed 10.
  for (std::size_t i = 0; i < samples.size(); ++i) sum += samples[(next + i) % samples.size()];
  return sum / 10.0F;
}

// Averages headings as unit vectors so that a window straddling north does not average to south:
// samples of 350 and 10 give x = 2·cos 10°, y = 0 and atan2 = 0, so the heading is 0 where a plain
// mean would be 180. newest is used only when the vectors cancel.
float EfisDisplay::Window::circularMean(float newest) const {
  constexpr double kRadPerDeg = std::numbers::pi / 180.0;
  double x = 0;
  double y = 0;
  for (float s : samples) {
    x += std::cos(static_cast<double>(s) * kRadPerDeg);
    y += std::sin(static_cast<double>(s) * kRadPerDeg);
  }
  // Headings that cancel out (as many north as south) have no mean direction.
  if (std::hypot(x, y) < 1e-9) return newest;
  // atan2 gives -180 to 180 degrees; negatives are moved into 0 to 360, so -30 becomes 330.
  double deg = std::atan2(y, x) / kRadPerDeg;
  if (deg < 0) deg += 360.0;
  const float heading = static_cast<float>(deg);
  // A double just under 360 can round to 360.0F in single precision, so that case is folded to 0
  // to keep headings below 360.
  return heading >= 360.0F ? 0.0F : heading;
}

EfisDisplay::EfisDisplay(App& app) : app_(app) {}

// Only Form1 carries the EFIS timers; any other screen is ignored. The handlers capture this, so
// this object must outlive those timers' handlers.
void EfisDisplay::wire(ScreenId id) {
  if (id != ScreenId::Form1) return;
  shell::Form1& main = app_.form1();
  main.EFIS_DataDisplayTimer.onTick = [this] { ShowEFISData(); };
  main.EFIS_DisplayTimer.onTick = [this] { UpdateEFISScreen(); };
}

// The readouts show the values as decoded, never smoothed, whatever the
// source; stale values stay on show.
void EfisDisplay::ShowEFISData() {
  using platform::formatNumber;
  using platform::numberText;
  const App& a = app_;
  shell::Form1& f = app_.form1();
  guarded([&] { f.DataPitch.setCaption(numberText(a.EFISPitch)); });
  guarded([&] { f.DataRoll.setCaption(numberText(a.EFISRoll)); });
  guarded([&] { f.DataYaw.setCaption(numberText(a.EFISHeading)); });
  guarded([&] { f.DataVerticalSpeed.setCaption(numberText(a.EFISVerticalSpeed)); });
  guarded([&] { f.DataTurnRate.setCaption(numberText(a.EFISTurnRate)); });
  guarded([&] { f.DataLateralG.setCaption(numberText(a.EFISLateralG)); });
  guarded([&] { f.DataVerticalG.setCaption(numberText(a.EFISVerticalG)); });
  guarded([&] { f.DataAOA.setCaption(numberText(a.EFISAOA)); });
  // hhmm:ss.nn, nn the number of the record within its second.
  guarded([&] {
    // For example hour 9, minute 5, second 7 and record 3 show as 0905:07.03.
    f.EFISHHMMSS.setCaption(formatNumber(a.EFISHour, "00") + formatNumber(a.EFISMinute, "00") + ":" +
                            formatNumber(a.EFISSecond, "00") + "." + formatNumber(a.EFISSecondCount, "00"));
  });
  guarded([&] { f.DataAirspeed.setCaption(formatNumber(a.EFISAirspeed, "#0.0")); });
  guarded([&] { f.DataAltitude.setCaption(formatNumber(a.EFISAltitude, "#0.0")); });
  guarded([&] { f.DataPressureAltitude.setCaption(formatNumber(a.EFISPressureAltitude, "#0.0")); });
}

void EfisDisplay::UpdateEFISScreen() {
  using platform::formatNumber;
  const App& a = app_;
  std::array<float, kSmoothed> v{};
  v[kPitch] = a.EFISPitch;
  v[kRoll] = a.EFISRoll;
  v[kHeading] = static_cast<float>(a.EFISHeading);
  v[kVerticalG] = a.EFISVerticalG;
  v[kAirspeed] = a.EFISAirspeed;
  v[kAltitude] = a.EFISAltitude;
  v[kVerticalSpeed] = a.EFISVerticalSpeed;
  v[kAOA] = static_cast<float>(a.EFISAOA);

  // Played-back data are shown as recorded, never smoothed.
  const settings::form13& limits = app_.form13();
  // The windows are fed only while filtering is on, so just after it is switched on the means
  // still include whatever samples the windows held before.
  if (limits.EFIS_FilterDisplay.value() == 1 && !app_.form2().EFIS_FILE.value()) {
    for (std::size_t i = 0; i < kSmoothed; ++i) {
      history_[i].add(v[i]);
      // Heading takes the circular mean, the other seven values the plain mean of their windows.
      v[i] = i == kHeading ? history_[i].circularMean(v[i]) : history_[i].mean();
    }
  }

  // Written whether the screen is shown or not, so it is current when shown.
  Form8& f = app_.form8();
  const float pitch = v[kPitch], roll = v[kRoll], heading = v[kHeading], verticalG = v[kVerticalG];
  const float airspeed = v[kAirspeed], altitude = v[kAltitude], climb = v[kVerticalSpeed], aoa = v[kAOA];
  guarded([&] { f.Air1.setPitch(pitch); });
  guarded([&] { f.Air1.setRoll(roll); });
  guarded([&] { f.iSlidingCompassX1.setHeading(heading); });
  guarded([&] { f.HeadingLabel.setCaption(formatNumber(heading, "000")); });
  guarded([&] { f.VerticalGs.setPosition(verticalG); });
  guarded([&] { f.VerticalGs_Label.setValue(verticalG); });
  // The airspeed and altitude tapes are moving scales centred on the value.
  guarded([&] { f.AirspeedGuage.setPosition(airspeed); });
  // For example airspeed 120 gives a scale of 105 to 135, and altitude 5000 below gives 4000 to
  // 6000.
  guarded([&] { f.AirspeedGuage.setPositionMax(airspeed + 15.0F); });
  guarded([&] { f.AirspeedGuage.setPositionMin(airspeed - 15.0F); });
  guarded([&] { f.AirspeedLabel.setCaption(formatNumber(airspeed, "##0")); });
  guarded([&] { f.AltitudeGuage.setPosition(altitude); });
  guarded([&] { f.AltitudeGuage.setPositionMax(altitude + 1000.0F); });
  guarded([&] { f.AltitudeGuage.setPositionMin(altitude - 1000.0F); });
  guarded([&] { f.AltitudeLabel.setCaption(formatNumber(altitude, "##,##0")); });
  guarded([&] { f.VerticalSpeedGuage.setPosition(climb); });
  guarded([&] { f.VerticalSpeedGuage_Label.setValue(climb); });
  guarded([&] { f.AOAGuage.setPosition(aoa); });
  guarded([&] { f.AOAGuage_Label.setValue(aoa); });

  // Angle-of-attack warning: a value equal to a limit takes the lower colour.
  guarded([&] {
    // The limits are read from Form13's texts on every refresh, so an edit takes effect on the
    // next tick; if reading one throws a std::exception the pointer keeps its previous colour.
    const auto red = static_cast<float>(platform::readNumber(limits.AOAHighRed.text()));
    const auto yellow = static_cast<float>(platform::readNumber(limits.AOAHighYellow.text()));
    platform::OleColor colour = platform::color::Green;
    // With yellow 12 and red 15, an aoa of 15 shows yellow, 15.1 red and 12 green.
    if (aoa > red)
      colour = platform::color::Red;
    else if (aoa > yellow)
      colour = platform::color::Yellow;
    f.AOAGuage.setPointerColor(colour);
  });
}

}  // namespace screens
