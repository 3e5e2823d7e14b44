#include "game/run/handoff/DefaultRun.h"

#include <exception>
#include <filesystem>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/handoff/WorldToGameData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/settings/InGameSettings.h"

namespace DefaultRun {

namespace {

// Runs the load on its own object, as the map's level panel would.
class RunLauncher final : public engine::Component {
 public:
  std::shared_ptr<GameModeDataBase> record;
  void Start() override { StartCoroutine(SceneLoader::LoadGame(std::move(record))); }
};

}  // namespace

std::string CheckHero(const std::string& hero) {
  try {
    if (Character::Instantiate(hero)) return {};
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no hero '" + hero + "' in '" + (std::filesystem::path(engine::Resources::Root()) / Character::kFolder).string() + "'";
}

namespace {

// The hero and level parts every record made here shares; false with the reason in `error`.
bool MakeParts(const Options& options, std::shared_ptr<WTG_HeroData>& heroData,
               std::shared_ptr<WTG_LevelData>& levelData, std::string& error) {
  std::shared_ptr<Character> hero = Character::Instantiate(options.hero);
  if (!hero) {
    error = CheckHero(options.hero);
    return false;
  }
  hero->SetCharacterSaveData(std::make_shared<CharacterSaveData>(hero->name()), true);
  const ZoneData* zone = engine::Resources::Load<ZoneData>(options.zone);
  if (!zone) {
    error = "no zone '" + options.zone + "'";
    return false;
  }
  heroData = std::make_shared<WTG_HeroData>(hero, 1.0f, 1.0f, 1.0f, 1.0f, std::vector<std::shared_ptr<Quest>>{},
                                            std::make_shared<MageTowerInGameData>(options.research),
                                            std::make_shared<PrestiegeData>());
  levelData = std::make_shared<WTG_LevelData>(1.0f, zone, options.level, std::make_shared<WorldProgressData>(), false,
                                              0, InGameSettings::hardMode);
  return true;
}

}  // namespace

std::shared_ptr<BaseGameMode> CreateRecord(const Options& options, std::string& error) {
  try {
    std::shared_ptr<WTG_HeroData> heroData;
    std::shared_ptr<WTG_LevelData> levelData;
    if (!MakeParts(options, heroData, levelData, error)) return nullptr;
    const float difficulty = 1.0f + 0.1f * static_cast<float>(heroData->talentData->NumberOfActiveTalents());
    auto enemyData = std::make_shared<WTG_EnemyData>(difficulty, 1.0f);
    return std::make_shared<BaseGameMode>(heroData, levelData, enemyData);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

std::shared_ptr<TutorialGameMode> CreateTutorialRecord(const Options& options, std::string& error) {
  try {
    std::shared_ptr<WTG_HeroData> heroData;
    std::shared_ptr<WTG_LevelData> levelData;
    if (!MakeParts(options, heroData, levelData, error)) return nullptr;
    // The tutorial is never a hard level, whatever the setting says.
    levelData->isHardMode = false;
    return std::make_shared<TutorialGameMode>(heroData, levelData, std::make_shared<WTG_EnemyData>(0.5f, 1.0f));
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

std::shared_ptr<EndlessGameMode> CreateEndlessRecord(const Options& options, std::string& error) {
  try {
    std::shared_ptr<WTG_HeroData> heroData;
    std::shared_ptr<WTG_LevelData> levelData;
    if (!MakeParts(options, heroData, levelData, error)) return nullptr;
    std::vector<const WorldData*> worlds = engine::Resources::LoadAll<WorldData>(WorldData::kFolder);
    if (worlds.empty()) {
      error = "no world in '" + std::string(WorldData::kFolder) + "'";
      return nullptr;
    }
    const float difficulty = 1.0f + 0.1f * static_cast<float>(heroData->talentData->NumberOfActiveTalents());
    return std::make_shared<EndlessGameMode>(heroData, difficulty, std::move(worlds));
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

void Start(std::shared_ptr<GameModeDataBase> record) {
  WorldToGameData::Create(record);
  auto& launcher = engine::GameObject::Create("RunLauncher").AddComponent<RunLauncher>();
  launcher.record = std::move(record);
}

}  // namespace DefaultRun
