#include "game/base/QuestStatic.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(QuestStatic, "QuestStatic")

void QuestStatic::Read(engine::AssetReader& reader) {
  reader.Require("type", type)
      .Require("questIndex", questIndex)
      .Require("amountNeeded", amountNeeded)
      .Read("reward", reward)
      .Read("coinReward", coinReward)
      .Read("icon", icon)
      .Require("description", description);
  // The index is the definition's cell in the quest tables.
  reader.Min("questIndex", questIndex, 0);
  // A quest is completed when its progress reaches the amount.
  reader.Min("amountNeeded", amountNeeded, 1);
  for (size_t i = 0; i < reward.size(); ++i) reader.Min("reward[" + std::to_string(i) + "]", reward[i], 0);
  reader.Min("coinReward", coinReward, 0);
}
