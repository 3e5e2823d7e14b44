#pragma once
#include <array>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/util/EnumNames.h"

// A quest definition, an asset of "Base/Quests" (the normal pool in its subfolder
// "NormalQuests"). Quests are stored and looked up by `questIndex`.
class QuestStatic : public engine::Asset {
 public:
  // What a quest counts. The run reports Win .. Kill; the base camp the building and hero
  // kinds. Garrison and Armory never progress.
  enum class QuestType {
    Win = 0,
    WinWithCharacter = 1,
    PickFinal = 2,
    PickSpecificFinal = 3,
    GetSetBonus = 4,
    KillBoss = 5,
    PickSpells = 6,
    PickSpecificSpells = 7,
    PickTalents = 8,
    PickSpecificTalents = 9,
    Upgrade = 10,
    PickSpecificUpgrades = 11,
    Kill = 12,
    LumberLvl2 = 13,
    Garrison = 14,
    Armory = 15,
    Castle = 16,
    SecondLumber = 17,
    Storage = 18,
    MageTower = 19,
    UnlockHero = 20
  };
  static constexpr int kLastType = 20;
  static constexpr int kResourceCount = 5;  // Wood, Clay, Stone, Iron, Gem
  static constexpr const char* kFolder = "Base/Quests";
  static constexpr const char* kNormalFolder = "Base/Quests/NormalQuests";
  // The targets a specific quest may draw.
  static constexpr std::array<const char*, 11> allSpellIds{"Missile", "Orbital", "Radial", "Rebound", "Summon", "Fire",
                                                           "Frost",   "Storm",   "Arcane", "Holy",    "Physical"};

  QuestType type = QuestType::Win;
  int questIndex = 0;
  int amountNeeded = 1;
  std::array<int, kResourceCount> reward{};  // before the Market factor
  int coinReward = 0;  // hero tokens paid instead of `reward` when the quest's coin flag is set
  std::array<std::string, 2> icon;  // sprite names: [0] resource reward, [1] token reward
  std::string description;  // the quest's id is appended to it directly

  void Visit(engine::Archive& a) override;
};

EMBER_ENUM_NAMES(QuestStatic::QuestType, {QuestStatic::QuestType::Win, "Win"},
                 {QuestStatic::QuestType::WinWithCharacter, "WinWithCharacter"},
                 {QuestStatic::QuestType::PickFinal, "PickFinal"},
                 {QuestStatic::QuestType::PickSpecificFinal, "PickSpecificFinal"},
                 {QuestStatic::QuestType::GetSetBonus, "GetSetBonus"}, {QuestStatic::QuestType::KillBoss, "KillBoss"},
                 {QuestStatic::QuestType::PickSpells, "PickSpells"},
                 {QuestStatic::QuestType::PickSpecificSpells, "PickSpecificSpells"},
                 {QuestStatic::QuestType::PickTalents, "PickTalents"},
                 {QuestStatic::QuestType::PickSpecificTalents, "PickSpecificTalents"},
                 {QuestStatic::QuestType::Upgrade, "Upgrade"},
                 {QuestStatic::QuestType::PickSpecificUpgrades, "PickSpecificUpgrades"},
                 {QuestStatic::QuestType::Kill, "Kill"}, {QuestStatic::QuestType::LumberLvl2, "LumberLvl2"},
                 {QuestStatic::QuestType::Garrison, "Garrison"}, {QuestStatic::QuestType::Armory, "Armory"},
                 {QuestStatic::QuestType::Castle, "Castle"}, {QuestStatic::QuestType::SecondLumber, "SecondLumber"},
                 {QuestStatic::QuestType::Storage, "Storage"}, {QuestStatic::QuestType::MageTower, "MageTower"},
                 {QuestStatic::QuestType::UnlockHero, "UnlockHero"})
