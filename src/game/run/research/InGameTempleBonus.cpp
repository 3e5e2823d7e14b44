/*
 * Runs the research screen from opening to game start. Show pauses time, asks
 * InGameMageTowerManager which sections apply, and applies the drawn talent and element at once,
 * so closing the screen merely starts the game. The temple section is filled by ShowTemple, the
 * seer's by Show itself. Close runs the stored callback, hides the screen and lifts the pause, and
 * Show calls it directly when there is nothing to display. Widgets are tested before use, so a
 * missing one costs its display and not the bonus.
 */
#include "game/run/research/InGameTempleBonus.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/shell/ui/TextShadows.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/NewTalentAdder.h"
#include "game/skills/levelup/UIParticleEmitter.h"

namespace {

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& s) {
  if (text) UIExtentions::SetTextAll(text->gameObject(), s, 0);
}

// The member Show hides this name inside the class, which is why the calls there are written
// `::Show`.
void Show(const engine::Ref<engine::GameObject>& part, bool on) {
  if (part) part->SetActive(on);
}

// The talent's own look, else the one its type gives every talent.
const std::string& Or(const std::string& own, const SpellTypeData* type, std::string SpellTypeData::*shared) {
  // Returns a reference to one of the two strings, so both must outlive the use. Without a type,
  // `own` comes back even when empty.
  return own.empty() && type ? type->*shared : own;
}

}  // namespace

void InGameTempleBonus::Show(std::function<void()> onStart) {
  // Stored before anything else because the early Close below already runs it.
  startGame = std::move(onStart);
  TimeScaleManager::SetTimeScale(0.0f, kPause);
  const bool withTalent = InGameMageTowerManager::StartWithSynergy();
  // The amount is a damage factor: 1 would change nothing and 0 means no record, so the section
  // needs more than 1, such as 1.1.
  const bool withElement = InGameMageTowerManager::ElementAmount() > 1.0f;
  if (!withTalent && !withElement) {
    Close();
    return;
  }
  ::Show(screen, true);
  // Cleared so that a talent from an earlier showing cannot keep the temple section open; the
  // tests after the draw rely on it.
  templeTalent = nullptr;
  if (withTalent) {
    // Tier 1 only (shown as tier 2); neutral picks, in their own folder, are tier 0 anyway.
    std::vector<const TalentSkill*> tierTwo;
    for (const TalentSkill* t : engine::Resources::LoadAll<TalentSkill>(TalentSkill::kFolder, true)) {
      if (t->tier == 1) tierTwo.push_back(t);
    }
    // With no tier 1 talent loaded there is no draw, `templeTalent` stays null and the temple
    // section is hidden.
    if (!tierTwo.empty()) {
      const TalentSkill& talent = *tierTwo[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tierTwo.size())))];
      // Taken before any level-up choice is open: closing the choice finds nothing to close.
      talent.PickSkill(true);
      NewTalentAdder::SetTempleSkill(&talent);
      templeTalent = &talent;
      ShowTemple(talent);
    }
  }
  // Passes on null when nothing was picked, so NewTalentAdder is told the outcome either way.
  if (!templeTalent) NewTalentAdder::SetTempleSkill(nullptr);
  ::Show(temple, templeTalent != nullptr);

  ::Show(seer, withElement);
  if (!withElement) return;
  std::string text, title;
  const SpellTypeData* element = nullptr;
  // This does more than fetch texts: it also registers the damage hook for the drawn element, so
  // it belongs to a single showing per run.
  InGameMageTowerManager::SetElement(text, title, element);
  if (seerText) seerText->text = text;
  if (seerTitle) seerTitle->text = title;
  // Null when none of the element assets loaded; the frame, icon and colours below need one.
  if (!element) return;
  SetSprite(seerBorder, element->talentFrame);
  SetSprite(seerBackground, element->talentBackground);
  SetSprite(seerIcon, "Skills/" + element->name() + "TalentIcon");
  // The gradient takes two colours, so an element with fewer leaves the effect unplayed.
  if (UIParticleEmitter* fx = elementEffect.get(); fx && element->particleColor.size() >= 2) {
    fx->SetGradient(element->particleColor[0], element->particleColor[1]);
    fx->Play();
  }
}

// The talent's first type supplies the name, the colours and the looks the talent lacks. A talent
// without types shows its own sprites and an empty type text.
void InGameTempleBonus::ShowTemple(const TalentSkill& talent) {
  const SkillData& data = talent.Data();
  const SpellTypeData* first = data.types.empty() ? nullptr : data.types.front().get();
  if (UIParticleEmitter* fx = particles.get(); fx && first && first->particleColor.size() >= 2) {
    fx->SetGradient(first->particleColor[0], first->particleColor[1]);
    fx->Play();
  }
  SetText(talentTitle, talent.skillName);
  SetText(talentDescription, talent.description);
  TextShadows::Lay(talentDescription.get(), shadows);
  SetText(typeText, first ? first->name() : std::string());
  // Tiers count from 0 inside and from 1 on screen: tier 1 reads "Tier 2".
  SetText(tierText, "Tier " + std::to_string(talent.tier + 1));
  SetSprite(background, Or(talent.background, first, &SpellTypeData::talentBackground));
  SetSprite(type, Or(talent.typeSprite, first, &SpellTypeData::bar));
  // `type` is the image here. It keeps its colour when the talent's type has none to give.
  if (type && first && !first->particleColor.empty()) type->color = first->particleColor.front();
  // A tier beyond the list leaves the border as it was: three sprites cover tiers 0 to 2.
  if (talent.tier >= 0 && talent.tier < static_cast<int>(tierBorders.size())) {
    SetSprite(tier, tierBorders[static_cast<size_t>(talent.tier)]);
  }
  SetSprite(frame, Or(talent.frame, first, &SpellTypeData::talentFrame));
  SetSprite(icon, data.icon);
  SetSprite(iconBorder, Or(talent.iconBorder, first, &SpellTypeData::iconBackground));
  SetSprite(iconTierBorder, talent.iconTierBorder);
}

// The callback runs while the screen is still up and the pause still holds; time is released last.
void InGameTempleBonus::Close() {
  // Taken out first so that it runs once, whatever it opens.
  std::function<void()> start = std::move(startGame);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly. A second
  // Close then finds no callback and just hides the screen and lifts the pause.
  startGame = nullptr;
  if (start) start();
  ::Show(screen, false);
  // Must use the same key as Show, since the pause was set under that name.
  TimeScaleManager::SetTimeScale(1.0f, kPause);
}
