/*
 * Lists the magnet while it is enabled and, on the player's first touch, sends the registered orbs
 * to the player, then destroys itself.
 */
#include "game/run/pickups/Magnet.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/pickups/Experience.h"
#include "game/run/pickups/PickupRules.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/camera/InterestArrow.h"

float Magnet::InstantShare(size_t orbs) {
  if (orbs <= 100) return 0.0f;
  // Grows with the count up to the cap: 101 orbs give 0.201, 500 give 0.6, and 800 or more give
  // 0.9.
  return std::min((static_cast<float>(orbs) + 100.0f) / 1000.0f, 0.9f);
}

void Magnet::Awake() {
  InterestArrow::AddToList(transform(), false);
  PickupRules::ShowArrowInTutorial(tutorialArrow);
}

// Listed while on the field, for the autoplay to find.
void Magnet::OnEnable() { GlobalEntitiesManager::AddPickup(*this); }
void Magnet::OnDisable() { GlobalEntitiesManager::RemovePickup(*this); }

void Magnet::OnTriggerEnter2D(engine::Collider2D* other) {
  if (used_ || !PickupRules::IsPlayer(other)) return;
  // Keeps a second contact from calling the orbs again.
  used_ = true;
  // Iterates over its own copy, because an orb collected at once runs its removal callback during
  // the loop.
  const std::vector<engine::Ref<Experience>> orbs = GlobalEntitiesManager::GetAllExperience();
  const float share = InstantShare(orbs.size());
  for (const auto& orb : orbs) {
    if (orb) orb->GoToPlayer(ExtentionMethods::PercentCheck(share));
  }
  InGameAudioManager::PlaySFX(InGameAudioManager::SFX::Magnet);
  engine::Destroy(gameObject());
}
