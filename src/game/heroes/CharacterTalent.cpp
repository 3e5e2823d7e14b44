#include "game/heroes/CharacterTalent.h"

#include "engine/serial/Archive.h"

void CharacterTalent::SetActive(bool isActive, bool firstLoadIn) {
  if (active_ == isActive) return;
  active_ = isActive;
  if (firstLoadIn) {
    OnSetActive = nullptr;
  } else if (isActive && OnSetActive) {
    OnSetActive();
  }
}

void CharacterTalent::Visit(engine::Archive& a) {
  a.Required("tier", tier).Required("index", index).Member("description", description).Member("icon", icon);
  a.Range("tier", tier, 0, 6);
  a.Range("index", index, 0, 2);
  active_ = false;
}
