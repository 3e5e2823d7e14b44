#include "engine/core/Object.h"

#include <vector>

namespace engine {

constinit handles::TableStorage handles::g_storage;

namespace {
using handles::Slot;
using handles::Table;
Table& table() { return handles::g_storage.table; }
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
Object* Resolve(uint32_t slot, uint32_t generation) {
  return Alive(slot, generation) ? table().slots[slot].object : nullptr;
}
size_t LiveCount() { return table().live; }
}  // namespace handles

}  // namespace engine
