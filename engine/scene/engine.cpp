/*
 * Owns the object trees and drives them frame by frame. Step() fits canvases, then runs starts,
 * input, updates and timers, and leaves queued destroys and a requested scene load to the end of
 * the frame. Components enter through Track() into lists of handles, which can go empty while a
 * list is being walked, so the loops fetch the component anew at each step. While a tree is being
 * built, OnCreate calls wait for the outermost EndConstruction(). Changes to the trees are noted
 * in the draw revision, which FitCanvases() compares to skip needless work.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/silent_audio_backend.h"
#include "engine/platform/log.h"
#include "engine/scene/path.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {
// The engine constructed last. Each one remembers its predecessor and puts it back when destroyed,
// so nested engines must go in reverse order of creation.
Engine* g_current = nullptr;
}

// A service left null in the options gets a default, so the rest of the class can use m_settings
// and m_audio without a null check. SetAudio() keeps to the same rule.
Engine::Engine(Options options)
    : m_settings(options.settings ? std::move(options.settings)
                                  : std::make_unique<engine::Settings>(std::make_unique<MemorySettingsStore>())),
      m_dates(options.dates ? std::move(options.dates) : std::make_unique<SystemDateService>()),
      m_audio(options.audio ? std::move(options.audio) : std::make_unique<SilentAudioBackend>()),
      m_questionRandom(options.seed),
      // A stream of its own, so that effects never change which questions are drawn.
      m_effectRandom(options.seed ^ 0x9e3779b97f4a7c15ull),
      m_previous(g_current) {
  m_app.SetScreenSize(options.screenWidth, options.screenHeight);
  g_current = this;
}

Engine::~Engine() {
  // Everything goes, with OnDestroy, before the services it may still use.
  for (auto& root : m_sceneRoots) NotifyDestroy(*root);
  for (auto& root : m_keptRoots) NotifyDestroy(*root);
  // Objects are freed only after OnDestroy has run over both lists, so a handler can still reach
  // objects in other trees.
  m_sceneRoots.clear();
  m_keptRoots.clear();
  m_settings->Flush();
  g_current = m_previous;
}

Engine& Engine::Current() {
  assert(g_current && "no engine exists");
  return *g_current;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { m_scenes[std::move(name)] = std::move(builder); }
bool Engine::HasScene(std::string_view name) const { return m_scenes.find(name) != m_scenes.end(); }
void Engine::RegisterTemplate(std::string path, TemplateBuilder builder) {
  m_templates[std::move(path)] = std::move(builder);
}

// --- objects -------------------------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name), false);
  // Taken before the pointer is moved into a list. The object itself stays at its heap address,
  // even when that list grows.
  SceneObject& ref = *object;
  NoteDrawChange();
  if (parent) {
    object->m_parent = parent;
    parent->m_children.push_back(std::move(object));
  } else {
    m_sceneRoots.push_back(std::move(object));
  }
  return ref;
}

SceneObject& Engine::CreateUiObject(std::string name, SceneObject* parent) {
  SceneObject& o = CreateObject(std::move(name), parent);
  o.m_isRect = true;
  o.m_sizeDelta = {100, 100};
  return o;
}

SceneObject* Engine::Instantiate(std::string_view path, SceneObject* parent) {
  auto it = m_templates.find(path);
  if (it == m_templates.end()) {
    LogError("Instantiate: no template at \"" + std::string(path) + "\"");
    return nullptr;
  }
  BeginConstruction();
  SceneObject& root = it->second(*this);
  // Moved before EndConstruction(), so OnCreate already sees the object under its parent.
  if (parent) root.SetParent(parent, false);
  EndConstruction();
  return &root;
}

namespace {
void CopyTree(Engine& world, const SceneObject& from, SceneObject& to) {
  to.SetActive(from.ActiveSelf());
  to.SetAnchors(from.AnchorMin(), from.AnchorMax());
  to.SetPivot(from.Pivot());
  to.SetSizeDelta(from.SizeDelta());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalScale(from.LocalScale());
  to.SetLocalEulerAngles(from.LocalEulerAngles());
  for (const auto& c : from.Components()) {
    std::unique_ptr<Component> copy = c->Clone();
    if (!copy) {
      LogError("Copy: " + std::string(c->TypeName()) + " of " + from.Name() + " cannot be copied");
      continue;
    }
    to.AttachCopy(std::move(copy));
  }
  for (int i = 0; i < from.ChildCount(); ++i) {
    const SceneObject& child = *from.Child(i);
    SceneObject& made =
        child.IsRect() ? world.CreateUiObject(child.Name(), &to) : world.CreateObject(child.Name(), &to);
    CopyTree(world, child, made);
  }
}
}  // namespace

// parent must lie outside the original's tree: the copy is attached to it before the children are
// walked, and would otherwise be met as one of them.
SceneObject& Engine::Copy(const SceneObject& original, SceneObject& parent) {
  BeginConstruction();
  SceneObject& copy =
      original.IsRect() ? CreateUiObject(original.Name(), &parent) : CreateObject(original.Name(), &parent);
  CopyTree(*this, original, copy);
  EndConstruction();
  return copy;
}

// Only marks and queues the object, which stays in its tree until FlushDestroys(). The mark also
// keeps it from being queued twice.
void Engine::Destroy(SceneObject& object) {
  if (object.m_pendingDestroy) return;
  object.m_pendingDestroy = true;
  m_destroyQueue.push_back(&object);
}

void Engine::DestroyDetached(SceneObject& object) {
  if (object.m_pendingDestroy) return;
  // Parked as a kept root until the end of the frame, so no sibling index sees it any more.
  std::unique_ptr<SceneObject> self = Detach(object);
  if (!self) return;
  SceneObject& ref = *self;
  m_keptRoots.push_back(std::move(self));
  ref.m_active = false;
  NoteDrawChange();
  // Sets the pending mark, after which Roots() leaves this kept root out and lookups by name or
  // path no longer reach it.
  Destroy(ref);
}

void Engine::KeepAcrossLoads(SceneObject& object) {
  if (object.m_parent) object.SetParent(nullptr, true);
  auto it = std::find_if(m_sceneRoots.begin(), m_sceneRoots.end(), [&](const auto& p) { return p.get() == &object; });
  // An object that is not among the scene's roots at this point is already kept, so there is
  // nothing to move.
  if (it == m_sceneRoots.end()) return;
  m_keptRoots.push_back(std::move(*it));
  m_sceneRoots.erase(it);
  NoteDrawChange();
}

// Ownership passes to the caller, and dropping the result frees the whole subtree. No draw change
// is noted here; that is left to the caller.
std::unique_ptr<SceneObject> Engine::Detach(SceneObject& object) {
  auto& list = object.m_parent ? object.m_parent->m_children : RootListOf(object);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  object.m_parent = nullptr;
  return self;
}

// Falls back to the scene's list without checking that the root is in it, which is why Detach()
// still handles a failed search.
std::vector<std::unique_ptr<SceneObject>>& Engine::RootListOf(const SceneObject& root) {
  for (const auto& p : m_keptRoots)
    if (p.get() == &root) return m_keptRoots;
  return m_sceneRoots;
}

void Engine::NotifyDestroy(SceneObject& object) {
  object.Walk([](SceneObject& o) {
    // Marked before its handlers run, so a Destroy() call on the same object from OnDestroy does
    // nothing.
    o.m_pendingDestroy = true;
    for (const auto& c : o.m_components) c->OnDestroy();
  });
}

void Engine::DestroyNow(SceneObject& object) {
  // Runs while the object is still attached, so OnDestroy can reach its parent and siblings.
  NotifyDestroy(object);
  std::unique_ptr<SceneObject> gone = Detach(object);
  NoteDrawChange();
  // `gone` takes the subtree, its components, and through their handles their tweens, delayed
  // calls and input captures with it.
}

// The three lists empty at different times: m_pendingStart as components start, m_updaters once
// there is nothing to update, m_components when the component is gone. Listing comes before
// OnCreate, so components added by that call are placed after this one.
void Engine::Track(Component& c) {
  m_components.push_back(&c);
  m_updaters.push_back(&c);
  m_pendingStart.push_back(&c);
  if (m_constructionDepth > 0) {
    m_pendingCreate.push_back(&c);
  } else {
    c.OnCreate();
  }
}

void Engine::EndConstruction() {
  // A template instantiated inside a scene builder only lowers the depth from 2 to 1, so its
  // OnCreate calls wait until the whole scene stands.
  if (--m_constructionDepth > 0) return;
  std::vector<Ref<Component>> pending;
  // Swapped out because an OnCreate may build another tree, whose components then gather in an
  // empty list and are created before that inner call returns.
  pending.swap(m_pendingCreate);
  for (const Ref<Component>& r : pending)
    if (Component* c = r.Get()) c->OnCreate();
}

// --- scenes and lookups ----------------------------------------------------------------------------

void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    LogError("LoadScene: no scene named \"" + std::string(name) + "\"");
    return;
  }
  // Loading at once would free objects whose methods are still running. Only the name is kept, so
  // of several requests the last one wins, at the end of the frame.
  if (m_inFrame || m_constructionDepth > 0) {
    m_pendingLoad = std::string(name);
  } else {
    FlushDestroys();
    DoLoad(std::string(name));
  }
}

void Engine::DoLoad(const std::string& name) {
  auto it = m_scenes.find(name);
  if (it == m_scenes.end()) return;
  std::vector<std::unique_ptr<SceneObject>> old;
  // Emptied before the handlers run: a lookup from OnDestroy no longer finds the old scene, and a
  // root object created there lands among the new scene's roots.
  old.swap(m_sceneRoots);
  for (auto& root : old) NotifyDestroy(*root);
  old.clear();
  SweepComponents();
  m_activeScene = name;
  ++m_sceneLoads;
  NoteDrawChange();
  BeginConstruction();
  it->second(*this);
  EndConstruction();
  // Fits the new canvases now, without waiting for the next Step(); the scene's OnCreate calls
  // have already run by then.
  FitCanvases();
}

// Scene roots come before kept ones, and that order decides which object a lookup returns when a
// name occurs twice. The list is a copy, so changing the trees does not disturb a loop over it.
std::vector<SceneObject*> Engine::Roots() const {
  std::vector<SceneObject*> out;
  out.reserve(m_sceneRoots.size() + m_keptRoots.size());
  for (const auto& r : m_sceneRoots) out.push_back(r.get());
  for (const auto& r : m_keptRoots)
    if (!r->m_pendingDestroy) out.push_back(r.get());
  return out;
}

SceneObject* Engine::FindObject(std::string_view name) const {
  SceneObject* found = nullptr;
  for (SceneObject* root : Roots()) {
    root->Walk([&](SceneObject& o) {
      // The walk continues after a match, so the test on found keeps the first one rather than the
      // last.
      if (!found && !o.m_pendingDestroy && o.Name() == name) found = &o;
    });
    if (found) return found;
  }
  return nullptr;
}

SceneObject* Engine::GetObject(std::string_view name, std::string_view lookingFrom) const {
  SceneObject* found = FindObject(name);
  if (!found) {
    std::string line = "Object not found: " + std::string(name) + " (in scene " + m_activeScene;
    if (!lookingFrom.empty()) line += ", looked for by " + std::string(lookingFrom);
    LogError(line + ")");
  }
  return found;
}

SceneObject* Engine::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view name;
  int index = 0;
  SplitPathStep(first, name, index);
  int seen = 0;
  for (SceneObject* root : Roots()) {
    // seen advances only for roots with the right name: with roots A, B, A and index 1, the first
    // A is passed over, B is not counted, and the second A is taken.
    if (root->Name() != name || seen++ != index) continue;
    // The remaining steps are tried under this root alone; a failure there does not move on to
    // another root of the same name.
    return slash == std::string_view::npos ? root : root->FindPath(path.substr(slash + 1));
  }
  return nullptr;
}

void Engine::SetAudio(std::unique_ptr<AudioBackend> audio) {
  m_audio = audio ? std::move(audio) : std::make_unique<SilentAudioBackend>();
}

// --- the frame ---------------------------------------------------------------------------------------

void Engine::FitCanvases() {
  if (m_app.ScreenWidth() != m_fittedWidth || m_app.ScreenHeight() != m_fittedHeight) {
    m_fittedWidth = m_app.ScreenWidth();
    m_fittedHeight = m_app.ScreenHeight();
    NoteDrawChange();
  } else if (m_drawRevision == m_fittedRevision) {
    return;  // nothing a fit depends on (the roots, their rects, their scalers) changed
  }
  ForEachRoot([](SceneObject& root) {
    if (Canvas* c = root.GetComponent<Canvas>()) c->FitToScreen();
  });
  // Read after the fits, so changes noted by the fits themselves do not cause another round on the
  // next frame.
  m_fittedRevision = m_drawRevision;
}

void Engine::Step(double delta) {
  m_clock.BeginFrame(delta);
  m_inFrame = true;
  FitCanvases();
  // Comes before input and updates because both pass over components that have not started.
  RunStarts();
  DispatchInput();
  RunUpdates();
  m_timers.Advance(delta, m_clock.Frame());
  EndOfFrame();
  m_inFrame = false;
}

void Engine::RunStarts() {
  std::vector<Ref<Component>> pending;
  // A component added by an OnStart lands in the emptied list and starts on the next frame.
  pending.swap(m_pendingStart);
  for (const Ref<Component>& r : pending) {
    Component* c = r.Get();
    if (!c || c->m_started) continue;
    if (!c->IsActiveAndEnabled() || c->Object().m_pendingDestroy) {
      m_pendingStart.push_back(r);  // starts when it becomes active
      continue;
    }
    c->m_started = true;
    c->OnStart();
  }
}

void Engine::DispatchInput() {
  m_input.BeginFrame();
  for (const GuiEvent& e : m_input.TakeQueue()) {
    // What covers the screen takes the event first; polling code must not see it either.
    if (m_modalInput && m_modalInput(e)) continue;
    m_input.Apply(e);
    if (e.type == GuiEventType::PointerDown || e.type == GuiEventType::PointerUp) RoutePointer(e);
    // Fixed for each event, so components added by a handler do not receive the event that created
    // them. Indexing stays valid when the list grows, and sweeping waits for the end of the frame.
    const size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = m_components[i].Get();
      if (c && c->m_started && c->IsActiveAndEnabled()) c->OnGui(e);
    }
  }
}

void Engine::RoutePointer(const GuiEvent& e) {
  const PointerEvent pe{e.x, e.y};
  auto deliver = [](SceneObject& o, auto method, const PointerEvent& ev) {
    // A copy of the list: a handler may add components.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : o.Components())
      if (c->Enabled() && c->HandlesPointer()) handlers.emplace_back(c.get());
    for (const Ref<Component>& r : handlers)
      if (Component* c = r.Get()) (c->*method)(ev);
  };
  if (e.type == GuiEventType::PointerDown) {
    SceneObject* handler = PointerHandlerOf(HitGraphic(*this, e.x, e.y));
    // Held as a handle, so a release after the object has been destroyed finds nothing and is
    // dropped.
    m_pressed = handler;
    if (handler) deliver(*handler, &Component::OnPointerDown, pe);
    return;
  }
  SceneObject* pressed = m_pressed.Get();
  m_pressed.Reset();
  if (!pressed) return;
  deliver(*pressed, &Component::OnPointerUp, pe);
  // The hit test is repeated after the release handlers, so one that hides or moves the object can
  // prevent the click. Destroy() only queues, so pressed is still there to compare with.
  if (PointerHandlerOf(HitGraphic(*this, e.x, e.y)) == pressed) deliver(*pressed, &Component::OnPointerClick, pe);
}

void Engine::RunUpdates() {
  // Components added during this pass wait for the next frame.
  const size_t count = m_updaters.size();
  size_t dropped = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* c = m_updaters[i].Get();
    if (!c || !c->m_updates) {
      ++dropped;
      continue;
    }
    if (c->m_started && c->IsActiveAndEnabled()) c->OnUpdate();
  }
  // Erased after the loop, since erasing inside it would shift the indexes. The base OnUpdate
  // clears m_updates, which is how components with nothing to do leave the list.
  if (dropped > 0) std::erase_if(m_updaters, [](const Ref<Component>& r) { return !r.Get() || !r.Get()->m_updates; });
}

void Engine::FlushDestroys() {
  // An OnDestroy handler may queue further objects, so this repeats until a pass adds none.
  while (!m_destroyQueue.empty()) {
    std::vector<Ref<SceneObject>> queue;
    queue.swap(m_destroyQueue);
    // A handle is empty here when an ancestor earlier in the queue has already taken the object
    // with it.
    for (const Ref<SceneObject>& r : queue)
      if (SceneObject* o = r.Get()) DestroyNow(*o);
  }
}

void Engine::SweepComponents() {
  std::erase_if(m_components, [](const Ref<Component>& r) { return !r.Get(); });
}

void Engine::EndOfFrame() {
  // Noted first because FlushDestroys() empties the queue.
  const bool destroying = !m_destroyQueue.empty();
  FlushDestroys();
  if (destroying) SweepComponents();
  if (!m_pendingLoad.empty()) {
    std::string name;
    // Cleared before loading, so a LoadScene() call from the new scene's OnCreate is kept for the
    // end of the next frame.
    name.swap(m_pendingLoad);
    DoLoad(name);
  }
  // Settings changed in several places during a frame are flushed together here.
  if (m_settings->HasPendingChanges()) m_settings->Flush();
}

}  // namespace engine
