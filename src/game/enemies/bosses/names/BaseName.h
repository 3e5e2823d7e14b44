#pragma once
#include <array>
#include <string>

// The name tables of one world: ten boy's first names, ten girl's first names and ten last
// names, drawn from with the engine's shared random generator.
class BaseName {
 public:
  using Table = std::array<const char*, 10>;

  virtual ~BaseName() = default;
  // 0 a boy's name, 1 a girl's name, 2 either (drawn anew each call); any other value gives
  // "Error".
  virtual std::string GetFirstName(int gender);
  virtual std::string GetLastName();
  // First name, a space, last name; the two drawn independently.
  std::string GetFullName(int gender);

 protected:
  virtual const Table& FirstNamesBoy() const = 0;
  virtual const Table& FirstNamesGirl() const = 0;
  virtual const Table& LastNames() const = 0;
};

// The tables of one world, as the static members firstNamesBoy, firstNamesGirl and lastNames
// of `World`.
template <typename World>
class WorldNames : public BaseName {
 protected:
  const Table& FirstNamesBoy() const override { return World::firstNamesBoy; }
  const Table& FirstNamesGirl() const override { return World::firstNamesGirl; }
  const Table& LastNames() const override { return World::lastNames; }
};

class PlainsNames final : public WorldNames<PlainsNames> {
 public:
  static const Table firstNamesBoy, firstNamesGirl, lastNames;
};

class DesertNames final : public WorldNames<DesertNames> {
 public:
  static const Table firstNamesBoy, firstNamesGirl, lastNames;
};

class FallNames final : public WorldNames<FallNames> {
 public:
  static const Table firstNamesBoy, firstNamesGirl, lastNames;
};
