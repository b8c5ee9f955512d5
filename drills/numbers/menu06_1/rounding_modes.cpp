/*
 * Makes the questions, hints and expected answers of three keypad levels about rounding half up.
 * In each level CrateQuestion draws the numbers and stores the answer, WriteQuestion turns that
 * state into panel texts, and AnswerText gives what the child has to type. The first two levels
 * draw from tables copied into member lists by BuildLists, so the lists must be filled before a
 * question is made. The place index ties their divisor, wording and coloured digit together. The
 * range level needs no lists and works backwards from the rounded number.
 */
#include "drills/numbers/menu06_1/rounding_modes.h"

#include <array>
#include <iterator>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/list_at.h"
#include "drills/common/number_forms.h"
#include "drills/common/rounding.h"
#include "drills/common/word_problems.h"
#include "drills/numbers/menu06_1/rounding_texts.h"

namespace {

using drills::Plain;

// "3776m です" keeps its blank, as the children have always read it.
struct Measure {
  const char* text;
  const char* unit;
  // The same number as the one written out in the text. The answer is computed from this field, so
  // the two must be changed together.
  int measure;
};
// Each measure has three or four digits. CrateQuestion relies on this: a five-digit one could draw
// place index 3, for which there is no name, unit or rule sentence.
constexpr Measure kMeasures[] = {
    {"富士山の高さは3776m "
     "です。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</color>までのがい数にしましょう。",
     "m", 3776},
    {"エベレストの高さは8848mです。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</"
     "color>までのがい数にしましょう。",
     "m", 8848},
    {"信濃川(しなのがわ)の長さは367kmです。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</"
     "color>までのがい数にしまし"
     "ょう。",
     "km", 367},
    {"ナイル川の長さは6650kmです。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</"
     "color>までのがい数にしましょう。",
     "km", 6650},
    {"スカイツリーの高さは634mです。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</"
     "color>までのがい数にしましょう。",
     "m", 634},
    {"東京タワーの高さは333mです。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</"
     "color>までのがい数にしましょう。",
     "m", 333},
    {"2014年の日本平均年間降水量は1757mmです。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</"
     "color>までのがい数にし"
     "ましょう。",
     "mm", 1757},
    {"日本一深い湾の駿河湾（するがわん）の水深は2500mです。四捨五入（ししゃごにゅう）して<color=#ff0000>1Str1の位</"
     "color>まで"
     "のがい数にしましょう。",
     "m", 2500},
};

// By place, the sentence for a deciding digit of 5 or more, then for one of 4 or less; "4" is
// half-width beside a full-width "５" and "０", as the children have always read them.
constexpr std::array<std::array<const char*, 2>, 3> kRuleSentences = {{
    {"一の位が4より大きいため十の位は一つ増やして一の位を０にかえます。",
     "一の位が５より小さいため十の位はそのままして一の位を０にかえます。"},
    {"十の位が4より大きいため百の位は一つ増やして十の位と一の位を０にかえます。",
     "十の位が５より小さいため百の位はそのままして十の位と一の位を０にかえます。"},
    {"百の位が4より大きいため千の位は一つ増やして百の位と十の位、一の位を０にかえます。",
     "百の位が５より小さいため千の位はそのままして百の位と十の位、一の位を０にかえます。"},
}};

struct Prefecture {
  const char* name;
  int population;
};
// Each population has seven digits, which the units below and the digit positions in this level
// take for granted.
constexpr Prefecture kPrefectures[] = {
    {"神奈川県", 9126214}, {"大阪府", 8839469}, {"愛知県", 7483128},   {"埼玉県", 7266534}, {"千葉県", 6222666},
    {"兵庫県", 5534800},   {"北海道", 5381733}, {"福岡県", 5101556},   {"静岡県", 3700305}, {"茨城県", 2916976},
    {"広島県", 2843990},   {"京都府", 2610353}, {"宮城県", 2333899},   {"新潟県", 2304264}, {"長野県", 2098804},
    {"岐阜県", 2031903},   {"栃木県", 1974255}, {"群馬県", 1973115},   {"岡山県", 1921525}, {"福島県", 1914039},
    {"三重県", 1815865},   {"熊本県", 1786170}, {"鹿児島県", 1648177}, {"沖縄県", 1433566}, {"滋賀県", 1412916},
    {"山口県", 1404729},   {"愛媛県", 1385262}, {"長崎県", 1377187},   {"奈良県", 1364316}, {"青森県", 1308265},
    {"岩手県", 1279594},   {"大分県", 1166338}, {"石川県", 1154008},   {"山形県", 1123891}, {"宮崎県", 1104069},
    {"富山県", 1066328},   {"秋田県", 1023119},
};
// By place index, the units that keep 3, 2 and 1 leading digits of a seven-digit number: 2916976
// becomes 2920000, 2900000 or 3000000.
constexpr int kLeadingDigitUnits[] = {10000, 100000, 1000000};

constexpr const char* kRangeTemplate =
    "「1Num1」の数字を四捨五入して<color=#ff0000>十の位</"
    "color>までのがい数にした時、「2Num2」になる整数のうち、いちばん小さい"
    "数と、いちばん大きい数は何ですか。";

int DigitCount(int n) { return static_cast<int>(Plain(n).size()); }

}  // namespace

