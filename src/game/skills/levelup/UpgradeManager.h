#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"
#include "game/skills/levelup/SkillList.h"
#include "game/skills/levelup/UpgradeManagerIconChooser.h"

class FinalUpgradeSkill;
class NewTalentAdder;
class SpellSkill;
class TalentSkill;
class UpgradeManagerUI;

// The level-up choice of a run: the choice pool, what the player has taken, and the offers.
// An open choice pauses the run under the key of this object's name until it closes; card
// offers also muffle the music ("upgrade"). Skills are shared assets (not owned); their
// run state is reset when the manager is created. Its object also carries the weights, the
// final-upgrade lists and the level-up screen (built here when the scene has none).
class UpgradeManager final : public Published<UpgradeManager> {
 public:
  static constexpr int MAX_NUMBER_OF_SPELLS = 6;
  static constexpr int MAX_SPELL_LEVEL = 7;
  static constexpr float kHealShare = 0.5f;
  static constexpr int kHealFromLevel = 11;

  engine::Ref<UpgradeManagerUI> ui;
  std::unique_ptr<NewTalentAdder> newTalentAdder;
  SkillList allSkills;
  SkillList acquiredSkills;
  std::vector<const FinalUpgradeSkill*> acquiredFinalSkills;
  std::vector<const SpellSkill*> acquiredSpells;
  int rerollsUsed = 0;
  bool healedLastLevelUp = false;
  bool startWithQueue = false;
  std::optional<SkillList> startChoices;
  engine::Ref<engine::AudioSource> rerollSound;
  SkillList currentSkills;
  UpgradeManagerIconChooser iconChooser;

  UpgradeManager();
  ~UpgradeManager() override;

  // Run start: the hero takes `startSpell` (may be null), then chooses among three of
  // `choices`. Asset paths that name no skill are left out with a warning.
  static void OnGameStart(const SpellSkill* startSpell, const SkillList& choices);
  static void OnGameStart(const std::string& startSpell, const std::vector<std::string>& choices);
  // A level-up offer of up to three drawn cards; one occurrence of each of `remove` is kept
  // out of the draw.
  static void NewChoices(bool showHealthButton, const SkillList& remove = {});
  // An offer of given cards: three of them at random, or all in order.
  static void NewSetChoices(const SkillList& choices, bool showHeal, bool random);
  static void ShowUpgradeChoices(const SpellSkill& skill, bool showGoBackButton);
  // Ends the open choice: held start choices come next; otherwise the screen closes, the
  // music opens and the run goes on.
  static void CloseUpgradeManager();
  static void ShowInfo(const SpellSkill& spell);
  static void HideBackButton();
  static void SetStartWithQueue();
  // Escanor's talent: every radial spell opens its upgrade choice right after it is taken,
  // and the start choices wait their turn behind it. For this run only (the skills' reset).
  static void InstaUpgradeRadialSpells();

  // Button handlers.
  void Reroll();
  void Heal();
  bool CanShowHealButton(bool show);
  void ClickOnSpellIcon(int index);
  // Rerolls left in this run: the research's plus one.
  int RemainingRerolls() const;

  // Bookkeeping of the picks.
  static void UpdateAcquiredSkills(const BaseSkill& skill);
  static void AddTalentFromSpell(const SpellSkill& spell);
  static void AddNewTalents(const TalentSkill& talent);
  static void AddFinalSkill(const SpellSkill& spell);
  static void AddAcquiredFinalSkill(const FinalUpgradeSkill& final);
  static void RemoveSkill(const BaseSkill& skill);
  static void RemoveTalent(const TalentSkill& talent);

  // The live lists (empty without a manager).
  static const SkillList& GetAllAcquiredSkills();
  static const std::vector<const FinalUpgradeSkill*>& GetAllFinalSkills();
  static const std::vector<const SpellSkill*>& GetAllAquiredSpells();
  // The level-up screen is shown.
  static bool IsActive();
  static UpgradeManagerIconChooser* IconChooser();

  // Loads the pool (every spell, reset, and the neutral picks) and the talent tiers.
  void Awake() override;
  void OnDestroy() override;

 private:
  void Pause();
  void RemoveAllSpells();
};
