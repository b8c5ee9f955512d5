#pragma once
// The engine: scenes of objects, the frame, and the services the app runs on.
//
//   engine::Engine world({});                          // memory settings, silent sound
//   world.RegisterScene("StartScene", BuildStartScene);
//   world.LoadSceneNow("StartScene");
//   world.Step(1.0 / 60);                              // one frame
//
// One frame, in this order:
//   1. the clock advances by the frame's delta; root canvases fit the screen;
//   2. OnStart of components not started yet whose object is active (creation order);
//   3. the input events queued since the last frame, in order: a pointer press or release goes
//      through the hit test to its handler (hit_test.h), then every active component's OnGui sees
//      the event; while an advert covers the screen it takes the presses and the back key;
//   4. OnUpdate of every started, active component (creation order);
//   5. tweens and delayed calls (creation order; scheduler.h);
//   6. end of frame: queued destroys (OnDestroy, then the objects go), then a queued scene load
//      (the active scene's objects are destroyed, the new scene is built and its components'
//      OnCreate run), then the stored settings are written if they changed.
// Objects kept across loads survive loads with their tweens and delayed calls.
//
// Lookups go through the active scene's roots in hierarchy order, then the kept objects; they
// include inactive objects. The quiet forms return null; the loud forms (Get...) also log what was
// missing and where it was looked for.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/platform/ads.h"
#include "engine/platform/app_services.h"
#include "engine/platform/date_time.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/ui/input.h"

namespace engine {

class Engine {
 public:
  struct Options {
    std::unique_ptr<engine::Settings> settings;  // default: kept in memory only
    std::unique_ptr<DateService> dates;          // default: the machine's clock
    std::unique_ptr<AudioBackend> audio;         // default: silent
    uint64_t seed = 1;
    int screenWidth = 720, screenHeight = 1280;
  };
  using SceneBuilder = std::function<void(Engine&)>;
  // Builds the template as a new root object and returns it.
  using TemplateBuilder = std::function<SceneObject&(Engine&)>;

  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the app runs on (the latest one created that still exists).
  static Engine& Current();

  // Registries
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  void RegisterTemplate(std::string path, TemplateBuilder builder);

  // Objects. Without a parent, a new object is a root of the active scene.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& CreateUiObject(std::string name, SceneObject* parent = nullptr);
  // A new copy of a registered template, under `parent` with its own local values; its
  // components' OnCreate have run when this returns. Null (logged) for an unknown path.
  SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
  // A copy of a live object with its current state, appended as the last child of `parent`.
  SceneObject& Copy(const SceneObject& original, SceneObject& parent);
  // Destroyed at the end of the frame (or at the next FlushDestroys(), when no frame runs).
  void Destroy(SceneObject& object);
  void FlushDestroys();
  // Leaves its parent at once (so later siblings move up), and is destroyed at the end of the frame.
  void DestroyDetached(SceneObject& object);
  // Makes the object a root that survives scene loads.
  void KeepAcrossLoads(SceneObject& object);

  // Scenes
  // Loads at the end of the frame (at once, when no frame runs); the last request wins. A load
  // asked for while a scene is being built waits for the end of the next frame.
  void LoadScene(std::string_view name);
  void ReloadScene() { LoadScene(m_activeScene); }
  const std::string& ActiveSceneName() const { return m_activeScene; }
  // How many scenes have been loaded (a painter redraws the whole screen after a load).
  uint64_t SceneLoads() const { return m_sceneLoads; }

  // Lookups
  SceneObject* FindObject(std::string_view name) const;
  SceneObject* GetObject(std::string_view name, std::string_view lookingFrom = {}) const;
  // "Root/child/grandchild", from a root; a step may end in "[i]" (see SceneObject::FindPath).
  SceneObject* FindPath(std::string_view path) const;
  template <class T>
  T* FindComponent() const;
  // Active scene roots, then kept objects.
  std::vector<SceneObject*> Roots() const;
  // Visits the same roots in the same order without making a list (a visit must not add or
  // remove roots).
  template <class F>
  void ForEachRoot(F&& visit) const;

