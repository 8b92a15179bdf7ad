/*
 * Defines the two advert modals, waiting and failed, which differ in their parameter type alone
 * and add no behaviour to the modal base.
 */
#include "Domain/AdReward/Model/AdRewardParameters.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::AdReward::View {
namespace {

/// A modal whose template says it all.
template <class Parameters>
class Notice final : public Modal::View::ModalView<Parameters> {
  void OnInitialize(Parameters&) override {}
};

using ModalAdRewardWait = Notice<Domain::AdReward::Model::AdRewardWaitParameters>;
using ModalAdRewardFailed = Notice<Domain::AdReward::Model::AdRewardFailedParameters>;

}  // namespace

// The aliases give each instance of the template a plain name to register under.
VORLAN_COMPONENT(ModalAdRewardWait);
VORLAN_COMPONENT(ModalAdRewardFailed);

}  // namespace Vorlan::Presentation::AdReward::View
