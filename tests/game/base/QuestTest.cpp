/*
 * Feeds events to Quest::ProgressQuest and checks the progress that results, then the description,
 * the icon and the constructor's refusal of a null definition. A Quest joins a QuestStatic
 * definition, which gives the kind and the amount needed, with a QuestSaveData record, which holds
 * the progress and the name the quest is about. An event counts when its kind matches the
 * definition and, for the named kinds, when its data carries the record's name.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/base/Quest.h"

namespace {

using Q = QuestStatic::QuestType;

// One row is a quest of questType with the given id and starting progress that receives a single
// event with its data. The field expected is the progress afterwards, not the gain.
struct Case {
  const char* what;
  Q questType;
  const char* id;
  int amountNeeded;
  int progress;
  Q event;
  std::vector<QuestDatum> data;
  int expected;
};

QuestSaveData Record(int progress, std::string id) {
  QuestSaveData record;
  record.progress = progress;
  record.id = std::move(id);
  return record;
}

TEST(Base_Quests, EachKindCountsItsOwnEventsUpToTheAmount) {
  const std::vector<Case> cases = {
      {"a win", Q::Win, "", 3, 0, Q::Win, {}, 1},
      {"another kind's event", Q::Win, "", 3, 0, Q::Kill, {QuestDatum(50)}, 0},
      {"at the cap", Q::Win, "", 3, 3, Q::Win, {}, 3},
      {"boss, pick, upgrade kinds", Q::KillBoss, "", 4, 1, Q::KillBoss, {}, 2},
      {"final upgrade", Q::PickFinal, "", 1, 0, Q::PickFinal, {}, 1},
      {"set bonus", Q::GetSetBonus, "", 3, 2, Q::GetSetBonus, {}, 3},
      {"base event", Q::LumberLvl2, "", 1, 0, Q::LumberLvl2, {}, 1},
      {"hero unlock", Q::UnlockHero, "", 1, 0, Q::UnlockHero, {}, 1},
      {"win with the hero", Q::WinWithCharacter, "Bob", 2, 0, Q::WinWithCharacter, {QuestDatum("Bob")}, 1},
      {"win with another hero", Q::WinWithCharacter, "Bob", 2, 0, Q::WinWithCharacter, {QuestDatum("Bertha")}, 0},
      {"win without a hero named", Q::WinWithCharacter, "Bob", 2, 0, Q::WinWithCharacter, {}, 0},
      {"a count is no name", Q::WinWithCharacter, "Bob", 2, 0, Q::WinWithCharacter, {QuestDatum(1)}, 0},
      {"talent of the type", Q::PickSpecificTalents, "Fire", 2, 0, Q::PickSpecificTalents, {QuestDatum("Fire")}, 1},
      {"talents compare the first type only", Q::PickSpecificTalents, "Fire", 2, 0, Q::PickSpecificTalents,
       {QuestDatum("Holy"), QuestDatum("Fire")}, 0},
      {"spell of the second type", Q::PickSpecificSpells, "Fire", 3, 0, Q::PickSpecificSpells,
       {QuestDatum("Missile"), QuestDatum("Fire")}, 1},
      {"spell of the first type", Q::PickSpecificSpells, "Fire", 3, 0, Q::PickSpecificSpells, {QuestDatum("Fire")}, 1},
      {"spell of other types", Q::PickSpecificSpells, "Fire", 3, 0, Q::PickSpecificSpells,
       {QuestDatum("Holy"), QuestDatum("Storm")}, 0},
      {"upgrade of the type", Q::PickSpecificUpgrades, "Orbital", 5, 4, Q::PickSpecificUpgrades,
       {QuestDatum("Frost"), QuestDatum("Orbital")}, 5},
      {"final of the type", Q::PickSpecificFinal, "Radial", 1, 0, Q::PickSpecificFinal,
       {QuestDatum("Radial"), QuestDatum("Fire")}, 1},
      {"kills count by the run's total, capped", Q::Kill, "", 500, 300, Q::Kill, {QuestDatum(400)}, 500},
      {"kills below the cap", Q::Kill, "", 500, 300, Q::Kill, {QuestDatum(150)}, 450},
      {"kills without a count", Q::Kill, "", 500, 300, Q::Kill, {}, 300},
      {"kills with a name", Q::Kill, "", 500, 300, Q::Kill, {QuestDatum("many")}, 300},
      {"garrison never", Q::Garrison, "", 1, 0, Q::Garrison, {}, 0},
      {"armory never", Q::Armory, "", 1, 0, Q::Armory, {}, 0},
  };
  for (const Case& c : cases) {
    // Definition and quest are built anew for each row, so no progress carries over. The
    // definition is passed by address and has to outlive the quest's calls.
    QuestStatic definition;
    definition.type = c.questType;
    definition.amountNeeded = c.amountNeeded;
    Quest quest(&definition, Record(c.progress, c.id));
    // A kill event adds its count and stops at the amount: 300 + 400 is held at 500, while 300 +
    // 150 gives 450. Without a number in the data the progress stays at 300.
    quest.ProgressQuest(c.event, c.data);
    EXPECT_EQ(quest.saveData.progress, c.expected) << c.what;
    // Progress stops at the amount, so equality is enough to tell a completed quest: 3 of 3 is
    // complete, 450 of 500 is not.
    EXPECT_EQ(quest.IsCompleted(), c.expected == c.amountNeeded) << c.what;
  }
}

TEST(Base_Quests, KindsBeyondTheTableAndHugeCountsChangeNothingUnsound) {
  QuestStatic definition;
  definition.type = static_cast<Q>(21);
  // With an amount of 1, even a single wrongly counted event would show as progress.
  definition.amountNeeded = 1;
  Quest odd(&definition, Record(0, ""));
  odd.ProgressQuest(static_cast<Q>(21));
  EXPECT_EQ(odd.saveData.progress, 0);

  // The same definition object is refilled for the next quest, so odd must not be used from here
  // on.
  definition.type = Q::Kill;
  definition.amountNeeded = 5000;
  Quest kills(&definition, Record(4000, ""));
  // 4000 plus the largest int does not fit in an int. The result has to be the cap of 5000, not a
  // negative number from a wrapped sum.
  kills.ProgressQuest(Q::Kill, {QuestDatum(std::numeric_limits<int>::max())});
  EXPECT_EQ(kills.saveData.progress, 5000) << "no wrap-around";
}

TEST(Base_Quests, TextAndIconFollowTheRecord) {
  QuestStatic definition;
  definition.type = Q::WinWithCharacter;
  definition.description = "Win a run with ";
  definition.icon = {"quest_gems", "quest_tokens"};
  QuestSaveData record = Record(0, "Bob");
  Quest quest(&definition, record);
  EXPECT_EQ(quest.GetDescription(), "Win a run with Bob");
  EXPECT_EQ(quest.GetIcon(), "quest_gems");
  quest.saveData.isCoinReward = true;
  EXPECT_EQ(quest.GetIcon(), "quest_tokens");
  // A null definition is refused at construction, before any call could read through it.
  EXPECT_THROW(Quest(nullptr, record), std::invalid_argument);
}

}  // namespace
