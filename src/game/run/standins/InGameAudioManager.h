#pragma once
#include <array>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "engine/util/EnumNames.h"

namespace engine {
class AudioSource;
}

// Stand-in for the run's sound effects until in-run audio is built: each kind plays its
// clip "Run/SFX/<kind>" once through one source on the mixer's "UI" group, with no
// cooldowns or settings. It counts what it played, per kind.
class InGameAudioManager final : public Published<InGameAudioManager> {
 public:
  enum class SFX { OnEnemyHit = 0, Xp = 1, OnPlayerHit = 2, BlessedSoul = 3, Magnet = 4, MegaCrit = 5, Chicken = 6 };
  static constexpr int kKinds = 7;

  std::array<int, kKinds> played{};

  // Nothing without a manager.
  static void PlaySFX(SFX sfx);
  static int PlayedCount(SFX sfx) { return inst ? inst->played[static_cast<size_t>(sfx)] : 0; }

  void Awake() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

EMBER_ENUM_NAMES(InGameAudioManager::SFX, {InGameAudioManager::SFX::OnEnemyHit, "OnEnemyHit"},
                 {InGameAudioManager::SFX::Xp, "Xp"}, {InGameAudioManager::SFX::OnPlayerHit, "OnPlayerHit"},
                 {InGameAudioManager::SFX::BlessedSoul, "BlessedSoul"}, {InGameAudioManager::SFX::Magnet, "Magnet"},
                 {InGameAudioManager::SFX::MegaCrit, "MegaCrit"}, {InGameAudioManager::SFX::Chicken, "Chicken"})
