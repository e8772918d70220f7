// The fault canvas: background, title, the first faults, advice.
#include "game/flow/fault_notice.h"

#include "engine/input/pointer.h"
#include "engine/templates/template_library.h"

namespace {

using nlohmann::json;

// Turns a list of data errors into a JSON description of labels on a canvas, then has the template
// library build scene objects from it. ShowFaultNotice drives both steps and, when asked, attaches
// DismissOnTap, which destroys the notice after a press and a release.
constexpr size_t kShownFaults = 8;

// The value top is a positive distance from the edge the label hangs on, and fromBottom picks that
// edge. Measured from the upper edge it is negated: the title's 140 becomes y -140, while the
// advice's 120 stays +120 above the lower edge. The anchors span the full width, so the size of
// -120 leaves 60 units free on either side.
json Label(const std::string& name, const std::string& text, float top, float height, int size, bool bold,
           const std::string& colour, bool fromBottom = false) {
  const json rect = {{"type", "RectTransform"},
                     {"fields",
                      {{"anchorMin", {0, fromBottom ? 0 : 1}}, {"anchorMax", {1, fromBottom ? 0 : 1}},
                       {"pivot", {0.5, fromBottom ? 0 : 1}}, {"anchoredPosition", {0, fromBottom ? top : -top}},
                       {"sizeDelta", {-120, height}}}}};
  return {{"name", name},
          {"components",
           {rect,
            {{"type", "Text"},
             {"fields",
              {{"text", text}, {"fontSize", size}, {"bold", bold}, {"wrap", true},
               {"alignment", fromBottom ? "LowerLeft" : "UpperLeft"}, {"color", colour}}}}}}};
}

}  // namespace

json FaultCanvasDescription(const std::string& title, const engine::DataErrors& faults, const std::string& advice,
                            int sortingOrder) {
  json children = json::array();
  children.push_back({{"name", "Background"},
                      {"components",
                       {{{"type", "RectTransform"},
                         {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
                        {{"type", "Image"}, {"fields", {{"color", "#2b2320f2"}}}}}}});
  children.push_back(Label("Title", title, 140, 220, 64, true, "#f2b233ff"));
  float top = 400;
  const auto& lines = faults.errors();
  // A fault takes two labels, its file at top and its message 48 units lower, and the next fault
  // starts 175 further down: 400, 575, 750 and so on.
  for (size_t i = 0; i < lines.size() && i < kShownFaults; ++i) {
    const engine::DataError& e = lines[i];
    children.push_back(Label("Fault " + std::to_string(i + 1) + " file", e.file, top, 50, 32, false, "#c8bfb2ff"));
    children.push_back(Label("Fault " + std::to_string(i + 1), e.path.empty() ? e.message : e.path + ": " + e.message, top + 48, 110, 40, true,
                             "#f4ece0ff"));
    top += 175;
  }
  // With 11 faults the loop shows eight and this label reads "... and 3 more faults".
  if (lines.size() > kShownFaults)
    children.push_back(Label("More", "... and " + std::to_string(lines.size() - kShownFaults) + " more faults", top, 60,
                             34, false, "#f4ece0ff"));
  children.push_back(Label("Advice", advice, 120, 200, 36, false, "#c8bfb2ff", true));
  return {{"name", "FaultNotice"},
          {"components",
           {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {1080, 1920}}}}},
            {{"type", "Canvas"},
             {"fields",
              {{"renderMode", "ScreenSpace"}, {"sortingOrder", sortingOrder}, {"scaleMode", "ScaleWithScreenSize"},
               {"referenceResolution", {1080, 1920}}, {"matchWidthOrHeight", 0.5}}}}}},
          {"children", children}};
}

engine::GameObject* ShowFaultNotice(engine::Scene& scene, const std::string& title, const engine::DataErrors& faults,
                                    const std::string& advice, bool dismissible) {
  // Collects the errors of building the notice, apart from the faults it displays.
  engine::DataErrors errors;
  engine::GameObject* notice = engine::TemplateLibrary::Get().InstantiateJson(
      scene, FaultCanvasDescription(title, faults, advice, 1000), "fault notice", nullptr, errors);
  errors.Report();  // a fault here is a fault of this file's description; the log names it
  // The build can give null, which is passed on to the caller without a component being added.
  if (notice && dismissible) notice->AddComponent<DismissOnTap>();
  return notice;
}

void DismissOnTap::Update() {
  const engine::Pointer* pointer = scene().GetService<engine::Pointer>();
  if (!pointer) return;
  // Tested before the release, so a press and release seen in the same frame still close the
  // notice.
  if (pointer->GetDown()) armed_ = true;
  if (armed_ && pointer->GetUp()) engine::Destroy(&gameObject());
}
