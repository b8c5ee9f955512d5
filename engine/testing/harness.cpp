/*
 * Drives an engine by queuing input and stepping whole frames, then reads the scene back as paths,
 * texts and dump lines. Tap, TapText and Press go through Aim, which resolves the path and refuses
 * a target that a press would not reach before any input is queued; PressAt, Move and Release use
 * raw coordinates without that check. m_pointer carries the last pointer position from one call to
 * the next, so Press, Move, Release makes a drag. Reasons for failure are left in m_error, and
 * later calls clear or replace them, so read it straight after a false result.
 */
#include "engine/testing/harness.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/render/advert_input.h"
#include "engine/render/advert_layout.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/testing/escaped_text.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Takes the options by reference because the date service is moved out of them. `sounds` comes
// back as a plain pointer into the backend, which the engine owns from here on, so it lives no
// longer than the engine.
std::unique_ptr<Engine> MakeEngine(Harness::Options& o, RecordingAudioBackend*& sounds) {
  Engine::Options eo;
  eo.seed = o.seed;
  eo.screenWidth = o.width;
  eo.screenHeight = o.height;
  if (!o.settingsPath.empty())
    eo.settings = std::make_unique<engine::Settings>(std::make_unique<FileSettingsStore>(o.settingsPath));
  eo.dates = o.dates ? std::move(o.dates) : std::make_unique<FixedDateService>(DateTime::FromCivil(2026, 4, 1, 9));
  // The backend reads the clock of the engine it belongs to, which exists by the time it plays.
  auto recording = std::make_unique<RecordingAudioBackend>([] { return Engine::Current().Clock().Time(); });
  // Taken before the move below, which leaves `recording` null.
  sounds = recording.get();
  eo.audio = std::move(recording);
  auto world = std::make_unique<Engine>(std::move(eo));
  // The clip library is part of the engine, so it can only be handed over once the engine exists.
  sounds->SetLibrary(&world->Clips());
  return world;
}

// Rounds to hundredths, then %g drops trailing zeros: 0.333 prints as 0.33 and 1 as 1. %g keeps
// six significant digits, so 12345.67 comes out as 12345.7.
std::string Format(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g,%g,%g)", std::round(v.x * 100) / 100, std::round(v.y * 100) / 100,
                std::round(v.z * 100) / 100);
  return buf;
}

std::string Format(Vec2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%g,%g)", std::round(v.x * 100) / 100, std::round(v.y * 100) / 100);
  return buf;
}

// The object's own text wins over its children's. Only direct children are searched, in sibling
// order, and inactive ones are not skipped.
const Text* LabelOf(const SceneObject& o) {
  if (const Text* t = o.GetComponent<Text>()) return t;
  for (int i = 0; i < o.ChildCount(); ++i)
    if (const Text* t = o.Child(i)->GetComponent<Text>()) return t;
  return nullptr;
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

// MakeEngine fills m_sounds while m_world is being initialised. m_sounds is declared after
// m_world, so giving it an initializer of its own would overwrite the pointer afterwards.
Harness::Harness(Options options) : m_world(MakeEngine(options, m_sounds)) { InstallAdvertInput(*m_world); }

// Defined here, where CairoOffscreen is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Harness::~Harness() = default;

void Harness::Fail(std::string message) { m_error = std::move(message); }

void Harness::Load(std::string_view scene) { m_world->LoadScene(scene); }

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) m_world->Step(kFrame);
}

// 0.02 s is 1.2 frames and steps one; anything under half a frame steps none.
void Harness::Wait(double seconds) { Frames(static_cast<int>(std::llround(seconds / kFrame))); }

bool Harness::Aim(std::string_view path, Vec2& at) {
  m_error.clear();
  SceneObject* target = m_world->FindPath(path);
  if (!target) {
    Fail("no object at " + std::string(path));
    return false;
  }
  // Checks the target and then each ancestor, so the message names the nearest object that hides
  // it. A z scale of 0 is allowed, since z does not affect drawing.
  for (const SceneObject* o = target; o; o = o->Parent()) {
    const Vec3 scale = o->LocalScale();
    if (!o->ActiveSelf() || scale.x == 0 || scale.y == 0) {
      Fail(std::string(path) + " cannot be hit: " + o->Path() + (o->ActiveSelf() ? " is scaled to 0" : " is inactive"));
      return false;
    }
  }
  SceneObject* handler = PointerHandlerOf(target);
  if (!handler) {
    Fail(std::string(path) + " does not take presses");
    return false;
  }
  at = ScreenCentreOf(*m_world, *target);
  SceneObject* hit = HitGraphic(*m_world, at.x, at.y);
  SceneObject* reached = PointerHandlerOf(hit);
  // Handlers are compared, not objects: the graphic under the point may differ from the target as
  // long as both lead to the same handler. With a hit but no handler, the press would end at that
  // graphic.
  if (reached != handler) {
    if (!hit) {
      Fail(std::string(path) + " cannot be hit (hidden, scaled to 0 or off screen)");
    } else {
      Fail("the press on " + std::string(path) + " would go to " +
           (reached ? reached->Path() : hit->Path() + " (which swallows it)"));
    }
    return false;
  }
  return true;
}

// When Aim refuses, nothing is queued and no frame passes. Otherwise both events are queued before
// the single step, so the engine gets them in the same frame.
bool Harness::Tap(std::string_view path) {
  Vec2 at;
  if (!Aim(path, at)) return false;
  m_world->Input().QueuePointerDown(at.x, at.y);
  m_world->Input().QueuePointerUp(at.x, at.y);
  m_pointer = at;
  Frames(1);
  return true;
}

