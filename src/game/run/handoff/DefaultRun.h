#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/MageTowerInGameData.h"

class BaseGameMode;
class EndlessGameMode;
class GameModeDataBase;
class TutorialGameMode;

// A normal level started without the world map: what the map's level panel would hand a
// run for a fresh hero with no base camp bonuses, research, prestige or quests. The
// executables start here until the loading scene and the map exist.
namespace DefaultRun {

// Talent cells active in the hero record: every cell of the hero's grid, or these
// (tier, column).
struct Talents {
  bool all = false;
  std::vector<std::pair<int, int>> cells;
};

// Reads "all" or "R:C,R:C,..." (tier:column); false with the reason in `error`.
bool ParseTalents(std::string_view text, Talents& talents, std::string& error);

struct Options {
  std::string hero = "Bob";
  std::string zone = "WorldData/Zones/Zone 01";
  int level = 0;
  MageTowerInGameData research;  // none by default
  Talents talents;               // none by default
};

// The reason `talents` cannot be picked by `hero` (a cell where the hero's grid has no
// talent), or empty.
std::string CheckTalents(const std::string& hero, const Talents& talents);

// The reason `hero` cannot run (no such hero in the asset folder, a broken asset), or empty.
std::string CheckHero(const std::string& hero);

// The record, or null with the reason in `error` (an unknown hero or zone, a broken asset, a
// talent cell the hero does not have). The enemies' difficulty rises by 0.1 per active talent,
// as the map's level entry raises it.
std::shared_ptr<BaseGameMode> CreateRecord(const Options& options, std::string& error);

// A new player's first run as the base camp's tutorial starts it: the hero with every
// multiplier 1, level 0 of `options.zone`, enemies at half health and half damage (factors
// 0.5 and 1). Null with the reason in `error`, as CreateRecord.
std::shared_ptr<TutorialGameMode> CreateTutorialRecord(const Options& options, std::string& error);

// An endless run as the map's endless panel starts it for a player past prestige: the hero
// (as CreateRecord makes it), the difficulty 1 + 0.1 per picked talent and every world, in
// the order the assets load. Null with the reason in `error`, as CreateRecord.
std::shared_ptr<EndlessGameMode> CreateEndlessRecord(const Options& options, std::string& error);

// Hands the record to a new carrier and starts loading the run from a launcher object in
// the current scene (which the load then unloads). The run starts a few frames later.
void Start(std::shared_ptr<GameModeDataBase> record);

}  // namespace DefaultRun
