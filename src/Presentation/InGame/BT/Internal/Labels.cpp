/*
 * Builds coloured markup labels for ailments and for stat changes, taking the wording from the
 * skill phrases and falling back to the enum's own name when there is no phrase.
 */
#include "Presentation/InGame/BT/Internal/Labels.h"

#include "Domain/Skill/Model/EffectPhrases.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Domain::InGame::Model::DisorderType;
using Domain::InGame::Model::StatusUpDownType;
namespace Phrases = Domain::Skill::Model::EffectPhrases;

constexpr const char* Unset = "--未設定--";

std::string Colored(std::string_view colour, std::string_view text) {
  return "<span foreground=\"" + std::string(colour) + "\">" + std::string(text) + "</span>";
}

template <class Code>
Domain::Skill::Model::EffectType AsEffect(Code code) {
  // Converts by number alone, so both enums must keep the same values as the matching EffectType
  // members.
  return static_cast<Domain::Skill::Model::EffectType>(ToNumber(code));
}

}  // namespace

std::string DisorderTypeExtensions::ColoredLabel(DisorderType type) {
  if (type == DisorderType::None) return Colored("#8a93b8", Unset);
  const std::string name = Phrases::GetAilmentName(AsEffect(type));
  return Colored("#b884ff", name.empty() ? EnumName(type) : name);
}

std::string StatusUpDownTypeExtensions::ColoredLabel(StatusUpDownType type) {
  if (type == StatusUpDownType::None) return Colored("#8a93b8", Unset);
  // Relies on numbering: values below AttackDown count as raises, so a new raise must be numbered
  // before it.
  const bool isUp = ToNumber(type) < ToNumber(StatusUpDownType::AttackDown);
  const std::string stat = Phrases::GetStatName(AsEffect(type));
  if (stat.empty()) return Colored("#39d5ff", EnumName(type));
  return Colored(isUp ? "#39d5ff" : "#ff6b7a", stat + (isUp ? "アップ" : "ダウン"));
}

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
