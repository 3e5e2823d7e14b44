#include "game/spells/missile/MissileTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/layers/RunLayers.h"
#include "game/spells/missile/Arrow.h"

namespace MissileTemplates {

namespace {

constexpr float kArrowRadius = 0.2f;  // before the arrow's own scale

void BuildArrow(engine::GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  // Kinematic: it moves by its transform, and its trigger must see the clearing areas too.
  go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<engine::CircleCollider2D>();
  col.SetRadius(kArrowRadius);
  col.SetIsTrigger(true);
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite("Spells/Arrow");
  sr.SetSortingLayerName("units");
  auto& arrow = go.AddComponent<Arrow>();
  arrow.sr = &sr;
  arrow.finalSprite = "Spells/ArrowFinal";
}

}  // namespace

void Register() { engine::Prefabs::Register({std::string(kArrow), BuildArrow}); }

}  // namespace MissileTemplates