// Level 2: one field of up to 6 digits.
CMenu6_1ContentsSceneNomalMode::CMenu6_1ContentsSceneNomalMode() : KeypadMode(drills::menu06_1::KeypadShapeOf(6)) {}

void CMenu6_1ContentsSceneNomalMode::BuildLists() {
  // The records are appended one by one, so a second start without this clear would double the
  // list; the other two lists are replaced whole by assign.
  m_MondaiList.clear();
  for (const Measure& m : kMeasures) m_MondaiList.emplace_back(m.text, m.unit, m.measure);
  m_strKuraiNameList.assign(std::begin(drills::menu06_1::kPlaceNames), std::end(drills::menu06_1::kPlaceNames));
  m_nWarusuu.assign(std::begin(drills::menu06_1::kPlaceUnits), std::end(drills::menu06_1::kPlaceUnits));
}

void CMenu6_1ContentsSceneNomalMode::DestoryObject() {
  m_MondaiList.clear();
  m_strKuraiNameList.clear();
  m_nWarusuu.clear();
}

const CMenu6_1ContentsSceneNomalMode::MondaiStructure& CMenu6_1ContentsSceneNomalMode::Record() const {
  // Stands in when the index is outside the list, as after DestoryObject. It is static so that the
  // returned reference outlives the call.
  static const MondaiStructure kNone{"", "", 0};
  return m_nQuestionType >= 0 && m_nQuestionType < static_cast<int>(m_MondaiList.size()) ? m_MondaiList[m_nQuestionType]
                                                                                         : kNone;
}

int CMenu6_1ContentsSceneNomalMode::Warusuu() const { return drills::ListAt(m_nWarusuu, m_nKuriNumber, 1); }

void CMenu6_1ContentsSceneNomalMode::CrateQuestion() {
  // Without its records (cleaned up and not started since) no question is made, so the one the
  // child saw stays the one the next draw avoids.
  if (m_MondaiList.empty()) return;
  drills::DrillRandom& random = QuestionRandom();
  m_nQuestionType = drills::DrawAvoiding(random, 0, static_cast<int>(m_MondaiList.size()) - 1, m_nQuestionType);
  // Three-digit measures are rounded to the tens or the hundreds only.
  const int digits = DigitCount(Record().m_nMondaiNumber);
  // The record has to be drawn first, since its length sets the range: 367 allows index 0 or 1,
  // 3776 allows 0 to 2.
  m_nKuriNumber = drills::DrawAvoiding(random, 0, digits - 2, m_nKuriNumber);
  // For 3776 the place indexes 0, 1 and 2 give 3780, 3800 and 4000.
  m_nAnswerNumber = drills::Rounded(Record().m_nMondaiNumber, Warusuu(), drills::Rounding::HalfUp);
}

