/*
 * Connects the two playback list screens to the loaded record stores: wire hands each screen its
 * store as list source and sets its click handlers, PopulateList redraws a list after its store
 * has changed and widens its scroll extent, and a click on an engine entry decodes that entry and
 * lights the parse indicator. The EFIS file uses form15 and every other file form7.
 */
#include "recorder/record_lists.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/app.h"
#include "devices/devices.h"
#include "devices/dynon_decoder.h"
#include "platform/paths.h"
#include "recorder/form15.h"
#include "recorder/form7.h"
#include "recorder/recorder.h"
#include "screens/form4.h"
#include "settings/form2.h"
#include "shell/form1.h"
#include "shell/navigation.h"
#include "shell/shell.h"

namespace recorder {

namespace {
// Turns the list's width in twips into pixels for its horizontal extent.
constexpr long long kTwipsPerPixel = 15;
}  // namespace

RecordLists::RecordLists(App& app) : app_(app) {}

DataFileList& RecordLists::list(PlaybackFile file) {
  if (file == PlaybackFile::EFIS) return app_.form15();
  return app_.form7();
}

// Screens other than form15 and form7 are left unwired; the handlers capture this, so the lists
// must outlive them.
void RecordLists::wire(ScreenId id) {
  PlaybackFile file;
  if (id == ScreenId::form15)
    file = PlaybackFile::EFIS;
  else if (id == ScreenId::form7)
    file = PlaybackFile::Engine;
  else
    return;
  DataFileList& screen = list(file);
  screen.EntryList.setSource(&app_.recorder().loadedFiles().records(file));
  screen.ShowDataScreen.onClick = [this, file] { ShowDataScreen_Click(file); };
  screen.ReturnButton.onClick = [this, file] { ReturnButton_Click(file); };
  // Clicking an EFIS entry only selects it.
  if (file == PlaybackFile::Engine) screen.EntryList.onClick = [this] { EntryList_Click(); };
}

void RecordLists::clearList(PlaybackFile file) {
  app_.recorder().loadedFiles().records(file).clear();
  list(file).EntryList.sourceChanged();
}

void RecordLists::PopulateList(PlaybackFile file) {
  const RecordStore& store = app_.recorder().loadedFiles().records(file);
  DataFileList& screen = list(file);
  // The last record becomes FileLine; an empty store leaves FileLine unchanged.
  if (store.count() > 0) app_.FileLine = store.record(store.count() - 1);
  // Entries are drawn in a fixed-pitch font: the width of an entry is its
  // bytes and the two blanks before it, one cell each.
  const long long cells = static_cast<long long>(std::min<std::size_t>(store.longestEntry(), INT_MAX)) + 2;
  // The widest width is kept across calls, so the extent never shrinks, not even after clearList;
  // for example, a 40-byte entry gives 42 cells.
  widestWidth_[index(file)] = std::max(widestWidth_[index(file)], cells * DataFileList::kCellTwips);
  // Rounds to the nearest pixel: 1000 twips gives (1000 + 7) / 15 = 67.
  const long long extent = (widestWidth_[index(file)] + kTwipsPerPixel / 2) / kTwipsPerPixel;
  screen.EntryList.setHorizontalExtent(static_cast<int>(std::min<long long>(extent, INT_MAX)));
  screen.EntryList.sourceChanged();
}

void RecordLists::EntryList_Click() {
  form7& screen = app_.form7();
  const int entry = screen.EntryList.listIndex();
  // A negative index means no entry is selected, so nothing is parsed.
  if (entry < 0) return;
  const platform::PathParts parts = platform::splitPath(app_.form2().EMS_DataFileName.caption());
  app_.DataFileExtension = parts.extension;
  app_.DataFileDrive = parts.drive;
  app_.DataFileFolder = parts.folder;
  app_.DataFileNameOnly = parts.name;
  screen.RecordPointer.setCaption(std::to_string(entry));
  app_.EMSLine = app_.recorder().loadedFiles().records(PlaybackFile::Engine).record(entry);
  devices::DynonDecoder& dynon = app_.devices().dynon();
  // The comparison is case-sensitive: any extension other than "csv" is parsed as Dynon data.
  if (app_.DataFileExtension == "csv")
    dynon.ParseCSVRecordOrMarkBad();
  else
    dynon.ParseEMSDynonData();
  screen.DataParseCorrectly.setFillColor(app_.EMSParseError != 0 ? platform::color::Red
                                                                 : platform::color::BrightGreen);
}

void RecordLists::ShowDataScreen_Click(PlaybackFile file) {
  if (file == PlaybackFile::Engine) {
    // Only form7 stays marked as the screen came from, so the engine data screen can return to it.
    app_.shell().navigation().ClearCameFrom();
    app_.CameFromForm[idx(ScreenId::form7)] = true;
    app_.form7().hide();
    app_.form4().show();
  } else {
    app_.form15().hide();
    app_.form1().show();
  }
}

void RecordLists::ReturnButton_Click(PlaybackFile file) {
  app_.shell().navigation().ReturnFromScreen(file == PlaybackFile::EFIS ? ScreenId::form15 : ScreenId::form7);
}

}  // namespace recorder
