#include "game/run/autoplay/AutoplayPicker.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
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

// Among named cards a skill not yet taken comes first: a new spell, then a talent, and only
// then more of an owned spell. An owned spell's card is back at nearly every level-up, while a
// talent shows up now and then and leaves once taken: ranked below the upgrade, a named
// talent would never be taken beside a named spell.
int NamedWorth(const UpgradeButton& card) {
  const auto* spell = dynamic_cast<const SpellSkill*>(card.currentSkill);
  if (spell && spell->level != 0) return 1;
  return Worth(card) + 1;
}

// The best card of a named skill on offer by kind, the earliest named among equals; or -1.
int Named(const UpgradeManagerUI& ui, const std::vector<std::string>& first) {
  int best = -1, bestWorth = 0;
  auto rank = first.end();
  for (int i = 0; i < UpgradeManagerUI::kCards; ++i) {
    const UpgradeButton* card = ui.buttons[static_cast<size_t>(i)].get();
    if (!card || !card->gameObject().activeSelf() || !card->canInteract || card->isUpgrade || !card->currentSkill) continue;
    const auto it = std::find(first.begin(), first.end(), card->currentSkill->name());
    if (it == first.end()) continue;
    const int worth = NamedWorth(*card);
    if (worth > bestWorth || (worth == bestWorth && it < rank)) {
      best = i;
      bestWorth = worth;
      rank = it;
    }
  }
  return best;
}

}  // namespace

int ChooseCard(const UpgradeManagerUI& ui, bool& heal, const std::vector<std::string>& first) {
  if (int named = Named(ui, first); named >= 0) {
    heal = false;
    return named;
  }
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

bool Pick(UpgradeManagerUI& ui, const std::vector<std::string>& first) {
  if (!ui.TakesInput()) return false;
  bool heal = false;
  const int card = ChooseCard(ui, heal, first);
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

std::vector<std::string> UnknownSkills(const std::vector<std::string>& names) {
  std::set<std::string, std::less<>> known;
  try {
    for (const SpellSkill* s : engine::Resources::LoadAll<SpellSkill>(SpellSkill::kFolder)) known.insert(s->name());
    for (const TalentSkill* t : engine::Resources::LoadAll<TalentSkill>(TalentSkill::kFolder, true)) known.insert(t->name());
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the skills cannot be listed: ") + e.what());
  }
  std::vector<std::string> unknown;
  for (const std::string& n : names) {
    if (!known.contains(n)) unknown.push_back(n);
  }
  return unknown;
}

}  // namespace AutoplayPicker
