/*
 * Stands in for a window and a sound device by hooking itself into the engine's global services
 * until it is destroyed.
 */
#include "backend/headless/HeadlessBackend.h"

#include "engine/render/Screen.h"

namespace backend::headless {

Backend::Backend(const Options& o) : recording_(o.recordFrames) {
  engine::Screen::Driver::SetSize(o.width, o.height);
  if (recording_) engine::Graphics::SetBackend(this);
  engine::Audio::SetOutput(this);
}

Backend::~Backend() {
  // Clears a slot only while it still holds this object, so another backend installed since stays
  // in place.
  if (recording_ && engine::Graphics::backend() == this) engine::Graphics::SetBackend(nullptr);
  if (engine::Audio::output() == this) engine::Audio::SetOutput(nullptr);
}

void Backend::Present(const engine::RenderFrame&) { ++presented_; }

void Backend::Pump(float dt) {
  engine::Audio::Advance(dt);
  soundSeconds_ += dt;
}

}  // namespace backend::headless
