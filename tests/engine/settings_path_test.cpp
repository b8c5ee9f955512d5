// What lies at the settings path when it is not a plain readable file: a FIFO, a socket, a folder
// or a device is left alone and never waited on, a link is written through to the file it names,
// a file we may not read is left untouched, a damaged file in a read-only folder waits to be moved
// aside, and stale temporary copies are removed. The cases that could block run in a child
// process under a time limit (a blocking open fails them rather than hanging the suite), and where
// permissions matter as an unprivileged user even when the tests run as root.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/testing/harness.h"
#include "tests/engine/settings_files.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSettingsStore;
using engine::Settings;

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process, as "nobody" when `unprivileged` and the tests run as root, and
// returns what it returns ("" for a pass, else what went wrong), or how the child failed to finish.
std::string InChild(const std::function<std::string()>& body, bool unprivileged = false) {
  tests::ChildProcess child([&] {
    std::string result = "cannot become an unprivileged user";
    if (!unprivileged || ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)) result = body();
    if (result.empty()) result = "ok";
    const ssize_t ignored = ::write(STDERR_FILENO, result.data(), result.size());
    (void)ignored;
    return 0;
  });
  const std::string end = child.End();
  if (end != "exit 0") return "the child ended with " + end + " after saying \"" + child.Output() + "\"";
  return child.Output() == "ok" ? "" : child.Output();
}

// The names in a folder, sorted, for "nothing was added or removed".
std::string Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string all;
  for (const std::string& n : names) all += n + " ";
  return all;
}

// A Unix socket bound at `path`; the name stays when the socket is closed.
void MakeSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

class SettingsPathTest : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = NewFolder("settings_path_test");
    ASSERT_FALSE(m_folder.empty());
    m_data = m_folder / "data";
    m_path = m_data / "settings.txt";
    fs::create_directories(m_data);
    // An unprivileged child must reach the folder and may own it.
    fs::permissions(m_folder, fs::perms::all);
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(m_data.c_str(), kNobody, kNobody), 0);
    }
  }
  void TearDown() override {
    std::error_code error;
    fs::permissions(m_data, fs::perms::owner_all, error);
    fs::remove_all(m_folder, error);
  }
  // A good file as the app writes it, owned by the unprivileged user when the tests run as root.
  void WriteGoodFile() {
    Settings settings = OpenSettings(m_path);
    settings.SetInt("PlayModeNumber", 1);
    settings.SetInt("Menu4_2_1_Unlock_Count", 3);
    ASSERT_TRUE(settings.Flush());
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(m_path.c_str(), kNobody, kNobody), 0);
    }
  }

  fs::path m_folder, m_data, m_path;
};

TEST_F(SettingsPathTest, WhatIsNoRegularFileIsLeftAloneAndNotWaitedOn) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a FIFO, not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "is a folder, not a regular file"},
      {"a socket", [](const fs::path& p) { MakeSocket(p); }, "is a socket, not a regular file"},
      {"a loop of links", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "symbolic links"},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a device, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_path);
    c.make(m_path);
    const std::string before = Listing(m_data);
    EXPECT_EQ(InChild([&]() -> std::string {
                engine::LogCapture log;
                Settings settings = OpenSettings(m_path);
                if (!settings.Values().empty()) return "values read";
                if (!log.Contains(c.said)) return "no clear log line";
                settings.SetInt("PlayModeNumber", 0);
                if (settings.Flush()) return "saved over it";
                if (FileStore(settings).SetAsidePath()) return "moved aside";
                return "";
              }),
              "");
    EXPECT_EQ(Listing(m_data), before);
  }
  EXPECT_TRUE(fs::is_symlink(m_path));
  EXPECT_EQ(fs::read_symlink(m_path), "/dev/zero");
}

// The link stays a link, the progress goes to the file it names (made when missing, moved aside
// when damaged), and the save's temporary copy lives beside that file, never beside the link.
TEST_F(SettingsPathTest, ALinkIsWrittenThroughToTheFileItNames) {
  const fs::path elsewhere = m_folder / "elsewhere";
  const fs::path named = elsewhere / "real.txt";
  struct Case {
    const char* what;
    std::function<void()> make;  // what the link names
    int before;                  // PlayModeNumber read through the link, -1 for none
    bool damaged;
  };
  const Case cases[] = {
      {"a link to a good file",
       [&] {
         Settings good = OpenSettings(named);
         good.SetInt("PlayModeNumber", 1);
         ASSERT_TRUE(good.Flush());
       },
       1, false},
      {"a dangling link", [] {}, -1, false},
      {"a link to a damaged file", [&] { WriteFile(named, "damaged"); }, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_path);
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    c.make();
    fs::create_symlink("../elsewhere/real.txt", m_path);

    engine::LogCapture log;
    Settings settings = OpenSettings(m_path);
    EXPECT_EQ(settings.GetInt("PlayModeNumber", -1), c.before);
    settings.SetInt("PlayModeNumber", 2);
    ASSERT_TRUE(settings.Flush());

    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(fs::read_symlink(m_path), "../elsewhere/real.txt");
    EXPECT_EQ(Listing(m_data), "settings.txt ");
    EXPECT_EQ(OpenSettings(named).GetInt("PlayModeNumber", -1), 2);
    const std::optional<std::string>& aside = FileStore(settings).SetAsidePath();
    EXPECT_EQ(aside.has_value(), c.damaged);
    if (aside) {
      EXPECT_TRUE(fs::equivalent(fs::path(*aside).parent_path(), elsewhere));
      EXPECT_EQ(ReadFile(*aside), "damaged");
    } else {
      EXPECT_EQ(Listing(elsewhere), "real.txt ");
    }
  }
}

