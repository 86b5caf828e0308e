#include "platform/appending.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

namespace {

// Cuts the file back to `size`; a file of the caller's own making goes again.
bool cutBack(FileLayer& io, const std::string& path, int fd, std::int64_t size, bool created) {
  bool ok;
  if (fd >= 0) {
    ok = io.truncate(fd, size) == 0;
    io.close(fd);
  } else {
    // The file was closed already: open it again to cut it.
    const int again = openRegularFile(path, O_WRONLY | O_NOFOLLOW);
    ok = again >= 0 && io.truncate(again, size) == 0;
    if (again >= 0) io.close(again);
  }
  if (ok && created && size == 0) ::unlink(path.c_str());
  return ok;
}

}  // namespace

void appendBytes(const std::string& path, std::string_view data) {
  const std::string p = nativePath(path);
  FileLayer& io = fileLayer();
  bool created = false;
  // A link standing under the file's name is not followed (ELOOP): what is
  // appended never goes to a file elsewhere. Nor is anything but a regular
  // file written to: a FIFO nobody reads would hold the append for good, a
  // device would swallow the lines.
  constexpr int kAppend = O_WRONLY | O_APPEND | O_NOFOLLOW;
  struct stat st {};
  int fd = openRegularFile(p, kAppend, &st);
  if (fd < 0 && errno == ENOENT) {
    fd = openRegularFile(p, kAppend | O_CREAT | O_EXCL, &st);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = openRegularFile(p, kAppend, &st);
  }
  if (fd < 0) throwFileError(errno, p);
  const std::int64_t before = st.st_size;
  std::size_t written = 0;
  int e = layerWriteAll(fd, data, written);
  if (e == 0) {
    if (io.close(fd) == 0) return;
    // Whether the bytes reached the file is unknown: they are taken back.
    e = errno;
    fd = -1;
  }
  const std::size_t landed = cutBack(io, p, fd, before, created) ? 0 : written;
  throw fileErrorOf(e, p, landed);
}

// ---- Lines waiting for their file

void PendingLines::appendTo(const std::string& path, std::string_view front) {
  if (text_.empty()) return;
  // Nothing goes before the rest of a line begun in the file.
  if (begun_) front = {};
  text_.insert(0, front);
  try {
    appendBytes(path, text_);
  } catch (const FileError& e) {
    const std::size_t landed = std::min(e.landed(), text_.size());
    // The lines put in front were for this write only, unless a part of
    // them is in the file now: then the rest stays, to finish it.
    if (landed == 0) text_.erase(0, front.size());
    if (landed > 0) {
      // The file now ends inside a line unless the bytes that stayed ended one.
      begun_ = text_[landed - 1] != '\n';
      text_.erase(0, landed);
      if (text_.empty()) begun_ = false;
    }
    throw;
  }
  text_.clear();
  begun_ = false;
}

std::size_t PendingLines::firstDroppable() const {
  // A line begun in the file is kept whole.
  if (!begun_) return 0;
  const std::size_t lf = text_.find('\n');
  return lf == std::string::npos ? text_.size() : lf + 1;
}

std::size_t PendingLines::dropOldest(std::size_t limit) {
  if (text_.size() <= limit) return 0;
  const std::size_t from = firstDroppable();
  if (from >= text_.size()) return 0;
  // The first line that starts at least `excess` bytes after `from`.
  const std::size_t excess = text_.size() - limit;
  const std::size_t lf = text_.find('\n', from + excess - 1);
  const std::size_t cut = lf == std::string::npos ? text_.size() : lf + 1;
  const auto dropped =
      static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(from),
                                          text_.begin() + static_cast<std::ptrdiff_t>(cut), '\n'));
  text_.erase(from, cut - from);
  return dropped;
}

std::size_t PendingLines::dropOldest(std::size_t limit,
                                     const std::function<bool(std::string_view)>& mayDrop) {
  if (text_.size() <= limit) return 0;
  // Kept lines move down over the dropped ones in place: no second copy of
  // all that is held is made on every failed write.
  std::size_t excess = text_.size() - limit;
  std::size_t dropped = 0;
  std::size_t at = firstDroppable();
  std::size_t to = at;
  while (at < text_.size() && excess > 0) {
    const std::size_t lf = text_.find('\n', at);
    const std::size_t end = lf == std::string::npos ? text_.size() : lf + 1;
    const std::string_view line(text_.data() + at, end - at);
    if (mayDrop(line)) {
      excess -= std::min(excess, line.size());
      ++dropped;
    } else {
      if (to != at) std::copy(line.begin(), line.end(), text_.begin() + static_cast<std::ptrdiff_t>(to));
      to += line.size();
    }
    at = end;
  }
  // The lines not looked at follow the kept ones.
  text_.erase(to, at - to);
  return dropped;
}

bool appendCreatingFolder(const std::string& path, PendingLines& lines, std::string_view front) {
  try {
    lines.appendTo(path, front);
    return false;
  } catch (const FileError& e) {
    if (e.number() != fileerr::PathNotFound) throw;
  }
  const PathParts parts = splitPath(path);
  if (!parts.folder.empty()) createFolder(parts.folder);
  lines.appendTo(path, front);
  return true;
}

}  // namespace platform
