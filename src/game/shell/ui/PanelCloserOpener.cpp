/*
 * Slides the footer and the sidebar away and back, and closes panels, through one shared instance.
 * Awake publishes it and collects the panels; the static calls do nothing while there is no
 * instance. isHiding holds the direction started last, so a repeated HideUI or ShowUI is dropped.
 */
#include "game/shell/ui/PanelCloserOpener.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

void PanelCloserOpener::Awake() {
  inst = engine::Ref<PanelCloserOpener>(this);
  footerStart = {};
  sidebarStart = {};
  closeObjects.clear();
  engine::Scene* scene = gameObject().scene();
  if (!scene) return;
  for (engine::GameObject* root : scene->GetRootGameObjects()) {
    for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(true)) {
      if (auto panel = engine::Ref<IClose>::Cast(c)) closeObjects.push_back(panel);
    }
  }
}

void PanelCloserOpener::CloseOtherOnOpen(IClose* caller, bool hideUI) {
  PanelCloserOpener* p = inst.get();
  if (!p) return;
  if (hideUI) HideUI();
  // Loops over a copy, so a Close that leads to a change of the list cannot upset the iteration.
  const auto panels = p->closeObjects;
  for (const auto& panel : panels) {
    if (IClose* c = panel.get(); c && c != caller) c->Close();
  }
}

void PanelCloserOpener::HideUI() {
  PanelCloserOpener* p = inst.get();
  // Tested before isHiding changes, so a call refused on an inactive object leaves the state as it
  // was.
  if (!p || p->isHiding || !p->isActiveAndEnabled()) return;
  p->isHiding = true;
  p->StartCoroutine(p->Move(p->footerStart, p->footerOffset, p->sidebarStart, p->sidebarOffset));
}

void PanelCloserOpener::ShowUI() {
  PanelCloserOpener* p = inst.get();
  if (!p || !p->isHiding || !p->isActiveAndEnabled()) return;
  p->isHiding = false;
  p->StartCoroutine(p->Move(p->footerStart + p->footerOffset, p->footerStart, p->sidebarStart + p->sidebarOffset,
                            p->sidebarStart));
}

engine::Routine PanelCloserOpener::Move(Vector2 footerFrom, Vector2 footerTo, Vector2 sidebarFrom, Vector2 sidebarTo) {
  float t = 0.0f;
  while (true) {
    // At a HIDESPEED of 6 the whole movement takes 1/6 s, about 0.17 s.
    t += engine::Time::deltaTime() * HIDESPEED;
    const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, t);
    if (auto* f = footer.get()) f->SetAnchoredPosition(footerFrom + (footerTo - footerFrom) * s);
    if (auto* b = sidebar.get()) b->SetAnchoredPosition(sidebarFrom + (sidebarTo - sidebarFrom) * s);
    // Tested after placing: the last step has t at 1 or above, which SmoothStep holds at 1, so
    // both land exactly on target.
    if (t >= 1.0f) break;
    co_await engine::NextFrame();
  }
}
