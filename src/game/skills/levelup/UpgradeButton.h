#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BaseSkill;
class SpellSkill;
class TalentSkill;
class UIParticleEmitter;

// One card of the level-up screen. Three bars share the card and one of them is visible: a
// spell (new or owned), a talent, or one upgrade line of an owned spell. Each bar is a
// button whose click picks the card; the skill is a shared asset, not owned.
class UpgradeButton final : public engine::Component {
 public:
  static constexpr int kShadows = 4;
  static constexpr int kTypes = 2;

  int index = 0;  // the card's place, 0 to 2
  engine::Ref<engine::Button> spellBar, talentBar, upgradeBar;
  // Spell bar.
  engine::Ref<engine::Text> titel, level;
  engine::Ref<engine::Image> icon, spellBorder, iconBorder;
  // 0 new spell, 1 owned spell
  std::array<std::string, 2> spellBorders{"UI/Card", "UI/CardOwned"}, iconBorders{"UI/IconPlate", "UI/IconPlateOwned"};
  engine::Ref<engine::Button> iButton;
  engine::Ref<engine::GameObject> upgradeArrow, spellGray;
  std::array<engine::Ref<engine::Text>, kTypes> typeTexts;
  std::array<engine::Ref<engine::Image>, kTypes> typeBars, typeFrames;
  // Talent bar.
  engine::Ref<engine::Text> talenTitel, talentDescription, typeText, tierText;
  engine::Ref<engine::Image> talentBorder, type, tier, background, talentIcon, talentIconBorder, talentTierBorder;
  std::vector<std::string> tierBorders;  // one sprite per tier
  engine::Ref<UIParticleEmitter> particleEffect;
  std::array<engine::Ref<engine::GameObject>, kShadows> shadows;
  // Upgrade bar.
  engine::Ref<engine::Text> upgradeDescription, upgradeLevel;
  engine::Ref<engine::Image> upgradeIcon;
  engine::Ref<engine::GameObject> upgradeGray;
  // The talent bar's gray overlay: a grayed talent card must look as grayed as a spell card.
  engine::Ref<engine::GameObject> talentGray;
  engine::Ref<engine::GameObject> tutorialFinger;

  const BaseSkill* currentSkill = nullptr;
  bool isUpgrade = false;
  bool canInteract = true;

  void ShowButton(const BaseSkill& skill);
  void SetSpellData(const SpellSkill& spell);
  void SetTalentData(const TalentSkill& talent);
  // Upgrade line `i` of `spell`; throws std::out_of_range for a line it lacks.
  void ShowUpgradeInfo(const SpellSkill& spell, int i);
  void GrayOut(bool isGray, bool showFinger);
  // `action` runs once, on the next click of any bar, after the pick. An action may add the
  // next listener to this same card: only its own call's listeners go once it has run.
  void AddListener(std::function<void()> action);
  // Removes what AddListener added; the pick stays bound.
  void RemoveAllListeners();
  // Listeners added and not yet run.
  bool HasListeners() const { return !added_.empty(); }
  // The title in use: the spell's while the spell bar shows, else the talent's.
  engine::Text* GetText();
  void SetFontSize(int size);
  // Binds each bar to ClickButton and the info button to ShowInfo (once, by the builder).
  void Bind();

  // A click on the card: ignored while it cannot be used, else the pick (an upgrade line's
  // or the skill's own).
  void ClickButton(int cardIndex);
  void ShowInfo();
  // The bar that is visible, if any.
  engine::Button* VisibleBar() const;

 private:
  void ShowBar(engine::Button* bar);
  // One shadow strip behind each laid-out line of the talent description, the rest hidden.
  void LayShadows();
  struct Added {
    engine::Ref<engine::Button> bar;
    engine::EventToken token;
    int call;  // which AddListener call added it
  };
  void RemoveListeners(int call);
  std::vector<Added> added_;
  int calls_ = 0;
};
