#pragma once
// Reading numbers from text, and storing numbers into 16- and 32-bit integers
// and singles, as every subsystem does it. Nobody else calls strtod or stoi
// for these.

#include <cstdint>
#include <limits>
#include <string_view>

namespace platform {

// A decimal digit, 0-9.
constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Leading decimal number of a text: blanks (spaces and tabs) ignored anywhere
// before and inside it, optional sign, digits, at most one decimal point, no
// exponent; text that does not begin with a number reads 0.
// "29.X2" reads 29, "." reads 0, " 1 2.5" reads 12.5, "-.5" reads -0.5.
double readNumber(std::string_view text);
// True when the whole text, blanks around it aside, is one decimal number of
// that form (optional sign, digits, at most one decimal point, at least one
// digit). A field formatted "as text" stays unchanged when this is false.
bool isNumberText(std::string_view text);

// Hexadecimal digits 0-9, A-F (a-f too) from the start of the text; reading
// stops at the first other character. Returns the unsigned value of the digits
// read (at most 16 digits count) and, through digits, how many were read.
std::uint64_t readHex(std::string_view text, int* digits = nullptr);

// Storing into a 16-bit integer: round half to even; a value outside
// -32768..32767 (or not a number) throws RunError 6 "Overflow".
// 2.5 gives 2, 3.5 gives 4, 40000 fails.
std::int16_t toInt16(double v);
// The same for 32-bit integers.
std::int32_t toInt32(double v);
// Round half to even to a whole number in double, no range check.
double roundHalfEven(double v);
// Whether a finite double lies beyond what a single can hold (an infinity or
// NaN is not: it converts to a single of its own kind).
inline bool beyondSingle(double v) {
  constexpr double kLargestSingle = std::numeric_limits<float>::max();
  return v > kLargestSingle || v < -kLargestSingle;
}

}  // namespace platform
