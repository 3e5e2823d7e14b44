/*
 * Fills one level-up card and turns its clicks into picks. ShowButton or ShowUpgradeInfo chooses
 * the bar, writes its texts and sprites and stores the skill with an upgrade flag; a later click
 * reads these two to decide what to pick. Bind installs the lasting click handlers, while
 * AddListener adds one-time actions tracked in added_. Missing texts, images and objects are
 * skipped, so a card can work with only some of its parts.
 */
#include "game/skills/levelup/UpgradeButton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

#include "engine/assets/Resources.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/shell/ui/TextShadows.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/ShowPart.h"
#include "game/skills/levelup/UIParticleEmitter.h"
#include "game/skills/levelup/UpgradeManager.h"

namespace {

using ShowPart::Show;

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

// The talent's own look, else the one its type gives every talent.
const std::string& Or(const std::string& own, const SpellTypeData* type, std::string SpellTypeData::*shared) {
  // Without a type an empty own sprite stays empty. The result refers to one of the two strings
  // and must not outlive them.
  return own.empty() && type ? type->*shared : own;
}

}  // namespace

void UpgradeButton::Bind() {
  for (engine::Button* bar : {spellBar.get(), talentBar.get(), upgradeBar.get()}) {
    if (!bar) continue;
    engine::Ref<UpgradeButton> self(this);
    bar->onClick.AddListener([self] {
      // The index is read at the click, not at binding, so it may be set after Bind.
      if (self) self->ClickButton(self->index);
    });
  }
  if (engine::Button* info = iButton.get()) {
    engine::Ref<UpgradeButton> self(this);
    info->onClick.AddListener([self] {
      if (self) self->ShowInfo();
    });
  }
}

// A null bar matches no existing one, so passing it hides all three.
void UpgradeButton::ShowBar(engine::Button* bar) {
  Show(spellBar, bar == spellBar.get());
  Show(talentBar, bar == talentBar.get());
  Show(upgradeBar, bar == upgradeBar.get());
}

engine::Button* UpgradeButton::VisibleBar() const {
  for (engine::Button* bar : {spellBar.get(), talentBar.get(), upgradeBar.get()}) {
    if (bar && bar->gameObject().activeSelf()) return bar;
  }
  return nullptr;
}

void UpgradeButton::ShowButton(const BaseSkill& skill) {
  Show(tutorialFinger, false);
  currentSkill = &skill;
  isUpgrade = false;
  // Ends the effect of an earlier talent when a spell follows on this card; SetTalentData starts
  // it again.
  if (particleEffect) particleEffect->Stop();
  if (const auto* talent = dynamic_cast<const TalentSkill*>(&skill)) {
    SetTalentData(*talent);
  } else if (const auto* spell = dynamic_cast<const SpellSkill*>(&skill)) {
    SetSpellData(*spell);
  }
}

void UpgradeButton::SetSpellData(const SpellSkill& spell) {
  ShowBar(spellBar.get());
  SetText(titel, spell.skillName);
  const SkillData& data = spell.Data();
  SetSprite(icon, data.icon);
  // Both slots are written each time: a spell with one type blanks the text and sprites that an
  // earlier spell left in the second slot. Types past the second are not shown.
  for (size_t i = 0; i < static_cast<size_t>(kTypes); ++i) {
    const SpellTypeData* t = i < data.types.size() ? data.types[i].get() : nullptr;
    SetText(typeTexts[i], t ? t->name() : std::string());
    SetSprite(typeBars[i], t ? t->bar : std::string());
    SetSprite(typeFrames[i], t ? t->spellFrame : std::string());
    if (typeBars[i] && t && !t->particleColor.empty()) typeBars[i]->color = t->particleColor.front();
  }
  // Level 0 means not yet taken: such a card offers the info button, while an owned one shows the
  // arrow and its level, so level 3 reads "3/" and then kMaxLevel.
  const bool owned = spell.level != 0;
  Show(iButton, !owned);
  Show(upgradeArrow, owned);
  SetText(level, owned ? std::to_string(spell.level) + "/" + std::to_string(SpellSkill::kMaxLevel) : std::string());
  SetSprite(spellBorder, spellBorders[owned ? 1 : 0]);
  SetSprite(iconBorder, iconBorders[owned ? 1 : 0]);
}

