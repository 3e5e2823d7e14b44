#include <gtest/gtest.h>

#include "game/shell/save/SaveParts.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/shell/settings/Settings.h"

namespace {

TEST(Shell_Settings, FlagsStartAtTheValuesOfAPlayerWithoutSave) {
  InGameSettings::speed100 = true;
  InGameSettings::playMusic = false;
  InGameSettings::Reset();
  EXPECT_TRUE(InGameSettings::playMusic);
  EXPECT_TRUE(InGameSettings::playSFX);
  EXPECT_TRUE(InGameSettings::showDamageText);
  EXPECT_TRUE(InGameSettings::vibrations);
  EXPECT_TRUE(InGameSettings::joystick);
  EXPECT_FALSE(InGameSettings::performanceMode);
  EXPECT_FALSE(InGameSettings::hardMode);
  // A new player's first save stores the process default (fast game speed), although a
  // fresh misc part holds normal speed.
  EXPECT_FALSE(InGameSettings::speed100);
  EXPECT_TRUE(MiscSave().speed100);
}

TEST(Shell_Settings, TheMusicLevelStartsAtTheOnLevel) {
  EXPECT_EQ(Settings::AcctuallMusicVolume, -2.0f);
  EXPECT_EQ(Settings::MusicVolume, -2.0f);
  EXPECT_EQ(Settings::SFXVolume, 0.0f);
}

}  // namespace
