// Icon drawings. Each ingredient has a skin and a flesh colour and a raw drawing; its processed
// forms are drawn from those colours in shapes shared by every ingredient (slices, cubes, fried
// pieces, grill marks, a pot of water), so a form reads the same whatever it is made from.
// Every icon gets a dark sticker rim so it reads on any background. The tools and obstacles are
// drawn from the very models the board shows (model_icon.h), so the editor, the cookbook and
// the board show one object.
#include "game/art/icons.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/bake_cache.h"
#include "game/art/model_icon.h"
#include "game/art/model_parts.h"

namespace art {
namespace {

using Draw = std::function<void(Bitmap&)>;

constexpr float kPi = 3.14159265f;
const vec4 kInk = Hex(0x3b2a20);        // outlines and dark details
const vec4 kWhite = Hex(0xffffff);
// Partly transparent, so the colour painted beneath it shows through the glint. It has to be drawn
// after the shape it shines on.
const vec4 kHighlight = Hex(0xffffff, 0.45f);
// Handed to Outline by DrawSprite for each entry whose rim flag is set. The drawings place their
// shapes round a middle of {64, 64} with y growing downward, and mostly stop short of the square's
// edges, which leaves some room for the rim.
constexpr float kRim = 4.0f;

// The skin and flesh colours feed the shared forms and need not match the raw drawing: the
// potato's skin here is darker than the tan Potato() paints. Grilled and Baked call raw again and
// paint over it, so raw must be drawable on its own. The name becomes the stem of the icon names.
struct Ingredient {
  const char* name;
  vec4 skin;
  vec4 flesh;
  Draw raw;
};

// Fans five leaf ellipses round the upward direction and adds a stem. Everything scales with size:
// at 22 each leaf is centred 12.1 from the base with a long radius of 13.2, so the leaves overlap
// at the base and leave no hole there.
void Leaves(Bitmap& b, vec2 at, float size) {
  const vec4 green = Hex(0x3fa34d);
  for (int i = 0; i < 5; ++i) {
    // Radians, with -kPi / 2 pointing up because y grows downward. The five steps run from -1.1 to
    // +1.1 either side of that. FillEllipse takes its tilt in degrees, hence the conversion in the
    // call.
    const float angle = -kPi / 2 + static_cast<float>(i - 2) * 0.55f;
    b.FillEllipse(at + vec2(std::cos(angle), std::sin(angle)) * size * 0.55f, vec2(size * 0.6f, size * 0.22f), green,
                  angle * 180.0f / kPi);
  }
  b.StrokeLine(at, at - vec2(0, size * 0.7f), size * 0.22f, Shade(green, 0.8f));
}

void Tomato(Bitmap& b) {
  const vec4 red = Hex(0xe53935);
  b.FillEllipse({64, 72}, {44, 40}, red);
  b.FillEllipse({48, 58}, {12, 8}, kHighlight, -30);
  Leaves(b, {64, 36}, 22);
}

void Lettuce(Bitmap& b) {
  const vec4 dark = Hex(0x43a047), light = Hex(0x8bd45a);
  // Nine circles of radius 18 sit 30 from the centre, about 20 apart, so they merge into a frilly
  // edge that reaches 48 out. The lighter disc of radius 34 painted next covers the hole they
  // leave in the middle.
  for (int i = 0; i < 9; ++i) {
    const float angle = static_cast<float>(i) * 2 * kPi / 9;
    b.FillCircle(vec2(64, 66) + vec2(std::cos(angle), std::sin(angle)) * 30.0f, 18, dark);
  }
  b.FillCircle({64, 66}, 34, light);
  for (int i = 0; i < 6; ++i) {
    const float angle = static_cast<float>(i) * 2 * kPi / 6 + 0.3f;
    b.StrokeLine({64, 66}, vec2(64, 66) + vec2(std::cos(angle), std::sin(angle)) * 30.0f, 3, Hex(0xd8f5b0));
  }
}

void Cheese(Bitmap& b) {
  const vec4 yellow = Hex(0xfbc02d);
  b.FillPolygon({{14, 92}, {114, 92}, {114, 58}, {30, 30}}, yellow);
  b.FillPolygon({{14, 92}, {114, 92}, {114, 100}, {14, 100}}, Shade(yellow, 0.85f));
  // The first element spells out std::pair because the braced ones after it take their type from
  // it; with all of them as bare braces the loop would not compile.
  for (const auto& [c, r] : {std::pair{vec2(50, 64), 8.0f}, {vec2(84, 76), 10.0f}, {vec2(98, 62), 5.0f}})
    b.FillCircle(c, r, Hex(0xe0a020));
}

void Bread(Bitmap& b) {
  const vec4 crust = Hex(0xc98a3c);
  b.FillRoundedRect({14, 52}, {114, 100}, 12, Shade(crust, 0.9f));
  b.FillEllipse({64, 56}, {50, 30}, crust);
  for (int i = 0; i < 3; ++i) {
    const float x = 40.0f + static_cast<float>(i) * 24.0f;
    b.StrokeLine({x - 6, 44}, {x + 6, 60}, 5, Hex(0xf3d29a));
  }
}

// The pale fat ellipse is 6 larger in both radii than the meat and its centre lies 2 to the right,
// so painting the meat on top leaves a fat edge that is thicker on the right.
void Meat(Bitmap& b) {
  const vec4 meat = Hex(0xb5473a);
  b.FillEllipse({64, 66}, {48, 36}, Hex(0xf4e1d2), -12);
  b.FillEllipse({62, 66}, {42, 30}, meat, -12);
  b.StrokePolyline({{40, 58}, {58, 70}, {80, 62}}, 5, Hex(0xe89a8a));
  b.FillCircle({92, 74}, 7, Hex(0xf4e1d2));
}

void Fish(Bitmap& b) {
  const vec4 body = Hex(0x6f8fa8);
  // The tail goes first: it starts at x = 88 while the body reaches 104, so the body hides the
  // joint.
  b.FillPolygon({{88, 64}, {120, 38}, {120, 90}}, Shade(body, 0.85f));
  b.FillEllipse({58, 64}, {46, 28}, body);
  b.FillEllipse({58, 74}, {38, 12}, Hex(0xc9d8e3));
  b.FillCircle({30, 58}, 6, kWhite);
  b.FillCircle({30, 58}, 3, kInk);
  b.StrokeLine({48, 46}, {46, 82}, 3, Shade(body, 0.75f));
}

void Potato(Bitmap& b) {
  const vec4 tan = Hex(0xd2a36a);
  b.FillEllipse({64, 66}, {48, 36}, tan, 15);
  for (const vec2 spot : {vec2(44, 54), vec2(72, 48), vec2(86, 76), vec2(56, 82)})
    b.FillCircle(spot, 3.5f, Shade(tan, 0.7f));
  b.FillEllipse({46, 52}, {12, 6}, kHighlight, 15);
}

void Onion(Bitmap& b) {
  const vec4 purple = Hex(0x8e4a9e);
  b.FillCircle({64, 74}, 38, purple);
  // The base of the point lies inside the bulb: at y = 56 the circle is about 33 wide to each side
  // and the triangle only 24, so the two read as one outline.
  b.FillPolygon({{40, 56}, {64, 18}, {88, 56}}, purple);
  for (const float x : {50.0f, 64.0f, 78.0f}) b.StrokePolyline({{64, 28}, {x, 74}, {64, 110}}, 3, Hex(0xc48bd0));
  b.StrokeLine({64, 22}, {64, 12}, 5, Hex(0x7cb342));
}

void Egg(Bitmap& b) {
  b.FillEllipse({64, 68}, {34, 44}, Hex(0xfdf6e8));
  b.FillEllipse({52, 50}, {8, 12}, kHighlight);
}

void Noodles(Bitmap& b) {
  // Six zigzag strands, each of 11 points from x = 18 to 110. Odd points go 5 down and even ones 5
  // up from the strand's own height, which runs from 40 to 90 in steps of 10.
  for (int k = 0; k < 6; ++k) {
    std::vector<vec2> wave;
    for (int x = 0; x <= 10; ++x)
      wave.push_back({18.0f + static_cast<float>(x) * 9.2f, 40.0f + static_cast<float>(k) * 10.0f + ((x % 2) ? 5.0f : -5.0f)});
    b.StrokePolyline(wave, 5, Hex(0xf3cf6b));
  }
}

// Built at the first call and kept until the program ends, which the drawing lambdas in
// BuildEntries rely on, as they hold references into it. The order matters too: Fries takes the
// potato by its index 6, byName falls back to the first entry, and the order of the icons follows
// from it.
const std::vector<Ingredient>& Ingredients() {
  static const std::vector<Ingredient> list = {
      {"tomato", Hex(0xe53935), Hex(0xff8a65), Tomato},   {"lettuce", Hex(0x43a047), Hex(0xb9e97f), Lettuce},
      {"cheese", Hex(0xfbc02d), Hex(0xffe082), Cheese},   {"bread", Hex(0xc98a3c), Hex(0xf6dfb0), Bread},
      {"meat", Hex(0xb5473a), Hex(0xe57f72), Meat},       {"fish", Hex(0x6f8fa8), Hex(0xf3c6b0), Fish},
      {"potato", Hex(0xc48f55), Hex(0xf5dc9b), Potato},   {"onion", Hex(0x8e4a9e), Hex(0xe8c7ee), Onion},
      {"egg", Hex(0xfdf6e8), Hex(0xffc928), Egg},         {"noodles", Hex(0xe8b84a), Hex(0xf3cf6b), Noodles},
  };
  return list;
}

// Three round slices fanned out, skin rim round the flesh, with cut lines.
void Sliced(Bitmap& b, const Ingredient& i) {
  // The centres step up and to the right, {36, 80}, {64, 64}, {92, 48}. They are about 32 apart
  // with a radius of 28, so each slice partly covers the one before.
  for (int k = 0; k < 3; ++k) {
    const vec2 c(36.0f + static_cast<float>(k) * 28.0f, 80.0f - static_cast<float>(k) * 16.0f);
    b.FillCircle(c, 28, i.skin);
    b.FillCircle(c, 22, i.flesh);
    for (int s = 0; s < 3; ++s) {
      // Three full diameters at 0, 60 and 120 degrees cut the slice into six wedges. Their half
      // length of 18 keeps them inside the flesh, whose radius is 22.
      const float angle = static_cast<float>(s) * kPi / 3;
      const vec2 d(std::cos(angle) * 18.0f, std::sin(angle) * 18.0f);
      b.StrokeLine(c - d, c + d, 2.5f, Shade(i.skin, 0.85f));
    }
  }
}

// A pile of small cubes: lit top, darker side.
void Chopped(Bitmap& b, const Ingredient& i) {
  // Listed from the bottom row up, three, two, one, because later cubes paint over earlier ones.
  // An upper cube ends 16 below its centre, so one at y = 62 reaches 78 and laps 4 over the row
  // below, which starts at 74.
  const vec2 cubes[] = {{34, 88}, {64, 92}, {94, 88}, {48, 62}, {80, 62}, {64, 36}};
  for (const vec2 c : cubes) {
    // The side is painted first and reaches 8 further down than the flesh-coloured top, so a dark
    // strip stays visible under each top.
    b.FillRoundedRect(c - vec2(14, 10), c + vec2(14, 16), 4, Shade(i.skin, 0.8f));
    b.FillRoundedRect(c - vec2(14, 14), c + vec2(14, 8), 4, i.flesh);
  }
}

// Golden pieces with darker spots; potatoes become fries in a carton.
void Fried(Bitmap& b, const Ingredient& i) {
  const vec4 gold = Hex(0xf2b632);
  // Chosen by name, so renaming the potato in the ingredient list would turn its fries, and the
  // dish drawn by Fries, into the plain golden piece.
  if (std::string_view(i.name) == "potato") {
    for (int k = 0; k < 6; ++k) {
      const float x = 34.0f + static_cast<float>(k) * 12.0f;
      // The term (k * 7) % 12 gives 0, 7, 2, 9, 4, 11, so the tops stand at uneven heights between
      // 18 and 29 yet come out the same on every run. The lower ends at 80 are hidden by the
      // carton, which is painted next and starts at 60.
      b.FillRoundedRect({x - 5, 18.0f + static_cast<float>((k * 7) % 12)}, {x + 5, 80}, 3, gold);
    }
    b.FillPolygon({{22, 60}, {106, 60}, {96, 116}, {32, 116}}, Hex(0xd8342b));
    b.FillCircle({64, 88}, 10, Hex(0xffd54f));
    return;
  }
  // None of the ingredient's colours are used from here on: apart from the potato, every fried
  // form is the same picture.
  b.FillEllipse({64, 68}, {48, 34}, gold, -10);
  b.FillEllipse({60, 62}, {36, 22}, Hex(0xf8cf5a), -10);
  for (const vec2 spot : {vec2(40, 66), vec2(62, 54), vec2(82, 72), vec2(70, 84), vec2(50, 80)})
    b.FillCircle(spot, 4, Hex(0xb5761c));
}

// Seared darker with grill stripes.
void Grilled(Bitmap& b, const Ingredient& i) {
  i.raw(b);
  // Partly transparent, so the raw drawing underneath still tells which ingredient it is. Centre,
  // radii and tilt are those of the meat ellipse in Meat(), so the sear fits that shape exactly.
  b.FillEllipse({62, 66}, {42, 30}, vec4(Hex(0x5d2f1d).x, Hex(0x5d2f1d).y, Hex(0x5d2f1d).z, 0.55f), -12);
  for (int k = 0; k < 4; ++k) {
    const float x = 34.0f + static_cast<float>(k) * 18.0f;
    b.StrokeLine({x, 44}, {x + 18, 90}, 6, Hex(0x2b1a12));
  }
}

// In a pot of water.
void Boiled(Bitmap& b, const Ingredient& i) {
  b.FillRoundedRect({18, 58}, {110, 112}, 14, Hex(0x8d99a6));
  b.FillEllipse({64, 60}, {46, 14}, Hex(0x4fa3e0));
  // Food is painted after the water so that it seems to float; the skin colour and the flesh
  // colour each get one piece.
  b.FillCircle({52, 58}, 12, i.skin);
  b.FillCircle({78, 60}, 10, i.flesh);
  for (const vec2 bubble : {vec2(40, 40), vec2(66, 30), vec2(88, 42)}) b.StrokeCircle(bubble, 6, 3, Hex(0x9fd4f7));
}

// Out of the oven: browned on top with a warm glow.
void Baked(Bitmap& b, const Ingredient& i) {
  i.raw(b);
  // The browning is see-through and sits over the upper part of the raw drawing, so raw has to be
  // painted before it.
  b.FillEllipse({64, 56}, {44, 22}, Hex(0x8a4b1c, 0.45f));
  for (const float x : {40.0f, 64.0f, 88.0f}) b.StrokeLine({x, 24}, {x - 6, 12}, 4, Hex(0xffb74d));
}

// A toasted slice: golden square with a darker crust.
void Toasted(Bitmap& b, const Ingredient& i) {
  // Only the crust takes the ingredient's colour. The toasted face and its lines are fixed, so the
  // toasted forms differ just in their border.
  b.FillRoundedRect({22, 26}, {106, 110}, 18, Shade(i.skin, 0.8f));
  b.FillRoundedRect({30, 34}, {98, 102}, 12, Hex(0xe0a040));
  b.StrokeLine({44, 60}, {84, 60}, 4, Hex(0xb5761c));
  b.StrokeLine({44, 78}, {84, 78}, 4, Hex(0xb5761c));
}

// Melted: a puddle with drips.
void Melted(Bitmap& b, const Ingredient& i) {
  b.FillEllipse({64, 58}, {48, 24}, i.skin);
  // The drips begin at y = 56, inside the puddle, so no seam shows. The fmod term varies their
  // length: 34 gives 8, while 58 and 84 give 6, so they end at 104, 102 and 102.
  for (const float x : {34.0f, 58.0f, 84.0f}) b.FillRoundedRect({x - 7, 56}, {x + 7, 96.0f + std::fmod(x, 13.0f)}, 7, i.skin);
  b.FillEllipse({56, 52}, {20, 8}, i.flesh);
}

// Dishes call this before drawing their food, since it would paint over anything already there.
// The default centre sits low in the picture to leave height for the food; PlateStation passes a
// higher one.
void Plate(Bitmap& b, vec2 centre = {64, 78}) {
  b.FillEllipse(centre, {58, 34}, Hex(0xdedbd3));
  b.FillEllipse(centre - vec2(0, 2), {44, 24}, kWhite);
}

void Knife(Bitmap& b) {
  b.FillPolygon({{20, 96}, {78, 38}, {96, 50}, {40, 104}}, Hex(0xcfd8dc));
  b.StrokeLine({78, 38}, {40, 104}, 3, Hex(0xf5f7f8));
  b.FillRoundedRect({84, 20}, {100, 56}, 6, Hex(0x8d5a3b));
  b.FillPolygon({{90, 40}, {112, 18}, {120, 26}, {98, 48}}, Hex(0x8d5a3b));
}

void Pan(Bitmap& b) {
  // The handle starts inside the pan's disc, about 32 from a centre whose radius is 44, and is
  // drawn first so that the disc hides its inner end.
  b.StrokeLine({86, 58}, {122, 30}, 12, Hex(0x5a4033));
  b.FillCircle({56, 70}, 44, Hex(0x37474f));
  b.FillCircle({56, 70}, 36, Hex(0x546e7a));
  b.FillEllipse({44, 58}, {14, 8}, Hex(0xffffff, 0.25f), -30);
}

void Pot(Bitmap& b) {
  b.FillRoundedRect({22, 46}, {106, 110}, 14, Hex(0x90a4ae));
  b.FillRoundedRect({8, 56}, {26, 68}, 5, Hex(0x607d8b));
  b.FillRoundedRect({102, 56}, {120, 68}, 5, Hex(0x607d8b));
  b.FillRoundedRect({16, 36}, {112, 50}, 7, Hex(0x78909c));
  b.FillCircle({64, 30}, 8, Hex(0x607d8b));
  b.FillRoundedRect({30, 56}, {40, 100}, 5, Hex(0xffffff, 0.3f));
}

void Grill(Bitmap& b) {
  // The flames come first: their tips at y = 84 end up behind the grill body, which reaches down
  // to 90, and only the lower part shows beneath it.
  for (const float x : {34.0f, 64.0f, 94.0f}) b.FillPolygon({{x - 12, 112}, {x, 84}, {x + 12, 112}}, Hex(0xff7043));
  b.FillRoundedRect({12, 32}, {116, 90}, 12, Hex(0x37474f));
  for (int k = 0; k < 5; ++k) {
    const float y = 44.0f + static_cast<float>(k) * 10.0f;
    b.StrokeLine({22, y}, {106, y}, 4, Hex(0xb0bec5));
  }
}

void Oven(Bitmap& b) {
  b.FillRoundedRect({16, 14}, {112, 116}, 12, Hex(0xeceff1));
  b.FillRoundedRect({16, 14}, {112, 36}, 12, Hex(0xb0bec5));
  for (const float x : {36.0f, 56.0f, 76.0f}) b.FillCircle({x, 25}, 6, Hex(0x455a64));
  b.FillRoundedRect({28, 48}, {100, 104}, 8, Hex(0x455a64));
  b.FillRoundedRect({36, 56}, {92, 96}, 6, Hex(0xffb74d));
}

void Salad(Bitmap& b) {
  b.FillEllipse({64, 66}, {40, 26}, Hex(0x8bd45a));
  // The vegetables are painted before the bowl, whose front starts at y = 72 and cuts off their
  // lower parts, so they look as if they lie inside. The garden salad calls this drawing and then
  // adds its pieces on top.
  for (const vec2 c : {vec2(42, 62), vec2(62, 54), vec2(84, 62), vec2(54, 70), vec2(76, 70)}) b.FillCircle(c, 12, Hex(0x43a047));
  for (const vec2 c : {vec2(50, 56), vec2(78, 58), vec2(64, 68)}) {
    b.FillCircle(c, 10, Hex(0xe53935));
    b.FillCircle(c, 6, Hex(0xff8a65));
  }
  b.FillPolygon({{14, 72}, {114, 72}, {96, 112}, {32, 112}}, Hex(0x4fc3f7));
  b.FillRoundedRect({14, 68}, {114, 78}, 5, Hex(0x81d4fa));
}

void Burger(Bitmap& b) {
  b.FillRoundedRect({16, 86}, {112, 108}, 10, Hex(0xd89a4e));
  b.FillRoundedRect({14, 72}, {114, 88}, 8, Hex(0x6d3b26));
  b.FillPolygon({{14, 70}, {114, 70}, {104, 80}, {90, 72}, {76, 82}, {62, 72}, {48, 82}, {34, 72}, {22, 80}}, Hex(0x7cb342));
  b.FillRoundedRect({18, 62}, {110, 72}, 4, Hex(0xe53935));
  b.FillEllipse({64, 56}, {50, 34}, Hex(0xe8a955));
  b.FillRoundedRect({14, 54}, {114, 64}, 4, Hex(0xe8a955));
  for (const vec2 seed : {vec2(46, 40), vec2(64, 34), vec2(82, 42), vec2(56, 48), vec2(74, 48)})
    b.FillEllipse(seed, {4, 2.5f}, Hex(0xfff3d6));
}

void SteakPlate(Bitmap& b) {
  Plate(b);
  b.FillEllipse({56, 74}, {28, 18}, Hex(0x6d2f22), -10);
  for (int k = 0; k < 3; ++k) b.StrokeLine({40.0f + static_cast<float>(k) * 12, 64}, {48.0f + static_cast<float>(k) * 12, 84}, 4, Hex(0x2b1a12));
  for (int k = 0; k < 4; ++k) b.FillRoundedRect({82.0f + static_cast<float>(k) * 5, 60}, {86.0f + static_cast<float>(k) * 5, 88}, 2, Hex(0xf2b632));
}

// The wide ellipse comes first, the bowl's front then covers its lower half, and the smaller
// ellipse of soup is laid over both. The noodle and onion soups start from this picture and add to
// it, so moving the surface from {64, 62} means moving their toppings too.
void Soup(Bitmap& b) {
  b.FillEllipse({64, 62}, {50, 16}, Hex(0xe65100));
  b.FillPolygon({{14, 62}, {114, 62}, {98, 108}, {30, 108}}, Hex(0xfafafa));
  b.FillEllipse({64, 62}, {44, 12}, Hex(0xef6c00));
  b.FillCircle({52, 60}, 4, Hex(0x7cb342));
  b.FillCircle({76, 62}, 4, Hex(0x7cb342));
  for (const float x : {48.0f, 64.0f, 80.0f}) b.StrokePolyline({{x, 44}, {x - 4, 34}, {x + 2, 24}}, 4, Hex(0xffffff, 0.8f));
}

// Draws the same picture as the potato's fried form, carton included. The index must keep pointing
// at the potato: with another ingredient there, Fried would draw its plain golden piece instead.
void Fries(Bitmap& b) {
  const Ingredient& potato = Ingredients()[6];
  Fried(b, potato);
}

void Sandwich(Bitmap& b) {
  b.FillPolygon({{16, 96}, {112, 96}, {64, 30}}, Hex(0xf6dfb0));
  b.FillPolygon({{16, 100}, {112, 100}, {112, 88}, {16, 88}}, Hex(0x7cb342));
  b.FillPolygon({{16, 110}, {112, 110}, {112, 98}, {16, 98}}, Hex(0xc98a3c));
  b.StrokePolyline({{16, 96}, {64, 30}, {112, 96}}, 5, Hex(0xc98a3c), true);
}

// Two lobes and a triangle. At y = 60 the outer edge of the left lobe is at about x = 21 and the
// triangle's corner at 20, so the sides run on almost without a step. The full, empty and broken
// hearts share this shape, so they line up when one takes another's place.
void Heart(Bitmap& b, const vec4& colour) {
  b.FillCircle({44, 48}, 26, colour);
  b.FillCircle({84, 48}, 26, colour);
  b.FillPolygon({{20, 60}, {108, 60}, {64, 110}}, colour);
}

void HeartShape(Bitmap& b) {
  Heart(b, Hex(0xe53950));
  b.FillEllipse({40, 40}, {10, 6}, kHighlight, -30);
}

void HeartFrame(Bitmap& b) { Heart(b, Hex(0xcdbfb4)); }

void HeartBroken(Bitmap& b) {
  Heart(b, Hex(0x8d6e63));
  b.StrokePolyline({{64, 30}, {56, 52}, {70, 66}, {58, 84}, {64, 106}}, 7, Hex(0xfff3e0));
}

void Coin(Bitmap& b) {
  // The darker disc lies 6 lower than the gold one of the same size and shows only as a crescent
  // along the bottom, which gives the coin its thickness.
  b.FillCircle({64, 68}, 50, Hex(0xd99a12));
  b.FillCircle({64, 62}, 50, Hex(0xffc928));
  b.FillCircle({64, 62}, 38, Hex(0xf5b31a));
  // A star in the middle.
  std::vector<vec2> star;
  for (int k = 0; k < 10; ++k) {
    const float angle = -kPi / 2 + static_cast<float>(k) * kPi / 5;
    // Even points lie on the outer radius and odd ones on the inner, so walking round in ten steps
    // of 36 degrees traces a five-pointed star whose first point is at the top.
    const float r = k % 2 == 0 ? 26.0f : 11.0f;
    star.push_back(vec2(64, 64) + vec2(std::cos(angle), std::sin(angle)) * r);
  }
  b.FillPolygon(star, Hex(0xfff1a8));
}

// A five-pointed star, point up, of outer radius r about centre.
std::vector<vec2> StarPoints(vec2 centre, float r) {
  std::vector<vec2> star;
  // The points are listed in order round the outline, as FillPolygon needs, with outer and inner
  // ones taking turns. For r = 58 the inner corners lie 26.1 from the centre.
  for (int k = 0; k < 10; ++k) {
    const float angle = -kPi / 2 + static_cast<float>(k) * kPi / 5;
    star.push_back(centre + vec2(std::cos(angle), std::sin(angle)) * (k % 2 == 0 ? r : r * 0.45f));
  }
  return star;
}

// A star earned on a board: gold with a darker rim and a glint.
void Star(Bitmap& b) {
  // The dark star is 2 larger and 4 lower than the gold one, so its rim shows mainly underneath,
  // as a shadow would.
  b.FillPolygon(StarPoints({64, 68}, 60), Hex(0xc77c02));
  b.FillPolygon(StarPoints({64, 64}, 58), Hex(0xffc928));
  b.FillPolygon(StarPoints({64, 66}, 40), Hex(0xffd95a));
  b.FillEllipse({50, 44}, {9, 5}, kHighlight, -0.6f);
}

// A star not earned: the same shape, hollow grey.
void StarEmpty(Bitmap& b) {
  // Same centre and radius as the gold face in Star, so an earned and an unearned star side by
  // side have the same size and position.
  b.FillPolygon(StarPoints({64, 64}, 58), Hex(0x9e948b));
  b.FillPolygon(StarPoints({64, 65}, 44), Hex(0xd9d1c7));
}

// A board not reached yet: a padlock.
void Lock(Bitmap& b) {
  // The ring is drawn before the body, which starts at y = 54 and hides its lower half, leaving
  // only the arch of the shackle.
  b.StrokeCircle({64, 50}, 24, 12, Hex(0x78909c));
  b.FillRoundedRect({28, 54}, {100, 114}, 12, Hex(0x546e7a));
  b.FillCircle({64, 78}, 9, Hex(0x263238));
  b.FillRoundedRect({60, 80}, {68, 98}, 3, Hex(0x263238));
}

// The day map's button: a folded map with a dotted route and a pin.
void Map(Bitmap& b) {
  b.FillPolygon({{12, 30}, {46, 18}, {82, 30}, {116, 18}, {116, 100}, {82, 112}, {46, 100}, {12, 112}}, Hex(0xf4e2b8));
  // Repaints the middle panel in a darker tone. Its four corners are also corners of the outline
  // above, so the creases meet the edge of the paper; move both together.
  b.FillPolygon({{46, 18}, {82, 30}, {82, 112}, {46, 100}}, Hex(0xe2c98f));
  for (const vec2 c : {vec2(26, 92), vec2(40, 80), vec2(56, 76), vec2(70, 66), vec2(80, 54)}) b.FillCircle(c, 4, Hex(0x8d6e63));
  b.FillCircle({92, 42}, 16, Hex(0xe53935));
  b.FillPolygon({{80, 50}, {104, 50}, {92, 70}}, Hex(0xe53935));
  b.FillCircle({92, 42}, 6, kWhite);
}

void Cross(Bitmap& b) {
  b.StrokeLine({30, 30}, {98, 98}, 20, Hex(0xe53935));
  b.StrokeLine({98, 30}, {30, 98}, 20, Hex(0xe53935));
}

// A customer about to run out of patience: a red warning disc with a white exclamation mark.
void Alarm(Bitmap& b) {
  b.FillCircle({64, 64}, 58, Hex(0xd32f2f));
  b.StrokeCircle({64, 64}, 58, 6, kWhite);
  b.FillRoundedRect({55, 22}, {73, 80}, 9, kWhite);
  b.FillCircle({64, 98}, 10, kWhite);
}

// A stopwatch: the level's clock (the editor's clock setting, the time's-up card).
void Stopwatch(Bitmap& b) {
  const vec4 steel = Hex(0x546e7a), red = Hex(0xe8553d);
  b.FillRoundedRect({54, 6}, {74, 24}, 5, steel);
  b.StrokeLine({94, 30}, {104, 20}, 10, steel);
  b.FillCircle({64, 72}, 50, steel);
  b.FillCircle({64, 72}, 40, kWhite);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
    // Sine and cosine are swapped from the usual order so that the angle starts at twelve o'clock
    // and runs clockwise: i = 0 gives {0, -1}, straight up, and i = 3 gives {1, 0}, to the right.
    const vec2 d(std::sin(a), -std::cos(a));
    // The marks run inward from radius 33. Every third one goes to 26 and the others to 30, so the
    // quarter hours stand out.
    b.StrokeLine(vec2(64, 72) + d * 33.0f, vec2(64, 72) + d * (i % 3 == 0 ? 26.0f : 30.0f), 3, Hex(0x90a4ae));
  }
  b.StrokeLine({64, 72}, {64, 44}, 6, Hex(0x3b2a20));
  b.StrokeLine({64, 72}, {84, 82}, 6, red);
  b.FillCircle({64, 72}, 6, Hex(0x3b2a20));
}

void Check(Bitmap& b) { b.StrokePolyline({{24, 66}, {52, 94}, {104, 36}}, 20, Hex(0x43a047)); }

void Play(Bitmap& b) { b.FillPolygon({{36, 22}, {108, 64}, {36, 106}}, Hex(0x43a047)); }

void FastForward(Bitmap& b) {
  // The first triangle's tip at x = 64 reaches 2 into the second, which starts at 62, so the two
  // join into one silhouette for the rim.
  b.FillPolygon({{12, 28}, {64, 64}, {12, 100}}, Hex(0x1e88e5));
  b.FillPolygon({{62, 28}, {116, 64}, {62, 100}}, Hex(0x1e88e5));
}

void Book(Bitmap& b) {
  b.FillRoundedRect({20, 14}, {108, 114}, 8, Hex(0xc0392b));
  b.FillRoundedRect({30, 20}, {106, 108}, 4, Hex(0xfff8e1));
  // The spine is painted after the page, whose left edge at x = 30 it covers up to 38.
  b.FillRoundedRect({20, 14}, {38, 114}, 8, Hex(0x962d22));
  b.FillCircle({70, 50}, 16, Hex(0xffffff));
  b.FillRoundedRect({58, 54}, {82, 76}, 3, Hex(0xffffff));  // a chef's hat on the cover
  b.StrokeLine({50, 90}, {92, 90}, 5, Hex(0xd7ccc8));
}

void Gear(Bitmap& b) {
  const vec4 grey = Hex(0x607d8b);
  // Eight teeth, 45 degrees apart, start at radius 30, inside the disc of radius 38 painted next,
  // so their inner ends never show. The hub is a light disc and not a hole: the background does
  // not show through it.
  for (int k = 0; k < 8; ++k) {
    const float angle = static_cast<float>(k) * kPi / 4;
    const vec2 d(std::cos(angle), std::sin(angle));
    b.StrokeLine(vec2(64, 64) + d * 30.0f, vec2(64, 64) + d * 50.0f, 18, grey);
  }
  b.FillCircle({64, 64}, 38, grey);
  b.FillCircle({64, 64}, 15, Hex(0xeceff1));
}

void Dot(Bitmap& b) { b.FillCircle({64, 64}, kDotRadius, kWhite); }

void Dots(Bitmap& b) {
  for (const float x : {28.0f, 64.0f, 100.0f}) b.FillCircle({x, 64}, 14, Hex(0x5d4037));
}

// The track of an on/off switch; its handles are widgets of their own, so it carries no knob.
void Switch(Bitmap& b) { b.FillRoundedRect({10, 38}, {118, 90}, 26, kWhite); }

// A label's backing: a rounded block over the whole picture, so that stretched under a short
// text it frames the text rather than running through it.
void Badge(Bitmap& b) { b.FillRoundedRect({2, 2}, {126, 126}, 46, kWhite); }

void Restart(Bitmap& b) {
  std::vector<vec2> arc;
  for (int k = 0; k <= 24; ++k) {
    // Runs from -45 degrees through three quarters of a turn to 225 degrees, clockwise on screen
    // as y grows downward, which leaves the gap at the top. The arrowhead sits on the first point,
    // near {91, 39}.
    const float angle = -kPi * 0.25f + static_cast<float>(k) * kPi * 1.5f / 24.0f;
    arc.push_back(vec2(64, 66) + vec2(std::cos(angle), std::sin(angle)) * 38.0f);
  }
  b.StrokePolyline(arc, 16, Hex(0x1e88e5));
  const vec2 tip = arc.front();
  b.FillPolygon({tip + vec2(-22, -6), tip + vec2(16, -22), tip + vec2(8, 18)}, Hex(0x1e88e5));
}

void Customer(Bitmap& b) {
  b.FillEllipse({64, 100}, {44, 26}, Hex(0x5c6bc0));  // the whole shoulders, inside the picture
  b.FillCircle({64, 50}, 28, Hex(0xffcc99));
  b.FillEllipse({64, 30}, {28, 12}, Hex(0x6d4c41));
}

void ArrowRight(Bitmap& b) {
  // The shaft runs 10 past the back of the head, 80 against 70, so no gap can open between them;
  // ArrowDown does the same.
  b.FillRoundedRect({14, 50}, {80, 78}, 6, Hex(0xffb300));
  b.FillPolygon({{70, 24}, {116, 64}, {70, 104}}, Hex(0xffb300));
}

void ArrowDown(Bitmap& b) {
  b.FillRoundedRect({50, 12}, {78, 70}, 6, Hex(0xffb300));
  b.FillPolygon({{24, 60}, {104, 60}, {64, 112}}, Hex(0xffb300));
}

void Bubble(Bitmap& b) {
  // The tail overlaps the body by 4 in the same white, so the two make one shape with no seam when
  // tinted.
  b.FillPolygon({{40, 96}, {64, 96}, {34, 122}}, kWhite);
  b.FillRoundedRect({8, 10}, {120, 100}, 26, kWhite);
}

void PatienceBar(Bitmap& b) { b.FillRoundedRect({4, 44}, {124, 84}, 20, kWhite); }

void Hand(Bitmap& b) {
  const vec4 skin = Hex(0xffd2a8);
  b.FillRoundedRect({50, 10}, {68, 70}, 9, skin);  // pointing finger
  b.FillRoundedRect({36, 54}, {100, 114}, 18, skin);
  for (const float x : {70.0f, 84.0f}) b.StrokeLine({x, 58}, {x, 72}, 3, Hex(0xe0a47a));
  b.FillEllipse({30, 76}, {9, 18}, skin, -30);
  b.FillRoundedRect({40, 104}, {96, 122}, 6, Hex(0x42a5f5));
}

// The game's logo for the loading scene: a chef's hat on a tomato-red badge.
void Logo(Bitmap& b) {
  b.FillCircle({64, 64}, 60, Hex(0xe8553d));
  b.StrokeCircle({64, 64}, 52, 3, Hex(0xffffff, 0.55f));
  // Three overlapping circles make the hat's crown, and the block painted after them fills the
  // spaces under the puffs. ChefHat is built the same way at a larger size.
  b.FillCircle({42, 54}, 17, kWhite);
  b.FillCircle({64, 42}, 22, kWhite);
  b.FillCircle({86, 54}, 17, kWhite);
  b.FillRoundedRect({42, 56}, {86, 86}, 4, kWhite);
  b.FillRoundedRect({40, 84}, {88, 98}, 5, Hex(0xe0dcd4));
  b.StrokeLine({54, 66}, {54, 82}, 3, Hex(0xe0dcd4));
  b.StrokeLine({74, 66}, {74, 82}, 3, Hex(0xe0dcd4));
  b.FillEllipse({52, 38}, {8, 5}, Hex(0xffffff, 0.6f), -30);
}

// A calendar page with today's square picked out: the daily kitchen's button.
void Calendar(Bitmap& b) {
  const vec4 red = Hex(0xe8553d), ring = Hex(0x546e7a), square = Hex(0xd7ccc8);
  b.FillRoundedRect({14, 22}, {114, 116}, 14, kWhite);
  b.FillRoundedRect({14, 22}, {114, 54}, 14, red);
  // Squares off the header's lower corners: it covers the last 14 units of the red block, exactly
  // the corner radius used above, so the red ends in a straight line across the page.
  b.FillRoundedRect({14, 40}, {114, 54}, 0, red);
  for (const float x : {40.0f, 88.0f}) b.FillRoundedRect({x - 6, 10}, {x + 6, 36}, 6, ring);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      // Columns start at 24, 46, 68 and 90 and rows at 62, 79 and 96, so the last cell ends at
      // {106, 108}, inside the page. The cell picked out is at row 1, column 2, which starts at
      // {68, 79}.
      const vec2 at(24.0f + static_cast<float>(col) * 22.0f, 62.0f + static_cast<float>(row) * 17.0f);
      const bool today = row == 1 && col == 2;
      b.FillRoundedRect(at, at + vec2(16, 12), 3, today ? Hex(0xffb300) : square);
    }
}

