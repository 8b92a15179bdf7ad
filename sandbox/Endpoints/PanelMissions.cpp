// The panel missions: sheets of missions whose progress counts what the player has really done, each paid out when its sheet is
// next opened, and the sheet's own reward once every panel is.

#include <algorithm>

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

/// The completion of a sheet stands last among its missions, with this slot.
constexpr Int CompletionSlot = 0;

/// The all-time count that the normal missions keep of what the player has done.
Int Tally(Call& call, const std::string& counts) {
  // This period must stay the key that the normal missions use for all time; with another, every
  // panel would stand at zero.
  const Row* tally = call.player.Notes("MissionTally").Find({{"Period", "all"}});
  // The count is not capped here; Entry caps what it shows.
  return tally && tally->Contains(counts) ? tally->Number(counts) : 0;
}

// Sheet 3 has completion id 300. It is noted in the same list as the panels' ids, so no panel may
// use such a number.
Int CompletionId(const Row& sheet) { return sheet.Number("SheetId") * 100; }

// No period is kept with the receipt, so a panel pays once for good.
bool IsReceived(Call& call, Int missionId) {
  return call.player.Notes("PanelMissionsReceived").Find({{"MissionId", missionId}}) != nullptr;
}

bool IsAchieved(Call& call, const Row& panel) { return Tally(call, panel.Text("Counts")) >= panel.Number("Goal"); }

Table PanelsOf(Call& call, Int sheetId) { return call.data["PanelMissions"].Where({{"SheetId", sheetId}}); }

// A sheet is complete when its own reward has been paid, not when its panels are achieved. As only
// Open pays, the next sheet stays shut until this one has been opened after its last panel was
// achieved.
bool IsComplete(Call& call, const Row& sheet) { return IsReceived(call, CompletionId(sheet)); }

/// A sheet opens with the server's start, or once the sheet before it is complete.
bool IsUnlock(Call& call, const Row& sheet) {
  const Int before = sheet.Number("PreSheetId");
  // 0 names no sheet before it, which makes the sheet open from the start.
  if (before == 0) return true;
  const Row* previous = call.data["PanelSheets"].Find({{"SheetId", before}});
  // A sheet that names an unknown one before it stays shut.
  return previous && IsComplete(call, *previous);
}

Row RewardRow(const Item& item, Int missionId) { return item.ToRow().Update({{"RewardGroupId", missionId}, {"Priority", 1}}); }

// Progress, goal and reward come as arguments because the completion row made in Open has no such
// columns. For the same reason ToTransition and Label are read only where the row has them.
Row Entry(Call& call, const Row& panel, Int slot, Int progress, Int goal, const std::string& reward) {
  const Int id = panel.Number("MissionId");
  return Row{{"Id", id},
             {"MissionId", id},
             {"MissionText", panel.Text("MissionText")},
             {"MissionCategory", 5},
             {"Progress", std::min(progress, goal)},
             {"Goal", goal},
             {"ToTransition", panel.Contains("ToTransition") ? panel.Text("ToTransition") : std::string()},
             {"MissionRewards", Table{RewardRow(call.data.ReadItem(reward), id)}},
             {"Slot", slot},
             {"Label", panel.Contains("Label") ? panel.Text("Label") : std::string()},
             {"IsReceived", IsReceived(call, id) ? 1 : 0}};
}

Row SheetHead(Call& call, const Row& sheet) {
  return call.Dated(
      sheet.Only({"SheetId", "PreSheetId", "Name", "HeaderImage", "Priority", "StartDate", "EndDate", "CloseDate"}));
}

/// Pays a mission once and notes what it paid.
void Pay(Call& call, Int missionId, const std::string& reward, Table& slots, Table& rewards) {
  // Nothing here checks for an earlier payment: the callers must ask IsReceived or IsComplete
  // first.
  call.player.Notes("PanelMissionsReceived").push_back(Row{{"MissionId", missionId}});
  slots.push_back(Row{{"MissionId", missionId}});
  for (const Row& item : Grant(call, call.data.ReadItem(reward))) {
    rewards.push_back(RewardRow(Item::Of(item), missionId));
  }
}

