#pragma once
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

// A two-dimensional array (rows x columns, row-major), the shape of talent and research
// grids. Stored in save files as an array of rows.
template <typename T>
class Grid2D {
 public:
  Grid2D() = default;
  Grid2D(int rows, int cols, T fill = T{}) : rows_(rows), cols_(cols), cells_(Size(rows, cols), Cell(fill)) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool Contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  // Both throw std::out_of_range outside the grid.
  T Get(int row, int col) const { return static_cast<T>(cells_[Index(row, col)]); }
  void Set(int row, int col, T value) { cells_[Index(row, col)] = Cell(value); }

  bool operator==(const Grid2D&) const = default;

 private:
  // vector<bool> hands out proxies; bytes keep Get/Set plain.
  using Cell = std::conditional_t<std::is_same_v<T, bool>, unsigned char, T>;

  static size_t Size(int rows, int cols) {
    if (rows < 0 || cols < 0) throw std::invalid_argument("grid size must not be negative");
    return static_cast<size_t>(rows) * static_cast<size_t>(cols);
  }
  size_t Index(int row, int col) const {
    if (!Contains(row, col)) throw std::out_of_range("grid cell outside the grid");
    return static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
  }

  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace engine
