#pragma once
// The engine's log: information and error lines.
//
//   engine::LogInfo("FreeDrawを追加してください。");
//   engine::LogCapture capture;   // in a test: lines go here instead of stderr
//   EXPECT_TRUE(capture.Contains("Instance error"));
//
// Lines go to the innermost live capture, else to standard error. One thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogRecord {
  LogLevel level;
  std::string text;
};

void LogInfo(std::string_view text);
void LogError(std::string_view text);

// Collects every line written while it lives (nested captures: the innermost wins).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogRecord>& Records() const { return m_records; }
  // True when some line contains the text.
  bool Contains(std::string_view text) const;
  void Clear() { m_records.clear(); }

 private:
  friend void Write(LogLevel level, std::string_view text);
  std::vector<LogRecord> m_records;
  LogCapture* m_outer;
};

}  // namespace engine
