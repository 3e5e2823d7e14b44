/*
 * Switches between two ambience loops by muting one and unmuting the other, without stopping
 * either; a missing source or instance is passed over.
 */
#include "game/shell/audio/BaseAmbient.h"

#include "engine/audio/AudioSource.h"
#include "game/world/WorldAmbience.h"

void BaseAmbient::SetAmbient(int index) {
  BaseAmbient* a = inst.get();
  if (!a || (index != 0 && index != 1)) return;
  if (engine::AudioSource* s = a->baseAmbient.get()) s->SetMute(index != 0);
  if (engine::AudioSource* s = a->castleAmbient.get()) s->SetMute(index != 1);
}

void BaseAmbient::Awake() {
  Published::Awake();
  WorldAmbience::DestroyAmbience();
}
