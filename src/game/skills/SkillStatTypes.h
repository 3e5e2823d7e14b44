/*
 * Numbers the stats that can be looked up on a spell and on its upgrade steps, and gives the base
 * selectors their text names. The two lists are numbered independently, so a value of one must not
 * be cast to the other: 2 is TickRate in the first and AttackSpeed in the second.
 */
#pragma once
#include "engine/util/EnumNames.h"

// Selectors of a spell's base stats (SpellStatsData::GetValue).
enum class StatTypes {
  Damage = 0,
  AttackSpeed = 1,
  TickRate = 2,
  Cooldown = 3,
  Health = 4,
  Projectiles = 5,
  Amount = 6,
  Piercing = 7,
  Bounces = 8,
  Durability = 9,
  BurnApplied = 10,
  ChillApplied = 11,
  StunDuration = 12,
  SlowDuration = 13,
  TimeActive = 14,
  // Equals the number of selectors before it, 0 to 14, so it has to move up when one is added.
  TOTAL_AMOUNT = 15
};

// Selectors of what one upgrade step adds (SpellUpgradeData::GetValue).
enum class UpgradeStatTypes {
  Damage = 0,
  Range = 1,
  AttackSpeed = 2,
  TickRate = 3,
  Size = 4,
  Cooldown = 5,
  Health = 6,
  Amount = 7,
  Projectiles = 8,
  Piercing = 9,
  Bounces = 10,
  ExtraTimeActive = 11,
  Durability = 12,
  BurnApplied = 13,
  ChillApplied = 14,
  SlowDuration = 15,
  StunDuration = 16,
  TimeActive = 17,
  Strength = 18,
  TOTAL_AMOUNT = 19
};

// Names are paired by hand, so a new selector needs its own entry here.
EMBER_ENUM_NAMES(StatTypes, {StatTypes::Damage, "Damage"}, {StatTypes::AttackSpeed, "AttackSpeed"},
                 {StatTypes::TickRate, "TickRate"}, {StatTypes::Cooldown, "Cooldown"}, {StatTypes::Health, "Health"},
                 {StatTypes::Projectiles, "Projectiles"}, {StatTypes::Amount, "Amount"},
                 {StatTypes::Piercing, "Piercing"}, {StatTypes::Bounces, "Bounces"},
                 {StatTypes::Durability, "Durability"}, {StatTypes::BurnApplied, "BurnApplied"},
                 {StatTypes::ChillApplied, "ChillApplied"}, {StatTypes::StunDuration, "StunDuration"},
                 {StatTypes::SlowDuration, "SlowDuration"}, {StatTypes::TimeActive, "TimeActive"},
                 {StatTypes::TOTAL_AMOUNT, "TOTAL_AMOUNT"})
