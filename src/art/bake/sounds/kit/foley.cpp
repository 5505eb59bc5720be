/*
 * Builds everyday noises from a few physical ideas: things struck, things rubbed, and filtered
 * noise. A struck sound sends a short blow through a bank of modes, while a rubbed one sends a
 * train of slips through the same kind of bank; wood, metal, creaks and squeals differ mainly in
 * the numbers they pass. Air, water, fire and electric sounds shape noise, pulses or saws
 * directly. The last functions take a maker and call it anew for a hit, so its random draws vary
 * within one pattern. Many results are normalized, which lets callers balance them by gain.
 */
#include "art/bake/sounds/kit/foley.h"

namespace encerrado::art::sounds {
namespace {

/// Modes that crowd closer as they rise, as a plate's do. `damping` is how much sooner the high ones die.
std::vector<Mode> plate_modes(double pitch, int count, double spread, double ring, double damping) {
  std::vector<Mode> modes{{pitch, ring}};
  for (int i = 2; i <= count; ++i) {
    // A spread below 1 crowds the modes, while one above 1 pulls them apart: mode 18 at 0.95 lies
    // near 15.6 times the pitch, mode 6 at 1.3 near 10.3. Jitter of 0.3 can't swap neighbours, for
    // 2.3 stays below 2.7.
    const double ratio = std::pow(i + between(-0.3, 0.3), spread);
    modes.push_back(
        {pitch * ratio, about(ring, 0.3) / std::pow(ratio, damping), between(0.4, 1) / std::pow(ratio, 0.2)});
  }
  return modes;
}

Wave blow(double hardness) {
  Wave contact = noise(0.02).decay(std::lerp(0.02, 0.004, hardness));
  // The spike is a click that wakes high and low modes alike, where noise alone would wake them
  // unevenly.
  contact.samples.front() += 3;
  // The extra 0.01 of silence gives the filter room to ring out. Hardness sets the cutoff by
  // ratio: 0 gives 250, 0.5 about 1768 and 1 gives 12500.
  return contact.resize(0.03).low_pass(250 * std::pow(50, hardness));
}

Wave strike(const std::vector<Mode>& modes, double hardness, double contact_noise) {
  Wave contact = blow(hardness).normalize();
  // A copy goes through the modes, so the bare blow is still there to be mixed under the ring.
  return Wave{contact}.resonate(modes).add(contact, 0, contact_noise).normalize();
}

// Each slip is a tiny blow to the body, so `slips` sets how fast it stutters and `modes` what it
// is made of. The same `slips` with other modes gives another material.
Wave rub(double seconds, const Contour& slips, double jitter, const std::vector<Mode>& modes) {
  const Contour unsteady = wander(0.94, 1.06, 11);
  return pulses(
             seconds, [&](double time) { return slips(time) * unsteady(time); }, jitter)
      .gain(wander(0.25, 1, 11))
      .fade(seconds * 0.15, seconds * 0.25)
      .resonate(modes)
      .high_pass(120)
      .drive(1.4);
}

}  // namespace

Wave wood(double pitch, double hardness, double ring) {
  return strike(plate_modes(about(pitch, 0.06), 18, 0.95, ring, 0.6), hardness, 0.5);
}

Wave metal(double pitch, double ring, double hardness) {
  // Less damping than wood, 0.35 against 0.6, lets the high modes ring on, and that is most of
  // what makes it metal.
  return strike(plate_modes(about(pitch, 0.02), 16, 1.08, ring, 0.35), hardness, 0.3);
}

Wave glass(double pitch, double ring) {
  return strike(plate_modes(about(pitch, 0.03), 6, 1.3, ring, 0.5), 1, 0.25);
}

Wave stone(double pitch) {
  // A very short ring and a blow nearly as loud as the modes leave a dry knock.
  return strike(plate_modes(about(pitch), 12, 0.8, 0.045, 0.3), 0.9, 0.9);
}

Wave thud(double pitch, double ring) {
  // The resting pitch is drawn once, on capture; drawn inside the body it would change at every
  // call. A rest of 60 starts at 114 and is down to about 66 after 0.05 seconds.
  const auto sinking = [rest = about(pitch, 0.06)](double time) { return rest * (1 + 0.9 * std::exp(-time * 45)); };
  return sine(ring, sinking)
      .add(noise(ring).low_pass(pitch * 4).normalize(), 0, 0.7)
      .decay(ring)
      .fade(0.002, 0)
      .drive(1.5);
}

Wave click(double pitch) {
  return metal(about(pitch), 0.05).add(wood(pitch / 4, 0.8, 0.05), 0.001, 0.5).normalize();
}

Wave burst(double centre, double ring, double resonance) {
  return noise(ring).band_pass(about(centre), resonance).decay(ring).fade(0.001, 0).normalize();
}

Wave creak(double seconds, const Contour& slips, double pitch) {
  return rub(seconds, slips, 0.025, plate_modes(about(pitch), 14, 0.95, 0.06, 0.45));
}

Wave squeal(double seconds, const Contour& slips, double pitch) {
  // The body rings 0.16 against the creak's 0.06, so slips run together into a tone instead of
  // separate ticks.
  return rub(seconds, slips, 0.015, plate_modes(about(pitch), 10, 1.05, 0.16, 0.4));
}

Wave whine(double seconds, const Contour& slips, double overtone) {
  const Contour unsteady = wander(0.97, 1.03, 7);
  const auto rate = [&](double time) { return slips(time) * unsteady(time); };
  // The band follows the same unsteady rate as the pulses, so it stays on one overtone. The cap of
  // 7000 takes hold above 1000 slips a second when `overtone` is 7.
  return pulses(seconds, rate, 0.01)
      .band_pass([&](double time) { return std::min(rate(time) * overtone, 7000.0); }, 2.5)
      .gain(wander(0.4, 1, 9))
      .fade(seconds * 0.15, seconds * 0.25)
      .high_pass(300)
      .normalize();
}

Wave scrape(double seconds, const Contour& centre, double grains) {
  return noise(seconds)
      .gain(wander(0.05, 0.4, grains / 8))
      .add(crackle(seconds, grains), 0, 2)
      .band_pass(centre, 1.2)
      .fade(seconds * 0.15, seconds * 0.3)
      .drive(1.5);
}

Wave crunch(double seconds, double centre, double grains) {
  // Grains thin out to a sixth by the end, so 3000 a second becomes 500.
  return crackle(seconds, {{0, grains}, {seconds, grains / 6}})
      .band_pass(wander(centre * 0.6, centre * 1.5, 60), 1.5)
      .gain({{0, 1}, {seconds * 0.4, 0.5}, {seconds, 0}})
      .drive(2);
}

Wave cloth(double seconds) {
  return noise(seconds)
      .band_pass(wander(700, 2600, 12), 0.6)
      .gain(wander(0.15, 1, 22))
      .gain(swing(0, 1, 1 / seconds))
      .normalize();
}

Wave whoosh(double seconds, double centre) {
  const Contour swell = swing(0, 1, 1 / seconds);
  // The swell is applied twice, which squares it: half height becomes a quarter, and the rush
  // gathers around its middle.
  return noise(seconds).band_pass(swing(centre / 3, centre, 1 / seconds), 2).gain(swell).gain(swell).normalize();
}

Wave hiss(double seconds, double centre) {
  return noise(seconds).band_pass(wander(centre * 0.9, centre * 1.1, 3), 0.9).gain(wander(0.8, 1, 9)).normalize();
}

Wave rumble(double seconds, double cutoff) {
  return noise(seconds).low_pass(cutoff).high_pass(30).gain(wander(0.5, 1, 4)).normalize();
}

Wave bubble(double pitch) {
  // Lower bubbles ring longer: 0.12 at 450, 0.05 at 1500. The pitch must be above zero.
  const double ring = 0.02 + 45 / pitch;
  return sine(ring, {{0, pitch}, {ring, pitch * 1.9}}).decay(ring).fade(0.001, 0);
}

Wave water(double seconds, double low_pitch, double high_pitch, double bubbles_a_second) {
  Wave flow = hiss(seconds, high_pitch * 1.3).gain(wander(0.1, 0.4, 30));
  for (int i = 0; i < seconds * bubbles_a_second; ++i) {
    // Pitches are drawn evenly by ratio and not by difference, so between 250 and 900 the middle
    // one is about 474. Both ends must be above zero.
    const Wave one = bubble(low_pitch * std::pow(high_pitch / low_pitch, between(0, 1)));
    const double at = between(0, seconds);
    // Squaring makes most bubbles faint, with a few loud ones standing out.
    flow.add(one, at, std::pow(between(0.2, 1), 2));
  }
  return flow.normalize();
}

Wave flames(double seconds) {
  return noise(seconds)
      .low_pass(wander(150, 700, 7))
      .normalize()
      .add(hiss(seconds, 4000).gain(wander(0, 1, 5)), 0, 0.07)
      .add(crackle(seconds, wander(8, 70, 3)).band_pass(wander(900, 5000, 40), 2.5).normalize(), 0, 1.3)
      .normalize();
}

Wave mains_hum(double seconds, const Contour& frequency) {
  // The buzz runs at twice the hum's frequency and follows it, so a motor's run-up bends both.
  Wave buzz = saw(seconds, [&](double time) { return 2 * frequency(time); }).band_pass(2400, 2).gain(wander(0.3, 1, 6));
  return saw(seconds, frequency).low_pass(320, 2).add(buzz, 0, 0.8).normalize();
}

Wave arc(double seconds) {
  return pulses(seconds, 100, 0.12)
      .add(crackle(seconds, wander(200, 4000, 25)))
      .band_pass(wander(1200, 5000, 35), 0.9)
      .gain(wander(0.1, 1, 30))
      .drive(6)
      .fade(0.002, seconds / 3);
}

Wave bounces(int count, double first_gap, const Maker& hit) {
  Wave all = hit();
  double at = 0;
  for (int i = 0; i < count; ++i) {
    // Gaps shrink by 0.66 and levels by 0.62, as with a dropped thing. A first gap of 0.12 puts
    // the rebounds near 0.12, 0.2 and 0.25, after a first hit at full level.
    at += about(first_gap, 0.2) * std::pow(0.66, i);
    const double gain = about(0.55, 0.25) * std::pow(0.62, i);
    all.add(hit(), at, gain);
  }
  return all.normalize();
}

Wave debris(double seconds, int count, const Maker& hit) {
  Wave all;
  for (int i = 0; i < count; ++i) {
    // Squaring pulls hits towards the start, so about half fall in the first quarter. `seconds`
    // bounds where they begin, not where their ringing ends.
    const double late = std::pow(between(0, 1), 2);
    const double gain = between(0.25, 1) * (1 - 0.85 * late);
    all.add(hit(), late * seconds, gain);
  }
  return all.normalize();
}

Wave repeated(int count, double gap, double unevenness, const Maker& hit) {
  Wave all;
  double at = 0;
  for (int i = 0; i < count; ++i) {
    const double gain = about(0.8, 0.25);
    all.add(hit(), at, gain);
    // The unevenness adds up from gap to gap, so later hits can drift off an even beat. The last
    // one starts near (count - 1) * gap.
    at += about(gap, unevenness);
  }
  return all.normalize();
}

}  // namespace encerrado::art::sounds