// --- The board editor's palette and tools ---

// A chef's hat: the cook stations (the palette tints its badge with the kind's colour).
void ChefHat(Bitmap& b) {
  // The test on c.y singles out the middle puff, the only centre above 40, and gives it the larger
  // radius. Moving that centre to 40 or below would also shrink it.
  for (const vec2 c : {vec2(38, 52), vec2(64, 36), vec2(90, 52)}) b.FillCircle(c, c.y < 40 ? 26.0f : 21.0f, kWhite);
  b.FillRoundedRect({36, 52}, {92, 92}, 5, kWhite);
  b.FillRoundedRect({32, 88}, {96, 108}, 6, Hex(0xe0dcd4));
  for (const float x : {52.0f, 76.0f}) b.StrokeLine({x, 62}, {x, 84}, 3, Hex(0xe0dcd4));
}

void PlateStation(Bitmap& b) {
  Plate(b, {64, 66});
  b.StrokeLine({22, 100}, {22, 40}, 5, Hex(0x90a4ae));
  b.StrokeLine({106, 100}, {106, 40}, 5, Hex(0x90a4ae));
}

void Bowl(Bitmap& b) {
  // The rim ellipse goes first, the body then hides its front half, and the inner ellipse is
  // painted last over both to show the inside of the bowl.
  b.FillEllipse({64, 56}, {52, 16}, Hex(0xdedbd3));
  b.FillPolygon({{12, 56}, {116, 56}, {98, 96}, {30, 96}}, Hex(0x5c8fb8));
  b.FillEllipse({64, 96}, {34, 8}, Hex(0x4a7699));
  b.FillEllipse({64, 56}, {46, 11}, Hex(0xf5f1e8));
}