void CMenu6_1ContentsSceneNomalMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const MondaiStructure& record = Record();
  const std::string place = drills::ListAt<std::string>(m_strKuraiNameList, m_nKuriNumber, "");
  drills::SetTextAt(panel, {0, 0}, drills::FillTokens(record.m_strMondaibun, {{"1Str1", place}}));
  const int digits = DigitCount(record.m_nMondaiNumber);
  // Counted from the left, the digit just right of the place rounded to. For 3776 and the hundreds
  // (index 1) it is 4 - 1 - 1 = 2, the second 7, so the hundreds go up.
  const int position = digits - 1 - m_nKuriNumber;
  const int deciding = drills::menu06_1::DigitAt(record.m_nMondaiNumber, position);
  drills::SetTextAt(panel, {1, 0, 0}, drills::menu06_1::DecidingDigit(record.m_nMondaiNumber, position));
  // The index is a public field and the array access below does not check its range, so anything
  // outside 0 to 2 falls back to the first pair of sentences.
  const int k = m_nKuriNumber >= 0 && m_nKuriNumber < 3 ? m_nKuriNumber : 0;
  // The limit of 5 must match the one in DecidingDigit, or the sentence and the digit's colour
  // would contradict each other.
  drills::SetTextAt(panel, {1, 0, 1}, kRuleSentences[k][deciding >= 5 ? 0 : 1]);
  drills::SetTextAt(panel, {1, 0, 2}, Plain(m_nAnswerNumber));
  drills::SetTextAt(panel, {2, 2}, record.m_strTani);
}

void CMenu6_1ContentsSceneNomalMode::SetHintShown(bool shown) { drills::SetScaleAt(Object(), {1, 0}, shown ? 1 : 0); }

std::string CMenu6_1ContentsSceneNomalMode::AnswerText(int) const { return Plain(m_nAnswerNumber); }

// Level 3: one field of up to 8 digits; the template is the object's own.
CMenu6_1ContentsSceneDifficultMode::CMenu6_1ContentsSceneDifficultMode()
    : KeypadMode(drills::menu06_1::KeypadShapeOf(8)),
      m_strBaseText(
          "四捨五入（ししゃごにゅう）して<color=#ff0000>上から1Num1けた</color>のがい数にしましょう。<size=24> "
          "(平成17年国勢調査による都道府県の人口)</size>") {}

void CMenu6_1ContentsSceneDifficultMode::BuildLists() {
  m_strTodofuNameList.clear();
  m_nTodofuJinkou.clear();
  // Names and populations are parallel lists: one question number indexes both, so they must be
  // filled and cleared together.
  for (const Prefecture& p : kPrefectures) {
    m_strTodofuNameList.emplace_back(p.name);
    m_nTodofuJinkou.push_back(p.population);
  }
  nWarusuList.assign(std::begin(kLeadingDigitUnits), std::end(kLeadingDigitUnits));
}

void CMenu6_1ContentsSceneDifficultMode::DestoryObject() {
  m_strTodofuNameList.clear();
  m_nTodofuJinkou.clear();
  nWarusuList.clear();
}

int CMenu6_1ContentsSceneDifficultMode::Population() const {
  return drills::ListAt(m_nTodofuJinkou, m_nQuestionNumber, 0);
}

void CMenu6_1ContentsSceneDifficultMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  // The bound comes from the table and not from the member list, so the range stays valid even
  // while the lists are empty.
  m_nQuestionNumber = drills::DrawAvoiding(random, 0, static_cast<int>(std::size(kPrefectures)) - 1, m_nQuestionNumber);
  m_nKuriNumber = drills::DrawAvoiding(random, 0, 2, m_nKuriNumber);
  m_nAnswerNumber =
      drills::Rounded(Population(), drills::ListAt(nWarusuList, m_nKuriNumber, 1), drills::Rounding::HalfUp);
}

