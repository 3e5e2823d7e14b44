#include "game/skills/talents/BlessedSoul.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/Particle.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/Radial.h"
#include "game/skills/setbonus/SetBonusElements.h"

// The holy talent fills the list anew in every run; none of a run gone by may answer.
EMBER_RUN_RESET([] { BlessedSoul::OnTriggerSoul.Clear(); })

void BlessedSoul::Cultist(engine::GameObject&, float size) { SetBonusHoly::CultistSetBonus(gameObject(), size); }

void BlessedSoul::Start() {
  StartCoroutine(Fade());
  ParticleSpawnManager::ShowDeathParticle(transform().position(), Particle::DeathType::Blessed);
}

engine::Routine BlessedSoul::Fade() {
  engine::Ref<BlessedSoul> self(this);
  co_await TimeManager::WaitForInGameSeconds(kLifetime);
  if (!self) co_return;
  float t = 0.0f;
  while (t < 1.0f) {
    if (engine::SpriteRenderer* r = self->sr.get()) {
      engine::Color c = r->color();
      c.a = static_cast<float>(255 - static_cast<int>(250.0f * std::clamp(t, 0.0f, 1.0f))) / 255.0f;
      r->SetColor(c);
    }
    t += kFadeSpeed * TimeManager::IN_GAME_DELTA_TIME();
    co_await Radial::NextPlayingFrame();
    if (!self) co_return;
  }
  engine::Destroy(self->gameObject());
}

void BlessedSoul::OnTriggerEnter2D(engine::Collider2D* other) {
  if (touched || !other || !other->gameObject().CompareTag(kPlayerTag)) return;
  // Its destroy waits for the frame's end: a second collider of the player entering meanwhile
  // must not collect it again.
  touched = true;
  OnTriggerSoul(transform().position());
  InGameAudioManager::PlaySFX(InGameAudioManager::SFX::BlessedSoul);
  engine::Destroy(gameObject());
}
