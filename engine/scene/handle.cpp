/*
 * Gives each Tracked a table slot and a fresh serial, and resolves a handle only while its slot
 * still carries that serial.
 */
#include "engine/scene/handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Tracked* object = nullptr;
  uint64_t serial = 0;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: the null handle
  std::vector<uint32_t> free;
  uint64_t nextSerial = 1;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Tracked::Tracked() {
  Table& t = TheTable();
  uint32_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  m_id = {slot, t.nextSerial++};
  t.slots[slot] = {this, m_id.serial};
}

Tracked::~Tracked() {
  Table& t = TheTable();
  // Zeroes the serial, so old handles miss at once. The slot can then be reused, because its next
  // object gets a higher serial and those handles still miss.
  t.slots[m_id.slot] = {};
  t.free.push_back(m_id.slot);
}

Tracked* Tracked::Resolve(HandleId id) {
  if (!id) return nullptr;
  const Table& t = TheTable();
  if (id.slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.slot];
  return s.serial == id.serial ? s.object : nullptr;
}

}  // namespace engine
