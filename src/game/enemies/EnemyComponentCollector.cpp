/*
 * Forwards the enemy's life steps to its parts, skipping null ones; the status part takes every
 * step, the target selector and state one each.
 */
#include "game/enemies/EnemyComponentCollector.h"

void EnemyComponentCollector::Initialize() {
  if (status) status->Initialize();
}

void EnemyComponentCollector::OnEnable() {
  if (status) status->OnEnable();
  if (targetSelector) targetSelector->OnEnable();
}

void EnemyComponentCollector::OnDisable() {
  if (status) status->End();
  if (state) state->Reset();
}

void EnemyComponentCollector::Update() {
  if (status) status->Update();
}

void EnemyComponentCollector::End() {
  if (status) status->End();
}
