#pragma once

#include "art/bake/sounds/kit/wave.h"

// The small noises that effects are built from. Each peaks at about 1, and no two calls give quite the same.
namespace encerrado::art::sounds {

// Things struck. `pitch` is the lowest mode; `hardness`, in 0..1, is that of what strikes.
Wave wood(double pitch, double hardness = 0.6, double ring = 0.2);
Wave metal(double pitch, double ring, double hardness = 0.9);
Wave glass(double pitch, double ring = 0.5);
Wave stone(double pitch);
/// The weight behind a blow.
Wave thud(double pitch, double ring = 0.25);
/// A small part of a mechanism falling into place.
Wave click(double pitch);
/// A short rush of noise that dies away.
Wave burst(double centre, double ring, double resonance = 0.7);

// Things rubbed. `slips` is how often a second they stick and slip: tens groan, hundreds squeal.
Wave creak(double seconds, const Contour& slips, double pitch);
Wave squeal(double seconds, const Contour& slips, double pitch);
/// The slips' own overtones around the `overtone`th, which glide with them where a squeal rings at fixed pitches.
Wave whine(double seconds, const Contour& slips, double overtone);
Wave scrape(double seconds, const Contour& centre, double grains = 400);
/// Grit, paper or splinters.
Wave crunch(double seconds, double centre, double grains);
Wave cloth(double seconds);

// Air, water, fire and current.
Wave whoosh(double seconds, double centre);
Wave hiss(double seconds, double centre);
Wave rumble(double seconds, double cutoff);
Wave bubble(double pitch);
Wave water(double seconds, double low_pitch, double high_pitch, double bubbles_a_second);
Wave flames(double seconds);
Wave mains_hum(double seconds, const Contour& frequency);
Wave arc(double seconds);

using Maker = std::function<Wave()>;

/// A first hit and `count` more, each sooner and fainter.
Wave bounces(int count, double first_gap, const Maker& hit);
/// Hits at random times, thinning out and growing fainter, as debris falls.
Wave debris(double seconds, int count, const Maker& hit);
/// Hits at nearly even intervals.
Wave repeated(int count, double gap, double unevenness, const Maker& hit);

}  // namespace encerrado::art::sounds
