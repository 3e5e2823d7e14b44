/*
 * Reads augments and curses from their archives and applies them when picked. The `onPick` name is
 * checked against the EndlessEffects tables on reading, and Pick looks the same name up again to
 * run its operation.
 */
#include "game/run/endless/Augment.h"

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/serial/Archive.h"
#include "game/run/endless/EndlessEffects.h"

EMBER_REGISTER_ASSET(Augment, "Augment")
EMBER_REGISTER_ASSET(Curse, "Curse")

void Augment::Visit(engine::Archive& a) {
  a.Required("description", description, engine::rule::NotEmpty())
      .Required("onPick", onPick, engine::rule::Known(EndlessEffects::IsAugmentOperation, "augment operation"));
}

void Augment::Pick() const {
  // The lookup gives null for an unknown or unset name, and then picking does nothing.
  if (EndlessEffects::Operation op = EndlessEffects::AugmentOperation(onPick)) op();
}

void Curse::Visit(engine::Archive& a) {
  a.Required("description", description, engine::rule::NotEmpty())
      .Required("icon", icon, engine::rule::NotEmpty())
      .Required("onPick", onPick, engine::rule::Known(EndlessEffects::IsCurseOperation, "curse operation"));
}

void Curse::OnLoaded() const {
  // Tried once at load, so a wrong icon name shows up as a content fault rather than as a card
  // without its picture.
  if (!engine::Resources::Load<engine::Sprite>("Sprites/" + icon)) Fault("icon", "no sprite 'Sprites/" + icon + "'");
}

void Curse::Pick() const {
  if (EndlessEffects::Operation op = EndlessEffects::CurseOperation(onPick)) op();
}
