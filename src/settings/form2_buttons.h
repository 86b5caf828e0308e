#pragma once
// The settings screen's buttons: INSTRUMENTS, CANCEL, APPLY and RETURN below
// the tabs, FILE MAINTENANCE and a click in the recorder folder box.

#include "app/screen_id.h"

class App;

namespace settings {

class Form2Buttons {
 public:
  explicit Form2Buttons(App& app) : app_(app) {}
  void wire(ScreenId id);

  // "INSTRUMENTS": the instrument limits screen in place of this one.
  void InstrumentSettingButton_Click();
  // "CANCEL": throws away unsaved edits.
  void CancelButton_Click();
  // "APPLY": the tab refresh, then the configuration file is written.
  void SaveConfig_Click();
  // "RETURN": applies, saves and goes back to the main window.
  void Command1_Click();
  // "FILE MAINTENANCE".
  void Command2_Click();
  // A click in the recorder folder box.
  void DataFolder_Click();

  // RETURN's and the EFIS " SHOW  DATA"'s way out: the settings applied to
  // the main window, then saved.
  void applyAndSave();

 private:
  App& app_;
};

}  // namespace settings
