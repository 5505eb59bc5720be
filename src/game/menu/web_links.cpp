/*
 * Passes the addresses set on two components to `links::open`; the first component logs each one
 * before opening it and can also quit the game, while the second opens its two without logging.
 */
#include "game/menu/web_links.h"

#include "engine/core/stage.h"
#include "engine/platform/links.h"

namespace encerrado {

void GameManager::OpenFirstWebsite() {
  log::info("Открытие первого сайта: {}", firstWebsiteURL);
  links::open(firstWebsiteURL);
}

void GameManager::OpenSecondWebsite() {
  log::info("Открытие второго сайта: {}", secondWebsiteURL);
  links::open(secondWebsiteURL);
}

void GameManager::OpenPoliteWebsite() {
  log::info("Открытие второго сайта: {}", PoliteWebsiteURL);
  links::open(PoliteWebsiteURL);
}

void GameManager::QuitGame() {
  log::info("Выход из игры...");
  stage::quit();
}

void WebURLScript::OpenFirstURL() {
  links::open(firstURL);
}

void WebURLScript::OpenSecondURL() {
  links::open(secondURL);
}

}  // namespace encerrado
