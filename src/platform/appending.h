#pragma once
// Appending to a file so that what is appended lands whole or not at all, and
// the lines that wait for their file until an append takes them.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Throws FileError.
//
// Appends data so that it lands whole or not at all: when a write fails or
// falls short, the file is cut back to the size it had before (a file the
// append created is removed again), so a failed append leaves the file
// exactly as it was and the same data can simply be appended again later.
// A link standing under the file's name is not followed: the append fails
// (75) and nothing is written to the file the link points to. Anything else
// that is not a regular file (a FIFO, a device, a socket, a folder) fails the
// append as well (75), at once: nothing waits for another process.
void appendBytes(const std::string& path, std::string_view data);

// Lines waiting to be appended to one file (each line ends LF). They leave
// only through a whole append, so a line is never written twice or torn;
// what a failed append could not take back is taken off the front.
class PendingLines {
 public:
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }
  const std::string& text() const { return text_; }
  void add(std::string_view lines) { text_ += lines; }
  // Empties itself and hands over what it held (to go elsewhere).
  std::string take() {
    begun_ = false;
    return std::exchange(text_, {});
  }
  // The front finishes a line begun in the file, which must come first.
  bool continuesLine() const { return begun_; }
  // Appends all of it to the file and empties itself; on a failure keeps
  // what is not in the file and throws the FileError (whose landed() counts
  // from the start of `front`). `front`: lines written before the held ones
  // in this write only; nothing when the held lines begin by finishing a
  // line begun in the file.
  void appendTo(const std::string& path, std::string_view front = {});
  // Drops the oldest whole lines until at most `limit` bytes are held; a line
  // already begun in the file stays, so it is finished and not torn. Returns
  // how many lines were dropped.
  std::size_t dropOldest(std::size_t limit);
  // The same, dropping only lines that `mayDrop` allows: it is asked about
  // the lines one by one, oldest first (the text with its line end), until
  // enough are dropped; the lines it keeps stay in order.
  std::size_t dropOldest(std::size_t limit, const std::function<bool(std::string_view)>& mayDrop);

 private:
  // Where droppable lines begin: after the rest of a line begun in the file.
  std::size_t firstDroppable() const;
  std::string text_;
  // The front of text_ finishes a line whose beginning is in the file.
  bool begun_ = false;
};

// Appends the lines to their file as PendingLines::appendTo does; where the
// file's folder is missing (76) it is created and the append tried once
// more, so the lines in hand are not lost. Returns whether the folder had to
// be made. Throws FileError: the first append's, the folder's or the second
// append's.
bool appendCreatingFolder(const std::string& path, PendingLines& lines, std::string_view front = {});

}  // namespace platform