// A link into a folder that is not there (a drive not mounted): the app runs on the defaults,
// says why the save fails, keeps the progress in memory and makes no folder over there.
TEST_F(SettingsPathTest, ALinkIntoAMissingFolderRunsOnTheDefaults) {
  fs::create_symlink(m_folder / "unmounted" / "real.txt", m_path);
  engine::LogCapture log;
  Settings settings = OpenSettings(m_path);
  EXPECT_TRUE(settings.Values().empty());
  settings.SetInt("PlayModeNumber", 2);
  EXPECT_FALSE(settings.Flush());
  EXPECT_EQ(settings.GetInt("PlayModeNumber"), 2);
  EXPECT_TRUE(log.Contains((m_folder / "unmounted").string()));
  EXPECT_FALSE(fs::exists(m_folder / "unmounted"));
  EXPECT_TRUE(fs::is_symlink(m_path));
}

TEST_F(SettingsPathTest, TheHarnessStartsOnAFifoInsteadOfWaitingForAWriter) {
  ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0);
  EXPECT_EQ(InChild([&]() -> std::string {
              engine::Harness::Options options;
              options.settingsPath = m_path.string();
              engine::Harness h(std::move(options));
              h.Settings().SetInt("PlayModeNumber", 0);
              h.Frames(2);
              return h.Log().Contains("is a FIFO") ? "" : "no clear log line";
            }),
            "");
  struct stat info {};
  ASSERT_EQ(::lstat(m_path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SettingsPathTest, AFileWeMayNotReadIsLeftUntouchedAndNothingIsSaved) {
  WriteGoodFile();
  const std::string good = ReadFile(m_path);
  fs::permissions(m_path, fs::perms::none);
  const std::string before = Listing(m_data);
  EXPECT_EQ(InChild(
                [&]() -> std::string {
                  engine::LogCapture log;
                  Settings settings = OpenSettings(m_path);
                  if (!settings.Values().empty()) return "values read";
                  if (!log.Contains("cannot be opened") || !log.Contains("leaving it as it is"))
                    return "no clear log line";
                  settings.SetInt("PlayModeNumber", 0);
                  if (settings.Flush()) return "saved over it";
                  if (settings.Flush()) return "saved over it at the second try";
                  return log.Records().size() == 1 ? "" : "logged more than once";
                },
                true),
            "");
  EXPECT_EQ(Listing(m_data), before);
  EXPECT_EQ(fs::status(m_path).permissions(), fs::perms::none);
  fs::permissions(m_path, fs::perms::owner_read);
  EXPECT_EQ(ReadFile(m_path), good) << "the progress is still on disk";
}

// A damaged file that cannot be moved aside yet (its folder is read-only) stays, and nothing
// replaces it until it has been moved aside.
TEST_F(SettingsPathTest, ADamagedFileInAReadOnlyFolderWaitsUntilItCanBeMovedAside) {
  WriteFile(m_path, "damaged");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(m_path.c_str(), kNobody, kNobody), 0);
  }
  std::string setAside;
  EXPECT_EQ(InChild(
                [&]() -> std::string {
                  fs::permissions(m_data, fs::perms::owner_read | fs::perms::owner_exec);
                  engine::LogCapture log;
                  Settings settings = OpenSettings(m_path);
                  if (!log.Contains("cannot be moved")) return "no clear log line";
                  settings.SetInt("PlayModeNumber", 0);
                  if (settings.Flush()) return "saved over it";
                  if (ReadFile(m_path) != "damaged") return "changed in place";
                  fs::permissions(m_data, fs::perms::owner_all);
                  if (!settings.Flush()) return "not saved once the folder is writable";
                  const std::optional<std::string>& aside = FileStore(settings).SetAsidePath();
                  if (!aside || ReadFile(*aside) != "damaged") return "the damaged copy is lost";
                  return "";
                },
                true),
            "");
  EXPECT_EQ(OpenSettings(m_path).GetInt("PlayModeNumber", -1), 0);
}

TEST_F(SettingsPathTest, StaleTemporaryCopiesOfOurSavesAreRemovedAtStart) {
  WriteGoodFile();
  const auto make = [&](const std::string& name, int ageSeconds) {
    WriteFile(m_data / name, "half a save");
    const timespec then{std::time(nullptr) - ageSeconds, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, (m_data / name).c_str(), times, 0), 0);
  };
  make("settings.txt.tmp-a1B2c3", 120);  // a killed save: removed
  make("settings.txt.tmp-Z9y8X7", 5);    // maybe a save that is still running: kept
  make("settings.txt.tmp-short", 120);   // not a name a save makes: kept
  make("other.txt.tmp-a1B2c3", 120);     // another file's: kept
  fs::create_symlink(m_data / "other.txt.tmp-a1B2c3", m_data / "settings.txt.tmp-L1nk00");  // not a file: kept
  const timespec old{std::time(nullptr) - 120, 0};
  const timespec times[2] = {old, old};
  ASSERT_EQ(::utimensat(AT_FDCWD, (m_data / "settings.txt.tmp-L1nk00").c_str(), times, AT_SYMLINK_NOFOLLOW), 0);

  engine::LogCapture log;
  Settings settings = OpenSettings(m_path);
  EXPECT_EQ(settings.GetInt("Menu4_2_1_Unlock_Count"), 3);
  EXPECT_EQ(
      Listing(m_data),
      "other.txt.tmp-a1B2c3 settings.txt settings.txt.tmp-L1nk00 settings.txt.tmp-Z9y8X7 settings.txt.tmp-short ");
  EXPECT_TRUE(log.Contains("settings.txt.tmp-a1B2c3"));
}

}  // namespace
