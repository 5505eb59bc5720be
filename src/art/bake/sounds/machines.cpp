// Water, fire, current and engines, and the sounds of the interface.

#include "art/bake/sounds/kit/foley.h"
#include "art/bake/sounds/kit/instruments.h"
#include "art/bake/sounds/kit/shelf.h"

namespace encerrado::art::sounds {
namespace {

// Gives the shelf its recipes in groups, which the chapter at the end runs one after another on a
// single Shelf. A recipe is a lambda that builds layers from the kit, sets each at its time and
// gain with add(), and returns the mixed Wave, often after putting it in a room. One-shot sounds
// go through sound(), while those that repeat go through loop() with a length, which their layers
// have to fit. engine(), ignition_key() and corruption() are each used by more than one recipe, so
// a change to one of them is heard in several sounds.
void add_elements(Shelf& shelf) {
  shelf.sound("tap_water", [] {
    Wave stream = water(3, 500, 3200, 330);
    // A copy of the stream goes through a narrow band that climbs from 330 to 1100 Hz over its
    // three seconds, and is laid back over it as a rising tone.
    stream.add(Wave{stream}.band_pass({{0, 330}, {3, 1100}}, 7).normalize(), 0, 0.7)
        .fade(0.15, 0.4);  // the bucket fills
    Wave pipes = repeated(3, 0.09, 0.3, [] { return metal(130, 0.25, 0.5); });
    // The squeal is the base of the mix and lasts only 0.3 seconds. add() lengthens it as the
    // later layers come in.
    return squeal(0.3, {{0, 500}, {0.3, 900}}, 1300)
        .gain(0.5)
        .add(pipes, 0.25, 0.5)
        .add(stream, 0.4, 0.7)
        .in(rooms::house);
  });
  shelf.sound("gasoline_pour", [] {
    // The lambda draws new pitches for each glug. Eleven of them 0.2 seconds apart take 2.2
    // seconds, so begun at 0.1 they end with the 2.4 seconds of pouring.
    Wave glugs =
        repeated(11, 0.2, 0.15, [] { return bubble(about(170, 0.2)).add(bubble(about(330, 0.2)), 0.05, 0.5); });
    return water(2.4, 450, 2400, 200)
        .fade(0.2, 0.6)
        .gain(0.6)
        .add(glugs, 0.1)
        .add(metal(190, 0.3, 0.5), 0, 0.3)
        .in(rooms::house);
  });
  shelf.sound(
      "ignite",
      [] {
        return whoosh(0.7, 900).add(thud(55, 0.9).fade(0.1, 0), 0.2).add(flames(3).fade(0.3, 2), 0.25).in(rooms::house);
      },
      1.3);
  shelf.sound("gas_burst", [] {
    return thud(90)
        .add(hiss(4, 3400).add(hiss(4, 900), 0, 0.4).decay(9).fade(0.02, 2), 0, 0.8)
        .add(water(1, 120, 400, 30).fade(0, 0.6), 0, 0.4);
  });
  shelf.loop("fire", 7, [](double length) { return bed(length, flames); });
  shelf.loop(
      "steam", 4,
      [](double length) {
        // The second layer is noise through a very narrow band that drifts between 2500 and 2700
        // Hz, which turns it into a wavering whistle above the hiss.
        return bed(length,
                   [](double s) { return hiss(s, 4300).add(noise(s).band_pass(wander(2500, 2700, 2), 25), 0, 1.2); });
      },
      0.6);
  shelf.loop(
      "drips", 9,
      [](double /*length*/) {
        // Seven drops 1.28 seconds apart fill 8.96 of the loop's 9 seconds. The length passed in
        // is ignored, so the count or the interval has to change along with it.
        return repeated(7, 1.28, 0.35, [] { return bubble(between(800, 1500)).add(burst(4000, 0.015), 0, 0.3); })
            .in(rooms::cellar);
      },
      0.5);
}

void add_current(Shelf& shelf) {
  shelf.loop(
      "electric_hum", 4,
      [](double length) {
        // A whole number of cycles, so the hum needs no fading into itself.
        return mains_hum(length, 50).add(bed(length, [](double s) { return crackle(s, 14).band_pass(3500); }), 0, 0.6);
      },
      0.6);
  shelf.sound(
      "electric_shock",
      [] {
        // The overdriven hum flickers, as its gain wanders between 0.2 and 1 about 18 times a
        // second.
        return arc(1.7)
            .add(mains_hum(1.7, 50).drive(6).gain(wander(0.2, 1, 18)).fade(0, 0.3), 0, 0.7)
            .add(thud(70))
            .in(rooms::house);
      },
      1.4);
  shelf.takes("spark", 3, [] { return arc(between(0.1, 0.3)).add(burst(5000, 0.03)).in(rooms::house); }, 0.7);
  shelf.sound("power_on", [] {
    // The hum's pitch climbs from 14 to 50 Hz in 1.2 seconds, while a faint sine goes on rising to
    // 1900 Hz until 1.6.
    Wave winding_up = mains_hum(3, {{0, 14}, {1.2, 50}}).add(sine(3, {{0, 200}, {1.6, 1900}}), 0, 0.04).fade(0.3, 1.5);
    return metal(150, 0.6).add(thud(60, 0.5)).add(arc(0.3), 0.03, 0.4).add(winding_up, 0.1, 0.6).in(rooms::cellar);
  });
  shelf.sound(
      "camera_beep",
      [] {
        const auto chirp = [] {
          return saw(0.09, 1870).band_pass(2400, 2).drive(2).fade(0.004, 0.02).add(click(2600), 0, 0.4);
        };
        // The rising buzz lasts 0.3 seconds. The two chirps start at 0.33, just after it, and 0.17
        // apart.
        return saw(0.3, {{0, 150}, {0.3, 210}})
            .band_pass(1500, 3)
            .fade(0.03, 0.05)
            .add(repeated(2, 0.17, 0, chirp), 0.33)
            .in(rooms::house);
      },
      0.6);
}

/// Four cylinders in a rusty exhaust. `firings` is how many a second.
Wave engine(double seconds, const Contour& firings) {
  // The exhaust and the valves are both made from these beats, so they stay together although each
  // firing is up to 7% of the interval early or late.
  const Wave beats = pulses(seconds, firings, 0.07);
  // The rings are short enough to keep the firings apart at low speed. At 11 a second they are
  // 0.091 seconds apart and the longest ring, 0.09, has just died. At 28 a second they are 0.036
  // apart, and the lower modes run into one another as a drone.
  Wave exhaust =
      Wave{beats}.resonate({{68, 0.09}, {127, 0.07, 0.9}, {215, 0.05, 0.7}, {390, 0.03, 0.5}, {760, 0.015, 0.3}});
  // Smoothed and scaled to a peak of 1, the beats serve as an envelope: the hiss comes through
  // only around each firing.
  Wave valves = Wave{beats}.low_pass(120).normalize().multiply(hiss(seconds, 2300));
  return exhaust.add(valves, 0, 0.25).drive(2.2);
}

// The last click, at 0.6 seconds, is the turn that "car_start" waits for: it brings in the starter
// at 0.65. Moving the clicks means moving that too.
Wave ignition_key() {
  return debris(0.25, 6, [] { return metal(between(2400, 4200), 0.2); })
      .gain(0.4)
      .add(scrape(0.15, 3500), 0.2, 0.3)
      .add(click(1300), 0.45)
      .add(click(1000), 0.6);
}

void add_engines(Shelf& shelf) {
  shelf.loop(
      "lift_motor", 4,
      [](double length) {
        // Dividing the length by the count spreads the links evenly over the loop, 0.167 seconds
        // apart at 4 seconds, so the gap across the seam is like the others.
        Wave links = repeated(24, length / 24, 0.02, [] { return metal(between(300, 420), 0.15, 0.6); });
        Wave works =
            bed(length, [](double s) { return rumble(s, 170).add(squeal(s, wander(380, 420, 1), 800), 0, 0.08); });
        // The hum stands outside bed(), as 60 Hz for 4 seconds is 240 whole cycles and meets
        // itself at the seam.
        return mains_hum(length, 60).gain(0.4).add(links, 0, 0.25).add(works).in(rooms::duct);
      },
      0.8);
  shelf.sound("lift_doors", [] {
    Wave rollers =
        scrape(1.1, 600, 150).add(repeated(9, 0.12, 0.3, [] { return metal(between(500, 900), 0.12); }), 0, 0.6);
    // The nine rollers, 0.12 seconds apart, take 1.08 seconds, and the bang of the doors is set at
    // that moment.
    return rollers.gain(0.5)
        .add(squeal(0.6, 520, 1100), 0.3, 0.12)
        .add(metal(140, 0.6, 0.7).add(thud(80)), 1.08, 0.6)
        .in(rooms::house);
  });
  shelf.sound("lift_arrive", [] {
    return metal(95, 0.7, 0.6).add(thud(55, 0.4)).add(bell(note("A5") - 0.3, 2), 0.25, 0.6).in(rooms::house);
  });
  shelf.sound("car_key", [] { return ignition_key().in(rooms::close); });
  // A car's door, shut outside: the latch, the thump of the panel and its ring.
  shelf.sound("car_door", [] {
    return click(2400).add(thud(95, 0.3), 0.01).add(metal(340, 0.25, 0.6), 0.012, 0.35).low_pass(3500);
  });
  shelf.sound(
      "car_start",
      [] {
        Wave starter =
            saw(1.4, swing(95, 150, 5.5)).band_pass(700, 1.5).normalize().add(engine(1.4, 11), 0, 0.8).fade(0.03, 0.1);
        // The engine flares to 85 firings a second and settles at 28, which lies within the 26 to
        // 29 of "car_engine".
        Wave catching = engine(2.8, {{0, 14}, {0.35, 85}, {0.8, 62}, {1.6, 28}}).fade(0.05, 0.9);
        // The starter runs from 0.65 to 2.05 seconds and the engine catches at 1.9, so the two
        // overlap for a moment.
        return ignition_key().gain(0.5).add(starter, 0.65, 0.5).add(catching, 1.9).in(rooms::house);
      },
      1.2);
  shelf.loop("car_engine", 4,
             [](double length) { return bed(length, [](double s) { return engine(s, wander(26, 29, 2)); }); });
  shelf.sound(
      "car_drive_off",
      [] {
        // The firings drop twice, from 135 to 75 and from 140 to 90, as the gears change up.
        Wave gears = engine(8, {{0, 28}, {0.5, 50}, {2.6, 135}, {3, 75}, {5.5, 140}, {5.9, 90}, {8, 120}});
        gears.add(crunch(2.2, 2000, 2500).fade(0.3, 0), 0.4, 0.3)
            .add(squeal(0.7, wander(850, 1000, 9), 950), 0.5, 0.25);
        // From 2 seconds on the highs close down, and from 2.5 the level falls, so the car seems
        // to draw away until it is silent at 8.
        return gears.low_pass({{2, 6000}, {8, 400}}).gain({{0, 0}, {0.1, 1}, {2.5, 1}, {5, 0.35}, {8, 0}});
      },
      1.2);
}

void add_house_works(Shelf& shelf) {
  shelf.loop(
      "clock_tick", 4,
      [](double length) {
        Wave ticks;
        // One tick a second, high on even seconds and low on odd ones. The length has to be an
        // even number of seconds, or two of the same kind would meet at the seam.
        for (int i = 0; i < length; ++i)
          ticks.add(click(i % 2 == 0 ? 1900 : 1450).add(wood(i % 2 == 0 ? 420 : 350, 0.8, 0.1)), i);
        return ticks.in(rooms::house);
      },
      0.5);
  shelf.loop(
      "boiler", 9,
      [](double length) {
        Wave knocks =
            repeated(4, 2.1, 0.5, [] { return bounces(2, 0.2, [] { return metal(between(140, 320), 0.5, 0.55); }); });
        return bed(length,
                   [](double s) {
                     return rumble(s, 140).add(flames(s).low_pass(900), 0, 0.6).add(hiss(s, 3800), 0, 0.03);
                   })
            .add(knocks, 0.5, 0.3)
            .in(rooms::house);
      },
      0.7);
  shelf.loop(
      "vent_air", 6,
      [](double length) {
        return bed(length,
                   [](double s) {
                     // The resonance of 20 narrows the noise to a thin whistle that drifts around
                     // 470 Hz over the rumble.
                     return rumble(s, 650)
                         .gain(swing(0.7, 1, 7))
                         .add(noise(s).band_pass(wander(420, 520, 0.5), 20), 0, 2);
                   })
            .in(rooms::duct);
      },
      0.5);
  shelf.sound(
      "vent_crawl",
      [] {
        const auto knee = [] {
          return metal(between(70, 130), 0.5, 0.55).add(thud(65), 0, 0.7).add(scrape(0.3, 1400), 0.08, 0.15);
        };
        return repeated(11, 0.34, 0.35, knee).in(rooms::duct);
      },
      1.2);
}

/// Scraps of buzz and noise, some repeated as a stuck machine would.
Wave corruption(double seconds) {
  Wave all;
  // Each round adds at least one scrap of 0.015 seconds or more at the end, so the loop does
  // finish, usually a little beyond `seconds`.
  while (all.seconds() < seconds) {
    const double length = between(0.015, 0.07);
    // About two scraps in five are hiss. The others are a buzz multiplied by a sine, which leaves
    // tones out of tune with the buzz.
    Wave scrap = dice().happens(0.4F) ? hiss(length, between(800, 6000))
                                      : saw(length, between(45, 1300)).multiply(sine(length, between(200, 2600)));
    scrap.drive(between(1, 9)).gain(between(0.3, 1)).fade(0.001, 0.001);
    // The very same scrap is laid down again and again, with gaps of up to 8 milliseconds. Making
    // a new one each time would lose the stutter.
    for (int repeats = dice().whole(1, 5); repeats > 0; --repeats) all.add(scrap, all.seconds() + between(0, 0.008));
  }
  // resize() cuts off the overshoot, which may fall in the middle of a scrap, so the fade has to
  // come after it to keep the cut from clicking.
  return all.low_pass(7000).resize(seconds).fade(0.002, 0.002);
}

void add_interface(Shelf& shelf) {
  shelf.sound(
      "menu_select",
      [] { return click(1500).gain(0.5).add(wood(230, 0.6)).add(piano(note("D4"), 0.7), 0.01, 0.4).in(rooms::house); },
      0.8);
  shelf.sound(
      "menu_back",
      [] { return click(1000).gain(0.4).add(wood(160, 0.5)).add(piano(note("A2"), 0.7), 0.01, 0.45).in(rooms::house); },
      0.8);
  // The menu's lamps lighting by the button under the pointer: a faint tick and a high, soft note.
  shelf.sound(
      "menu_hover", [] { return click(3400).gain(0.2).add(piano(note("A5"), 0.3), 0.004, 0.25).in(rooms::house); },
      0.5);
  shelf.sound(
      "menu_error",
      [] {
        // D3 and Eb3 are a semitone apart and grate on each other.
        return repeated(2, 0.13, 0,
                        [] { return wood(110, 0.5).add(piano(note("D3"), 0.4)).add(piano(note("Eb3"), 0.4)); })
            .in(rooms::house);
      },
      0.8);
  shelf.sound(
      "coins", [] { return debris(0.5, 13, [] { return metal(between(2600, 4300), 0.4, 1); }).in(rooms::close); }, 0.7);
  shelf.sound("typing", [] { return wood(520, 0.75, 0.045).add(click(2400), 0.004, 0.25); }, 0.4);
  shelf.sound("glitch", [] { return corruption(0.8).add(thud(60), 0, 0.8); });
  shelf.loop(
      "glitch_loop", 4, [](double length) { return corruption(length).add(mains_hum(length, 50), 0, 0.3); }, 0.8);
  // An old tape running: its hiss, the rumble of the motor that wavers as it turns, and the set's hum.
  shelf.loop(
      "tape_hiss", 6,
      [](double length) {
        return bed(length, [](double s) { return noise(s).high_pass(2500).low_pass(9000).gain(wander(0.75, 1, 4)); })
            .add(rumble(length, 120).gain(swing(0.5, 1, 0.8)), 0, 0.6)
            .add(mains_hum(length, wander(49.6, 50.4, 0.6)), 0, 0.1);
      },
      0.35);
  // The tape's end: the motor running down, and the clunk of the stop.
  shelf.sound(
      "tape_stop",
      [] {
        // Pitch and level sink together, and the clunk at 1.1 seconds covers the last of the
        // motor.
        Wave down = saw(1.2, {{0, 180}, {1.2, 30}}).low_pass(900).gain({{0, 0.25}, {1.1, 0.05}, {1.2, 0}});
        return down.add(click(1300).add(thud(160, 0.12)), 1.1).in(rooms::close);
      },
      0.7);
  shelf.loop(
      "static", 4,
      [](double length) {
        return bed(length,
                   [](double s) { return noise(s).band_pass(2600, 0.4).gain(wander(0.6, 1, 20)).add(crackle(s, 90)); })
            .add(mains_hum(length, 50), 0, 0.08);
      },
      0.6);
}

const Chapter machines{[](Cookbook& book) {
  Shelf shelf{book};
  add_elements(shelf);
  add_current(shelf);
  add_engines(shelf);
  add_house_works(shelf);
  add_interface(shelf);
}};

}  // namespace
}  // namespace encerrado::art::sounds
