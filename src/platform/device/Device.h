#pragma once
#include <string>

namespace platform {

enum class HapticStrength { Light, Medium, Heavy };

// The device's vibration motor.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual bool hasDevice() const = 0;
  virtual void Pulse(HapticStrength strength) = 0;
};

// The system clipboard (the window backend's; headless runs keep it in memory).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Whether the device has a network connection of any kind, as the system reports it now.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability Current() const = 0;
  bool connected() const { return Current() != NetworkReachability::NotReachable; }
};

// Asks the desktop (or phone) to open a web link. Only absolute http and https links without
// spaces or control characters are handed on; anything else is refused with a warning and
// answers false, so a link from data can never start another kind of program.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  bool Open(const std::string& url);
  // "" when `url` may be opened, else why not.
  static std::string UrlProblem(const std::string& url);

 protected:
  virtual bool DoOpen(const std::string& url) = 0;
};

}  // namespace platform
