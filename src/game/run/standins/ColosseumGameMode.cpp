/*
 * At its start the mode passes itself to the carrier.
 */
#include "game/run/standins/ColosseumGameMode.h"

#include "game/run/handoff/ColosseumData.h"

void ColosseumGameMode::Start() { ColosseumData::GetData(*this); }
