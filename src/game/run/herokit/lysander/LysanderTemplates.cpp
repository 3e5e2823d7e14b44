/*
 * Supplies two prefab builders, one for Lysander's controller with its valor bar and one for his
 * angel flash, and registers both under their names. BuildController lays out the frame, the fill
 * and the soul icon under the root first, because the LysanderInGame component added last takes
 * references to them. The same step hands that component the animator controllers, the flash
 * prefab and the spell skills, which are looked up by name.
 */
#include "game/run/herokit/lysander/LysanderTemplates.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/herokit/lysander/LysanderInGame.h"
#include "game/run/hud/RunHud.h"
#include "game/skills/SpellSkill.h"

namespace LysanderTemplates {

namespace {

using namespace engine;

constexpr float kFrame = 8.0f;  // the frame's margin around the fill
constexpr Vector2 kLeftMiddle{0.0f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};

void BuildController(GameObject& go) {
  RectTransform& root = RectTransform::Of(go);
  root.SetAnchors(kLeftMiddle, kLeftMiddle);
  root.SetPivot(kLeftMiddle);
  // The margin counts on both sides, so the root measures 26 + 2 * 8 = 42 by 150 + 2 * 8 = 166
  // units, the same as the frame.
  root.SetSizeDelta({kBarWidth + 2.0f * kFrame, kBarHeight + 2.0f * kFrame});
  root.SetAnchoredPosition({14.0f, -10.0f});

  Image& frame = RunHud::Block("Valor Frame", go.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                               {kBarWidth + 2.0f * kFrame, kBarHeight + 2.0f * kFrame}, Color::white());
  frame.ShowPicture("UI/ValorBar", true);
  auto& look = frame.gameObject().AddComponent<Animator>();
  look.SetController("Run/ValorBar");
  // Anchor and pivot both sit at the bottom middle, so a change of height moves only the top edge.
  // The offset of 8 keeps the fill's foot inside the frame's margin.
  Image& fill = RunHud::Block("Valor", go.transform(), kBottom, kBottom, {0.0f, kFrame}, {kBarWidth, kBarHeight},
                              Color::white());
  fill.ShowPicture("UI/ValorFill", true);
  // Anchored to the root's top with its pivot at its own bottom edge, the icon stands 2 units
  // above the bar.
  Image& soul = RunHud::Block("Soul", go.transform(), {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 2.0f}, {30.0f, 30.0f},
                              Color::white());
  soul.ShowPicture("Run/BlessedSoul", true);
  soul.preserveAspect = true;
  soul.gameObject().SetActive(false);

  auto& lysander = go.AddComponent<LysanderInGame>();
  lysander.bar = &RectTransform::Of(fill.gameObject());
  lysander.barAnimator = &look;
  lysander.soulOverBar = &soul.gameObject();
  lysander.normalController = AnimatorController::Find(kNormalLook);
  lysander.flyingController = AnimatorController::Find(kAngelLook);
  lysander.onAngelBlixt = &Prefabs::Get(kAngelFlash);
  lysander.waveOfLightSkill = Resources::Load<SpellSkill>(kWaveOfLight);
  lysander.arrowSkill = Resources::Load<SpellSkill>(kArrow);
}

void BuildAngelFlash(GameObject& go) {
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite("Spells/AngelFlash");
  sr.SetSortingLayerName("över units");
}

}  // namespace

void Register() {
  Prefabs::Register({std::string(kAngelFlash), BuildAngelFlash});
  Prefabs::Register({std::string(kController), BuildController});
}

}  // namespace LysanderTemplates
