#pragma once
// Weak handles: refer to scene objects and components without owning them.
//
//   engine::Ref<CSoundManeger> m_cached = &component;
//   if (CSoundManeger* s = m_cached.Get()) s->PlayOk();   // null once the component is destroyed
//
// Every object and component derives from Tracked and holds a slot in one process-wide table.
// A handle is (slot, serial); serials are never reused, so a handle of a destroyed object, or of
// an object of an engine that no longer exists, never resolves again. No raw pointer is kept
// across frames anywhere in the app: keep a Ref and ask it again.
#include <cstdint>

namespace engine {

struct HandleId {
  uint32_t slot = 0;
  uint64_t serial = 0;  // 0: the null handle
  friend bool operator==(HandleId, HandleId) = default;
  explicit operator bool() const { return serial != 0; }
};

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  // A copy is a new thing with a handle of its own; identity is never assigned.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }

  HandleId Id() const { return m_id; }
  // The live object behind a handle, or null.
  static Tracked* Resolve(HandleId id);

 private:
  HandleId m_id;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : m_id(p ? static_cast<const Tracked*>(p)->Id() : HandleId{}) {}
  Ref(T& p) : Ref(&p) {}

  T* Get() const { return static_cast<T*>(Tracked::Resolve(m_id)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  HandleId Id() const { return m_id; }
  void Reset() { m_id = {}; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }

 private:
  HandleId m_id;
};

}  // namespace engine
