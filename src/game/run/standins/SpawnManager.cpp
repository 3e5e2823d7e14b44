/*
 * Scatters experience orbs, magnets and chickens around the player. Initialize must run first, as
 * it builds the orb pool, the spawner that draws on it and the parent for the other pickups; until
 * then Update does nothing. An orb goes from the pool through the registry to Init, and returns by
 * the callback it was given there. Magnets and chickens are instantiated anew each time.
 */
#include "game/run/standins/SpawnManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/pickups/Experience.h"
#include "game/run/pickups/PickupTemplates.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/startup/OnGameLoadIn.h"

namespace SpawnManagerClasses {

// The create callback captures this and reads the prefab and parent at each call, so the object
// must stay at one address. Initialize holds it by unique_ptr.
Pools::Pools(engine::Prefab experiencePrefab, engine::Transform& poolParent)
    : experiencePrefab_(std::move(experiencePrefab)),
      experienceParent_(&engine::GameObject::Create("Experience", &poolParent).transform()),
      experiencePool_({
          .create =
              [this] {
                engine::GameObject& go = engine::Instantiate(experiencePrefab_, experienceParent_.get());
                return engine::Ref<Experience>(go.GetComponent<Experience>());
              },
          .onGet =
              [](engine::Ref<Experience>& orb) {
                if (orb) orb->gameObject().SetActive(true);
              },
          .onRelease =
              [](engine::Ref<Experience>& orb) {
                if (orb) orb->gameObject().SetActive(false);
              },
          .onDestroy = [](engine::Ref<Experience>& orb) { engine::Destroy(orb); },
          .collectionCheck = false,
          .defaultCapacity = kExperienceCapacity,
          .maxSize = kExperienceMax,
      }) {}

Experience& Pools::GetExp() {
  // An orb destroyed behind the pool's back is dropped, and a fresh one taken.
  for (int tries = experiencePool_.CountInactive() + 1; tries > 0; --tries) {
    // With three idle orbs there are four tries: even if all three were destroyed, the fourth has
    // to create one. An empty result then means the template itself has no Experience component.
    engine::Ref<Experience> orb = experiencePool_.Get();
    if (orb) return *orb;
  }
  throw std::logic_error("the experience template '" + experiencePrefab_.name + "' makes no orb");
}

void Pools::ReleaseExp(Experience& exp) {
  // Taken off the registry before it is pooled, so that no idle orb stays listed.
  GlobalEntitiesManager::RemoveExperience(exp);
  experiencePool_.Release(engine::Ref<Experience>(&exp));
}

Experience& Spawner::SpawnExperience(engine::Vector3 position, float amount) {
  Experience& orb = pools_->GetExp();
  GlobalEntitiesManager::AddExperience(orb);
  orb.transform().SetPosition({position.x, position.y, 0.0f});
  // The callback copies this pointer rather than capturing the spawner, so it depends only on the
  // pools outliving the orb.
  Pools* pools = pools_;
  const bool tutorial = SpawnManager::inst && SpawnManager::inst->inTutorial;
  orb.Init([pools](Experience& e) { pools->ReleaseExp(e); }, amount, tutorial);
  return orb;
}

}  // namespace SpawnManagerClasses

void SpawnManager::Awake() {
  Published::Awake();
  // A prefab that was already set wins over the registered template.
  if (!experiencePrefab.valid()) {
    if (const engine::Prefab* p = engine::Prefabs::Find(PickupTemplates::kExperience)) experiencePrefab = *p;
  }
}

void SpawnManager::Initialize(const WorldData* worldData) {
  world = worldData;
  pools = std::make_unique<SpawnManagerClasses::Pools>(experiencePrefab, transform());
  // The spawner refers to these pools, so they have to be made first.
  spawner = std::make_unique<SpawnManagerClasses::Spawner>(*pools);
  fieldParent_ = &engine::GameObject::Create("Field", &transform()).transform();
  orbTimer_ = 0.0f;
}

void SpawnManager::RunCoroutine(engine::Routine routine) {
  if (inst) inst->StartCoroutine(std::move(routine));
}

void SpawnManager::Update() {
  if (!OnGameLoadIn::Instance || !spawner || !PlayerStaticData::Player()) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  // The loop catches up after a long frame: from a timer of 0, a step of 2.5 intervals spawns
  // three orbs and leaves half an interval to wait.
  for (orbTimer_ -= dt; orbTimer_ <= 0.0f; orbTimer_ += kOrbInterval) spawner->SpawnExperience(ScatterPoint(), kOrbAmount);
  if ((magnetTimer_ -= dt) <= 0.0f) {
    // Adding the interval instead of assigning it carries the overshoot into the next wait. Unlike
    // orbs, at most one magnet appears per frame.
    magnetTimer_ += kMagnetInterval;
    Scatter(engine::Prefabs::Find(PickupTemplates::kMagnet));
  }
  if ((chickenTimer_ -= dt) <= 0.0f) {
    chickenTimer_ += kChickenInterval;
    Scatter(engine::Prefabs::Find(PickupTemplates::kWallChicken));
  }
}

engine::Vector3 SpawnManager::ScatterPoint() const {
  // Relies on Update having checked that a player exists.
  const engine::Vector3 centre = PlayerStaticData::Player()->position();
  // A random direction times a distance between kNear and kFar puts the point in a ring, so
  // pickups do not appear right on the player.
  const engine::Vector2 offset = engine::Random::onUnitCircle() * engine::Random::Range(kNear, kFar);
  return {centre.x + offset.x, centre.y + offset.y, 0.0f};
}

void SpawnManager::Scatter(const engine::Prefab* prefab) {
  // A template that is not registered is skipped, though its timer has already been moved on.
  if (!prefab || !fieldParent_) return;
  engine::Instantiate(*prefab, ScatterPoint(), 0.0f, fieldParent_.get());
}
