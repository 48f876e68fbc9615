// Finds where a recording of a known signal lost, repeated or replaced audio, and which of those
// faults a reference recording of the same sound lacks.
//
//   engine_integrity_check SIGNAL.raw OURS.raw REFERENCE.raw [LABEL]
//   engine_integrity_check --make SECONDS continuous|bursts SIGNAL.raw
//
// All files raw 16-bit little-endian stereo at 44100 Hz. SIGNAL is what was played: noise (which
// every 10 ms stretch of can be found again, also after MP3) in bursts or continuous, silence in
// between. Each recording is walked in 10 ms windows; every sounding window is located in SIGNAL
// near where the previous one was: a jump forward is lost audio, a jump back is audio inserted
// (repeated), a window found nowhere is replaced. Across a silence the recording is placed again
// (a server may shorten silence), unless a burst's own start is missing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kRateHz = 44100;
constexpr int64_t kWindow = kRateHz / 100;    // 10 ms
constexpr double kSoundingRms = 0.01;         // below: silence, placed by nothing
constexpr double kRingingRms = 0.05;          // below, where the signal is silent: the codec's ringing
constexpr double kMatch = 0.6;                // normalised correlation that counts as the same audio
constexpr int64_t kNearSearch = kRateHz / 10; // ±100 ms around the expected place
constexpr int64_t kFarSearch = 2 * kRateHz;   // ±2 s after a silence or a window found nowhere near

struct Glitch {
  const char* szKind; // "lost", "inserted", "replaced"
  double dSignalSeconds;
  double dMs;
};

