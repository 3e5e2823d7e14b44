#pragma once
#include "engine/scene/Prefab.h"
#include "game/skills/Radial.h"

class SkillData;

// Escanor's blast wave, a hero start spell with fixed stats: every 4 in-game seconds (before
// the attack-speed factors) a fire blast around the hero knocks nearby enemies away, damages
// them and sets them burning. It needs no target, so it casts from the first frame on. The
// hero kit adds it with its talent effects: a weak spot on each hit enemy (`debuff`), a burn
// tick at once on enemies already burning (`scorch`) and a size factor.
class BlastWaveBase final : public RadialBase {
 public:
  static constexpr float kDamage = 5.0f;
  static constexpr float kInterval = 4.0f;

  bool debuff = false;
  bool scorch = false;

  // The kit's set-up, right after adding the component.
  void Init(const engine::Prefab& blast, bool debuff, bool scorch, float size, const SkillData* skillData);

  void SetStats() override;
  // Never upgraded: throws std::logic_error.
  void OnUpgrade(int index) override;
  void OnFinal() override {}
  void Spawn(bool ragnarok) override;
};
