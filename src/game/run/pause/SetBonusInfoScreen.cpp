/*
 * Ranks the set bonuses by progress and shows the leading ones in the page's slots. Show asks
 * GetMostRelevantSetBonuses for the ranking, which rests on GetPercent, and hands each result to a
 * slot's SetData. Both the ranking and the bars take their points from SetBonusManager and clamp
 * them through Share, so they agree. The static list of bonuses must be filled by Initialize
 * before Show has anything to display.
 */
#include "game/run/pause/SetBonusInfoScreen.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/EnumNames.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SetBonusManager.h"
#include "game/skills/SpellTypeData.h"

namespace {

// A type with no entry yet counts as 0 points.
int Points(const SpellTypeData& type) {
  const auto& values = SetBonusManager::Values();
  const auto it = values.find(type.type);
  return it == values.end() ? 0 : it->second;
}

// Keeps the result within 0 and 1: 3 of 4 gives 0.75, 6 of 4 gives 1. A need of 0 or less counts
// as complete, which also avoids dividing by zero.
float Share(int points, int needed) {
  if (needed <= 0) return 1.0f;
  return std::min(std::max(static_cast<float>(points) / static_cast<float>(needed), 0.0f), 1.0f);
}

}  // namespace

void SetBonusInfoSetBonusData::SetData(const SetBonus& setBonus) {
  if (titel) titel->text = setBonus.name();
  if (setBonusType) {
    std::string kind(engine::EnumName(setBonus.type));
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    setBonusType->text = kind;
  }
  // A slot is reused for other bonuses, so bars left from one with more types must go first.
  for (auto& bar : baseBar) {
    if (bar) bar->SetActive(false);
  }
  const int needed = setBonus.GetAmount();
  for (size_t i = 0; i < setBonus.spellTypes.size() && i < static_cast<size_t>(kBars); ++i) {
    const SpellTypeData* type = setBonus.spellTypes[i].get();
    // An empty type leaves its bar hidden; later types keep their own index.
    if (!type) continue;
    const int points = Points(*type);
    if (amountImage[i]) amountImage[i]->color = type->setBonusInfoColor;
    if (baseBar[i]) baseBar[i]->SetActive(true);
    if (barType[i]) barType[i]->text = type->name();
    if (barAmount[i]) barAmount[i]->text = std::to_string(points) + "/" + std::to_string(needed);
    if (engine::RectTransform* fill = progressAmounts[i].get()) {
      // Only the width changes: with a full width of 200, 3 of 4 points give 150.
      fill->SetSizeDelta({Share(points, needed) * width, fill->sizeDelta().y});
    }
  }
}

void SetBonusInfoScreen::Initialize(std::vector<const SetBonus*> setBonuses) { allSetBonuses = std::move(setBonuses); }

float SetBonusInfoScreen::GetPercent(const SetBonus& setBonus) {
  if (setBonus.spellTypes.empty()) return 0.0f;
  const int needed = setBonus.GetAmount();
  float sum = 0.0f;
  // An empty type adds 0 but still counts in the divisor. Two types needing 4 points, with 4 and
  // 1, give (1 + 0.25) / 2 = 0.625.
  for (const auto& type : setBonus.spellTypes) sum += type ? Share(Points(*type), needed) : 0.0f;
  return sum / static_cast<float>(setBonus.spellTypes.size());
}

std::vector<const SetBonus*> SetBonusInfoScreen::GetMostRelevantSetBonuses() {
  std::vector<std::pair<const SetBonus*, float>> kept;
  for (const SetBonus* bonus : allSetBonuses) {
    if (!bonus || bonus->type == SetBonus::SetBonusType::None) continue;
    const float p = GetPercent(*bonus);
    // The strict comparison puts equals behind those already kept. With 0.9, 0.5, 0.2 kept, a new
    // 0.5 goes in before 0.2, which then drops out.
    const auto before = std::find_if(kept.begin(), kept.end(), [p](const auto& e) { return e.second < p; });
    if (before != kept.end()) {
      kept.insert(before, {bonus, p});
      if (kept.size() > kSlots) kept.pop_back();
    } else if (kept.size() < kSlots) {
      kept.emplace_back(bonus, p);
    }
  }
  std::vector<const SetBonus*> out;
  for (const auto& [bonus, p] : kept) out.push_back(bonus);
  return out;
}

void SetBonusInfoScreen::Show() {
  gameObject().SetActive(true);
  const std::vector<const SetBonus*> relevant = GetMostRelevantSetBonuses();
  // A slot without a bonus (fewer than three to show) is hidden rather than left stale.
  for (size_t i = 0; i < slots.size(); ++i) {
    SetBonusInfoSetBonusData* slot = slots[i].get();
    if (!slot) continue;
    slot->gameObject().SetActive(i < relevant.size());
    if (i < relevant.size()) slot->SetData(*relevant[i]);
  }
}

// The list is static and holds bare pointers, so it would otherwise carry over into the next run.
EMBER_RUN_RESET([] { SetBonusInfoScreen::allSetBonuses.clear(); })
