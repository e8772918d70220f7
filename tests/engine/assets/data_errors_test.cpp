// Fault lines and JSON syntax errors: the one-line format and where a syntax error is.
#include <gtest/gtest.h>

#include "engine/assets/data_errors.h"
#include "engine/assets/json_parse.h"
#include "engine/core/log.h"

namespace engine {
namespace {

TEST(DataErrors, FormatsOneLinePerFaultAndReportsAtTheAskedLevel) {
  DataErrors errors;
  EXPECT_TRUE(errors.ok());
  errors.Add("data/a.json", "items[3].index", "7 is outside items (5 entries)");
  errors.Add({"data/b.json", "name", "missing"});
  ASSERT_EQ(errors.count(), 2u);
  EXPECT_EQ(errors.lines()[0], "data/a.json: items[3].index: 7 is outside items (5 entries)");
  EXPECT_TRUE(errors.Contains("b.json: name"));

  log::SetEcho(false);
  LogCapture capture;
  errors.Report(LogLevel::Error);
  EXPECT_TRUE(capture.Contains("data/a.json: items[3].index: 7 is outside", LogLevel::Error));
  EXPECT_TRUE(capture.Contains("data/b.json: name: missing", LogLevel::Error));
  log::SetEcho(true);
}

TEST(ParseJson, ReadsCommentsAndGivesTheLineAndColumnOfASyntaxError) {
  DataErrors errors;
  auto good = ParseJson("{ // a note\n  \"a\": 1 /* another */ }", "good.json", errors);
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ((*good)["a"], 1);
  EXPECT_TRUE(errors.ok());

  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"{\n  \"a\": 1\n  \"b\": 2\n}", "line 3, column 3"},  // missing comma: points at "b"
      {"{ \"a\": [1, 2 }", "line 1, column 14"},             // unclosed list
      {"", "line 1, column 1"},                              // nothing at all
  };
  for (const Case& c : cases) {
    DataErrors faults;
    EXPECT_FALSE(ParseJson(c.text, "bad.json", faults).has_value()) << c.text;
    ASSERT_EQ(faults.count(), 1u) << c.text;
    EXPECT_EQ(faults.errors()[0].file, "bad.json");
    EXPECT_EQ(faults.errors()[0].path, c.where) << faults.lines()[0];
    EXPECT_NE(faults.errors()[0].message.find("syntax error"), std::string::npos) << faults.lines()[0];
  }
}

TEST(ParseJson, AKeyWrittenTwiceInOneObjectIsAFaultNamingWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"{ \"a\": 1, \"a\": 2 }", "(root)"},
      {"{ \"list\": [ {}, { \"x\": 1 }, { \"k\": 1, \"k\": 1 } ] }", "list[2]"},
      {"{ \"o\": { \"p\": [0, { \"fields\": { \"n\": 1, \"n\": 2 } }] } }", "o.p[1].fields"},
  };
  for (const auto& [text, where] : cases) {
    DataErrors faults;
    EXPECT_FALSE(ParseJson(text, "dup.json", faults).has_value()) << text;
    ASSERT_EQ(faults.count(), 1u) << text;
    EXPECT_EQ(faults.errors()[0].path, where) << faults.lines()[0];
    EXPECT_NE(faults.errors()[0].message.find("written twice"), std::string::npos) << faults.lines()[0];
  }
  DataErrors none;
  EXPECT_TRUE(ParseJson("{ \"a\": { \"k\": 1 }, \"b\": { \"k\": 1 } }", "ok.json", none).has_value());
}

}  // namespace
}  // namespace engine