// Both tables share one drawing and differ only in width: 40 spans x = 24 to 104 and 58 spans 6 to
// 122. The legs follow, 12 in from each end, but the chair back stays at x = 40 to 52 whatever the
// width.
void TableTop(Bitmap& b, float halfWidth) {
  const vec4 wood = Hex(0xb07a4a), dark = Hex(0x7d5330);
  for (const float x : {64 - halfWidth + 12, 64 + halfWidth - 12}) b.FillRoundedRect({x - 6, 60}, {x + 6, 110}, 3, dark);
  b.FillRoundedRect({64 - halfWidth, 42}, {64 + halfWidth, 66}, 8, wood);
  b.FillRoundedRect({64 - halfWidth + 6, 45}, {64 + halfWidth - 6, 51}, 3, Hex(0xcf9a66));
  b.FillRoundedRect({40, 24}, {52, 42}, 3, Hex(0xe8553d));  // the customer's chair back
}
void Table(Bitmap& b) { TableTop(b, 40); }
void LongTable(Bitmap& b) { TableTop(b, 58); }

void Counter(Bitmap& b) {
  b.FillRoundedRect({10, 40}, {118, 104}, 8, Hex(0x8d9aa3));
  b.FillRoundedRect({6, 30}, {122, 50}, 6, Hex(0xd8dee2));
  for (const float x : {36.0f, 92.0f}) b.FillRoundedRect({x - 14, 62}, {x + 14, 92}, 4, Hex(0x6f7b84));
}

