/*
 * Asks for an angle in steps of 10° and keeps the drawn figure and the protractor in line with it.
 * CrateQuestion picks the angle and the side it opens to; WriteQuestion then resets the protractor
 * and lays out the figure from those two fields, so it has to run second. The level's key and the
 * hint share one path, SetBundokiPosition(false), which slides or turns the protractor as the
 * level's row says.
 */
#include "drills/geometry/menu03_1/protractor_mode.h"

#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace drills::menu03_1 {
namespace {

// The panel gives level 1's protractor a centre 117 below its position: -60.7 - 117 = -177.7, the
// level's figureY. Change one of the three and the centre misses the vertex.
constexpr float kLaidY = -60.7f;

}  // namespace

ProtractorMode::ProtractorMode(const ProtractorLevel& level)
    : KeypadMode({.cells = 1,
                  .cap = level.cap,
                  .redAnswer = true,
                  .swap = {.controlsBack = 0.2f},
                  .eraseDrawingAtHint = true}),
      m_level(&level) {}

void ProtractorMode::OnStart() {
  KeypadMode::OnStart();
  m_bLeftKaku = false;
  m_bBundokiTop = true;
}

void ProtractorMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  // The last argument is the previous question's k. Before the first question m_nKakudo is 0,
  // which gives 0 in level 1 and -18 in level 2, both outside the range.
  const int k = DrawAvoiding(random, m_level->kMin, m_level->kMax, (m_nKakudo - m_level->base) / 10);
  m_nKakudo = m_level->base + 10 * k;
  m_bLeftKaku = random.Inclusive(0, 1) == 1;
}

void ProtractorMode::WriteQuestion() {
  SetBundokiPosition(true);
  SetKakudo();
}

void ProtractorMode::SetHintShown(bool shown) {
  if (shown) SetBundokiPosition(false);
}

std::string ProtractorMode::AnswerText(int) const { return Plain(m_nKakudo); }

void ProtractorMode::SetBundokiPosition(bool bInit) {
  engine::SceneObject* bundoki = Object().GetChildAt({1, 0});
  if (!bundoki) return;
  constexpr float kSeconds = 0.2f;
  if (m_level->turns) {
    // The turn goes by the difference of the rotations, 0 to 180 one way and back the other.
    const bool upright = bInit || !m_bBundokiTop;
    // A second press can come within the 0.2 s, so the running turn is stopped first.
    // m_bBundokiTop holds the target, not the present rotation, so that press turns it back.
    engine::Tween::KillTarget(*bundoki);
    engine::Tween::Rotate(*bundoki, {0, 0, upright ? 0.0f : 180.0f}, kSeconds, engine::RotateMode::FastBeyond360);
    m_bBundokiTop = upright;
    return;
  }
  // Needed for a new question too: a slide still running would pull the protractor away from its
  // waiting height.
  engine::Tween::KillTarget(*bundoki);
  if (bInit)
    bundoki->SetLocalPosition({0, kWaitingY, 0});
  else
    engine::Tween::LocalMoveY(*bundoki, kLaidY, kSeconds);
}

void ProtractorMode::SetKakudo() {
  engine::SceneObject* figure = Object().GetChildAt({1, 1});
  if (!figure) return;
  const float angle = static_cast<float>(m_nKakudo), side = m_bLeftKaku ? 1.0f : -1.0f;
  figure->SetLocalPosition({side * kVertexOffset, m_level->figureY, 0});
  const engine::Vec3 vertex{-side * kVertexOffset, 0, 0};
  if (engine::SceneObject* sector = figure->GetChildAt({0})) {
    sector->SetLocalPosition(vertex);
    // The right-hand variant has to end at the fixed arm, which points to 180° there. For 60° the
    // fill starts at the top, 90°, turned by 90 - 60 = 30 to 120°, and sweeps 60° to 180°; the arm
    // below also gets 180 - 60 = 120.
    sector->SetLocalEulerAngles({0, 0, m_bLeftKaku ? 0 : 90 - angle});
    if (auto* image = sector->GetComponent<engine::Image>()) {
      image->SetFill(engine::FillMethod::Radial360,
                     m_bLeftKaku ? engine::FillOrigin::RadialRight : engine::FillOrigin::RadialTop,
                     image->FillClockwise());
      image->SetFillAmount(angle / 360);
    }
  }
  if (engine::SceneObject* arm = figure->GetChildAt({1})) {
    arm->SetLocalPosition(vertex);
    arm->SetLocalEulerAngles({0, 0, m_bLeftKaku ? angle : 180 - angle});
  }
  if (engine::SceneObject* dot = figure->GetChildAt({3})) dot->SetLocalPosition(vertex);
}

}  // namespace drills::menu03_1
