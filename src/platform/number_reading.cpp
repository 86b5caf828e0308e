#include "platform/number_reading.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/powers_of_ten.h"
#include "platform/vb.h"

namespace platform {

namespace {

constexpr bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Significant digits kept when reading; anything beyond only decides the
// rounding, through one sticky digit.
constexpr int kMaxReadDigits = 100;

// The common case of readNumber after its sign: digits with at most one
// point, no blank inside, at most 15 significant digits. False leaves the text
// to the general reading.
bool readPlainNumber(const char* p, const char* end, double& value) {
  std::uint64_t m = 0;
  int significant = 0;  // digits from the first that is not 0 on
  int exp10 = 0;
  for (; p < end && isDigit(*p); ++p) {
    m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    if (m != 0) ++significant;
  }
  if (p < end && *p == '.') {
    for (++p; p < end && isDigit(*p); ++p) {
      m = m * 10 + static_cast<std::uint64_t>(*p - '0');
      if (m != 0) ++significant;
      --exp10;
    }
  }
  // Blanks inside the number and longer numbers take the general way.
  if (significant > 15 || exp10 < -22 || (p < end && isBlank(*p))) return false;
  value = static_cast<double>(m);
  if (exp10 != 0 && m != 0) value /= kExactPow10[static_cast<std::size_t>(-exp10)];
  return true;
}

// readNumber from the first character after the sign: blanks inside the
// number, many digits, a power of ten beyond the exact ones.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
[[gnu::noinline]] double readGeneralNumber(const char* p, const char* end, bool negative) {
  char digits[kMaxReadDigits + 1];
  int count = 0;        // significant digits kept
  int exp10 = 0;        // value = digits x 10^exp10
  bool sticky = false;  // a dropped digit was not zero
  bool seenDigit = false;
  bool seenPoint = false;
  std::uint64_t m = 0;  // the first 15 significant digits as a whole number
  for (; p < end; ++p) {
    const char c = *p;
    if (isBlank(c)) continue;
    if (c == '.') {
      if (seenPoint) break;
      seenPoint = true;
      continue;
    }
    if (!isDigit(c)) break;
    seenDigit = true;
    if (count == 0 && c == '0') {
      if (seenPoint) --exp10;
      continue;
    }
    if (count < kMaxReadDigits) {
      if (count < 15) m = m * 10 + static_cast<std::uint64_t>(c - '0');
      digits[count++] = c;
      if (seenPoint) --exp10;
    } else {
      if (!seenPoint) ++exp10;
      if (c != '0') sticky = true;
    }
  }
  if (!seenDigit || count == 0) return 0.0;

  double value = 0;
  if (count <= 15 && exp10 >= -22 && exp10 <= 22) {
    // Both the digits and the power of ten are exact, so one operation gives
    // the correctly rounded value.
    value = static_cast<double>(m);
    if (exp10 < 0)
      value /= kExactPow10[static_cast<std::size_t>(-exp10)];
    else
      value *= kExactPow10[static_cast<std::size_t>(exp10)];
  } else {
    char buf[kMaxReadDigits + 16];
    int n = 0;
    std::memcpy(buf, digits, static_cast<std::size_t>(count));
    n = count;
    if (sticky) {
      buf[n++] = '1';
      --exp10;
    }
    buf[n++] = 'e';
    auto res = std::to_chars(buf + n, buf + sizeof buf, exp10);
    auto parsed = std::from_chars(buf, res.ptr, value);
    if (parsed.ec == std::errc::result_out_of_range)
      value = exp10 > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

double readNumber(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && isBlank(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (double plain = 0; readPlainNumber(p, end, plain)) return negative && plain != 0 ? -plain : plain;
  return readGeneralNumber(p, end, negative);
}

bool isNumberText(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digit = false;
  bool point = false;
  for (; i < n; ++i) {
    if (isDigit(text[i])) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  while (i < n && isBlank(text[i])) ++i;
  return digit && i == n;
}

std::uint64_t readHex(std::string_view text, int* digits) {
  // The value of each hexadecimal digit character, -1 for any other.
  static constexpr std::array<std::int8_t, 256> kHexDigit = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    for (std::size_t c = 0; c < 10; ++c) t['0' + c] = static_cast<std::int8_t>(c);
    for (std::size_t c = 0; c < 6; ++c) {
      t['A' + c] = static_cast<std::int8_t>(10 + c);
      t['a' + c] = static_cast<std::int8_t>(10 + c);
    }
    return t;
  }();
  std::uint64_t v = 0;
  int n = 0;
  for (char c : text) {
    if (n == 16) break;
    const std::int8_t d = kHexDigit[static_cast<unsigned char>(c)];
    if (d < 0) break;
    v = (v << 4) | static_cast<std::uint64_t>(d);
    ++n;
  }
  if (digits) *digits = n;
  return v;
}

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  // From 2^52 up every double is a whole number.
  if (!(std::fabs(v) < 4503599627370496.0)) return v;
  const auto whole = static_cast<std::int64_t>(v);         // toward zero
  const double fraction = v - static_cast<double>(whole);  // exact
  std::int64_t r = whole;
  if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0))
    ++r;
  else if (fraction < -0.5 || (fraction == -0.5 && (whole & 1) != 0))
    --r;
  // A value that rounds to zero keeps its sign, as -0.3 gives -0.
  return r == 0 ? std::copysign(0.0, v) : static_cast<double>(r);
}

std::int16_t toInt16(double v) {
  // A whole number in range, the usual case, is its own result.
  if (v >= -32768.0 && v <= 32767.0) {
    const auto whole = static_cast<std::int32_t>(v);
    if (static_cast<double>(whole) == v) return static_cast<std::int16_t>(whole);
  }
  const double r = roundHalfEven(v);
  if (!(r >= -32768.0 && r <= 32767.0)) throw RunError(err::Overflow, "Overflow");
  return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double v) {
  const double r = roundHalfEven(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RunError(err::Overflow, "Overflow");
  return static_cast<std::int32_t>(r);
}

}  // namespace platform
