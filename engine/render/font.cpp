// Font loading and distance-field baking with stb_truetype (compiled here, private to this file).
#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/text_file.h"
#include "engine/render/bake_cache.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

// Turns a TrueType file into glyph metrics, a one-byte-per-texel distance-field atlas and kerning.
// Load sets the vertical metrics, then either restores glyphs and atlas from the bake cache or
// bakes, packs and stores them; the kerning table comes last because it needs the glyph indices
// that both paths supply. Kerning recognises a character by its glyph's address inside glyphs_, so
// callers must pass the references GlyphFor returns, not copies.
constexpr int kFieldPadding = 8;           // bake pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;     // stored value on the outline
// Tied to the padding: from 128 on the outline the value reaches 0 exactly 8 pixels outside (128 -
// 8 * 16). A steeper step would run out before the padding ends.
constexpr float kValuePerPixel = 16.0f;    // stored value change per bake pixel (128 / padding)
constexpr int kAtlasWidth = 1024;
constexpr int kGap = 1;                    // empty texels between glyphs
constexpr char32_t kFirst = 0x20;
constexpr char32_t kLast = 0xFF;

bool IsPrintable(char32_t c) { return c >= kFirst && c <= kLast && !(c >= 0x7F && c < 0xA0); }

}  // namespace

// Kerning between printable ASCII pairs is looked up so often that it is tabled at load.
constexpr char32_t kTableFirst = 0x20;
constexpr char32_t kTableLast = 0x7E;
constexpr std::size_t kTableSide = kTableLast - kTableFirst + 1;

// stb's info keeps a pointer into the file's bytes, so file must stay unchanged for as long as
// info is used.
struct Font::Impl {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};
  float scale = 1.0f;
  std::vector<float> asciiKerning;  // kTableSide * kTableSide, bake pixels
};

// Constructor and destructor are defined here because Impl is complete only in this file, and
// destroying the owned Impl needs the complete type.
Font::Font() = default;
Font::~Font() = default;

// Dividing by 255 gives the step as a shader samples it from a normalised texture, about 0.063 per
// bake pixel.
float Font::distancePerPixel() const { return kValuePerPixel / 255.0f; }
float Font::fieldReach() const { return static_cast<float>(kFieldPadding); }

namespace {

// What a bake depends on: the font file, the size, and the layout of what is stored.
std::uint64_t BakeKeyOf(const std::vector<unsigned char>& file, float bakeSize) {
  std::uint64_t key = HashBytes(std::span<const std::uint8_t>(file.data(), file.size()));
  // The glyph table is stored as raw memory, so a change in the size of Glyph or in the number of
  // entries has to give another key.
  const std::uint32_t layout[3] = {1u, static_cast<std::uint32_t>(sizeof(Glyph)), static_cast<std::uint32_t>(kLast)};
  key = HashBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(layout), sizeof layout), key);
  return HashBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&bakeSize), sizeof bakeSize), key);
}

// Each face keeps its own entry, named after its file ("font-field-DejaVuSans-Bold"): with
// one name for all, the faces would overwrite each other's bake and never find their own.
std::string BakeNameOf(const std::string& path) {
  std::string name = "font-field-";
  const std::size_t slash = path.find_last_of('/');
  std::string_view stem = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  stem = stem.substr(0, stem.find_last_of('.'));
  for (char c : stem) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    name += plain ? c : '_';
  }
  return name;
}

}  // namespace

bool Font::RestoreBake(const std::string& name, std::uint64_t key) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadBaked(name, key);
  constexpr std::size_t kHead = 2 * sizeof(int) + sizeof glyphs_;
  if (!bytes || bytes->size() < kHead) return false;
  int width = 0, height = 0;
  std::memcpy(&width, bytes->data(), sizeof width);
  std::memcpy(&height, bytes->data() + sizeof width, sizeof height);
  if (width <= 0 || height <= 0 ||
      bytes->size() != kHead + static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  std::memcpy(static_cast<void*>(glyphs_.data()), bytes->data() + 2 * sizeof(int), sizeof glyphs_);
  atlasWidth_ = width;
  atlasHeight_ = height;
  atlas_.assign(bytes->begin() + static_cast<std::ptrdiff_t>(kHead), bytes->end());
  return true;
}

void Font::StoreBake(const std::string& name, std::uint64_t key) const {
  std::vector<std::uint8_t> bytes(2 * sizeof(int) + sizeof glyphs_);
  std::memcpy(bytes.data(), &atlasWidth_, sizeof atlasWidth_);
  std::memcpy(bytes.data() + sizeof(int), &atlasHeight_, sizeof atlasHeight_);
  std::memcpy(bytes.data() + 2 * sizeof(int), static_cast<const void*>(glyphs_.data()), sizeof glyphs_);
  bytes.insert(bytes.end(), atlas_.begin(), atlas_.end());
  WriteBaked(name, key, bytes);
}