bool Harness::TapText(std::string_view text) {
  struct Candidate {
    std::string path;
    const Text* label;
  };
  // The label pointers are used only before Tap steps a frame, as a frame may destroy objects. The
  // tap itself goes by path.
  std::vector<Candidate> candidates;
  for (SceneObject* root : m_world->Roots()) {
    root->Walk([&](SceneObject& o) {
      // Skips this object only; Walk still visits its descendants, and they fail the same test.
      if (!o.ActiveInHierarchy()) return;
      bool pressable = false;
      for (const auto& c : o.Components()) pressable = pressable || c->HandlesPointer();
      const Text* label = pressable ? LabelOf(o) : nullptr;
      if (!label || StripRichText(label->GetText()) != text) return;
      candidates.push_back({o.Path(), label});
    });
  }
  if (candidates.empty()) {
    Fail("nothing pressable reads \"" + std::string(text) + "\"");
    return false;
  }
  // A hidden copy of a label (a panel kept at alpha 0, a button under a dialog) can stand ahead
  // of the one on screen: take the first whose label is drawn and that a press would reach. When
  // none is, the first is tapped as before: a transparent one still takes the press, a covered
  // one fails naming what covers it.
  const std::vector<DrawItem> drawn = BuildDrawList(*m_world);
  // The two alphas are multiplied, so a label counts as hidden when either is 0: an item at 0.5
  // with a colour alpha of 0 gives 0. A label without a draw item is hidden too.
  auto shows = [&](const Candidate& c) {
    for (const DrawItem& item : drawn)
      if (item.drawable == c.label && item.alpha * c.label->GetColor().a > 0) return true;
    return false;
  };
  Vec2 at;
  // Aim serves as a probe here. Tap aims again and clears m_error first, so reasons left by
  // rejected candidates do not survive.
  for (const Candidate& c : candidates)
    if (shows(c) && Aim(c.path, at)) return Tap(c.path);
  return Tap(candidates.front().path);
}

bool Harness::Press(std::string_view path) {
  Vec2 at;
  if (!Aim(path, at)) return false;
  PressAt(at.x, at.y);
  return true;
}

// The pointer stays down after this frame until Release queues the up event.
void Harness::PressAt(float x, float y) {
  m_pointer = {x, y};
  m_world->Input().QueuePointerDown(x, y);
  Frames(1);
}

// Lets go where the last press, move or tap left the pointer.
void Harness::Release() {
  m_world->Input().QueuePointerUp(m_pointer.x, m_pointer.y);
  Frames(1);
}

void Harness::Move(float x, float y) {
  m_pointer = {x, y};
  m_world->Input().QueuePointerMove(x, y);
  Frames(1);
}

void Harness::Back() {
  m_world->Input().QueueKeyDown(GuiEvent::kEscape);
  m_world->Input().QueueKeyUp(GuiEvent::kEscape);
  Frames(1);
}

bool Harness::CloseAdvert() {
  m_error.clear();
  if (!m_world->Ads().IsModalShowing()) {
    Fail("no advert is showing");
    return false;
  }
  // The button's place is computed from the screen size, not looked up by scene path, so Aim is
  // not involved. True means the tap was sent; whether the advert has gone is not checked.
  const ScreenRect close = InterstitialCloseRect(m_world->App().ScreenWidth(), m_world->App().ScreenHeight());
  m_pointer = {(close.x0 + close.x1) / 2, (close.y0 + close.y1) / 2};
  m_world->Input().QueuePointerDown(m_pointer.x, m_pointer.y);
  m_world->Input().QueuePointerUp(m_pointer.x, m_pointer.y);
  Frames(1);
  return true;
}

// Steps no frame, so the picture shows the state the last call left.
bool Harness::Shot(std::string_view file) {
  m_error.clear();
  if (!m_offscreen) m_offscreen = std::make_unique<CairoOffscreen>();
  std::string error;
  if (m_offscreen->SavePng(*m_world, std::string(file), error)) return true;
  Fail(error);
  return false;
}

std::string Harness::FindText(std::string_view text) const {
  std::string found;
  for (SceneObject* root : m_world->Roots()) {
    root->Walk([&](SceneObject& o) {
      const Text* t = o.GetComponent<Text>();
      // Walk cannot be stopped early, so the empty check keeps the first match from being
      // overwritten. Inactive objects count here, unlike in TapText.
      if (found.empty() && t && StripRichText(t->GetText()) == text) found = o.Path();
    });
    if (!found.empty()) break;
  }
  return found;
}

std::string Harness::TextOf(std::string_view path) const {
  const SceneObject* o = m_world->FindPath(path);
  const Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->GetText() : std::string();
}

// Inactive objects are listed as well. An empty path dumps the roots in order; a path that finds
// nothing gives an empty string, not an error.
std::string Harness::Dump(std::string_view path) const {
  std::ostringstream out;
  auto line = [&](SceneObject& o) {
    out << o.Path() << " active=" << (o.ActiveInHierarchy() ? 1 : 0) << " scale=" << Format(o.LocalScale())
        << " pos=" << Format(o.Position()) << " size=" << Format(o.RectSize());
    if (const Text* t = o.GetComponent<Text>()) out << " text=\"" << EscapedText(t->GetText()) << "\"";
    out << "\n";
  };
  if (!path.empty()) {
    if (SceneObject* o = m_world->FindPath(path)) o->Walk(line);
    return out.str();
  }
  for (SceneObject* root : m_world->Roots()) root->Walk(line);
  return out.str();
}

}  // namespace engine
