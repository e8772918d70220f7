// What the desktop game tells tests about itself: where the stations of the board appear in
// the window, and a small JSON report of the board's state written at exit.
#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Scene;
struct PointerSample;
}  // namespace engine

// One line per station of the current board: "station NAME X Y" with X, Y in window units from
// the top-left (what a desktop pointer tool moves to), then "stations end".
void PrintStations(engine::Scene& scene, float pixelDensity, float framebufferHeight);
// The window's pointer over one frame as lines "pointer press|move|release X Y" (window units
// from the top-left, like PrintStations); a move is reported only when the held pointer moved
// from `last` (framebuffer pixels). Empty when nothing happened.
std::string DescribePointer(const engine::PointerSample& sample, glm::vec2 last, float pixelDensity,
                            float framebufferHeight);
// Writes {"board": ..., "frames": N, "lines": [{"from": A, "to": B}, ...]} to path (the drawn
// lines that are connected at both ends). False when the file cannot be written.
bool WriteStateReport(const std::string& path, const std::string& board, long long frames);
