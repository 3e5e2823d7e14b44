/*
 * Passes the nine point counters through the archive under one shared rule that holds each at zero
 * or more.
 */
#include "game/world/PrestiegeData.h"

#include "engine/serial/Archive.h"

void PrestiegeData::Visit(engine::Archive& a) {
  // A negative count would turn its bonus into a penalty: -10 damagePoints would give -0.1.
  const engine::Rule points = engine::rule::AtLeast(0);
  a.Member("damagePoints", damagePoints, points)
      .Member("healthPoints", healthPoints, points)
      .Member("heroPointPoints", heroPointPoints, points)
      .Member("xpRatePoints", xpRatePoints, points)
      .Member("damageReductionPoints", damageReductionPoints, points)
      .Member("attackSpeedPoints", attackSpeedPoints, points)
      .Member("moveSpeedPoints", moveSpeedPoints, points)
      .Member("sizePoints", sizePoints, points)
      .Member("critPoints", critPoints, points);
}