void CMenu6_1ContentsSceneDifficultMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  drills::SetTextAt(panel, {0, 0}, drills::FillTokens(m_strBaseText, {{"1Num1", Plain(3 - m_nKuriNumber)}}));
  drills::SetTextAt(panel, {1, 0, 0},
                    drills::ListAt<std::string>(m_strTodofuNameList, m_nQuestionNumber, "") + "の人口");
  // Writing the number plain also removes the colour that a hint left on the previous question,
  // because SetHintShown does nothing when the hint is hidden.
  drills::SetTextAt(panel, {1, 0, 1}, Plain(Population()));
}

std::string CMenu6_1ContentsSceneDifficultMode::GetHintText() const {
  // With 3 - m_nKuriNumber digits kept, the same value is the zero-based position of the first
  // digit dropped. For 2916976 and index 1, two digits are kept and position 2 holds the 1, so the
  // answer stays at 2900000.
  return drills::menu06_1::DecidingDigit(Population(), 3 - m_nKuriNumber);
}

// The data box always shows; the hint colours its population.
void CMenu6_1ContentsSceneDifficultMode::SetHintShown(bool shown) {
  if (!shown) return;
  drills::SetTextAt(Object(), {1, 0, 1}, GetHintText());
  drills::SetScaleAt(Object(), {1, 0}, 1);
}

std::string CMenu6_1ContentsSceneDifficultMode::AnswerText(int) const { return Plain(m_nAnswerNumber); }

// Level 4: two boxes of up to 4 digits under a frame that glides in local space and takes the
// box's size; a key stays in the selected box.
CMenu6_1ContentsSceneDifficult1Mode::CMenu6_1ContentsSceneDifficult1Mode()
    : KeypadMode([] {
        // The shape is adjusted inside a lambda because the base class takes it complete, before
        // this constructor's body runs.
        drills::KeypadShape shape = drills::menu06_1::KeypadShapeOf(4);
        shape.cells = 2;
        shape.frame = drills::FrameMove::LocalXY;
        shape.layout.keyMovesOn = false;
        return shape;
      }()) {}

void CMenu6_1ContentsSceneDifficult1Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  // X is a multiple of ten from 110 to 890.
  m_nAnswerNumber = drills::DrawAvoidingTimes(random, 10, 11, 89, m_nAnswerNumber);
  // A ones digit of 1 to 3 rounds down, so the number shown always rounds to X without being X
  // itself: 352 for X = 350.
  m_nRoundNumber = m_nAnswerNumber + random.Inclusive(1, 3);
}

void CMenu6_1ContentsSceneDifficult1Mode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const int x = m_nAnswerNumber;
  drills::SetTextAt(panel, {0, 0}, drills::Fill(kRangeTemplate, drills::kNumTokens, m_nRoundNumber, x));
  drills::SetTextAt(panel, {1, 0, 0}, Plain(x) + "になるはんい");
  drills::SetTextAt(panel, {1, 0, 1}, Plain(x - 5));
  drills::SetTextAt(panel, {1, 0, 2}, Plain(x));
  // The line ends at the first number that no longer rounds to X, one above the largest answer:
  // for 350 it shows 355, while the second box wants 354.
  drills::SetTextAt(panel, {1, 0, 3}, Plain(x + 5));
}

void CMenu6_1ContentsSceneDifficult1Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 0}, shown ? 1 : 0);
  drills::SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
}

std::string CMenu6_1ContentsSceneDifficult1Mode::AnswerText(int cell) const {
  // A ones digit of 5 goes up, which makes the range lopsided: 345 already rounds to 350, and 354
  // is the last that still does.
  return Plain(cell == 0 ? m_nAnswerNumber - 5 : m_nAnswerNumber + 4);
}
