/*
 * Reads argv once from left to right, then checks how mode and script fit together, so options may
 * come in any order. The first problem ends parsing with one message; options read before it stay
 * stored. A repeated option replaces its earlier value.
 */
#include "app/app_options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace app {

const char* Usage() {
  return "usage: sansu4 [--settings FILE] [--seed N] [--size WxH]\n"
         "       sansu4 --headless --script FILE|- [--settings FILE] [--seed N] [--size WxH]\n";
}

bool ParseOptions(int argc, const char* const* argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Advances the loop's own index, so the value is never read as an option: "--script --seed"
    // takes "--seed" as the file name.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--script") {
      if (!value(v)) return false;
      o.script = v;
    } else if (arg == "--settings") {
      if (!value(v)) return false;
      o.settings = v;
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      uint64_t seed = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      // Parsing stops at the first non-digit, so "12x" fails on the end check; an empty, negative
      // or overflowing value fails on ec.
      if (ec != std::errc() || p != v.data() + v.size()) {
        error = "--seed needs a whole number, not " + std::string(v);
        return false;
      }
      o.seed = seed;
    } else if (arg == "--size") {
      if (!value(v)) return false;
      const size_t x = v.find('x');
      int w = 0, h = 0;
      // "540x960" splits into 540 and 960. A missing or overflowing number leaves its 0, which the
      // range check below rejects.
      const bool ok = x != std::string_view::npos && std::from_chars(v.data(), v.data() + x, w).ptr == v.data() + x &&
                      std::from_chars(v.data() + x + 1, v.data() + v.size(), h).ptr == v.data() + v.size();
      if (!ok || w < 64 || h < 64 || w > 16384 || h > 16384) {
        error = "--size needs WIDTHxHEIGHT in pixels (64 to 16384), not " + std::string(v);
        return false;
      }
      o.width = w;
      o.height = h;
    } else {
      error = "unknown argument " + std::string(arg);
      return false;
    }
  }
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE (or - for standard input)";
    return false;
  }
  if (!o.headless && !o.script.empty()) {
    error = "--script runs only with --headless";
    return false;
  }
  return true;
}

}  // namespace app
