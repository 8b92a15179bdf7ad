#pragma once

// The tables, the stores and the models reuse each other's names, so translations name them through these short forms.

namespace Vorlan::Data::DataStore {
namespace Master {}
namespace User {}
}  // namespace Vorlan::Data::DataStore

namespace Vorlan::Domain {
namespace Gadget::Model {}
namespace Item::Model {}
namespace Menu::UnitReinforceMenu::Model {}
namespace Unit::Model {}
}  // namespace Vorlan::Domain

namespace Vorlan::Data {

namespace Master = DataStore::Master;
namespace Owned = DataStore::User;
namespace GadgetModel = Domain::Gadget::Model;
namespace ItemModel = Domain::Item::Model;
namespace ReinforceModel = Domain::Menu::UnitReinforceMenu::Model;
namespace UnitModel = Domain::Unit::Model;

}  // namespace Vorlan::Data
