/*
 * Carries a finished run's result across the scene load and turns it into the RunResult the save
 * system asks for. Waking publishes the carrier in `inst` and connects the run-result hand-off;
 * SetData fills it, and TakeRunResult later empties it through GetData, which also removes the
 * object. A result can therefore be read once: a second call finds no carrier and returns nothing.
 */
#include "game/run/handoff/GameToBaseData.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/save/DataPersistanceManager.h"

GTB_HeroData::GTB_HeroData(float expGained, std::shared_ptr<Character> character,
                           const std::vector<std::shared_ptr<Quest>>& activeQuests,
                           std::vector<std::shared_ptr<Item>> gainedItems)
    : expGained(expGained), character(std::move(character)), gainedItems(std::move(gainedItems)) {
  for (const auto& q : activeQuests) {
    // Null quests are skipped, so `quests` can be shorter than the list passed in.
    if (q) quests.push_back(q->saveData);
  }
  // `this->` matters here: the plain name is the parameter, which the initialiser list has already
  // moved from.
  if (this->character) characterSaveData = this->character->saveData;
}

GameToBaseData& GameToBaseData::Create() {
  auto& go = engine::GameObject::Create("Game to world data");
  return go.AddComponent<GameToBaseData>();
}

void GameToBaseData::Awake() {
  inst = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  // The lambda captures nothing and goes through `inst`, so it stays callable after this carrier
  // is gone and then returns nothing.
  Base::DataPersistanceManager::handOffs().runResult = [] { return TakeRunResult(); };
}

void GameToBaseData::OnDestroy() {
  // A newer carrier may have taken `inst` already; clearing it unconditionally would lose that
  // one's result.
  if (inst.get() == this) inst.reset();
}

void GameToBaseData::SetData(std::shared_ptr<GTB_LevelData> level, std::shared_ptr<GTB_HeroData> hero,
                             engine::OrderedMap<std::string, int> archive, bool review) {
  levelData = std::move(level);
  heroData = std::move(hero);
  archiveUnlocks = std::move(archive);
  showReview = review;
}

void GameToBaseData::GetData(std::shared_ptr<GTB_LevelData>& level, std::shared_ptr<GTB_HeroData>& hero,
                             engine::OrderedMap<std::string, int>& archive, bool& review) {
  level = levelData;
  hero = heroData;
  archive = archiveUnlocks;
  review = showReview;
  // Cleared here rather than left to OnDestroy, so the carrier stops being found at once, whenever
  // the object itself goes.
  if (inst.get() == this) inst.reset();
  engine::Destroy(gameObject());
}

std::optional<RunResult> GameToBaseData::TakeRunResult() {
  GameToBaseData* carrier = inst.get();
  if (!carrier) return std::nullopt;
  std::shared_ptr<GTB_LevelData> level;
  std::shared_ptr<GTB_HeroData> hero;
  RunResult result;
  carrier->GetData(level, hero, result.archiveUnlocks, result.showReview);
  // The carrier is already removed at this point, so an incomplete result is dropped for good and
  // not tried again.
  if (!level || !hero || !hero->character) {
    engine::Debug::LogError("run result without its level or hero part; the base loads without it");
    return std::nullopt;
  }
  if (level->progressData) result.progressData = *level->progressData;
  result.hasWon = level->hasWon;
  result.coins = level->coins;
  result.isTutorial = level->isTutorial;
  result.hasBounty = level->hasBounty;
  result.bountyIndex = level->bountyIndex;
  result.heroName = hero->character->name();
  if (hero->characterSaveData) result.characterSaveData = *hero->characterSaveData;
  result.quests = hero->quests;
  for (const auto& item : hero->gainedItems) {
    if (item) result.gainedItems.push_back(*item);
  }
  return result;
}
