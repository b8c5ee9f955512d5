#pragma once
// The entry of a keypad: one text that digit, point and backspace keys edit.
//
//   drills::KeypadEntry entry(*ChildAt(panel, {2, 0, 0}), {6, drills::LimitTest::Exactly});
//   entry.TypeDigit("7");   // the text reads "7"
//   entry.TypePoint();      // "7."
//   entry.BackSpace();      // "7"
//
// Rules (the pure forms below hold them, the entry applies them to its text):
// - A digit replaces the entry when it is empty, exactly "0" or full, and is appended otherwise,
//   so an entry never starts with a redundant 0 and the digit after a full entry starts a new one.
//   Full is "exactly the limit" or "the limit or more", as the level says: the two differ once the
//   point, which no limit holds, has been typed (six digits and a point fail an exact test of six,
//   and every further digit is appended).
// - The point makes "0." of an empty entry, is appended once, and changes nothing afterwards.
// - Backspace removes the last character; an empty entry stays empty.
// - Lengths count characters as typed, tags included (a digit typed behind a red answer counts
//   them): entries and tags are ASCII.
// A missing entry text is logged once by the lookup and the keys do nothing.
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace drills {

enum class LimitTest { Exactly, AtLeast };

struct KeypadLimit {
  int characters;
  LimitTest test;
};

std::string WithDigit(std::string_view entry, std::string_view digit, KeypadLimit limit);
std::string WithPoint(std::string_view entry);
std::string WithoutLast(std::string_view entry);

class KeypadEntry {
 public:
  KeypadEntry(engine::SceneObject& text, KeypadLimit limit);

  std::string Text() const;
  void SetText(const std::string& text);
  void Clear() { SetText(""); }
  bool Empty() const { return Text().empty(); }

  void TypeDigit(std::string_view digit) { SetText(WithDigit(Text(), digit, m_limit)); }
  void TypePoint() { SetText(WithPoint(Text())); }
  void BackSpace() { SetText(WithoutLast(Text())); }

 private:
  engine::Ref<engine::Text> m_text;
  KeypadLimit m_limit;
};

}  // namespace drills
