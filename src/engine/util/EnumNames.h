#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Names of an enum's members, for data files and save records. Specialise with
// EMBER_ENUM_NAMES next to the enum:
//   EMBER_ENUM_NAMES(SpellType, {SpellType::Fire, "Fire"}, {SpellType::Arcane, "Arcane"})
template <typename E>
struct EnumTraits {
  static constexpr bool defined = false;
};

template <typename E>
std::string_view EnumName(E value) {
  static_assert(EnumTraits<E>::defined, "EnumTraits not specialised for this enum");
  for (const auto& [v, n] : EnumTraits<E>::entries) {
    if (v == value) return n;
  }
  return {};
}

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
  static_assert(EnumTraits<E>::defined, "EnumTraits not specialised for this enum");
  for (const auto& [v, n] : EnumTraits<E>::entries) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// True when `raw` is the value of a named member.
template <typename E>
bool EnumIsMember(std::underlying_type_t<E> raw) {
  for (const auto& [v, n] : EnumTraits<E>::entries) {
    if (static_cast<std::underlying_type_t<E>>(v) == raw) return true;
  }
  return false;
}

}  // namespace engine

// Must be used at global scope.
#define EMBER_ENUM_NAMES(E, ...)                                                  \
  template <>                                                                     \
  struct engine::EnumTraits<E> {                                                  \
    static constexpr bool defined = true;                                         \
    static constexpr std::pair<E, std::string_view> entries[] = {__VA_ARGS__};    \
  };
