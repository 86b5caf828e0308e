/*
 * Builds the recorder's eight parts, each owned through a unique_ptr, and passes each newly
 * created screen's id to six of them so they can attach their own handlers.
 */
#include "recorder/recorder.h"

#include "recorder/export.h"
#include "recorder/folder_manager.h"
#include "recorder/loaded_files.h"
#include "recorder/loaders.h"
#include "recorder/playback.h"
#include "recorder/record_file.h"
#include "recorder/record_lists.h"
#include "recorder/recorder_control.h"

namespace recorder {

Recorder::Recorder(App& app)
    : recordFile_(std::make_unique<RecordFile>(app)),
      control_(std::make_unique<RecorderControl>(app)),
      loadedFiles_(std::make_unique<LoadedFiles>()),
      lists_(std::make_unique<RecordLists>(app)),
      loaders_(std::make_unique<DataFileLoaders>(app)),
      playback_(std::make_unique<Playback>(app)),
      export_(std::make_unique<TextExport>(app)),
      folders_(std::make_unique<FolderManager>(app)) {}

// Defined here, where every part's type is complete, because the header holds unique_ptrs to types
// it only declares.
Recorder::~Recorder() = default;

// RecordFile and LoadedFiles are not wired; RecorderControl, for one, returns unless the id is
// Form1.
void Recorder::wire(ScreenId id) {
  lists_->wire(id);
  loaders_->wire(id);
  playback_->wire(id);
  export_->wire(id);
  folders_->wire(id);
  control_->wire(id);
}

}  // namespace recorder
