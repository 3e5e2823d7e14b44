#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/skills/TalentBase.h"

class Mod;
class SkillData;
class SpellHitData;

// The radial family's talent on the player's talent object: the size factor of every
// Radial-typed spell, the five radial talents of the level-up choice (by lower-cased name;
// each pick adds its effect again) and Escanor's ragnarök chain, which the cast routine of
// every radial caster reads. Picks are never undone during a run.
class RadialTalent final : public TalentBase {
 public:
  static constexpr float kAreaSize = 1.15f;       // radial spells' own factor
  static constexpr float kAreaPlayerMod = 1.1f;   // on every spell of the player
  static constexpr const char* kAreaModName = "Area of Effect";
  static constexpr float kImpact = 1.5f;          // damage taken by an enemy a radial hit left alive
  static constexpr const char* kImpactModName = "Radial Talent: Impact";
  static constexpr float kAftershockChance = 0.3f;
  static constexpr float kAftershockShare = 0.2f;  // of the hit's damage
  static constexpr float kShellShocked = 2.0f;
  static constexpr float kCollateral = 0.05f;      // added to each radial hit's damage factor
  static constexpr const char* kAftershockPrefab = "Spells/Aftershock";
  static constexpr const char* kAftershockData = "Skills/Data/Aftershock Hit";

  static inline engine::Ref<RadialTalent> inst;
  static inline bool ragnarok = false;

  engine::Prefab aftershockPrefab;
  float sizeMod = 1.0f;
  std::shared_ptr<Mod> impactMod;                // one for every enemy, so hits never stack it
  std::vector<std::shared_ptr<Mod>> areaMods;    // one per pick, registered on the player
  const SkillData* aftershockData = nullptr;     // carried by aftershock hits; not owned

  static void ResetStatics() {
    inst.reset();
    ragnarok = false;
  }

  static bool Ragnarok() { return ragnarok; }
  // Escanor's talent, at run start: every radial cast may be followed by small ones.
  static void SetRagnarok() { ragnarok = true; }
  static const SkillData* AftershockData() { return inst ? inst->aftershockData : nullptr; }

  void SetData() override;
  float GetSize() override { return inst ? inst->sizeMod : sizeMod; }
  void OnPick(const std::string& name) override;

  // Bosses and enemies with their own health bar take double radial damage.
  static void OnHitShellShocked(SpellHitData& hitData);
  void Impact(SpellHitData& hit);
  void Aftershock(SpellHitData& hit);

  void OnDestroy() override;
};
