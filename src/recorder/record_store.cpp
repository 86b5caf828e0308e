#include "recorder/record_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/vb.h"

namespace recorder {

// ---- OffsetTable

void OffsetTable::reset(bool wide) {
  wide_ = wide;
  size_ = 0;
  narrowBlocks_.clear();
  wideBlocks_.clear();
}

void OffsetTable::push(std::uint64_t value) {
  const std::size_t block = size_ >> kBlockBits, at = size_ & kBlockMask;
  if (wide_) {
    if (block == wideBlocks_.size()) wideBlocks_.push_back(std::make_unique<std::uint64_t[]>(kBlockSize));
    wideBlocks_[block][at] = value;
  } else {
    if (block == narrowBlocks_.size()) narrowBlocks_.push_back(std::make_unique<std::uint32_t[]>(kBlockSize));
    narrowBlocks_[block][at] = static_cast<std::uint32_t>(value);
  }
  ++size_;
}

namespace {

// The file read front to back through a buffer of a fixed size: the bytes
// from an offset on, with a few bytes after it in view. Nothing before the
// offset last asked for is kept, so a line of any length passes through the
// buffer a piece at a time and is never held whole.
class FileWindow {
 public:
  // Each read brings in up to `pieceBytes`; `lookahead` is the most bytes a
  // caller asks to see beyond the byte it stands on.
  FileWindow(platform::FileReader& file, std::size_t pieceBytes, std::size_t lookahead)
      : file_(file), buffer_(std::max<std::size_t>(pieceBytes, 1) + lookahead + 1), limit_(file.size()) {}

  // How many bytes are in view from `offset` on (an offset no earlier than
  // the one asked for last, and no later than the end of what was in view):
  // at least `wanted` (at most lookahead + 1) unless the file ends sooner,
  // and none at its end. The reading stops at the size the file had when it
  // was opened.
  std::size_t from(std::uint64_t offset, std::size_t wanted) {
    if (offset + wanted > start_ + filled_ && !atEnd_) refill(offset, wanted);
    return static_cast<std::size_t>(start_ + filled_ - offset);
  }
  const char* at(std::uint64_t offset) const { return buffer_.data() + (offset - start_); }

 private:
  void refill(std::uint64_t offset, std::size_t wanted) {
    const auto keep = static_cast<std::size_t>(start_ + filled_ - offset);
    std::memmove(buffer_.data(), at(offset), keep);
    start_ = offset;
    filled_ = keep;
    while (filled_ < wanted && !atEnd_) {
      const std::uint64_t position = start_ + filled_;
      const std::size_t room = buffer_.size() - filled_;
      const std::size_t ask =
          position >= limit_ ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(room, limit_ - position));
      const std::size_t got = ask == 0 ? 0 : file_.read(buffer_.data() + filled_, ask);
      if (got == 0) atEnd_ = true;
      filled_ += got;
    }
  }

  platform::FileReader& file_;
  std::vector<char> buffer_;
  const std::uint64_t limit_;
  std::uint64_t start_ = 0;  // file offset of buffer_[0]
  std::size_t filled_ = 0;   // bytes of the buffer that hold file data
  bool atEnd_ = false;
};

// The line rule at a CR: a line ends at a CR, and an LF right after that CR
// belongs to the line end; a CR followed directly by CR LF stays in the line
// as its last byte and the CR LF ends the line.
struct LineEnd {
  std::size_t textEnd;  // where the line's text ends
  std::size_t next;     // where the next line starts
};

// For the CR at p[k], with n bytes in view from p: the two bytes after it
// must be in view unless the file ends sooner.
LineEnd lineEndAt(const char* p, std::size_t k, std::size_t n) {
  if (k + 2 < n && p[k + 1] == '\r' && p[k + 2] == '\n') return {k + 1, k + 3};
  if (k + 1 < n && p[k + 1] == '\n') return {k, k + 2};
  return {k, k + 1};
}

// The bytes after a CR that decide where its line ends.
constexpr std::size_t kAfterCr = 2;

constexpr std::string_view kCsvTitle = "EMS raw data";
// How many bytes after a comma the title is looked for.
constexpr std::size_t kCsvTitleWindow = 13;

[[noreturn]] void invalidCall() {
  throw platform::RunError(platform::err::InvalidCall, "Invalid procedure call or argument");
}

// The walk of a Dynon CSV file's rows, comma by comma: looking for the title
// in the rows up to the header row, then in each later row counting commas
// to the title's column and looking for the comma that ends its field.
class CsvWalk {
 public:
  // Whether the row's further commas matter.
  bool wantsCommas() const { return row_ != Row::Done; }

