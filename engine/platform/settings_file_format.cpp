// Encoding and strict decoding of the settings file text (format in settings_file_format.h).
#include "engine/platform/settings_file_format.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace engine::detail {
namespace {

// Turns a map of settings into checksummed text and back, accepting only text that passes every
// check. Encoding appends the header, one escaped record per entry, then an end line computed over
// everything before it. Decoding runs the other way round: it finds the end line first, compares
// the checksum, and only then walks the body line by line into the map. Failures travel up as
// false with a reason in `why`, and the outermost decoder empties the map so that no partial
// result escapes.
constexpr std::string_view kHeader = "sansu4-settings 1";
constexpr std::string_view kEndTag = "end";
constexpr std::string_view kIntTag = "i";
constexpr std::string_view kStringTag = "s";

// The unsigned loop variable matters: a sign-extended byte of 0x80 or more would flip the hash's
// high bits. The multiplication wraps modulo 2^64.
uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3ull;
  return hash;
}

std::string Hex64(uint64_t value) {
  // Sixteen digits and the terminator. The zero padding and lowercase must stay, since decoding
  // compares the checksum as text.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  return digits;
}

// No raw tab or line feed survives this, so decoding can cut lines and fields before it unescapes
// anything.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          // Backslash, x, two digits and the terminator: byte 0x1B becomes \x1b.
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", byte);
          out += escape;
        } else {
          out += c;
        }
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// On failure `out` may hold the part decoded so far.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        // `i` is at the x, so both digits must still be inside: \x1b has size 4 and 1 + 2 < 4
        // passes, while \x1 has size 3 and fails.
        if (i + 2 >= text.size()) return false;
        const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

// The type sets the range: an int that overflows is an error, and size_t refuses a minus sign.
// Comparing `stop` with `end` rejects trailing characters, as in 12a.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    // For the last field `tab` is npos, and substr cuts the oversized length at the end of the
    // line. Empty fields are kept.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

bool Fail(std::string& why, std::string reason) {
  why = std::move(reason);
  return false;
}

bool DecodeRecord(std::string_view line, size_t lineNumber, SettingMap& out, std::string& why) {
  const std::string where = " on line " + std::to_string(lineNumber);
  const std::vector<std::string_view> fields = SplitTabs(line);
  if (fields.size() != 3 || (fields[0] != kIntTag && fields[0] != kStringTag))
    return Fail(why, "malformed record" + where);
  std::string key;
  if (!Unescape(fields[1], key)) return Fail(why, "bad escape in a key" + where);
  SettingValue value;
  if (fields[0] == kIntTag) {
    int number = 0;
    if (!ParseWhole(fields[2], number)) return Fail(why, "bad integer" + where);
    value = number;
  } else {
    std::string text;
    if (!Unescape(fields[2], text)) return Fail(why, "bad escape in a string" + where);
    value = std::move(text);
  }
  // emplace keeps the first entry. Keys are compared unescaped, so A and \x41 count as duplicates.
  if (!out.emplace(std::move(key), std::move(value)).second) return Fail(why, "duplicate key" + where);
  return true;
}

bool DecodeInto(std::string_view text, SettingMap& out, std::string& why) {
  if (text.empty() || text.back() != '\n') return Fail(why, "truncated: it does not end with a whole line");
  // Starting at size - 2 skips the final line feed: for "a\nb\n" the search finds index 1, so the
  // end line starts at 2.
  const size_t endLineStart = text.rfind('\n', text.size() - 2) + 1;  // 0 when there is one line
  const std::string_view endLine = text.substr(endLineStart, text.size() - endLineStart - 1);
  const std::vector<std::string_view> endFields = SplitTabs(endLine);
  if (endFields.size() != 3 || endFields[0] != kEndTag)
    return Fail(why, "the last line is not the end line: truncated or damaged");
  const std::string_view body = text.substr(0, endLineStart);
  if (endFields[2] != Hex64(Fnv1a64(body))) return Fail(why, "checksum mismatch");
  size_t count = 0;
  if (!ParseWhole(endFields[1], count)) return Fail(why, "bad record count");

  size_t lineNumber = 1, start = 0;
  for (; start < body.size(); ++lineNumber) {
    // A non-empty body ends with a line feed, so this search always succeeds.
    const size_t newline = body.find('\n', start);
    const std::string_view line = body.substr(start, newline - start);
    start = newline + 1;
    if (lineNumber == 1) {
      if (line != kHeader) return Fail(why, "unknown header \"" + std::string(line) + "\"");
    } else if (!DecodeRecord(line, lineNumber, out, why)) {
      return false;
    }
  }
  if (lineNumber == 1) return Fail(why, "no header");
  // Relies on `out` being empty on entry, as the header adds no entry.
  if (out.size() != count) return Fail(why, "record count mismatch");
  return true;
}

}  // namespace

std::string EncodeSettings(const SettingMap& values) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : values) {
    const bool isInt = std::holds_alternative<int>(value);
    text += isInt ? kIntTag : kStringTag;
    text += '\t';
    AppendEscaped(text, key);
    text += '\t';
    if (isInt)
      text += std::to_string(std::get<int>(value));
    else
      AppendEscaped(text, std::get<std::string>(value));
    text += '\n';
  }
  // Must be taken before the end line is appended, because decoding hashes only the bytes ahead of
  // that line.
  const std::string checksum = Hex64(Fnv1a64(text));
  text += std::string(kEndTag) + '\t' + std::to_string(values.size()) + '\t' + checksum + '\n';
  return text;
}

bool DecodeSettings(std::string_view text, SettingMap& out, std::string& why) {
  out.clear();
  if (DecodeInto(text, out, why)) return true;
  out.clear();
  return false;
}

}  // namespace engine::detail
