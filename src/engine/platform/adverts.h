#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace encerrado {

/// A loaded advert, good for one showing. Letting go of it destroys it, and takes it off the screen.
class Advert {
public:
  enum class Kind { interstitial, rewarded };

  virtual ~Advert() = default;
  virtual void show() = 0;

  Event<const std::string&> failed_to_show;
  /// With the amount and the type of the reward. It comes before `dismissed`.
  Event<int, const std::string&> rewarded;
  Event<> dismissed;
};

/// Whoever supplies adverts. Callbacks and an advert's events come on the main thread, in a later frame.
class AdvertService {
public:
  struct Request {
    Advert::Kind kind;
    std::string unit;
    Ref<Referent> owner;  ///< neither callback is called once this is gone
    std::function<void(std::shared_ptr<Advert>)> loaded;
    std::function<void(const std::string& message)> failed;
  };

  virtual ~AdvertService() = default;

  /// Holds for the adverts loaded from now on.
  virtual void set_age_restricted(bool restricted) = 0;
  virtual void load(Request request) = 0;
};

/// The provider in use.
AdvertService& advert_service();

/// Its adverts are a plain card of the game's own, which holds the game while it shows. An empty unit fails to load.
class LocalAdverts : public AdvertService, public System {
public:
  struct Card {
    Advert::Kind kind;
    bool age_restricted;
    /// Until an interstitial goes by itself, or a rewarded advert pays. Either can be closed at any time.
    float seconds_left;
  };

  /// For whatever draws the card, since no hook runs while the game is held: raised in every frame in which one
  /// shows, and with nothing once it has gone. While nobody listens, adverts fail to show.
  Event<const std::optional<Card>&> card_changed;

  const std::optional<Card>& card() const { return card_; }
  /// For the card's close button.
  void close_card();

  void set_age_restricted(bool restricted) override { age_restricted_ = restricted; }
  void load(Request request) override;
  void run(Phase phase) override;

private:
  class Loaded;

  void show(const std::shared_ptr<Loaded>& advert);

  bool age_restricted_ = true;
  std::optional<Card> card_;
  std::weak_ptr<Advert> showing_;
};

}  // namespace encerrado
