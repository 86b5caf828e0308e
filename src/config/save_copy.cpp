#include "config/save_copy.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "config/config_file.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/new_files.h"
#include "platform/paths.h"

namespace config {

namespace {

// FNV-1a, 64 bits, as 16 hexadecimal digits: names a copy after its file's
// path, and checks that a copy is whole.
std::string digest(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string out(16, '0');
  for (std::size_t i = 16; i-- > 0; h >>= 4) out[i] = kDigits[h & 0xF];
  return out;
}

// A copy is the file's path, NUL, the text, NUL and the digest of all before
// that NUL. A path holds no NUL.
constexpr std::size_t kTrailer = 17;

// The path of the file, one form for every way of reaching it, so that the
// save and the next load find the same copy.
std::string fullPath(const std::string& file) {
  std::error_code ec;
  auto full = std::filesystem::weakly_canonical(file, ec);
  if (ec) full = std::filesystem::absolute(file, ec);
  return ec ? file : full.string();
}

}  // namespace

SaveCopy::SaveCopy(const std::string& file)
    : file_(fullPath(file)),
      path_(platform::userDataFolder() + "/" + std::string(kConfigurationFileName) + "." + digest(file_) +
            ".saving") {}

void SaveCopy::keep(std::string_view text) const {
  // A save finished from its copy finds it there already.
  if (kept() == text) return;
  std::string bytes = file_;
  bytes += '\0';
  bytes += text;
  bytes += '\0';
  bytes += digest(std::string_view(bytes).substr(0, bytes.size() - 1));
  // A copy is never written in place itself: it would not be whole or absent.
  const platform::KeepInPlace refuse = [this](std::string_view) {
    throw platform::FileError(platform::fileerr::PathFileAccess, path_);
  };
  try {
    platform::createFolder(platform::userDataFolder());
    platform::writeBytesAtomic(path_, bytes, refuse);
  } catch (const std::exception&) {
    // No new copy: the save goes on, and the mark tells if it is cut short.
  }
}

std::optional<std::string> SaveCopy::kept() const {
  std::string bytes;
  try {
    bytes = platform::readBytes(path_);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const std::size_t nul = bytes.find('\0');
  if (nul == std::string::npos || bytes.size() < nul + 1 + kTrailer || bytes.compare(0, nul, file_) != 0)
    return std::nullopt;
  const std::size_t end = bytes.size() - kTrailer;
  if (bytes[end] != '\0' ||
      bytes.compare(end + 1, kTrailer - 1, digest(std::string_view(bytes).substr(0, end))) != 0)
    return std::nullopt;
  return bytes.substr(nul + 1, end - nul - 1);
}

void SaveCopy::remove() const {
  try {
    platform::removeFile(path_);
  } catch (const std::exception&) {
    // None there, or it stays: a copy beside a whole file is never used, as
    // such a file carries no mark.
  }
}

void writeConfiguration(const std::string& path, std::string_view text) {
  const SaveCopy copy(path);
  platform::writeBytesAtomic(path, text, [&copy](std::string_view data) { copy.keep(data); });
  copy.remove();
}

bool underSaveInPlace(std::string_view bytes) {
  return !bytes.empty() && bytes.front() == platform::kInPlaceMark;
}

}  // namespace config
