#pragma once
// Text functions over one-byte characters: parts of a text, trimming, upper
// case, hexadecimal digits, the fields of a tab-separated line, and bytes of
// unknown coding as the UTF-8 text the controls hold.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The upper-case hexadecimal digit of each value 0-15.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";
// appendHex for any value and any number of digits.
void appendHexDigits(std::string& out, std::uint64_t v, int minDigits);
// Appends v in upper-case hexadecimal digits, at least minDigits of them
// (leading zeros fill up): 254 gives "FE", 0 gives "0", 5 with two digits "05".
inline void appendHex(std::string& out, std::uint64_t v, int minDigits = 1) {
  // A byte, the usual case, in one or two digits.
  if (v >= 256 || minDigits > 2) return appendHexDigits(out, v, minDigits);
  if (v >= 16 || minDigits == 2) out.push_back(kHexDigits[v >> 4]);
  out.push_back(kHexDigits[v & 15]);
}

// Texts of one-byte characters.
std::string leftText(std::string_view s, std::int64_t n);
std::string rightText(std::string_view s, std::int64_t n);
// Characters from 1-based position start, n of them (n < 0: to the end); a
// start beyond the end gives "". A start below 1 throws RunError 5.
std::string midText(std::string_view s, std::int64_t start, std::int64_t n = -1);
std::string trimText(std::string_view s);
std::string upperText(std::string_view s);

// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing above U+10FFFF): the one test of whether bytes are UTF-8 text or
// one Latin-1 character a byte.
bool validUtf8(std::string_view bytes);
// Bytes as the UTF-8 text the controls hold: well-formed UTF-8 as it is;
// anything else one byte as one Latin-1 character, as a program that keeps
// one byte per letter wrote it (a configuration file, raw device bytes).
std::string utf8OrLatin1(std::string_view bytes);

// Appends one field of a tab-separated line and its closing TAB. A TAB, CR or
// LF inside the field is written as one blank, so a field never adds a
// column or breaks its line, whatever bytes a decoder put into it.
void appendTabField(std::string& line, std::string_view field);

}  // namespace platform