std::vector<float> ReadFirstChannel(const std::string& strPath)
{
  std::ifstream in(strPath, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> out(bytes.size() / 4);
  for (size_t i = 0; i < out.size(); ++i) {
    int16_t n;
    std::copy_n(bytes.data() + 4 * i, 2, reinterpret_cast<char*>(&n));
    out[i] = static_cast<float>(n / 32768.0);
  }
  return out;
}

double Rms(const std::vector<float>& x, int64_t nAt)
{
  double d = 0;
  for (int64_t k = 0; k < kWindow; ++k)
    d += static_cast<double>(x[static_cast<size_t>(nAt + k)]) * x[static_cast<size_t>(nAt + k)];
  return std::sqrt(d / kWindow);
}

// Before and after the signal there is silence: a window across its start or end matches there.
// The signal's level at a place that may lie beyond either end (silence there).
double SignalRms(const std::vector<float>& signal, int64_t nAt)
{
  double d = 0;
  for (int64_t k = 0; k < kWindow; ++k) {
    const int64_t n = nAt + k;
    if (n >= 0 && n < static_cast<int64_t>(signal.size()))
      d += static_cast<double>(signal[static_cast<size_t>(n)]) * signal[static_cast<size_t>(n)];
  }
  return std::sqrt(d / kWindow);
}

double Correlation(const std::vector<float>& signal, int64_t nSignalAt, const std::vector<float>& rec,
                   int64_t nRecAt)
{
  const auto nSignal = static_cast<int64_t>(signal.size());
  if (nSignalAt + kWindow <= 0 || nSignalAt >= nSignal)
    return 0.0;
  double dDot = 0, dA = 0, dB = 0;
  for (int64_t k = 0; k < kWindow; ++k) {
    const int64_t n = nSignalAt + k;
    const double a = n >= 0 && n < nSignal ? signal[static_cast<size_t>(n)] : 0.0;
    const double b = rec[static_cast<size_t>(nRecAt + k)];
    dDot += a * b;
    dA += a * a;
    dB += b * b;
  }
  return dA > 0 && dB > 0 ? dDot / std::sqrt(dA * dB) : 0.0;
}

// The offset (signal position - recording position) in [nFrom, nTo] where the window matches best.
std::pair<int64_t, double> Search(const std::vector<float>& signal, const std::vector<float>& rec,
                                  int64_t nRecAt, int64_t nFrom, int64_t nTo)
{
  std::pair<int64_t, double> best{nFrom, -1.0};
  for (int64_t nOffset = nFrom; nOffset <= nTo; ++nOffset) {
    const double c = Correlation(signal, nRecAt + nOffset, rec, nRecAt);
    if (c > best.second)
      best = {nOffset, c};
  }
  return best;
}

std::vector<Glitch> Analyse(const std::vector<float>& signal, const std::vector<float>& rec,
                            double* pMedianMatch)
{
  std::vector<Glitch> glitches;
  std::vector<double> matches;
  bool bPlaced = false;
  bool bAfterSilence = true;
  int64_t nOffset = 0;
  int64_t nReplacedStart = -1;
  const auto EndReplaced = [&](int64_t nRecAt) {
    if (nReplacedStart >= 0)
      glitches.push_back({"replaced", static_cast<double>(nReplacedStart + nOffset) / kRateHz,
                          1000.0 * static_cast<double>(nRecAt - nReplacedStart) / kRateHz});
    nReplacedStart = -1;
  };
  for (int64_t nAt = 0; nAt + kWindow <= static_cast<int64_t>(rec.size()); nAt += kWindow) {
    if (Rms(rec, nAt) < kSoundingRms) {
      // Silence where the signal sounds is a dropout, judged once the sound resumes.
      if (bPlaced && !bAfterSilence && SignalRms(signal, nAt + nOffset) >= kSoundingRms) {
        if (nReplacedStart < 0)
          nReplacedStart = nAt;
        continue;
      }
      EndReplaced(nAt);
      bAfterSilence = true;
      continue;
    }
    // The encoder's ringing after sound that stops at once: faint sound where the signal is silent.
    if (bPlaced && !bAfterSilence && SignalRms(signal, nAt + nOffset) < kSoundingRms &&
        Rms(rec, nAt) < kRingingRms) {
      EndReplaced(nAt);
      bAfterSilence = true;
      continue;
    }
    double c = bPlaced ? Correlation(signal, nAt + nOffset, rec, nAt) : 0.0;
    if (c >= kMatch && !bAfterSilence) {
      EndReplaced(nAt);
      matches.push_back(c);
      continue;
    }
    const int64_t nReach = !bPlaced ? 0 : (bAfterSilence || nReplacedStart >= 0) ? kFarSearch : kNearSearch;
    // Not placed yet: the signal begins with sound, so the recording's first sound is its start.
    auto [nBest, dBest] = bPlaced ? Search(signal, rec, nAt, nOffset - nReach, nOffset + nReach)
                                  : Search(signal, rec, nAt, -nAt - kWindow, -nAt + kRateHz);
    if (dBest < kMatch && nReach == kNearSearch)
      std::tie(nBest, dBest) = Search(signal, rec, nAt, nOffset - kFarSearch, nOffset + kFarSearch);
    if (dBest < kMatch) {
      if (nReplacedStart < 0)
        nReplacedStart = nAt;
      bAfterSilence = false;
      continue;
    }
    matches.push_back(dBest);
    const int64_t nSignalAt = nAt + nBest;
    if (bAfterSilence || !bPlaced) {
      // A burst's start: fine when the signal was silent just before it.
      const bool bStartMissing = nSignalAt >= kWindow && Rms(signal, nSignalAt - kWindow) >= kSoundingRms;
      if (bStartMissing) {
        int64_t nOnset = nSignalAt;
        while (nOnset >= kWindow && Rms(signal, nOnset - kWindow) >= kSoundingRms)
          nOnset -= kWindow;
        glitches.push_back({"lost", static_cast<double>(nOnset) / kRateHz,
                            1000.0 * static_cast<double>(nSignalAt - nOnset) / kRateHz});
      }
    } else if (nBest != nOffset) {
      const int64_t nJump = nBest - nOffset;
      // Junk of the length the signal went back by was inserted, nothing of the signal replaced.
      if (nReplacedStart >= 0 && std::abs(nAt - nReplacedStart + nJump) <= kRateHz / 1000) {
        glitches.push_back({"inserted", static_cast<double>(nReplacedStart + nOffset) / kRateHz,
                            1000.0 * static_cast<double>(nAt - nReplacedStart) / kRateHz});
        nReplacedStart = -1;
      } else {
        glitches.push_back({nJump > 0 ? "lost" : "inserted", static_cast<double>(nAt + nOffset) / kRateHz,
                            1000.0 * static_cast<double>(std::abs(nJump)) / kRateHz});
      }
    }
    EndReplaced(nAt);
    nOffset = nBest;
    bPlaced = true;
    bAfterSilence = false;
  }
  EndReplaced(static_cast<int64_t>(rec.size()));
  std::sort(matches.begin(), matches.end());
  *pMedianMatch = matches.empty() ? 0.0 : matches[matches.size() / 2];
  return glitches;
}

void Print(const std::string& strLabel, const std::vector<Glitch>& glitches, double dSeconds,
           double dMedianMatch)
{
  double dTotal = 0, dLongest = 0;
  int nLost = 0, nInserted = 0, nReplaced = 0;
  for (const Glitch& g : glitches) {
    dTotal += g.dMs;
    dLongest = std::max(dLongest, g.dMs);
    nLost += std::string(g.szKind) == "lost";
    nInserted += std::string(g.szKind) == "inserted";
    nReplaced += std::string(g.szKind) == "replaced";
  }
  std::printf("%-28s %7.1f s recorded: %3zu glitches, %8.1f ms in all, longest %7.1f ms"
              " (lost %d, inserted %d, replaced %d); median match %.3f\n",
              strLabel.c_str(), dSeconds, glitches.size(), dTotal, dLongest, nLost, nInserted, nReplaced,
              dMedianMatch);
}

// Low-passed noise (it survives MP3 well), the same every time; bursts: 3 s of it, 2 s of silence.
int MakeSignal(double dSeconds, bool bBursts, const std::string& strPath)
{
  std::ofstream out(strPath, std::ios::binary);
  uint32_t nState = 12345;
  double dLow1 = 0, dLow2 = 0;
  const auto nFrames = static_cast<int64_t>(dSeconds * kRateHz);
  std::vector<int16_t> frame(2);
  for (int64_t n = 0; n < nFrames; ++n) {
    nState = nState * 1664525u + 1013904223u;
    const double dWhite = static_cast<double>(nState >> 8) / (1u << 24) * 2.0 - 1.0;
    dLow1 += 0.35 * (dWhite - dLow1);
    dLow2 += 0.35 * (dLow1 - dLow2);
    const bool bOn = !bBursts || (n % (5 * kRateHz)) < 3 * kRateHz;
    const auto nValue =
        static_cast<int16_t>(bOn ? std::lround(std::clamp(dLow2 * 1.6, -1.0, 1.0) * 20000.0) : 0);
    frame[0] = nValue;
    frame[1] = nValue;
    out.write(reinterpret_cast<const char*>(frame.data()), 4);
  }
  return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
  if (argc == 5 && std::string(argv[1]) == "--make")
    return MakeSignal(std::atof(argv[2]), std::string(argv[3]) == "bursts", argv[4]);
  if (argc < 4) {
    std::fprintf(stderr, "usage: engine_integrity_check SIGNAL.raw OURS.raw REFERENCE.raw [LABEL]\n");
    return 2;
  }
  const std::string strLabel = argc > 4 ? argv[4] : "recording";
  const std::vector<float> signal = ReadFirstChannel(argv[1]);
  const std::vector<float> ours = ReadFirstChannel(argv[2]);
  const std::vector<float> reference = ReadFirstChannel(argv[3]);
  if (signal.empty() || ours.empty() || reference.empty()) {
    std::fprintf(stderr, "engine_integrity_check: an input is empty\n");
    return 1;
  }
  double dOursMatch = 0, dRefMatch = 0;
  const std::vector<Glitch> oursGlitches = Analyse(signal, ours, &dOursMatch);
  const std::vector<Glitch> refGlitches = Analyse(signal, reference, &dRefMatch);
  Print(strLabel + ", calderwave-record", oursGlitches, static_cast<double>(ours.size()) / kRateHz,
        dOursMatch);
  Print(strLabel + ", parec", refGlitches, static_cast<double>(reference.size()) / kRateHz, dRefMatch);
  for (const Glitch& g : refGlitches)
    std::printf("  parec:     %-8s %7.1f ms at %.3f s of the signal\n", g.szKind, g.dMs, g.dSignalSeconds);
  int nOnlyOurs = 0;
  for (const Glitch& g : oursGlitches) {
    const bool bShared = std::any_of(refGlitches.begin(), refGlitches.end(), [&g](const Glitch& r) {
      return std::abs(r.dSignalSeconds - g.dSignalSeconds) < 0.05;
    });
    if (bShared)
      continue;
    ++nOnlyOurs;
    std::printf("  ours only: %-8s %7.1f ms at %.3f s of the signal\n", g.szKind, g.dMs, g.dSignalSeconds);
  }
  std::printf("%s: %d glitch(es) of ours that parec lacks (goal 0)\n", strLabel.c_str(), nOnlyOurs);
  return 0;
}
