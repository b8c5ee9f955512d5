// Stored settings: file round trip, untrusted files set aside, failed writes kept, coalesced flushes.
#include "engine/platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "tests/engine/scoped_env.h"
#include "tests/engine/settings_files.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSettingsStore;
using engine::Settings;

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = NewFolder("settings_test");
    ASSERT_FALSE(m_folder.empty());
    // The "data" folder is not made here: the first save has to create it, and a test that writes
    // the file by hand must see to it first.
    m_path = m_folder / "data" / "settings.txt";
  }
  void TearDown() override {
    // With an error code these calls report failure instead of throwing, which matters when a test
    // never made "data".
    std::error_code error;
    fs::permissions(m_folder / "data", fs::perms::owner_all, error);
    fs::remove_all(m_folder, error);
  }
  // A good file with two values, as the app writes it.
  void WriteGoodFile() {
    Settings settings = OpenSettings(m_path);
    settings.SetInt("PlayModeNumber", 1);
    // The number is far outside the range of an int, so it is stored as a string.
    settings.SetString("ReviewOnegaiTime", "-8586238024854775808");
    ASSERT_TRUE(settings.Flush());
  }

  fs::path m_folder, m_path;
};

TEST_F(SettingsFileTest, ValuesRoundTripThroughTheFile) {
  // Tabs and line breaks also structure the file, so a value holding them must be escaped to come
  // back whole. The space after \x01 ends the hex escape, which would otherwise take in the "e" of
  // "end".
  const std::string awkward = "tab\there\nnew line\r\\n 漢字とかな\x01 end";
  {
    Settings settings = OpenSettings(m_path);  // the folder does not exist yet
    EXPECT_TRUE(settings.Values().empty());
    settings.SetInt("Menu4_2_1_Unlock_Count", 7);
    settings.SetInt("min", INT_MIN);
    settings.SetInt("max", INT_MAX);
    settings.SetString("SubMenuNextSceneTitle", awkward);
    // An empty string is a stored value, not a missing key: after the reload HasKey is true and
    // the default is not used.
    settings.SetString("empty", "");
    settings.SetString("キー\twith\ntab", "値");
    settings.SetInt("gone", 3);
    settings.DeleteKey("gone");
    ASSERT_TRUE(settings.Flush());
  }
  // The capture begins after the first save, so it covers the reload alone, which must log
  // nothing.
  engine::LogCapture log;
  Settings settings = OpenSettings(m_path);
  EXPECT_TRUE(log.Records().empty());
  EXPECT_EQ(settings.GetInt("Menu4_2_1_Unlock_Count"), 7);
  EXPECT_EQ(settings.GetInt("min"), INT_MIN);
  EXPECT_EQ(settings.GetInt("max"), INT_MAX);
  EXPECT_EQ(settings.GetString("SubMenuNextSceneTitle"), awkward);
  EXPECT_TRUE(settings.HasKey("empty"));
  EXPECT_EQ(settings.GetString("empty", "default"), "");
  EXPECT_EQ(settings.GetString("キー\twith\ntab"), "値");
  EXPECT_FALSE(settings.HasKey("gone"));
  EXPECT_EQ(settings.GetInt("absent", -1), -1);
  // The other kind reads as the default.
  EXPECT_EQ(settings.GetInt("SubMenuNextSceneTitle", 5), 5);
  EXPECT_EQ(settings.GetString("max", "none"), "none");
  // Six keys were kept: the count, min, max, the title, "empty" and the one with a tab in its
  // name. "gone" was deleted before the flush, and reading "absent" with a default did not add it.
  EXPECT_EQ(settings.Values().size(), 6u);
}

// The review request stores only its date, a string: nothing else makes that save happen.
TEST_F(SettingsFileTest, AStringWrittenAloneReachesTheFile) {
  WriteGoodFile();
  {
    Settings settings = OpenSettings(m_path);
    settings.SetString("ReviewOnegaiTime", "5249086847541217280");
    EXPECT_TRUE(settings.HasPendingChanges());
    ASSERT_TRUE(settings.Flush());
  }
  EXPECT_EQ(OpenSettings(m_path).GetString("ReviewOnegaiTime"), "5249086847541217280");
}

