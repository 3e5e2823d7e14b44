#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Base of every engine object (game objects and components). Each object owns one slot of
// the handle table for its lifetime; `Ref<T>` handles name that slot with its generation.
class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  // Unique for the whole process; never reused.
  uint64_t GetInstanceID() const { return id_; }

  uint32_t handleSlot() const { return slot_; }
  uint32_t handleGeneration() const { return generation_; }

 private:
  std::string name_;
  uint64_t id_;
  uint32_t slot_;
  uint32_t generation_;
};

// The handle table: slot -> live object and its generation.
namespace handles {
// Generations apart from the objects: every handle use reads one, and a packed array of them
// stays in cache where one of pointer-and-generation pairs would not.
struct Table {
  std::vector<uint32_t> generations;  // by slot; bumped when its object is destroyed
  std::vector<Object*> objects;       // by slot; null while free
  std::vector<uint32_t> freeList;
  size_t live = 0;
  uint64_t nextId = 1;
};
// Never destroyed, so objects that outlive static destruction still find their slots.
union TableStorage {
  Table table;
  constexpr TableStorage() : table() {}
  ~TableStorage() {}
};
extern constinit TableStorage g_storage;

// True while the object that took (slot, generation) has not been destroyed. Inline: every
// handle checks it on every use. A destroyed object's slot has moved to a new generation.
inline bool Alive(uint32_t slot, uint32_t generation) {
  const std::vector<uint32_t>& generations = g_storage.table.generations;
  return slot < generations.size() && generations[slot] == generation;
}
Object* Resolve(uint32_t slot, uint32_t generation);
size_t LiveCount();
}  // namespace handles

}  // namespace engine
