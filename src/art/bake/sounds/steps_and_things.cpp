// Steps, and things that fall or are handled.

#include "art/bake/sounds/kit/foley.h"
#include "art/bake/sounds/kit/shelf.h"
#include "art/bake/sounds/kit/throat.h"

namespace encerrado::art::sounds {
namespace {

/// Heel, then toe. The heel's crack is short and high, so that a step is heard as a step on any speaker; soft ground
/// swallows most of it.
Wave footfall(double weight, const Maker& contact, double crack = 0.2) {
  // Drawn once per step, this is the delay in seconds between heel and toe.
  const double roll = about(0.075, 0.25);
  // The contact maker runs twice, so the toe is a fresh strike at 0.4 of the level and not an echo
  // of the heel. Weight scales only the thud: 0.5 for wood gives 0.3, while 1.2 for a landing
  // gives 0.72.
  return contact()
      .add(contact(), roll, 0.4)
      .add(thud(about(95, 0.08), 0.11), 0, weight * 0.6)
      .add(burst(about(2600, 0.15), 0.015, 0.9), 0, crack)
      .add(burst(1900, 0.04), 0, 0.12)
      .add(cloth(0.2), 0, 0.03);
}

/// Some boards give under a foot, and some do not.
Wave give(double chance, double pitch) {
  // The empty wave stands for silence, so callers add the result without a test. A chance of 1
  // creaks every time, since a draw between 0 and 1 can't exceed it.
  if (between(0, 1) > chance) return {};
  return creak(about(0.25, 0.3), {{0, about(70, 0.4)}, {0.3, about(150, 0.4)}}, pitch);
}

void add_steps(Shelf& shelf) {
  const auto steps = [&](const std::string& surface, double loudness, const Maker& step) {
    // The maker is captured by value, so the recipe doesn't depend on the parameter outliving this
    // call. The prefix keeps "wood" here apart from the same word in the heavy steps and the
    // drops.
    shelf.takes("step_" + surface, 5, [step] { return step().in(rooms::close); }, loudness);
  };
  // The creak is added outside the contact maker; inside it, heel and toe would each draw their
  // own.
  steps("wood", 0.45,
        [] { return footfall(0.5, [] { return wood(135, 0.62, 0.16); }).add(give(0.4, 380), 0.05, 0.07); });
  steps("stairs", 0.5,
        [] { return footfall(0.6, [] { return wood(105, 0.6, 0.24); }).add(give(0.8, 300), 0.04, 0.14); });
  steps("tile", 0.35, [] { return footfall(0.4, [] { return stone(620).low_pass(4500); }); });
  // The filter comes before the grit is added, so it dulls the stone and leaves the crunch bright.
  steps("stone", 0.4,
        [] { return footfall(0.5, [] { return stone(260).low_pass(2200).add(crunch(0.1, 3200, 700), 0, 0.2); }); });
  steps("carpet", 0.3,
        [] { return footfall(0.8, [] { return wood(110, 0.15, 0.1).add(burst(900, 0.12), 0, 0.12); }, 0.04); });
  // The gain applies to the crunch alone, as the burst joins after it.
  steps("earth", 0.35, [] {
    return footfall(0.7, [] { return crunch(0.17, 1700, 2200).gain(0.6).add(burst(350, 0.1), 0, 0.5); }, 0.05);
  });
  steps("metal", 0.45, [] { return footfall(0.5, [] { return metal(120, 0.4, 0.5); }); });
  shelf.sound(
      "jump", [] { return scrape(0.1, 900).add(cloth(0.3), 0, 0.6).add(breath(0.2, vowels::uh, vowels::oo), 0, 0.5); },
      0.3);
  shelf.sound(
      "land", [] { return footfall(1.2, [] { return wood(95, 0.45); }).add(cloth(0.3), 0, 0.15).in(rooms::house); },
      0.7);
}

/// A boot with a big man in it: the crack of the heel, the weight behind it, a dragging sole, and the chain of his
/// hook, which tells his steps from any other and, being high, lets the ear place them.
void add_heavy_steps(Shelf& shelf) {
  const auto steps = [&](const std::string& surface, const Maker& ground) {
    // The intro's soundtrack asks for "heavy_step_earth" and "heavy_step_stone" by name, so a
    // change of prefix or surface must be made there too.
    shelf.takes("heavy_step_" + surface, 4, [ground] {
      Wave chain = debris(0.22, 5, [] { return metal(about(2700, 0.3), 0.12); });
      // The order matters: drive works on the ground and the thud alone, and the heel, sole and
      // chain join after it. The room comes last and holds them all.
      return ground()
          .add(thud(about(72, 0.08), 0.26), 0, 0.4)
          .drive(2)
          .add(burst(about(2300, 0.15), 0.025, 0.9), 0, 0.35)
          .add(burst(1100, 0.09), 0, 0.3)
          .add(scrape(0.24, 1300), 0.11, 0.14)
          .add(chain, 0.03, 0.22)
          .in(rooms::house);
    });
  };
  // Here the ground runs once per step, so the toe is written into it, 0.09 seconds after the
  // heel. The creak is part of the ground too, and goes through the drive.
  steps("wood", [] { return wood(92, 0.6, 0.26).add(wood(150, 0.55), 0.09, 0.45).add(give(0.7, 260), 0.08, 0.16); });
  steps("stairs", [] { return wood(78, 0.6, 0.36).add(wood(130, 0.5), 0.08, 0.4).add(give(1, 220), 0.06, 0.26); });
  steps("stone",
        [] { return stone(190).add(stone(300), 0.09, 0.4).low_pass(3000).add(crunch(0.2, 2600, 900), 0, 0.25); });
  steps("earth", [] { return crunch(0.3, 1200, 2500).gain(0.6).add(burst(260, 0.2), 0, 0.7); });
}

void add_landings(Shelf& shelf) {
  const auto drops = [&](const std::string& material, double weight, const Maker& fall) {
    // The floor answers the first impact only, as loud as the weight says: 0.15 under paper, 1
    // under stone.
    shelf.takes("drop_" + material, 2, [=] { return fall().add(wood(105, 0.35), 0, weight).in(rooms::house); });
  };
  drops("wood", 0.7, [] { return bounces(4, 0.15, [] { return wood(310, 0.8, 0.14); }); });
  drops("metal", 0.8, [] { return bounces(4, 0.13, [] { return metal(520, 0.5); }); });
  drops("key", 0.25, [] { return bounces(6, 0.11, [] { return metal(2350, 0.3, 1); }); });
  drops("plastic", 0.5,
        [] { return bounces(4, 0.14, [] { return wood(430, 0.9, 0.07).add(burst(240, 0.14, 5), 0, 0.7); }); });
  drops("soft", 0.5, [] { return thud(95, 0.2).add(burst(700, 0.12), 0, 0.5).add(cloth(0.25), 0.02, 0.15); });
  drops("paper", 0.15, [] { return burst(1500, 0.09).add(crunch(0.3, 3800, 700), 0, 0.4).add(cloth(0.3), 0.05, 0.2); });
  // The grit is added outside the bounces, so it's heard once, from the first impact.
  drops("stone", 1, [] { return bounces(3, 0.17, [] { return stone(330); }).add(crunch(0.3, 2500, 400), 0, 0.2); });
  drops("bucket", 0.6, [] { return bounces(5, 0.2, [] { return metal(215, 0.7).add(click(1700), 0.03, 0.3); }); });
  drops("glass", 0.6, [] {
    Wave rolling = crackle(1, {{0, 120}, {1, 15}}).resonate({{1180, 0.2}, {2950, 0.12}, {190, 0.1}}).fade(0.1, 0.8);
    return bounces(6, 0.19, [] { return glass(1180, 0.35); }).add(rolling, 0.5, 0.14);
  });
  shelf.takes("picture_fall", 2, [] {
    Wave frame = bounces(3, 0.2, [] { return wood(190, 0.85).add(glass(1900, 0.15), 0.004, 0.25); });
    // The second knock, at 0.52 seconds, is laid over the whole fall and isn't one of the bounces.
    return frame.add(thud(75), 0, 0.7).add(wood(120, 0.7).add(burst(800, 0.1)), 0.52, 0.5).in(rooms::house);
  });
}

Wave dragged_wood(double seconds, double pitch) {
  return creak(seconds, wander(45, 95, 3), pitch)
      .add(scrape(seconds, wander(400, 900, 3)), 0, 0.45)
      .add(rumble(seconds, 150).fade(0.2, 0.3), 0, 0.7)
      .add(wood(90, 0.5), seconds - 0.1, 0.9);
}

void add_handling(Shelf& shelf) {
  shelf.sound(
      "pick_up",
      [] {
        return cloth(0.24).gain(0.6).add(wood(380, 0.5, 0.07), 0.07, 0.8).add(click(1900), 0.11, 0.2).in(rooms::close);
      },
      0.7);
  shelf.sound(
      "page_turn",
      [] { return crunch(0.35, 4200, 900).fade(0.1, 0).add(whoosh(0.35, 2600), 0.05, 0.7).in(rooms::close); }, 0.5);
  shelf.sound("whoosh", [] { return whoosh(0.9, 700).add(whoosh(0.9, 180), 0.04, 0.8).in(rooms::house); }, 0.7);
  shelf.sound(
      "crawl",
      [] {
        const auto shuffle = [] { return cloth(0.45).add(scrape(0.35, 800), 0.05, 0.6).add(wood(110, 0.3), 0, 0.8); };
        // The breath is added after the repeats, so one breath covers all four shuffles.
        return repeated(4, 0.45, 0.15, shuffle).add(breath(0.7, vowels::uh, vowels::oh), 1.1, 0.2).in(rooms::close);
      },
      0.8);
  shelf.sound(
      "ladder",
      [] {
        return repeated(5, 0.38, 0.1,
                        [] { return wood(175, 0.5).add(give(1, 420), 0.03, 0.25).add(cloth(0.3), 0, 0.1); })
            .in(rooms::house);
      },
      0.8);
  // The intro's soundtrack uses this name as well.
  shelf.sound("body_drag", [] {
    const auto haul = [] { return scrape(0.9, 420, 900).add(cloth(0.9), 0, 0.4).add(thud(70), 0.7, 0.5); };
    return repeated(2, 0.95, 0.1, haul).in(rooms::house);
  });
  shelf.sound("furniture_drag", [] { return dragged_wood(1.3, 150).in(rooms::house); });
  shelf.sound("shelf_slide", [] {
    // Sixteen clicks 0.15 apart span about 2.25 seconds. Started at 0.3, they end near 2.55, just
    // before the drag's closing knock at 0.2 + 2.5 = 2.7.
    Wave ratchet = repeated(16, 0.15, 0.05, [] { return click(700); });
    return click(900).add(dragged_wood(2.6, 105), 0.2).add(ratchet, 0.3, 0.25).in(rooms::house);
  });
  shelf.takes("floor_creak", 4, [] {
    // One draw sets the length of the first creak, the points of its curve and the start of the
    // second. With 0.55, the curve bends at 0.33 and the release begins at 0.55, right where the
    // loading ends; separate draws would leave a gap or an overlap.
    const double load = about(0.55, 0.3);
    Wave loading = creak(load, {{0, about(35, 0.3)}, {load * 0.6, about(170, 0.4)}, {load, about(260, 0.3)}}, 270);
    return loading.add(creak(0.35, {{0, about(160, 0.3)}, {0.35, 25}}, 230), load, 0.6)
        .add(wood(100, 0.3), 0, 0.4)
        .in(rooms::house);
  });
}

const Chapter steps_and_things{[](Cookbook& book) {
  Shelf shelf{book};
  add_steps(shelf);
  add_heavy_steps(shelf);
  add_landings(shelf);
  add_handling(shelf);
}};

}  // namespace
}  // namespace encerrado::art::sounds
