/*
 * Reads and writes panel objects by index path, with the text calls sharing one lookup and the
 * scale calls going to the child directly.
 */
#include "drills/common/child_path.h"

#include "engine/platform/log.h"
#include "engine/scene/path.h"
#include "engine/ui/text.h"

namespace drills {
namespace {

// A missing object and an object without a text component both give null, so callers need one
// test; only the second is logged here.
engine::Text* TextComponentAt(const engine::SceneObject& root, std::initializer_list<int> path) {
  engine::SceneObject* o = root.GetChildAt(path);
  if (!o) return nullptr;
  auto* text = o->GetComponent<engine::Text>();
  if (!text) engine::LogError(root.Name() + ": no text at " + engine::IndexPath(path));
  return text;
}

}  // namespace

void SetTextAt(const engine::SceneObject& root, std::initializer_list<int> path, const std::string& text) {
  if (engine::Text* t = TextComponentAt(root, path)) t->SetText(text);
}

// An empty result may mean an empty text or no text at all.
std::string TextAt(const engine::SceneObject& root, std::initializer_list<int> path) {
  engine::Text* t = TextComponentAt(root, path);
  return t ? t->GetText() : std::string();
}

void SetScaleAt(const engine::SceneObject& root, std::initializer_list<int> path, float s) {
  if (engine::SceneObject* o = root.GetChildAt(path)) o->SetLocalScale({s, s, s});
}

// A `shown` outside 0..count-1 hides the whole group: with count 3 and shown -1, children 0 to 2
// all get scale 0.
void ShowOnlyChild(const engine::SceneObject& parent, int shown, int count) {
  for (int i = 0; i < count; ++i) {
    const float s = i == shown ? 1.0f : 0.0f;
    if (engine::SceneObject* child = parent.GetChildAt({i})) child->SetLocalScale({s, s, s});
  }
}

}  // namespace drills
