#pragma once
// The headless harness: an engine on a stepped clock, with a recording sound backend, memory or
// file settings and a seeded random source, driven as a child would drive the app.
//
//   engine::Harness h;                         // register scenes on h.World() first
//   h.Load("StartScene");
//   h.Wait(1.0);                               // 60 frames of exactly 1/60 s
//   ASSERT_TRUE(h.Tap("Canvas/StartButton"));  // through the real hit test
//   EXPECT_EQ(h.TextOf("Canvas/Title"), "...");
//
// Tap presses and releases in one frame at the centre of the object's rect. It fails, with the
// reason in Error(), when the object is missing or hidden, or when the press would reach another
// object (something covers it) or nothing at all.
//
// Shot("frame.png") draws the current frame, stand-in adverts included, as the window would show
// it, and writes it as a PNG. While the stand-in interstitial covers the screen it takes every
// press and the back key (advert_input.h); CloseAdvert() taps its close button.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/recording_audio_backend.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace engine {

class CairoOffscreen;

class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  struct Options {
    uint64_t seed = 1;
    int width = 720, height = 1280;
    std::string settingsPath;            // empty: settings in memory
    std::unique_ptr<DateService> dates;  // empty: a fixed date, 2026-04-01 09:00
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();

  Engine& World() { return *m_world; }
  RecordingAudioBackend& Sounds() { return *m_sounds; }
  LogCapture& Log() { return m_log; }
  engine::Settings& Settings() { return m_world->Settings(); }
  const std::string& Error() const { return m_error; }

  void Load(std::string_view scene);
  void Frames(int count);
  // Steps whole frames until `seconds` have passed (rounded to the nearest frame).
  void Wait(double seconds);
  double Time() const { return m_world->Clock().Time(); }

  bool Tap(std::string_view path);
  // Taps the pressable object whose own text, or a label child's, reads `text` (tags ignored):
  // the first one a person could tap (its label drawn, not fully transparent, and a press at its
  // centre reaching it), else the first active one, whose tap then fails with the reason.
  bool TapText(std::string_view text);
  bool Press(std::string_view path);
  void PressAt(float x, float y);
  void Release();
  void Move(float x, float y);
  void Back();
  // Taps the close button of the interstitial on screen; false when none shows.
  bool CloseAdvert();
  bool Shot(std::string_view file);

  SceneObject* Find(std::string_view path) const { return m_world->FindPath(path); }
  // The path of the first object whose text reads `text` (tags ignored), or "".
  std::string FindText(std::string_view text) const;
  // The text of the object at `path` (tags kept), or "" when it has none.
  std::string TextOf(std::string_view path) const;
  // One line per object: path, active flag, scale, world position, rect size and text (escaped:
  // escaped_text.h).
  std::string Dump(std::string_view path = {}) const;

 private:
  bool Aim(std::string_view path, Vec2& at);
  void Fail(std::string message);

  LogCapture m_log;
  std::unique_ptr<Engine> m_world;
  RecordingAudioBackend* m_sounds;              // not owned: the engine owns its backend
  std::unique_ptr<CairoOffscreen> m_offscreen;  // made at the first shot
  Vec2 m_pointer;
  std::string m_error;
};

}  // namespace engine
