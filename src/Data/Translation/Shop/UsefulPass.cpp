#include "Data/Translation/Shop/UsefulPass.h"

#include <algorithm>
#include <array>

#include "App/PreferencesUtility.h"
#include "Core/Text.h"
#include "Data/Translation/Answers.h"
#include "Data/Translation/Rows.h"

namespace Vorlan::Data::Translation {

using PassModel::UsefulPassEffectType;

namespace {

constexpr std::string_view ActiveUsefulPassKey = "active_useful_pass";
constexpr std::string_view Unlimited = "0000-00-00 00:00:00";
constexpr auto Expired = "期限切れ";
constexpr int NoticeDays = 3;

std::string GetEffectDescription(const Master::UsefulPassEffectRow& effect, int value) {
  const UsefulPassEffectType type{effect.EffectType};
  if (effect.Description.empty()) {
    Log::Warning("該当するEffectTypeが見つかりませんでした{}", type);
    return "効果無し";
  }
  const bool isRate = type == UsefulPassEffectType::BoostExp || type == UsefulPassEffectType::ShortenQuestTime;
  // The rate is worked out in single precision and shown to seven digits, as the pass's authors see it.
  const float percent = static_cast<float>(value) / 10000.0F * 100.0F;
  return Text::Replace(effect.Description, "{1}", isRate ? fmt::format("{:.7g}", percent) : std::to_string(value));
}

}  // namespace

UsefulPass::Passes UsefulPass::GetUsefulPassList(const std::optional<std::vector<Api::Response::UsefulPass>>& records) {
  if (!records) return {};
  const auto effect = [](const auto& record) {
    return PassModel::UsefulPassEffect{UsefulPassEffectType{record.EffectType}, record.EffectValue};
  };
  return TranslateAll(*records, [&](const auto& pass) {
    return PassModel::UsefulPassListModel{pass.UsefulPassId, pass.EndGameDate, pass.Name, TranslateAll(pass.Effect, effect)};
  });
}

std::string UsefulPass::EndDateString(const std::string& endGameDate) const {
  if (endGameDate == Unlimited) return "無期限";
  const auto end = DateTime::TryParse(endGameDate);
  if (!end) {
    Log::Error("日付の変換に失敗しました{}", endGameDate);
    return {};
  }
  const TimeSpan left = *end - time_.Now();
  if (left.Days() >= 1) return fmt::format("あと{}日", left.Days());
  if (left.Hours() >= 1) return fmt::format("あと{}時間{}分", left.Hours(), left.Minutes());
  if (left <= TimeSpan()) return Expired;
  return left.Minutes() <= 1 ? "残り1分" : fmt::format("あと{}分", left.Minutes());
}

std::vector<PassModel::UsefulPassCellModel> UsefulPass::GetUsefulPassCellList(const Passes& owned) const {
  return TranslateEach(owned, [this](const auto& pass) -> std::optional<PassModel::UsefulPassCellModel> {
    if (const auto row = passes_.First(&Master::UsefulPassRow::UsefulPassId, pass.UsefulPassId)) {
      return PassModel::UsefulPassCellModel{row->Name, row->UsefulPassId, EndDateString(pass.EndGameDate), row->ImageName,
                                            GetEffectList(row->UsefulPassEffectGroupId)};
    }
    Log::Error("該当するUsefulPassIDが見つかりませんでした{}", pass.UsefulPassId);
    return std::nullopt;
  });
}

Master::UsefulPassEffects::RowPtr UsefulPass::FindEffect(int effectType) const {
  auto effect = effects_.GetData(effectType);
  if (!effect) Log::Error("該当するEffectTypeが見つかりませんでした{}", effectType);
  return effect;
}

std::vector<PassModel::UsefulPassEffectDetailModel> UsefulPass::GetEffectList(int groupId) const {
  std::vector<PassModel::UsefulPassEffectDetailModel> lines;
  for (const auto& row : groups_.Where(&Master::UsefulPassEffectGroupRow::UsefulPassEffectGroupId, groupId)) {
    if (const auto effect = FindEffect(row->EffectType))
      lines.push_back(
          {UsefulPassEffectType{effect->EffectType}, GetEffectDescription(*effect, row->EffectValue), effect->ImageName});
  }
  return lines;
}

std::vector<std::string> UsefulPass::EffectDescriptions(int groupId) const {
  static constexpr std::array Names{"ユニットEXP増量", "獲得報酬追加", "挑戦回数増加", "オートバトル周回時間短縮",
                                    "広告スキップ"};
  std::vector<std::string> names;
  for (const auto& row : groups_.Where(&Master::UsefulPassEffectGroupRow::UsefulPassEffectGroupId, groupId)) {
    const auto index = static_cast<std::size_t>(row->EffectType) - 1;
    if (FindEffect(row->EffectType) && index < Names.size()) names.emplace_back(Names[index]);
  }
  return names;
}

std::vector<PassModel::PassExpirationModel> UsefulPass::GetPassExpirationList(const Passes& owned) const {
  const auto held = TranslateAll(owned, [](const auto& pass) { return pass.UsefulPassId; });
  const auto heldBefore = App::PreferencesUtility::GetArray<int>(store_, ActiveUsefulPassKey);
  App::PreferencesUtility::SetArray(store_, ActiveUsefulPassKey, held);

  std::vector<PassModel::PassExpirationModel> lines;
  for (const auto& row : passes_.GetList()) {
    if (std::ranges::count(heldBefore, row->UsefulPassId) > 0 && std::ranges::count(held, row->UsefulPassId) == 0)
      lines.push_back({row->Name, Expired, EffectDescriptions(row->UsefulPassEffectGroupId)});
  }
  for (const auto& pass : owned) {
    const auto end = DateTime::TryParse(pass.EndGameDate);
    const int days = end ? (*end - time_.Now()).Days() : -1;
    if (days < 0 || days > NoticeDays) continue;
    const auto row = passes_.First(&Master::UsefulPassRow::UsefulPassId, pass.UsefulPassId);
    lines.push_back({pass.Name, EndDateString(pass.EndGameDate),
                     row ? EffectDescriptions(row->UsefulPassEffectGroupId) : std::vector<std::string>()});
  }
  return lines;
}

}  // namespace Vorlan::Data::Translation
