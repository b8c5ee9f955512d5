/*
 * Does decimal arithmetic purely in 64-bit integers. Sums and comparisons first bring both
 * coefficients to the larger count of places through Rescaled, while products multiply the
 * coefficients and add the places. Steps that could overflow are checked: arithmetic then ends in
 * Overflowed, which logs and gives 0, and Parse returns no value. The text forms work on the
 * unsigned magnitude and put the sign back at the end.
 */
#include "drills/common/decimal.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/log.h"

namespace drills {
namespace {

// Holds for k up to 18, since 10^19 no longer fits in a signed 64-bit integer. Places stay within
// 0..18, so their differences do too.
constexpr std::int64_t Pow10(int k) {
  std::int64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The coefficient written with `to` places instead of `from` (to >= from); nothing on overflow.
std::optional<std::int64_t> Rescaled(std::int64_t coefficient, int from, int to) {
  std::int64_t out = 0;
  if (__builtin_mul_overflow(coefficient, Pow10(to - from), &out)) return std::nullopt;
  return out;
}

// Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude 2^63 has no signed
// 64-bit form.
std::uint64_t Magnitude(std::int64_t n) {
  return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// Digits of `mag` with the point before the last `places`, at least one digit before it.
std::string PointedDigits(std::uint64_t mag, int places, bool negative) {
  std::string digits = std::to_string(mag);
  if (places > 0) {
    // Pads to places + 1 digits so that one is left before the point: 5 with 2 places becomes
    // "005", then "0.05".
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
  }
  return negative ? "-" + digits : digits;
}

Decimal Overflowed(const char* operation) {
  engine::LogError(std::string("Decimal: ") + operation + " leaves the range; giving 0");
  return Decimal();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The coefficient of the digits before and after the point; nothing beyond the range.
std::optional<std::int64_t> CoefficientOf(std::string_view whole, std::string_view fraction) {
  // Counts the digits typed, zeros included, so 19 zeros are refused here. Parse then tries again
  // without them.
  if (static_cast<int>(fraction.size()) > Decimal::kMaxPlaces) return std::nullopt;
  std::int64_t coefficient = 0;
  // Both parts are read as one run of digits: "3" and "72" give 372.
  for (std::string_view part : {whole, fraction})
    for (char c : part)
      if (__builtin_mul_overflow(coefficient, 10, &coefficient) ||
          __builtin_add_overflow(coefficient, c - '0', &coefficient))
        return std::nullopt;
  return coefficient;
}

}  // namespace

Decimal Decimal::Ratio(std::int64_t n, int p) {
  if (p < 0 || p > kMaxPlaces) return Overflowed("a ratio by 10^p");
  // Zero is divisible at every turn, so it ends without places. 380 over 10^2 stops at 38 over
  // 10^1.
  while (p > 0 && n % 10 == 0) {
    n /= 10;
    --p;
  }
  return Decimal(n, p);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  // "3" and "3." both leave an empty fraction. A second point would land in the fraction and fail
  // the digit check below.
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || !std::all_of(whole.begin(), whole.end(), IsDigit) ||
      !std::all_of(fraction.begin(), fraction.end(), IsDigit))
    return std::nullopt;
  std::string_view kept = fraction;
  std::optional<std::int64_t> coefficient = CoefficientOf(whole, kept);
  if (!coefficient) {
    // Zeros typed on and on after the point change no value: read without them before refusing.
    while (!kept.empty() && kept.back() == '0') kept.remove_suffix(1);
    // This second try costs the typed places: "1." with 19 zeros reads as 1 without places. Text
    // that fits at the first try keeps its zeros.
    coefficient = CoefficientOf(whole, kept);
  }
  if (!coefficient) return std::nullopt;
  return Decimal(*coefficient, static_cast<int>(kept.size()));
}

std::string Decimal::Plain() const { return PointedDigits(Magnitude(m_coefficient), m_places, m_coefficient < 0); }

std::string Decimal::Fixed(int places) const {
  places = std::clamp(places, 0, kMaxPlaces);
  if (places >= m_places) {
    std::string out = Plain();
    // A whole number has no point yet: 3 at two places becomes "3.", then "3.00".
    if (m_places == 0 && places > 0) out += '.';
    return out.append(places - m_places, '0');
  }
  const std::uint64_t unit = static_cast<std::uint64_t>(Pow10(m_places - places));
  const std::uint64_t mag = Magnitude(m_coefficient);
  std::uint64_t rounded = mag / unit;
  // 2.345 at two places has unit 10 and remainder 5, and 5 * 2 reaches 10, so 234 becomes 235. The
  // remainder is below 10^18, so doubling it can't overflow.
  if ((mag % unit) * 2 >= unit) ++rounded;
  // The sign is dropped when nothing is left after rounding: -0.04 at one place is "0.0", not
  // "-0.0".
  return PointedDigits(rounded, places, m_coefficient < 0 && rounded != 0);
}

std::string Decimal::Shortest() const { return Ratio(m_coefficient, m_places).Plain(); }

std::int64_t Decimal::Whole() const {
  std::int64_t whole = m_coefficient;
  for (int i = 0; i < m_places; ++i) whole /= 10;
  return whole;
}

int Decimal::Digit(int exponent) const {
  // Counts positions from the coefficient's last digit: the tenths of 4.23 are at -1 + 2 = 1, and
  // 423 / 10 = 42 ends in 2. A negative position lies beyond the places carried and reads as 0, as
  // does one above the leading digit.
  const int fromRight = exponent + m_places;
  if (fromRight < 0) return 0;
  std::uint64_t mag = Magnitude(m_coefficient);
  for (int i = 0; i < fromRight && mag > 0; ++i) mag /= 10;
  return static_cast<int>(mag % 10);
}

Decimal operator+(Decimal a, Decimal b) {
  // 0.423 + 3.9 is added as 423 + 3900 = 4323 at three places. Zeros are kept, so 1.5 + 1.5 is
  // written "3.0".
  const int places = std::max(a.m_places, b.m_places);
  const std::optional<std::int64_t> x = Rescaled(a.m_coefficient, a.m_places, places);
  const std::optional<std::int64_t> y = Rescaled(b.m_coefficient, b.m_places, places);
  std::int64_t sum = 0;
  if (!x || !y || __builtin_add_overflow(*x, *y, &sum)) return Overflowed("a sum");
  return Decimal(sum, places);
}

Decimal operator-(Decimal a, Decimal b) {
  // INT64_MIN can't be negated in 64 bits, so it is refused before the subtraction becomes a sum.
  if (b.m_coefficient == INT64_MIN) return Overflowed("a difference");
  return a + Decimal(-b.m_coefficient, b.m_places);
}

Decimal operator*(Decimal a, Decimal b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a.m_coefficient, b.m_coefficient, &product)) return Overflowed("a product");
  // Can reach 36. Within the limit the zeros stay: 4 * 1.25 is 500 at two places, "5.00".
  int places = a.m_places + b.m_places;
  // Past the last place the type holds, trailing zeros go first.
  while (places > Decimal::kMaxPlaces && product % 10 == 0) {
    product /= 10;
    --places;
  }
  if (places > Decimal::kMaxPlaces) return Overflowed("a product");
  return Decimal(product, places);
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
  const int places = std::max(a.m_places, b.m_places);
  const std::optional<std::int64_t> x = Rescaled(a.m_coefficient, a.m_places, places);
  const std::optional<std::int64_t> y = Rescaled(b.m_coefficient, b.m_places, places);
  // A side too large to rescale outweighs the other, which already fits at these places.
  if (!x) return a.m_coefficient < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  // At most one side can fail, because the one with more places is only multiplied by 1. Nothing
  // is logged: the sign of the failing side settles the order.
  if (!y) return b.m_coefficient < 0 ? std::strong_ordering::greater : std::strong_ordering::less;
  return *x <=> *y;
}

std::string FullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char c : text) {
    if (IsDigit(c)) {
      // U+FF10 + d in UTF-8: EF BC 90+d.
      out += '\xEF';
      out += '\xBC';
      out += static_cast<char>(0x90 + (c - '0'));
    } else {
      // Bytes of multi-byte characters also come through here one by one, unchanged.
      out += c;
    }
  }
  return out;
}

}  // namespace drills
