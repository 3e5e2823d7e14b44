#pragma once
#include <array>
#include <string>
#include <vector>

namespace Base {
class SaveFile;
}

namespace RunSimulation {

// What a base visit left in the save: the `base` member of a visit's summary. Each part of
// the base camp adds its own members here (a field, a line in FromSave and one in ToJson).
struct BaseSummary {
  struct Building {
    std::string kind;
    int level = -1;
    int phase = 0;  // 0 under construction, 1 waiting for the tap, 2 done
    int tile = 0;
    bool producer = false;
    double stored = 0;  // a producer's store
  };

  struct Hero {
    std::string name;
    bool unlocked = false;
    bool current = false;
    int level = 1;
    int threat = 0;
    int talents = 0;                 // picked
    std::vector<std::string> rings;  // ring names, empty slots left out
  };
  struct Boost {
    std::string kind;
    int tier = 0;
    double amount = 1;
    double hoursLeft = 0;
  };

  std::array<double, 5> resources{};  // wood, clay, stone, iron, gems
  int coins = 0;                      // hero tokens
  std::vector<Building> buildings;    // in stored order
  std::vector<int> unlockedTiles;     // ascending
  int saveVersion = 0;
  std::vector<Hero> heroes;    // in record order
  std::vector<Boost> boosts;   // by kind, each queue front first
  std::array<int, 4> inventory{};  // unworn rings per tier, Minor to Legendary
  std::array<int, 3> chests{};     // unopened chests per kind, minor to epic
  int castleLevel = 0;
  double storageCap = 0;                  // what each producer may hold
  std::vector<std::string> offeredKinds;  // the building shop's kinds, in unlock order
  struct Research {
    int points = 1;      // earned, spent ones included
    int picked = 0;      // research levels picked
    double progress = 0;  // the mage tower's units towards the next point
    std::vector<std::string> buildings;  // the standing research buildings, in stored order
  };
  Research research;

  // One daily visit of several: what it left and what the autoplay did in it.
  struct Day {
    int castleLevel = 0;
    std::vector<Building> buildings;
    std::array<double, 5> resources{};
    std::vector<std::string> actions;  // in order
  };
  std::vector<Day> days;  // empty for a single visit

  static BaseSummary FromSave(const Base::SaveFile& record);
  std::string ToJson() const;
};

}  // namespace RunSimulation