void UpgradeButton::SetTalentData(const TalentSkill& talent) {
  ShowBar(talentBar.get());
  const SkillData& data = talent.Data();
  const SpellTypeData* first = data.types.empty() ? nullptr : data.types.front().get();
  if (particleEffect) {
    // A gradient takes two colours; with fewer the emitter plays with the one it already has.
    if (first && first->particleColor.size() >= 2) particleEffect->SetGradient(first->particleColor[0], first->particleColor[1]);
    particleEffect->Play();
  }
  SetText(talenTitel, talent.skillName);
  SetText(talentDescription, talent.description);
  SetSprite(talentIcon, data.icon);
  SetSprite(talentIconBorder, Or(talent.iconBorder, first, &SpellTypeData::iconBackground));
  SetSprite(talentTierBorder, talent.iconTierBorder);
  // The strips follow the laid-out lines of the description, so this has to come after its text is
  // set.
  LayShadows();
  SetText(typeText, first ? first->name() : std::string());
  SetText(tierText, "Tier " + std::to_string(talent.tier + 1));
  SetSprite(background, Or(talent.background, first, &SpellTypeData::talentBackground));
  if (background && !background->sprite.empty()) background->color = engine::Color::white();
  SetSprite(type, Or(talent.typeSprite, first, &SpellTypeData::bar));
  // A tier with no border of its own leaves the card's current border sprite in place.
  if (talent.tier >= 0 && talent.tier < static_cast<int>(tierBorders.size())) {
    SetSprite(tier, tierBorders[static_cast<size_t>(talent.tier)]);
  }
  SetSprite(talentBorder, Or(talent.frame, first, &SpellTypeData::talentFrame));
  if (first && !first->particleColor.empty() && type) type->color = first->particleColor.front();
}

void UpgradeButton::LayShadows() { TextShadows::Lay(talentDescription.get(), shadows); }

void UpgradeButton::ShowUpgradeInfo(const SpellSkill& spell, int i) {
  // Checked before anything changes, so the card keeps its old content when this throws.
  if (i < 0 || i >= static_cast<int>(spell.upgrades.size())) {
    throw std::out_of_range("the spell '" + spell.name() + "' has no upgrade line " + std::to_string(i));
  }
  ShowBar(upgradeBar.get());
  if (particleEffect) particleEffect->Stop();
  currentSkill = &spell;
  // Sends the next click to PickUpgrade with the card's index. The line number i is not stored, so
  // line i belongs on the card whose index is i.
  isUpgrade = true;
  const SpellSkill::UpgradeData& line = spell.upgrades[static_cast<size_t>(i)];
  const SpellStatsData* stats = spell.spellStatsData.get();
  // The stats' list is tested for i separately, because it may be shorter than the spell's own
  // list of lines.
  const bool hasName = stats && i < static_cast<int>(stats->upgradeData.size());
  // The stats name the line; a spell without them shows the line's own title.
  SetText(upgradeDescription, hasName ? stats->upgradeData[static_cast<size_t>(i)].name : line.titel);
  SetText(upgradeLevel, std::to_string(line.currentLevel) + "/" + std::to_string(line.maxLevel));
  SetSprite(upgradeIcon, line.icon);
}

void UpgradeButton::GrayOut(bool isGray, bool showFinger) {
  Show(tutorialFinger, showFinger);
  // All three overlays are set whichever bar shows, so the look still agrees with canInteract when
  // the card changes bars.
  Show(spellGray, isGray);
  Show(upgradeGray, isGray);
  Show(talentGray, isGray);
  canInteract = !isGray;
}

void UpgradeButton::AddListener(std::function<void()> action) {
  engine::Ref<UpgradeButton> self(this);
  // One number covers the listeners on all three bars, so a click on one bar removes its siblings
  // too. If call 1's action adds call 2, removing number 1 leaves the new listeners alone.
  const int call = ++calls_;
  for (engine::Button* bar : {spellBar.get(), talentBar.get(), upgradeBar.get()}) {
    if (!bar) continue;
    const engine::EventToken token = bar->onClick.AddListener([self, action, call] {
      // Gone before it runs: whatever the action adds stays.
      if (self) self->RemoveListeners(call);
      action();
    });
    added_.push_back({bar, token, call});
  }
}

void UpgradeButton::RemoveListeners(int call) {
  // The predicate also unhooks the listener from its button before the entry goes; an entry
  // dropped without that could no longer be removed by its token.
  std::erase_if(added_, [call](const Added& a) {
    if (a.call != call) return false;
    if (a.bar) a.bar->onClick.RemoveListener(a.token);
    return true;
  });
}

void UpgradeButton::RemoveAllListeners() {
  for (const Added& a : added_) {
    if (a.bar) a.bar->onClick.RemoveListener(a.token);
  }
  added_.clear();
}

engine::Text* UpgradeButton::GetText() {
  if (spellBar && spellBar->gameObject().activeSelf()) return titel.get();
  return talenTitel.get();
}

void UpgradeButton::SetFontSize(int size) {
  if (titel) titel->fontSize = size;
  if (talenTitel) talenTitel->fontSize = size;
}

void UpgradeButton::ClickButton(int cardIndex) {
  // A grayed card, or one that has not been given a skill, stays silent as well as inactive.
  if (!canInteract || !currentSkill) return;
  if (InGameAudioManager* audio = InGameAudioManager::inst.get()) audio->ClickSound(true);
  if (isUpgrade) {
    if (const auto* spell = dynamic_cast<const SpellSkill*>(currentSkill)) spell->PickUpgrade(cardIndex);
  } else {
    currentSkill->PickSkill(true);
  }
}

void UpgradeButton::ShowInfo() {
  // The cast gives null for a talent and for a card with no skill, so both do nothing here.
  if (const auto* spell = dynamic_cast<const SpellSkill*>(currentSkill)) UpgradeManager::ShowInfo(*spell);
}
