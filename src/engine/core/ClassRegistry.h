#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

// Thrown when data names a class that no code registered.
class UnknownClass : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A closed registry of classes that data may name: name -> factory. Registration happens in
// static initialisers next to each class (see EMBER_REGISTER_CLASS).
template <typename Base, typename... Args>
class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Base>(Args...)>;

  static bool Register(std::string name, Factory factory) {
    Map()[std::move(name)] = std::move(factory);
    return true;
  }
  // Also remembers the class, so objects of it can be recognised by name (IsA).
  static bool Register(std::string name, Factory factory, std::type_index type) {
    Types().insert_or_assign(name, type);
    return Register(std::move(name), std::move(factory));
  }
  static bool Contains(std::string_view name) { return Map().find(name) != Map().end(); }
  // True when `object` is exactly of the class registered under `name`; false for a name
  // registered without its class, or not at all.
  static bool IsA(const Base& object, std::string_view name) {
    auto it = Types().find(name);
    return it != Types().end() && it->second == std::type_index(typeid(object));
  }
  static std::unique_ptr<Base> Create(std::string_view name, Args... args) {
    auto it = Map().find(name);
    if (it == Map().end()) throw UnknownClass("unknown class '" + std::string(name) + "'");
    return it->second(std::forward<Args>(args)...);
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& [name, f] : Map()) out.push_back(name);
    return out;
  }

 private:
  static std::map<std::string, Factory, std::less<>>& Map() {
    static std::map<std::string, Factory, std::less<>> map;
    return map;
  }
  static std::map<std::string, std::type_index, std::less<>>& Types() {
    static std::map<std::string, std::type_index, std::less<>> types;
    return types;
  }
};

class Component;
using ComponentRegistry = ClassRegistry<Component>;

}  // namespace engine

#define EMBER_CONCAT_INNER(a, b) a##b
#define EMBER_CONCAT(a, b) EMBER_CONCAT_INNER(a, b)
// Registers `Type` (default-constructible, derived from the registry's base) under `Name`.
#define EMBER_REGISTER_CLASS(Registry, Type, Name)                                            \
  namespace {                                                                                 \
  const bool EMBER_CONCAT(ember_registered_, __LINE__) =                                      \
      Registry::Register(Name, [] { return std::make_unique<Type>(); }, typeid(Type));        \
  }
// Registers a component class under `Name`; its copies know which callbacks the class defines.
#define EMBER_REGISTER_COMPONENT(Type, Name)                                                  \
  namespace {                                                                                 \
  const bool EMBER_CONCAT(ember_registered_, __LINE__) =                                      \
      ::engine::ComponentRegistry::Register(                                                  \
          Name, [] { return ::engine::Component::Make<Type>(); }, typeid(Type));              \
  }
