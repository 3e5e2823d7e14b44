/*
 * Switches a talent's picked flag, splits its description into name and effect, and reads it from
 * the hero's asset.
 */
#include "game/heroes/CharacterTalent.h"

#include <cctype>

#include "engine/serial/Archive.h"

void CharacterTalent::SetActive(bool isActive, bool firstLoadIn) {
  // Because of this early return, a first load that changes nothing also leaves the listener in
  // place.
  if (active_ == isActive) return;
  active_ = isActive;
  if (firstLoadIn) {
    OnSetActive = nullptr;
  } else if (isActive && OnSetActive) {
    OnSetActive();
  }
}

std::string CharacterTalent::Name() const { return description.substr(0, description.find(':')); }

std::string CharacterTalent::Effect() const {
  // "Rage: hits harder" gives the name "Rage" and the effect "Hits harder"; nothing but spaces
  // after the colon gives an empty effect.
  const size_t colon = description.find(':');
  if (colon == std::string::npos) return {};
  const size_t start = description.find_first_not_of(' ', colon + 1);
  if (start == std::string::npos) return {};
  std::string effect = description.substr(start);
  effect[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(effect[0])));  // a sentence of its own
  return effect;
}

void CharacterTalent::Visit(engine::Archive& a) {
  a.Required("tier", tier).Required("index", index).Member("description", description).Member("icon", icon);
  a.Range("tier", tier, 0, 6);
  a.Range("index", index, 0, 2);
  active_ = false;
}
