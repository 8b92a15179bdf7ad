#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "App/Modal/ParametersOf.h"
#include "Core/DateTime.h"
#include "Core/Math.h"
#include "Domain/AppLinker/Model/AppLinker.h"
#include "Domain/Item/Model/Item.h"

namespace Vorlan::Engine {
class SceneObject;
}

namespace Vorlan::Domain::Menu::HomeMenu::Model {

VORLAN_ENUM(MissionType, Daily, Weekly, Main, Achievement);
VORLAN_ENUM(MissionPageType, NotReceived, Received);

[[nodiscard]] std::string_view GetText(MissionType type);
/// The caption of the page toggle, which names the other page.
[[nodiscard]] std::string_view GetText(MissionPageType page);

struct Mission {
  int MissionId = 0;
  std::string MissionText;
  /// The server's code, sent back to receive the reward.
  int MissionCategory = 0;
  int Progress = 0;
  int Goal = 0;
  std::vector<Item::Model::Reward> Rewards;
  bool IsReceived = false;
  std::string ImageName;
  /// An in-app link to where the mission is played, or empty.
  std::string ToTransition;

  [[nodiscard]] bool IsAchievement() const { return Progress >= Goal; }
};

/// The missions of one kind on one page. The two counts cover both pages.
struct MissionList {
  Model::MissionType MissionType{};
  Model::MissionPageType MissionPageType{};
  std::vector<Mission> Missions;
  int TotalNum = 0;
  /// Achieved, whether received or not.
  int ClearedNum = 0;
  std::optional<DateTime> ExpiredDate;

  [[nodiscard]] int RestNum() const { return TotalNum - ClearedNum; }
  [[nodiscard]] bool HasPeriod() const { return ExpiredDate.has_value(); }
};

using MissionLists = std::vector<MissionList>;

/// Both pages of the four kinds, which are empty until they are set.
class NormalMission {
 public:
  NormalMission();

  /// Each list takes the place of the one of its kind and page; the others stay.
  void SetMissionList(const MissionLists& lists);
  /// An unknown kind is the main one.
  [[nodiscard]] const MissionList& GetMissionList(MissionPageType page, MissionType type) const {
    return lists_[PlaceOf(page, type)];
  }

 private:
  static std::size_t PlaceOf(MissionPageType page, MissionType type);

  std::array<MissionList, 8> lists_;
};
using INormalMission = NormalMission;

struct NormalMissionReceived {
  std::vector<Item::Model::Reward> RecievedRewards;
  /// Only the kinds that the answer carried.
  MissionLists Lists;
};

/// Rows by columns.
VORLAN_ENUM(PanelMissionSize, Size_23, Size_33, Size_34, Size_45);

[[nodiscard]] int PanelCount(PanelMissionSize size);
/// The smallest size, with an error logged, for a count that no layout has.
[[nodiscard]] PanelMissionSize GetSize(int panelCount);

struct PanelMissionPanel {
  int MissionId = 0;
  int SheetId = 0;
  /// The short label on the panel.
  std::string MissionName;
  std::string MissionText;
  int Slot = 0;
  int Progress = 0;
  int Goal = 0;
  bool IsReceived = false;
  std::string ToTransition;
  std::vector<Item::Model::Reward> Rewards;
};

/// A sheet of panels. Opening it pays out whatever has become due.
struct PanelMission {
  int SheetId = 0;
  Model::PanelMissionSize PanelMissionSize{};
  bool IsComplete = false;
  std::string CompleteImage;
  std::string CompleteRewardImage;
  /// A faulty sheet may have fewer or more than its size holds.
  std::vector<PanelMissionPanel> Panels;
  PanelMissionPanel CompletePanel;
  std::vector<int> NewClearMissionIds;
  std::vector<Item::Model::Reward> NewReceivedRewards;
  std::optional<DateTime> EndDate;
  std::optional<DateTime> CloseDate;
};

struct PanelMissionBanner {
  int SheetId = 0;
  int PreSheetId = 0;
  std::string Name;
  std::string HeaderImage;
  int Priority = 0;
  DateTime StartDate;
  DateTime EndDate;
  DateTime CloseDate;
  bool IsComplete = false;
  bool IsUnlock = false;
  std::string UnlockText;
  int NotReceivedCount = 0;
  DateTime NowDateTime;
};

/// The picture of a mission's detail, and where its button leads.
struct Banner {
  std::string ImageName;
  std::optional<Domain::AppLinker::Model::AppLinker> AppLinker;
};

struct MissionDetail {
  std::string MissionText;
  Model::Banner Banner;
  std::vector<Item::Model::Reward> Rewards;
  /// Whether the link can be followed now, and the message when it cannot.
  std::function<std::pair<bool, std::string>(const AppLinker::Model::AppLinker&)> CheckTransition;
  /// Shows why the link cannot be followed, over the given part of the modal.
  std::function<void(Engine::SceneObject& parent, const std::string& text)> PopupText;
};
using ModalMissionDetailParameters = App::Modal::ParametersOf<"Mission/ModalMissionDetailNormal", MissionDetail>;

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
