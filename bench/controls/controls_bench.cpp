// Run: build-<dir>/bench/controls/controls_bench  (offscreen Qt platform; no display needed)
#include "CPeakMeterCtrl.h"
#include "CSpectrumAnalyzer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRateHz = 44100;
constexpr int kBlockFrames = kRateHz * 80 / 1000; // 3528 frames: one 80 ms block
constexpr int kTransformSize = 4096;              // the block's frames rounded up to a power of two
constexpr double kBlocksPerSecond = 1000.0 / 80.0;

// 80 ms of 16-bit stereo that looks like music: a few tones and some noise.
std::vector<uint8_t> MakeBlock()
{
  std::mt19937 rng(11);
  std::normal_distribution<double> noise(0.0, 800.0);
  std::vector<uint8_t> vecBytes;
  vecBytes.reserve(kBlockFrames * 4);
  for (int i = 0; i < kBlockFrames; ++i) {
    const double t = static_cast<double>(i) / kRateHz;
    const double d = 6000.0 * std::sin(2 * M_PI * 110.0 * t) + 3000.0 * std::sin(2 * M_PI * 440.0 * t) +
                     1500.0 * std::sin(2 * M_PI * 2500.0 * t) + noise(rng);
    const auto n = static_cast<int16_t>(std::lround(std::clamp(d, -32768.0, 32767.0)));
    for (int c = 0; c < 2; ++c) {
      vecBytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(n) & 0xFF));
      vecBytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(n) >> 8));
    }
  }
  return vecBytes;
}

const std::vector<uint8_t>& Block()
{
  static const std::vector<uint8_t> vecBlock = MakeBlock();
  return vecBlock;
}

void BM_AnalyzeBlock(benchmark::State& state)
{
  CSpectrumAnalyzer analyzer;
  analyzer.Prepare();
  const AudioBlockView block{AudioFormat{2, 16, kRateHz}, 1, static_cast<int32_t>(Block().size()), Block()};
  for (auto _ : state) {
    benchmark::DoNotOptimize(analyzer.AnalyzeBlock(block));
    benchmark::DoNotOptimize(analyzer.BandLevels().data());
  }
}
BENCHMARK(BM_AnalyzeBlock);

// The reference: the first channel converted and transformed by FFTW's real transform of the
// analysis's size, with a measured plan.
void BM_FftwRealTransform(benchmark::State& state)
{
  float* pIn = fftwf_alloc_real(kTransformSize);
  fftwf_complex* pOut = fftwf_alloc_complex(kTransformSize / 2 + 1);
  fftwf_plan plan = fftwf_plan_dft_r2c_1d(kTransformSize, pIn, pOut, FFTW_MEASURE);
  const uint8_t* pBytes = Block().data();
  for (auto _ : state) {
    for (int i = 0; i < kBlockFrames; ++i)
      pIn[i] = static_cast<int16_t>(static_cast<uint16_t>(pBytes[4 * i] | (pBytes[4 * i + 1] << 8)));
    for (int i = kBlockFrames; i < kTransformSize; ++i)
      pIn[i] = 0.0f;
    fftwf_execute(plan);
    benchmark::DoNotOptimize(pOut);
  }
  fftwf_destroy_plan(plan);
  fftwf_free(pOut);
  fftwf_free(pIn);
}
BENCHMARK(BM_FftwRealTransform);

// One frame of the main window's meter (485 x 127 pixels, 18 bands of 9 cells, grid on).
void BM_MeterFrame(benchmark::State& state)
{
  CPeakMeterCtrl meter;
  meter.resize(485, 127);
  meter.SetMeterBands(18, 9);
  meter.SetBackgroundColor(QColor(0, 0, 0));
  meter.ShowGrid(true);
  std::array<int32_t, 31> anLevels{};
  for (std::size_t i = 0; i < anLevels.size(); ++i)
    anLevels[i] = static_cast<int32_t>(i * 37 % 101);
  meter.SetData(anLevels, 0);
  QImage img(485, 127, QImage::Format_RGB32);
  for (auto _ : state) {
    meter.PaintFrame(img);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_MeterFrame);

// The reference for the meter: one plain fill of the same image.
void BM_ImageFill(benchmark::State& state)
{
  QImage img(485, 127, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&img);
    painter.fillRect(img.rect(), QColor(0, 0, 0));
    painter.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_ImageFill);

// Keeps the CPU time per iteration of every run, for the ratios printed at the end.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& vecRuns) override
  {
    // With repetitions the median of each benchmark is kept; a single run is kept as it is.
    for (const Run& run : vecRuns) {
      const std::string& strName = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !m_setMedianSeen.count(strName))
        m_mapCpuNs[strName] = run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        m_mapCpuNs[strName] = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_setMedianSeen.insert(strName);
      }
    }
    ConsoleReporter::ReportRuns(vecRuns);
  }
  double CpuNs(const std::string& strName) const
  {
    const auto it = m_mapCpuNs.find(strName);
    return it == m_mapCpuNs.end() ? 0.0 : it->second;
  }

private:
  std::map<std::string, double> m_mapCpuNs;
  std::set<std::string> m_setMedianSeen;
};

} // namespace

int main(int argc, char** argv)
{
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // Unless told otherwise: nine repetitions, interleaved at random so that a change in the load of
  // the machine hits the analysis and its reference alike, and the ratios taken of the medians.
  std::vector<char*> vecArgs(argv, argv + argc);
  bool bRepetitionsGiven = false;
  for (int i = 1; i < argc; ++i)
    bRepetitionsGiven = bRepetitionsGiven || std::string(argv[i]).starts_with("--benchmark_repetitions");
  static char szRepetitions[] = "--benchmark_repetitions=9";
  static char szInterleave[] = "--benchmark_enable_random_interleaving=true";
  static char szAggregates[] = "--benchmark_report_aggregates_only=true";
  if (!bRepetitionsGiven) {
    vecArgs.push_back(szRepetitions);
    vecArgs.push_back(szInterleave);
    vecArgs.push_back(szAggregates);
  }
  int nArgs = static_cast<int>(vecArgs.size());
  vecArgs.push_back(nullptr);
  benchmark::Initialize(&nArgs, vecArgs.data());
  CRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double dAnalysisNs = reporter.CpuNs("BM_AnalyzeBlock");
  const double dFftwNs = reporter.CpuNs("BM_FftwRealTransform");
  const double dFrameNs = reporter.CpuNs("BM_MeterFrame");
  const double dFillNs = reporter.CpuNs("BM_ImageFill");
  if (dAnalysisNs > 0 && dFftwNs > 0) {
    std::printf("\nanalysis of one 80 ms block (median CPU time): %.1f us CPU, FFTW real transform of %d: %.1f us, ratio %.2f "
                "(goal <= 4)\n",
                dAnalysisNs / 1e3, kTransformSize, dFftwNs / 1e3, dAnalysisNs / dFftwNs);
    std::printf("analysis of one second of audio: %.3f ms CPU (goal < 1 ms)\n",
                dAnalysisNs * kBlocksPerSecond / 1e6);
  }
  if (dFrameNs > 0 && dFillNs > 0)
    std::printf("meter frame: %.1f us (goal < 1000 us), %.2f x a plain fill of the same image\n",
                dFrameNs / 1e3, dFrameNs / dFillNs);
  benchmark::Shutdown();
  return 0;
}
