// Civil dates, whole-day differences, the binary form and the machine's clock.
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

using engine::DateTime;

constexpr int64_t kHour = DateTime::kTicksPerSecond * 3600;

TEST(DateTimeTest, EveryDayRoundTripsThroughItsCivilDate) {
  // Chosen so that day 0 passes as a new month: 12 % 12 + 1 is 1, so 1 January counts as following
  // a December.
  int previousDay = 0, previousMonth = 12;
  // Whole-number division drops the part day at the end, which leaves the index of 31 December
  // 9999, 3'652'058.
  const int64_t lastDay = DateTime::kMaxTicks / DateTime::kTicksPerDay;
  for (int64_t day = 0; day <= lastDay; ++day) {
    const DateTime t(day * DateTime::kTicksPerDay);
    const int y = t.Year(), m = t.Month(), d = t.Day();
    // ASSERT ends the test at the first bad day; EXPECT could print millions of failures from this
    // loop.
    ASSERT_EQ(DateTime::FromCivil(y, m, d).Ticks(), t.Ticks()) << y << "-" << m << "-" << d;
    // Each day follows the one before: the next day of the month, or the 1st of the next month.
    const bool nextDay = d == previousDay + 1 && m == previousMonth;
    const bool nextMonth = d == 1 && m == previousMonth % 12 + 1;
    ASSERT_TRUE(nextDay || nextMonth) << y << "-" << m << "-" << d;
    previousDay = d;
    previousMonth = m;
  }
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).Year(), 9999);
}

TEST(DateTimeTest, KnownDates) {
  struct Case {
    int year, month, day;
    int64_t daysSinceYearOne;
  };
  // The pair in 2000 sits on both sides of a leap day, one day apart. 1 March 1900 checks a
  // century year without one: 31 + 28 days after 1 January.
  const Case cases[] = {{1, 1, 1, 0},          {1970, 1, 1, 719'162}, {2000, 2, 29, 730'178},
                        {2000, 3, 1, 730'179}, {1900, 3, 1, 693'654}, {9999, 12, 31, 3'652'058}};
  for (const Case& c : cases) {
    const DateTime t = DateTime::FromCivil(c.year, c.month, c.day);
    EXPECT_EQ(t.Ticks(), c.daysSinceYearOne * DateTime::kTicksPerDay) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(t.Year(), c.year);
    EXPECT_EQ(t.Month(), c.month);
    EXPECT_EQ(t.Day(), c.day);
  }
  // The time of day adds 46'800 + 2'700 + 30 = 49'530 seconds to midnight.
  EXPECT_EQ(DateTime::FromCivil(2020, 1, 1, 13, 45, 30).Ticks(),
            DateTime::FromCivil(2020, 1, 1).Ticks() + (13 * 3600 + 45 * 60 + 30) * DateTime::kTicksPerSecond);
}

