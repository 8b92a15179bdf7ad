#pragma once

#include <vector>

#include "Domain/Common/Model/ModalAcquireRewardParameters.h"
#include "Engine/Template/Template.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::App::Sound {
class ISoundPlayer;
}

namespace Vorlan::Presentation::Item::View {
class IAcquireRewardItem;
}

namespace Vorlan::Presentation::Common::View {

/// One row of received rewards, as wide as its cells. An item takes one unit of its width and a sub-skill three.
class RewardItems final : public Engine::Component {
 public:
  void SetMax(int maxCount) { maxCount_ = maxCount; }
  [[nodiscard]] bool CanAdd(bool isItem) const { return count_ + (isItem ? itemCount_ : gadgetCount_) <= maxCount_; }
  void Show(const Domain::Item::Model::Reward& reward);
  void Show(const Domain::Gadget::Model::GadgetSubSkillPtr& subSkill);

 private:
  [[nodiscard]] const Engine::Template& GetSubSkillItem(Domain::Gadget::Model::GadgetSubSkillRank rank) const;
  void AdjustPosition(Engine::SceneObject& cell, int units);

  Engine::TemplateRef itemTemplate_{this, "itemTemplate"};
  /// One for each rank, from the lowest.
  Engine::TemplateList subSkillTemplates_{this, "subSkillTemplates"};
  Engine::Field<int> itemCount_{this, "itemCount", 1};
  Engine::Field<int> gadgetCount_{this, "gadgetCount", 3};
  int maxCount_ = 4;
  int count_ = 0;
};

/// Lists what the player has received, and reveals it piece by piece once the window is open.
class ModalAcquireReward final : public Modal::View::ModalView<Domain::Common::Model::ModalAcquireRewardParameters> {
 public:
  void SetSoundPlayer(App::Sound::ISoundPlayer& soundPlayer) { soundPlayer_ = &soundPlayer; }

 private:
  /// The list's height and the way it opens, for rewards that weigh less than `minCount`.
  struct GridParameter {
    int minCount;
    float height;
    std::string animationState;

    static GridParameter Read(const Engine::Element& element);
  };

  void OnInitialize(Domain::Common::Model::ModalAcquireRewardParameters& parameters) override;
  void OnPlayCloseAnimation(bool) override { FinishCloseAnimation(); }
  void ChooseGrid(int weight);
  void SetUp(const Domain::Common::Model::ModalAcquireRewardParameters& parameters);
  RewardItems& AddRow();
  Routine Reveal(std::size_t rewardCount);
  void FinishReveal();
  [[nodiscard]] std::vector<Item::View::IAcquireRewardItem*> Cells() const;

  Engine::Records<GridParameter> gridParameters_{this, "grid"};
  Engine::Ref<Engine::SceneObject> scrollView_{this, "scrollView"};
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::Ref<Engine::Label> message_{this, "message"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  Engine::TemplateRef rewardItemsTemplate_{this, "rewardItemsTemplate"};
  App::Sound::ISoundPlayer* soundPlayer_ = nullptr;
  Subscription reveal_;
};

}  // namespace Vorlan::Presentation::Common::View
