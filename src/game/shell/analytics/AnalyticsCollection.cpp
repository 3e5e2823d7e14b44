/*
 * Forwards the collection switch to the platform's analytics service, looked up again on each
 * call, and reads the stored consent from the local save without touching that switch.
 */
#include "game/shell/analytics/AnalyticsCollection.h"

#include "game/shell/save/SaveFileCollector.h"
#include "platform/Services.h"

void AnalyticsCollection::Switch(bool on) {
  if (auto& analytics = platform::Services::Get().analytics) analytics->SetCollectionEnabled(on);
}

bool AnalyticsCollection::on() {
  const auto& analytics = platform::Services::Get().analytics;
  return analytics && analytics->collectionEnabled();
}

bool AnalyticsCollection::StoredConsent() {
  const std::unique_ptr<Base::SaveFile> save = SaveFileCollector::LoadLocal();
  return save && save->stateSaveFile.analyticsConsent;
}
