/*
 * Turns owned passes into list cells, effect texts, remaining times and notices about passes that
 * are gone or about to end. Names, images and effects come from master rows joined by pass, effect
 * group and effect type. The ids held at the last request for notices are kept in the preferences,
 * and comparing them with the current ones shows which passes have gone.
 */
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

// Holds the ids from the last call of GetPassExpirationList. Under another key, the passes stored
// so far would no longer be found.
constexpr std::string_view ActiveUsefulPassKey = "active_useful_pass";
// Compared as plain text before any parsing, so the end date must match it character for
// character.
constexpr std::string_view Unlimited = "0000-00-00 00:00:00";
constexpr auto Expired = "期限切れ";
// Counted in whole days: 3 days and 23 hours left still gives a notice, 4 days does not.
constexpr int NoticeDays = 3;

/// A rate in parts per ten thousand as an exact percent, without trailing zeros: 636 is "6.36", 5000 "50".
std::string PercentOf(int perTenThousand) {
  // Widened first, because negating the smallest int would overflow.
  const std::int64_t value = perTenThousand;
  const std::int64_t magnitude = value < 0 ? -value : value;
  std::string text = fmt::format("{}{}", value < 0 ? "-" : "", magnitude / 100);
  if (const std::int64_t hundredths = magnitude % 100; hundredths != 0) {
    // A remainder of 50 is cut to ".5", while 5 needs its leading zero: 605 becomes "6.05".
    text += hundredths % 10 == 0 ? fmt::format(".{}", hundredths / 10) : fmt::format(".{:02}", hundredths);
  }
  return text;
}

// Only the two rate types are turned into percents; for the others the number goes into the text
// as it is. A row without a description gives a fixed text and a warning.
std::string GetEffectDescription(const Master::UsefulPassEffectRow& effect, int value) {
  const UsefulPassEffectType type{effect.EffectType};
  if (effect.Description.empty()) {
    Log::Warning("該当するEffectTypeが見つかりませんでした{}", type);
    return "効果無し";
  }
  const bool isRate = type == UsefulPassEffectType::BoostExp || type == UsefulPassEffectType::ShortenQuestTime;
  return Text::Replace(effect.Description, "{1}", isRate ? PercentOf(value) : std::to_string(value));
}

}  // namespace

// An answer without the list is treated like one with an empty list.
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
  // A span that is already negative passes both checks below and ends as expired.
  const TimeSpan left = *end - time_.Now();
  if (left.Days() >= 1) return fmt::format("あと{}日", left.Days());
  if (left.Hours() >= 1) return fmt::format("あと{}時間{}分", left.Hours(), left.Minutes());
  // The whole span in minutes, fractions included: a pass with seconds left has not expired.
  if (left.TotalSeconds() <= 0) return Expired;
  // Covers 0 and 1 whole minutes: 30 seconds left reads as one minute, 150 seconds as two.
  return left.Minutes() < 2 ? "残り1分" : fmt::format("あと{}分", left.Minutes());
}

// A missing master row ends a list where it stands: what follows it is not shown either.
std::vector<PassModel::UsefulPassCellModel> UsefulPass::GetUsefulPassCellList(const Passes& owned) const {
  std::vector<PassModel::UsefulPassCellModel> cells;
  for (const auto& pass : owned) {
    const auto row = passes_.First(&Master::UsefulPassRow::UsefulPassId, pass.UsefulPassId);
    if (!row) {
      Log::Error("該当するUsefulPassIDが見つかりませんでした{}", pass.UsefulPassId);
      break;
    }
    cells.push_back({row->Name, row->UsefulPassId, EndDateString(pass.EndGameDate), row->ImageName,
                     GetEffectList(row->UsefulPassEffectGroupId)});
  }
  return cells;
}

// Logs the missing row itself, so callers only have to stop at null.
Master::UsefulPassEffects::RowPtr UsefulPass::FindEffect(int effectType) const {
  auto effect = effects_.GetData(effectType);
  if (!effect) Log::Error("該当するEffectTypeが見つかりませんでした{}", effectType);
  return effect;
}

// The value comes from the group row and the wording from the effect row, so several groups can
// share one effect with different numbers.
std::vector<PassModel::UsefulPassEffectDetailModel> UsefulPass::GetEffectList(int groupId) const {
  std::vector<PassModel::UsefulPassEffectDetailModel> lines;
  for (const auto& row : groups_.Where(&Master::UsefulPassEffectGroupRow::UsefulPassEffectGroupId, groupId)) {
    const auto effect = FindEffect(row->EffectType);
    if (!effect) break;
    lines.push_back(
        {UsefulPassEffectType{effect->EffectType}, GetEffectDescription(*effect, row->EffectValue), effect->ImageName});
  }
  return lines;
}

// Names stand in the order of the effect types, beginning with type 1. Type 0 wraps round to a
// huge index and type 6 lies past the end; both are skipped without ending the list, unlike a
// missing master row.
std::vector<std::string> UsefulPass::EffectDescriptions(int groupId) const {
  static constexpr std::array Names{"ユニットEXP増量", "獲得報酬追加", "挑戦回数増加", "オートバトル周回時間短縮",
                                    "広告スキップ"};
  std::vector<std::string> names;
  for (const auto& row : groups_.Where(&Master::UsefulPassEffectGroupRow::UsefulPassEffectGroupId, groupId)) {
    const auto index = static_cast<std::size_t>(row->EffectType) - 1;
    if (!FindEffect(row->EffectType)) break;
    if (index < Names.size()) names.emplace_back(Names[index]);
  }
  return names;
}

// Although const, this rewrites the stored ids, so a pass that has gone is reported by one call
// and not by the next.
std::vector<PassModel::PassExpirationModel> UsefulPass::GetPassExpirationList(const Passes& owned) const {
  const auto held = TranslateAll(owned, [](const auto& pass) { return pass.UsefulPassId; });
  // Must be read before the next line overwrites it, or no pass would ever count as gone.
  const auto heldBefore = App::PreferencesUtility::GetArray<int>(store_, ActiveUsefulPassKey);
  App::PreferencesUtility::SetArray(store_, ActiveUsefulPassKey, held);

  std::vector<PassModel::PassExpirationModel> lines;
  // Going through the master rows puts the lines in master order and leaves out a gone pass that
  // has no row.
  for (const auto& row : passes_.GetList()) {
    if (std::ranges::count(heldBefore, row->UsefulPassId) > 0 && std::ranges::count(held, row->UsefulPassId) == 0)
      lines.push_back({row->Name, Expired, EffectDescriptions(row->UsefulPassEffectGroupId)});
  }
  for (const auto& pass : owned) {
    const auto end = DateTime::TryParse(pass.EndGameDate);
    // An unreadable date becomes -1, which the next line skips.
    const int days = end ? (*end - time_.Now()).Days() : -1;
    if (days < 0 || days > NoticeDays) continue;
    const auto row = passes_.First(&Master::UsefulPassRow::UsefulPassId, pass.UsefulPassId);
    // Here a missing master row costs only the effects; the notice itself still appears.
    lines.push_back({pass.Name, EndDateString(pass.EndGameDate),
                     row ? EffectDescriptions(row->UsefulPassEffectGroupId) : std::vector<std::string>()});
  }
  return lines;
}

}  // namespace Vorlan::Data::Translation
