#pragma once
#include <memory>
#include <string>

#include "game/enemies/bosses/names/BaseName.h"

namespace engine {
class Archive;
}

// The generated personal name of a boss: a first and a last name from the tables of `world`
// and the boss's fixed title. A plain record carried by each boss's data; every call draws
// anew.
struct BossNameData {
  int world = 0;   // 0 plains, 1 desert, 2 fall; any other value uses the plains tables
  int gender = 0;  // 0 boy, 1 girl, 2 either
  std::string title;

  // "<first> <last> the <title>".
  std::string GetName() const;
  // A new name-table object for `world` (owned by the caller).
  std::unique_ptr<BaseName> GetBaseName() const;

  // Members "world", "gender", "title". Values outside the tables are kept (they name the
  // plains tables, or "Error" as the first name) and warned about.
  void Visit(engine::Archive& a);
};
