#pragma once
#include <functional>
#include <string>

namespace engine {
class Archive;
}

// One talent of a hero's tree, at (tier, index) of the hero's 7 x 3 grid. Authored inside
// the hero's asset; the picked flag is run-time state of the hero object and starts false
// whenever the talent is read, so content never brings a picked state with it.
class CharacterTalent {
 public:
  int tier = 0;   // row 0..6
  int index = 0;  // column 0..2
  std::string description;
  std::string icon;  // sprite name

  // The description reads "Name: what it does"; without a colon all of it is the name.
  std::string Name() const;
  std::string Effect() const;

  bool IsActive() const { return active_; }
  // Does nothing when the flag already has that value. Otherwise sets it; on the first load
  // of a record the listener is dropped without running, else switching on runs it.
  void SetActive(bool isActive, bool firstLoadIn);
  // The one listener (the talent tree page's effect), replacing any earlier one.
  void AddListener(std::function<void()> onSetActive) { OnSetActive = std::move(onSetActive); }
  // Sets the flag without running or dropping the listener (loading and resetting a tree).
  void SetActiveSilently(bool isActive) { active_ = isActive; }
  void RemoveListener() { OnSetActive = nullptr; }

  void Visit(engine::Archive& a);

 private:
  std::function<void()> OnSetActive;
  bool active_ = false;
};
