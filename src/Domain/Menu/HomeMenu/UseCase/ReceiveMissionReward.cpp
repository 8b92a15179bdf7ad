/*
 * Turns a mission or a whole list into one receipt request, then renews the mission model from the
 * answer. An answer with content goes on to the reward modal, which takes `onClose` with it. An
 * answer with none leads to a message and a second reading of the lists, after which `onClose` is
 * called here.
 */
#include "Domain/Menu/HomeMenu/UseCase/ReceiveMissionReward.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {
namespace {

/// The server answers a receipt with every kind of mission, so that an answer which names none was a receipt all the same, of
/// which nothing can be shown.
bool NamesNothing(const Model::NormalMissionReceived& received) {
  // Both must be empty: renewed lists without rewards still go the usual way.
  return received.Lists.empty() && received.RecievedRewards.empty();
}

}  // namespace

void ReceiveMissionReward::DoAll(const Model::MissionList& list, Completion<> onClose) {
  std::vector<int> achieved;
  for (const Model::Mission& mission : list.Missions) {
    if (mission.IsAchievement()) achieved.push_back(mission.MissionId);
  }
  // The first mission's category stands for the whole list, so a list must not mix categories.
  // `front()` is valid here because an achieved id proves that the list has an entry. With
  // missions 4 and 7 achieved and 5 not, {4, 7} is sent; with none achieved, `onClose` is not
  // called either.
  if (!achieved.empty()) Request(list.Missions.front().MissionCategory, std::move(achieved), std::move(onClose));
}

void ReceiveMissionReward::Request(int category, std::vector<int> missionIds, Completion<> onClose) {
  const auto show = [this, onClose](const Model::NormalMissionReceived& received) {
    if (NamesNothing(received)) return ShowAgain(onClose);
    // Renewed before the modal is rendered, so that `onClose` finds the new lists.
    missions_.SetMissionList(received.Lists);
    rewards_.Render(std::make_shared<Common::Model::ModalAcquireRewardParameters>(received.RecievedRewards, false, onClose));
  };
  service_.RequestMissionRecieve(lifetime_, category, std::move(missionIds), show, {});
}

void ReceiveMissionReward::ShowAgain(Completion<> onClose) {
  messages_.Render(std::make_shared<Common::Model::CloseMessageParameters>(
      "お知らせ", "ミッション報酬を受け取りました。\n内容を表示できませんでしたが、\n受け取った内容は付与されています。",
      "閉じる"));
  service_.RequestMissionList(lifetime_, Api::Model::Reading::Again,
                              [this, onClose](const Model::MissionLists& lists) {
                                missions_.SetMissionList(lists);
                                // `onClose` may be empty, and runs after the model has its new
                                // lists.
                                if (onClose) onClose();
                              },
                              {});
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
