#pragma once
// A harness with the app's scenes on a fixed date, and stand-ins registered under the practice
// scenes' names that the menus open, so a test sees which one was loaded and when.
//
//   ShellSceneHarness s;
//   s.OpenMainMenu();                                  // waits until the opening has ended
//   ASSERT_TRUE(s.h.Tap("Canvas/Page1/Menu1/Menu_1_StartButton"));
#include <optional>
#include <string>

#include "engine/platform/date_time.h"
#include "engine/testing/harness.h"

struct ShellSceneHarness {
  static constexpr int kPressFrames = 12;  // the 0.2 s press bounce

  ShellSceneHarness();
  explicit ShellSceneHarness(engine::Harness::Options options);

  // Stores the play mode (none: a first start), loads "StartScene" and lets it start.
  void OpenStartScene(std::optional<int> storedMode);
  // Loads "MainMenuScene" and waits out its opening and the turn to the stored chapter's page.
  void OpenMainMenu();
  // Stores the chapter, loads "SubMenuScene" and waits until its first row has unfolded.
  void OpenSubMenu(int chapter);
  engine::FixedDateService& Dates();
  // The dialog box's m_nDialogType: 0 closed or closing, 1 or 2 open; -1 when the scene has none.
  int DialogType() const;
  // The text and font size of the title curtain, "" and 0 while there is none.
  std::string CurtainTitle() const;
  int CurtainFontSize() const;
  // The back key's quit question on an idle scene: "まだ" only closes it, "おわる" quits.
  void CheckQuitQuestion();

  engine::Harness h;
};
