#pragma once
// Fits the canvases' width/height match on screens taller than 2:1, once, when its object starts.
// Each scene puts it on its first canvas so that it starts before every script that reads a
// canvas's size (the bars' resting places follow the fitted canvas).
#include "engine/scene/component.h"

class CAnalytice final : public engine::Component {
 public:
  void SetCanvasScalerMatch();

  void OnStart() override { SetCanvasScalerMatch(); }
  std::string_view TypeName() const override { return "CAnalytice"; }
};