  // The comma at file offset `at`, with `inView` bytes after it at `after`.
  // True when it ends the field of the title's column: the record is then
  // [start, start + length).
  bool comma(std::uint64_t at, const char* after, std::size_t inView, std::uint64_t& start,
             std::uint64_t& length) {
    switch (row_) {
      case Row::Header:
        ++commas_;
        if (titleAfter(after, inView)) {
          headerFound_ = true;
          column_ = commas_;
          row_ = Row::Done;
        }
        return false;
      case Row::Counting:
        // The field's end is looked for from the second byte after the
        // column's comma on: the record is that stretch less its first two
        // bytes and the byte before the comma that ends it.
        if (++commas_ == column_) {
          fieldFrom_ = at + 2;
          row_ = Row::Field;
        }
        return false;
      case Row::Field:
        if (at < fieldFrom_) return false;
        // A field shorter than 4 bytes.
        if (at - fieldFrom_ < 3) invalidCall();
        start = fieldFrom_ + 2;
        length = at - fieldFrom_ - 3;
        row_ = Row::Done;
        return true;
      case Row::Done:
        break;
    }
    return false;
  }

  // The row ends (at a line end or the end of the file); a field it leaves
  // open is one that ends its row.
  void rowEnded() {
    if (row_ == Row::Field) invalidCall();
    row_ = headerFound_ ? Row::Counting : Row::Header;
    commas_ = 0;
  }

 private:
  enum class Row { Header, Counting, Field, Done };

  // The title within the 13 bytes after a comma, within its row.
  static bool titleAfter(const char* after, std::size_t inView) {
    std::size_t bytes = std::min(kCsvTitleWindow, inView);
    if (const void* cr = std::memchr(after, '\r', bytes); cr != nullptr)
      bytes = static_cast<std::size_t>(static_cast<const char*>(cr) - after);
    return std::string_view(after, bytes).find(kCsvTitle) != std::string_view::npos;
  }

  Row row_ = Row::Header;
  bool headerFound_ = false;
  std::size_t column_ = 0;       // commas before the title's field
  std::size_t commas_ = 0;       // commas of this row so far
  std::uint64_t fieldFrom_ = 0;  // where the field's end is looked for
};

}  // namespace

// ---- RecordStore

void RecordStore::clear() {
  file_.close();
  kind_ = Kind::Lines;
  starts_.reset(false);
  lengths_.reset(false);
  count_ = 0;
  longest_ = 0;
}

void RecordStore::open(const std::string& path) {
  clear();
  file_ = platform::FileReader(path);
  const bool wide = file_.size() > std::numeric_limits<std::uint32_t>::max();
  starts_.reset(wide);
  lengths_.reset(wide);
}

void RecordStore::added(std::uint64_t length) {
  ++count_;
  longest_ = std::max(longest_, static_cast<std::size_t>(std::min<std::uint64_t>(length, kMostRecordBytes)));
}

void RecordStore::readLines(std::size_t bufferBytes) {
  kind_ = Kind::Lines;
  FileWindow window(file_, bufferBytes, kAfterCr);
  std::uint64_t pos = 0, lineStart = 0;
  starts_.push(0);
  while (!full()) {
    const std::size_t n = window.from(pos, kAfterCr + 1);
    if (n == 0) {
      // Text after the last line end is a last line.
      if (pos > lineStart) {
        starts_.push(pos);
        added(pos - lineStart);
      }
      return;
    }
    const char* p = window.at(pos);
    // A CR is taken only with the bytes after it in view.
    const std::size_t scan = n > kAfterCr ? n - kAfterCr : n;
    const void* cr = std::memchr(p, '\r', scan);
    if (cr == nullptr) {
      pos += scan;
      continue;
    }
    const LineEnd end = lineEndAt(p, static_cast<std::size_t>(static_cast<const char*>(cr) - p), n);
    starts_.push(pos + end.next);
    added(pos + end.textEnd - lineStart);
    pos += end.next;
    lineStart = pos;
  }
}

