/*
 * Rolls text upwards by moving the widget and rewriting its contents in turns. Starting parses the
 * file into rows, and the camera entering the trigger sets play after the delay. From then on each
 * frame adds to y, and every full yDistance reveals one more row and takes that distance off
 * again. The roll stops itself one step after the last row is shown.
 */
#include "game/flow/credits.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/tags.h"

namespace encerrado {
namespace {

// Empty parts are dropped, so "a,,b" gives two parts and an empty text gives none. At the last
// part find returns npos, and substr then takes all that is left.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    if (!part.empty()) parts.emplace_back(part);
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + separator.size());
  }
}

}  // namespace

std::vector<std::vector<std::string>> Credits::parse(std::string_view file) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& row : split(file, ROW_SEP)) rows.push_back(split(row, COLUMN_SEP));
  return rows;
}

void Credits::on_start() {
  startingPos = textTrans->layout.offset;
  text->text.clear();
  // Tall enough for the full window: 10 lines of 40 make 400.
  textTrans->layout.size.y = lineHeight * static_cast<float>(maxLinesOnScreen);
  creditLines = parse(creditsFile);
}

void Credits::on_trigger_enter(Collider& other) {
  if (!other.object().has_tag(tag::MainCamera)) return;
  after(static_cast<float>(delay), [this] { play = true; });
}

void Credits::on_frame() {
  if (!play) return;
  y += clock::delta() * scrollSpeed;
  // A loop, because one long frame can cover several rows: with y at 100 and a distance of 40 it
  // reveals two and carries 20 over.
  while (y >= yDistance) {
    if (linesDisplayed > maxLinesOnScreen + 2 && text->alignment != anchor::top) text->alignment = anchor::top;
    rewrite();
    ++linesDisplayed;
    y -= yDistance;
    // The count goes up after the rewrite, so it must pass the number of rows before the last one
    // has been drawn. Three rows are drawn with counts 0, 1, 2 and 3, and 4 ends the roll.
    if (linesDisplayed > std::ssize(creditLines)) {
      play = false;
      break;
    }
  }
  textTrans->layout.offset = {startingPos.x, startingPos.y + y};
}

void Credits::rewrite() {
  // The window runs on to the file's last row: it shows the rows revealed so far, the newest at the bottom.
  const int revealed = std::min(linesDisplayed, static_cast<int>(std::ssize(creditLines)));
  // At a count of 12 with 10 lines on screen this is 2, so rows 2 to 11 are written.
  const int first = std::max(0, linesDisplayed - maxLinesOnScreen);
  std::string written;
  for (int row = first; row < revealed; ++row) {
    if (!written.empty()) written += "\n";
    std::string joined;
    for (const std::string& column : creditLines[static_cast<std::size_t>(row)]) {
      joined += joined.empty() ? column : " - " + column;
    }
    written += joined;
  }
  text->text = written;
}

}  // namespace encerrado
