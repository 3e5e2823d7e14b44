#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/run/mods/ModManager.h"

class PlayerModManager;
class SkillData;
class SpellSkill;
class SpellStatsData;

// The caster of one owned spell, a component on the player object: the spell's stats and
// its own multipliers (raised by upgrades), its cast timer and the template of the objects
// it throws (each spell's casting is its own). Multipliers start at 1; size has no base
// value. Stat queries fold in the player's stat totals and the talents of the skill's
// types; the player's damage total is applied by the enemy's intake, not here. Times are
// in-game seconds.
class SpellBase : public engine::Component {
 public:
  const SkillData* skillData = nullptr;           // not owned; from the spell asset
  const SpellStatsData* spellStatsData = nullptr;  // not owned
  engine::Prefab spellTemplate;                    // the hit object ("template")
  engine::Ref<PlayerModManager> mm;
  float damage = 0.0f;
  float attackSpeed = 1.0f;  // seconds between casts
  float range = 0.0f;
  float speed = 0.0f;
  float damageMod = 1.0f;
  float attackSpeedMod = 1.0f;
  float sizeMod = 1.0f;
  float rangeMod = 1.0f;
  float speedMod = 1.0f;
  std::vector<engine::Ref<engine::AudioSource>> audioSource;

  virtual void SetStats() = 0;
  virtual void OnUpgrade(int index) = 0;
  virtual void OnFinal() = 0;
  // Sounds, template, skill and stats data from the asset, then SetStats. Throws
  // std::logic_error when the asset's template is not a registered prefab.
  virtual void Initialize(const SpellSkill& data);
  virtual float GetDamage();
  // The interval between casts.
  virtual float GetAttackSpeed();
  virtual float GetSize();
  virtual float GetRange();
  virtual float GetSpeed();

  // Plays sound `index` when spell sounds are on and the caster has that many.
  void PlaySound(int index);

  void Awake() override;

 protected:
  void InitializeAudio(const SpellSkill& data);
  // The player's total of a stat kind; 1 without a player.
  float PlayerTotal(ModManager::ModType kind) const;
};