void Crate(Bitmap& b) {
  const vec4 wood = Hex(0xc48a4a), dark = Hex(0x8a5a2b);
  b.FillRoundedRect({18, 18}, {110, 110}, 6, wood);
  b.StrokePolyline({{18, 18}, {110, 18}, {110, 110}, {18, 110}}, 8, dark, true);
  b.StrokeLine({22, 22}, {106, 106}, 8, dark);
  b.StrokeLine({106, 22}, {22, 106}, 8, dark);
}

void Wall(Bitmap& b) {
  const vec4 brick = Hex(0xb5533c), mortar = Hex(0xe8d9c8);
  b.FillRoundedRect({8, 24}, {120, 104}, 4, mortar);
  for (int row = 0; row < 4; ++row) {
    const float y = 26.0f + static_cast<float>(row) * 20.0f;
    // Odd rows move left by 18, half of the 36 from one brick to the next, to give the usual bond.
    const float shift = row % 2 == 0 ? 0.0f : 18.0f;
    // The first brick of an odd row starts at -8 and would stick out of the mortar, so both ends
    // are clamped to 10 and 118: it becomes a short one from 10 to 24. At the right, the brick
    // from 100 to 132 is cut at 118.
    for (float x = 10.0f - shift; x < 118.0f; x += 36.0f)
      b.FillRoundedRect({std::max(x, 10.0f), y}, {std::min(x + 32.0f, 118.0f), y + 16.0f}, 2, brick);
  }
}

