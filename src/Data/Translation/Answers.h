#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Core/DateTime.h"
#include "Data/Api/Response/CommonRecords.h"
#include "Data/Translation/Item/Reward.h"

namespace Vorlan::Data::Translation {

/// The earliest date for a text that does not read.
inline DateTime LenientDate(std::string_view text) { return DateTime::TryParse(text).value_or(DateTime::Min()); }

/// The translation of each record, in order.
template <class Records, class Translate>
auto TranslateAll(const Records& records, Translate translate) {
  std::vector<std::invoke_result_t<Translate, decltype(*std::begin(records))>> models;
  for (const auto& record : records) models.push_back(translate(record));
  return models;
}

/// None for a list that the answer left out.
template <class Record, class Translate>
auto TranslateAll(const std::optional<std::vector<Record>>& records, Translate translate) {
  return records ? TranslateAll(*records, translate) : std::vector<std::invoke_result_t<Translate, const Record&>>();
}

inline ItemModel::Reward RewardOf(const Reward& rewards, const Api::Response::ItemAmount& record) {
  return rewards.TranslateReward(record.ItemType, record.ItemId, record.Amount);
}

/// Leaves out the items that the master data does not know.
template <class Record>
std::vector<ItemModel::Reward> RewardsOf(const Reward& rewards, const std::vector<Record>& records) {
  auto known = TranslateAll(records, [&](const Record& record) { return RewardOf(rewards, record); });
  std::erase_if(known, [](const ItemModel::Reward& reward) { return !reward.Item; });
  return known;
}

template <class Record>
std::vector<ItemModel::Reward> RewardsOf(const Reward& rewards, const std::optional<std::vector<Record>>& records) {
  return records ? RewardsOf(rewards, *records) : std::vector<ItemModel::Reward>();
}

}  // namespace Vorlan::Data::Translation
