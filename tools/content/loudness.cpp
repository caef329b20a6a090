#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>
#include <vector>

namespace facets::content::loudness {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double step(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K weighting, for any sample rate.
std::vector<double> kWeighted(const SoundClip& clip) {
  const double fs = clip.sampleRate;
  double K = std::tan(std::numbers::pi * 1681.974450955533 / fs);
  const double Q1 = 0.7071752369554196;
  const double Vh = std::pow(10.0, 3.999843853973347 / 20);
  const double Vb = std::pow(Vh, 0.4996667741545416);
  double a0 = 1 + K / Q1 + K * K;
  Biquad shelf{(Vh + Vb * K / Q1 + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q1 + K * K) / a0,
               2 * (K * K - 1) / a0, (1 - K / Q1 + K * K) / a0};
  K = std::tan(std::numbers::pi * 38.13547087602444 / fs);
  const double Q2 = 0.5003270373238773;
  a0 = 1 + K / Q2 + K * K;
  Biquad highPass{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q2 + K * K) / a0};
  std::vector<double> out(clip.samples.size());
  for (std::size_t n = 0; n < out.size(); ++n) out[n] = highPass.step(shelf.step(clip.samples[n]));
  return out;
}

double lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

void limit(std::vector<float>& s, int sampleRate, double ceiling) {
  const std::size_t ahead = std::size_t(sampleRate * 0.005);
  const double release = std::exp(-1.0 / (sampleRate * 0.06));
  // The gain each sample needs, then its smallest over the window ahead.
  std::vector<double> need(s.size());
  for (std::size_t n = 0; n < s.size(); ++n) {
    const double a = std::fabs(s[n]);
    need[n] = a > ceiling ? ceiling / a : 1.0;
  }
  std::vector<double> least(s.size());
  std::deque<std::size_t> window;  // indexes of increasing need
  for (std::size_t n = s.size() + ahead; n-- > 0;) {
    if (n < s.size()) {
      while (!window.empty() && need[window.back()] >= need[n]) window.pop_back();
      window.push_back(n);
    }
    while (!window.empty() && window.front() > n + ahead) window.pop_front();
    if (n < s.size()) least[n] = need[window.front()];
  }
  double gain = 1;
  for (std::size_t n = 0; n < s.size(); ++n) {
    gain = least[n] < gain ? least[n] : least[n] + (gain - least[n]) * release;
    s[n] = float(std::clamp(s[n] * gain, -ceiling, ceiling));
  }
}

}  // namespace

double integrated(const SoundClip& clip) {
  const std::vector<double> y = kWeighted(clip);
  if (y.empty()) return -std::numeric_limits<double>::infinity();
  const std::size_t block = std::min(y.size(), std::size_t(clip.sampleRate * 0.4));
  const std::size_t hop = std::max<std::size_t>(1, block / 4);
  std::vector<double> blocks;
  for (std::size_t start = 0; start + block <= y.size(); start += hop) {
    double sum = 0;
    for (std::size_t n = start; n < start + block; ++n) sum += y[n] * y[n];
    blocks.push_back(sum / double(block));
  }
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double z : blocks)
      if (z > 0 && lufs(z) > gate) sum += z, ++count;
    return count ? sum / count : 0.0;
  };
  const double absolute = gatedMean(-70);
  if (absolute <= 0) return -std::numeric_limits<double>::infinity();
  const double relative = gatedMean(lufs(absolute) - 10);
  return relative > 0 ? lufs(relative) : lufs(absolute);
}

double peakDb(const SoundClip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return 20 * std::log10(double(peak));
}

void level(SoundClip& clip, double target, double ceiling) {
  const std::vector<float> original = clip.samples;
  double gainDb = target - integrated(clip);
  if (!std::isfinite(gainDb)) return;
  for (int round = 0; round < 4; ++round) {
    const float gain = float(std::pow(10.0, gainDb / 20));
    for (std::size_t n = 0; n < original.size(); ++n) clip.samples[n] = original[n] * gain;
    limit(clip.samples, clip.sampleRate, ceiling);
    const double miss = target - integrated(clip);
    if (std::fabs(miss) < 0.1) break;
    gainDb += miss;
  }
}

}  // namespace facets::content::loudness
