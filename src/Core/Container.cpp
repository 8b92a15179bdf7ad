/*
 * Keeps a container's bindings and finds, makes, starts and disposes their objects. One and All
 * search the registry's offers, turn to the parent when this container has none, and pass what
 * they find to ObjectOf, which runs the factory on first use and records the order of making.
 * Dispose and the destructor walk that record backwards. The chain of bindings under construction
 * is shared by all containers, so a failure can show requests that pass from child to parent.
 */
#include "Core/Container.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

#include "Core/Log.h"

namespace Vorlan::inline Core {
namespace {

using Detail::Binding;
using Detail::TypeTag;

/// The services under construction, outermost first, across all containers.
std::vector<const TypeTag*> chain;

/// Marks a binding as under construction for as long as it lives.
class Making {
 public:
  explicit Making(Binding& binding) : binding_(binding) {
    binding_.isBeingMade = true;
    chain.push_back(binding_.contracts.front().type);
  }
  Making(const Making&) = delete;
  // Runs also when the factory throws, so the binding can be tried again and the chain stays
  // correct.
  ~Making() {
    binding_.isBeingMade = false;
    chain.pop_back();
  }

 private:
  Binding& binding_;
};

[[noreturn]] void FailFor(std::string_view problem, const TypeTag& type) {
  std::string requests;
  // If A asks for B and B asks for A, the chain holds A and B, and the message reads "Dependency
  // cycle: A -> B -> A".
  for (const TypeTag* link : chain) requests += fmt::format("{} -> ", link->name);
  Fail("{}: {}{}", problem, requests, type.name);
}

}  // namespace

struct Container::Registry {
  struct Offer {
    Binding* binding;
    void* (*cast)(void*);
  };

  [[nodiscard]] std::vector<Offer> Find(const TypeTag& type, std::optional<std::int64_t> id) const {
    std::vector<Offer> found;
    if (const auto all = offers.find(&type); all != offers.end()) {
      // Two empty identifiers compare equal, so a request without one finds only bindings without
      // one.
      std::ranges::copy_if(all->second, std::back_inserter(found), [&](const Offer& offer) { return offer.binding->id == id; });
    }
    return found;
  }

  /// Visits the bindings that are in force, by index, because a service may add bindings while it is made.
  void ForEach(const std::function<void(Binding&)>& visit) {
    // The size is read anew at each step, so bindings added during a visit are visited too.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
      if (bindings[i].make) visit(bindings[i]);
    }
  }

  // A deque, because offers and made keep pointers to its elements, which appending leaves valid.
  std::deque<Binding> bindings;
  std::unordered_map<const TypeTag*, std::vector<Offer>> offers;
  std::vector<Binding*> made;
};

Container::Container(std::shared_ptr<Container> parent) : parent_(std::move(parent)), registry_(std::make_unique<Registry>()) {
  // The binding does not own the container, so no ownership cycle arises.
  BindInstance<Container>(*this);
}

Container::~Container() {
  // Everything is disposed while all objects still exist; only then are they freed, newest first.
  Dispose();
  for (auto& made = registry_->made; !made.empty();) {
    Binding& binding = *made.back();
    made.pop_back();
    binding.make = nullptr;  // It may share the object.
    binding.object.reset();
  }
}

Binding& Container::Add(std::initializer_list<Detail::Contract> contracts,
                        std::function<std::shared_ptr<void>(Container&)> make) {
  Binding& binding = registry_->bindings.emplace_back(Binding{.contracts = contracts, .make = std::move(make)});
  for (const Detail::Contract& contract : contracts) {
    auto& offers = registry_->offers[contract.type];
    // A type listed twice for one binding must give one offer, or One would call it ambiguous.
    // This binding's offer can only be the last.
    if (offers.empty() || offers.back().binding != &binding) offers.push_back({&binding, contract.cast});
  }
  return binding;
}

void Container::Remove(const TypeTag& type) {
  const auto offers = registry_->offers.find(&type);
  if (offers == registry_->offers.end()) return;
  // Iterates over a copy, because the loop erases from the same vector.
  for (const Registry::Offer withdrawn : std::vector(offers->second)) {
    // Takes the binding out of ForEach. An object already made stays in made and is still disposed
    // and destroyed in its turn.
    withdrawn.binding->make = nullptr;
    for (const Detail::Contract& contract : withdrawn.binding->contracts) {
      std::erase_if(registry_->offers[contract.type], [&](const auto& offer) { return offer.binding == withdrawn.binding; });
    }
  }
}

const Container* Container::OwnerOf(const TypeTag& type, std::optional<std::int64_t> id) const {
  if (!registry_->Find(type, id).empty()) return this;
  return parent_ ? parent_->OwnerOf(type, id) : nullptr;
}

std::vector<void*> Container::All(const TypeTag& type) {
  const auto offers = registry_->Find(type, std::nullopt);
  if (offers.empty() && parent_) return parent_->All(type);
  std::vector<void*> objects;
  for (const Registry::Offer& offer : offers) objects.push_back(offer.cast(ObjectOf(*offer.binding)));
  return objects;
}

void* Container::One(const TypeTag& type, std::optional<std::int64_t> id) {
  const auto offers = registry_->Find(type, id);
  if (offers.size() == 1) return offers.front().cast(ObjectOf(*offers.front().binding));
  if (offers.size() > 1) FailFor("More than one binding", type);
  // The parent makes the object with itself as the source, so the service's own dependencies do
  // not come from this child.
  if (parent_) return parent_->One(type, id);
  FailFor(id ? fmt::format("No binding with the identifier {}", *id) : "No binding", type);
}

void* Container::ObjectOf(Binding& binding) {
  if (binding.object.get() == nullptr) {
    const TypeTag& type = *binding.contracts.front().type;
    // A request for an object whose factory is still running can only come from that factory's own
    // dependencies.
    if (binding.isBeingMade) FailFor("Dependency cycle", type);
    if (!binding.make) FailFor("Already destroyed", type);
    {
      const Making making(binding);
      binding.object = binding.make(*this);
    }
    // Checked after Making has left the chain, so that the message names the type once.
    if (binding.object.get() == nullptr) FailFor("The factory made nothing", type);
    // Recorded only once made, so the services that its factory asked for stand before it and
    // outlive it.
    registry_->made.push_back(&binding);
  }
  return binding.object.get();
}

void Container::Start() {
  registry_->ForEach([this](Binding& binding) {
    if (binding.isEager) ObjectOf(binding);
  });
  registry_->ForEach([this](Binding& binding) {
    if (binding.initialize || binding.dispose) ObjectOf(binding);
  });
  registry_->ForEach([this](Binding& binding) {
    // The pointer is cleared before the call, so a second Start does not initialise the service
    // again.
    if (const auto initialize = std::exchange(binding.initialize, nullptr)) Contain([&] { initialize(ObjectOf(binding)); });
  });
}

void Container::Dispose() {
  for (std::size_t i = registry_->made.size(); i-- > 0;) {
    Binding& binding = *registry_->made[i];
    // Clearing the pointer lets the destructor call Dispose again without disposing anything
    // twice.
    if (const auto dispose = std::exchange(binding.dispose, nullptr)) Contain([&] { dispose(binding.object.get()); });
  }
}

void Container::Verify() {
  registry_->ForEach([this](Binding& binding) { ObjectOf(binding); });
}

}  // namespace Vorlan::inline Core
