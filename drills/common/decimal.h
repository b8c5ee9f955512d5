#pragma once
// An exact decimal number that carries its count of decimal places, for the decimal drills.
//
//   drills::Decimal a = drills::Decimal::Ratio(423, 3);          // 0.423
//   drills::Decimal b = drills::Decimal::Ratio(390, 2);          // 3.9: the fewest exact places
//   (a + b).Plain();                                             // "4.323"
//   (drills::Decimal(4) * drills::Decimal::Ratio(125, 2)).Plain();   // "5.00"
//   drills::Decimal::Parse("3.720") == drills::Decimal::Ratio(372, 2);   // true: equal by value
//   drills::FullWidth("12.34");                                  // "１２.３４"
//
// Rules:
// - The value is a 64-bit coefficient over 10^places, places 0..18. A whole number has no places;
//   n / 10^p has the fewest places that hold it exactly; a sum or difference has the larger count
//   of its operands, a product the sum of theirs; a parsed text has the places typed.
// - Equality and ordering are by value: 2.30 equals 2.3. Places show only in the text forms.
// - Plain form writes exactly the places carried ("0" before the point below 1, no point without
//   places); Fixed(n) writes n places (zeros added, or rounded half away from zero); Shortest drops
//   trailing zeros after the point and a bare point.
// - No floating point and no locale: the point is always ".".
// - The drills' values stay far inside the range; arithmetic that would leave it is logged as an
//   error and gives 0, and Parse refuses such text instead of overflowing.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drills {

class Decimal {
 public:
  static constexpr int kMaxPlaces = 18;

  constexpr Decimal() = default;
  // A whole number, without places.
  // Implicit, so that whole numbers mix with decimals as they do in the levels' sums.
  constexpr Decimal(std::int64_t whole) : m_coefficient(whole) {}

  // n / 10^p with the fewest places that hold it exactly (380 / 10^2 is 3.8); p in 0..18.
  static Decimal Ratio(std::int64_t n, int p);
  // Typed text: digits with at most one point and a digit before it ("3." reads as 3, keeping no
  // places; "3.720" keeps three). Anything else, or a value out of range, is no value.
  static std::optional<Decimal> Parse(std::string_view text);

  std::int64_t Coefficient() const { return m_coefficient; }
  int Places() const { return m_places; }

  std::string Plain() const;
  std::string Fixed(int places) const;
  std::string Shortest() const;
  // The digit (0..9) of the magnitude at 10^exponent: 0 the ones, 1 the tens, -1 the tenths.
  int Digit(int exponent) const;
  // The whole part, cut toward zero (9 for 9.5).
  std::int64_t Whole() const;

  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b);
  friend Decimal operator*(Decimal a, Decimal b);
  friend std::strong_ordering operator<=>(Decimal a, Decimal b);
  friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

 private:
  constexpr Decimal(std::int64_t coefficient, int places) : m_coefficient(coefficient), m_places(places) {}

  std::int64_t m_coefficient = 0;
  int m_places = 0;
};

// The text with every ASCII digit replaced by its full-width form "０".."９" (U+FF10..U+FF19);
// everything else, the point included, is kept.
std::string FullWidth(std::string_view text);

}  // namespace drills
