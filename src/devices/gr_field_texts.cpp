/*
 * Turns a raw field value into its display text: the value times the scale, formatted with the
 * pattern, with each text kept per raw value in a table built on first use; a value outside the
 * table or a text too long for an entry is formatted anew into one shared string that the next
 * call overwrites.
 */
#include "devices/gr_field_texts.h"

#include <cstring>

#include "platform/number_format.h"

namespace devices {

GrFieldTexts::GrFieldTexts(std::string_view pattern, double scale, std::int32_t lowest, std::int32_t count)
    : pattern_(pattern), scale_(scale), lowest_(lowest), count_(count) {}

std::string_view GrFieldTexts::text(std::int32_t raw) {
  // For lowest -50 and count 306, raw -50 uses entry 0 and raw 255 entry 305.
  const std::int32_t at = raw - lowest_;
  if (at < 0 || at >= count_) return format(raw, nullptr);
  if (entries_.empty()) entries_.resize(static_cast<std::size_t>(count_));
  Entry& e = entries_[static_cast<std::size_t>(at)];
  // A stored length of 0 marks an entry not yet formatted.
  if (e[kCount] == 0) return format(raw, &e);
  return std::string_view(e.data(), static_cast<std::size_t>(e[kCount]));
}

std::string_view GrFieldTexts::format(std::int32_t raw, Entry* entry) {
  // In double precision: exact for the whole scales (10, 100), and for 0.1
  // and 0.01 the same product the gauges are given.
  const double value = static_cast<double>(raw) * scale_;
  spill_ = platform::formatNumber(value, pattern_);
  // An empty text is never stored, so it is formatted on every call.
  if (entry && !spill_.empty() && spill_.size() <= kCount) {
    std::memcpy(entry->data(), spill_.data(), spill_.size());
    (*entry)[kCount] = static_cast<char>(spill_.size());
    return std::string_view(entry->data(), spill_.size());
  }
  return spill_;
}

}  // namespace devices
