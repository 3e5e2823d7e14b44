/*
 * Keeps the player id in a small JSON file and makes the random hex text used for new ids. An
 * existing file is either accepted whole or reported.
 */
#include "platform/gameservices/PlayerIdentity.h"

#include <nlohmann/json.hpp>
#include <random>

#include "platform/database/DatabasePath.h"
#include "platform/storage/DataFiles.h"

namespace platform {

namespace {
constexpr const char* kIdMember = "playerId";
}

std::string RandomHex(size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device device;
  std::string out;
  out.reserve(bytes * 2);
  for (size_t i = 0; i < bytes; ++i) {
    // Keeps the low 8 bits of each draw: 0xA7 gives "a" (0xA7 >> 4 is 10), then "7".
    const unsigned b = device() & 0xFFu;
    out += kDigits[b >> 4];
    out += kDigits[b & 0xFu];
  }
  return out;
}

PlayerIdResult LoadOrCreatePlayerId(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::string> text = ReadTextFile(file, error);
  // No text and no error means there is no file, the one case that goes on to create an id.
  if (!text && !error.empty()) return {{}, error};
  if (text) {
    const std::string where = file.string() + ": ";
    // With exceptions turned off, malformed text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {{}, where + "not a JSON object"};
    auto it = j.find(kIdMember);
    if (it == j.end() || !it->is_string()) return {{}, where + "playerId: must be a text"};
    std::string id = it->get<std::string>();
    if (std::string p = KeyProblem(id); !p.empty()) return {{}, where + "playerId: " + p};
    return {id, {}};
  }
  std::string id = RandomHex(16);
  nlohmann::json j = {{kIdMember, id}};
  // A failed write fails the call: an id that was not kept would differ at the next start.
  if (std::string e = WriteFileAtomically(file, j.dump(2)); !e.empty()) return {{}, "cannot keep the player id: " + e};
  return {id, {}};
}

}  // namespace platform
