#pragma once
// Local dates and times, and the service that tells the current one.
//
//   engine::DateTime now = engine::Dates().Now();
//   int days = engine::WholeDaysBetween(last, now);   // truncated toward zero
//   std::string stored = std::to_string(now.ToBinary());
//
// A DateTime is a local time in ticks of 100 ns since 0001-01-01 00:00.
// ToBinary(): the UTC ticks of that local time (local minus the current UTC offset, plus 2^62 when
// below zero) with bit 63 set to mark a local time, so the value is negative; FromBinary() converts
// back to local time with the current offset. The round trip is exact.
//
// Rules:
// - Dates are proleptic Gregorian. Ticks stay within 0001-01-01 00:00 .. 9999-12-31 23:59:59.9999999:
//   a value outside (from the constructor, FromCivil, AddDays, AddSeconds, FromBinary) is clamped to
//   the nearer end, so every DateTime has a valid date and no arithmetic overflows.
// - FromCivil: months outside 1..12 carry into the year; days, hours, minutes and seconds outside
//   their ranges carry into the next or previous unit (day 0 is the last day of the previous month).
// - AddDays and AddSeconds round to the nearest tick; NaN adds nothing.
// - UTC offsets are clamped to +-14 hours, the widest real ones.
// - FromBinary of a value without bit 63 (not made by ToBinary) reads its low 62 bits as ticks, with
//   no offset applied.
#include <cstdint>
#include <memory>

namespace engine {

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  DateTime() = default;
  explicit DateTime(int64_t localTicks)
      : m_ticks(localTicks < 0           ? 0
                : localTicks > kMaxTicks ? kMaxTicks
                                         : localTicks) {}
  // A local civil date and time; fields out of range give an unspecified but valid value.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int64_t Ticks() const { return m_ticks; }
  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  DateTime AddDays(double days) const;
  DateTime AddSeconds(double seconds) const;

  int64_t ToBinary(int64_t utcOffsetSeconds) const;
  static DateTime FromBinary(int64_t binary, int64_t utcOffsetSeconds);

  friend bool operator==(DateTime, DateTime) = default;
  friend auto operator<=>(DateTime, DateTime) = default;

 private:
  int64_t m_ticks = 0;
};

// Whole days of (to - from), truncated toward zero.
int WholeDaysBetween(DateTime from, DateTime to);

class DateService {
 public:
  virtual ~DateService() = default;
  virtual DateTime Now() const = 0;
  // Offset of local time from UTC, in seconds, now.
  virtual int64_t UtcOffsetSeconds() const = 0;

  int64_t ToBinary(DateTime t) const { return t.ToBinary(UtcOffsetSeconds()); }
  DateTime FromBinary(int64_t binary) const { return DateTime::FromBinary(binary, UtcOffsetSeconds()); }
};

// The machine's clock and time zone.
class SystemDateService final : public DateService {
 public:
  DateTime Now() const override;
  int64_t UtcOffsetSeconds() const override;
};

// A clock that tests set by hand.
class FixedDateService final : public DateService {
 public:
  explicit FixedDateService(DateTime now, int64_t utcOffsetSeconds = 9 * 3600)
      : m_now(now), m_offset(utcOffsetSeconds) {}
  DateTime Now() const override { return m_now; }
  int64_t UtcOffsetSeconds() const override { return m_offset; }
  void Set(DateTime now) { m_now = now; }
  void Advance(double seconds) { m_now = m_now.AddSeconds(seconds); }

 private:
  DateTime m_now;
  int64_t m_offset;
};

}  // namespace engine
