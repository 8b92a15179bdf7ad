#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/DateTime.h"
#include "Core/Math.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Menu::GachaMenu::Model {

using Item::Model::CostType;

/// A featured hero at its strongest, or only a description.
struct GachaFeature {
  std::int64_t UnitId = 0;
  Domain::Unit::Model::UnitPtr Unit;
  std::string Description;
  Color BandColor = Color::White();
  std::string MoviesTitle;
  std::string MoviesUrl;
};

struct BannerInfo {
  int LineUpId = 0;
  std::string ImageName;
  std::optional<DateTime> EndDate;
  /// Until the player opens the lineup.
  bool IsNew = false;

  [[nodiscard]] bool HasPeriod() const { return EndDate.has_value(); }
  void UpdateRegisterUserGacha() { IsNew = false; }
};

/// One roll button. A limit of 0 is none.
struct GachaCost {
  int GachaSettingId = 0;
  int GachaLineupId = 0;
  Model::CostType CostType{};
  int GachaTicketId = 0;
  /// The price of one press, which draws `OutPerRoll`.
  int Amount = 0;
  int OutPerRoll = 0;
  int RollCountLimit = 0;
  int DailyRollCountLimit = 0;
  int RemainingRollCount = 0;
  /// None for the free and the advert rolls.
  Domain::Item::Model::ItemPtr Item;

  [[nodiscard]] int RollLimit() const { return DailyRollCountLimit >= 1 ? DailyRollCountLimit : RollCountLimit; }
  [[nodiscard]] bool IsRemainingRoll() const { return RollLimit() == 0 || RemainingRollCount >= 1; }
  [[nodiscard]] bool IsGachaButtonActive(int userCostAmount) const { return userCostAmount >= Amount && IsRemainingRoll(); }
};

/// What the player owns of a cost.
struct UserGachaCost {
  Model::CostType CostType = Model::CostType::Diamond;
  int GachaTicketId = 0;
  int Amount = 0;
};

struct WishUnit {
  /// Whether the lineup has a wish slot at all.
  bool IsWish = false;
  Domain::Unit::Model::UnitPtr Unit;
  /// The changes that are left.
  int SetCount = 0;
  int SetMaxCount = 0;

  [[nodiscard]] std::int64_t UnitId() const { return Unit ? Unit->Profile().UnitID : 0; }
  [[nodiscard]] bool IsWishEmpty() const { return IsWish && !Unit; }
  void UpdateUnit(Domain::Unit::Model::UnitPtr unit) { Unit = std::move(unit); }
};

struct WishList {
  int LineupId = 0;
  /// 0 for none.
  std::int64_t SelectUnitId = 0;
  Unit::Model::UnitList Units;
};

/// One lineup.
struct GachaInfo {
  int LineUpId = 0;
  std::string Name;
  std::vector<GachaFeature> GachaFeatures;
  /// The background of a lineup without a featured hero.
  std::string FeatureImageName;
  bool IsGachaPoint = false;
  int GachaPoint = 0;
  std::string GachaPointName;
  std::vector<GachaCost> GachaCosts;
  Model::BannerInfo BannerInfo;
  Model::WishUnit WishUnit;
  std::string StartDate;
  std::string EndDate;

  [[nodiscard]] bool IsPickUp() const { return !GachaFeatures.empty() && GachaFeatures.front().UnitId != 0; }
  [[nodiscard]] const GachaFeature* PickUpFeature() const { return IsPickUp() ? &GachaFeatures.front() : nullptr; }
  /// Takes what a roll changes.
  void Update(const GachaInfo& other);
};

/// The lineups of the gacha menu and the selected one.
class Gacha {
 public:
  [[nodiscard]] const std::vector<GachaInfo>& GachaInfos() const { return infos_; }
  [[nodiscard]] std::vector<BannerInfo> BannerInfos() const;
  [[nodiscard]] int SelectIndex() const { return selectIndex_; }
  /// Null while the index names no lineup.
  [[nodiscard]] GachaInfo* SelectGachaInfo();
  /// True while the top page shows, and false from a roll until it shows again.
  [[nodiscard]] bool IsGachaTopUpdatable() const { return isGachaTopUpdatable_; }

  void SetGachaInfos(std::vector<GachaInfo> infos) { infos_ = std::move(infos); }
  /// A lineup that is not listed changes nothing.
  void UpdateGachaInfo(const GachaInfo& info);
  void SetGachaInfoIndex(int index) { selectIndex_ = index; }
  /// A lineup that is not listed selects the first.
  void SetGachaInfoIndexByLineupId(int lineupId);
  void StartGachaTopUpdate() { isGachaTopUpdatable_ = true; }
  void StopGachaTopUpdate() { isGachaTopUpdatable_ = false; }

 private:
  std::vector<GachaInfo> infos_;
  int selectIndex_ = 0;
  bool isGachaTopUpdatable_ = false;
};
using IGacha = Gacha;

}  // namespace Vorlan::Domain::Menu::GachaMenu::Model
