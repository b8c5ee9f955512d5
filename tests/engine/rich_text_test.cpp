// Rich text into runs of one colour and size.
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The colour and size (30) passed in as the defaults; a run falls back to them wherever no tag is
// open.
const Color kBase{0, 0, 0, 1};
const Color kRed = Color::Bytes(255, 0, 0);

TEST(RichTextTest, Runs) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // The last field marks a run that begins a new line, so a blank line keeps an empty run of its
  // own. Tags nest: after the inner colour closes, "8" is still 40. Tags the parser does not take,
  // such as <b>, a named colour or size 0, stay as plain text.
  const Case cases[] = {
      {"あいう", {{"あいう", kBase, 30, false}}},
      {"1<color=#ff0000>2</color>3", {{"1", kBase, 30, false}, {"2", kRed, 30, false}, {"3", kBase, 30, false}}},
      {"<color=#FF0000>A</color>", {{"A", kRed, 30, false}}},
      {"<color=#2769B080>A</color>", {{"A", Color::Bytes(0x27, 0x69, 0xB0, 0x80), 30, false}}},
      {"<size=40><color=#ff0000>7</color>8</size>", {{"7", kRed, 40, false}, {"8", kBase, 40, false}}},
      {"a\r\nb\n\nc", {{"a", kBase, 30, false}, {"b", kBase, 30, true}, {"", kBase, 30, true}, {"c", kBase, 30, true}}},
      {"<b>x</b> <color=red>y</color>", {{"<b>x</b> <color=red>y</color>", kBase, 30, false}}},
      {"a</color><size=0>", {{"a</color><size=0>", kBase, 30, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseRichText(c.text, kBase, 30), c.runs);
  }
  EXPECT_EQ(StripRichText("<color=#ff0000>3</color>\r\nあまり"), "3\nあまり");
}

}  // namespace
