#pragma once

#include <string>

#include "engine/core/core.h"

namespace encerrado {

/// Opens the maker's pages and the privacy policy, and quits.
class GameManager : public Component {
public:
  std::string firstWebsiteURL;
  std::string secondWebsiteURL;
  /// The privacy policy.
  std::string PoliteWebsiteURL;

  void OpenFirstWebsite();
  void OpenSecondWebsite();
  void OpenPoliteWebsite();
  void QuitGame();
};

/// Two more of the makers' pages.
class WebURLScript : public Component {
public:
  std::string firstURL;
  std::string secondURL;

  void OpenFirstURL();
  void OpenSecondURL();
};

}  // namespace encerrado
