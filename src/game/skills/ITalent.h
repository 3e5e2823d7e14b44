#pragma once
#include <string>

// A talent component's answer to a picked talent: switches on the talent whose lower-cased
// display name it is given.
class ITalent {
 public:
  virtual ~ITalent() = default;
  virtual void OnPick(const std::string& name) = 0;
};