  // The frame
  void Step(double delta);
  // Counts the changes to anything drawn: objects made, destroyed or moved in the hierarchy,
  // their activity, transforms and rects, the state of their drawing components (and whether
  // they are enabled), canvases and canvas groups, and the screen size. A painter that saw the
  // same count has nothing new to draw, unless something it drew moves with the clock alone (a
  // playing particle burst) or the adverts changed.
  uint64_t DrawRevision() const { return m_drawRevision; }
  void NoteDrawChange() { ++m_drawRevision; }

  // Services
  engine::Clock& Clock() { return m_clock; }
  Scheduler& Timers() { return m_timers; }
  engine::Input& Input() { return m_input; }
  engine::Settings& Settings() { return *m_settings; }
  Random& QuestionRandom() { return m_questionRandom; }
  Random& EffectRandom() { return m_effectRandom; }
  DateService& Dates() { return *m_dates; }
  AudioBackend& Audio() { return *m_audio; }
  ClipLibrary& Clips() { return m_clips; }
  engine::Ads& Ads() { return m_ads; }
  AppServices& App() { return m_app; }
  // Replaces the sound backend (the window app opens the device after the engine exists).
  void SetAudio(std::unique_ptr<AudioBackend> audio);

  // Internal: components register here for their hooks.
  void Track(Component& c);
  void BeginConstruction() { ++m_constructionDepth; }
  void EndConstruction();
  // Whole-screen input swallowers above every scene (the interstitial advert); the presentation
  // layer registers its close button handling through this.
  using ModalInputHandler = std::function<bool(const GuiEvent&)>;
  void SetModalInputHandler(ModalInputHandler handler) { m_modalInput = std::move(handler); }

 private:
  friend class SceneObject;
  void RunStarts();
  void DispatchInput();
  void RoutePointer(const GuiEvent& e);
  void RunUpdates();
  void EndOfFrame();
  void DestroyNow(SceneObject& object);
  void DoLoad(const std::string& name);
  void FitCanvases();
  // Drops the components that are gone from the list the input events walk.
  void SweepComponents();
  void NotifyDestroy(SceneObject& object);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
  std::vector<std::unique_ptr<SceneObject>>& RootListOf(const SceneObject& root);

  engine::Clock m_clock;
  Scheduler m_timers;
  engine::Input m_input;
  std::unique_ptr<engine::Settings> m_settings;
  std::unique_ptr<DateService> m_dates;
  // Before the backend: a mixer plays the library's samples in place, so they must outlive it.
  ClipLibrary m_clips;
  std::unique_ptr<AudioBackend> m_audio;
  Random m_questionRandom;
  Random m_effectRandom;
  engine::Ads m_ads;
  AppServices m_app;

  std::map<std::string, SceneBuilder, std::less<>> m_scenes;
  std::map<std::string, TemplateBuilder, std::less<>> m_templates;
  std::string m_activeScene;
  std::string m_pendingLoad;
  uint64_t m_sceneLoads = 0;
  uint64_t m_drawRevision = 0;
  // The screen size and draw revision the root canvases were last fitted at.
  int m_fittedWidth = 0, m_fittedHeight = 0;
  uint64_t m_fittedRevision = ~0ull;
  std::vector<std::unique_ptr<SceneObject>> m_sceneRoots;
  std::vector<std::unique_ptr<SceneObject>> m_keptRoots;
  std::vector<Ref<SceneObject>> m_destroyQueue;

  std::vector<Ref<Component>> m_components;  // creation order
  // Those that may do something in OnUpdate (creation order): a component leaves it at its first
  // OnUpdate when that is the base one.
  std::vector<Ref<Component>> m_updaters;
  std::vector<Ref<Component>> m_pendingStart;
  std::vector<Ref<Component>> m_pendingCreate;
  int m_constructionDepth = 0;
  bool m_inFrame = false;
  Ref<SceneObject> m_pressed;  // the handler that took the pointer press
  ModalInputHandler m_modalInput;
  Engine* m_previous;  // the engine that was current before this one
};

template <class F>
void Engine::ForEachRoot(F&& visit) const {
  for (const auto& r : m_sceneRoots) visit(*r);
  for (const auto& r : m_keptRoots)
    if (!r->IsPendingDestroy()) visit(*r);
}

template <class T>
T* Engine::FindComponent() const {
  for (SceneObject* root : Roots())
    if (T* t = root->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}

}  // namespace engine
