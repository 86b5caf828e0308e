#pragma once
// The settings screen's tabs and source choices: the frames of the selected
// tab, the controls that follow each link's data source (port or playback
// file), the position source, the recording method, the engine monitor type,
// the record interval, refresh rates and units, and the recorder folder.

#include "app/screen_id.h"

class App;

namespace settings {

class SourceControls {
 public:
  explicit SourceControls(App& app) : app_(app) {}
  // The tab strip and the options whose clicks take effect at once.
  void wire(ScreenId id);

  // Shows the frames of the selected tab and refreshes the controls that
  // depend on the source choices.
  void TabStrip1_Click();
  // The settings screen takes the recorder folder from the main window.
  void LoadDataFolder();
  // GarminSource / NMEASource from the position-source options.
  void SelectGPSToUse();
  void Update_Form2_data();

  // Brings the port and playback-file controls, the capture markers, the
  // purge limits and the recorder folder into line with the current choices.
  void EnableSourceControls();
  // The recording method: continuous recording starts at once, the
  // START-STOP method stops it.
  void ShowStartStopButton_Click();
  void EMSDYNON_Click();
  void RealTime_Click();
  // The main window's engine screen button follows the engine monitor type.
  void UpdatePortSettingDisplay();

 private:
  App& app_;
};

}  // namespace settings
