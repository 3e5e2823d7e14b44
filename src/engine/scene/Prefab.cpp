/*
 * Builds objects from prefabs and keeps a registry of prefabs by name. All Instantiate variants go
 * through Build, which creates the object in its constructing state, runs the builder, applies
 * placement and activity, and only then ends construction. That order lets the life cycle see the
 * finished object.
 */
#include "engine/scene/Prefab.h"

#include <map>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
// The transparent comparator allows lookup by string_view, and map nodes do not move, so pointers
// from Find survive later registrations.
std::map<std::string, Prefab, std::less<>>& Registry() {
  static std::map<std::string, Prefab, std::less<>> r;
  return r;
}

GameObject& Build(const Prefab& prefab, Transform* parent, const Vector3* position, float rotation,
                  bool active = true) {
  GameObject& go = Lifecycle::CreateObject(prefab.name, parent, /*constructing=*/true);
  if (prefab.build) {
    try {
      prefab.build(go);
    } catch (const std::exception& e) {
      // The object is kept with whatever the builder had added before it threw.
      Debug::LogException(e);
    }
  }
  if (position) {
    go.transform().SetPosition(*position);
    go.transform().SetRotation(rotation);
  }
  // Must come before EndConstruction, or the copy would start its life cycle as active.
  if (!active) go.SetActive(false);
  Lifecycle::EndConstruction(go);
  return go;
}
}  // namespace

void Prefabs::Register(Prefab prefab) {
  std::string key = prefab.name;
  // Registering a name again overwrites the stored prefab in place, so earlier pointers see the
  // new builder.
  Registry()[std::move(key)] = std::move(prefab);
}

const Prefab* Prefabs::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

const Prefab& Prefabs::Get(std::string_view name) {
  const Prefab* p = Find(name);
  if (!p) throw std::out_of_range("prefab '" + std::string(name) + "' is not registered");
  return *p;
}

GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform* parent) {
  return Build(prefab, parent, &position, rotation);
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, 0.0f); }

GameObject& InstantiateInactive(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr, 0.0f, false);
}

}  // namespace engine
