#pragma once
// The two loaded playback files, EFIS and engine monitor: the record stores
// that the loaders fill and the record lists, the players and the export
// read.

#include <array>
#include <cstddef>

#include "recorder/record_store.h"

namespace recorder {

// The two players' files: EFIS and engine monitor.
enum class PlaybackFile { EFIS = 0, Engine = 1 };

class LoadedFiles {
 public:
  // The records of a loaded file.
  RecordStore& records(PlaybackFile file) { return stores_[static_cast<std::size_t>(file)]; }

 private:
  std::array<RecordStore, 2> stores_;
};

}  // namespace recorder
