// Doors, locks, tools and weapons, and what they break.

#include "art/bake/sounds/kit/foley.h"
#include "art/bake/sounds/kit/shelf.h"
#include "art/bake/sounds/kit/throat.h"

namespace encerrado::art::sounds {
namespace {

// Two clicks with a faint scrape between them. The second is lower and comes about 0.08 later, so
// anything timed to a latch closing must allow for that delay.
Wave latch(double pitch) {
  return click(pitch).add(scrape(0.07, pitch * 1.5), 0.01, 0.2).add(click(pitch * 0.7), about(0.08, 0.2), 0.8);
}

/// It starts stiff, sings as it gathers speed, and stutters to a stop.
Wave hinge(double seconds, double pitch) {
  // `top` is drawn once and the other fast points are fractions of it, so the curve keeps its
  // shape from take to take. The peak wanders around the middle, between the fixed points at 0.2
  // and 0.8. With a top of 430 over one second, the slips go 28, 237, 430, 258, 22.
  const double top = about(pitch, 0.25);
  const Contour slips{{0, 28},
                      {seconds * 0.2, top * 0.55},
                      {seconds * about(0.5, 0.25), top},
                      {seconds * 0.8, top * 0.6},
                      {seconds, 22}};
  // The same slips drive all three layers, so creak, whine and squeal speed up and stutter
  // together. Normalizing the sum lets callers set the hinge's level by one gain.
  return creak(seconds, slips, 330)
      .add(whine(seconds, slips, 7), 0, 0.3)
      .add(squeal(seconds, slips, 900), 0, 0.1)
      .normalize();
}

/// The slab against the frame: the knock of both, the weight behind it, and the latch falling in.
Wave shut(double pitch, double force) {
  // Force works twice: it hardens the knock and raises the weight behind it. At 0.7 the hardness
  // is 0.66 and the thud's gain 0.49; at 1 they are 0.75 and 0.7.
  return wood(pitch, 0.45 + 0.3 * force, 0.3)
      .add(wood(about(pitch * 2.7, 0.1), 0.7, 0.1), 0.002, 0.8)
      .add(thud(pitch * 0.8, 0.25), 0, force * 0.7)
      .add(latch(1250), 0.012, 0.5);
}

// The pins come first, the scrape at 0.28 and the latch at 0.42, with its second click near 0.5.
// The lock, padlock and safe sounds place their next part by these times, so moving the latch
// means moving those too.
Wave key_turning() {
  Wave pins = repeated(5, 0.035, 0.3, [] { return click(3300); }).add(scrape(0.2, 4200), 0, 0.4);
  return pins.gain(0.4).add(scrape(0.16, 1700), 0.28, 0.25).add(latch(1400), 0.42);
}

// The pitch is drawn inside the maker, so no two links need ring alike.
Wave links(double seconds, int count) {
  return debris(seconds, count, [] { return metal(between(900, 2800), 0.16); });
}

void add_doors(Shelf& shelf) {
  shelf.takes("door_open", 3, [] {
    // The slab comes unstuck at 0.12, after the latch's second click, and the hinge sings only
    // once it moves.
    return latch(1300)
        .add(wood(about(95, 0.1), 0.35, 0.3), 0.12, 0.45)
        .add(hinge(about(1, 0.2), 430), 0.14, 0.55)
        .add(whoosh(0.9, 220), 0.15, 0.12)
        .in(rooms::house);
  });
  // The hinge lasts 0.35 and the slab lands at 0.36, right as the creak stops.
  shelf.sound("door_close", [] { return hinge(0.35, 300).gain(0.22).add(shut(88, 0.7), 0.36).in(rooms::house); });
  shelf.sound(
      "door_slam",
      [] {
        // The slab lands before the rush of air is over. Only the slab is driven, so the air and
        // the small chain behind it keep their own softer tone.
        return whoosh(0.2, 300)
            .gain(0.3)
            .add(shut(72, 1).drive(2.5), 0.14)
            .add(links(0.3, 5), 0.17, 0.1)
            .in(rooms::cellar);
      },
      1.4);
  shelf.takes("door_locked", 2, [] {
    // The high unevenness makes it a hand shaking the handle; the knock below uses 0.05 and sounds
    // deliberate.
    return repeated(4, 0.135, 0.3, [] { return latch(1050).add(wood(110, 0.5), 0.02, 0.9); }).in(rooms::house);
  });
  shelf.sound("door_creak_long", [] { return latch(1100).gain(0.5).add(hinge(2.8, 340), 0.2).in(rooms::house); });
  shelf.sound("door_knock", [] {
    return repeated(3, 0.42, 0.05, [] { return wood(118, 0.6).add(thud(75), 0, 0.7); }).in(rooms::cellar);
  });
  shelf.takes(
      "small_door_open", 2,
      [] { return wood(420, 0.8, 0.08).add(hinge(about(0.45, 0.2), 720), 0.05, 0.4).in(rooms::close); }, 0.8);
  shelf.sound(
      "small_door_close",
      [] { return bounces(1, 0.05, [] { return wood(210, 0.7); }).add(click(2000), 0, 0.3).in(rooms::house); }, 0.8);
  shelf.sound("metal_door_open", [] {
    return metal(170, 0.8)
        .add(latch(700))
        .add(squeal(1.4, {{0, 60}, {0.4, 390}, {0.9, 520}, {1.4, 110}}, 340), 0.2, 0.8)
        .in(rooms::cellar);
  });
  shelf.sound("metal_door_close",
              [] { return metal(88, 1.4, 0.75).add(thud(60, 0.4)).add(latch(750), 0.02, 0.5).in(rooms::cellar); });
  shelf.sound("drawer_open", [] {
    // The drawer hits its stop at 0.42, just before the sliding ends at 0.45, so there is no gap
    // between them.
    Wave sliding = scrape(0.45, {{0, 450}, {0.45, 900}}, 900).add(creak(0.45, 75, 240), 0, 0.5);
    return sliding.gain(0.5).add(wood(200), 0.42).add(links(0.12, 3), 0.44, 0.1).in(rooms::close);
  });
  shelf.sound("chest_open", [] {
    // The lid creaks from 0.2 to 1.5, and the knock at 1.45 catches its end.
    return latch(850)
        .add(creak(1.3, {{0, 20}, {0.7, 130}, {1.3, 45}}, 190), 0.2, 0.7)
        .add(wood(105), 1.45, 0.8)
        .in(rooms::house);
  });
  shelf.sound("safe_open", [] {
    Wave bolts = repeated(2, 0.13, 0.1, [] { return metal(240, 0.3).add(thud(90)); });
    return key_turning()
        .gain(0.6)
        .add(bolts, 0.7)
        .add(squeal(0.9, {{0, 70}, {0.5, 240}, {0.9, 90}}, 280), 1, 0.35)
        .in(rooms::house);
  });
  shelf.sound("garage_door", [] {
    // Twenty-six slats 0.14 apart put the last near 3.5, where the motor begins to run down; the
    // door lands at 3.7. These numbers must change together.
    Wave slats = repeated(26, 0.14, 0.3, [] { return metal(between(110, 190), 0.4, 0.6); });
    // The frequency climbs from 30 to 62 as the motor spins up, holds near 60 under load, and
    // falls to 25 as it stops.
    Wave motor = mains_hum(3.8, {{0, 30}, {0.4, 62}, {3.5, 60}, {3.8, 25}}).fade(0.1, 0.3);
    return slats.add(motor, 0, 0.3)
        .add(squeal(1.5, wander(300, 480, 3), 700), 1, 0.15)
        .add(metal(80, 1.2, 0.7), 3.7)
        .in(rooms::cellar);
  });
}

void add_locks_and_tools(Shelf& shelf) {
  shelf.sound("lock_turn", [] { return key_turning().add(wood(140, 0.5), 0.5, 0.5).in(rooms::house); });
  shelf.sound("padlock_open", [] {
    return key_turning().add(metal(1150, 0.3), 0.52).add(links(0.45, 9), 0.62, 0.45).in(rooms::house);
  });
  shelf.sound("dial_click", [] { return click(2500).gain(0.5).add(click(1800), 0.04).in(rooms::close); }, 0.6);
  // The second shake begins at 0.35, before the first has spent its 0.5, so the rattle never quite
  // stops between them.
  shelf.sound("chain_rattle", [] { return links(0.5, 22).add(links(0.7, 22), 0.35).in(rooms::house); });
  shelf.sound(
      "bolt_unscrew",
      [] {
        const auto turn = [] { return squeal(0.22, {{0, 420}, {0.22, about(820)}}, 1500).add(click(2400), 0, 0.6); };
        // The third turn ends around 0.8, and the bolt drops at 1.15 after a moment of silence,
        // then bounces four times.
        return repeated(3, 0.3, 0.1, turn)
            .gain(0.6)
            .add(bounces(4, 0.09, [] { return metal(3100, 0.2); }), 1.15, 0.7)
            .in(rooms::close);
      },
      0.8);
  shelf.sound("cut_wire", [] {
    // The jaws scrape until 0.12, the snap comes right then, and the wire rings 0.005 behind it.
    return scrape(0.12, 3000)
        .gain(0.25)
        .add(click(1500).add(burst(4000, 0.05)), 0.12)
        .add(metal(610, 0.5), 0.125, 0.35)
        .in(rooms::house);
  });
  shelf.sound("blowtorch", [] {
    Wave jet = hiss(2.2, 2600)
                   .add(rumble(2.2, 600), 0, 1.1)
                   .add(crackle(2.2, 60).band_pass(4000).normalize(), 0, 0.6)
                   .fade(0.06, 0.4);
    // The jet starts on the same 0.14 as the thud, so the gas seems to catch with a thump after
    // the click.
    return click(2200).add(thud(110), 0.14, 0.7).add(jet, 0.14, 0.6).in(rooms::house);
  });
  shelf.sound(
      "lighter",
      [] {
        // Lid, wheel, flame: the flame starts at 0.36 while the wheel's grit, from 0.3 to 0.39, is
        // still sounding.
        return metal(2900, 0.35)
            .add(crunch(0.09, 4500, 3000), 0.3)
            .add(flames(0.7).decay(1.2).fade(0.03, 0.4), 0.36, 0.5)
            .in(rooms::close);
      },
      0.7);
  shelf.takes("dig", 3, [] {
    Wave spade = crunch(0.3, 1900, 3000).add(metal(430, 0.15), 0, 0.3).add(thud(80), 0, 0.8);
    // The earth lands 0.6 after the spade goes in. No room is added, so the digging stays dry.
    return spade.add(debris(0.35, 25, [] { return burst(between(250, 1500), 0.06); }), 0.6, 0.45);
  });
  shelf.sound("vice_turn", [] {
    const auto turn = [] { return squeal(0.45, {{0, 90}, {0.45, about(300)}}, 480).add(metal(820, 0.25), 0.42, 0.7); };
    // The creak enters at 0.9, during the second turn, so the strain is heard to build as the vice
    // tightens.
    return repeated(3, 0.55, 0.08, turn).add(creak(0.8, {{0, 15}, {0.8, 70}}, 300), 0.9, 0.5).in(rooms::house);
  });
  shelf.sound("tube_insert", [] {
    return glass(2100, 0.2)
        .gain(0.5)
        .add(scrape(0.18, 3200), 0.03, 0.25)
        .add(latch(1500), 0.2)
        .add(arc(0.14), 0.3, 0.15)
        .in(rooms::close);
  });
  shelf.sound("lever", [] {
    return squeal(0.2, 260, 600)
        .gain(0.3)
        .add(metal(260, 0.35).add(thud(90)).add(click(1100)), 0.2, 0.6)
        .in(rooms::house);
  });
  shelf.sound(
      "button",
      [] { return click(1400).add(wood(260, 0.7, 0.06), 0, 0.7).add(click(1900), 0.11, 0.45).in(rooms::close); }, 0.7);
}

Wave blast(double seconds, double brightness) {
  // The cutoff falls by the same share of the blast whatever its length, since time is divided by
  // `seconds`. With a brightness of 7500 it starts at 7610 and ends near 117.
  const auto closing = [=](double time) { return 110 + brightness * std::exp(-time * 7 / seconds); };
  // The noise is normalized before the thud joins, which keeps their balance the same for any
  // brightness. `drive` comes last and so crushes both into one blow.
  return noise(seconds).low_pass(closing).decay(seconds).normalize().add(thud(52, seconds * 0.7), 0, 0.8).drive(5);
}

void add_weapons(Shelf& shelf) {
  shelf.sound(
      "shotgun_shot",
      [] { return blast(0.7, 7500).add(burst(2600, 0.05), 0, 0.8).add(click(900), 0.01, 0.3).in(rooms::cellar); }, 2);
  shelf.sound("shotgun_reload", [] {
    Wave shell = scrape(0.13, 1900).gain(0.3).add(wood(620, 0.8, 0.06), 0.12, 0.7);
    // Open at 0, shell in at 0.3 and seated at 0.42, shut from 0.72. The metal and the thud at
    // 0.07 fall on the closing latch's second click.
    return latch(950)
        .add(shell, 0.3)
        .add(latch(700).add(metal(420, 0.2), 0.07).add(thud(130, 0.1), 0.07), 0.72)
        .in(rooms::close);
  });
  shelf.sound("dart", [] {
    return burst(520, 0.14, 5)
        .add(breath(0.12, vowels::oo, vowels::oo), 0, 0.6)
        .add(whoosh(0.25, 3600), 0.03, 0.4)
        .in(rooms::close);
  });
  shelf.sound("knife_swing", [] {
    return whoosh(0.3, 2100)
        .add(whoosh(0.32, 500), 0, 0.6)
        .add(metal(2700, 0.4).fade(0.1, 0), 0.08, 0.08)
        .in(rooms::close);
  });
  shelf.sound(
      "knife_stab",
      [] {
        return thud(85)
            .add(crunch(0.16, 1500, 3500), 0, 0.8)
            .add(water(0.3, 250, 900, 90).decay(0.6).fade(0, 0.1), 0.04, 0.5)
            .add(burst(4000, 0.06), 0, 0.4)
            .in(rooms::house);
      },
      1.3);
  shelf.sound(
      "knife_draw",
      [] {
        // The scrape climbs from 2500 to 7000 through four fixed modes, which makes the blade sing
        // as it slides out. The second scrape skips the modes and keeps the grit.
        return scrape(0.4, {{0, 2500}, {0.4, 7000}}, 3000)
            .resonate({{2650, 1.1}, {3980, 0.9}, {5720, 0.7}, {7900, 0.5}})
            .add(scrape(0.4, 5000), 0, 0.4)
            .in(rooms::house);
      },
      0.7);
  shelf.sound("knife_clang", [] {
    // Four hits in all, because `bounces` plays the first one besides its count.
    return bounces(3, 0.12, [] { return metal(1380, 0.6, 1); }).add(stone(420), 0, 0.7).in(rooms::cellar);
  });
  shelf.sound(
      "rock_hit",
      [] { return thud(78).add(stone(240), 0, 0.7).add(crunch(0.2, 1300, 1500), 0, 0.5).in(rooms::cellar); }, 1.2);
  shelf.sound(
      "explosion",
      [] {
        Wave falling = debris(2, 35, [] { return wood(between(150, 700), 0.8, 0.1); });
        // The blast comes first, the fire rises from 0.1, and wood rains down from 0.4.
        return blast(2.8, 4500)
            .add(falling, 0.4, 0.2)
            .add(flames(3).decay(5).fade(0.2, 1.5), 0.1, 0.5)
            .in(rooms::cellar);
      },
      2);
}

Wave splintering(double seconds, double pitch) {
  // Fibres snap at anything from the pitch to five times it, so 170 gives 170 to 850. The full
  // plank at the base pitch is added below to carry the weight.
  Wave fibres = debris(seconds, 16, [=] { return wood(between(pitch, pitch * 5), 1, 0.07); });
  return fibres.add(crunch(seconds, 2400, 1500), 0, 0.6).add(wood(pitch, 0.9)).drive(2);
}

Wave shards(double seconds, int count) {
  return debris(seconds, count, [] { return glass(between(1900, 7000), between(0.06, 0.3)); });
}

Wave planks_falling(double seconds, int count) {
  return debris(seconds, count, [] { return wood(between(110, 380), 0.75); });
}

void add_breaking(Shelf& shelf) {
  shelf.sound(
      "wood_break",
      [] {
        return creak(0.35, {{0, 25}, {0.35, 140}}, 300)
            .gain(0.4)
            .add(splintering(0.25, 170), 0.3)
            .add(planks_falling(0.4, 4), 0.75, 0.6)
            .in(rooms::house);
      },
      1.2);
  shelf.sound(
      "box_break",
      [] {
        return splintering(0.15, 260)
            .add(splintering(0.3, 200), 0.13)
            .add(planks_falling(0.6, 7), 0.4, 0.5)
            .in(rooms::house);
      },
      1.2);
  shelf.sound(
      "glass_break",
      [] {
        return burst(4200, 0.3, 0.5)
            .add(wood(240, 0.9), 0, 0.6)
            .add(shards(0.12, 14))
            .add(shards(1.1, 45), 0.12, 0.55)
            .in(rooms::house);
      },
      1.2);
  shelf.sound("mirror_crack", [] {
    return crunch(0.06, 4500, 2500)
        .add(glass(1500, 0.3), 0, 0.6)
        .add(crunch(0.5, 6000, 130), 0.07, 0.6)
        .add(shards(0.5, 5), 0.3, 0.2)
        .in(rooms::cellar);
  });
  shelf.sound("canvas_tear", [] {
    // The pulses are threads parting: the rate rises from 90 to 420 at the middle and falls to
    // 200, while the band climbs, as a tear does when it runs.
    return pulses(0.6, {{0, 90}, {0.3, 420}, {0.6, 200}}, 0.7)
        .band_pass({{0, 1100}, {0.6, 2900}}, 0.8)
        .drive(3)
        .fade(0.01, 0.12)
        .add(thud(130, 0.12), 0, 0.6)
        .in(rooms::house);
  });
  shelf.sound(
      "floor_collapse",
      [] {
        // The warning is timed to lead into the fall: the second splintering starts at 0.55, lasts
        // 0.4 and ends at 0.95, when the thud and the planks come in.
        Wave giving = creak(0.4, {{0, 20}, {0.4, 110}}, 160)
                          .gain(0.5)
                          .add(splintering(0.5, 110), 0.3)
                          .add(splintering(0.4, 150), 0.55);
        return giving.add(thud(50, 0.9), 0.95, 1.2)
            .add(planks_falling(1.3, 20), 0.95)
            .add(crunch(2, 3000, 500), 1, 0.15)
            .in(rooms::cellar);
      },
      1.5);
  shelf.sound("camera_smash", [] {
    return splintering(0.12, 480).add(shards(0.5, 14), 0.02, 0.5).add(arc(0.45), 0.08, 0.35).in(rooms::house);
  });
  shelf.sound("ice_melt", [] {
    // The cracks last 1.8 from 0.4 and so run on over the hiss, after the water has faded out.
    Wave cracks = debris(1.8, 14, [] { return glass(between(900, 3000), 0.05).add(crunch(0.06, 3500, 2000)); });
    return water(0.9, 350, 2200, 260)
        .fade(0.03, 0.6)
        .add(hiss(2.4, 5200).fade(0.3, 1.8), 0.2, 0.35)
        .add(cracks, 0.4, 0.7)
        .in(rooms::house);
  });
}

// Four groups fill one shelf, which is passed by reference.
const Chapter doors_and_tools{[](Cookbook& book) {
  Shelf shelf{book};
  add_doors(shelf);
  add_locks_and_tools(shelf);
  add_weapons(shelf);
  add_breaking(shelf);
}};

}  // namespace
}  // namespace encerrado::art::sounds
