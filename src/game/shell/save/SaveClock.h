#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Wall-clock UTC time for the save record, and its one text form. Every date the save system
// writes is ISO 8601 in UTC with seven fraction digits ("2024-05-01T10:20:30.0000000Z"), and
// only ISO 8601 is read back, so neither depends on the device's locale or time zone.
class SaveClock {
 public:
  // 100 ns steps, the resolution of the text form; covers years 1 to 9999.
  using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
  using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

  // Real UTC now, or the time set.
  static TimePoint UtcNow();
  // A fixed "now" (tests, and the simulation's clock, which moves it on with the game's
  // time); nullopt returns to the real clock.
  static void SetNow(std::optional<TimePoint> now);

  // A span of seconds in the clock's ticks (100 ns), to the nearest tick.
  static Ticks FromSeconds(double seconds) {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
  }

  static std::string Format(TimePoint utc);
  // Accepts "YYYY-MM-DDTHH:MM:SS" with an optional fraction (up to 9 digits, kept to 100 ns) and an optional
  // zone ("Z" or "+HH:MM"/"-HH:MM"); a text without a zone is taken as UTC. nullopt when the
  // text is not such a date.
  static std::optional<TimePoint> Parse(std::string_view text);

  // A UTC date and time, for tests and callers that build times by hand.
  static TimePoint Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};
