#pragma once
// Easing curves: t in 0..1 to progress (0 at 0, 1 at 1; the back eases overshoot).
//
//   float p = engine::Evaluate(engine::Ease::OutBack, 0.5f);
//
// A tween that names no ease uses kDefaultEase (out-quad). The back eases use the usual
// overshoot 1.70158.
namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace engine
