#pragma once
#include <stdexcept>

namespace engine {

// A content fault: a malformed file, a wrong value, a broken reference. The message names
// the file and, where there is one, the member.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
