// The asset database over a scratch content folder: names with folders, listing, typed records
// loaded once and shared, faults with file and field path, references between assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/asset_database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Three small record types and a fixture that writes JSON files to a scratch folder drive the
// database through listing, loading and fault reports. Gauge has plain fields, while Panel and
// Loop hold references. Tests use the fixture's own db where records stand alone and the shared
// database where references are resolved, pointing that one at the scratch folder first. Faults
// gather in a DataErrors passed in by the caller, so tests that count them start with a fresh one.
struct Gauge {
  float limit = 1.5f;
  std::string label = "none";
  std::vector<int> marks;
  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, limit);
    BRIGADE_FIELD(v, label);
    BRIGADE_FIELD(v, marks);
  }
};

struct Panel {
  std::string title;
  AssetRef<Gauge> gauge;
  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, title);
    BRIGADE_FIELD(v, gauge);
  }
};

// Refers to its own type, which lets two files form a cycle.
struct Loop {
  AssetRef<Loop> next;
  void VisitFields(FieldVisitor& v) { BRIGADE_FIELD(v, next); }
};

class AssetDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder;
    // remove_all clears leftovers of an earlier run that had the same id.
    root = fs::temp_directory_path() / ("brigade_assets_" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The _doc key has no field in Gauge, yet the load test expects no fault for it, unlike the
    // misspelt lable in Bad.
    Write("Main.json", R"({ "limit": 4, "label": "main", "marks": [1, 2], "_doc": "a note" })");
    Write("Dials/Small.json", R"({ "limit": 0.5 })");
    Write("Dials/Deep/Tiny.json", R"({ "limit": 0.1 })");
    Write("Dials/readme.txt", "not an asset");
    Write("Bad.json", R"({ "limit": "high", "lable": "x", "marks": [1, "two"] })");
    Write("Broken.json", "{ \"limit\": }");
    Write("Panel.json", R"({ "title": "p", "gauge": "Dials/Small" })");
    Write("PanelMissing.json", R"({ "title": "p", "gauge": "Dials/Nowhere" })");
    Write("LoopA.json", R"({ "next": "LoopB" })");
    Write("LoopB.json", R"({ "next": "LoopA" })");
    db.SetContentRoot(root.string());
  }
  void TearDown() override {
    // The shared database outlives the test, so its root is put back before the scratch folder
    // goes.
    AssetDatabase::Get().SetContentRoot("content");
    fs::remove_all(root);
  }
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  }
  std::string File(const std::string& name) const { return root.string() + "/" + name + ".json"; }

  fs::path root;
  AssetDatabase db;
};

TEST_F(AssetDatabaseTest, FindsAndListsAssetsByName) {
  EXPECT_TRUE(db.Exists("Main"));
  EXPECT_TRUE(db.Exists("Dials/Small"));
  EXPECT_FALSE(db.Exists("Dials"));
  EXPECT_FALSE(db.Exists("Nowhere"));
  // The path leads back to the existing Main.json, so only a refusal of the name itself gives
  // false.
  EXPECT_FALSE(db.Exists("../" + root.filename().string() + "/Main"));  // never outside the root
  EXPECT_EQ(db.List("Dials"), std::vector<std::string>{"Dials/Small"});
  EXPECT_EQ(db.List("Dials", true), (std::vector<std::string>{"Dials/Deep/Tiny", "Dials/Small"}));
  EXPECT_TRUE(db.List("Nowhere").empty());
  // Main, Bad, Broken, Panel, PanelMissing, LoopA and LoopB.
  EXPECT_EQ(db.List("").size(), 7u);  // the root only, no subfolders
}

TEST_F(AssetDatabaseTest, LoadsARecordOnceAndSharesIt) {
  DataErrors errors;
  auto main = db.Load<Gauge>("Main", errors);
  ASSERT_TRUE(main);
  EXPECT_TRUE(errors.ok()) << errors.lines()[0];
  EXPECT_FLOAT_EQ(main->limit, 4.0f);
  EXPECT_EQ(main->label, "main");
  EXPECT_EQ(main->marks, (std::vector<int>{1, 2}));
  // Compares pointers: the second load must give the same record, not an equal copy.
  EXPECT_EQ(db.Load<Gauge>("Main", errors), main);

  auto small = db.Load<Gauge>("Dials/Small", errors);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->label, "none");  // absent fields keep their defaults
}

TEST_F(AssetDatabaseTest, ReportsEachFaultWithFileAndFieldAndKeepsTheRest) {
  DataErrors errors;
  auto bad = db.Load<Gauge>("Bad", errors);
  ASSERT_TRUE(bad);
  // The text value is rejected and the field keeps its default of 1.5.
  EXPECT_FLOAT_EQ(bad->limit, 1.5f);
  EXPECT_EQ(errors.count(), 3u);
  EXPECT_TRUE(errors.Contains(File("Bad") + ": limit: expected a number"));
  EXPECT_TRUE(errors.Contains(File("Bad") + ": marks[1]: expected a whole number"));
  EXPECT_TRUE(errors.Contains(File("Bad") + ": lable: unknown field"));

  DataErrors missing;
  EXPECT_EQ(db.Load<Gauge>("Nowhere", missing), nullptr);
  ASSERT_EQ(missing.count(), 1u);
  EXPECT_EQ(missing.lines()[0], File("Nowhere") + ": (file): no asset named 'Nowhere'");

  DataErrors broken;
  EXPECT_EQ(db.Load<Gauge>("Broken", broken), nullptr);
  ASSERT_EQ(broken.count(), 1u);
  // In { "limit": } the closing brace, found where a value should be, is the twelfth character.
  EXPECT_EQ(broken.errors()[0].path, "line 1, column 12");
}

TEST_F(AssetDatabaseTest, ResolvesReferencesToOtherAssets) {
  AssetDatabase& shared = AssetDatabase::Get();  // references resolve through the shared database
  shared.SetContentRoot(root.string());
  DataErrors errors;
  auto panel = shared.Load<Panel>("Panel", errors);
  ASSERT_TRUE(panel && panel->gauge);
  EXPECT_FLOAT_EQ(panel->gauge->limit, 0.5f);
  EXPECT_EQ(panel->gauge.get(), shared.Load<Gauge>("Dials/Small", errors).get());
  EXPECT_TRUE(errors.ok());

  DataErrors missing;
  auto lost = shared.Load<Panel>("PanelMissing", missing);
  ASSERT_TRUE(lost);
  EXPECT_FALSE(lost->gauge);
  // The fault names the missing file, not the panel that refers to it.
  EXPECT_TRUE(missing.Contains(File("Dials/Nowhere") + ": (file): no asset named 'Dials/Nowhere'"));

  DataErrors loop;
  auto a = shared.Load<Loop>("LoopA", loop);
  ASSERT_TRUE(a);
  EXPECT_TRUE(loop.Contains("refer to each other in a loop")) << (loop.ok() ? "" : loop.lines()[0]);
}

}  // namespace
}  // namespace engine
