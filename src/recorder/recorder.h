#pragma once
// The recorder: the record file and its control, the loaded playback files
// with their record lists, loaders and players, the export to text and the
// recorder folder's file manager. Each part keeps its own state; they reach
// one another through this front.

#include <memory>

#include "app/screen_id.h"

class App;

namespace recorder {

class RecordFile;
class RecorderControl;
class LoadedFiles;
class RecordLists;
class DataFileLoaders;
class Playback;
class TextExport;
class FolderManager;

class Recorder {
 public:
  explicit Recorder(App& app);
  ~Recorder();
  // Attaches each part's handlers to a screen just created.
  void wire(ScreenId id);

  RecordFile& recordFile() { return *recordFile_; }
  RecorderControl& control() { return *control_; }
  LoadedFiles& loadedFiles() { return *loadedFiles_; }
  RecordLists& lists() { return *lists_; }
  DataFileLoaders& loaders() { return *loaders_; }
  Playback& playback() { return *playback_; }
  TextExport& exporter() { return *export_; }
  FolderManager& folderManager() { return *folders_; }

 private:
  std::unique_ptr<RecordFile> recordFile_;
  std::unique_ptr<RecorderControl> control_;
  std::unique_ptr<LoadedFiles> loadedFiles_;
  std::unique_ptr<RecordLists> lists_;
  std::unique_ptr<DataFileLoaders> loaders_;
  std::unique_ptr<Playback> playback_;
  std::unique_ptr<TextExport> export_;
  std::unique_ptr<FolderManager> folders_;
};

}  // namespace recorder
