#include "game/skills/Radial.h"

#include "engine/core/Ref.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/skills/standins/FamilyFlags.h"

engine::Routine RadialBase::Spawner() {
  engine::Ref<RadialBase> self(this);
  Spawn(false);
  StartCoroutine(Ragnarok());
  if (!SetBonusRadial::Doomsayer) co_return;
  co_await TimeManager::WaitForInGameSeconds(kDoomsayerDelay);
  if (self) self->Spawn(false);
}

engine::Routine RadialBase::Ragnarok() {
  engine::Ref<RadialBase> self(this);
  if (!RadialTalent::Ragnarok || engine::Random::value() > ragnarokChance) co_return;
  co_await TimeManager::WaitForInGameSeconds(kRepeatDelay);
  if (!self) co_return;
  self->Spawn(true);
  self->StartCoroutine(self->Ragnarok());
}
