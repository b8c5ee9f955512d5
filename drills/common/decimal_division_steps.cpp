/*
 * Works out the products and differences of a long division from its known quotient, formats them
 * as rows and writes them into a hint group. DecimalDivisionSteps supplies the numbers, WorkedRow
 * turns each into text with white filler, and WriteWorkedDivision places the texts between the
 * fixed rules. ShowKindDivision picks the group to write into, so it comes first where a level has
 * several kinds.
 */
#include "drills/common/decimal_division_steps.h"

#include <cstdint>

#include "drills/common/child_path.h"
#include "drills/common/white_covers.h"

namespace drills {
namespace {

std::int64_t PowerOfTen(int exponent) {
  std::int64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  return p;
}

// The value cut to `places` places, written with them.
std::string Cut(const Decimal& value, int places) {
  if (value.Places() <= places) return value.Fixed(places);
  // Integer division cuts the digits off: 1.15 to one place is 115 / 10 = 11, so "1.1". Ratio may
  // drop a zero, as for 1.04, and Fixed writes it back as "1.0".
  return Decimal::Ratio(value.Coefficient() / PowerOfTen(value.Places() - places), places).Fixed(places);
}

}  // namespace

std::vector<DecimalDivisionStep> DecimalDivisionSteps(const Decimal& dividend, const Decimal& divisor,
                                                      const Decimal& quotient, int highest) {
  std::vector<DecimalDivisionStep> steps;
  Decimal left = dividend;
  // A quotient digit of 0 still makes a step, so step i belongs to place highest - i. 11.15 by 5
  // with quotient 2.23 gives products 10, 1 and 0.15, leaving 1.15, 0.15 and 0.
  for (int place = highest; place >= -quotient.Places(); --place) {
    const std::int64_t digitTimesDivisor = divisor.Whole() * quotient.Digit(place);
    const Decimal product =
        place >= 0 ? Decimal(digitTimesDivisor * PowerOfTen(place)) : Decimal::Ratio(digitTimesDivisor, -place);
    left = left - product;
    steps.push_back({product, left});
  }
  return steps;
}

std::string WorkedRow(const Decimal& value, int places, int columns, Lead lead) {
  // `columns` must not be less than `places`: a negative difference would turn into a huge count.
  const std::string whiteZeros(static_cast<std::size_t>(columns - places), '0');
  if (places == 0) return value.Plain() + White("." + whiteZeros);
  std::string text = Cut(value, places);
  // With places, a value from 0 up to 1 begins with "0.", which both branches count on: Lead::Left
  // turns "0.15" into "15". From 1 upward the lead has no effect.
  if (value < Decimal(1) && lead == Lead::White)
    text = WhiteLeading(text, "0.");
  else if (value < Decimal(1) && lead == Lead::Left)
    text = text.substr(2);
  else
    text = WhitePoint(text);
  return whiteZeros.empty() ? text : text + White(whiteZeros);
}

void WriteWorkedDivision(const engine::SceneObject& group, std::initializer_list<std::string> rows,
                         const std::string& quotient) {
  int j = 0;
  for (const std::string& row : rows) {
    // Rows 0 to 4 go to children 0, 2, 3, 5 and 6, stepping over the rules at 1 and 4.
    SetTextAt(group, {j + (j + 1) / 2}, row);
    ++j;
  }
  // An odd count of rows ends on a product, its difference being the fixed zero: 1, 3 or 5 rows
  // put the quotient at child 3, 6 or 9.
  SetTextAt(group, {3 * ((j + 1) / 2)}, quotient);
}

void WriteTenthsDivision(const engine::SceneObject& group, const Decimal& dividend, const Decimal& divisor,
                         const Decimal& quotient) {
  const auto steps = DecimalDivisionSteps(dividend, divisor, quotient, 0);
  // For 7.5 by 5 the ones take 5 and leave 2.5, which is both the difference and the second
  // product.
  const std::string rest = WorkedRow(steps[0].difference, 1, 1);
  WriteWorkedDivision(group, {WorkedRow(steps[0].product, 0, 1), rest, rest}, quotient.Fixed(1));
}

engine::SceneObject* ShowKindDivision(const engine::SceneObject& panel, int kind, int kinds, const std::string& divisor,
                                      const std::string& dividend) {
  engine::SceneObject* figure = panel.GetChildAt({1});
  if (!figure) return nullptr;
  ShowOnlyChild(*figure, kind, kinds);
  engine::SceneObject* group = panel.GetChildAt({1, kind});
  // The view has already switched to `kind` by now, even when null is returned.
  if (!group) return nullptr;
  SetTextAt(*group, {0, 0}, divisor);
  SetTextAt(*group, {0, 1}, dividend);
  return group->GetChildAt({1});
}

}  // namespace drills
