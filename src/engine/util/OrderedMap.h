#pragma once
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that keeps its entries in insertion order, so a save file read and written
// again lists its keys as it did before. Lookups are linear: save dictionaries are small.
template <typename K, typename V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  iterator find(const K& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  const_iterator find(const K& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
  }
  bool contains(const K& key) const { return find(key) != end(); }

  // Adds a default value at the end for a new key.
  V& operator[](const K& key) {
    auto it = find(key);
    if (it != end()) return it->second;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  // Throws std::out_of_range for a key that is not present.
  V& at(const K& key) {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("key not found");
    return it->second;
  }
  const V& at(const K& key) const {
    auto it = find(key);
    if (it == end()) throw std::out_of_range("key not found");
    return it->second;
  }
  // Replaces the value of an existing key in place, else appends.
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }
  // False (and nothing changed) when the key is already present.
  bool Add(const K& key, V value) {
    if (contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  bool erase(const K& key) {
    auto it = find(key);
    if (it == end()) return false;
    entries_.erase(it);
    return true;
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace engine
