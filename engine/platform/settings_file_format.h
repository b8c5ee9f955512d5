#pragma once
// The text form of a settings file, kept apart from the file handling so each can be read alone.
//
//   std::string text = engine::detail::EncodeSettings(values);
//   std::string why;
//   if (!engine::detail::DecodeSettings(text, values, why)) engine::LogError(why);
//
// The file, one record a line, each line ending in '\n':
//   sansu4-settings 1
//   i<TAB>key<TAB>-12          an integer, in decimal
//   s<TAB>key<TAB>text         a string
//   end<TAB>2<TAB>89ab...      the number of records and the FNV-1a 64 checksum (16 lowercase hex
//                              digits) of every byte before this line
// Keys and strings escape '\' as \\, tab as \t, line feed as \n, carriage return as \r and every
// other byte below 0x20, and 0x7F, as \xHH; all other bytes (UTF-8) are written as they are.
// Records are sorted by key. Decoding is strict: a missing end line, a wrong
// count or checksum, an unknown escape, a duplicate key, an integer outside 32 bits or any byte
// after the end line makes the whole file untrusted.
#include <string>
#include <string_view>

#include "engine/platform/settings.h"

namespace engine::detail {

std::string EncodeSettings(const SettingMap& values);
// False, with the reason in `why` and `out` left empty, when the text is not a whole settings file.
bool DecodeSettings(std::string_view text, SettingMap& out, std::string& why);

}  // namespace engine::detail
