#include "screens/form12.h"

#include <string_view>

#include "screens/instrument_style.h"

namespace screens {

namespace {

using namespace style;
using platform::ctl;
using F = form12;

// Nothing feeds the value labels: they start empty rather than with a "0"
// that would read as a measurement.
// clang-format off
constexpr platform::LayoutRow<form12> kLayout[] = {
    // Under the flight dials, two more that nothing feeds.
    {ctl<&F::Air1>, nullptr, 240, 4380, 3600, 3600, {}, kGrandRapidsAltitudeTip},
    {ctl<&F::Air2>, nullptr, 4080, 4380, 3600, 3600},

    // Fuel: two tall bars side by side, each over its caption and value.
    {ctl<&F::iLabelX8>, nullptr, 7920, 120, 6240, 315, "FUEL", {}, nullptr, &kCaptionFont},
    {ctl<&F::FuelQtyGuage>, nullptr, 9000, 600, 960, 6240},
    {ctl<&F::iLabelX3>, nullptr, 8280, 6960, 2400, 315, "QUANTITY", {}, nullptr, &kCaptionFont},
    {ctl<&F::FuelQtyLabel>, nullptr, 8280, 7320, 2400, 435, {}, {}, nullptr, &kReadoutFont},
    {ctl<&F::FuelFlowGuage>, nullptr, 12120, 600, 960, 6240},
    {ctl<&F::CHTLabel, 8>, nullptr, 11400, 6960, 2400, 315, "FLOW", {}, nullptr, &kCaptionFont},
    {ctl<&F::FuelFlowLabel>, nullptr, 11400, 7320, 2400, 435, {}, {}, nullptr, &kReadoutFont},
};
// clang-format on

}  // namespace

form12::form12(platform::Scheduler& /*scheduler*/) : platform::Screen("form12", "G Z FORMAT") {
  setSize(14400, 9000);
  setBackColor(platform::color::Black);
  // The flight readouts start empty too.
  layoutGrandRapidsFlightDials(*this, {});
  platform::applyLayout(*this, kLayout);
  layoutGrandRapidsButtons(*this, 180, 8280);

  style::scale(FuelQtyGuage, style::kGrandRapidsFuelQtyBands);
  FuelQtyGuage.setAdditionalPointerColor(1, style::kSameValueMarker);
  style::scale(FuelFlowGuage, style::kFuelFlowBands);
  FuelFlowGuage.setAdditionalPointerColor(1, style::kSameValueMarker);

  Air2.setTitle("CLIMB");
  Air2.setSubtitle("100 ft/min");
}

}  // namespace screens
