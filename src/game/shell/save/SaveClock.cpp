/*
 * Supplies the save system's UTC time and converts it to and from ISO 8601 text. UtcNow prefers
 * the time fixed by SetNow, held in one static without a lock. Parse walks the text with a single
 * position that Digits and Expect move forward only on success, and it refuses anything left over
 * at the end.
 */
#include "game/shell/save/SaveClock.h"

#include <cstdio>

namespace {
std::optional<SaveClock::TimePoint>& SetTime() {
  static std::optional<SaveClock::TimePoint> now;
  return now;
}

// Reads exactly `n` digits at `pos`.
bool Digits(std::string_view s, size_t& pos, size_t n, int& out) {
  // On failure neither pos nor out changes. Signs and spaces are not digits, so "+5" is refused
  // for a two-digit field.
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += n;
  out = v;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}
}  // namespace

SaveClock::TimePoint SaveClock::UtcNow() {
  if (SetTime()) return *SetTime();
  return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

void SaveClock::SetNow(std::optional<TimePoint> now) { SetTime() = now; }

// Nothing is range-checked here, unlike in Parse: hour 24 simply becomes midnight of the next day.
SaveClock::TimePoint SaveClock::Utc(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                 std::chrono::day{static_cast<unsigned>(day)}};
  return TimePoint(date) + hours(hour) + minutes(minute) + seconds(second);
}

std::string SaveClock::Format(TimePoint utc) {
  using namespace std::chrono;
  // floor, not a truncating cast, keeps the time of day non-negative before 1970: one tick before
  // the epoch gives 1969-12-31 and 23:59:59.9999999.
  const auto day = floor<days>(utc);
  const year_month_day ymd{day};
  const hh_mm_ss<Ticks> tod{utc - day};
  // Already in 100 ns steps, so half a second is 5000000 and fills the seven digits.
  const long long ticks = tod.subseconds().count();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long long>(tod.hours().count()), static_cast<long long>(tod.minutes().count()),
                static_cast<long long>(tod.seconds().count()), ticks);
  return buf;
}

std::optional<SaveClock::TimePoint> SaveClock::Parse(std::string_view s) {
  using namespace std::chrono;
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) || !Expect(s, pos, '-') ||
      !Digits(s, pos, 2, day) || !Expect(s, pos, 'T') || !Digits(s, pos, 2, hour) || !Expect(s, pos, ':') ||
      !Digits(s, pos, 2, minute) || !Expect(s, pos, ':') || !Digits(s, pos, 2, second)) {
    return std::nullopt;
  }
  if (year < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // Catches days the month does not have, such as 30 February.
  if (!ymd.ok()) return std::nullopt;

  long long fractionTicks = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    size_t digits = 0;
    // The first fraction digit is worth 1000000 ticks, so ".5" gives 5000000. After seven digits
    // the scale reaches 0, so an eighth and ninth are accepted but add nothing.
    long long scale = 1000000;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      if (++digits > 9) return std::nullopt;
      fractionTicks += (s[pos] - '0') * scale;
      scale /= 10;
      ++pos;
    }
    // A point must be followed by at least one digit.
    if (digits == 0) return std::nullopt;
  }

  minutes offset{0};
  if (pos < s.size()) {
    if (s[pos] == 'Z') {
      ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
      const int sign = s[pos] == '-' ? -1 : 1;
      ++pos;
      int oh = 0, om = 0;
      if (!Digits(s, pos, 2, oh) || !Expect(s, pos, ':') || !Digits(s, pos, 2, om) || oh > 14 || om > 59) {
        return std::nullopt;
      }
      offset = minutes(sign * (oh * 60 + om));
    } else {
      return std::nullopt;
    }
  }
  if (pos != s.size()) return std::nullopt;

  TimePoint local = TimePoint(sys_days(ymd)) + hours(hour) + minutes(minute) + seconds(second) + Ticks(fractionTicks);
  // The offset says how far local time is ahead of UTC, so it is subtracted: 10:20 at "+02:00" is
  // 08:20 UTC, and a negative offset moves the time later.
  return local - offset;
}
