#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/endless/Augment.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// One card of the augment choice: the augment's name and description; a click applies it and
// tells the panel. A card that is not armed (before its panel opens, or once a choice of this
// opening was made) ignores clicks.
class AugmentButton final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> title, description;
  const Augment* augment = nullptr;
  std::function<void(const Augment&)> onAugmentChosen;

  void Init(const Augment& offer, std::function<void(const Augment&)> chosen);
  void Disarm();
  void Click();
};

// One card of the curse choice: as an augment's card, with the curse's icon.
class CurseButton final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> title, description;
  engine::Ref<engine::Image> icon;
  const Curse* curse = nullptr;
  std::function<void(const Curse&)> onCurseChosen;

  void Init(const Curse& offer, std::function<void(const Curse&)> chosen);
  void Disarm();
  void Click();
};

// A choice of one out of three assets of a folder, opened over the paused run: the panel
// rises into place while fading in, three distinct offers are drawn from what is still on
// offer, and the chosen asset leaves the list. Its animations run on real time, since the run
// stands still under the panel's pause until the panel has faded out again; then the kept
// callback runs. Opened with fewer than three assets left it shows the ones left, and with
// none it runs the callback at once.
template <typename T, typename ButtonT>
class EndlessChoicePanel : public engine::Component {
 public:
  static constexpr int kOffers = 3;
  static constexpr float kDrop = 300.0f;  // interface units below its place when it opens
  static constexpr float kFade = 0.5f;    // real seconds in and out

  std::vector<const T*> onOffer;  // the assets still on offer
  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::CanvasGroup> group;
  std::array<engine::Ref<ButtonT>, kOffers> buttons;
  std::vector<const T*> offers;  // this opening's, in button order
  const T* chosen = nullptr;      // the last choice made

  bool IsOpen() const { return open_; }

  // Every asset of the folder is on offer again (a content fault leaves none, and is logged).
  void Awake() override;

 protected:
  void Open(std::function<void()> callback, const char* pause);
  void OnChosen(const T& chosen);

 private:
  void Close();
  std::function<void()> callback_;
  const char* pause_ = "";
  bool open_ = false;
};

// The augment choice at the start of an endless run, under the pause "Augment"; the run
// begins (`startGame`) once it has faded out.
class EndlessAugmentChoose final : public EndlessChoicePanel<Augment, AugmentButton> {
 public:
  static constexpr const char* kPause = "Augment";
  std::vector<const Augment*>& allAugments = onOffer;

  // An earlier run's vacuum never carries over.
  void Awake() override;
  void Show(std::function<void()> startGame);
};

// The curse choice when an endless run moves on to a new world, under the pause "Curse".
class CurseChooser final : public EndlessChoicePanel<Curse, CurseButton> {
 public:
  static constexpr const char* kPause = "Curse";
  std::vector<const Curse*>& allCurses = onOffer;

  void Show(std::function<void()> onComplete);
};
