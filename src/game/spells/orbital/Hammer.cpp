/*
 * Shows, hides and spins one hammer and turns each enemy entry into a hit. The caster decides
 * when; SetActive then runs Grow or Shrink, which share the scale and the resize_ handle.
 * Visibility and reach are switched together by Show: before growing starts, and after shrinking
 * ends.
 */
#include "game/spells/orbital/Hammer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/orbital/HammerBase.h"

void Hammer::Init(HammerBase& caster, bool active, bool final) {
  hBase = &caster;
  UpdateSize(caster.Size());
  if (final) {
    if (sr) {
      sr->SetSprite(finalSprite);
      sr->SetFlipX(true);
    }
    if (shadow) {
      shadow->SetSprite(finalSprite);
      shadow->SetFlipX(true);
    }
    // Growing starts from nothing, and Grow works out its goal from baseSize, so the size set
    // above is not lost.
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    SetActive(true);
  } else if (!active) {
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Show(false);
  } else {
    Show(true);
  }
}

void Hammer::SetFinal() {
  if (sr) sr->SetSprite(finalSprite);
  if (shadow) shadow->SetSprite(finalSprite);
  SetActive(true);
}

void Hammer::SetActive(bool isActive) {
  // Grow and Shrink both write the scale every frame, so two at once would fight over it.
  StopCoroutine(resize_);
  resize_ = StartCoroutine(isActive ? Grow() : Shrink());
}

void Hammer::Show(bool on) {
  // The hammer's own object stays active, as Grow and Shrink run on it; only its parts are
  // switched.
  if (sr) sr->SetEnabled(on);
  if (col) col->SetEnabled(on);
  if (shadow) shadow->gameObject().SetActive(on);
}

engine::Routine Hammer::Grow() {
  Show(true);
  float t = 0.0f;
  const float size = hBase ? hBase->Size() : 1.0f;
  const engine::Vector2 target = baseSize * size;
  while (t < 1.0f) {
    const engine::Vector2 s = NewMath::Vector2Lerp(engine::Vector2::zero(), target, t);
    transform().SetLocalScale({s.x, s.y, 0.0f});
    t += kGrowRate * TimeManager::IN_GAME_DELTA_TIME();
    co_await engine::NextFrame();
  }
  // The last step of the loop falls short of the goal: with frames of 0.1 seconds it draws 0, 0.2,
  // 0.4, 0.6 and 0.8. This sets the full size, including any change made while growing.
  UpdateSize(hBase ? hBase->Size() : size);
}

engine::Routine Hammer::Shrink() {
  float t = 0.0f;
  // Starts from the present scale, so a hammer caught while still growing shrinks without a jump.
  const engine::Vector3 from3 = transform().localScale();
  const engine::Vector2 from{from3.x, from3.y};
  while (t < 1.0f) {
    const engine::Vector2 s = NewMath::Vector2Lerp(from, engine::Vector2::zero(), t);
    transform().SetLocalScale({s.x, s.y, 0.0f});
    t += kGrowRate * TimeManager::IN_GAME_DELTA_TIME();
    co_await engine::NextFrame();
  }
  transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  Show(false);
}

void Hammer::Update() {
  transform().SetLocalRotation(transform().localRotation() + kSpin * TimeManager::IN_GAME_DELTA_TIME());
}

void Hammer::OnTriggerEnter2D(engine::Collider2D* other) {
  HammerBase* caster = hBase.get();
  if (!caster || !other || !other->CompareTag(RunLayers::EnemyTag)) return;
  SpellHitData hit(caster->Damage(other->GetComponent<EnemyStats>()), other->gameObject(), skillData, true, true);
  DealDamage(&hit);
}
