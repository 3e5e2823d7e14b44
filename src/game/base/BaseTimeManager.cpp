/*
 * Writes the current UTC time into the save as the last login.
 */
#include "game/base/BaseTimeManager.h"

#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

void BaseTimeManager::SaveData(SaveFile& file) { file.miscSaveFile.lastLogin = SaveClock::Format(SaveClock::UtcNow()); }

}  // namespace Base
