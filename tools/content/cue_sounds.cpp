#include "cue_sounds.h"

#include <cmath>
#include <numbers>
#include <random>

namespace facets::content {
namespace {

constexpr int kRate = 22050;

SoundClip silence(double seconds) {
  SoundClip clip;
  clip.sampleRate = kRate;
  clip.samples.assign(std::size_t(seconds * kRate), 0.0f);
  return clip;
}

// A soft bell: a sine and a quieter octave, a quick attack and a decay.
void bell(SoundClip& clip, double at, double hz, double length, double loud) {
  const std::size_t start = std::size_t(at * kRate);
  const std::size_t count = std::size_t(length * kRate);
  for (std::size_t k = 0; k < count && start + k < clip.samples.size(); ++k) {
    const double t = double(k) / kRate;
    const double attack = std::min(1.0, t / 0.006);
    const double envelope = attack * std::exp(-t * 5.0 / length);
    const double w = 2 * std::numbers::pi * hz * t;
    clip.samples[start + k] += float(loud * envelope * (std::sin(w) + 0.25 * std::sin(2 * w)));
  }
}

// A gentle falling "uh-oh": two round low tones sliding down.
void hum(SoundClip& clip, double at, double from, double to, double length, double loud) {
  const std::size_t start = std::size_t(at * kRate);
  const std::size_t count = std::size_t(length * kRate);
  double phase = 0;
  for (std::size_t k = 0; k < count && start + k < clip.samples.size(); ++k) {
    const double t = double(k) / kRate;
    const double hz = from + (to - from) * t / length;
    phase += 2 * std::numbers::pi * hz / kRate;
    const double envelope = std::sin(std::numbers::pi * t / length);
    clip.samples[start + k] += float(loud * envelope * (std::sin(phase) + 0.15 * std::sin(3 * phase)));
  }
}

// A page's swish: noise through a band that sweeps up, rising and falling.
void swish(SoundClip& clip, double length, double loud) {
  std::mt19937 noise(7);
  std::uniform_real_distribution<double> white(-1, 1);
  const std::size_t count = std::size_t(length * kRate);
  double low = 0, band = 0;
  for (std::size_t k = 0; k < count && k < clip.samples.size(); ++k) {
    const double t = double(k) / kRate;
    const double hz = 600 + 3400 * t / length;
    const double f = 2 * std::sin(std::numbers::pi * hz / kRate);
    const double x = white(noise);
    const double high = x - low - 0.7 * band;
    band += f * high;
    low += f * band;
    const double envelope = std::pow(std::sin(std::numbers::pi * t / length), 2);
    clip.samples[k] += float(loud * envelope * band);
  }
}

}  // namespace

std::vector<CueSound> cueSounds() {
  std::vector<CueSound> out;
  {  // two notes up: C6, G6
    SoundClip c = silence(0.45);
    bell(c, 0.0, 1046.5, 0.18, 0.35);
    bell(c, 0.09, 1568.0, 0.34, 0.4);
    out.push_back({"right", std::move(c)});
  }
  {  // a soft "uh-oh", never harsh
    SoundClip c = silence(0.5);
    hum(c, 0.0, 392.0, 370.0, 0.2, 0.4);
    hum(c, 0.22, 330.0, 262.0, 0.26, 0.4);
    out.push_back({"wrong", std::move(c)});
  }
  {  // a little fanfare: C5 E5 G5 and a held C6
    SoundClip c = silence(1.1);
    const double notes[] = {523.25, 659.25, 783.99};
    for (int k = 0; k < 3; ++k) bell(c, 0.11 * k, notes[k], 0.25, 0.3);
    bell(c, 0.33, 1046.5, 0.75, 0.35);
    bell(c, 0.33, 783.99, 0.75, 0.2);
    out.push_back({"stamp", std::move(c)});
  }
  {
    SoundClip c = silence(0.28);
    swish(c, 0.28, 0.5);
    out.push_back({"page", std::move(c)});
  }
  return out;
}

}  // namespace facets::content