TEST_F(SettingsFileTest, DeletedKeyStaysDeletedAfterReload) {
  WriteGoodFile();
  {
    // The deletion is the only change made here, so it must count as pending by itself for Flush
    // to write the file.
    Settings settings = OpenSettings(m_path);
    settings.DeleteKey("PlayModeNumber");
    ASSERT_TRUE(settings.Flush());
  }
  Settings settings = OpenSettings(m_path);
  EXPECT_FALSE(settings.HasKey("PlayModeNumber"));
  EXPECT_TRUE(settings.HasKey("ReviewOnegaiTime"));
}

// One way to spoil a file: apply gets the whole text of a good file and returns what is to stand
// in its place.
struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
};

TEST_F(SettingsFileTest, UntrustedFileIsSetAsideAndNeverOverwritten) {
  const Damage damages[] = {
      {"truncated at the end", [](const std::string& t) { return t.substr(0, t.size() - 5); }},
      {"cut to its first half", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
      {"end line lost", [](const std::string& t) { return t.substr(0, t.rfind("end\t")); }},
      {"a byte changed",
       [](const std::string& t) {
         std::string s = t;
         // Turns the first 1 that ends a line into a 2. The length stays the same and the file is
         // still text, so its size cannot give the change away.
         s[s.find("1\n")] = '2';
         return s;
       }},
      {"a line added", [](const std::string& t) { return t + "i\tExtra\t1\n"; }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"not text at all",
       [](const std::string&) {
         // The length is given because the bytes include two zeros: 1 + 3 + 2 = 6, where a plain C
         // string would stop after 4. The literal is split so that the E is not read as another
         // hex digit of \x7f.
         return std::string(
             "\x7f"
             "ELF\0\0",
             6);
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Clears the previous case's new file and set-aside copy, so each case starts from a good file
    // alone.
    fs::remove_all(m_folder / "data");
    WriteGoodFile();
    const std::string damaged = damage.apply(ReadFile(m_path));
    WriteFile(m_path, damaged);

    engine::LogCapture log;
    Settings settings = OpenSettings(m_path);
    EXPECT_TRUE(settings.Values().empty());
    // This refers to a value held by the store, so it is usable only while settings lives.
    const std::optional<std::string>& setAside = FileStore(settings).SetAsidePath();
    ASSERT_TRUE(setAside.has_value());
    EXPECT_TRUE(log.Contains(m_path.string()) && log.Contains(*setAside));
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, engine::LogLevel::Error);

    // The good file held 1, so reading 0 at the end proves that the new file is in use, while the
    // set-aside copy must still match the damaged bytes exactly.
    settings.SetInt("PlayModeNumber", 0);
    ASSERT_TRUE(settings.Flush());
    EXPECT_EQ(ReadFile(*setAside), damaged);
    EXPECT_EQ(OpenSettings(m_path).GetInt("PlayModeNumber", -1), 0);
  }
}

TEST_F(SettingsFileTest, SecondSetAsideKeepsTheFirst) {
  // Needed for its folder: WriteFile opens a stream and creates no directories.
  WriteGoodFile();
  WriteFile(m_path, "first bad copy");
  engine::LogCapture log;
  // Opening already moves the bad file aside. If it stayed at the path, the next WriteFile would
  // truncate it and the first copy would be lost.
  Settings first = OpenSettings(m_path);
  WriteFile(m_path, "second bad copy");
  Settings second = OpenSettings(m_path);
  // If neither file was set aside, both names are empty and the inequality check fails.
  const std::string firstAside = FileStore(first).SetAsidePath().value_or("");
  const std::string secondAside = FileStore(second).SetAsidePath().value_or("");
  EXPECT_NE(firstAside, secondAside);
  EXPECT_EQ(ReadFile(firstAside), "first bad copy");
  EXPECT_EQ(ReadFile(secondAside), "second bad copy");
}

TEST_F(SettingsFileTest, MissingFileIsEmptyWithoutError) {
  engine::LogCapture log;
  Settings settings = OpenSettings(m_path);
  EXPECT_TRUE(settings.Values().empty());
  EXPECT_FALSE(FileStore(settings).SetAsidePath().has_value());
  EXPECT_TRUE(log.Records().empty());
}

// A regular file where the folder should be stops every user, root included.
TEST_F(SettingsFileTest, FailedWriteKeepsValuesAndRetries) {
  WriteFile(m_folder / "data", "a file, not a folder");
  engine::LogCapture log;
  Settings settings = OpenSettings(m_path);
  settings.SetInt("Menu1_1_Unlock", 1);
  EXPECT_FALSE(settings.Flush());
  EXPECT_TRUE(settings.HasPendingChanges());
  EXPECT_EQ(settings.GetInt("Menu1_1_Unlock"), 1);
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_TRUE(log.Contains((m_folder / "data").string()));
  EXPECT_FALSE(settings.Flush());
  EXPECT_EQ(log.Records().size(), 1u) << "the same failure is logged once";

  // Once the obstacle is gone, the value still pending from the failed attempts is saved without
  // being set again.
  fs::remove(m_folder / "data");
  EXPECT_TRUE(settings.Flush());
  EXPECT_FALSE(settings.HasPendingChanges());
  EXPECT_EQ(OpenSettings(m_path).GetInt("Menu1_1_Unlock"), 1);
}

TEST(SettingsTest, FlushWritesOnlyPendingChangesOnce) {
  Settings settings(std::make_unique<engine::MemorySettingsStore>());
  // The cast holds because this very type was handed to the constructor above. The store belongs
  // to settings and is only watched here.
  const auto& store = static_cast<const engine::MemorySettingsStore&>(settings.Store());
  // With nothing pending, Flush succeeds without calling the store, so the save count stays 0.
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(store.SaveCount(), 0);
  // A hundred writes fall on ten keys, each keeping its last value: key 9 ends at 99, which is
  // written again below as a change that changes nothing.
  for (int i = 0; i < 100; ++i) settings.SetInt("Menu4_2_" + std::to_string(i % 10) + "_Unlock_Count", i);
  settings.SetString("SelectMainMenuNumber", "x");
  settings.SetInt("SelectMainMenuNumber", 3);  // the kind changes with the value
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(store.SaveCount(), 1);
  // Ten counters and SelectMainMenuNumber, which is one entry although it was set as both kinds.
  EXPECT_EQ(store.Saved().size(), 11u);
  EXPECT_TRUE(settings.Flush());
  // Writing what is already there, or deleting what is absent, changes nothing.
  settings.SetInt("SelectMainMenuNumber", 3);
  settings.SetInt("Menu4_2_9_Unlock_Count", 99);
  settings.DeleteKey("absent");
  EXPECT_FALSE(settings.HasPendingChanges());
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(store.SaveCount(), 1);
}

TEST(SettingsTest, DefaultPathFollowsTheDataFolder) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* path;
  };
  // An absolute XDG_DATA_HOME is used as it is. When it is null or relative, .local/share under
  // HOME takes its place, and with neither usable the path is relative to the working directory.
  const Case cases[] = {{"/data", "/home/kid", "/data/sansu4/settings.txt"},
                        {nullptr, "/home/kid", "/home/kid/.local/share/sansu4/settings.txt"},
                        {"relative", "/home/kid", "/home/kid/.local/share/sansu4/settings.txt"},
                        {"", nullptr, "sansu4/settings.txt"}};
  for (const Case& c : cases) {
    const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(FileSettingsStore::DefaultPath(), c.path);
  }
}

}  // namespace
