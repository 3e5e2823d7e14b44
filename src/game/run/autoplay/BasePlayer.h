#pragma once
#include <functional>
#include <string>
#include <vector>

namespace RunSimulation {

// What the autoplay does in the base camp, one move a frame once the save is loaded, always
// through the taps, drags and buttons a player has. The moves, first that can act wins:
// 1. the chest page: every waiting chest opened on its own, its reveal left to run, the list
//    of rings gained left;
// 2. three rings of one type and one tier below Legendary combined, the first three such in
//    inventory order, for as long as there are three;
// 3. the hero page: the hero of the next runs picks talents (the first open one in tree
//    order, while it has free points) and fills each empty ring slot with the best unworn
//    ring (the highest tier, the first in inventory order among equals);
// 4. the castle's reward screen is closed once its Continue shows;
// 5. a producer with a harvest ready is tapped;
// 6. a construction waiting for its tap is tapped;
// 7. a construction that can be finished for no gems is finished from its page;
// 8. a tile that can be unlocked is unlocked, the one nearest the castle first;
// 9. the castle is upgraded from its page when its gate and the wallet allow (it opens tiles
//    and kinds, so it goes first);
// 10. an offered kind of which none stands is dragged from the shop onto the best free tile
//    for it (a producer: the most of its resource, then the fastest building; others: the
//    fastest building; then the one nearest the castle), the cheapest kind first;
// 11. else the cheapest building the wallet can upgrade is upgraded from its page;
// 12. else a full mage tower is tapped for its research point;
// 13. else, with research points free, the footer's research button opens the tree, the first
//     available levels in tree order are researched through their sheets, and Back returns
//     to the base, where the research buildings they unlock are offered (move 10).
class BasePlayer {
 public:
  // One move: acts and returns true (telling what it did through `Did`), or returns false.
  using Move = std::function<bool(BasePlayer&)>;

  BasePlayer();

  // Whether there is something to play: the base camp with its save, or the research tree
  // opened from it.
  static bool Ready();

  // True while it did something this frame or waits for a screen it started.
  bool Step();
  // Adds a move to try after the ones there.
  void Add(Move move) { moves_.push_back(std::move(move)); }
  // Notes what a move did, for the summary ("harvest Lumber Mill", "unlock tile 31").
  void Did(std::string action) { actions_.push_back(std::move(action)); }
  const std::vector<std::string>& actions() const { return actions_; }
  void ClearActions() { actions_.clear(); }

 private:
  std::vector<Move> moves_;
  std::vector<std::string> actions_;
};

// The base camp's own moves (5 to 11 above), in order.
std::vector<BasePlayer::Move> CampMoves();
// The research moves (12 and 13 above), in order.
std::vector<BasePlayer::Move> ResearchMoves();

}  // namespace RunSimulation
