/*
 * Ties the unlock lists to their stored names; the list of levels is required, while a level's
 * datas is an ordinary member.
 */
#include "game/base/kinds/CastleUnlocks.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(Base::CastleUnlocks, "CastleUnlocks")

namespace Base {

void LevelUnlocks::Visit(engine::Archive& a) { a.Member("datas", datas); }

void CastleUnlocks::Visit(engine::Archive& a) { a.Required("levelBuildingUnlocks", levelBuildingUnlocks); }

}  // namespace Base
