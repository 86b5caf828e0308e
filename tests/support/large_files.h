#pragma once
// Files of gigabytes that cost no disk (sparse files: holes read as NUL
// bytes, with a few written pieces), and the memory a piece of work takes:
// the process's resident size read from /proc/self/status, and the work run
// in a child process so that its peak is its own and whatever it takes
// stays out of the test process.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

// Under AddressSanitizer the process reserves terabytes of address space and
// its shadow memory grows with every allocation: memory figures say nothing
// about the program there, and no address-space limit can be set.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Makes the file at `path` `size` bytes long, with the pieces written at
// their offsets: a new file is all holes but the pieces; of a file that is
// there, the bytes no piece covers stay as they were (so what it has in the
// page cache stays there), and bytes beyond its old end are holes. Throws
// std::runtime_error when it cannot be made.
void writeSparseFile(const std::string& path, std::uint64_t size,
                     const std::vector<std::pair<std::uint64_t, std::string>>& pieces);

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:", "VmSize:"); -1
// when it is missing.
long statusKb(std::string_view key);
// Starts the peak resident size (VmHWM) again from the present one.
void resetPeak();

struct ChildRun {
  // The child ran the work to its end and handed back its result.
  bool completed = false;
  // What the work returned, or what it threw or how the child ended.
  std::string output;
  // The child's peak resident size over its resident size when the work
  // began, in kB.
  long peakGrowthKb = 0;
};

// Runs `work` in a forked child and hands back its result and the peak
// growth of the child's resident memory over the work. Unless under
// AddressSanitizer the child's address space is limited to what it holds
// at the start plus `guardBytes`, so work that would take far more fails
// there instead of taking the machine's memory. Only for a process with a
// single thread (the headless tests).
ChildRun runInChild(const std::function<std::string()>& work,
                    std::uint64_t guardBytes = std::uint64_t{1} << 30);

}  // namespace testsupport
