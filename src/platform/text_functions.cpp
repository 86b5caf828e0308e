/*
 * Text helpers. Slicing throws RunError for a negative length or a start below 1. Trimming removes
 * spaces only, and upper-casing changes ASCII letters only. A UTF-8 check decides whether bytes
 * are kept as they are or re-coded from Latin-1.
 */
#include "platform/text_functions.h"

#include <algorithm>
#include <cstdint>

#include "platform/vb.h"

namespace platform {

// Digits are collected least significant first and appended in reverse, after any zero padding.
// For example, 0x1F with minDigits 4 gives two zeros and then two digits. Sixteen slots are enough
// for 64 bits.
void appendHexDigits(std::string& out, std::uint64_t v, int minDigits) {
  char buf[16];
  int n = 0;
  // The do-while loop makes zero still yield one digit.
  do {
    buf[n++] = kHexDigits[v & 15];
    v >>= 4;
  } while (v != 0);
  for (int k = n; k < minDigits; ++k) out.push_back('0');
  while (n > 0) out.push_back(buf[--n]);
}

std::string leftText(std::string_view s, std::int64_t n) {
  // A length past the end takes the whole string.
  if (n < 0) throw RunError(err::InvalidCall, "Invalid procedure call or argument");
  return std::string(
      s.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(n, static_cast<std::int64_t>(s.size())))));
}

std::string rightText(std::string_view s, std::int64_t n) {
  if (n < 0) throw RunError(err::InvalidCall, "Invalid procedure call or argument");
  const auto size = static_cast<std::int64_t>(s.size());
  // For "abcdef" with n=2, take is 2 and the copy starts at 4, giving "ef".
  const std::int64_t take = std::min(n, size);
  return std::string(s.substr(static_cast<std::size_t>(size - take)));
}

// start counts from 1. For "abcdef", start 3, n 10: from=2, avail=4, take=4, giving "cdef". A
// negative n takes the rest of the string.
std::string midText(std::string_view s, std::int64_t start, std::int64_t n) {
  if (start < 1) throw RunError(err::InvalidCall, "Invalid procedure call or argument");
  const auto size = static_cast<std::int64_t>(s.size());
  if (start > size) return {};
  const std::int64_t from = start - 1;
  const std::int64_t avail = size - from;
  const std::int64_t take = n < 0 ? avail : std::min(n, avail);
  return std::string(s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(take)));
}

std::string trimText(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// Tabs and line breaks inside the field become spaces, so the field cannot split the line. Every
// field, the last included, ends with a tab.
void appendTabField(std::string& line, std::string_view field) {
  const std::size_t at = line.size();
  line += field;
  for (std::size_t i = at; i < line.size(); ++i)
    if (line[i] == '\t' || line[i] == '\r' || line[i] == '\n') line[i] = ' ';
  line += '\t';
}

std::string upperText(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A stray continuation byte or a lead byte of 0xF8 or above fails at once.
bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int more;
    unsigned min;
    unsigned cp;
    if ((c & 0xE0) == 0xC0) {
      more = 1, min = 0x80, cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2, min = 0x800, cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3, min = 0x10000, cp = c & 0x07u;
    } else {
      return false;
    }
    // All continuation bytes must lie inside the string.
    if (i + static_cast<std::size_t>(more) >= s.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3Fu);
    }
    // Rejects overlong forms (C0 80 decodes to 0, which is below 0x80), surrogates, and values
    // above 0x10FFFF.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

namespace {

// Each byte one Latin-1 character, re-coded as UTF-8.
std::string latin1ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // For example, 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

// Pure ASCII comes out unchanged on either path.
std::string utf8OrLatin1(std::string_view bytes) {
  return validUtf8(bytes) ? std::string(bytes) : latin1ToUtf8(bytes);
}

}  // namespace platform
