#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/SpellStatsData.h"

class FinalUpgradeSkill;
class SpellBase;
class TalentSkill;

// A spell a level-up can offer (folder "Skills/Spells/"). The run-state members (level,
// instaUpgrade, spellBase, each line's currentLevel) belong to the current run: they change
// on the shared asset and are cleared by Reset at every run start.
class SpellSkill : public BaseSkill {
 public:
  static constexpr const char* kFolder = "Skills/Spells";
  static constexpr int kMaxLevel = 7;

  struct UpgradeData {
    std::string icon;
    std::string titel;
    int maxLevel = 1;
    mutable int currentLevel = 0;
    void Visit(engine::Archive& a);
  };
  struct AudioData {
    std::string clip;
    bool ambient = false;  // loops and starts at once
    float volume = 1.0f;
    void Visit(engine::Archive& a);
  };

  std::vector<UpgradeData> upgrades;
  engine::AssetRef<FinalUpgradeSkill> finalUpgrade;
  std::string templateName;  // the prefab of the spell's hit object ("template")
  std::vector<std::string> unlocksTalents;
  engine::AssetRef<SpellStatsData> spellStatsData;
  std::string infoDescription;
  std::vector<AudioData> audio;

  mutable int level = 0;  // 0 not owned, 1 picked, +1 per upgrade
  mutable bool instaUpgrade = false;
  mutable engine::Ref<SpellBase> spellBase;

  // On an owned spell opens its upgrade choice instead; otherwise finds or attaches the
  // caster on the player and initialises it.
  void PickSkill(bool closeOnPick) const override;
  // Upgrade line `index` of an owned spell; throws std::out_of_range for a line it lacks.
  void PickUpgrade(int index) const;
  void OnPickedFinilized() const;
  void Reset() const;

  void Visit(engine::Archive& a) override;
};
