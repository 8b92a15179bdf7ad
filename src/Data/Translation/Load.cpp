/*
 * Turns master rows into the entries of the connecting screen, keeping the table's order and
 * passing the weight on; just the built-in list is shuffled here.
 */
#include "Data/Translation/Load.h"

namespace Vorlan::Data::Translation {
namespace {

// The all-zero date stands for no limit on that side. Other text that does not parse gives
// nullopt, which IsShown takes as a reason to hide the row.
std::optional<DateTime> ParseBound(const std::string& text, DateTime unbounded) {
  return text == "0000-00-00 00:00:00" ? unbounded : DateTime::TryParse(text);
}

}  // namespace

Load::Models Load::GetDefaultList() const {
  Models models = Domain::Load::Model::DefaultBannerModels();
  for (auto& tip : Domain::Load::Model::DefaultTipsModels()) models.push_back(std::move(tip));
  random_.Shuffle(models);
  return models;
}

Load::Models Load::GetBannerList() const {
  Models models;
  for (const auto& row : banners_.GetList()) {
    if (!IsShown(*row)) continue;
    models.push_back({.Title = row->Title,
                      .Description = row->Description,
                      .ImageName = row->BannerImageName,
                      .IsBanner = true,
                      .Weight = row->Weight});
  }
  return models;
}

Load::Models Load::GetTipsList() const {
  Models models;
  for (const auto& row : hints_.GetList()) {
    if (IsShown(*row)) models.push_back({.Title = row->Title, .Description = row->Description, .Weight = row->Weight});
  }
  return models;
}

bool Load::IsShown(const Master::LoadingEntryRow& row) const {
  const auto start = ParseBound(row.StartDate, DateTime::Min());
  const auto end = ParseBound(row.EndDate, DateTime::Max());
  const DateTime now = gameTime_.Now();
  // The bounds are tested for a value before they are read, and both ends count: a row ending at
  // 12:00:00 still shows at that second.
  return row.IsShow == 1 && start && end && *start <= now && now <= *end;
}

}  // namespace Vorlan::Data::Translation
