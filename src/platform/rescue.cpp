#include "platform/rescue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/appending.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/number_format.h"
#include "platform/paths.h"

namespace platform {

namespace {

// How much of a rescue file is read at a time, from its end backwards.
constexpr std::int64_t kPiece = 65536;

// The text of the line of `text` that begins at `at`, without its line end.
std::string_view lineAt(std::string_view text, std::size_t at) {
  std::string_view line = text.substr(at);
  line = line.substr(0, line.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// The heading line of a heading: its last line that begins with the mark.
std::string_view headingLineOf(std::string_view heading, std::string_view mark) {
  for (std::size_t at = heading.rfind(mark); at != std::string_view::npos;
       at = at == 0 ? std::string_view::npos : heading.rfind(mark, at - 1)) {
    if (at == 0 || heading[at - 1] == '\n') return lineAt(heading, at);
  }
  return {};
}

// The `size` bytes of the file at `offset`; a file that shrinks while it is
// read is a failed read.
std::string readPiece(int fd, const std::string& path, std::int64_t offset, std::size_t size) {
  std::string piece(size, '\0');
  for (std::size_t got = 0; got < size;) {
    const ssize_t n =
        ::pread(fd, piece.data() + got, size - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throwFileError(n < 0 ? errno : EIO, path);
    got += static_cast<std::size_t>(n);
  }
  return piece;
}

// Where the last line of `window` that begins with `mark` begins, or npos.
// A line begins after a line feed, or at the window's start where that is the
// file's start (`fileStart`).
std::size_t lastLineBeginningWith(std::string_view window, std::string_view mark, bool fileStart) {
  for (std::size_t before = window.size(); before > 0;) {
    const std::size_t at = window.rfind(mark, before - 1);
    if (at == std::string_view::npos) break;
    if (at > 0 ? window[at - 1] == '\n' : fileStart) return at;
    before = at;
  }
  return std::string_view::npos;
}

// Whether the last line of the file that begins with `mark` is `own` (line
// ends aside); false where no line does. The file is read from its end, a
// piece at a time, until that line is found: a file kept from many ends is
// not read whole.
bool lastHeadingLineIs(const std::string& path, std::string_view mark, std::string_view own) {
  struct stat st {};
  const int fd = openRegularFile(path, O_RDONLY | O_NOFOLLOW, &st);
  if (fd < 0) throwFileError(errno, path);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // The bytes read so far, which begin at `from`.
  std::int64_t from = st.st_size;
  std::string window;
  while (from > 0) {
    const std::int64_t size = std::min(from, kPiece);
    from -= size;
    window.insert(0, readPiece(fd, path, from, static_cast<std::size_t>(size)));
    const std::size_t at = lastLineBeginningWith(window, mark, from == 0);
    if (at != std::string::npos) return lineAt(window, at) == own;
    // Only the line the window begins inside may still turn out to begin
    // with the mark, in bytes not read yet: as much of it is kept as tells
    // whether it is `own` (a longer line never is).
    const std::size_t lf = window.find('\n');
    window.resize(
        std::min({window.size(), lf == std::string::npos ? window.size() : lf + 1, own.size() + 2}));
  }
  return false;
}

// Whether the lines owe their heading to the rescue file `target`: it is
// new, or the last heading line in it is another than theirs.
bool owesHeading(const Unwritten& lines, const std::string& target) {
  if (lines.heading.empty() || lines.text.empty()) return false;
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0)) return true;
  const std::string_view own = headingLineOf(lines.heading, lines.headingMark);
  if (own.empty()) return true;
  try {
    return !lastHeadingLineIs(target, lines.headingMark, own);
  } catch (const RunError&) {
    // A file that cannot be read back gets the heading: the same heading
    // twice misleads no one, records under another one's columns would.
    return true;
  }
}

}  // namespace

std::string rescueFolder() {
  return userDataFolder() + "/rescue";
}

std::string failureReason(int number) {
  const std::string_view text = fileErrorText(number);
  if (!text.empty()) return std::string(text);
  return "error " + numberText(number);
}

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  return numberText(count) + " " + std::string(count == 1 ? one : many);
}

std::string givenUpLine(std::size_t count, std::string_view one, std::string_view many, std::string_view path,
                        std::string_view how) {
  return counted(count, one, many) + " could not be written to " + std::string(path) +
         (count == 1 ? " and was " : " and were ") + std::string(how) + " while writes failed";
}

std::string rescue(const Unwritten& lines) {
  const std::size_t slash = lines.path.rfind('/');
  const std::string target =
      rescueFolder() + "/" + (slash == std::string::npos ? lines.path : lines.path.substr(slash + 1));
  const std::string told = counted(lines.count, lines.one, lines.many) + " could not be written to " +
                           lines.path + " (" + lines.why + ")";
  try {
    createFolder(rescueFolder());
    // Lines that stand under the heading the rescue file ends with, kept
    // there from an earlier end, need no other.
    const std::string_view heading = owesHeading(lines, target) ? lines.heading : std::string_view();
    std::string bytes;
    bytes.reserve(lines.lead.size() + heading.size() + lines.text.size());
    bytes.append(lines.lead).append(heading).append(lines.text);
    appendBytes(target, bytes);
  } catch (const RunError& e) {
    return told + " and are lost: " + failedPath(e, target) + " could not be written either (" +
           failureReason(e.number()) + ")";
  }
  return told + "; they are in " + target;
}

}  // namespace platform
