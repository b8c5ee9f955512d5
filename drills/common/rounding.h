#pragma once
// Rounding a whole number to a multiple of a unit (10, 100, .. 1000000), in exact integer
// arithmetic: half up (5 and more go up), up (anything above goes up) and down.
//
//   drills::Rounded(6650, 100, drills::Rounding::HalfUp);   // 6700
//   drills::Rounded(4371, 100, drills::Rounding::Up);       // 4400
//
// The kinds stand in the order the levels list their names: 四捨五入, 切り捨て, 切り上げ. The
// numbers are 0 or more.
namespace drills {

enum class Rounding { HalfUp, Down, Up };

constexpr int Rounded(int number, int unit, Rounding rounding) {
  switch (rounding) {
    case Rounding::HalfUp: return unit * ((number + unit / 2) / unit);
    case Rounding::Up: return unit * ((number + unit - 1) / unit);
    case Rounding::Down: return unit * (number / unit);
  }
  return number;
}

}  // namespace drills
