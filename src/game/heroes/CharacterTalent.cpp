#include "game/heroes/CharacterTalent.h"

#include "engine/assets/AssetReader.h"

void CharacterTalent::SetActive(bool isActive, bool firstLoadIn) {
  if (active_ == isActive) return;
  active_ = isActive;
  if (firstLoadIn) {
    OnSetActive = nullptr;
  } else if (isActive && OnSetActive) {
    OnSetActive();
  }
}

void CharacterTalent::Read(engine::AssetReader& reader) {
  reader.Require("tier", tier).Require("index", index).Read("description", description).Read("icon", icon);
  reader.Range("tier", tier, 0, 6);
  reader.Range("index", index, 0, 2);
  active_ = false;
}
