/*
 * Builds run records from plain options and launches them without a map. Options first become a
 * hero with its talent picks and a level part; each Create function then adds its own enemy or
 * endless data. Failures, including exceptions derived from std::exception, come back as text in
 * `error` beside a null record. Start takes a finished record, gives it to the carrier and lets a
 * launcher component run the load as a coroutine.
 */
#include "game/run/handoff/DefaultRun.h"

#include <algorithm>
#include <charconv>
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
  // The coroutine takes over the record, so `record` is null once Start has run.
  void Start() override { StartCoroutine(SceneLoader::LoadGame(std::move(record))); }
};

std::string CellText(int tier, int column) { return std::to_string(tier) + ":" + std::to_string(column); }

// Every cell the hero's grid has a talent in, or the asked ones; empty with the reason in
// `error` for an asked cell the hero lacks.
std::vector<std::pair<int, int>> PickedCells(const Character& hero, const Talents& talents, std::string& error) {
  std::vector<std::pair<int, int>> cells;
  // Asking for all cannot fail: cells without a talent are skipped, and a hero with an empty grid
  // gives an empty list and no error.
  if (talents.all) {
    for (int r = 0; r < Character::kTalentRows; ++r) {
      for (int c = 0; c < Character::kTalentCols; ++c) {
        if (hero.GetTalent(r, c)) cells.emplace_back(r, c);
      }
    }
    return cells;
  }
  for (auto [tier, column] : talents.cells) {
    if (!hero.GetTalent(tier, column)) {
      error = "no talent of " + hero.name() + " at " + CellText(tier, column) + " (tiers 0 to " +
              std::to_string(Character::kTalentRows - 1) + ", columns 0 to " + std::to_string(Character::kTalentCols - 1) +
              ")";
      // One bad cell rejects the whole list, so a caller never gets part of a selection.
      return {};
    }
    cells.emplace_back(tier, column);
  }
  return cells;
}

}  // namespace

// Splits on commas and reads each piece as tier:column. Only the form is checked here; whether the
// hero has the cell is left to PickedCells. On failure `talents` is emptied, so cells read before
// the bad one do not survive.
bool ParseTalents(std::string_view text, Talents& talents, std::string& error) {
  talents = {};
  if (text == "all") {
    talents.all = true;
    return true;
  }
  size_t start = 0;
  // The `<=` lets an empty piece at the end be seen: "0:1," has size 4 and start becomes 4, so the
  // empty last piece is refused, as is an empty text. For "0:1" the last end is 3 and start 4,
  // which ends the loop.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string_view cell = text.substr(start, end - start);
    const size_t colon = cell.find(':');
    int tier = -1;
    int column = -1;
    // Each from_chars must stop exactly at the colon or the cell's end, which refuses "1x:2". With
    // no digits it stops where it began, so ":2" and "1:" would pass that test; the two length
    // conditions catch them. The npos test comes first because the pointer sums need a real colon.
    const bool read = colon != std::string_view::npos &&
                      std::from_chars(cell.data(), cell.data() + colon, tier).ptr == cell.data() + colon &&
                      std::from_chars(cell.data() + colon + 1, cell.data() + cell.size(), column).ptr ==
                          cell.data() + cell.size() &&
                      colon > 0 && colon + 1 < cell.size();
    if (!read) {
      error = "'" + std::string(cell) + "' is no tier:column such as 0:1 (or give 'all')";
      talents = {};
      return false;
    }
    talents.cells.emplace_back(tier, column);
    start = end + 1;
  }
  return true;
}

std::string CheckTalents(const std::string& heroName, const Talents& talents) {
  try {
    std::shared_ptr<Character> hero = Character::Instantiate(heroName);
    if (!hero) return CheckHero(heroName);
    std::string error;
    // Only the error matters here; the picked cells are dropped.
    PickedCells(*hero, talents, error);
    return error;
  } catch (const std::exception& e) {
    return e.what();
  }
}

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
  // Instantiates a hero for this record, so the picks below are set on that object. Failing here
  // or at the zone leaves both output pointers unset.
  std::shared_ptr<Character> hero = Character::Instantiate(options.hero);
  if (!hero) {
    error = CheckHero(options.hero);
    return false;
  }
  auto save = std::make_shared<CharacterSaveData>(hero->name());
  const std::vector<std::pair<int, int>> cells = PickedCells(*hero, options.talents, error);
  // Tests the error, not the cells, because no cells is a valid choice. `error` must therefore be
  // empty when the caller passes it in.
  if (!error.empty()) return false;
  for (auto [tier, column] : cells) save->talents.Set(tier, column, true);
  // As a stored record: its picks go into the hero's talents.
  hero->SetCharacterSaveData(save, cells.empty());
  const ZoneData* zone = engine::Resources::Load<ZoneData>(options.zone);
  if (!zone) {
    error = "no zone '" + options.zone + "'";
    return false;
  }
  // Has to follow SetCharacterSaveData: the constructor takes the talent snapshot from the hero,
  // and the difficulty is later counted from that snapshot.
  heroData = std::make_shared<WTG_HeroData>(hero, 1.0f, 1.0f, 1.0f, 1.0f, std::vector<std::shared_ptr<Quest>>{},
                                            std::make_shared<MageTowerInGameData>(options.research),
                                            std::make_shared<PrestiegeData>());
  // Hard mode is read from the settings now, so a later change of the setting does not reach this
  // record.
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
    // Three active talents give 1 + 0.1 x 3 = 1.3; with a threat of 1 both enemy factors become
    // 1.3.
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
    // The endless record keeps only the hero part, but the level part is still built, so an
    // unknown zone fails here too.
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
  // The carrier gets its reference first, since the last line moves the record away. The launcher
  // receives the record only after AddComponent returns, so this relies on its Start running later
  // than that.
  WorldToGameData::Create(record);
  auto& launcher = engine::GameObject::Create("RunLauncher").AddComponent<RunLauncher>();
  launcher.record = std::move(record);
}

}  // namespace DefaultRun
