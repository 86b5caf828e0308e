#pragma once
// The device tests' fixtures: the program on test services with the GPS
// decoder fed one sentence at a time, and the Dynon decoders' results read
// whole: every value caption of the engine data screen at once, the contact
// lamps, and whether the gauge update ran.

#include <map>
#include <string>
#include <string_view>

#include "app/app.h"
#include "devices/devices.h"
#include "devices/gps_decoder.h"
#include "screens/form10.h"
#include "screens/form20.h"
#include "screens/form21.h"
#include "screens/form4.h"
#include "screens/form9.h"
#include "settings/form13.h"
#include "shell/form1.h"
#include "support/test_platform.h"

namespace devicestest {

// The GPS decoder's tests: each sentence goes in as the GPS link's current
// line and is decoded.
class GpsTest : public testsupport::AppTest {
 protected:
  void feed(std::string_view line) {
    app->GPSLine = line;
    app->devices().gps().ParseGPSSentence();
  }
  shell::Form1& f1() { return app->form1(); }
  screens::Form9& f9() { return app->form9(); }
  screens::form20& f20() { return app->form20(); }
  screens::form21& f21() { return app->form21(); }
  settings::form13& f13() { return app->form13(); }
};

inline std::map<std::string, std::string> engineCaptions(screens::Form4& f) {
  std::map<std::string, std::string> m;
  for (platform::Label* l :
       {&f.EMSTime, &f.EMSManPres, &f.EMSOilTemp,  &f.EMSOilPres,        &f.EMSFuelPressure, &f.EMSVoltage,
        &f.EMSAmps, &f.EMSRPM,     &f.EMSFuelFlow, &f.EMSFuelRemaining,  &f.EMSQuantity1,    &f.EMSQuantity2,
        &f.EMSGP1,  &f.EMSGP2,     &f.EMSGP3,      &f.EMSGPThermocouple, &f.EMSEGT1,         &f.EMSEGT2,
        &f.EMSEGT3, &f.EMSEGT4,    &f.EMSEGT5,     &f.EMSEGT6,           &f.EMSCHT1,         &f.EMSCHT2,
        &f.EMSCHT3, &f.EMSCHT4,    &f.EMSCHT5,     &f.EMSCHT6,           &f.HobbsTime,       &f.TachTime})
    m[l->name()] = l->caption();
  return m;
}

// Fill colours of the eight contact lamps, lamp 0 first.
inline std::string lamps(screens::Form4& f) {
  std::string s;
  for (platform::Shape& lamp : f.EMS_Contact)
    s += lamp.fillColor() == platform::color::BrightGreen ? 'B'
         : lamp.fillColor() == platform::color::Green     ? 'g'
                                                          : '?';
  return s;
}

// The Dynon decoders' tests (text records and CSV logs): the captions of the
// engine data screen as one map, and whether a record reached the gauges.
class DynonTest : public testsupport::AppTest {
 protected:
  // Marks the gauge screen so a test sees whether the gauge update ran.
  void markGauges() { app->form10().OilTempLabel.setCaption("untouched"); }
  bool gaugesReached() { return app->form10().OilTempLabel.caption() != "untouched"; }
  std::map<std::string, std::string> captions() { return engineCaptions(app->form4()); }
};

}  // namespace devicestest