Json::Value Open(Call& call) {
  const Row* sheet = call.data["PanelSheets"].Find({{"SheetId", call.Number("SheetId")}});
  Require(sheet != nullptr, "there is no such sheet");
  // Checked before anything is paid, so achieved panels of a shut sheet keep their rewards until
  // it opens.
  Require(IsUnlock(call, *sheet), "the sheet is not open yet");
  const Table panels = PanelsOf(call, sheet->Number("SheetId"));
  Table slots;
  Table rewards;
  // Opening a sheet is what pays it: each panel achieved but not yet received is paid here.
  for (const Row& panel : panels) {
    if (IsAchieved(call, panel) && !IsReceived(call, panel.Number("MissionId")))
      Pay(call, panel.Number("MissionId"), panel.Text("Reward"), slots, rewards);
  }
  // Counted after the payments, so the panels paid a moment ago are among them and the last one
  // brings the sheet's reward in the same request.
  const Int received =
      std::ranges::count_if(panels, [&](const Row& panel) { return IsReceived(call, panel.Number("MissionId")); });
  const Int total = static_cast<Int>(panels.size());
  const Row completion{{"MissionId", CompletionId(*sheet)}, {"MissionText", "全てのパネルを達成する"}, {"Label", "COMPLETE"}};
  // A sheet without panels has 0 of 0 and is complete at its first opening.
  if (received == total && !IsComplete(call, *sheet))
    Pay(call, CompletionId(*sheet), sheet->Text("CompleteReward"), slots, rewards);

  // Built after all payments, so the entries already show the new receipts.
  Table missions;
  for (const Row& panel : panels) {
    missions.push_back(
        Entry(call, panel, panel.Number("Slot"), Tally(call, panel.Text("Counts")), panel.Number("Goal"), panel.Text("Reward")));
  }
  // The completion's progress is the number of received panels: 8 of 9 until the last one is paid.
  missions.push_back(Entry(call, completion, CompletionSlot, received, total, sheet->Text("CompleteReward")));
  // The answer wants the paid missions as a plain list of ids, which is empty when this opening
  // paid nothing.
  std::vector<Int> ids;
  for (const Row& slot : slots) ids.push_back(slot.Number("MissionId"));
  return Row{
      {"PanelMissions", SheetHead(call, *sheet)
                            .Update({{"Id", sheet->Number("SheetId")},
                                     {"CompleteImage", sheet->Text("CompleteImage")},
                                     {"CompleteRewardImage", sheet->Text("CompleteRewardImage")},
                                     {"Missions", missions},
                                     {"Received", Row{{"Slots", Json::Array(ids.begin(), ids.end())}, {"Rewards", rewards}}}})}};
}

/// The panels that the next opening of their sheet would pay.
Int Waiting(Call& call) {
  // Counts panels only, with the same test as Open; the sheet's own reward is not added, and shut
  // sheets are passed over because Open would refuse them.
  Int waiting = 0;
  for (const Row& sheet : call.data["PanelSheets"]) {
    if (!IsUnlock(call, sheet)) continue;
    for (const Row& panel : PanelsOf(call, sheet.Number("SheetId"))) {
      if (IsAchieved(call, panel) && !IsReceived(call, panel.Number("MissionId"))) ++waiting;
    }
  }
  return waiting;
}

void ListSheets(Call& call, Json::Value& home) {
  Table sheets;
  // Shut sheets are listed too, marked by IsUnlock, and without their missions, which only Open
  // answers.
  for (const Row& sheet : call.Dated(call.data["PanelSheets"])) {
    sheets.push_back(SheetHead(call, sheet)
                         .Update({{"IsComplete", IsComplete(call, sheet) ? 1 : 0}, {"IsUnlock", IsUnlock(call, sheet) ? 1 : 0}}));
  }
  home["PanelMissions"] = sheets;
  // Listing pays nothing, so the badge keeps its number until a sheet is opened.
  home["Badges"]["CampaignCount"] = Waiting(call);
}

const Endpoint Endpoints[] = {{Method::Post, "Mission/Panel/List", Open}};

const After home{"Home", ListSheets};

}  // namespace
}  // namespace Vorlan::Sandbox
