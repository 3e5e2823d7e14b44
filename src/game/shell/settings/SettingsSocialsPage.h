#pragma once
#include <string>

#include "engine/core/Component.h"

// The settings page's second tab: the game's video channel, its chat group and its page in
// the platform's store. The addresses are settings of the build.
class SettingsSocialsPage final : public engine::Component {
 public:
  static const std::string& VideoChannel();
  static const std::string& ChatGroup();
  // The store's page of the application, by the application's identifier.
  static const std::string& StorePage();

  void Youtube();
  void Discord();
  void Review();
};
