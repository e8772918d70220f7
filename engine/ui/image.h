// A picture or a plain coloured rectangle, optionally filled only in part (timers, progress
// bars, radial cooldowns), or sliced in nine: the sprite's corners kept at one size on the
// screen and its edges and middle stretched between them (rounded panels of any proportion).
// Sprites are named; the renderer looks the name up in its atlas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
  static std::vector<std::string_view> names() { return {"Simple", "Filled", "Sliced"}; }
};
template <>
struct EnumNames<FillMethod> {
  static std::vector<std::string_view> names() { return {"Horizontal", "Vertical", "Radial360"}; }
};

class Image : public Graphic {
 public:
  std::string sprite;  // empty: a plain colour rectangle
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;  // draw the sprite at its own aspect ratio inside the rectangle
  // Sliced: the corners' size in canvas units (at most half the rectangle's side), and where the
  // sprite is cut, as a fraction of its side from each edge (0..0.5).
  float sliceBorder = 40.0f;
  float sliceCut = 0.4f;

  [[nodiscard]] std::string_view TypeName() const override { return "Image"; }
  void VisitFields(FieldVisitor& v) override;

  // Part of the image drawn when type is Filled, 0..1 (values outside are clamped).
  [[nodiscard]] float fillAmount() const;
  void SetFillAmount(float value) { fillAmount_ = value; }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
