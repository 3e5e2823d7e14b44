/*
 * Counts game events towards one quest's goal and supplies its icon and text. ProgressQuest
 * filters an event by type and data, then hands what counts to GainProgress, which changes the
 * stored progress.
 */
#include "game/base/Quest.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Whether data[i] exists and is the text `id`.
bool Names(const std::vector<QuestDatum>& data, size_t i, const std::string& id) {
  if (i >= data.size()) return false;
  const std::string* text = std::get_if<std::string>(&data[i]);
  return text && *text == id;
}
}  // namespace

Quest::Quest(const QuestStatic* staticData, QuestSaveData saveData)
    : staticData(staticData), saveData(std::move(saveData)) {
  // The other methods read the definition without a check, so a null one is refused here.
  if (!staticData) throw std::invalid_argument("Quest: no definition");
}

void Quest::ProgressQuest(QuestStatic::QuestType questType, const std::vector<QuestDatum>& data) {
  using T = QuestStatic::QuestType;
  int raw = static_cast<int>(questType);
  if (questType != staticData->type || raw < 0 || raw > QuestStatic::kLastType) return;
  const std::string& id = saveData.id;
  switch (questType) {
    case T::Garrison:
    case T::Armory: return;
    case T::Kill:
      if (!data.empty()) {
        if (const int* kills = std::get_if<int>(&data[0])) GainProgress(*kills);
      }
      return;
    case T::WinWithCharacter:
    case T::PickSpecificTalents:
      if (Names(data, 0, id)) GainProgress(1);
      return;
    case T::PickSpecificFinal:
    case T::PickSpecificSpells:
    case T::PickSpecificUpgrades:
      // Either of the first two names may match; when both do, the event still counts once.
      if (Names(data, 0, id) || Names(data, 1, id)) GainProgress(1);
      return;
    default: GainProgress(1); return;
  }
}

void Quest::GainProgress(int amount) {
  // Widened: a run's kill count added to stored progress must not wrap.
  long long sum = static_cast<long long>(saveData.progress) + amount;
  // With 8 of 10 done, a gain of 5 stops at 10, so the equality test in IsCompleted holds.
  saveData.progress = static_cast<int>(std::clamp<long long>(sum, 0, staticData->amountNeeded));
}

const std::string& Quest::GetIcon() const { return staticData->icon[saveData.isCoinReward ? 1 : 0]; }

std::string Quest::GetDescription() const { return staticData->description + saveData.id; }
