#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Prefab.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellBase.h"

// The pool each missile caster keeps its projectiles in: a container named after the spell
// under the player's pool root, projectiles made from the caster's template at the caster,
// activated when taken and deactivated when handed back. A new projectile is put away before
// its first use, so every launch, the first included, is one enabling and fires exactly one
// enable event of its skill.
template <typename T>
class MissilePool {
 public:
  using Pool = engine::ObjectPool<engine::Ref<T>>;
  static constexpr int kMaxSize = 10000;

  struct Options {
    std::string_view container;
    int capacity = 10;
    bool numberNames = false;  // name each new object by the count made before it
  };

  // `container` receives the pool's container object.
  static std::unique_ptr<Pool> Make(SpellBase& caster, const Options& options,
                                    engine::Ref<engine::Transform>& container) {
    engine::Transform* root = PlayerStaticData::Pools();
    container = &engine::GameObject::Create(std::string(options.container), root ? root : &caster.transform()).transform();
    engine::Ref<SpellBase> self(&caster);
    engine::Ref<engine::Transform> parent = container;
    auto made = std::make_shared<int>(0);
    const bool numbered = options.numberNames;
    return std::make_unique<Pool>(typename Pool::Options{
        .create =
            [self, parent, made, numbered] {
              SpellBase& owner = *self;
              engine::GameObject& go =
                  engine::Instantiate(owner.spellTemplate, owner.transform().position(), 0.0f, parent.get());
              T* object = go.GetComponent<T>();
              if (!object) {
                throw std::logic_error("the template '" + owner.spellTemplate.name + "' makes no " +
                                       std::string(typeid(T).name()));
              }
              go.SetActive(false);
              if (numbered) go.SetName(std::to_string(*made));
              ++*made;
              object->skillData = owner.skillData;
              return engine::Ref<T>(object);
            },
        .onGet = [](engine::Ref<T>& o) { if (o) o->gameObject().SetActive(true); },
        .onRelease = [](engine::Ref<T>& o) { if (o) o->gameObject().SetActive(false); },
        .onDestroy = [](engine::Ref<T>& o) { if (o) engine::Destroy(o->gameObject()); },
        .collectionCheck = true,
        .defaultCapacity = options.capacity,
        .maxSize = kMaxSize,
    });
  }
};
