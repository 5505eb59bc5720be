// Hearts, breath and screams.

#include "art/bake/sounds/kit/foley.h"
#include "art/bake/sounds/kit/instruments.h"
#include "art/bake/sounds/kit/shelf.h"
#include "art/bake/sounds/kit/throat.h"

namespace encerrado::art::sounds {
namespace {

using namespace vowels;

/// Up to `pitch` at once, held, and falling as the breath runs out.
Wave scream(double seconds, double pitch, double size) {
  // The attack takes a fixed 0.12 seconds while the later points scale with the length, so
  // `seconds` must stay above about 0.22 or the points fall out of order. For 1.9 seconds at 880
  // the pitch goes from 528 to 880 at 0.12, near 933 at 1.05, 748 at 1.62 and 484 at the end.
  const Contour rise_and_fall{{0, pitch * 0.6},
                              {0.12, pitch},
                              {seconds * 0.55, about(pitch * 1.06, 0.04)},
                              {seconds * 0.85, pitch * 0.85},
                              {seconds, pitch * 0.55}};
  return cry({seconds, rise_and_fall, eh, ah, 0.85, size});
}

// Three throats of different size scream as one: the lower gives weight and the higher an edge.
// Both start a little late, and driving the sum rather than the parts fuses them.
Wave roar(double seconds) {
  return scream(seconds, 290, 1.08)
      .add(scream(seconds, 104, 1.35), 0.02, 0.8)
      .add(scream(seconds * 0.9, 610, 0.95), 0.05, 0.3)
      .drive(1.6);
}

// The breath starts halfway through and lasts 1.2 times as long, so the whole takes 1.7 times
// `seconds`: a grunt of 0.36 ends at about 0.61.
Wave grunt(double seconds, double pitch, double size) {
  return cry({seconds, {{0, pitch}, {seconds * 0.2, pitch * 1.25}, {seconds, pitch * 0.65}}, ah, uh, 0.6, size})
      .add(breath(seconds * 1.2, uh, oo), seconds * 0.5, 0.25);
}

/// Short falling sobs, a catch of the breath, and a long wail.
Wave weeping(double pitch, double size) {
  // The parts are timed to follow one another: the last sob starts near 0.72, the catch comes at
  // 1.05, and the wail runs from 1.5 to 2.9. Lengthening one means moving those after it.
  Wave sobs = repeated(4, 0.24, 0.15, [=] {
    return cry({0.17, {{0, about(pitch * 1.15, 0.05)}, {0.17, pitch * 0.9}}, uh, oo, 0.15, size})
        .add(breath(0.2, uh, uh), 0, 0.3);
  });
  // Multiplied into the wail's pitch, this shakes it by 3% either way without changing its course.
  const Contour tremble = swing(0.97, 1.03, 6.5);
  const Contour wail{{0, pitch}, {0.3, about(pitch * 1.4)}, {1.4, pitch * 0.85}};
  return sobs.add(breath(0.4, eh, ee), 1.05, 0.4)
      .add(cry({1.4, [=](double time) { return wail(time) * tremble(time); }, oh, oo, 0.2, size}), 1.5, 0.9);
}

/// One blow of the heart: the chest's thump, which small speakers can still give, over a deep shake.
Wave heart_valves(double pitch, double ring) {
  // For a pitch of 50 the layers sit at 50, 120 and 200. The low-pass comes last, so it also dulls
  // the overtones that `drive` adds.
  return thud(pitch, ring)
      .add(thud(pitch * 2.4, ring * 0.6), 0.003, 0.9)
      .add(burst(pitch * 4, ring * 0.45, 1.4), 0, 0.5)
      .drive(2.6)
      .low_pass(900);
}

/// Lub, long and low; then dub, shorter, higher and sharper.
Wave heartbeat() {
  return heart_valves(about(50, 0.03), 0.2).add(heart_valves(about(68, 0.03), 0.12), about(0.27, 0.03), 0.75);
}

void add_player(Shelf& shelf) {
  shelf.loop(
      "heartbeat", 3.2,
      [](double length) {
        Wave beats;
        // Beats are 0.8 apart in a loop of 3.2, or 75 a minute. The jitter is added to a fixed
        // grid, so it doesn't pile up from beat to beat.
        for (int i = 0; i < 4; ++i) beats.add(heartbeat(), i * length / 4 + between(-0.012, 0.012));
        return beats.in(rooms::close);
      },
      1.15);
  shelf.loop(
      "breathing", 4.5,
      [](double length) {
        // The second breath starts at 0.6 and ends at 1.35, which leaves 0.15 of rest in a slot of
        // 1.5.
        return repeated(3, length / 3, 0.04,
                        [] { return breath(0.55, oh, eh).gain(0.6).add(breath(0.75, ah, oo), 0.6); });
      },
      0.45);
  shelf.takes("hurt", 4, [] { return grunt(about(0.36, 0.25), about(175, 0.15), 1).in(rooms::close); });
  shelf.sound(
      "fall_hurt",
      [] {
        return thud(58, 0.4)
            .add(wood(90))
            .add(crunch(0.09, 1700, 1500), 0.03)
            .add(grunt(0.7, 190, 1), 0.12, 0.7)
            .in(rooms::house);
      },
      1.3);
  shelf.sound(
      "death",
      [] {
        // The fast, deep wander in loudness breaks the voice into a rattle.
        Wave last_breath = cry({1.1, {{0, 110}, {1.1, 45}}, uh, oh, 0.9})
                               .gain(wander(0.1, 1, 25))
                               .add(water(1, 150, 450, 35).fade(0.1, 0.6), 0, 0.4);
        // The last breath takes over at 0.8, just as the scream ends, and the body drops at 1.3
        // while that breath is still going.
        return scream(0.8, 300, 1)
            .add(last_breath, 0.8, 0.45)
            .add(thud(60, 0.4).add(wood(95, 0.4)), 1.3, 0.7)
            .in(rooms::house);
      },
      1.2);
  shelf.sound("cough", [] {
    const auto hack = [] {
      return burst(600, 0.2).add(breath(0.25, uh, oh), 0, 0.6).add(grunt(0.14, 150, 1), 0.04, 0.6);
    };
    // Three coughs, a gasp from 0.95 to 1.55, then three more from 1.6.
    return repeated(3, 0.27, 0.15, hack)
        .add(breath(0.6, oh, ee), 0.95, 0.35)
        .add(repeated(3, 0.3, 0.2, hack), 1.6, 0.8)
        .in(rooms::close);
  });
  shelf.sound(
      "wake_gasp",
      [] {
        return breath(0.5, ah, eh)
            .add(cry({0.3, {{0, 190}, {0.3, 280}}, ah, eh, 0.7}), 0.08, 0.15)
            .add(breath(1.2, ah, oo), 0.8, 0.6)
            .add(cloth(0.8), 0.2, 0.15)
            .in(rooms::close);
      },
      0.7);
}

void add_psychopath(Shelf& shelf) {
  shelf.sound("psychopath_scream", [] { return roar(1.7).in(rooms::cellar); }, 1.6);
  shelf.sound("psychopath_laugh", [] {
    Wave laugh;
    for (int i = 0; i < 7; ++i) {
      // The laugh runs down as it goes: the pitch falls from 150 to about 97 at the seventh "ha",
      // which is also the long one.
      const double pitch = 150 * std::pow(0.93, i);
      const double length = i == 6 ? 0.7 : 0.17;
      Wave ha = breath(0.12, ah, ah)
                    .gain(0.35)
                    .add(cry({length, {{0, pitch * 1.15}, {length, pitch * 0.8}}, ah, uh, 0.55, 1.15}), 0.05);
      // The squared term widens the gaps from 0.235 to 0.285, so the last "ha" lands at 1.56 with
      // a level of 0.58.
      laugh.add(ha, i * 0.23 + i * i * 0.005, 1 - 0.07 * i);
    }
    return laugh.in(rooms::cellar);
  });
  shelf.takes(
      "psychopath_hurt", 3,
      [] { return grunt(about(0.6, 0.2), about(135), 1.15).add(grunt(0.6, 70, 1.35), 0, 0.6).in(rooms::house); }, 1.3);
  shelf.loop(
      "psychopath_breath", 7.2,
      [](double length) {
        // One breath in and out lasts 3.25 seconds, which leaves a short pause in its slot of 3.6.
        // The rattle rides on the second breath alone.
        const auto wheeze = [] {
          Wave rattle = cry({1.6, {{0, 52}, {1.6, 38}}, oh, oo, 0.9, 1.25}).fade(0.4, 0);
          return breath(1.3, oo, eh).gain(0.6).add(breath(1.8, uh, oo).add(rattle, 0, 0.4), 1.45);
        };
        return repeated(2, length / 2, 0.03, wheeze).in(rooms::close);
      },
      0.55);
  shelf.sound(
      "vent_kill",
      [] {
        Wave struggle = debris(1.2, 9, [] { return metal(between(70, 160), 0.5, 0.7).add(thud(65)); });
        // The crunch at 0.7 cuts into the roar, and the other voice answers 0.05 later and
        // outlasts it.
        return roar(1.2)
            .add(struggle, 0.1)
            .add(crunch(0.2, 1500, 3000), 0.7)
            .add(scream(0.7, 330, 1), 0.75, 0.6)
            .in(rooms::duct);
      },
      1.6);
}

Wave bark() {
  // Drawn once, so the three points below keep their proportions: 330 gives 231, 429 and 198.
  const double pitch = about(330, 0.08);
  return cry({0.19, {{0, pitch * 0.7}, {0.04, pitch * 1.3}, {0.19, pitch * 0.6}}, ah, oo, 0.9, 1.05})
      .add(burst(420, 0.14, 2), 0, 0.7)
      .drive(2);
}

void add_others(Shelf& shelf) {
  shelf.sound("woman_sob", [] { return weeping(340, 0.85).in(rooms::house); }, 0.8);
  shelf.sound("woman_scream", [] { return scream(1.9, 880, 0.8).in(rooms::cellar); }, 1.4);
  shelf.loop(
      "child_cry", 7.4,
      [](double length) {
        // One weeping lasts about 2.9 seconds against a slot of 3.7, so there is a silence before
        // the next.
        return repeated(2, length / 2, 0.05, [] { return weeping(about(450), 0.74); }).in(rooms::house);
      },
      0.7);
  shelf.loop(
      "whispers", 9,
      [](double /*length*/) {
        Wave crowd;
        // Five lines start 1.8 apart and so fill the loop's 9 seconds, which this code doesn't
        // read from its argument. Adding or dropping a line means changing that 9 as well.
        double at = 0;
        for (const char* words : {"she is still inside the walls", "hush, he listens, he listens",
                                  "six nights, six stones", "stay with us, stay, stay", "nobody leaves this house"}) {
          Wave voice = whispered(speech(words, "en", Speaker::woman, 120));
          // The plain voice is mixed in before the next call's arguments are worked out, so it
          // goes in forwards before `reverse` is applied. The slowed, backward echo comes halfway
          // to the next line.
          crowd.add(voice, at).add(voice.reverse().speed(0.8), at + 0.9, 0.5);
          at += 1.8;
        }
        return crowd.in(rooms::hall);
      },
      0.6);
  shelf.loop(
      "dog_bark", 6,
      [](double /*length*/) {
        Wave growl = cry({1.3, wander(62, 85, 5), oh, uh, 1, 1.1}).gain(swing(0.4, 1, 24)).fade(0.3, 0);
        return repeated(3, 0.36, 0.12, bark)
            .add(growl, 1.4, 0.3)
            .add(repeated(2, 0.33, 0.1, bark), 2.9)
            .add(bark(), 4.4, 0.8)
            .in({0.07, 1, 2500, 0.2});
      },
      1.2);
  shelf.takes(
      "screamer", 3,
      [] {
        // Drawn once and shared by the voices and the strings, so they all die together.
        const double length = about(1.5, 0.15);
        Wave shriek = scream(length, between(720, 1050), 0.8)
                          .add(scream(length, between(430, 560), 0.9), 0, 0.7)
                          .add(roar(length), 0, 0.6);
        // 86 and 87 are a semitone apart and 92 is a tritone above the lowest, a chord with no
        // rest in it. The 0.005 fade lets it hit almost at once.
        for (const double key : {86, 87, 92}) shriek.add(strings(key, length, -2).fade(0.005, length * 0.7), 0, 0.35);
        return shriek.add(boom(), 0, 1.1).add(metal(420, 1.2), 0, 0.6).drive(1.8).in(rooms::cellar);
      },
      1.8);
}

// One shelf is passed by reference through the three groups, so they all fill the same cookbook.
const Chapter creatures{[](Cookbook& book) {
  Shelf shelf{book};
  add_player(shelf);
  add_psychopath(shelf);
  add_others(shelf);
}};

}  // namespace
}  // namespace encerrado::art::sounds
