#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeList;
  size_t live = 0;
  uint64_t nextId = 1;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {
  Table& t = table();
  id_ = t.nextId++;
  if (!t.freeList.empty()) {
    slot_ = t.freeList.back();
    t.freeList.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[slot_].object = this;
  generation_ = t.slots[slot_].generation;
  ++t.live;
}

Object::~Object() {
  Table& t = table();
  Slot& s = t.slots[slot_];
  s.object = nullptr;
  // A new generation makes every handle to this object read as absent.
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  t.freeList.push_back(slot_);
  --t.live;
}

namespace handles {
bool Alive(uint32_t slot, uint32_t generation) {
  const Table& t = table();
  return slot < t.slots.size() && t.slots[slot].generation == generation && t.slots[slot].object != nullptr;
}
Object* Resolve(uint32_t slot, uint32_t generation) {
  return Alive(slot, generation) ? table().slots[slot].object : nullptr;
}
size_t LiveCount() { return table().live; }
}  // namespace handles

}  // namespace engine
