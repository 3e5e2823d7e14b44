/*
 * Gives each object a slot in a shared table plus that slot's generation, so a handle can be
 * checked for life. Slots are reused, and the destructor raises the generation to tell the next
 * owner from the last.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

constinit handles::TableStorage handles::g_storage;

namespace {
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
    slot_ = static_cast<uint32_t>(t.generations.size());
    t.generations.push_back(1);
    t.objects.push_back(nullptr);
  }
  t.objects[slot_] = this;
  generation_ = t.generations[slot_];
  ++t.live;
}

Object::~Object() {
  Table& t = table();
  t.objects[slot_] = nullptr;
  // A new generation makes every handle to this object read as absent.
  uint32_t& generation = t.generations[slot_];
  ++generation;
  // Generations start at 1 and skip 0 when they wrap: after 4294967295 comes 1.
  if (generation == 0) generation = 1;
  t.freeList.push_back(slot_);
  --t.live;
}

namespace handles {
Object* Resolve(uint32_t slot, uint32_t generation) {
  return Alive(slot, generation) ? table().objects[slot] : nullptr;
}
size_t LiveCount() { return table().live; }
}  // namespace handles

}  // namespace engine
