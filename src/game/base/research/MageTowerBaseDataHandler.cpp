/*
 * Holds the research and bounty records of the base and answers questions about them through
 * static methods. Reads of the research record go through Data, which falls back to a blank record
 * when no handler is published, so callers need no check of their own. LoadData replaces both
 * records and SaveData writes them back, while EnterMageTower copies the research record to a
 * carrier and changes the scene. The building list is static and outlives a handler, so it is
 * emptied on Awake and OnDestroy.
 */
#include "game/base/research/MageTowerBaseDataHandler.h"

#include <algorithm>
#include <cmath>

#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/research/BaseMageTowerTransfer.h"
#include "game/base/research/ResearchKinds.h"
#include "game/base/resources/ResourceManager.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

namespace {
// Without a handler the questions are answered for a player without research; the record is
// made fresh at each call so nothing carries over.
MageTowerTalentData& FreshRecord() {
  // Static so that a reference can be returned. The next call resets the same object, including
  // what an earlier caller still refers to.
  static MageTowerTalentData fresh;
  fresh = MageTowerTalentData{};
  fresh.boost = ResearchBoost(0, 0);
  return fresh;
}
}  // namespace

void MageTowerBaseDataHandler::Awake() {
  Published::Awake();
  allMTBuildings.clear();
  StartFresh();
}

void MageTowerBaseDataHandler::OnDestroy() {
  // Buildings that go with the scene after the handler leave their tiers as saved.
  allMTBuildings.clear();
  Published::OnDestroy();
}

MageTowerTalentData& MageTowerBaseDataHandler::Data() {
  MageTowerBaseDataHandler* h = inst.get();
  return h ? h->data : FreshRecord();
}

ResearchBoost& MageTowerBaseDataHandler::Boost() {
  MageTowerTalentData& d = Data();
  // The record's boost is optional, so an empty one is filled in before the dereference. Asking
  // for the boost can therefore change the record.
  if (!d.boost) d.boost = ResearchBoost(0, 0);
  return *d.boost;
}

::BountyData& MageTowerBaseDataHandler::BountyData() {
  static ::BountyData fresh;
  MageTowerBaseDataHandler* h = inst.get();
  if (h) return h->bountyData;
  fresh = ::BountyData{};
  return fresh;
}

bool MageTowerBaseDataHandler::HasAllTalentPoints() { return Data().talentPoints > MaxNumberOfTalents - 1; }

int MageTowerBaseDataHandler::GetNumberOfPickedTalents() {
  const MageTowerTalentData& d = Data();
  int sum = 0;
  for (int row = 0; row < MageTowerTalentData::kRows; ++row) {
    // Levels are summed, not nodes: a node at level 3 uses up three points.
    for (int col = 0; col < MageTowerTalentData::kCols; ++col) sum += d.talentLevels.Get(row, col);
  }
  return sum;
}

int MageTowerBaseDataHandler::AvailableTalentPoints() { return Data().talentPoints - GetNumberOfPickedTalents(); }

void MageTowerBaseDataHandler::AddBuilding(T_MageTowerBase& building) { allMTBuildings.emplace_back(&building); }

void MageTowerBaseDataHandler::RemoveBuilding(T_MageTowerBase& building) {
  // Entries whose building is gone are erased too, which lets the loop below dereference each one
  // that is left.
  std::erase_if(allMTBuildings, [&building](const engine::Ref<T_MageTowerBase>& b) { return !b || b.get() == &building; });
  int tier = 0;
  // Removing the first of three buildings gives the other two the tiers 0 and 1.
  for (const auto& b : allMTBuildings) b->SetExtraTier(tier++);
}

int MageTowerBaseDataHandler::GetExtraLevel() {
  // Entries whose building is gone are not counted. With two standing buildings the result is 2,
  // the next free tier when numbering starts at 0.
  return static_cast<int>(std::count_if(allMTBuildings.begin(), allMTBuildings.end(),
                                        [](const engine::Ref<T_MageTowerBase>& b) { return static_cast<bool>(b); }));
}

