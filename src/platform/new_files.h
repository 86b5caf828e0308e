#pragma once
// Files written anew under a name: the new bytes take the name only once
// they are complete, so a crash or a failed write never leaves a truncated
// file in place of the old one. A whole text at once (writeBytesAtomic), or
// as a stream (NewFileWriter).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What a caller keeps so that a write in place (see writeBytesAtomic) cut
// short can be finished later: it is given the new bytes before the first
// byte of the file is overwritten. What it throws ends the write with the
// file untouched.
using KeepInPlace = std::function<void(std::string_view data)>;

// The first byte of a file while a write in place with a keeper is under way.
// A caller whose texts never begin with it knows such a file by it.
inline constexpr char kInPlaceMark = '\0';

// Throws FileError.
//
// Writes a temporary file in the same folder, then renames it over the target,
// so a crash never leaves a truncated file. Where no temporary file can be
// made (a folder that takes no new files, holding a file that may be
// written), the new bytes are written over the old ones and the file is then
// cut to their length, never emptied. Without `keep`, an interruption leaves
// the new text's beginning and the old text's end. With it, `keep` is given
// the bytes first; the file's first byte is then overwritten with
// kInPlaceMark and made durable before anything else is written, and its own
// first byte goes back last, once the rest is in place and durable: a file cut
// short in the middle carries the mark. Temporary files that interrupted
// writes of the same file left behind are removed. The temporary file's name
// is the file's own with a mark and the process number added, shortened
// where that would pass the file system's limit on a name. Only a regular
// file is written or replaced: a folder, a FIFO or a device under the name,
// or behind a link standing there, is refused (75) and stays as it is; so is
// a name longer than the file system takes (1064), before anything is written.
void writeBytesAtomic(const std::string& path, std::string_view data, const KeepInPlace& keep = {});

// A file written anew, as a stream: the bytes go to a temporary file beside
// it, which takes the file's place under its name once the file is complete
// (over a link to a file, the file it points to is the one replaced). A reader that holds the old file open
// (a loaded playback file saved over) keeps reading its bytes. An existing file that may not be written is
// refused (70) as opening it for writing would be; a missing folder is 76 and
// is not created. As writeBytesAtomic, it refuses what is not a regular file
// under the name and a name too long, and names its temporary file within
// the file system's limit. Writes are gathered in a buffer; one that fails is cut back
// to the last whole line that reached the file, so the file never ends in a
// torn line.
//
// A file that is not complete (given up, or a write failed) never harms what
// stood under the name when the writer was made, a file or a link (which is
// then neither followed nor replaced): that stays byte for byte and the
// temporary file goes. Only where nothing stood there do the whole lines written so far
// take the name, and then only while the name is still free. When close() or
// abandon() ends the writer, the temporary files that interrupted writes of
// the same file left behind are removed, as writeBytesAtomic removes them.
class NewFileWriter {
 public:
  // What stands under the name once the writer has ended.
  enum class Ending {
    Open,     // still writing
    NewFile,  // the complete file, put in place by close()
    OldFile,  // what stood there before, as it was
    Part,     // the whole lines written so far, where nothing stood
    Nothing,  // nothing of the writer's: the part could not take the name
  };

  // Throws FileError.
  explicit NewFileWriter(const std::string& path);
  // A writer neither closed nor given up takes its temporary file away again.
  ~NewFileWriter();
  NewFileWriter(const NewFileWriter&) = delete;
  NewFileWriter& operator=(const NewFileWriter&) = delete;

  // Whether something (a file, a folder, a link, dangling or not) stands
  // under the name, without following a link.
  static bool standsThere(const std::string& path);

  // Throws FileError; after a failure nothing more is written.
  void write(std::string_view bytes);
  // The file is complete: writes what is gathered, makes it durable on the
  // disk and puts it in place of whatever stands under the name. After a
  // failed write, or where it cannot be made durable, it is not complete and
  // ends as abandon() ends it. Throws FileError; ending() then says what
  // stands under the name.
  void close();
  // The file is given up before it is complete: the temporary file goes,
  // unless nothing stood under the name when the writer was made; then the
  // whole lines written so far, what is gathered included, take the name.
  // Throws FileError when what is gathered could not all be written (its
  // whole lines that reached the file are kept) or the part could not take
  // the name; ending() says which. Nothing happens once the writer has ended.
  void abandon();
  Ending ending() const { return ending_; }

 private:
  void flush();
  std::string path_;
  std::string temporary_;
  int fd_ = -1;
  int failure_ = 0;  // the operating-system error of a failed write
  // Something stood under the name when the writer was made.
  bool stood_ = false;
  Ending ending_ = Ending::Open;
  std::uint64_t size_ = 0;  // bytes in the file
  std::string buffer_;
};

}  // namespace platform
