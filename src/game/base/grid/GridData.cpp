#include "game/base/grid/GridData.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(GridData, "GridData")

void GridData::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // Every modifier divides or multiplies a time or an output: none may be 0 or below.
  a.Required("sprite", sprite).Member("gridInfoSprite", gridInfoSprite).Required("modifier", modifier, Each(Positive()));
  if (a.reading() && gridInfoSprite.empty()) gridInfoSprite = sprite;
}
