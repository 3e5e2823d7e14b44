/*
 * Switches a warning sprite between a raised and a resting look on trigger events, by visibility
 * or by sorting layer.
 */
#include "game/enemies/attacks/DangerIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"


void DangerIndicator::Awake() {
  if (!sr) sr = GetComponent<engine::SpriteRenderer>();
}

void DangerIndicator::OnTriggerEnter2D(engine::Collider2D*) {
  engine::SpriteRenderer* s = sr.get();
  if (!s) return;
  if (disable) {
    s->SetEnabled(true);
  } else {
    s->SetSortingLayerName(overName);
  }
}

void DangerIndicator::OnTriggerExit2D(engine::Collider2D*) { Back(); }

// Without this, a sprite disabled while something stood inside could still look raised when
// enabled again.
void DangerIndicator::OnDisable() { Back(); }

void DangerIndicator::Back() {
  engine::SpriteRenderer* s = sr.get();
  if (!s) return;
  if (disable) {
    s->SetEnabled(false);
  } else {
    s->SetSortingLayerName(underName);
  }
}
