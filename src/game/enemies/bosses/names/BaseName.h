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

class PlainsNames final : public BaseName {
 public:
  static const Table firstNamesBoy, firstNamesGirl, lastNames;

 protected:
  const Table& FirstNamesBoy() const override { return firstNamesBoy; }
  const Table& FirstNamesGirl() const override { return firstNamesGirl; }
  const Table& LastNames() const override { return lastNames; }
};

class DesertNames final : public BaseName {
 public:
  static const Table firstNamesBoy, firstNamesGirl, lastNames;

 protected:
  const Table& FirstNamesBoy() const override { return firstNamesBoy; }
  const Table& FirstNamesGirl() const override { return firstNamesGirl; }
  const Table& LastNames() const override { return lastNames; }
};

class FallNames final : public BaseName {
 public:
  static const Table firstNamesBoy, firstNamesGirl, lastNames;

 protected:
  const Table& FirstNamesBoy() const override { return firstNamesBoy; }
  const Table& FirstNamesGirl() const override { return firstNamesGirl; }
  const Table& LastNames() const override { return lastNames; }
};
