/*
 * Links a component to the services that drive it: routines go to RoutineScheduler, update-list
 * and enabled changes to Lifecycle, and identity to the owning object. Name and tag are read
 * through gameObject_, so they can be asked for only once the component is attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
  RoutineScheduler::StopAll(this);
  Lifecycle::Unregister(*this);
}

void Component::SetFrameUpdates(bool on) {
  if (!gameObject_ || destroyed_) return;
  // An index below 0 means off the update list, so repeating a call changes nothing.
  if (on && updateIndex_ < 0) {
    Lifecycle::Register(*this);
  } else if (!on && updateIndex_ >= 0) {
    Lifecycle::Unregister(*this);
  }
}

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Lifecycle::RefreshComponent(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
  // enabledState_ also covers an inactive object, which enabled_ alone does not.
  if (!enabledState_) {
    Debug::LogWarning("Coroutine couldn't be started because '" + name() + "' is inactive or disabled");
    return {};
  }
  return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine handle) { RoutineScheduler::Stop(this, handle); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Component::DefineMessage(std::string name, std::function<void()> fn) {
  // The map is made on first use; defining a name again replaces its earlier function.
  if (!messages_) messages_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
  (*messages_)[std::move(name)] = std::move(fn);
}

bool Component::ReceiveMessage(std::string_view name) {
  if (!messages_) return false;
  // The map is keyed by string and has no lookup by view, hence the copy.
  auto it = messages_->find(std::string(name));
  if (it == messages_->end()) return false;
  Lifecycle::Guard([&] { it->second(); });
  return true;
}

}  // namespace engine
