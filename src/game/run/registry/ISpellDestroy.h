#pragma once

// A spell projectile that removes itself when it touches the spell destroyer's area. A
// pooled projectile returns to its pool once and ignores further calls; one may ignore the
// call while it is protected just after being spawned.
class ISpellDestroy {
 public:
  virtual ~ISpellDestroy() = default;
  virtual void Destroy() = 0;
};
