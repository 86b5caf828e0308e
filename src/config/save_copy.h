#pragma once
// Saving the configuration file so that a save cut short never loads as a
// mix of two saves. Where the program folder takes no new file, the file is
// written in place: a copy of the text being saved is first made durable in
// the user's data folder, and the file carries platform::kInPlaceMark as its
// first byte until the new text is whole. The next load finishes a save it
// finds marked from that copy; without one it knows the file is damaged.

#include <optional>
#include <string>
#include <string_view>

namespace config {

// The copy that a save in place keeps of the text it writes, one per
// configuration file: its name in the data folder is made from the file's
// full path, and it holds that path, so another program folder's save never
// takes it.
class SaveCopy {
 public:
  explicit SaveCopy(const std::string& file);

  // Makes a copy of `text` durable: written to a temporary file in the data
  // folder (made if missing), synced and renamed into place, so that it is
  // whole or absent. Where it cannot be made there is no new copy, and the
  // file's mark alone tells of a save cut short.
  void keep(std::string_view text) const;
  // The text of a whole copy made for this file; nothing where there is no
  // copy, or what stands under its name is torn or another file's.
  std::optional<std::string> kept() const;
  // Removes the copy; none there is fine.
  void remove() const;
  const std::string& path() const { return path_; }

 private:
  std::string file_;  // the configuration file's full path
  std::string path_;  // where the copy lives
};

// Puts `text` in place of the configuration file at `path`, keeping a copy of
// it while the file is written in place; once the file is complete no copy
// is left, an earlier save's included. Throws FileError.
void writeConfiguration(const std::string& path, std::string_view text);

// Whether the file's bytes are those of a save in place cut short.
bool underSaveInPlace(std::string_view bytes);

}  // namespace config
