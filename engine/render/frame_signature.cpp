/*
 * Folds the draw list into one 64-bit number, item by item in drawing order, so a change of order
 * changes the result as well. Each item adds its common state first and then the fields of its own
 * kind, found by dynamic casts. A new visible property must be added here, or changing it alone
 * will not alter the number.
 */
#include "engine/render/frame_signature.h"

#include <array>
#include <cstring>
#include <string_view>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"
#include "engine/ui/turning_box.h"

namespace engine {
namespace {

// FNV-1a over the bytes of what is added.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) m_hash = (m_hash ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& value) {
    // Hashes the object's raw bytes, so T must have no padding and must not hold its content
    // behind a pointer.
    Bytes(&value, sizeof value);
  }
  // A std::string passed directly would match the template exactly and have its object bytes
  // hashed, hence the explicit string_view at the calls.
  void Add(std::string_view s) {
    // The length goes in first so that "ab", "c" and "a", "bc" differ.
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  void Add(Color c) { Add(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
  uint64_t Value() const { return m_hash; }

 private:
  uint64_t m_hash = 1469598103934665603ull;
};

}  // namespace

uint64_t FrameSignature(Engine& world, const std::vector<DrawItem>& items) {
  Hasher h;
  h.Add(world.App().ScreenWidth());
  h.Add(world.App().ScreenHeight());
  for (const DrawItem& item : items) {
    h.Add(item.drawable->Id().serial);
    h.Bytes(item.world.m, sizeof item.world.m);
    h.Add(item.alpha);
    h.Add(item.pixelsPerUnit);
    h.Add(item.clipped);
    // An unused clip rectangle is left out, so stale values in it cause no redraw.
    if (item.clipped) h.Add(std::array<float, 4>{item.clip.x0, item.clip.y0, item.clip.x1, item.clip.y1});
    const RectF r = item.object->Rect();
    h.Add(std::array<float, 4>{r.x, r.y, r.width, r.height});
    if (const auto* image = dynamic_cast<const Image*>(item.drawable)) {
      h.Add(image->GetColor());
      h.Add(std::string_view(image->Sprite()));
      h.Add(image->GetFillMethod());
      h.Add(image->FillOriginIndex());
      h.Add(image->FillClockwise());
      h.Add(image->FillAmount());
      h.Add(image->PreserveAspect());
    } else if (const auto* text = dynamic_cast<const Text*>(item.drawable)) {
      h.Add(text->Revision());
      h.Add(text->Alignment());
      h.Add(text->LineSpacing());
      h.Add(text->Wrap());
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(item.drawable)) {
      h.Add(line->Positions().size());
      h.Bytes(line->Positions().data(), line->Positions().size() * sizeof(Vec3));
      h.Add(line->StartWidth());
      h.Add(line->EndWidth());
      h.Add(line->CornerVertices());
      h.Add(line->CapVertices());
      h.Add(line->GetColor());
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(item.drawable)) {
      const bool playing = particles->IsPlaying();
      h.Add(playing);
      // The clock makes the number change as time advances, but only during play; a stopped system
      // adds just its flag.
      if (playing) h.Add(world.Clock().Time());
    } else if (const auto* box = dynamic_cast<const TurningBox*>(item.drawable)) {
      h.Add(box->Revision());
    }
  }
  const auto banner = world.Ads().VisibleBanner();
  // The address tells one banner from another, and null from a banner.
  h.Add(banner.get());
  if (banner) h.Add(banner->Size());
  h.Add(world.Ads().ShowingInterstitial().get());
  return h.Value();
}

}  // namespace engine
