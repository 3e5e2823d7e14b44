/*
 * Switches a ground chunk between its scenery variants: SetChunk sets the collider, then Activate
 * records the type and toggles the objects.
 */
#include "game/run/chunks/Chunk.h"

void Chunk::SetChunk(Type type) {
  if (chunkCollider) chunkCollider->SetEnabled(type == Type::BasicOff);
  Activate(type);
}

void Chunk::Activate(Type type) {
  current = type;
  engine::GameObject* shown = nullptr;
  switch (type) {
    case Type::Top: shown = top.get(); break;
    case Type::TopBot: shown = topBot.get(); break;
    case Type::All: shown = all.get(); break;
    case Type::Basic:
    case Type::BasicOff: shown = basic.get(); break;
    case Type::Special: shown = special ? special.get() : basic.get(); break;
  }
  // Only objects in the wrong state are touched, so setting the same type again toggles nothing.
  // Basic and BasicOff share one object and differ in `closed`.
  for (engine::GameObject* v : {top.get(), topBot.get(), all.get(), basic.get(), special.get()}) {
    if (v && v != shown && v->activeSelf()) v->SetActive(false);
  }
  if (shown && !shown->activeSelf()) shown->SetActive(true);
  if (engine::GameObject* c = closed.get(); c && c->activeSelf() != (type == Type::BasicOff)) {
    c->SetActive(type == Type::BasicOff);
  }
}