// A curved arrow for undo (and, mirrored, redo).
void TurnArrow(Bitmap& b, bool back) {
  // With back set the arrowhead is at the left, otherwise at the right. The sign multiplies each x
  // offset and no y offset, so both arrows are exact mirror images about x = 64.
  const float sign = back ? 1.0f : -1.0f;
  std::vector<vec2> arc;
  for (int k = 0; k <= 20; ++k) {
    const float angle = kPi * (1.05f + static_cast<float>(k) * 0.9f / 20.0f);
    // The two minus signs cancel, so x is 64 + sign * 38 * cos(angle). At k = 0 the angle is 1.05
    // pi, which puts the tip near {26.5, 77.7} for undo and {101.5, 77.7} for redo. The sine is
    // negative over the whole range, so the arc bows upward.
    arc.push_back(vec2(64 + sign * -std::cos(angle) * 38.0f * -1.0f, 84 + std::sin(angle) * 40.0f));
  }
  b.StrokePolyline(arc, 14, Hex(0x1e88e5));
  const vec2 tip = arc.front();
  b.FillPolygon({tip + vec2(-sign * 24, -2), tip + vec2(sign * 6, -26), tip + vec2(sign * 10, 20)}, Hex(0x1e88e5));
}
void Undo(Bitmap& b) { TurnArrow(b, true); }
void Redo(Bitmap& b) { TurnArrow(b, false); }

