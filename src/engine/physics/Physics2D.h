#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
enum class CapsuleDirection2D;

// World settings, the layer collision matrix and the queries of the 2D physics world.
//
// Queries see the bodies as the last physics step (or SyncTransforms) left them, plus every
// collider enabled, resized or moved through a physics setter since. A transform moved by
// code reaches the bodies at the next step. Results are exact shape overlaps, each collider
// at most once; a collider is taken when its object's layer is in `layerMask`. The returned
// pointers stay valid until the end of the frame (destruction is deferred): keep Refs for
// longer. The NonAlloc forms fill the caller's buffer up to its size and return the count.
// Queries may be called from any callback, physics callbacks included.
class Physics2D {
 public:
  static constexpr int kAllLayers = -1;

  // --- settings (start-up configuration; they survive Engine::Reset) ---------------------
  // World units per second squared; a body feels it times its gravityScale (0 by default).
  static Vector2 gravity();
  static void SetGravity(Vector2 g);
  // Whether queries report trigger colliders when they pass QueryTriggers::UseGlobal. On by default.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  // The collision matrix: all layers collide with all at first. Meant for start-up; a change
  // later refilters every collider, ending and starting contacts at the next step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // The layers that `layer` collides with, as a mask.
  static int GetLayerCollisionMask(int layer);
  // Matrix, gravity and query defaults back to their first values (layer names too).
  static void ResetSettings();

  // Copies every transform that code moved into its body now instead of at the next step.
  static void SyncTransforms();

  // --- overlap queries --------------------------------------------------------------------
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers,
                                                  QueryTriggers triggers = QueryTriggers::UseGlobal);
  static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::UseGlobal);

  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers,
                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers,
                                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
  static int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                   int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);

  // `size` is the full width and height; `angle` in degrees, counter-clockwise.
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = kAllLayers,
                                QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                int layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
  static int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angle, std::span<Collider2D*> results,
                                int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);

  // A capsule of the given full size, rounded along `direction`, turned by `angle` degrees.
  static Collider2D* OverlapCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction, float angle,
                                    int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<Collider2D*> OverlapCapsuleAll(Vector2 center, Vector2 size, CapsuleDirection2D direction,
                                                    float angle, int layerMask = kAllLayers,
                                                    QueryTriggers triggers = QueryTriggers::UseGlobal);
  static int OverlapCapsuleNonAlloc(Vector2 center, Vector2 size, CapsuleDirection2D direction, float angle,
                                    std::span<Collider2D*> results, int layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal);

  // Everything that overlaps `collider` now, except itself and colliders of its own body.
  // A collider out of the simulation (disabled, or its body disabled) overlaps nothing.
  static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                             std::span<Collider2D*> results);
  static std::vector<Collider2D*> OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter);

  // Whether `collider`, as the world holds it, overlaps the circle: the test the circle
  // queries make (triggers as they take them), for one collider known beforehand. False
  // while it is out of the simulation.
  static bool OverlapsCircle(const Collider2D& collider, Vector2 center, float radius,
                             QueryTriggers triggers = QueryTriggers::UseGlobal);

  // --- rays ---------------------------------------------------------------------------------
  // The nearest hit along `direction` (any length but zero) within `distance`. A ray that
  // starts inside a shape does not hit that shape.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                              int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Every collider hit, nearest first, each once.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = kMaxRayDistance, int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
  // The nearest results.size() hits, nearest first.
  static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                             float distance = kMaxRayDistance, int layerMask = kAllLayers,
                             QueryTriggers triggers = QueryTriggers::UseGlobal);

  // Longer rays are cut to this length.
  static constexpr float kMaxRayDistance = 100000.0f;
};

}  // namespace engine
