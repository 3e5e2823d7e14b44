#pragma once
#include <optional>

// Stands in for the loading scene's start of the services until that scene exists: the
// executables begin it before a run and start the run once it is done, as the loading
// scene will before it loads the base camp.
namespace ServicesStartup {

// Takes the connection flag (once), sets the three statuses to NotCompleted, then starts
// the cloud suite with the sign-in, the consent flow and the engine's services, without
// waiting for any of them.
void Begin();
// True once the device was found offline, or once none of the three statuses is
// NotCompleted any more.
bool Done();
// Once done: the analytics consent, `consent` or else the one the save keeps, goes to the
// consent manager (which ignores it while the cloud suite has not started).
void ApplyAnalyticsConsent(std::optional<bool> consent);

}  // namespace ServicesStartup