void Trash(Bitmap& b) {
  const vec4 grey = Hex(0x78909c);
  b.FillRoundedRect({30, 40}, {98, 114}, 8, grey);
  b.FillRoundedRect({20, 26}, {108, 40}, 5, grey);
  b.FillRoundedRect({50, 14}, {78, 28}, 4, grey);
  for (const float x : {46.0f, 64.0f, 82.0f}) b.StrokeLine({x, 52}, {x, 102}, 5, Hex(0xcfd8dc));
}

void Pencil(Bitmap& b) {
  // Shaft, rubber and sharpened end share corner points, such as {26, 86} and {84, 28}, so they
  // meet without gaps. Change a corner in both polygons that use it.
  b.FillPolygon({{26, 86}, {84, 28}, {102, 46}, {44, 104}}, Hex(0xffb300));
  b.FillPolygon({{84, 28}, {94, 18}, {112, 36}, {102, 46}}, Hex(0xe57373));
  b.FillPolygon({{26, 86}, {44, 104}, {16, 114}}, Hex(0xf5deb3));
  b.FillPolygon({{20, 102}, {28, 110}, {16, 114}}, kInk);
}

void Chain(Bitmap& b) {
  const vec4 blue = Hex(0x1e88e5);
  b.StrokePolyline({{46, 58}, {30, 74}, {30, 90}, {40, 100}, {56, 100}, {72, 84}}, 12, blue);
  b.StrokePolyline({{82, 70}, {98, 54}, {98, 38}, {88, 28}, {72, 28}, {56, 44}}, 12, blue);
  b.StrokeLine({52, 78}, {76, 52}, 12, blue);
}

void QuarterTurn(Bitmap& b) {
  std::vector<vec2> arc;
  for (int k = 0; k <= 20; ++k) {
    // Sweeps 225 degrees, from 135 to a full 360, so the last point is {104, 64}, at the right.
    // Unlike Restart, the arrowhead sits on the end of the arc.
    const float angle = kPi * (0.75f + static_cast<float>(k) * 1.25f / 20.0f);
    arc.push_back(vec2(64, 64) + vec2(std::cos(angle), std::sin(angle)) * 40.0f);
  }
  b.StrokePolyline(arc, 13, Hex(0x43a047));
  const vec2 tip = arc.back();
  b.FillPolygon({tip + vec2(-14, -16), tip + vec2(20, -2), tip + vec2(-8, 20)}, Hex(0x43a047));
}

// A light bulb with rays: the hint button.
void Bulb(Bitmap& b) {
  const vec4 glass = Hex(0xffd54f), ray = Hex(0xffb300), metal = Hex(0x90a4ae);
  // Five rays 35 degrees apart, spread evenly either side of straight up at -90. They start 44
  // from the centre while the glass ends at 33, which leaves a gap between them.
  for (const float degrees : {-160.0f, -125.0f, -90.0f, -55.0f, -20.0f}) {
    const float angle = degrees * kPi / 180.0f;
    const vec2 d(std::cos(angle), std::sin(angle));
    b.StrokeLine(vec2(64, 52) + d * 44.0f, vec2(64, 52) + d * 58.0f, 8, ray);
  }
  b.FillCircle({64, 52}, 33, glass);
  b.FillPolygon({{40, 66}, {88, 66}, {78, 92}, {50, 92}}, glass);
  b.FillCircle({52, 42}, 9, Hex(0xfff8e1));
  b.FillRoundedRect({48, 90}, {80, 114}, 5, metal);
  for (const float y : {98.0f, 106.0f}) b.StrokeLine({48, y}, {80, y}, 3, Hex(0x607d8b));
}

// One named picture. DrawSprite looks entries up by name, and the baker uses an entry's position
// in the list to find its pixels in the cached drawing.
struct Entry {
  std::string name;
  Draw draw;
  bool rim = true;
};

