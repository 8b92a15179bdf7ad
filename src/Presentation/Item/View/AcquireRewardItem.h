/*
 * Splits a reward cell's work in two: filling it with data and revealing it. The list's item-view
 * interface fills a cell through the Show that takes a value. The Show without arguments, or
 * ForceShow, then makes the content visible through the shared Reveal.
 */
#pragma once

#include "App/ScrollRect/LoopScrollView.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Item/View/Reward.h"

namespace Vorlan::Presentation::Item::View {

/// A cell of the list of received rewards, blank until it is revealed.
class IAcquireRewardItem : public Engine::Component {
 public:
  /// Reveals it with its effect, and at once.
  void Show() { Reveal(true); }
  void ForceShow() { Reveal(false); }

 private:
  void Reveal(bool hasEffect);

  Engine::Ref<Engine::SceneObject> rewardRoot_{this, "rewardRoot"};
  Engine::Ref<Engine::SceneObject> effect_{this, "effect"};
};

class AcquireRewardItem final : public IAcquireRewardItem, public App::ScrollRect::IItemView<Domain::Item::Model::Reward> {
 public:
  using IAcquireRewardItem::Show;
  // Fills the cell without touching rewardRoot_, so it doesn't reveal anything. The
  // using-declaration above is needed because this overload would otherwise hide the base's Show
  // without arguments.
  void Show(const Domain::Item::Model::Reward& reward) override { reward_->Initialize(reward); }

 private:
  Engine::Ref<Reward> reward_{this, "reward"};
};

class AcquireRewardSubSkillItem final : public IAcquireRewardItem,
                                        public App::ScrollRect::IItemView<Domain::Gadget::Model::GadgetSubSkillPtr> {
 public:
  using IAcquireRewardItem::Show;
  void Show(const Domain::Gadget::Model::GadgetSubSkillPtr& subSkill) override { subSkillItem_->SetSubSkill(subSkill); }

 private:
  Engine::Ref<Gadget::View::SubSkillItem> subSkillItem_{this, "subSkillItem"};
};

}  // namespace Vorlan::Presentation::Item::View
