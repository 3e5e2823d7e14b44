#pragma once
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/helpers/Published.h"
#include "game/skills/levelup/SkillList.h"

class SpellSkill;
class UIParticleEmitter;
class UpgradeButton;
class UpgradeManager;

// The level-up screen: the three cards of an offer or the upgrade lines of one owned spell,
// the reroll, heal and go-back buttons, the owned-spell row and the spell info panel. It is
// shown while the run is paused, so its slide-in runs in real seconds; cards take no input
// until the slide has ended. Keys 1, 2 and 3 click the cards. Built by LevelUpScreen.
class UpgradeManagerUI final : public Published<UpgradeManagerUI> {
 public:
  static constexpr int kCards = 3;
  static constexpr float kSlideFrom = -200.0f;
  static constexpr float kSlideTime = 0.5f;  // real seconds
  static constexpr int kMaxTitleSize = 40;

  engine::Ref<engine::GameObject> upgradeScreen;
  std::array<engine::Ref<UpgradeButton>, kCards> buttons;
  engine::Ref<engine::Button> rerollButton;
  engine::Ref<engine::Text> rerolltext;
  engine::Ref<engine::Button> healButton;
  std::vector<engine::Ref<engine::Image>> icons;  // each with a text child
  engine::Ref<engine::GameObject> iconsFolder;
  engine::Ref<engine::RectTransform> group;
  engine::Ref<engine::CanvasGroup> raycaster;
  engine::Ref<engine::GameObject> levelUpText;
  engine::Ref<UIParticleEmitter> particles;
  engine::Ref<engine::GameObject> upgradeIcon;
  engine::Ref<engine::Image> upgradeIconImage;
  engine::Ref<engine::Text> upgradeIconText;
  engine::Ref<engine::GameObject> upgradeGoBackButton;
  engine::Ref<engine::GameObject> spellInfo;
  engine::Ref<engine::Image> infoIcon;
  engine::Ref<engine::Text> infoTitle, infoDescription;

  engine::Ref<UpgradeManager> manager;
  float startY = 0.0f;
  SkillList chosenSkills;
  bool showHeal = false;
  bool showRerollButton = false;

  // Up to three cards (a card for each entry); the heal button per `showHeal`.
  void ShowSpellChoices(const SkillList& cards, bool showHeal);
  // The upgrade lines of an owned spell, at most three; a maxed line is grayed out.
  void ShowUpgradeChoices(const SpellSkill& spell, bool showGoBackButton);
  void ShowRerollButton(int remaining);
  void HideGoBackButton();
  // Hides the reroll button for this offer, also when the upgrade lines go back to it.
  void HideRerollButton();
  // Hides a shown screen (false); true when it was hidden already.
  bool Close();
  void UpdateIcons();
  void ShowSpellInfo(const SpellSkill& spell);
  void DetermineButtonTextSize();
  void GoBack();
  void CloseSpellInof();

  bool IsShown() const { return upgradeScreen && upgradeScreen->activeSelf(); }
  // The cards take clicks (the screen is shown and has slid in).
  bool TakesInput() const;
  // Clicks card `index` as a pointer would (the autoplay and the number keys).
  void PressCard(int index);

  // Wires the buttons (once, by the builder), then the first icon row and startY.
  void Initialise();
  void Update() override;

 private:
  void SlideIn();
  // Puts the first `shown` cards side by side round the screen's middle: a short offer
  // stands centred, not on the left.
  void CentreCards(size_t shown);
};