float MageTowerBaseDataHandler::GetPaperNeeded() {
  // One point gives 7200, two give 7920 and three give 8712.
  return kFirstPaper * std::pow(1.1f, static_cast<float>(Data().talentPoints - 1));
}

// Without a handler this writes to the blank record, and the next call of Data wipes it.
void MageTowerBaseDataHandler::SetBoost(const ResearchBoost& boost) { Data().boost = boost; }

float MageTowerBaseDataHandler::GetModAmount() { return Boost().BoostMod(); }

MageTowerInGameData MageTowerBaseDataHandler::GetMageTowerData() {
  // Filled by value from the building types' static queries, so it is a snapshot of the moment of
  // the call.
  MageTowerInGameData d;
  d.elementRollAmount = T_SeersLodge::GetElementRollAmount();
  d.setBonusHelp = T_Dojo::GetSetBonusHelpAmount();
  d.doubleSetBonus = T_TreeOfWisdom::HasDoubleSetBonus();
  d.rareRingChanceMod = T_Market::GetRewardMod();
  d.synergyBonus = T_Shrine::GetSynergyBonus();
  d.guaranteedSynergy = T_Church::GetGuaranteedSynergyIndex();
  d.startWithSynergy = T_Temple::TempleSyngeryBonus();
  d.spellRerolls = T_TrainingGrounds::GetRerolls();
  d.extraBossDropChance = T_Theater::GetExtraDropChance();
  d.colosseum = T_Colosseum::HasColosseum();
  d.heroBountyMod = T_Tavern::GetHeroBountyAmount();
  return d;
}

void MageTowerBaseDataHandler::EnterMageTower() {
  // Checked first, so a refusal leaves the music alone and creates no carrier.
  if (DataPersistanceManager::HasError()) {
    if (engine::GameObject* panel = errorPanel.get()) panel->SetActive(true);
    return;
  }
  BaseMusicManager::EnterMageTower(true);
  // The fraction of a gem stays behind in the wallet's float.
  const int gems = static_cast<int>(ResourceManager::GetResourceAmount(Resource::Gem));
  // The carrier has to be filled before the load is requested, because it is what survives the
  // scene change.
  BaseMageTowerTransfer::Create().SetData(data, gems);
  SceneLoader::LoadScene(SceneLoader::Scenes::MageTower);
}

void MageTowerBaseDataHandler::StartFresh() {
  data = MageTowerTalentData{};
  data.boost = ResearchBoost(0, 0);
  bountyData = ::BountyData{};
}

void MageTowerBaseDataHandler::NewGame() { StartFresh(); }

void MageTowerBaseDataHandler::LoadData(const SaveFile& file) {
  const MageTowerSave& part = file.mageTowerSaveFile;
  // A part without a research record starts research as a new game does; the rest of the
  // camp expects a record.
  if (!part.mageTowerData) {
    // This resets the bounty record as well, so the part's bounty data is not read on this path.
    StartFresh();
    return;
  }
  data = *part.mageTowerData;
  // The boost runs in real time, also while the game is closed; the stored points were
  // kept in range by the record's reader.
  if (data.boost) {
    // With 600 seconds left and 200 spent offline, 400 remain. The result is not clamped at zero
    // here.
    data.boost->timeRemaining -= file.SecondsSinceLastOnline();
  } else {
    data.boost = ResearchBoost(0, 0);
  }
  // Building unlocks are derived from the picked levels on each load: one level in a node is
  // enough to unlock its building.
  for (int row = 0; row < MageTowerTalentData::kRows; ++row) {
    for (int col = 0; col < MageTowerTalentData::kCols; ++col) {
      if (data.talentLevels.Get(row, col) > 0) AllBuildingDataManager::UnlockBuilding(MageTowerTalentData::kBuildingNames[row][col]);
    }
  }
  bountyData = part.bountyData.value_or(::BountyData{});
}

void MageTowerBaseDataHandler::SaveData(SaveFile& file) {
  file.mageTowerSaveFile.mageTowerData = data;
  file.mageTowerSaveFile.bountyData = bountyData;
}

}  // namespace Base
