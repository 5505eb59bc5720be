/*
 * Stands in for an advert provider with a card that counts down while the world is suspended.
 * `load` and `Loaded::show` post their work to `Answers`, so callbacks come later and not from
 * inside the call. `show` puts up the card, `run` counts it down in the services phase, and
 * `close_card` takes it away and resumes the world. One advert shows at a time, held weakly, so
 * its holder decides how long it lives.
 */
#include "engine/platform/adverts.h"

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/platform/answers.h"

namespace encerrado {
namespace {

constexpr float interstitial_seconds = 2;
constexpr float seconds_to_reward = 5;
/// The frame after a scene load is long, and the card has not been seen for that long.
constexpr float longest_counted_frame = 0.1F;

}  // namespace

class LocalAdverts::Loaded : public Advert, public std::enable_shared_from_this<Loaded> {
public:
  explicit Loaded(Card card) : unshown{card} {}

  void show() override {
    // Held weakly, so an advert let go of before the answer comes is not shown.
    the<Answers>().post([self = weak_from_this()] {
      if (const auto advert = self.lock()) the<LocalAdverts>().show(advert);
    });
  }

  std::optional<Card> unshown;
};

AdvertService& advert_service() {
  return the<LocalAdverts>();
}

void LocalAdverts::load(Request request) {
  const float seconds = request.kind == Advert::Kind::rewarded ? seconds_to_reward : interstitial_seconds;
  // Made before `request` is moved from below. It fixes the age restriction as it is at the time
  // of loading.
  const Card card{request.kind, age_restricted_, seconds};
  the<Answers>().post([card, request = std::move(request)] {
    if (!request.owner) return;
    if (request.unit.empty()) return request.failed("no advert unit is configured");
    request.loaded(std::make_shared<Loaded>(card));
  });
}

void LocalAdverts::show(const std::shared_ptr<Loaded>& advert) {
  if (showing_.lock() == advert) return;
  if (!showing_.expired()) return advert->failed_to_show("another advert is showing");
  if (!advert->unshown) return advert->failed_to_show("it has been shown already");
  // Checked before the card is taken, so an advert refused here can still be shown later.
  if (card_changed.empty()) return advert->failed_to_show("nothing draws the card");
  card_ = std::exchange(advert->unshown, std::nullopt);
  showing_ = advert;
  World::current().set_suspended(true);
  card_changed(card_);
}

void LocalAdverts::run(Phase phase) {
  if (phase != Phase::services || !card_) return;
  const std::shared_ptr<Advert> advert = showing_.lock();
  // The holder has let go of the advert: the card goes, and there is nobody left to tell.
  if (!advert) return close_card();

  // Makes the reward come once, in the frame where the count reaches zero. A rewarded card then
  // stays until it is closed.
  const bool was_counting = card_->seconds_left > 0;
  // A frame of 3 seconds takes only 0.1 off the count.
  card_->seconds_left = std::max(card_->seconds_left - std::min(clock::real_delta(), longest_counted_frame), 0.0F);
  card_changed(card_);
  // A listener to `card_changed` may have closed the card just now, so `card_` is looked at again.
  if (!card_ || !was_counting || card_->seconds_left > 0) return;
  if (card_->kind == Advert::Kind::rewarded) {
    advert->rewarded(1, "reward");
  } else {
    close_card();
  }
}

void LocalAdverts::close_card() {
  // A second call does nothing, so the world is resumed and `dismissed` raised once a showing.
  if (!std::exchange(card_, std::nullopt)) return;
  World::current().set_suspended(false);
  card_changed(card_);
  if (const std::shared_ptr<Advert> advert = std::exchange(showing_, {}).lock()) advert->dismissed();
}

}  // namespace encerrado
