// The exact decimal type: the places its arithmetic carries, its text forms, equality by value,
// and the reading of typed text that refuses anything the keypads cannot make.
#include "drills/common/decimal.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "engine/platform/log.h"

namespace drills {
namespace {

// n is the number without its point and p the places after it: D(423, 3) is 0.423.
Decimal D(std::int64_t n, int p) { return Decimal::Ratio(n, p); }

TEST(Decimal, ArithmeticCarriesThePlacesOfItsOperands) {
  const std::pair<Decimal, const char*> cases[] = {
      {D(380, 2), "3.8"},                // n / 10^p: the fewest exact places
      {D(70, 1), "7"},                   //
      {D(7, 2), "0.07"},                 //
      {D(500, 2), "5"},                  //
      {Decimal(4) * D(125, 2), "5.00"},  // a product: the sum of the places
      {D(23, 1) * Decimal(20), "46.0"},
      {D(345, 1) * D(1, 3), "0.0345"},
      {D(345, 1) * Decimal(1000), "34500.0"},
      {D(423, 3) + D(39, 1), "4.323"},  // a sum: the larger count
      {D(125, 2) + D(235, 2), "3.60"},
      {D(1234, 2) + D(2376, 2), "36.10"},
      {D(35, 1) - D(567, 3), "2.933"},
      {Decimal(23) + D(845, 2), "31.45"},
      {Decimal(600) * D(1, 2) - D(56, 1), "0.40"},  // 6.00 - 5.6
      {D(3, 1) - D(5, 1), "-0.2"},
  };
  // Plain shows the places a value carries, which comparing the values would hide, so the cases
  // compare text.
  for (const auto& [value, plain] : cases) EXPECT_EQ(value.Plain(), plain);
}

TEST(Decimal, ComparesByValueNotByPlaces) {
  // The sum keeps the two places of its operands, so the same value stands here with a different
  // count of places than D(23, 1).
  const Decimal twoPointThirty = D(125, 2) + D(105, 2);
  ASSERT_EQ(twoPointThirty.Plain(), "2.30");
  EXPECT_EQ(twoPointThirty, D(23, 1)) << "2.30 equals 2.3: no member-wise equality";
  EXPECT_EQ(Decimal(5), Decimal(4) * D(125, 2));
  EXPECT_NE(D(35, 2), D(36, 2));
  EXPECT_LT(D(1409, 3), D(141, 2));
  EXPECT_GT(D(15, 1), D(1499, 3));
  EXPECT_LT(D(-1, 1), Decimal(0));
  // A value too large to rescale to the other's places still compares the right way.
  EXPECT_GT(Decimal(9'000'000'000'000'000'000), D(9, 18));
  // Writing 9'000'000'000'000'000'000 with 18 places would take a factor of 10^18, far beyond 64
  // bits, so the comparison has to manage without that step on the negative side too.
  EXPECT_LT(Decimal(-9'000'000'000'000'000'000), D(1, 18));
}

TEST(Decimal, WritesPlainFixedShortestAndFullWidthForms) {
  struct Case {
    Decimal value;
    int places;
    const char* fixed;
    const char* shortest;
  };
  // Fixed pads with zeros or rounds to the asked places, a half going away from zero: 0.125 gives
  // 0.13 and -0.125 gives -0.13. Shortest drops the closing zeros and never rounds.
  const Case cases[] = {
      {Decimal(23), 2, "23.00", "23"},
      {D(39, 1), 3, "3.900", "3.9"},
      {D(3450, 1) * Decimal(1), 0, "345", "345"},
      {Decimal(0), 1, "0.0", "0"},
      {D(1, 1) * D(10, 0), 4, "1.0000", "1"},
      {D(999, 1) * D(1, 3), 4, "0.0999", "0.0999"},
      {D(125, 3), 2, "0.13", "0.125"},
      {D(-125, 3), 2, "-0.13", "-0.125"},
      {D(4, 3), 2, "0.00", "0.004"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.Fixed(c.places), c.fixed) << c.value.Plain();
    EXPECT_EQ(c.value.Shortest(), c.shortest) << c.value.Plain();
  }
  // Only the digits are widened; the point and letters such as m stay as they are.
  EXPECT_EQ(FullWidth(D(1234, 2).Plain()), "１２.３４");
  EXPECT_EQ(FullWidth(Decimal(3).Fixed(2)), "３.００");
  EXPECT_EQ(FullWidth("0m"), "０m");
}

TEST(Decimal, ReadsTheDigitAtAPlaceAndTheWholePart) {
  const Decimal x = D(4735, 2);  // 47.35
  // The exponent is the power of ten: 1 asks for the tens and -1 for the tenths. Places beyond the
  // written digits read 0 on either side.
  const std::pair<int, int> cases[] = {{1, 4}, {0, 7}, {-1, 3}, {-2, 5}, {-3, 0}, {2, 0}};
  for (const auto& [exponent, digit] : cases) EXPECT_EQ(x.Digit(exponent), digit) << exponent;
  // The digit comes without the sign of the number.
  EXPECT_EQ(D(-56, 1).Digit(-1), 6);
  EXPECT_EQ(x.Whole(), 47);
  EXPECT_EQ(D(95, 1).Whole(), 9);
  // The whole part is cut towards zero, so -5.6 gives -5 and not -6.
  EXPECT_EQ(D(-56, 1).Whole(), -5);
  EXPECT_EQ(Decimal(12).Whole(), 12);
}

TEST(Decimal, ParsesTypedTextKeepingItsPlaces) {
  // A point with nothing after it is accepted, as happens midway through typing, and typed closing
  // zeros count as places.
  const std::pair<const char*, const char*> read[] = {
      {"3.", "3"},
      {"0.", "0"},
      {"0", "0"},
      {"3.720", "3.720"},
      {"0.09990", "0.09990"},
      {"345", "345"},
      // Zeros typed on past the type's places keep the value.
      {"12.340000000000000000000000000000", "12.34"},
  };
  for (const auto& [text, plain] : read) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(value->Plain(), plain) << text;
  }
  EXPECT_EQ(Decimal::Parse("3.720"), D(372, 2));
  // A digit must come before the point, and signs, spaces, full-width digits and markup are
  // refused. So are numbers with too many digits: past the last place only zeros may be dropped,
  // since dropping other digits would change the value.
  const char* refused[] = {"",
                           ".",
                           ".5",
                           "1.2.3",
                           "-3",
                           "3 ",
                           "１２",
                           "<color=#ff0000>3.72</color>",
                           "<color=#ff0000>46.0</color>7",
                           "1234567890123456789012345678901234567890",
                           "0.1234567890123456789012345678901234567891"};
  for (const char* text : refused) EXPECT_FALSE(Decimal::Parse(text)) << '"' << text << '"';
}

// A global locale whose decimal point is a comma, as on some devices.
struct CommaPoint : std::numpunct<char> {
  // The library asks this hook for the point whenever a stream with this locale reads or writes a
  // number.
  char do_decimal_point() const override { return ','; }
};

TEST(Decimal, IgnoresTheLocale) {
  // The locale owns the facet and deletes it, so the bare new needs no delete. The call returns
  // the old global locale, kept for the end of the test.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  EXPECT_EQ(Decimal::Parse("3.5"), D(35, 1));
  EXPECT_FALSE(Decimal::Parse("3,5"));
  EXPECT_EQ(D(1234, 2).Fixed(3), "12.340");
  // The global locale belongs to the whole process, so later tests would run with the comma if it
  // were not put back. The checks above are EXPECTs, which do not leave the test early on a
  // failure.
  std::locale::global(previous);
}

TEST(Decimal, ArithmeticOutOfRangeIsLoggedAndGivesZero) {
  engine::LogCapture log;
  // The sum would be 1.8 × 10^19, while a signed 64-bit number ends near 9.2 × 10^18.
  EXPECT_EQ(Decimal(9'000'000'000'000'000'000) + Decimal(9'000'000'000'000'000'000), Decimal(0));
  // Here the places overflow and not the digits: the product is only 1, but it would need 10 + 10
  // = 20 places.
  EXPECT_EQ(D(1, 10) * D(1, 10), Decimal(0));
  EXPECT_TRUE(log.Contains("Decimal: a sum leaves the range"));
  EXPECT_TRUE(log.Contains("Decimal: a product leaves the range"));
}

}  // namespace
}  // namespace drills
