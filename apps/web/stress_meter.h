// Times the stress board behind the page's hidden switch ("?stress"): how many game steps each
// drawn frame makes (many while the lines fill with cooks, then a few timed ones a frame so a
// slow software-rendered browser still gathers its steps in reasonable time), the cost of each
// measured step and each measured frame's drawing, and the display's frame interval.
// Browsers coarsen performance.now() (to 0.1 ms without cross-origin isolation): the means over
// many steps are the figures to read. Header only; no kitchen in it.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

class StressMeter {
 public:
  static constexpr int kWarmSteps = 180;           // left out while the board fills (as the native bench)
  static constexpr int kMeasuredSteps = 1200;
  static constexpr int kWarmStepsPerFrame = 30;
  static constexpr int kMeasuredStepsPerFrame = 8;

  StressMeter() {
    stepMs_.reserve(kMeasuredSteps);
    drawMs_.reserve(kMeasuredSteps);
    intervalMs_.reserve(kMeasuredSteps);
  }

  // Steps to run before the next draw.
  [[nodiscard]] int StepsForNextFrame() const {
    if (steps_ < kWarmSteps) return std::min(kWarmStepsPerFrame, kWarmSteps - steps_);
    return done() ? 1 : kMeasuredStepsPerFrame;
  }
  // One game step took ms.
  void AddStep(double ms) {
    ++steps_;
    ++stepsThisFrame_;
    if (steps_ > kWarmSteps && !done()) {
      stepMs_.push_back(static_cast<float>(ms));
      ++measuredThisFrame_;
    }
  }
  // A frame was drawn after its steps: drawing took drawMs, the frame began at startMs.
  void FrameDrawn(double startMs, double drawMs) {
    if (stepsThisFrame_ > 0 && measuredThisFrame_ == stepsThisFrame_) {
      drawMs_.push_back(static_cast<float>(drawMs));
      if (lastStartMs_ >= 0.0) intervalMs_.push_back(static_cast<float>(startMs - lastStartMs_));
      lastStartMs_ = startMs;
    }
    stepsThisFrame_ = measuredThisFrame_ = 0;
  }
  [[nodiscard]] bool done() const { return stepMs_.size() >= static_cast<size_t>(kMeasuredSteps); }

  // The figures as JSON members (no braces): a frame's cost is one step and one draw.
  [[nodiscard]] std::string JsonMembers() const {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "\"stressSteps\":%d,\"measuredSteps\":%zu,\"stepMeanMs\":%.4f,\"stepMedianMs\":%.4f,"
                  "\"measuredFrames\":%zu,\"drawMeanMs\":%.4f,\"frameMeanMs\":%.4f,\"frameIntervalMedianMs\":%.2f,"
                  "\"done\":%s",
                  steps_, stepMs_.size(), Mean(stepMs_), Quantile(stepMs_, 0.5), drawMs_.size(), Mean(drawMs_),
                  Mean(stepMs_) + Mean(drawMs_), Quantile(intervalMs_, 0.5), done() ? "true" : "false");
    return buf;
  }

 private:
  static double Mean(const std::vector<float>& v) {
    double sum = 0.0;
    for (float x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
  }
  static double Quantile(std::vector<float> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
  }

  int steps_ = 0;
  int stepsThisFrame_ = 0;
  int measuredThisFrame_ = 0;
  double lastStartMs_ = -1.0;
  std::vector<float> stepMs_, drawMs_, intervalMs_;
};