TEST(DateTimeTest, OutOfRangeFieldsCarryAndClamp) {
  EXPECT_EQ(DateTime::FromCivil(2024, 13, 1), DateTime::FromCivil(2025, 1, 1));
  EXPECT_EQ(DateTime::FromCivil(2024, 0, 1), DateTime::FromCivil(2023, 12, 1));
  // Day 0 is the day before the 1st, here 29 February because 2024 is a leap year.
  EXPECT_EQ(DateTime::FromCivil(2024, 3, 0), DateTime::FromCivil(2024, 2, 29));
  EXPECT_EQ(DateTime::FromCivil(2024, 1, 1, 25), DateTime::FromCivil(2024, 1, 2, 1));
  // Years outside 1 to 9999 do not wrap: they stop at the first or the last tick.
  EXPECT_EQ(DateTime::FromCivil(0, 6, 1).Ticks(), 0);
  EXPECT_EQ(DateTime::FromCivil(10000, 1, 1).Ticks(), DateTime::kMaxTicks);
  // The huge year and month outweigh the hugely negative day and hour, so the sum must land on the
  // upper limit without overflowing on the way.
  EXPECT_EQ(DateTime::FromCivil(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(DateTime(-5).Ticks(), 0);
  const DateTime t = DateTime::FromCivil(2024, 5, 1);
  // 1e300 days fits no 64-bit tick count, so the limit has to be applied before the number becomes
  // an integer.
  EXPECT_EQ(t.AddDays(1e300).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(t.AddSeconds(-1e300).Ticks(), 0);
  // NaN compares false with every limit, so it needs its own rule: the time stays as it was.
  EXPECT_EQ(t.AddDays(std::nan("")), t);
}

TEST(DateTimeTest, AddDaysAndSeconds) {
  const DateTime t = DateTime::FromCivil(2024, 2, 28, 12);
  EXPECT_EQ(t.AddDays(1), DateTime::FromCivil(2024, 2, 29, 12));
  // Two days from noon on 28 February reach noon on 1 March, as 2024 has a 29th; the half day then
  // reaches midnight on the 2nd.
  EXPECT_EQ(t.AddDays(2.5), DateTime::FromCivil(2024, 3, 2));
  EXPECT_EQ(t.AddDays(-365), DateTime::FromCivil(2023, 2, 28, 12));
  EXPECT_EQ(t.AddSeconds(-0.5).Ticks(), t.Ticks() - DateTime::kTicksPerSecond / 2);
}

TEST(DateTimeTest, WholeDaysBetweenTruncatesTowardZero) {
  struct Case {
    int64_t ticks;
    int days;
  };
  const int64_t minute = DateTime::kTicksPerSecond * 60;
  // The negative rows tell truncation from rounding down: one minute short of a day back gives 0,
  // not -1, and one tick short of two days back gives -1, not -2.
  const Case cases[] = {{0, 0},
                        {24 * kHour - minute, 0},
                        {24 * kHour, 1},
                        {48 * kHour - 1, 1},
                        {-(24 * kHour - minute), 0},
                        {-24 * kHour, -1},
                        {-(48 * kHour - 1), -1}};
  // Far from both ends of the range, so adding up to two days either way is never clamped.
  const DateTime from = DateTime::FromCivil(2024, 1, 10);
  for (const Case& c : cases)
    EXPECT_EQ(engine::WholeDaysBetween(from, DateTime(from.Ticks() + c.ticks)), c.days) << c.ticks;
  EXPECT_EQ(engine::WholeDaysBetween(DateTime(DateTime::kMaxTicks), DateTime(0)), -3'652'058);
}

TEST(DateTimeTest, BinaryFormIsNegativeAndRoundTrips) {
  // 2020-01-01 00:00 in Japan (+9 h) is 2019-12-31 15:00 UTC, marked local by bit 63.
  EXPECT_EQ(DateTime::FromCivil(2020, 1, 1).ToBinary(9 * 3600), -8'586'238'024'854'775'808);
  // Both ends of the range are included because an offset can push their UTC instant outside it:
  // tick 0 at +14 h falls before the first tick, yet must come back unchanged.
  const DateTime times[] = {DateTime(0), DateTime(1), DateTime::FromCivil(2024, 6, 30, 23, 59, 59).AddSeconds(0.25),
                            DateTime(DateTime::kMaxTicks)};
  const int64_t offsets[] = {9 * 3600, 0, -5 * 3600, 14 * 3600, -14 * 3600};
  for (const DateTime t : times)
    for (const int64_t offset : offsets) {
      const int64_t binary = t.ToBinary(offset);
      EXPECT_LT(binary, 0) << t.Ticks() << " at " << offset;
      EXPECT_EQ(DateTime::FromBinary(binary, offset), t) << t.Ticks() << " at " << offset;
    }
  // Read back in another zone, the same instant shows that zone's wall clock.
  const DateTime noonInTokyo = DateTime::FromCivil(2024, 1, 1, 12);
  // Noon at +9 h is 03:00 UTC, which is what a reader at offset 0 sees.
  EXPECT_EQ(DateTime::FromBinary(noonInTokyo.ToBinary(9 * 3600), 0), DateTime::FromCivil(2024, 1, 1, 3));
  // A value that ToBinary did not make is taken as plain ticks.
  EXPECT_EQ(DateTime::FromBinary(noonInTokyo.Ticks(), 9 * 3600), noonInTokyo);
}

TEST(DateTimeTest, FixedServiceUsesItsOffset) {
  engine::FixedDateService dates(DateTime::FromCivil(2024, 4, 1));
  // Advance counts in seconds: 90 of them give 00:01:30.
  dates.Advance(90);
  EXPECT_EQ(dates.Now(), DateTime::FromCivil(2024, 4, 1, 0, 1, 30));
  EXPECT_EQ(dates.FromBinary(dates.ToBinary(dates.Now())), dates.Now());
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("TZ")) m_old = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; changing the variable alone need not affect later local
    // time calls.
    tzset();
  }
  ~ScopedTimeZone() {
    // An empty optional means TZ was not set at all, so it is removed again instead of being left
    // as an empty string.
    if (m_old)
      setenv("TZ", m_old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_old;
};

TEST(DateTimeTest, SystemServiceReadsTheTimeZone) {
  // POSIX zone strings count hours west of Greenwich as positive, so JST-9 is nine hours ahead of
  // UTC. The object needs a name: a temporary would put the old zone back at the end of this
  // statement.
  const ScopedTimeZone japan("JST-9");
  const engine::SystemDateService dates;
  EXPECT_EQ(dates.UtcOffsetSeconds(), 9 * 3600);
  // Local ticks minus the offset is the Unix clock; a minute of slack for a slow machine.
  const int64_t unixSeconds = std::time(nullptr);
  // 719'162 is the number of days from 1 January of year 1 to 1 January 1970, as in KnownDates.
  const int64_t utcSeconds = dates.Now().Ticks() / DateTime::kTicksPerSecond - 9 * 3600 - 719'162LL * 86'400;
  EXPECT_LE(std::llabs(utcSeconds - unixSeconds), 60);
}

}  // namespace
