/*
 * Changes the global physics settings and passes on what the running world must hear about.
 * Gravity is stored in PhysicsSettings and also handed to PhysicsWorld, and matrix changes make
 * the world refilter; the trigger flag is only stored, because queries read it when they run.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/detail/PhysicsSettings.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < 32) return true;
  Debug::LogError(std::string("Physics2D::") + what + ": layer " + std::to_string(layer) + " is outside 0-31");
  return false;
}
}  // namespace

Vector2 Physics2D::gravity() { return PhysicsSettings::Get().gravity; }

void Physics2D::SetGravity(Vector2 g) {
  // Checked before either copy is written, so a refused value leaves the setting and the world in
  // agreement.
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
    Debug::LogError("Physics2D::SetGravity: gravity must be finite");
    return;
  }
  PhysicsSettings::Get().gravity = g;
  PhysicsWorld::Get().SetGravity(g);
}

bool Physics2D::queriesHitTriggers() { return PhysicsSettings::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { PhysicsSettings::Get().queriesHitTriggers = on; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
  auto& m = PhysicsSettings::Get().collides;
  // Both rows are written to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 in row 3 and
  // bit 3 in row 5. That symmetry is why comparing row a alone is enough to detect a change.
  const uint32_t before = m[static_cast<size_t>(a)];
  if (ignore) {
    m[static_cast<size_t>(a)] &= ~(1u << b);
    m[static_cast<size_t>(b)] &= ~(1u << a);
  } else {
    m[static_cast<size_t>(a)] |= 1u << b;
    m[static_cast<size_t>(b)] |= 1u << a;
  }
  if (m[static_cast<size_t>(a)] != before) PhysicsWorld::Get().RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  // An invalid pair reads as not ignored, without an error.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (PhysicsSettings::Get().collides[static_cast<size_t>(a)] & (1u << b)) == 0;
}

int Physics2D::GetLayerCollisionMask(int layer) {
  if (layer < 0 || layer >= 32) return 0;
  return static_cast<int>(PhysicsSettings::Get().collides[static_cast<size_t>(layer)]);
}

void Physics2D::ResetSettings() {
  // Has to come first, since the gravity handed to the world below is read back from the settings.
  PhysicsSettings::Get().ResetAll();
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SetGravity(PhysicsSettings::Get().gravity);
  w.RefilterAll();
}

void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
