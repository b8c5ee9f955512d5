/*
 * Makes rounding and estimation questions for three keypad modes: one number rounded to a place, a
 * bill of three snacks, and a calculation with rounded operands. In each mode CrateQuestion draws
 * the rounding settings and numbers and stores the answer; WriteQuestion then turns the same
 * members into text, so it must run after it. The two estimating modes round through small helpers
 * that read the current members, which keeps the hint's figures equal to those behind the answer.
 * The previous settings stay in their members because the next draw avoids them.
 */
#include "drills/numbers/menu06_1/estimation_modes.h"

#include <algorithm>
#include <iterator>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/list_at.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"
#include "drills/numbers/menu06_1/rounding_texts.h"

namespace {

using drills::Plain;

// Indexed by the same number that is cast to drills::Rounding, so the order has to match that
// type's values: half up, down, up.
constexpr const char* kRoundingNames[] = {"四捨五入", "切り捨て", "切り上げ"};

struct Snack {
  const char* name;
  int price;
};
constexpr Snack kSnacks[] = {{"グミ", 115},           {"クッキー", 253},     {"あめ", 121}, {"せんべい", 189},
                             {"ポテトチップス", 155}, {"チョコレート", 135}, {"ガム", 128}, {"ビスケット", 232}};
constexpr const char* kSnackPlaceNames[] = {"一", "十"};
// Parallel to the place names, which name the digit that is rounded away. Each unit is therefore
// ten times its place: rounding at 一 gives whole tens, at 十 whole hundreds.
constexpr int kSnackUnits[] = {10, 100};
// Cannot change alone: the bill template and WriteQuestion have slots for exactly three snacks. It
// must also stay within the number of snacks, as no snack is picked twice.
constexpr int kSnacksBought = 3;
// It has no closing "。", as the children have always read it.
constexpr const char* kBillTemplate =
    "遠足で食べる1Nedan1円の1Str1、2Nedan2円の2Str2、3Nedan3円の3Str3を買いました。<color=#ff0000>1Kurai1の位</"
    "color>を<color="
    "#0000FF>1Type1</color>して代金の見当をつけてみましょう";

constexpr const char* kEstimateTemplate =
    "次の数字を<color=#0000ff>1Type1</color>して、<color=#ff0000>上から１けた</"
    "color>のがい数にして答えを見積もりましょう。";
// Indexed by the operation: addition, subtraction, multiplication.
constexpr const char* kOperators[] = {" ＋ ", " － ", " × "};
constexpr int kAddition = 0, kSubtraction = 1;

const char* OperatorOf(int type) { return type >= 0 && type < 3 ? kOperators[type] : kOperators[0]; }

}  // namespace

namespace drills::menu06_1 {

// Only the address of the row is kept, so the row must outlive the mode.
PlaceRoundingMode::PlaceRoundingMode(const PlaceRoundingLevel& level) : KeypadMode(KeypadShapeOf(8)), m_level(&level) {}

void PlaceRoundingMode::BuildLists() {
  m_strKuraiNameList.assign(std::begin(kPlaceNames), std::end(kPlaceNames));
  nWarusuList.assign(std::begin(kPlaceUnits), std::end(kPlaceUnits));
}

void PlaceRoundingMode::DestoryObject() {
  m_strKuraiNameList.clear();
  nWarusuList.clear();
}

// No digit is 0 or 9: rounding up always raises the kept place, rounding down always lowers the
// number.
void PlaceRoundingMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  m_nQuestionNumber = 0;
  // Appends digits from the left, giving 1111 to 8888. Even rounded up to the thousands, 8888
  // becomes 9000 and keeps four digits.
  for (int place = 0; place < 4; ++place) m_nQuestionNumber = 10 * m_nQuestionNumber + random.Inclusive(1, 8);
  m_nKuriNumber = DrawAvoiding(random, 0, 2, m_nKuriNumber);
  // For 3478 to the hundreds, rounding up gives 3500 and rounding down 3400.
  m_nAnswerNumber = Rounded(m_nQuestionNumber, drills::ListAt(nWarusuList, m_nKuriNumber, 1), m_level->rounding);
}

void PlaceRoundingMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const std::string place = drills::ListAt<std::string>(m_strKuraiNameList, m_nKuriNumber, "");
  SetTextAt(panel, {0, 0}, FillTokens(m_level->question, {{"1Str1", place}}));
  SetTextAt(panel, {1, 0, 0}, place + m_level->caption);
  SetTextAt(panel, {1, 0, 1}, Plain(m_nQuestionNumber));
}

// Digits count from 0 at the left, so the index falls as the place grows: for 3478, rounding to
// the tens colours digit 3, the 8, and rounding to the thousands digit 1, the 4.
std::string PlaceRoundingMode::GetHintText() const {
  return DigitColoured(m_nQuestionNumber, 3 - m_nKuriNumber, m_level->hintColour);
}

// The number box always shows; the hint colours its number.
void PlaceRoundingMode::SetHintShown(bool shown) {
  // Hiding needs no step here: WriteQuestion puts the plain number back over the coloured one.
  if (shown) SetTextAt(Object(), {1, 0, 1}, GetHintText());
}

