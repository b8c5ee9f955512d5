/*
 * Runs a line-based script against a Harness. Each line is split into words, the first word
 * selects a branch, and that branch checks its arguments, calls the harness and writes a result to
 * `out`. The first failure ends the run with "line N: reason" on `err` and a return value of 1;
 * the end of input or a stop request returns 0. Nothing but the line number is kept between lines
 * here: a held press, the clock and the settings live in the harness, so the order of lines
 * matters.
 */
#include "engine/testing/script_runner.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/testing/escaped_text.h"

namespace engine {
namespace {

// Splits a line into words; "..." is one word, and `quoted` says which. Inside quotes \", \\, \n, \r
// and \t stand for the characters that the runner's output escapes.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
  // `words` and `quoted` grow in step and are expected to arrive empty. The line `text "a b" #
  // note` gives the words text and a b, with quoted false and true.
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // Starts a comment only where a word could begin: a#b stays one word, and a quoted # is
    // ordinary text.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        // A backslash before any other character yields that character, which covers \" and \\.
        // One at the very end of the line is kept as it is, and the quote is then reported as
        // unclosed.
        if (c == '\\' && i < line.size()) {
          const char n = line[i++];
          word.push_back(n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n);
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word.push_back(c);
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
      // Pushed even when empty, so "" is a real argument: expect-text PATH "" checks for an empty
      // text. No space is needed after the closing quote, so "a"b makes two words.
      words.push_back(word);
      quoted.push_back(true);
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') word.push_back(line[i++]);
    // A quote in the middle of an unquoted word is an ordinary character: a"b" is one word, quotes
    // included.
    words.push_back(word);
    quoted.push_back(false);
  }
  return true;
}

// The whole word must be a number, so 1.5s and an empty word are refused, as is a leading +. Use
// `v` only on true: 1.5s still stores 1.5 before returning false.
bool ParseDouble(const std::string& s, double& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// As above for whole numbers. A value that does not fit an int is refused too, not clipped.
bool ParseInt(const std::string& s, int& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// A missing key reads as "absent", so expect-setting KEY absent can check that nothing is stored.
// A stored string "absent" looks the same, and so do the number 5 and the string "5".
std::string SettingText(engine::Settings& s, const std::string& key) {
  // Must come before the lookup, whose iterator is dereferenced unchecked.
  if (!s.HasKey(key)) return "absent";
  auto it = s.Values().find(key);
  if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  // Whatever is not an int is taken to be a string; std::get throws for any other type.
  return std::get<std::string>(it->second);
}

}  // namespace

int RunScript(Harness& h, std::istream& in, std::ostream& out, std::ostream& err, const ScriptHooks& hooks) {
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& message) {
    err << "line " << number << ": " << message << "\n";
    return 1;
  };
  // The stop hook is optional and is asked before each read, so a stop leaves the next line unread
  // and still counts as success.
  while (!(hooks.stop && hooks.stop()) && std::getline(in, line)) {
    // Blank and comment lines are counted too, so the number in an error matches the script as an
    // editor shows it.
    ++number;
    // getline leaves the carriage return of a CRLF line ending, which would otherwise stick to the
    // last word and spoil a scene name or path.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> w;
    std::vector<bool> quoted;
    std::string error;
    if (!Tokenize(line, w, quoted, error)) return fail(error);
    // Also guards w[0] below.
    if (w.empty()) continue;
    const std::string& cmd = w[0];
    // Counts arguments without the command: need(2) wants three words. A text with spaces must
    // therefore be quoted, or its extra words bring up the usage message.
    auto need = [&](size_t n) { return w.size() == n + 1; };
    auto usage = [&](const char* form) { return fail(std::string("usage: ") + form); };

    if (cmd == "load") {
      if (!need(1)) return usage("load SCENE");
      if (!h.World().HasScene(w[1])) return fail("no scene named " + w[1]);
      h.Load(w[1]);
      out << "load " << w[1] << "\n";
    } else if (cmd == "wait") {
      double s = 0;
      if (!need(1) || !ParseDouble(w[1], s) || s < 0) return usage("wait SECONDS");
      h.Wait(s);
      // Echoes the seconds as written, while t is the engine clock after whole frames, so the two
      // need not agree exactly.
      out << "wait " << w[1] << " (t=" << h.Time() << ")\n";
    } else if (cmd == "frames") {
      int n = 0;
      if (!need(1) || !ParseInt(w[1], n) || n < 0) return usage("frames N");
      h.Frames(n);
      out << "frames " << n << "\n";
    } else if (cmd == "tap") {
      if (!need(1)) return usage("tap PATH");
      if (!h.Tap(w[1])) return fail(h.Error());
      out << "tap " << w[1] << "\n";
    } else if (cmd == "tap-text") {
      if (!need(1)) return usage("tap-text \"TEXT\"");
      if (!h.TapText(w[1])) return fail(h.Error());
      // Escaped again because Tokenize has already turned \n and the like into real characters,
      // which would split the output line.
      out << "tap-text \"" << EscapedText(w[1]) << "\"\n";
    } else if (cmd == "find-text") {
      if (!need(1)) return usage("find-text \"TEXT\"");
      const std::string path = h.FindText(w[1]);
      if (path.empty()) return fail("no text reads \"" + EscapedText(w[1]) + "\"");
      out << path << "\n";
    } else if (cmd == "press") {
      if (!need(1)) return usage("press PATH");
      if (!h.Press(w[1])) return fail(h.Error());
      out << "press " << w[1] << "\n";
    } else if (cmd == "release") {
      if (!need(0)) return usage("release");
      h.Release();
      out << "release\n";
    } else if (cmd == "move") {
      double x = 0, y = 0;
      if (!need(2) || !ParseDouble(w[1], x) || !ParseDouble(w[2], y)) return usage("move X Y");
      h.Move(static_cast<float>(x), static_cast<float>(y));
      out << "move " << x << " " << y << "\n";
    } else if (cmd == "back") {
      if (!need(0)) return usage("back");
      h.Back();
      out << "back\n";
    } else if (cmd == "close-advert") {
      if (!need(0)) return usage("close-advert");
      if (!h.CloseAdvert()) return fail(h.Error());
      out << "close-advert\n";
    } else if (cmd == "text") {
      if (!need(1)) return usage("text PATH");
      // TextOf returns an empty string both for a missing object and for one without text, so the
      // missing object has to be caught first.
      if (!h.Find(w[1])) return fail("no object at " + w[1]);
      out << w[1] << " = \"" << EscapedText(h.TextOf(w[1])) << "\"\n";
    } else if (cmd == "expect-text") {
      if (!need(2)) return usage("expect-text PATH \"TEXT\"");
      if (!h.Find(w[1])) return fail("no object at " + w[1]);
      const std::string actual = h.TextOf(w[1]);
      // Exact match with rich text tags included, unlike tap-text and find-text: a label holding
      // <b>Play</b> does not match Play here.
      if (actual != w[2])
        return fail("expected " + w[1] + " to read \"" + EscapedText(w[2]) + "\", it reads \"" + EscapedText(actual) +
                    "\"");
      out << "ok " << w[1] << " = \"" << EscapedText(actual) << "\"\n";
    } else if (cmd == "expect-scene") {
      if (!need(1)) return usage("expect-scene NAME");
      if (h.World().ActiveSceneName() != w[1])
        return fail("expected scene " + w[1] + ", the scene is " + h.World().ActiveSceneName());
      out << "ok scene " << w[1] << "\n";
    } else if (cmd == "expect-setting") {
      if (!need(2)) return usage("expect-setting KEY VALUE");
      const std::string actual = SettingText(h.Settings(), w[1]);
      // Compared as text, so quoting VALUE makes no difference, unlike in set-setting.
      if (actual != w[2]) return fail("expected setting " + w[1] + " = " + w[2] + ", it is " + actual);
      out << "ok " << w[1] << " = " << actual << "\n";
    } else if (cmd == "set-setting") {
      if (!need(2)) return usage("set-setting KEY VALUE");
      int v = 0;
      // Quotes choose the type: 5 is stored as an int and "5" as a string. Unquoted words that are
      // not whole ints, such as 1.5, become strings as well.
      if (!quoted[2] && ParseInt(w[2], v)) {
        h.Settings().SetInt(w[1], v);
      } else {
        h.Settings().SetString(w[1], w[2]);
      }
      out << "set " << w[1] << " = " << w[2] << "\n";
    } else if (cmd == "setting") {
      if (!need(1)) return usage("setting KEY");
      out << w[1] << " = " << SettingText(h.Settings(), w[1]) << "\n";
    } else if (cmd == "scene") {
      if (!need(0)) return usage("scene");
      out << "scene " << h.World().ActiveSceneName() << "\n";
    } else if (cmd == "dump") {
      if (w.size() > 2) return usage("dump [PATH]");
      // Dump returns nothing for an unknown path, so without this check a mistyped path would pass
      // as an empty dump.
      if (w.size() == 2 && !h.Find(w[1])) return fail("no object at " + w[1]);
      out << h.Dump(w.size() == 2 ? w[1] : std::string());
    } else if (cmd == "sounds") {
      if (!need(0)) return usage("sounds");
      for (const AudioEvent& e : h.Sounds().Plays())
        out << "sound t=" << e.time << " " << e.clip << " volume=" << e.volume << (e.loop ? " loop" : "") << "\n";
    } else if (cmd == "log") {
      if (!need(0)) return usage("log");
      for (const LogRecord& r : h.Log().Records())
        out << (r.level == LogLevel::Error ? "error: " : "info: ") << r.text << "\n";
    } else if (cmd == "shot") {
      if (!need(1)) return usage("shot FILE.png");
      // Drawing goes through the hook, not through Harness::Shot. Without a hook the script fails
      // instead of skipping the picture.
      if (!hooks.shot) return fail("shot needs the renderer, which this runner does not have");
      if (!hooks.shot(w[1], error)) return fail(error);
      out << "shot " << w[1] << "\n";
    } else {
      // A mistyped command ends the run, so a script cannot succeed with a step left out.
      return fail("unknown command: " + cmd);
    }
  }
  return 0;
}

}  // namespace engine
