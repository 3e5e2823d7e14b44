/*
 * Heals the player on first touch and then destroys itself. Awake sets up its arrows, and enabling
 * and disabling keep it in step with the global pickup list.
 */
#include "game/run/pickups/WallChicken.h"

#include "engine/physics/Collider2D.h"
#include "game/run/pickups/PickupRules.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/camera/InterestArrow.h"

void WallChicken::Awake() {
  InterestArrow::AddToList(transform(), false);
  PickupRules::ShowArrowInTutorial(tutorialArrow);
}

// Listed while on the field, for the autoplay to find.
void WallChicken::OnEnable() { GlobalEntitiesManager::AddPickup(*this); }
void WallChicken::OnDisable() { GlobalEntitiesManager::RemovePickup(*this); }

void WallChicken::OnTriggerEnter2D(engine::Collider2D* other) {
  if (used_ || !PickupRules::IsPlayer(other)) return;
  // Set before the heal, so another contact arriving before the object is gone cannot heal twice.
  used_ = true;
  InGameAudioManager::PlaySFX(InGameAudioManager::SFX::Chicken);
  PlayerManager::HealPercent(kHeal);
  engine::Destroy(gameObject());
}
