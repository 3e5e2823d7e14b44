#pragma once
#include <string>
#include <variant>
#include <vector>

#include "game/base/QuestSaveData.h"
#include "game/base/QuestStatic.h"

// One datum of a quest event: a name (hero, spell type) or a count (kills).
using QuestDatum = std::variant<int, std::string>;

// An active quest: its definition and its stored record. The base camp's quest list and a
// run's hero record hold the same quest objects; the run's result carries the records back.
class Quest {
 public:
  // `staticData` points into the asset cache and must outlive the quest.
  Quest(const QuestStatic* staticData, QuestSaveData saveData);

  const QuestStatic* staticData;
  QuestSaveData saveData;

  bool IsCompleted() const { return saveData.progress == staticData->amountNeeded; }
  // Counts one event of `questType` when it is the quest's own: the specific kinds only when
  // their datum names the quest's id, Kill by the count in data[0], Garrison and Armory
  // never, every other kind by 1. A datum that is missing or of the wrong kind counts
  // nothing. Progress stays within 0..amountNeeded.
  void ProgressQuest(QuestStatic::QuestType questType, const std::vector<QuestDatum>& data = {});
  void GainProgress(int amount);
  // The icon for the quest's reward kind.
  const std::string& GetIcon() const;
  // The definition's text followed directly by the id.
  std::string GetDescription() const;
};
