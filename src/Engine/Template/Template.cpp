#include "Engine/Template/Template.h"

#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Template/Blueprint.h"
#include "Engine/Template/MarkupAhead.h"

namespace Vorlan::Engine {
namespace {

TemplatePtr Read(const std::string& address) {
  static std::set<std::string> beingRead;
  const auto markup = Assets::FindMarkup(address);
  if (!markup) Fail("there is no template {}", address);
  if (!beingRead.insert(address).second) Fail("the template {} refers to itself", address);
  Lifetime reading;
  reading.OnEnd([&] { beingRead.erase(address); });
  return Build(Expand(*markup, address, {}));
}

/// A built-in template, and the change of scenes in which it was last asked for.
struct Kept {
  TemplatePtr made;
  std::uint64_t change = 0;
};

/// The changes of scenes begun so far.
std::uint64_t changes = 0;

/// The built-in templates read so far, by address.
std::map<std::string, Kept, std::less<>>& BuiltIn() {
  static std::map<std::string, Kept, std::less<>> builtIn;
  return builtIn;
}

/// A built-in template being read ahead: its markup is worked out on a worker, where the main thread's overlays play no part,
/// and then its objects are made a piece in each frame by each routine that reads it ahead: a second one, such as that of a
/// menu opened while it is read, joins the first rather than reading it again.
class Reading {
 public:
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  Reading(const FrameLoop& loop, std::string address) {
    if (Assets::Overlay::Any()) {
      outcome_->blueprint = WorkOut(address);
      outcome_->isDone = true;
      return;
    }
    loop.RunInBackground(
        working_,
        [outcome = outcome_, address = std::move(address)] {
          try {
            outcome->blueprint = WorkOut(address);
          } catch (const std::exception&) {
            outcome->error = std::current_exception();
          }
        },
        [outcome = outcome_] { outcome->isDone = true; });
  }

  [[nodiscard]] bool IsWorkedOut() const { return outcome_->isDone; }

  /// Makes, or loads the fields of, up to `count` more objects once the markup is worked out. Answers whether the template is
  /// whole. Bad markup is an error.
  bool Advance(int count) {
    if (!builder_) {
      if (outcome_->error) std::rethrow_exception(outcome_->error);
      blueprint_ = std::move(outcome_->blueprint);
      builder_.emplace(*blueprint_);
    }
    return builder_->Advance(count);
  }

  [[nodiscard]] TemplatePtr Take() { return builder_->Take(); }

 private:
  /// What the worker hands over. It outlives the reading when every routine ends while the worker works.
  struct Outcome {
    std::optional<Blueprint> blueprint;
    std::exception_ptr error;
    bool isDone = false;  ///< Set on the main thread.
  };

  static Blueprint WorkOut(const std::string& address) {
    const auto markup = Assets::FindMarkup(address);
    if (!markup) Fail("there is no template {}", address);
    return Expand(*markup, address, {});
  }

  std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
  Lifetime working_;
  std::optional<Blueprint> blueprint_;
  std::optional<TemplateBuilder> builder_;
};

/// The readings under way, by address. They belong to the routines that advance them, and end with the last of those.
std::map<std::string, std::weak_ptr<Reading>, std::less<>>& Readings() {
  static std::map<std::string, std::weak_ptr<Reading>, std::less<>> readings;
  return readings;
}

/// Keeps the template that a reading has made, unless one was loaded meanwhile, which may be in use and stays.
void KeepRead(const std::string& address, Reading& reading) {
  Kept& kept = BuiltIn()[address];
  if (!kept.made) kept.made = reading.Take();
  kept.change = changes;
  Readings().erase(address);
}

}  // namespace

TemplatePtr Template::Load(std::string_view address) {
  const std::string key(address);
  if (Assets::Overlay::Has(key + ".xml")) return Read(key);
  Kept& loaded = BuiltIn()[key];
  if (!loaded.made) loaded.made = Read(key);
  loaded.change = changes;
  return loaded.made;
}

Routine Template::ReadAhead(const FrameLoop& loop, std::string address, int objectsAFrame) {
  if (Assets::Overlay::Has(address + ".xml")) co_return;
  if (const auto found = BuiltIn().find(address); found != BuiltIn().end()) {
    found->second.change = changes;
    co_return;
  }
  const auto under = Readings().find(address);
  std::shared_ptr<Reading> reading = under == Readings().end() ? nullptr : under->second.lock();
  // Working out a large file's markup takes as long as making a piece of its objects, so its objects begin in a later frame.
  bool isNew = false;
  if (!reading) {
    reading = std::make_shared<Reading>(loop, address);
    Readings()[address] = reading;
    isNew = true;
  }
  while (isNew || !reading->IsWorkedOut() || !reading->Advance(objectsAFrame)) {
    isNew = false;
    co_await Next(loop.After());
    // Another routine, or a load, may have finished it meanwhile.
    if (const auto kept = BuiltIn().find(address); kept != BuiltIn().end() && kept->second.made) {
      kept->second.change = changes;
      co_return;
    }
  }
  KeepRead(address, *reading);
}

void Template::BeginChange() { ++changes; }

void Template::LetUnusedGo() {
  std::vector<std::unique_ptr<SceneObject>> left;
  while (LetSomeGo(left, std::numeric_limits<int>::max())) {
  }
}

Routine Template::LetUnusedGoOverFrames(const FrameLoop& loop, int objectsAFrame) {
  std::vector<std::unique_ptr<SceneObject>> left;
  while (LetSomeGo(left, objectsAFrame)) co_await Next(loop.After());
}

bool Template::LetSomeGo(std::vector<std::unique_ptr<SceneObject>>& left, int objects) {
  // A template that goes may hold others that it makes copies of, which then go too.
  const auto unused = [] {
    return std::ranges::find_if(
        BuiltIn(), [](const auto& entry) { return entry.second.change < changes && entry.second.made.use_count() == 1; });
  };
  for (; objects > 0; --objects) {
    if (left.empty()) {
      const auto going = unused();
      if (going == BuiltIn().end()) return false;
      // Its root goes now, with its own components; the objects below it, each with its own, one at a time.
      const TemplatePtr made = std::move(going->second.made);
      BuiltIn().erase(going);
      left = made->root_->TakeChildren();
      continue;
    }
    const std::unique_ptr<SceneObject> object = std::move(left.back());
    left.pop_back();
    std::ranges::move(object->TakeChildren(), std::back_inserter(left));
  }
  return !left.empty() || unused() != BuiltIn().end();
}

bool Template::Exists(std::string_view address) { return Assets::HasMarkup(address); }

TemplatePtr Template::Parse(std::string_view xml, std::string_view address, const TemplateParameters& parameters) {
  return Build(Expand(Element::Parse(xml, fmt::format("{}.xml", address)), address, parameters));
}

SceneObject& Template::InstantiateNamed(const Placement& placement) const {
  SceneObject& copy = Instantiate(placement);
  copy.SetName(Name());
  return copy;
}

void TemplateRef::Load(const FieldSource& source) {
  TemplateList::Load(source);
  if (size() != 1) Fail("it needs one <Template id=\"{0}\"> or {0}=\"<address>\", and has {1}", Name(), size());
}

}  // namespace Vorlan::Engine
