#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What a member's value must be, declared beside the member in its record's Visit:
//   a.Member("tier", tier, rule::Index(0, 3));
//   a.Member("resources", resources, rule::Each(rule::AtLeast(0)));
//   a.Member("talents", talents, rule::Shape(7, 3).Or(7, 2));
// A content reader refuses a value that breaks its rule; a save reader mends it. A value rule
// (a range of amounts) takes the member's fresh value; an index rule (a tier, a position, a
// name that must be known) drops the list entry the value sits in, or takes the fresh value
// outside any list. A list or grid of the wrong length or shape keeps what fits and fills the
// rest with fresh values.
class Rule {
 public:
  static constexpr size_t kAnyLength = std::numeric_limits<size_t>::max();

  // Numbers: within [lo, hi] (lo excluded when `loOpen`).
  double lo = -std::numeric_limits<double>::infinity();
  double hi = std::numeric_limits<double>::infinity();
  bool loOpen = false;
  // Texts: not empty; known to a catalogue (an index rule, named `knownWhat` in messages).
  bool nonEmpty = false;
  std::function<bool(std::string_view)> known;
  std::string knownWhat;
  // A breach picks an entry rather than an amount.
  bool index = false;

  // Lists: exactly `length` entries (or none, with `orEmpty`).
  size_t length = kAnyLength;
  bool orEmpty = false;
  // Grids: rows x columns, the first the fresh shape of a repaired grid.
  std::vector<std::pair<int, int>> shapes;
  // What every entry (list entry, grid cell, dictionary value) must be; a grid may give a
  // rule per cell instead.
  std::shared_ptr<const Rule> each;
  std::function<Rule(int row, int col)> cell;
  // What every dictionary key must be (texts and numbers alike).
  std::shared_ptr<const Rule> keys;

  Rule& OrEmpty() {
    orEmpty = true;
    return *this;
  }
  Rule& Or(int rows, int cols) {
    shapes.emplace_back(rows, cols);
    return *this;
  }
  Rule& Each(Rule entry) {
    each = std::make_shared<const Rule>(std::move(entry));
    return *this;
  }
  Rule& Cells(std::function<Rule(int row, int col)> perCell) {
    cell = std::move(perCell);
    return *this;
  }
  Rule& Keys(Rule key) {
    keys = std::make_shared<const Rule>(std::move(key));
    return *this;
  }

  // The rule of entry `i` / cell (row, col); an empty rule when none is given.
  const Rule& Entry() const;
  Rule CellRule(int row, int col) const;

  // Empty when the value keeps the rule, else what is wrong ("must be in [0, 3], is 9").
  std::string NumberProblem(double value) const;
  std::string TextProblem(std::string_view value) const;
  bool HasBounds() const;
};

namespace rule {
Rule Range(double lo, double hi);
Rule AtLeast(double lo);
Rule AtMost(double hi);
// Above 0.
Rule Positive();
// An index into something: a breach drops the entry that holds it.
Rule Index(double lo, double hi);
Rule IndexFrom(double lo);
// A text that names something the content knows (`what`: "ring type"); an index rule. A
// catalogue that cannot tell (no content loaded) should answer true.
Rule Known(std::function<bool(std::string_view)> isKnown, std::string what);
Rule NotEmpty();
Rule Length(size_t entries);
Rule Shape(int rows, int cols);
Rule Each(Rule entry);
Rule Keys(Rule key);
}  // namespace rule

// Numbers in messages: whole values without a fraction, others as %g.
std::string NumberText(double value);

}  // namespace engine
