/*
 * Builds the statistics page from the run's managers each time it is opened. ShowDetails first
 * destroys what the previous opening made, then lets the template functions create rows and cards
 * under their grids and fills each one from its skill. Whatever it creates is noted in trash,
 * which is what makes reopening possible without duplicates. Widgets that are not set are skipped,
 * and the rest of the page is still filled.
 */
#include "game/run/endscreen/EndscreenStats.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/meter/DPSDataText.h"
#include "game/run/meter/DPSManager.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SetBonusManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/UpgradeManager.h"

namespace EndscreenComponents {

namespace {

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

// The talent's own look, else the one its type gives every talent.
const std::string& Or(const std::string& own, const SpellTypeData* type, std::string SpellTypeData::*shared) {
  // Returns a reference into the talent or its type, so the result may be used only while both
  // exist. Without a type, an empty own name stays empty.
  return own.empty() && type ? type->*shared : own;
}

}  // namespace

void DpsObject::Init(const DPSDataText& row, float percentage) {
  const SkillData* skill = row.skillData;
  // The row's own title wins over the skill's name; with neither, the text is cleared.
  if (title) title->text = row.titel ? row.titel->text : skill ? skill->name() : std::string();
  if (damage) damage->text = UIExtentions::TEMPToResourceText(row.totalAmount);
  if (icon && skill) {
    std::string sprite;
    const UpgradeManagerIconChooser* chooser = UpgradeManager::IconChooser();
    // GetIcon fills sprite and says whether it had a choice for this skill; otherwise the skill's
    // standard icon is used.
    icon->sprite = chooser && chooser->GetIcon(*skill, sprite) ? sprite : skill->icon;
  }
  // The share is applied as a horizontal scale, so it is expected between 0 and 1.
  if (bar) bar->transform().SetLocalScale({percentage, 1.0f, 1.0f});
}

void SynergyItem::SetTalentData(const TalentSkill& talent) {
  // The name has to be set first, because the line count below is taken from that text: the second
  // shadow shows only when the name needs more than one line.
  if (engine::GameObject* t = titel.get()) UIExtentions::SetTextAll(*t, talent.skillName, 0);
  if (engine::GameObject* shadow = secondShadow.get()) {
    const engine::Text* name = titel ? titel->GetComponentInChildren<engine::Text>() : nullptr;
    shadow->SetActive(name && name->lineCount() > 1);
  }
  const SkillData& data = talent.Data();
  // The first type alone decides the label and the shared look; a talent without types gets an
  // empty label and just its own sprites.
  const SpellTypeData* first = data.types.empty() ? nullptr : data.types.front().get();
  if (typeText) typeText->text = first ? first->name() : std::string();
  // Tiers count from 0 but are shown from 1, so tier 0 reads "Tier 1".
  if (tierText) tierText->text = "Tier " + std::to_string(talent.tier + 1);
  SetSprite(background, Or(talent.background, first, &SpellTypeData::talentBackground));
  SetSprite(icon, data.icon);
  SetSprite(iconBorder, Or(talent.iconBorder, first, &SpellTypeData::iconBackground));
  SetSprite(type, Or(talent.typeSprite, first, &SpellTypeData::bar));
  if (type && first && !first->particleColor.empty()) type->color = first->particleColor.front();
  // A tier outside the list leaves the border sprite as it was.
  if (talent.tier >= 0 && talent.tier < static_cast<int>(tierBorders.size())) {
    SetSprite(tier, tierBorders[static_cast<size_t>(talent.tier)]);
  }
  SetSprite(talentBorder, Or(talent.frame, first, &SpellTypeData::talentFrame));
  SetSprite(tierBorder, talent.iconTierBorder);
}

void Stats::ShowDetails() {
  if (engine::AudioSource* audio = statsAudio.get()) audio->Play();
  if (engine::GameObject* screen = statScreen.get()) screen->SetActive(true);
  for (const auto& made : trash) {
    // Destroyed at once, so that the old entries do not share the grids with the new ones built
    // below.
    if (made) engine::DestroyImmediate(made.get());
  }
  trash.clear();

  const DPSManager::Rows& rows = DPSManager::DPSData();
  float largest = 0.0f, total = 0.0f;
  // A pass of its own, since even the first bar needs the largest total: totals of 400 and 100
  // give bars of 1.0 and 0.25.
  for (const auto& [skill, row] : rows) {
    if (row) largest = std::max(largest, row->totalAmount);
  }
  for (const auto& [skill, row] : rows) {
    if (!row) continue;
    // Added before the template check, so the total is right even when no rows can be built.
    total += row->totalAmount;
    if (!dpsPrefab || !dpsGrid) continue;
    DpsObject& line = dpsPrefab(*dpsGrid);
    // With no damage at all the largest total is 0, and the bars get 0 instead of a division by
    // zero.
    line.Init(*row, largest > 0.0f ? row->totalAmount / largest : 0.0f);
    trash.emplace_back(&line.gameObject());
  }
  if (totalDamageText) totalDamageText->text = UIExtentions::TEMPToResourceText(total);

  bool talents = false;
  for (const BaseSkill* skill : UpgradeManager::GetAllAcquiredSkills()) {
    const auto* talent = skill && skill->skillType == BaseSkill::SkillType::Talent ? dynamic_cast<const TalentSkill*>(skill) : nullptr;
    if (!talent) continue;
    // Set before the template check as well: the title depends on having talents, not on drawing
    // them.
    talents = true;
    if (!synergyPrefab || !synergyGrid) continue;
    SynergyItem& card = synergyPrefab(*synergyGrid);
    card.SetTalentData(*talent);
    trash.emplace_back(&card.gameObject());
  }
  if (syneryTitle) syneryTitle->SetActive(talents);

  const auto& active = SetBonusManager::ActiveSetBonuses();
  const bool any = !active.empty();
  if (setBonusGrid) setBonusGrid->SetActive(any);
  if (setBonusTitle) setBonusTitle->SetActive(any);
  // Walks the fixed picture slots, not the active bonuses: with two active the third slot is
  // hidden, and bonuses beyond the last slot are not shown.
  for (size_t i = 0; i < setBonues.size(); ++i) {
    engine::Image* image = setBonues[i].get();
    if (!image) continue;
    const SetBonus* bonus = i < active.size() ? active[i] : nullptr;
    image->gameObject().SetActive(bonus != nullptr);
    if (bonus) image->ShowPicture(bonus->card);
  }
}

// Only hides the page; its rows and cards stay until the next opening clears them.
void Stats::CloseDetails() {
  if (engine::GameObject* screen = statScreen.get()) screen->SetActive(false);
  if (engine::AudioSource* audio = statsAudio.get()) audio->Play();
}

}  // namespace EndscreenComponents
