#include "game/world/PrestiegeData.h"

void PrestiegeData::Read(savejson::Reader& r) {
  r.Read("damagePoints", damagePoints)
      .Read("healthPoints", healthPoints)
      .Read("heroPointPoints", heroPointPoints)
      .Read("xpRatePoints", xpRatePoints)
      .Read("damageReductionPoints", damageReductionPoints)
      .Read("attackSpeedPoints", attackSpeedPoints)
      .Read("moveSpeedPoints", moveSpeedPoints)
      .Read("sizePoints", sizePoints)
      .Read("critPoints", critPoints);
}

void PrestiegeData::Write(savejson::Writer& w) const {
  w.Write("damagePoints", damagePoints)
      .Write("healthPoints", healthPoints)
      .Write("heroPointPoints", heroPointPoints)
      .Write("xpRatePoints", xpRatePoints)
      .Write("damageReductionPoints", damageReductionPoints)
      .Write("attackSpeedPoints", attackSpeedPoints)
      .Write("moveSpeedPoints", moveSpeedPoints)
      .Write("sizePoints", sizePoints)
      .Write("critPoints", critPoints);
}
