#include "platform/rescue.h"

#include <sys/stat.h>

#include "platform/appending.h"
#include "platform/file_errors.h"
#include "platform/files.h"
#include "platform/number_format.h"
#include "platform/paths.h"

namespace platform {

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
    // The heading goes in front only where the rescue file begins with these
    // lines: a file kept there from an earlier end has its own.
    struct stat st {};
    const bool fresh = ::lstat(target.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0);
    appendBytes(target, fresh ? lines.heading + lines.text : lines.text);
  } catch (const RunError& e) {
    return told + " and are lost: " + failedPath(e, target) + " could not be written either (" +
           failureReason(e.number()) + ")";
  }
  return told + "; they are in " + target;
}

}  // namespace platform