bool Font::Load(const std::string& path, float bakePixelSize) {
  loaded_ = false;
  impl_ = std::make_unique<Impl>();
  // A read that fails part way leaves no bytes: reported below as not a font.
  if (ReadFileInto(path, impl_->file) == FileFault::CannotOpen) {
    log::Error("render: font " + path + ": cannot open the file");
    impl_.reset();
    return false;
  }
  const int offset = stbtt_GetFontOffsetForIndex(impl_->file.data(), 0);
  if (impl_->file.empty() || offset < 0 || !stbtt_InitFont(&impl_->info, impl_->file.data(), offset)) {
    log::Error("render: font " + path + ": not a TrueType font");
    impl_.reset();
    return false;
  }
  const stbtt_fontinfo& info = impl_->info;
  bakeSize_ = std::max(bakePixelSize, 8.0f);
  const float scale = stbtt_ScaleForPixelHeight(&info, bakeSize_);
  impl_->scale = scale;
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

  // The distance field takes most of the load: a cached bake of the same file and size is reused.
  const std::uint64_t bakeKey = BakeKeyOf(impl_->file, bakeSize_);
  const std::string bakeName = BakeNameOf(path);
  if (!RestoreBake(bakeName, bakeKey)) {
    // Bake each glyph's field, then pack them in rows (shelves) of a fixed-width atlas.
    struct Baked {
      char32_t codepoint;
      int width, height, xoff, yoff;
      unsigned char* pixels;
      int x = 0, y = 0;
    };
    std::vector<Baked> baked;
    std::vector<char32_t> absent;  // not in the font (a subset of it): drawn as '?'
    glyphs_ = {};
    for (char32_t c = 0; c <= kLast; ++c) {
      Glyph& glyph = glyphs_[c];
      if (!IsPrintable(c)) continue;
      glyph.glyphIndex = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
      if (glyph.glyphIndex == 0 && c != '?') {
        absent.push_back(c);
        continue;
      }
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&info, glyph.glyphIndex, &advance, &bearing);
      glyph.advance = static_cast<float>(advance) * scale;
      int w = 0, h = 0, xoff = 0, yoff = 0;
      unsigned char* pixels = stbtt_GetGlyphSDF(&info, scale, glyph.glyphIndex, kFieldPadding, kOnEdge, kValuePerPixel,
                                                &w, &h, &xoff, &yoff);
      if (pixels == nullptr) continue;  // nothing to draw (a space)
      baked.push_back({c, w, h, xoff, yoff, pixels});
    }
    std::vector<std::size_t> order(baked.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return baked[a].height != baked[b].height ? baked[a].height > baked[b].height : a < b;
    });
    int penX = kGap, penY = kGap, shelfHeight = 0;
    for (std::size_t i : order) {
      Baked& b = baked[i];
      if (penX + b.width + kGap > kAtlasWidth) {
        penX = kGap;
        penY += shelfHeight + kGap;
        shelfHeight = 0;
      }
      b.x = penX;
      b.y = penY;
      penX += b.width + kGap;
      shelfHeight = std::max(shelfHeight, b.height);
    }
    atlasWidth_ = kAtlasWidth;
    atlasHeight_ = 1;
    while (atlasHeight_ < penY + shelfHeight + kGap) atlasHeight_ *= 2;
    atlas_.assign(static_cast<std::size_t>(atlasWidth_) * static_cast<std::size_t>(atlasHeight_), 0);

    const float invW = 1.0f / static_cast<float>(atlasWidth_), invH = 1.0f / static_cast<float>(atlasHeight_);
    for (Baked& b : baked) {
      for (int row = 0; row < b.height; ++row) {
        std::copy_n(b.pixels + row * b.width, b.width,
                    atlas_.begin() + static_cast<std::ptrdiff_t>((b.y + row) * atlasWidth_ + b.x));
      }
      stbtt_FreeSDF(b.pixels, nullptr);
      Glyph& glyph = glyphs_[b.codepoint];
      glyph.visible = true;
      // stb gives the bitmap's top-left offset with y down; the quad is y up from the baseline.
      glyph.boxMin = {static_cast<float>(b.xoff), -static_cast<float>(b.yoff + b.height)};
      glyph.boxMax = {static_cast<float>(b.xoff + b.width), -static_cast<float>(b.yoff)};
      glyph.uv.bottomLeft = {static_cast<float>(b.x) * invW, static_cast<float>(b.y + b.height) * invH};
      glyph.uv.topRight = {static_cast<float>(b.x + b.width) * invW, static_cast<float>(b.y) * invH};
    }
    for (char32_t c : absent) glyphs_[c] = glyphs_['?'];
    StoreBake(bakeName, bakeKey);
  }
  impl_->asciiKerning.assign(kTableSide * kTableSide, 0.0f);
  if (stbtt_GetKerningTableLength(&info) > 0 || info.gpos != 0) {
    for (char32_t a = kTableFirst; a <= kTableLast; ++a) {
      for (char32_t b = kTableFirst; b <= kTableLast; ++b) {
        impl_->asciiKerning[(a - kTableFirst) * kTableSide + (b - kTableFirst)] =
            static_cast<float>(stbtt_GetGlyphKernAdvance(&info, glyphs_[a].glyphIndex, glyphs_[b].glyphIndex)) * scale;
      }
    }
  }
  loaded_ = true;
  return true;
}

const Glyph& Font::GlyphFor(char32_t codepoint) const {
  if (codepoint <= kLast && IsPrintable(codepoint)) return glyphs_[codepoint];
  return glyphs_['?'];
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  if (!loaded_) return 0.0f;
  // The table is indexed by codepoint, so the distance from its start is the character itself.
  const auto a = static_cast<char32_t>(&left - glyphs_.data());
  const auto b = static_cast<char32_t>(&right - glyphs_.data());
  if (a >= kTableFirst && a <= kTableLast && b >= kTableFirst && b <= kTableLast) {
    return impl_->asciiKerning[(a - kTableFirst) * kTableSide + (b - kTableFirst)];
  }
  // Pairs with a character beyond the ASCII table are looked up in the font each time, scaled to
  // the same bake pixels.
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, left.glyphIndex, right.glyphIndex)) * impl_->scale;
}

}  // namespace engine
