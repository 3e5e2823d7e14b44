#include "game/base/QuestStatic.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(QuestStatic, "QuestStatic")

void QuestStatic::Visit(engine::Archive& a) {
  a.Required("type", type)
      .Required("questIndex", questIndex)
      .Required("amountNeeded", amountNeeded)
      .Member("reward", reward)
      .Member("coinReward", coinReward)
      .Member("icon", icon)
      .Required("description", description);
  // The index is the definition's cell in the quest tables.
  a.Min("questIndex", questIndex, 0);
  // A quest is completed when its progress reaches the amount.
  a.Min("amountNeeded", amountNeeded, 1);
  for (size_t i = 0; i < reward.size(); ++i) a.Min("reward[" + std::to_string(i) + "]", reward[i], 0);
  a.Min("coinReward", coinReward, 0);
}