std::string PlaceRoundingMode::AnswerText(int) const { return Plain(m_nAnswerNumber); }

}  // namespace drills::menu06_1

// Level 7.
CMenu6_1ContentsSceneDifficult4Mode::CMenu6_1ContentsSceneDifficult4Mode()
    : KeypadMode(drills::menu06_1::KeypadShapeOf(8)) {}

void CMenu6_1ContentsSceneDifficult4Mode::BuildLists() {
  // These lists grow by appending, so a second start without the clearing would double the snacks.
  // Names and prices share one index.
  m_nSelectOkashiNumberList.clear();
  m_strOkasiList.clear();
  m_nOkasiList.clear();
  for (const Snack& s : kSnacks) {
    m_strOkasiList.emplace_back(s.name);
    m_nOkasiList.push_back(s.price);
  }
  m_strKuraiNameList.assign(std::begin(kSnackPlaceNames), std::end(kSnackPlaceNames));
  nWarusuList.assign(std::begin(kSnackUnits), std::end(kSnackUnits));
  m_strTypeList.assign(std::begin(kRoundingNames), std::end(kRoundingNames));
}

void CMenu6_1ContentsSceneDifficult4Mode::DestoryObject() {
  m_strOkasiList.clear();
  m_nOkasiList.clear();
  m_strTypeList.clear();
  m_strKuraiNameList.clear();
  nWarusuList.clear();
  m_nSelectOkashiNumberList.clear();
}

// The argument counts the picks, 0 to 2; the pick itself is the index into the price list.
int CMenu6_1ContentsSceneDifficult4Mode::Price(int nth) const {
  return drills::ListAt(m_nOkasiList, drills::ListAt(m_nSelectOkashiNumberList, nth, -1), 0);
}

// 253 at the place 十 becomes 300 by half up, 200 rounded down and 300 rounded up.
int CMenu6_1ContentsSceneDifficult4Mode::RoundedPrice(int nth) const {
  return drills::Rounded(Price(nth), drills::ListAt(nWarusuList, m_nKuriNumber, 1),
                         static_cast<drills::Rounding>(m_nQuestionType));
}

void CMenu6_1ContentsSceneDifficult4Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nQuestionType = drills::DrawAvoiding(random, 0, 2, m_nQuestionType);
  m_nKuriNumber = drills::DrawAvoiding(random, 0, 1, m_nKuriNumber);
  m_nSelectOkashiNumberList.clear();
  const int last = static_cast<int>(std::size(kSnacks)) - 1;
  while (static_cast<int>(m_nSelectOkashiNumberList.size()) < kSnacksBought) {
    // A reference to the growing list, so each draw is tested against all earlier picks.
    const std::vector<int>& chosen = m_nSelectOkashiNumberList;
    m_nSelectOkashiNumberList.push_back(
        drills::DrawBounded([&] { return random.Inclusive(0, last); },
                            [&](int i) { return std::find(chosen.begin(), chosen.end(), i) == chosen.end(); }));
  }
  // Each price is rounded before adding, and the kind and place must already be drawn. For 115,
  // 253 and 121 rounded up to hundreds the answer is 200 + 300 + 200 = 700, whereas the exact sum,
  // 489, would round up to 500.
  m_nAnswerNumber = 0;
  for (int nth = 0; nth < kSnacksBought; ++nth) m_nAnswerNumber += RoundedPrice(nth);
}

void CMenu6_1ContentsSceneDifficult4Mode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const auto name = [&](int nth) {
    return drills::ListAt<std::string>(m_strOkasiList, drills::ListAt(m_nSelectOkashiNumberList, nth, -1), "");
  };
  const std::string place = drills::ListAt<std::string>(m_strKuraiNameList, m_nKuriNumber, "");
  const std::string kind = drills::ListAt<std::string>(m_strTypeList, m_nQuestionType, "");
  drills::SetTextAt(panel, {0, 0},
                    drills::FillTokens(kBillTemplate, {{"1Nedan1", Plain(Price(0))},
                                                       {"2Nedan2", Plain(Price(1))},
                                                       {"3Nedan3", Plain(Price(2))},
                                                       {"1Str1", name(0)},
                                                       {"2Str2", name(1)},
                                                       {"3Str3", name(2)},
                                                       {"1Kurai1", place},
                                                       {"1Type1", kind}}));
  drills::SetTextAt(panel, {1, 0, 0}, place + "の位で" + kind);
  // Written with each question, though the box shows only with the hint; SetHintShown then just
  // has to scale it.
  std::string prices;
  for (int nth = 0; nth < kSnacksBought; ++nth) prices += (nth ? " ＋ " : "") + Plain(RoundedPrice(nth));
  drills::SetTextAt(panel, {1, 0, 1}, prices);
}

void CMenu6_1ContentsSceneDifficult4Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 0}, shown ? 1 : 0);
}

