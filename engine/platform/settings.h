#pragma once
// Stored settings: integers and strings by key, kept across runs.
//
//   engine::Settings s(std::make_unique<engine::FileSettingsStore>(path));
//   s.SetInt("PlayModeNumber", 0);        // kept in memory, written at the next Flush()
//   s.GetInt("Menu4_2_1_Unlock_Count");  // 0 when absent
//
// Rules:
// - A key holds either an integer or a string. Reading it as the other kind gives the default.
// - Changes are coalesced: the engine calls Flush() once at the end of each frame and on quit,
//   so a frame's many writes cost one file write.
// - A file that cannot be read back whole (corrupt, truncated, a failed read) is moved aside under
//   a new name, logged as an error, and the settings start empty; the last good copy is never
//   overwritten. A path that holds no regular file (a FIFO, a socket, a folder, a device, a loop
//   of links), or a file that we are not allowed to read, is left exactly as it is: logged, the
//   settings start empty, and nothing is saved in that run (so progress that is still on disk is
//   never replaced). The file is opened without blocking. A failed write is logged and retried
//   at the next Flush(); nothing is lost from memory and nothing throws.
// - Integers are 32-bit signed. Setting a key to the value it already holds, or deleting a key
//   that is absent, is no change and causes no write.
// - Settings loads from its store when it is made; a store that cannot be trusted gives empty
//   settings, and the next write replaces it with a whole new file.
// - The file (format in settings_file_format.h): a missing file is empty settings, no error. An
//   untrusted one is renamed to "<path>.corrupt-<UTC YYYYMMDDTHHMMSSZ>" (with "-2", "-3" ... when
//   that name is taken, so no set-aside copy is overwritten) and the error names both paths; if
//   even the rename fails, Save retries it first and writes nothing until it succeeds.
// - Save creates the missing parent folders, writes "<path>.tmp-XXXXXX" in the same folder,
//   fsyncs it, renames it over the file and fsyncs the folder. Load removes such copies that a
//   killed save left behind: our user's regular files, older than a minute. A run of failing saves logs each
//   distinct reason once, until a save succeeds.
// - A path that is a link (or a chain of links) is written through: the file at its end, as Load
//   finds it, is the one saved, set aside and cleaned of stale copies, all in that file's folder,
//   and the link stays a link. A dangling link's file is made; its missing folders are not (a
//   drive that is not mounted), so such a save fails, logged, and is retried. The write never
//   opens a file through a link: the new file is made in the folder and renamed onto the name,
//   and a rename replaces what holds the name rather than follow it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<int, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

// Where settings live between runs.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Reads every value; false (after logging why) when what is stored cannot be trusted.
  virtual bool Load(SettingMap& out) = 0;
  // Replaces what is stored by `values`, atomically; false (after logging why) on failure.
  virtual bool Save(const SettingMap& values) = 0;
};

// Keeps nothing between runs: for tests.
class MemorySettingsStore final : public SettingsStore {
 public:
  bool Load(SettingMap& out) override;
  bool Save(const SettingMap& values) override;
  int SaveCount() const { return m_saveCount; }
  const SettingMap& Saved() const { return m_saved; }

 private:
  SettingMap m_saved;
  int m_saveCount = 0;
};

// A text file, written as a temporary file that is flushed to disk and renamed over the old one.
class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(std::string path);
  bool Load(SettingMap& out) override;
  bool Save(const SettingMap& values) override;
  const std::string& Path() const { return m_path; }
  // The path an unreadable file was moved to, when Load() set one aside.
  const std::optional<std::string>& SetAsidePath() const { return m_setAside; }

  // settings.txt in the user's data folder: $XDG_DATA_HOME/sansu4 (when set to an absolute path),
  // else $HOME/.local/share/sansu4, else sansu4 in the working folder.
  static std::string DefaultPath();

 private:
  std::string m_path;
  std::string m_file;  // what is read and written: m_path, or the file at the end of its links
  std::optional<std::string> m_setAside;
  bool m_untrustedInPlace = false;  // an untrusted file could not be moved aside yet
  std::string m_refused;            // why the path is left alone (no regular file, not ours to read)
  std::string m_lastSaveError;      // the reason last logged, empty after a good save
};

class Settings {
 public:
  explicit Settings(std::unique_ptr<SettingsStore> store);
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Writes pending changes; true when nothing is pending afterwards.
  bool Flush();
  bool HasPendingChanges() const { return m_dirty; }
  const SettingMap& Values() const { return m_values; }
  SettingsStore& Store() { return *m_store; }

 private:
  std::unique_ptr<SettingsStore> m_store;
  SettingMap m_values;
  bool m_dirty = false;
};

}  // namespace engine
