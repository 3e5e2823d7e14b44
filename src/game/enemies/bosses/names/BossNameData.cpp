/*
 * Builds a boss's display name by choosing the name tables for its world, drawing a full name and
 * appending the title.
 */
#include "game/enemies/bosses/names/BossNameData.h"

#include "engine/serial/Archive.h"

std::string BossNameData::GetName() const { return GetBaseName()->GetFullName(gender) + " the " + title; }

std::unique_ptr<BaseName> BossNameData::GetBaseName() const {
  switch (world) {
    case 1: return std::make_unique<DesertNames>();
    case 2: return std::make_unique<FallNames>();
    default: return std::make_unique<PlainsNames>();
  }
}

void BossNameData::Visit(engine::Archive& a) {
  a.Member("world", world).Member("gender", gender).Member("title", title);
  // The checks come after the members are visited, so they judge values just loaded; they warn and
  // change nothing.
  if (world < 0 || world > 2) a.Warn("world", "has no name tables of its own; the plains names are used");
  if (gender < 0 || gender > 2) {
    a.Warn("gender", "must be 0 (boy), 1 (girl) or 2 (either); the first name reads \"Error\"");
  }
}
