#pragma once
// Recorder control: the record clock's tick and the real-time EFIS record run
// the record step while recording; the main window's recorder button and F1
// start and stop recording, F8 slows the real-time record clock.

#include "app/screen_id.h"

class App;

namespace recorder {

class RecorderControl {
 public:
  explicit RecorderControl(App& app) : app_(app) {}
  // The main window's record clock, recorder button and keys.
  void wire(ScreenId id);

  // The record step shared by the record clock and the EFIS decoder's
  // real-time step: a new file section first when one is due, then a record.
  void RecordStep();
  void DisplayUpdateTimer_Timer();
  void ToggleRecorderOnOff();
  void RecorderStartStopButton_Click();
  // F1 and F8 on the main window.
  void Form_KeyDown(int keyCode, int shift);

 private:
  App& app_;
};

}  // namespace recorder
