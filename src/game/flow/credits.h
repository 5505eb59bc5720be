#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace encerrado {

class Text;
class Widget;

/// A credits roll: once the camera comes into its trigger volume it waits a moment, then reveals the rows of its file
/// one by one in a text that scrolls upwards, to the last row.
class Credits : public Component {
public:
  /// Rows end in a carriage return and a line feed; columns are separated by commas.
  std::string creditsFile;
  Ref<Text> text;
  Ref<Widget> textTrans;
  int delay = 0;
  float lineHeight = 40;
  float yDistance = 40;
  float scrollSpeed = 40;
  int maxLinesOnScreen = 10;

  bool play = false;
  float y = 0;
  Vec2 startingPos{0};
  int linesDisplayed = 0;
  std::vector<std::vector<std::string>> creditLines;

  static constexpr std::string_view COLUMN_SEP = ",";
  static constexpr std::string_view ROW_SEP = "\r\n";

  /// The rows and their columns, without the empty ones.
  static std::vector<std::vector<std::string>> parse(std::string_view file);

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

private:
  void rewrite();
};

}  // namespace encerrado
