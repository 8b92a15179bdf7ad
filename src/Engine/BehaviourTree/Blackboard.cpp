/*
 * Keeps the process-wide table of value kinds and the variables that trees read and write through
 * their parameters. Kinds are found by name or by C++ type, and the "object" kind is answered
 * apart from the table. Reading a text goes through the stack of open read scopes, so a text read
 * once is not parsed again while a scope holds it. Blackboards own their variables and pass failed
 * lookups to a parent; bound parameters keep only a name and look it up at each use.
 */
#include "Engine/BehaviourTree/Blackboard.h"

#include <map>
#include <stdexcept>

#include "Core/Log.h"
#include "Core/Math.h"
#include "Engine/BehaviourTree/NodeTask.h"

namespace Vorlan::Engine {
namespace {

struct Registry {
  std::vector<std::unique_ptr<ValueType>> types;
  std::map<std::string, const ValueType*, std::less<>> byName;
};

// Built on first use, so registrations that run during static initialisation find it whatever the
// order of the source files.
Registry& Types() {
  static Registry registry;
  return registry;
}

const bool builtIn = [] {
  ValueType::Register<bool>("bool");
  ValueType::Register<int>("int");
  ValueType::Register<float>("float");
  ValueType::Register<std::string>("string");
  ValueType::Register<Vector2>("Vector2");
  ValueType::Register<Vector3>("Vector3");
  ValueType::Register<Color>("Color");
  ValueType::Register<std::vector<Vector2>>("Vector2List");
  return true;
}();

}  // namespace

namespace {

/// Innermost last.
std::vector<ReadValuesScope::Values*>& ReadScopes() {
  static std::vector<ReadValuesScope::Values*> scopes;
  return scopes;
}

}  // namespace

ReadValuesScope::ReadValuesScope(Values& values) { ReadScopes().push_back(&values); }

// Removes whichever scope is last, so scopes must end in the reverse order of their creation.
ReadValuesScope::~ReadValuesScope() { ReadScopes().pop_back(); }

std::any ValueType::Parse(std::string_view text) const {
  const auto key = std::pair(this, std::string(text));
  std::optional<std::any> value;
  for (auto scope = ReadScopes().rbegin(); scope != ReadScopes().rend() && !value; ++scope) {
    if (const auto found = (*scope)->find(key); found != (*scope)->end()) value = found->second;
  }
  // A parse that throws leaves every scope unchanged, so the same text is tried again next time.
  if (!value) value = parse(text);
  // Inner scopes keep it too: they may be made again after the outer ones have gone.
  for (ReadValuesScope::Values* scope : ReadScopes()) scope->try_emplace(key, *value);
  return *value;
}

const ValueType& ValueType::Object() {
  static const ValueType object{
      .name = "object",
      .id = typeid(std::any),
      .makeDefault = [] { return std::any(); },
      .parse = [](std::string_view text) { return std::any(std::string(text)); },
      .isNull = [](const std::any& value) { return !value.has_value(); },
      .equals = {},
      .less = {},
  };
  return object;
}

const ValueType* ValueType::Named(std::string_view name) {
  if (name == "object") return &Object();
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

const ValueType* ValueType::Of(const std::type_info& id) {
  if (id == typeid(std::any)) return &Object();
  for (const auto& type : Types().types)
    if (type->id == id) return type.get();
  return nullptr;
}

bool ValueType::Add(std::unique_ptr<ValueType> type) {
  Registry& registry = Types();
  // The first registration of a C++ type stays: a second one returns false, even under another
  // name, and that name is not added.
  if (Of(type->id)) return false;
  if (!registry.byName.emplace(type->name, type.get()).second) Fail("Two kinds of value are called \"{}\".", type->name);
  registry.types.push_back(std::move(type));
  return true;
}

Variable::Variable(std::string name, const ValueType& type, std::any value) : name_(std::move(name)), type_(&type) {
  SetValue(std::move(value));
}

// The C++ type must match exactly: an int given to a "float" variable throws, and the old value
// stays.
void Variable::SetValue(std::any value) {
  if (value.has_value() && type_ != &ValueType::Object() && value.type() != type_->id) {
    throw std::invalid_argument(fmt::format("The variable \"{}\" holds a {}, not this kind of value.", name_, type_->name));
  }
  value_ = std::move(value);
}

Blackboard::Blackboard(const Blackboard& other) : parent_(other.parent_) {
  for (const auto& variable : other.variables_) variables_.push_back(std::make_shared<Variable>(*variable));
}

Blackboard& Blackboard::operator=(const Blackboard& other) {
  // Copies into a temporary and then moves it in, so a copy that throws leaves this blackboard as
  // it was.
  if (this != &other) *this = Blackboard(other);
  return *this;
}

Variable& Blackboard::Add(std::string name, const ValueType& type, std::any value) {
  auto variable = std::make_shared<Variable>(std::move(name), type, std::move(value));
  for (auto& existing : variables_) {
    // The new variable takes the old one's place in the order but is a separate object, so its
    // kind may differ and raw pointers to the old one must not be kept.
    if (existing->Name() == variable->Name()) return *(existing = std::move(variable));
  }
  return *variables_.emplace_back(std::move(variable));
}

bool Blackboard::Remove(std::string_view name) {
  return std::erase_if(variables_, [name](const auto& variable) { return variable->Name() == name; }) > 0;
}

Variable* Blackboard::FindOwn(std::string_view name) const {
  for (const auto& variable : variables_)
    if (variable->Name() == name) return variable.get();
  return nullptr;
}

// A nested tree's own variable hides its parent's, even when its value is null.
Variable* Blackboard::Find(std::string_view name) const {
  if (Variable* own = FindOwn(name)) return own;
  return parent_ ? parent_->Find(name) : nullptr;
}

ParameterBase::ParameterBase(TreeElement* owner, std::string name, bool canBind) : name_(std::move(name)), canBind_(canBind) {
  // The owner keeps a plain pointer, so the parameter must stay at its address for as long as the
  // owner uses it.
  if (owner) owner->parameters_.push_back(this);
}

void ParameterBase::BindTo(std::string variable) {
  mode_ = Mode::Bound;
  bound_ = std::move(variable);
}

Variable* ParameterBase::BoundVariable() const {
  return mode_ == Mode::Bound && blackboard_ ? blackboard_->Find(bound_) : nullptr;
}

}  // namespace Vorlan::Engine
