/*
 * Runs the boss banner as a coroutine that raises isShowing before its wait, so another
 * IncommingBoss call meanwhile returns without effect.
 */
#include "game/run/popups/IncommingCanvas.h"

void IncommingCanvas::IncommingBoss() {
  IncommingCanvas* c = inst.get();
  if (!c || c->isShowing) return;
  c->StartCoroutine(c->ShowBanner());
}

engine::Routine IncommingCanvas::ShowBanner() {
  isShowing = true;
  ++shows;
  if (engine::GameObject* b = boss.get()) b->SetActive(true);
  co_await engine::WaitForSeconds(kShowSeconds);
  if (engine::GameObject* b = boss.get()) b->SetActive(false);
  isShowing = false;
}
