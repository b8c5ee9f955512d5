// Proleptic Gregorian day arithmetic, the binary form, and the machine's clock (rules in date_time.h).
#include "engine/platform/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kMaxOffsetSeconds = 14 * 3600;
constexpr uint64_t kLocalFlag = uint64_t{1} << 63;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;  // UTC ticks below zero are stored above this
constexpr int64_t kUnixEpochDay = 719'162;           // 1970-01-01 in days since 0001-01-01
// Days from 0000-03-01, where the era arithmetic counts from, to 0001-01-01.
constexpr int64_t kMarchToJanuary = 306;
// Years far enough out that no day offset an int can hold brings them back into 1..9999.
constexpr int64_t kYearReach = 20'000'000;

struct CivilDate {
  int64_t year;
  int month;
  int day;
};

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days since 0001-01-01 of a proleptic Gregorian date, counting in 400-year eras from March 1st
// so that the leap day falls at the end of each year.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - kMarchToJanuary;
}

CivilDate CivilFromDays(int64_t days) {
  days += kMarchToJanuary;
  const int64_t era = FloorDiv(days, 146'097);
  const int64_t dayOfEra = days - era * 146'097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

CivilDate DateOf(DateTime t) { return CivilFromDays(t.Ticks() / DateTime::kTicksPerDay); }

int64_t ClampedOffsetTicks(int64_t utcOffsetSeconds) {
  return std::clamp(utcOffsetSeconds, -kMaxOffsetSeconds, kMaxOffsetSeconds) * DateTime::kTicksPerSecond;
}

DateTime AddTicks(DateTime t, double ticks) {
  if (std::isnan(ticks)) return t;
  // Beyond the whole tick range the result is clamped anyway; this keeps the sum inside int64.
  const double limit = static_cast<double>(DateTime::kMaxTicks) + 1.0;
  const int64_t delta = std::llround(std::clamp(ticks, -limit, limit));
  return DateTime(t.Ticks() + delta);
}

int64_t UtcOffsetAt(time_t when) {
  tm local{};
  if (!localtime_r(&when, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  const int64_t monthIndex = int64_t{month} - 1;
  const int64_t carriedYear = std::clamp(year + FloorDiv(monthIndex, 12), -kYearReach, kYearReach);
  const int civilMonth = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  const int64_t days = DaysFromCivil(carriedYear, civilMonth, 1) + (int64_t{day} - 1);
  const int64_t seconds = days * kSecondsPerDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  const int64_t maxSeconds = kMaxTicks / kTicksPerSecond;
  return DateTime(std::clamp(seconds, int64_t{-1}, maxSeconds + 1) * kTicksPerSecond);
}

int DateTime::Year() const { return static_cast<int>(DateOf(*this).year); }
int DateTime::Month() const { return DateOf(*this).month; }
int DateTime::Day() const { return DateOf(*this).day; }

DateTime DateTime::AddDays(double days) const { return AddTicks(*this, days * static_cast<double>(kTicksPerDay)); }

DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(*this, seconds * static_cast<double>(kTicksPerSecond));
}

int64_t DateTime::ToBinary(int64_t utcOffsetSeconds) const {
  int64_t utcTicks = m_ticks - ClampedOffsetTicks(utcOffsetSeconds);
  if (utcTicks < 0) utcTicks += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kLocalFlag);
}

DateTime DateTime::FromBinary(int64_t binary, int64_t utcOffsetSeconds) {
  const uint64_t bits = static_cast<uint64_t>(binary);
  int64_t ticks = static_cast<int64_t>(bits & (static_cast<uint64_t>(kTicksCeiling) - 1));
  if (bits & kLocalFlag) {
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    ticks += ClampedOffsetTicks(utcOffsetSeconds);
  }
  return DateTime(ticks);
}

int WholeDaysBetween(DateTime from, DateTime to) {
  return static_cast<int>((to.Ticks() - from.Ticks()) / DateTime::kTicksPerDay);
}

DateTime SystemDateService::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t localSeconds = int64_t{now.tv_sec} + UtcOffsetAt(now.tv_sec);
  return DateTime((kUnixEpochDay * kSecondsPerDay + localSeconds) * DateTime::kTicksPerSecond + now.tv_nsec / 100);
}

int64_t SystemDateService::UtcOffsetSeconds() const { return UtcOffsetAt(time(nullptr)); }

}  // namespace engine
