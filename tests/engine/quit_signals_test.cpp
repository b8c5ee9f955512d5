// A closed terminal or a logout (SIGHUP), or SIGTERM: the window and the script runner end the
// ordinary way, with their progress on disk, instead of dying by the signal. The window exits 0;
// the runner exits with the signal's usual status, so a script cut short never passes.
// Each runs as a child process, signalled while it runs.
#include "app/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/app_options.h"
#include "app/headless_runner.h"
#include "app/window_app.h"
#include "tests/engine/settings_files.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;

class QuitSignalsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = NewFolder("quit_signals_test");
    ASSERT_FALSE(m_folder.empty());
    m_options.settings = (m_folder / "settings.txt").string();
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(m_folder, error);
  }

  fs::path m_folder;
  app::AppOptions m_options;
};

TEST_F(QuitSignalsTest, TheWindowSavesAndExitsOnAQuitSignal) {
  for (const int signal : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    {
      engine::Settings stored = OpenSettings(m_options.settings);
      stored.SetInt("Menu1_1_Unlock", 1);
      ASSERT_TRUE(stored.Flush());
    }
    tests::ChildProcess window([&] {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("SANSU4_FRAME_TIMING", "1", 1);  // says when its frames run
      app::CatchQuitSignals();
      return app::RunWindow(m_options);
    });
    ASSERT_TRUE(window.WaitForOutput("first frame presented")) << window.Output();
    window.Signal(signal);
    EXPECT_EQ(window.End(), "exit 0") << window.Output();
    EXPECT_EQ(OpenSettings(m_options.settings).GetInt("Menu1_1_Unlock"), 1);
  }
}

// The runner stops between two commands: what the script stored so far is on disk, what follows
// never runs, and it says why it stopped, with a status that is no pass.
TEST_F(QuitSignalsTest, TheScriptRunnerSavesAndExitsOnAQuitSignal) {
  const fs::path script = m_folder / "script.txt";
  std::string lines = "set-setting Menu1_1_Unlock 1\nframes 1\n";
  for (int i = 0; i < 10000; ++i) lines += "frames 60\n";  // far longer than the signal takes
  WriteFile(script, lines + "set-setting Menu1_2_Unlock 1\n");
  m_options.headless = true;
  m_options.script = script.string();
  for (const int signal : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    fs::remove(m_options.settings);
    tests::ChildProcess runner([&] {
      app::CatchQuitSignals();
      return app::RunHeadless(m_options);
    });
    ASSERT_TRUE(runner.WaitFor([&] { return OpenSettings(m_options.settings).GetInt("Menu1_1_Unlock") == 1; }));
    runner.Signal(signal);
    EXPECT_EQ(runner.End(), "exit " + std::to_string(128 + signal)) << runner.Output();
    EXPECT_NE(runner.Output().find(signal == SIGHUP ? "stopped by SIGHUP" : "stopped by SIGTERM"), std::string::npos);
    EXPECT_FALSE(OpenSettings(m_options.settings).HasKey("Menu1_2_Unlock")) << "it ran to the end";
  }
}

}  // namespace
