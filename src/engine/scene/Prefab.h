#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A template for objects: a name and a builder that fills a fresh root object with
// components and children. Prefabs are plain values; named ones can be registered.
struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;

  bool valid() const { return static_cast<bool>(build); }
};

class Prefabs {
 public:
  static void Register(Prefab prefab);
  static const Prefab* Find(std::string_view name);
  // Throws std::out_of_range naming the prefab when it is not registered.
  static const Prefab& Get(std::string_view name);
};

// Builds a fresh copy of `prefab`. The life cycle of the whole copy (Awake, then OnEnable,
// component by component) runs once the builder has finished, before this returns.
// `position` and `rotation` are world values.
GameObject& Instantiate(const Prefab& prefab, Vector3 position, float rotation = 0.0f,
                        Transform* parent = nullptr);
// Keeps the builder's own local placement under `parent`.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Builds a copy that waits inactive under `parent`: nothing of its life cycle runs (no Awake,
// no physics body) until it is first activated, when it starts as a fresh copy would. For
// making objects ahead of play.
GameObject& InstantiateInactive(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