std::string CMenu6_1ContentsSceneDifficult4Mode::AnswerText(int) const { return Plain(m_nAnswerNumber); }

// Level 8.
CMenu6_1ContentsSceneDifficult5Mode::CMenu6_1ContentsSceneDifficult5Mode()
    : KeypadMode(drills::menu06_1::KeypadShapeOf(8)) {}

void CMenu6_1ContentsSceneDifficult5Mode::BuildLists() {
  m_strTypeList.assign(std::begin(kRoundingNames), std::end(kRoundingNames));
}

drills::Rounding CMenu6_1ContentsSceneDifficult5Mode::Kind() const {
  return static_cast<drills::Rounding>(m_nQuestionType);
}

// Sums and differences round both numbers to the ten thousands; a product its three-digit number
// to the hundreds and its two-digit one to the tens.
int CMenu6_1ContentsSceneDifficult5Mode::RoundedLeft() const {
  return drills::Rounded(m_nLeftNumber, m_nKeisanType == 2 ? 100 : 10000, Kind());
}

int CMenu6_1ContentsSceneDifficult5Mode::RoundedRight() const {
  return drills::Rounded(m_nRightNumber, m_nKeisanType == 2 ? 10 : 10000, Kind());
}

void CMenu6_1ContentsSceneDifficult5Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nKeisanType = drills::DrawAvoiding(random, 0, 2, m_nKeisanType);
  m_nQuestionType = drills::DrawAvoiding(random, 0, 2, m_nQuestionType);
  // Ten thousands from aLo..aHi, thousands from 1..bHi, then 123..999.
  const auto fiveDigits = [&](int aLo, int aHi, int bHi) {
    const int a = random.Inclusive(aLo, aHi);
    const int b = random.Inclusive(1, bHi);
    // The last three digits are at least 123, so rounding up always reaches the next ten thousand:
    // 11123 becomes 20000.
    return 10000 * a + 1000 * b + random.Inclusive(123, 999);
  };
  if (m_nKeisanType == kAddition) {
    m_nLeftNumber = fiveDigits(1, 4, 4);
    m_nRightNumber = fiveDigits(1, 4, 4);
  } else if (m_nKeisanType == kSubtraction) {
    // The left number starts at 51123 and the right one ends at 49999, so the rounded difference
    // is never negative. Half up can bring it to 0: 51123 − 49999 becomes 50000 − 50000.
    m_nLeftNumber = fiveDigits(5, 8, 9);
    m_nRightNumber = fiveDigits(1, 4, 9);
  } else {
    // No digit is 0, so neither factor is already round. By half up, 347 × 26 becomes 300 × 30 =
    // 9000.
    const int a = random.Inclusive(1, 7), b = random.Inclusive(1, 9), c = random.Inclusive(1, 9);
    m_nLeftNumber = 100 * a + 10 * b + c;
    const int d = random.Inclusive(1, 5), e = random.Inclusive(1, 9);
    m_nRightNumber = 10 * d + e;
  }
  // The helpers read the operation, kind and numbers, so all four must be set by now.
  const int left = RoundedLeft(), right = RoundedRight();
  m_nAnswerNumber = m_nKeisanType == kAddition      ? left + right
                    : m_nKeisanType == kSubtraction ? left - right
                                                    : left * right;
}

void CMenu6_1ContentsSceneDifficult5Mode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const std::string kind = drills::ListAt<std::string>(m_strTypeList, m_nQuestionType, "");
  const char* op = OperatorOf(m_nKeisanType);
  drills::SetTextAt(panel, {0, 0}, drills::FillTokens(kEstimateTemplate, {{"1Type1", kind}}));
  drills::SetTextAt(panel, {1, 0, 0}, kind);
  // Also replaces the coloured calculation that a hint left here.
  drills::SetTextAt(panel, {1, 0, 1}, Plain(m_nLeftNumber) + op + Plain(m_nRightNumber));
  drills::SetTextAt(
      panel, {1, 1},
      Plain(RoundedLeft()) + op + Plain(RoundedRight()) + " = " + drills::AnswerMark(Plain(m_nAnswerNumber)));
}

// Digit 1, the second from the left, decides for all operands, since each is rounded to its
// leading digit: the thousands of 23456, the tens of 347, the ones of 26.
std::string CMenu6_1ContentsSceneDifficult5Mode::GetHintText(int nNumber) const {
  if (Kind() == drills::Rounding::HalfUp) return drills::menu06_1::DecidingDigit(nNumber, 1);
  return drills::DigitColoured(
      nNumber, 1, Kind() == drills::Rounding::Down ? drills::menu06_1::kStaysColour : drills::menu06_1::kGoesUpColour);
}

void CMenu6_1ContentsSceneDifficult5Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
  if (shown)
    drills::SetTextAt(Object(), {1, 0, 1},
                      GetHintText(m_nLeftNumber) + OperatorOf(m_nKeisanType) + GetHintText(m_nRightNumber));
}

std::string CMenu6_1ContentsSceneDifficult5Mode::AnswerText(int) const { return Plain(m_nAnswerNumber); }
