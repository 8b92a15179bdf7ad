/*
 * Builds ailments from a table of kinds and runs their clocks. A new ailment stands still until
 * `SubscribeEndCondition`, then adds up battle time and ends itself when its duration is used up.
 * `End` may also be called from outside, and `Dispose` stops the clock without publishing.
 */
#include "Domain/InGame/Model/Ailment/Disorder.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "Core/Log.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

struct DisorderKind {
  DisorderType Type;
  std::string_view JapaneseName;
  // Empty for an ailment that no clock ends.
  std::optional<TimeUnit> EffectiveSeconds;
};

constexpr std::array<DisorderKind, 8> Kinds = {{
    {DisorderType::Stun, "スタン", Stun::EffectiveSeconds},
    {DisorderType::Freeze, "凍結", Freeze::EffectiveSeconds},
    {DisorderType::Poison, "毒", Poison::EffectiveSeconds},
    {DisorderType::DeadlyPoison, "猛毒", DeadlyPoison::EffectiveSeconds},
    {DisorderType::Curse, "呪い", std::nullopt},
    {DisorderType::Burn, "火傷", Burn::EffectiveSeconds},
    {DisorderType::Debility, "衰弱", Debility::EffectiveSeconds},
    {DisorderType::Laceration, "裂傷", Laceration::EffectiveSeconds},
}};

}  // namespace

std::string GetJapaneseName(DisorderType type) {
  if (type == DisorderType::None) return "未設定";
  const auto kind = std::ranges::find(Kinds, type, &DisorderKind::Type);
  // A type without a row falls back to its enum name, whereas `Create` fails on it.
  return kind == Kinds.end() ? EnumName(type) : std::string(kind->JapaneseName);
}

void DisorderBase::SubscribeEndCondition() {
  if (!effectiveSeconds_) return;
  inGameTime_.OnUpdate().Subscribe(lifetime_, [this] {
    elapsedSeconds_ += inGameTime_.DeltaTime();
    // With 6 seconds, a step from 5.98 to 6.01 ends the ailment, as would exactly 6.
    if (!IsActive()) End();
  });
}

void DisorderBase::End() {
  // The flag is set before publishing, so a subscriber that calls `End` again returns here, and
  // one that calls `Dispose` leaves the stream open. The ailment must be owned by a `shared_ptr`
  // for the next line to work.
  if (std::exchange(isEnding_, true)) return;
  const auto self = shared_from_this();  // The status lets go of the ailment while it publishes.
  ended_.OnNext();
  ended_.Dispose();
  lifetime_.End();
}

void DisorderBase::Dispose() {
  if (!isEnding_) ended_.Dispose();  // Else the rest of the subscribers have yet to hear the end.
  lifetime_.End();
}

std::shared_ptr<DisorderBase> DisorderFactory::Create(DisorderType type) const {
  const auto kind = std::ranges::find(Kinds, type, &DisorderKind::Type);
  if (kind == Kinds.end()) Fail("次のDisorderTypeクラスの取得処理を追加する必要があります。- {}", type);
  return std::make_shared<DisorderBase>(type, inGameTime_, kind->EffectiveSeconds);
}

}  // namespace Vorlan::Domain::InGame::Model
