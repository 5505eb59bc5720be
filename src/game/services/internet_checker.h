#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace encerrado {

class Button;
class Text;

/// Watches the connection for the whole launch. When it is lost it shows a panel with a countdown, and in the house it
/// pauses the game. It outlives its scene, so its panel belongs below its own object. All its times are real time.
class Internet_Checker : public Component {
public:
  static inline Ref<Internet_Checker> Instance;

  Internet_Checker();

  Ref<Object> noInternetPanel;
  Ref<Text> statusReportText;
  Ref<Button> okButton;
  float checkInterval = 180;
  float panelDisplayDuration = 20;
  float buttonActivationDelay = 5;
  /// Tried in order until one answers. They come from the configuration.
  std::vector<std::string> checkUrls;

  void on_create() override;
  void on_start() override;

  /// It does not end a pause.
  void ClosePanelManually();

private:
  Sequence check_periodically();
  Sequence check();
  void connection_found();
  void connection_lost();
  Sequence count_down();

  Task countdown_;
};

}  // namespace encerrado
