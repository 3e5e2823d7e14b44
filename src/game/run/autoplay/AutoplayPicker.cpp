#include "game/run/autoplay/AutoplayPicker.h"

#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"

namespace AutoplayPicker {

namespace {

constexpr float kHealBelow = 0.5f;

int Worth(const UpgradeButton& card) {
  const BaseSkill* skill = card.currentSkill;
  if (!skill) return 0;
  if (const auto* spell = dynamic_cast<const SpellSkill*>(skill)) return spell->level == 0 ? 4 : 3;
  if (skill->skillType == BaseSkill::SkillType::Talent) return skill->Data().ContainsType(SpellType::Neutral) ? 1 : 2;
  return 1;
}

bool Hurt() {
  const PlayerHealth* h = PlayerStaticData::PlayerHealth();
  return h && h->MaxHealth() > 0.0f && h->health < kHealBelow * h->MaxHealth();
}

}  // namespace

int ChooseCard(const UpgradeManagerUI& ui, bool& heal) {
  heal = ui.healButton && ui.healButton->gameObject().activeInHierarchy() && Hurt();
  int best = -1, bestWorth = 0;
  for (int i = 0; i < UpgradeManagerUI::kCards; ++i) {
    const UpgradeButton* card = ui.buttons[static_cast<size_t>(i)].get();
    if (!card || !card->gameObject().activeSelf() || !card->canInteract) continue;
    // An upgrade line: the first one open is as good as any.
    const int worth = card->isUpgrade ? 1 : Worth(*card);
    if (worth > bestWorth) {
      best = i;
      bestWorth = worth;
    }
    if (card->isUpgrade) break;
  }
  return best;
}

bool Pick(UpgradeManagerUI& ui) {
  if (!ui.TakesInput()) return false;
  bool heal = false;
  const int card = ChooseCard(ui, heal);
  if (heal) {
    ui.healButton->Press();
    return true;
  }
  if (card < 0) {
    // Nothing to take: leave through the way back or close the choice.
    if (ui.upgradeGoBackButton && ui.upgradeGoBackButton->activeSelf()) {
      ui.GoBack();
    } else {
      UpgradeManager::CloseUpgradeManager();
    }
    return true;
  }
  ui.PressCard(card);
  return true;
}

}  // namespace AutoplayPicker