// Lists every icon: nine pictures for each ingredient, then tools and dishes, then interface
// glyphs. Names should stay unique, as DrawSprite stops at the first match and a repeated name
// would show the earlier picture. The order is free to change, because the bake key covers the
// names in order.
std::vector<Entry> BuildEntries() {
  std::vector<Entry> entries;
  const auto add = [&](std::string name, Draw draw, bool rim = true) {
    entries.push_back({std::move(name), std::move(draw), rim});
  };
  for (const Ingredient& i : Ingredients()) {
    const std::string base = std::string("icons/") + i.name;
    add(base, i.raw);
    // Capturing by reference works because i refers to an element of the static ingredient list,
    // which outlives the entries. If the loop took a copy instead, these lambdas would be left
    // with dangling references.
    add(base + "_sliced", [&i](Bitmap& b) { Sliced(b, i); });
    add(base + "_chopped", [&i](Bitmap& b) { Chopped(b, i); });
    add(base + "_fried", [&i](Bitmap& b) { Fried(b, i); });
    add(base + "_grilled", [&i](Bitmap& b) { Grilled(b, i); });
    add(base + "_boiled", [&i](Bitmap& b) { Boiled(b, i); });
    add(base + "_baked", [&i](Bitmap& b) { Baked(b, i); });
    add(base + "_toasted", [&i](Bitmap& b) { Toasted(b, i); });
    add(base + "_melted", [&i](Bitmap& b) { Melted(b, i); });
  }
  add("icons/knife", Knife);
  add("icons/pan", Pan);
  add("icons/pot", Pot);
  add("icons/grill", Grill);
  add("icons/oven", Oven);
  add("icons/salad", Salad);
  add("icons/burger", Burger);
  add("icons/steak_plate", SteakPlate);
  add("icons/soup", Soup);
  add("icons/fries", Fries);
  add("icons/sandwich", Sandwich);
  // An unknown name does not fail but gives the first ingredient, the tomato, so a misspelt name
  // shows up only as wrong colours.
  const auto byName = [](const char* name) -> const Ingredient& {
    for (const Ingredient& i : Ingredients())
      if (std::string_view(i.name) == name) return i;
    return Ingredients()[0];
  };
  add("icons/boiled_egg", [](Bitmap& b) {
    b.FillPolygon({{30, 80}, {98, 80}, {86, 116}, {42, 116}}, Hex(0x4fc3f7));
    b.FillEllipse({64, 58}, {26, 34}, Hex(0xfdf6e8));
    b.FillCircle({64, 62}, 13, Hex(0xffc928));
  });
  add("icons/stir_fry", [](Bitmap& b) {
    // A wok of golden noodles with brown meat strips and a handle to the right.
    b.FillRoundedRect({100, 60}, {124, 68}, 4, Hex(0x5d4037));
    b.FillEllipse({60, 72}, {48, 30}, Hex(0x37474f));
    b.FillEllipse({60, 68}, {40, 22}, Hex(0x546e7a));
    for (const float x : {30.0f, 46.0f, 62.0f, 78.0f}) b.StrokePolyline({{x, 70}, {x + 8, 60}, {x + 16, 72}}, 4, Hex(0xf3cf6b));
    for (const vec2 p : {vec2(42, 62), vec2(66, 74), vec2(80, 62)}) b.FillRoundedRect(p - vec2(8, 3), p + vec2(8, 3), 3, Hex(0x8d4a24));
  });
  add("icons/onion_soup", [](Bitmap& b) {
    // A bowl of brown broth with golden onion rings floating in it.
    Soup(b);
    // The brown ellipse is a little smaller than the soup's own surface, 36 by 10 against 44 by
    // 12. It covers the two green garnish dots from Soup and leaves an orange edge round the
    // broth.
    b.FillEllipse({64, 62}, {36, 10}, Hex(0xa0622d));
    for (const float x : {44.0f, 64.0f, 84.0f}) b.StrokeCircle({x, 60}, 7, 3, Hex(0xf3cf6b));
  });
  add("icons/club_sandwich", [](Bitmap& b) {
    // A tall triangle of toast with egg, onion and tomato layers, held by a pick.
    Plate(b);
    // The toast is painted first and the fillings over it from the bottom up, each narrower than
    // the last, to follow the sloping sides.
    b.FillPolygon({{24, 92}, {104, 92}, {64, 26}}, Hex(0xd9a85a));
    b.FillPolygon({{30, 84}, {98, 84}, {96, 78}, {32, 78}}, Hex(0xfff3c4));
    b.FillCircle({52, 81}, 4, Hex(0xffc928));
    b.FillCircle({76, 81}, 4, Hex(0xffc928));
    b.FillPolygon({{36, 72}, {92, 72}, {88, 66}, {40, 66}}, Hex(0xc62828));
    b.FillPolygon({{42, 60}, {86, 60}, {82, 55}, {46, 55}}, Hex(0xe8c7ee));
    b.StrokePolyline({{64, 18}, {64, 40}}, 3, Hex(0x8d6e63));
    b.FillCircle({64, 18}, 5, Hex(0xe53935));
  });
  add("icons/breakfast", [](Bitmap& b) {
    Plate(b);
    b.FillEllipse({48, 74}, {22, 16}, kWhite);
    b.FillCircle({48, 72}, 9, Hex(0xffc928));
    b.FillRoundedRect({74, 58}, {104, 92}, 8, Hex(0xe0a040));
  });
  add("icons/cheese_board", [](Bitmap& b) {
    b.FillRoundedRect({10, 62}, {118, 104}, 10, Hex(0xb07a45));
    b.FillCircle({112, 82}, 8, Hex(0x8d5a30));
    b.FillPolygon({{22, 84}, {70, 84}, {70, 64}, {30, 50}}, Hex(0xfbc02d));
    b.FillPolygon({{62, 86}, {104, 86}, {100, 58}}, Hex(0xffe082));
    b.FillCircle({44, 72}, 4, Hex(0xe0a020));
  });
  add("icons/fresh_tomato", [](Bitmap& b) {
    Plate(b);
    b.FillCircle({64, 66}, 28, Hex(0xe53935));
    Leaves(b, {64, 42}, 14);
  });
  add("icons/fried_fish", [byName](Bitmap& b) {
    Plate(b);
    b.FillPolygon({{84, 72}, {112, 56}, {112, 90}}, Hex(0xd99a2a));
    b.FillEllipse({62, 72}, {34, 18}, Hex(0xf2b632));
    for (const vec2 spot : {vec2(50, 70), vec2(66, 66), vec2(74, 78)}) b.FillCircle(spot, 3, Hex(0xb5761c));
    (void)byName;
  });
  add("icons/garden_salad", [](Bitmap& b) {
    Salad(b);
    b.FillCircle({46, 48}, 8, Hex(0xe8c7ee));
    b.FillCircle({84, 46}, 8, Hex(0xfbc02d));
  });
  add("icons/noodle_soup", [](Bitmap& b) {
    Soup(b);
    // The noodles are drawn over the finished soup, so they lie on its surface.
    for (const float x : {44.0f, 60.0f, 76.0f}) b.StrokePolyline({{x, 60}, {x + 6, 54}, {x + 12, 62}}, 4, Hex(0xf3cf6b));
  });
  add("icons/onion_rings", [](Bitmap& b) {
    Plate(b);
    for (const vec2 c : {vec2(44, 70), vec2(68, 62), vec2(86, 80)}) b.StrokeCircle(c, 16, 10, Hex(0xf2b632));
  });
  add("icons/sushi", [](Bitmap& b) {
    for (const float x : {36.0f, 92.0f}) {
      b.FillCircle({x, 72}, 26, Hex(0x263238));
      b.FillCircle({x, 72}, 20, kWhite);
      b.FillCircle({x, 72}, 9, Hex(0xff8a65));
    }
    b.FillEllipse({64, 40}, {30, 12}, Hex(0xff8a65));
    b.FillEllipse({64, 50}, {30, 10}, kWhite);
  });
  add("icons/tomato_salad", [byName](Bitmap& b) {
    Plate(b);
    // Takes the colours from the ingredient list, so these slices match the tomato's own sliced
    // form if its colours change.
    const Ingredient& tomato = byName("tomato");
    for (const vec2 c : {vec2(44, 74), vec2(64, 66), vec2(84, 76), vec2(64, 86)}) {
      b.FillCircle(c, 15, tomato.skin);
      b.FillCircle(c, 11, tomato.flesh);
    }
    b.FillCircle({64, 76}, 6, Hex(0x7cb342));
  });
  // Interface glyphs, under their own names and under icons/ too.
  const std::pair<const char*, Draw> glyphs[] = {
      {"coin", Coin},         {"heart", HeartShape},        {"heart_frame", HeartFrame}, {"heart_broken", HeartBroken},
      {"cross", Cross},       {"check", Check},             {"play", Play},              {"fast_forward", FastForward},
      {"speed", FastForward}, {"book", Book},               {"cookbook", Book},          {"gear", Gear},
      {"settings", Gear},     {"dots", Dots},               {"restart", Restart},        {"customer", Customer},
      {"arrow_right", ArrowRight}, {"arrow", ArrowDown},    {"hand", Hand},              {"alarm", Alarm},
      {"stopwatch", Stopwatch},
      {"bulb", Bulb},         {"logo", Logo},               {"calendar", Calendar},
      {"chef", ChefHat},      {"plate", PlateStation},      {"bowl", Bowl},              {"table", Table},
      {"long_table", LongTable}, {"counter", Counter},      {"crate", Crate},            {"wall", Wall},
      {"undo", Undo},         {"redo", Redo},               {"trash", Trash},            {"pencil", Pencil},
      {"link", Chain},        {"turn", QuarterTurn},
      {"star", Star},         {"star_empty", StarEmpty},    {"lock", Lock},              {"map", Map},
  };
  // Each glyph makes two separate entries with the same drawing, and each takes its own place in
  // the atlas. Aliases such as speed and fast_forward add another two.
  for (const auto& [name, draw] : glyphs) {
    add(name, draw);
    add(std::string("icons/") + name, draw);
  }
  // Plain white shapes that widgets tint; no rim, so the tint is the whole colour.
  const std::pair<const char*, Draw> tintable[] = {
      {"dot", Dot}, {"switch", Switch}, {"bubble", Bubble}, {"patience_bar", PatienceBar}, {"badge", Badge}};
  for (const auto& [name, draw] : tintable) {
    add(name, draw, false);
    add(std::string("icons/") + name, draw, false);
  }
  return entries;
}

// Built once at the first call and not changed afterwards, so an index into it stays valid for the
// whole run. The baker keeps such indices in waiting_.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = BuildEntries();
  return entries;
}

}  // namespace

// The names in the same order as the entries, copied once at the first call. BuildGameAtlas passes
// the whole list, which makes the baker draw everything straight away.
const std::vector<std::string>& SpriteNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.push_back(e.name);
    return out;
  }();
  return names;
}

namespace {

// The template a model icon is drawn from, or null for an icon drawn by hand.
const std::string* ModelOf(std::string_view name) {
  // The result points into the list ModelIcons returns, so that list has to stay alive and
  // unchanged while the pointer is used.
  for (const auto& [icon, model] : ModelIcons())
    if (icon == name) return &model;
  return nullptr;
}

}  // namespace

// Finds the entry by a linear search and draws it into the bitmap. For an unknown name it returns
// false and leaves the bitmap untouched.
bool DrawSprite(std::string_view name, Bitmap& out) {
  for (const Entry& e : Entries()) {
    if (e.name != name) continue;
    // A tool or obstacle is drawn from the model the board shows; by hand when the model cannot
    // be read (its faults are the content check's to report).
    std::vector<ModelPart> parts;
    engine::DataErrors errors;
    // The null test comes first because *model is read right after it. A model that loads but has
    // no parts also falls back to the hand drawing, as it would otherwise give an empty icon.
    if (const std::string* model = ModelOf(name); model && LoadModelParts(*model, parts, errors) && !parts.empty())
      DrawModelIcon(parts, out);
    else
      e.draw(out);
    // The rim has to come last, when the silhouette is complete; shapes drawn after it would paint
    // over it. It applies to model icons and hand drawings alike.
    if (e.rim) out.Outline(kRim, kInk);
    return true;
  }
  return false;
}

