/*
 * Names the ports and displayers through which the gadget modals are opened. The level-up and
 * conversion displayers are plain instances of the Displayer template, while the detail displayer
 * also listens to IGadgetObservable, so a tap ends in the same Do as a direct request.
 */
#pragma once

#include "Domain/Gadget/Model/GadgetParameters.h"

namespace Vorlan::Domain::Gadget::UseCase {

using IGadgetAwakingLevelUpRenderable = App::Modal::IRenderable<Model::GadgetAwakingLevelUpParameters>;
using IGadgetConversionRenderable = App::Modal::IRenderable<Model::GadgetConversionParameters>;
using IGadgetDetailRenderable = App::Modal::IRenderable<Model::GadgetDetailParameters>;

using GadgetAwakingLevelUpDisplayer = App::Modal::Displayer<Model::GadgetAwakingLevelUpParameters>;
using GadgetConversionDisplayer = App::Modal::Displayer<Model::GadgetConversionParameters>;

/// Tells of the gadgets whose icons the player taps.
class IGadgetObservable {
 public:
  virtual ~IGadgetObservable() = default;
  [[nodiscard]] virtual Stream<Model::GadgetPtr> OnOpenGadgetDetail() const = 0;
};

/// Opens a gadget's detail when asked to, and whenever a gadget's icon is tapped.
class GadgetDetailDisplayer final : public App::Modal::Displayer<Model::GadgetDetailParameters>, public Subscriber {
 public:
  GadgetDetailDisplayer(IGadgetDetailRenderable& renderable, IGadgetObservable& gadgets) : Displayer(renderable) {
    // The callback captures this, so it is tied to lifetime_; if it outlived the displayer, a tap
    // would reach a destroyed object.
    gadgets.OnOpenGadgetDetail().Subscribe(lifetime_, [this](const Model::GadgetPtr& gadget) { Do(gadget); });
  }
};

using IGadgetAwakingLevelUpDisplayer = GadgetAwakingLevelUpDisplayer;
using IGadgetConversionDisplayer = GadgetConversionDisplayer;
using IGadgetDetailDisplayer = GadgetDetailDisplayer;

}  // namespace Vorlan::Domain::Gadget::UseCase