// Each row is walked as it passes through the window: its commas are
// counted, and a comma's 13 bytes after it are in view while it is looked
// at, so no row is ever held whole.
void RecordStore::readCsvColumn(std::size_t bufferBytes) {
  kind_ = Kind::Fields;
  FileWindow window(file_, bufferBytes, kCsvTitleWindow);
  CsvWalk walk;
  std::uint64_t pos = 0;
  while (!full()) {
    const std::size_t n = window.from(pos, kCsvTitleWindow + 1);
    if (n == 0) {
      // The last row ends with the file.
      walk.rowEnded();
      return;
    }
    const char* p = window.at(pos);
    // A comma or CR is taken only with the bytes after it in view.
    const std::size_t scan = n > kCsvTitleWindow ? n - kCsvTitleWindow : n;
    const auto* cr = static_cast<const char*>(std::memchr(p, '\r', scan));
    const auto rowEnd = static_cast<std::size_t>(cr != nullptr ? cr - p : scan);
    for (std::size_t i = 0; walk.wantsCommas() && i < rowEnd;) {
      const auto* comma = static_cast<const char*>(std::memchr(p + i, ',', rowEnd - i));
      if (comma == nullptr) break;
      const auto c = static_cast<std::size_t>(comma - p);
      i = c + 1;
      std::uint64_t start = 0, length = 0;
      if (walk.comma(pos + c, p + c + 1, n - (c + 1), start, length)) {
        starts_.push(start);
        lengths_.push(length);
        added(length);
      }
    }
    if (cr == nullptr) {
      pos += scan;
      continue;
    }
    walk.rowEnded();
    pos += lineEndAt(p, rowEnd, n).next;
  }
}

std::string RecordStore::head(std::size_t bytes) const {
  std::string out(bytes, '\0');
  out.resize(file_.readAt(0, out.data(), out.size()));
  return out;
}

void RecordStore::span(std::int32_t i, std::uint64_t& from, std::uint64_t& bytes) const {
  const auto at = static_cast<std::size_t>(i);
  from = starts_[at];
  bytes = kind_ == Kind::Lines ? starts_[at + 1] - from : lengths_[at];
}

std::size_t RecordStore::readable(std::uint64_t bytes) const {
  // A line's span ends with its line end, of at most 2 bytes.
  const std::size_t most = kMostRecordBytes + (kind_ == Kind::Lines ? kAfterCr : 0);
  return static_cast<std::size_t>(std::min<std::uint64_t>(bytes, most));
}

void RecordStore::finish(std::string& out, bool whole) const {
  // The line end read with the line: CR LF, or a lone CR.
  if (whole && kind_ == Kind::Lines) {
    if (out.size() >= 2 && out[out.size() - 2] == '\r' && out.back() == '\n')
      out.resize(out.size() - 2);
    else if (!out.empty() && out.back() == '\r')
      out.pop_back();
  }
  if (out.size() > kMostRecordBytes) out.resize(kMostRecordBytes);
}

std::string RecordStore::record(std::int32_t i) const {
  if (i < 0 || i >= count_) return {};
  std::uint64_t from = 0, bytes = 0;
  span(i, from, bytes);
  const std::size_t take = readable(bytes);
  std::string out(take, '\0');
  out.resize(file_.readAt(from, out.data(), out.size()));
  finish(out, take == bytes);
  return out;
}

void RecordStore::Reader::read(std::int32_t i, std::string& out) {
  out.clear();
  if (i < 0 || i >= store_.count_) return;
  std::uint64_t from = 0, bytes = 0;
  store_.span(i, from, bytes);
  const std::size_t take = store_.readable(bytes);
  const std::uint64_t pieceEnd = pieceStart_ + pieceBytes_;
  const bool inPiece = from >= pieceStart_ && from <= pieceEnd;
  // A record the piece holds as far as it is read, or one beyond where the
  // file ended when the piece was read, comes from the piece; any other
  // starts a new piece.
  if (!inPiece || (from + take > pieceEnd && !pieceAtEnd_)) {
    const std::size_t want = std::max(pieceSize_, take);
    if (piece_.size() < want) piece_.resize(want);
    pieceStart_ = from;
    pieceBytes_ = store_.file_.readAt(from, piece_.data(), want);
    pieceAtEnd_ = pieceBytes_ < want;
  }
  const std::uint64_t end = pieceStart_ + pieceBytes_;
  if (from < pieceStart_ || from >= end) return;
  const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(take, end - from));
  out.assign(piece_.data() + (from - pieceStart_), n);
  store_.finish(out, take == bytes);
}

}  // namespace recorder
