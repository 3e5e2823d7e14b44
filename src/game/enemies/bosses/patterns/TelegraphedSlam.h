#pragma once
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/enemies/bosses/patterns/BossParts.h"

class EnemyState;
class EnemyStats;

// The timings of one boss's slam, in in-game seconds.
struct SlamTiming {
  float windUp = 1.5f;
  float beforeBurst = 0.0f;  // after the wind-up
  float burstToHit = 0.1f;
  float damageFactor = 1.0f;  // times the boss's damage, per player collider inside
  float fadeSpeed = 4.0f;     // the telegraph fades in 1 / fadeSpeed seconds after the hit
};

// A slam that shows where it will land: the telegraph appears ("Slam", Special1) and grows for
// the wind-up, the boss then strikes ("Attack") everything of the player inside the area,
// waits 0.1 and lets the telegraph fade. `inSlam` is set for the whole slam. The routine
// belongs to the boss's attack component, which owns the parts and the flag.
namespace TelegraphedSlam {

inline constexpr float kAfterHit = 0.1f;

// `aim`: the rotator's z rotation (see BossParts::Aim), or none for a circle.
engine::Routine Run(BossParts::Slam& slam, const SlamTiming& timing, std::optional<float> aim, EnemyStats& stats,
                    bool& inSlam, engine::Ref<engine::AudioSource> chargeUp, engine::Ref<engine::AudioSource> hit);

// Hides what a slam cut short left shown (a new life, or a stopped routine).
void Reset(BossParts::Slam& slam, bool& inSlam);

}  // namespace TelegraphedSlam
