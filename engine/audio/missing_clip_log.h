#pragma once
// Reports a clip path that cannot be played, once per path, so a sound played on every tap does
// not flood the log.
//
//   engine::MissingClipLog m_missing;
//   if (!clip) { m_missing.Report(path); return 0; }
#include <set>
#include <string>
#include <string_view>

namespace engine {

class MissingClipLog {
 public:
  // Logs an info line the first time a path is reported.
  void Report(std::string_view path);

 private:
  std::set<std::string, std::less<>> m_reported;
};

}  // namespace engine
