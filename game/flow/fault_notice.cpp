// The fault canvas: background, title, the first faults, advice.
#include "game/flow/fault_notice.h"

#include <cassert>
#include <string_view>

#include "engine/assets/json_parse.h"
#include "engine/input/pointer.h"
#include "engine/templates/template_library.h"

namespace {

using nlohmann::json;

// Turns a list of data faults into a canvas description in JSON and has the template library build
// it in a scene. FaultCanvasDescription copies the parsed canvas text, fills in the sorting order
// and appends one Label after another below the background. ShowFaultNotice instantiates the
// result and, when asked, adds DismissOnTap, which destroys the notice on a tap. Faults beyond
// this limit are only counted, in a closing "more faults" line.
constexpr size_t kShownFaults = 8;

// The canvas and a label as JSON text, read once and copied: far smaller in the program than the
// same objects written as C++ initialisers, where every brace becomes code. What varies is set after.
constexpr std::string_view kCanvas =
    R"({"name":"FaultNotice","components":[{"type":"RectTransform","fields":{"sizeDelta":[1080,1920]}},)"
    R"({"type":"Canvas","fields":{"renderMode":"ScreenSpace","sortingOrder":0,"scaleMode":"ScaleWithScreenSize",)"
    R"("referenceResolution":[1080,1920],"matchWidthOrHeight":0.5}}],"children":[{"name":"Background","components":[)"
    R"({"type":"RectTransform","fields":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]}},)"
    R"({"type":"Image","fields":{"color":"#2b2320f2"}}]}]})";
// Label reaches into this text by position: components[0] must stay the RectTransform and
// components[1] the Text. Reordering them would write the values into the wrong component without
// any error here.
constexpr std::string_view kLabel =
    R"({"name":"","components":[{"type":"RectTransform","fields":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],)"
    R"("anchoredPosition":[0,0],"sizeDelta":[-120,0]}},{"type":"Text","fields":{"text":"","fontSize":0,"bold":false,)"
    R"("wrap":true,"alignment":"UpperLeft","color":""}}]})";

// The text is part of the program, so a failed parse is a programming mistake: the assert stops a
// debug build, and a build without asserts goes on with an empty object.
json Parsed(std::string_view text) {
  auto record = engine::ParseRecord(text);
  assert(record && "the fault canvas's own JSON text reads");
  return record ? std::move(*record) : json::object();
}

json Label(const std::string& name, const std::string& text, float top, float height, int size, bool bold,
           const std::string& colour, bool fromBottom = false) {
  // Parsed on the first call only; each label then changes its own copy, so nothing set for one
  // label leaks into the next.
  static const json shape = Parsed(kLabel);
  json label = shape;
  label["name"] = name;
  json& rect = label["components"][0]["fields"];
  const int edge = fromBottom ? 0 : 1;  // the label hangs from the top, or stands on the bottom
  rect["anchorMin"][1] = edge;
  rect["anchorMax"][1] = edge;
  rect["pivot"][1] = edge;
  // Offsets count upwards, so a distance from the top is negated: top 140 becomes -140 under the
  // upper edge, while the advice's 120 stays +120 above the lower edge.
  rect["anchoredPosition"][1] = fromBottom ? top : -top;
  rect["sizeDelta"][1] = height;
  json& fields = label["components"][1]["fields"];
  fields["text"] = text;
  fields["fontSize"] = size;
  fields["bold"] = bold;
  fields["alignment"] = fromBottom ? "LowerLeft" : "UpperLeft";
  fields["color"] = colour;
  return label;
}

}  // namespace

json FaultCanvasDescription(const std::string& title, const engine::DataErrors& faults, const std::string& advice,
                            int sortingOrder) {
  static const json shape = Parsed(kCanvas);
  json canvas = shape;
  // Index 1 is the Canvas component in kCanvas; index 0 is its RectTransform.
  canvas["components"][1]["fields"]["sortingOrder"] = sortingOrder;
  json& children = canvas["children"];  // the background first
  children.push_back(Label("Title", title, 140, 220, 64, true, "#f2b233ff"));
  float top = 400;
  const auto& lines = faults.errors();
  // Each fault takes a block of 175 units: the first has its file name at 400 and its message at
  // 448, the second at 575 and 623.
  for (size_t i = 0; i < lines.size() && i < kShownFaults; ++i) {
    const engine::DataError& e = lines[i];
    children.push_back(Label("Fault " + std::to_string(i + 1) + " file", e.file, top, 50, 32, false, "#c8bfb2ff"));
    // A fault of the file as a whole has no field path; the message then stands alone instead of
    // following a bare colon.
    children.push_back(Label("Fault " + std::to_string(i + 1), e.path.empty() ? e.message : e.path + ": " + e.message, top + 48, 110, 40, true,
                             "#f4ece0ff"));
    top += 175;
  }
  // With 11 faults, 8 are listed and this line reads "... and 3 more faults"; top already points
  // just below the last block.
  if (lines.size() > kShownFaults)
    children.push_back(Label("More", "... and " + std::to_string(lines.size() - kShownFaults) + " more faults", top, 60,
                             34, false, "#f4ece0ff"));
  children.push_back(Label("Advice", advice, 120, 200, 36, false, "#c8bfb2ff", true));
  return canvas;
}

// The notice may come back null when the description could not be built, so callers must not count
// on an object.
engine::GameObject* ShowFaultNotice(engine::Scene& scene, const std::string& title, const engine::DataErrors& faults,
                                    const std::string& advice, bool dismissible) {
  engine::DataErrors errors;
  engine::GameObject* notice = engine::TemplateLibrary::Get().InstantiateJson(
      scene, FaultCanvasDescription(title, faults, advice, 1000), "fault notice", nullptr, errors);
  errors.Report();  // a fault here is a fault of this file's description; the log names it
  if (notice && dismissible) notice->AddComponent<DismissOnTap>();
  return notice;
}

void DismissOnTap::Update() {
  const engine::Pointer* pointer = scene().GetService<engine::Pointer>();
  if (!pointer) return;
  // The press is looked at before the release, so a quick tap whose press and release fall in one
  // frame still closes the notice.
  if (pointer->GetDown()) armed_ = true;
  if (armed_ && pointer->GetUp()) engine::Destroy(&gameObject());
}
