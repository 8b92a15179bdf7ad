/*
 * Records where its object has been as ageing marks and draws a line through them, with width and
 * colour looked up by age. LateUpdate ages and drops old marks before it adds one, so a new mark
 * starts at age 0.
 */
#include "Engine/Animation/TrailRenderer.h"

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {
namespace {

/// In world units; marks closer than this would make the ribbon twitch.
constexpr float MinStep = 0.02f;
constexpr std::size_t MaxMarks = 1024;

}  // namespace

VORLAN_COMPONENT(TrailRenderer);

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::LateUpdate() {
  // With `time_` at 0.5, a frame of 0.1 seconds adds 0.2; at 0 or less, all earlier marks go at
  // once.
  const float ageing = time_ > 0 ? Loop().DeltaTime() / time_ : 1;
  for (Mark& mark : marks_) mark.age += ageing;
  while (!marks_.empty() && (marks_.back().age >= 1 || marks_.size() > MaxMarks)) marks_.pop_back();
  const Vector2 here = Object().Position().XY();
  if (marks_.empty() || Distance(marks_.front().position, here) >= MinStep) marks_.push_front({here});
}

void TrailRenderer::Render(DrawList& list, const Paint& paint) {
  const Affine worldToPixels = PixelsToWorld().Inverse();
  std::vector<LinePoint> ribbon;
  for (const auto& [position, age] : marks_) ribbon.push_back({worldToPixels * position, widths_->At(age), colors_->At(age)});
  list.DrawLine(ribbon, paint, sprite_->get());
}

}  // namespace Vorlan::Engine
