#pragma once
// The buttons that leave the settings screen to look at one link's data: its
// live port data, the screen of its decoded values and the record list of
// its loaded playback file.

#include "app/screen_id.h"

class App;

namespace settings {

class ShowDataButtons {
 public:
  explicit ShowDataButtons(App& app) : app_(app) {}
  void wire(ScreenId id);

  // "SHOW COMM": the live data of the link.
  void EFIS_ShowDataButton_Click();
  void EMS_ShowDataButton_Click();
  void GPS_ShowDataButton_Click();
  // " SHOW  DATA": the screen of the decoded values.
  void EFIS_ShowDataScreen_Click();
  void EMS_ShowDataScreen_Click();
  void GPS_ShowDataScreen_Click();
  // " SHOW  FILE": the record list of the loaded playback file (the GPS
  // file is never loaded, so its button has no action).
  void EFIS_ShowFileButton_Click();
  void EMS_ShowFileButton_Click();

 private:
  App& app_;
};

}  // namespace settings