namespace {

// The icons are drawn by this program's own code, so a bake is as fresh as the program: its build
// stamp where the app gave one (the browser), else the program file's size and time; and the list
// of icons. 0 when neither is known: no cache.
std::uint64_t ProgramKey() {
  const std::string& stamp = engine::BuildStamp();
  if (!stamp.empty())
    return engine::HashBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(stamp.data()), stamp.size()));
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, ec is set and the function returns 0, so
  // the icons are simply drawn anew. The error_code overloads are used throughout so that a
  // failure here turns the cache off and does not throw.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return 0;
  const std::uintmax_t size = std::filesystem::file_size(self, ec);
  if (ec) return 0;
  const auto time = std::filesystem::last_write_time(self, ec).time_since_epoch().count();
  if (ec) return 0;
  // Two 64-bit numbers have no padding between them, so hashing the array as raw bytes gives the
  // same key for the same file.
  const std::uint64_t facts[2] = {static_cast<std::uint64_t>(size), static_cast<std::uint64_t>(time)};
  return engine::HashBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(facts), sizeof facts));
}

// Chains several hashes into one key, each taking the previous key as its start: program and icon
// size, then every entry name, then the parts of each model that can be read. A change in any of
// these gives another key, so the old drawing is not picked up.
std::uint64_t IconBakeKey() {
  const std::uint64_t program = ProgramKey();
  if (program == 0) return 0;
  const std::uint64_t facts[2] = {program, static_cast<std::uint64_t>(kIconSize)};
  std::uint64_t key = engine::HashBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(facts), sizeof facts));
  // The cached drawing is a bare run of pictures found by index, without names. Hashing the names
  // in order makes a new, dropped or moved entry change the key; otherwise icons would come back
  // under the wrong names.
  for (const Entry& e : Entries())
    key = engine::HashBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(e.name.data()), e.name.size()), key);
  // The icons drawn from models are as fresh as the models' parts.
  std::vector<ModelPart> parts;
  for (const auto& [icon, model] : ModelIcons()) {
    engine::DataErrors errors;
    // A model that cannot be read adds nothing to the key, and DrawSprite then uses the hand
    // drawing. Once it can be read again its parts enter the hash, so the hand-drawn version is
    // not kept in its place.
    if (!LoadModelParts(model, parts, errors)) continue;
    for (const ModelPart& part : parts) {
      // One float for the shape, 16 for the matrix and 4 for the colour. They are copied out one
      // by one so that no padding bytes enter the hash. A new ModelPart field that affects the
      // picture must be added here, or editing just that field in a model would leave the key
      // unchanged.
      float facts[21];
      facts[0] = static_cast<float>(part.shape);
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) facts[1 + c * 4 + r] = part.model[c][r];
      for (int i = 0; i < 4; ++i) facts[17 + i] = part.colour[i];
      key = engine::HashBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(facts), sizeof facts), key);
    }
  }
  // Zero means that there is no cache, so a hash that happens to come out as 0 is moved to 1.
  return key == 0 ? 1 : key;
}

}  // namespace

// Gives every entry a place in the atlas, but fills in only the names in first; the others are
// reserved and queued for DrawMore. Names in first that match no entry are ignored. The baker
// keeps a pointer to the atlas, so the atlas must outlive any later DrawMore. Returns false when
// the icons do not fit.
bool IconAtlasBaker::Begin(engine::SpriteAtlas& atlas, const std::vector<std::string>& first) {
  // Drawing every icon is a good part of the start: a cached drawing of the same icons is reused.
  atlas_ = &atlas;
  // The queue and the position in it start afresh, so a second Begin does not carry over indices
  // from an earlier one.
  waiting_.clear();
  next_ = 0;
  // Four bytes for each pixel. The first factor is widened before multiplying so that the product
  // is worked out as size_t.
  const std::size_t iconBytes = static_cast<std::size_t>(kIconSize) * kIconSize * 4;
  key_ = IconBakeKey();
  std::optional<std::vector<std::uint8_t>> cached;
  if (key_ != 0) cached = engine::ReadBaked("icons", key_);
  // Kept reads at entry * iconBytes without a range check, so a cached drawing of any other length
  // is dropped here and the icons are drawn again.
  if (cached && cached->size() != Entries().size() * iconBytes) cached.reset();
  // Read back, the drawing is taken from; drawn, it is filled for the cache (when there is one).
  if (cached) drawn_ = std::move(*cached);
  else drawn_.assign(key_ == 0 ? 0 : Entries().size() * iconBytes, 0);
  // Moving the vector out leaves the optional itself engaged, so has_value still tells whether the
  // cache was read. With a key of 0 drawn_ is left empty, which the other methods take to mean
  // that nothing is to be kept.
  fromCache_ = cached.has_value();
  const std::set<std::string, std::less<>> now(first.begin(), first.end());
  std::vector<std::uint8_t> rgba;
  for (std::size_t index = 0; index < Entries().size(); ++index) {
    const Entry& e = Entries()[index];
    if (now.count(e.name) == 0) {
      // The place is reserved at full icon size now, before Build lays out the atlas, so that
      // Replace can later fill it without moving anything.
      atlas.Reserve(e.name, kIconSize, kIconSize);
      waiting_.push_back(index);
    } else if (fromCache_) {
      atlas.Add(e.name, kIconSize, kIconSize, Kept(index));
    } else {
      Draw(index, rgba);
      // The rgba buffer is reused for the next icon, so Add must not hold on to the span it is
      // given. The same goes for the cached pixels, which KeepWhenDone may free before Build runs.
      atlas.Add(e.name, kIconSize, kIconSize, rgba);
    }
  }
  // When first named every entry, nothing is waiting and this is the only point in Begin where the
  // finished drawing is saved and its memory released. Otherwise it does nothing yet.
  KeepWhenDone();
  if (!atlas.Build()) {
    engine::log::Error("art: the game's icons do not fit in the sprite atlas");
    return false;
  }
  return true;
}

// A view into drawn_, not a copy: entry 2 starts at 2 * iconBytes. It is valid only until
// KeepWhenDone empties the buffer, and the index must be below the number of entries.
std::span<const std::uint8_t> IconAtlasBaker::Kept(std::size_t entry) const {
  const std::size_t iconBytes = static_cast<std::size_t>(kIconSize) * kIconSize * 4;
  return std::span<const std::uint8_t>(drawn_.data() + entry * iconBytes, iconBytes);
}

// Draws one icon into rgba, replacing what was there, and when a cache is being filled also copies
// it to the entry's place in drawn_. The result of DrawSprite can be ignored because the name
// comes from the list it searches.
void IconAtlasBaker::Draw(std::size_t entry, std::vector<std::uint8_t>& rgba) {
  const std::size_t iconBytes = static_cast<std::size_t>(kIconSize) * kIconSize * 4;
  Bitmap bitmap(kIconSize, kIconSize);
  DrawSprite(Entries()[entry].name, bitmap);
  rgba = bitmap.ToRgba8();
  if (!drawn_.empty()) std::copy(rgba.begin(), rgba.end(), drawn_.begin() + static_cast<std::ptrdiff_t>(entry * iconBytes));
}

// Call it repeatedly after Begin until done(). It works through the queue until the time is used
// up and appends the atlas areas it touched to changed, without clearing what the caller already
// has there.
void IconAtlasBaker::DrawMore(double budgetMs, std::vector<engine::TexelRect>& changed) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::uint8_t> rgba;
  while (!done()) {
    // The position moves on before the icon is drawn, so an entry for which Replace returns no
    // area is not tried again.
    const std::size_t entry = waiting_[next_++];
    std::optional<engine::TexelRect> rect;
    if (fromCache_) {
      rect = atlas_->Replace(Entries()[entry].name, Kept(entry));
    } else {
      Draw(entry, rgba);
      rect = atlas_->Replace(Entries()[entry].name, rgba);
    }
    if (rect) changed.push_back(*rect);
    // The clock is checked after each icon, not before, so every call with work left finishes at
    // least one, even with a budget of 0, and the queue cannot stall. The price is that a call may
    // overrun by one drawing.
    if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() >= budgetMs) break;
  }
  KeepWhenDone();
}

// Does nothing until the queue is empty. An empty drawn_ means either that there is no cache or
// that this has already run, so calling it again is harmless.
void IconAtlasBaker::KeepWhenDone() {
  if (!done() || drawn_.empty()) return;
  // A drawing that came from the cache is not written back. One made in this run is saved only
  // now, when every entry has been drawn; saved earlier, it would hold blank pictures that a later
  // start would accept.
  if (!fromCache_) engine::WriteBaked("icons", key_, drawn_);
  // Emptying alone would keep the memory reserved; shrink_to_fit asks for it to be given back. The
  // pixels are no longer needed here, as the atlas has received them all.
  drawn_.clear();
  drawn_.shrink_to_fit();
}

// Draws everything in one go. With all names given to Begin nothing is left waiting, so the local
// baker can be destroyed on return without a call to DrawMore.
bool BuildGameAtlas(engine::SpriteAtlas& atlas) {
  IconAtlasBaker baker;
  return baker.Begin(atlas, SpriteNames());
}

}  // namespace art
