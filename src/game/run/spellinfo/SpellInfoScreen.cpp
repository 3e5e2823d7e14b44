/*
 * Fills one of two cards, spell or talent, from a skill's data and fades the shared panel in and
 * out. Show picks the card by the skill's type, and each filler hides the other card before it
 * writes its own. Looks a talent does not define itself are borrowed from its first spell type.
 * Parts not set in the scene are skipped, so a card may lack some of them.
 */
#include "game/run/spellinfo/SpellInfoScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/TextShadows.h"
#include "game/shell/ui/UIAnimator.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

// Members must call this as ::Show, because the class's own Show hides the name.
void Show(const engine::Ref<engine::GameObject>& part, bool on) {
  if (part) part->SetActive(on);
}

// The talent's own look, else the one its type gives every talent.
const std::string& Or(const std::string& own, const SpellTypeData* type, std::string SpellTypeData::*shared) {
  // The result refers to a string inside the talent or the type, not to a copy. With no type, an
  // empty own string is returned as it is.
  return own.empty() && type ? type->*shared : own;
}

}  // namespace

void SpellInfoScreen::Show(const BaseSkill& skill) {
  SpellInfoScreen* s = inst.get();
  if (!s) return;
  if (skill.skillType == BaseSkill::SkillType::Talent) {
    // The cast confirms the type tag, so a filler runs only when both agree.
    if (const auto* talent = dynamic_cast<const TalentSkill*>(&skill)) s->SetTalentData(*talent);
  } else if (skill.skillType == BaseSkill::SkillType::Spell) {
    if (const auto* spell = dynamic_cast<const SpellSkill*>(&skill)) s->SetSpellData(*spell);
  }
  ::Show(s->all, true);
  // The panel is already active when the fade starts; without a canvas group it simply appears.
  if (engine::CanvasGroup* g = s->group.get()) UIAnimator::AnimateUIIn(*g, 0.0f);
}

bool SpellInfoScreen::IsShown() const { return all && all->activeSelf(); }

void SpellInfoScreen::Close() {
  // The callback gets its own reference to the panel, so it does not need this screen when the
  // fade ends.
  engine::Ref<engine::GameObject> panel = all;
  engine::CanvasGroup* g = group.get();
  if (!g) {
    ::Show(panel, false);
    return;
  }
  // The panel is switched off only by the callback, so IsShown stays true until then.
  UIAnimator::AnimateUIOut(*g, 0.0f, [panel] { ::Show(panel, false); });
}

void SpellInfoScreen::SetSpellData(const SpellSkill& spell) {
  ::Show(talentBar, false);
  ::Show(spellBar, true);
  SetText(titel, spell.skillName);
  const SkillData& data = spell.Data();
  SetSprite(icon, data.icon);
  // Runs over the card's slots, not the spell's types: with one type, the second slot's text and
  // sprites are cleared.
  for (size_t i = 0; i < static_cast<size_t>(kTypes); ++i) {
    const SpellTypeData* t = i < data.types.size() ? data.types[i].get() : nullptr;
    SetText(typeTexts[i], t ? t->name() : std::string());
    SetSprite(typeBars[i], t ? t->bar : std::string());
    SetSprite(typeFrames[i], t ? t->spellFrame : std::string());
    if (typeBars[i] && t && !t->particleColor.empty()) typeBars[i]->color = t->particleColor.front();
  }
  const bool owned = spell.level > 0;
  // Index 1 is the owned look, used from level 1 up.
  SetSprite(spellBorder, spellBorders[owned ? 1 : 0]);
  SetSprite(iconBorder, iconBorders[owned ? 1 : 0]);
}

void SpellInfoScreen::SetTalentData(const TalentSkill& talent) {
  ::Show(spellBar, false);
  ::Show(talentBar, true);
  const SkillData& data = talent.Data();
  // May be null, for a talent without types or with an empty first entry; the uses below allow for
  // that.
  const SpellTypeData* first = data.types.empty() ? nullptr : data.types.front().get();
  SetSprite(talentIcon, data.icon);
  SetSprite(talentIconBorder, Or(talent.iconBorder, first, &SpellTypeData::iconBackground));
  SetSprite(talentTierBorder, talent.iconTierBorder);
  SetText(talenTitel, talent.skillName);
  SetText(talentDescription, talent.description);
  // Comes after the description is set, so the shadows are laid with the new text in place.
  LayShadows();
  SetText(typeText, first ? first->name() : std::string());
  // Tiers count from 0 in the data and from 1 on the card: tier 0 reads "Tier 1".
  SetText(tierText, "Tier " + std::to_string(talent.tier + 1));
  SetSprite(background, Or(talent.background, first, &SpellTypeData::talentBackground));
  // White applies only when there is a sprite; a background without one keeps its colour.
  if (background && !background->sprite.empty()) background->color = engine::Color::white();
  SetSprite(type, Or(talent.typeSprite, first, &SpellTypeData::bar));
  if (type && first && !first->particleColor.empty()) type->color = first->particleColor.front();
  // The tier indexes the border list, so it is checked against both ends: three borders serve
  // tiers 0 to 2.
  if (talent.tier >= 0 && talent.tier < static_cast<int>(tierBorders.size())) {
    SetSprite(tier, tierBorders[static_cast<size_t>(talent.tier)]);
  }
  SetSprite(talentBorder, Or(talent.frame, first, &SpellTypeData::talentFrame));
}

void SpellInfoScreen::LayShadows() { TextShadows::Lay(talentDescription.get(), shadows); }
