#pragma once

// The one switch of analytics collection: the cloud suite's own (Services::Get().analytics).
// Whatever decides whether events are collected (the consent manager, from the consent the
// player gave) turns this switch, so no second flag can disagree with it. Main thread.
class AnalyticsCollection {
 public:
  // Collection on or off; nothing without an analytics service.
  static void Switch(bool on);
  // What the suite collects now.
  static bool on();

  // The player's consent as the save stores it (its state part); false without a save.
  static bool StoredConsent();
};
