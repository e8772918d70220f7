// Fault lines and JSON syntax errors: the one-line format and where a syntax error is.
#include <gtest/gtest.h>

#include "engine/assets/data_errors.h"
#include "engine/assets/json_parse.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Checks the fault list and the JSON parser that fills it. Faults added as three strings or as one
// record become the same kind of line, file: path: message, and Report sends them to the log at
// the given level. For a syntax error the parser puts the position where a field path would stand,
// so both read the same way.
TEST(DataErrors, FormatsOneLinePerFaultAndReportsAtTheAskedLevel) {
  DataErrors errors;
  EXPECT_TRUE(errors.ok());
  errors.Add("data/a.json", "items[3].index", "7 is outside items (5 entries)");
  errors.Add({"data/b.json", "name", "missing"});
  ASSERT_EQ(errors.count(), 2u);
  EXPECT_EQ(errors.lines()[0], "data/a.json: items[3].index: 7 is outside items (5 entries)");
  EXPECT_TRUE(errors.Contains("b.json: name"));

  // Echo is off while errors are logged on purpose, and goes on again below for whatever runs
  // next.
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
  // Columns count from 1: in { "a": [1, 2 } the brace standing where the list should close is
  // character 14.
  const Case cases[] = {
      {"{\n  \"a\": 1\n  \"b\": 2\n}", "line 3, column 3"},  // missing comma: points at "b"
      {"{ \"a\": [1, 2 }", "line 1, column 14"},             // unclosed list
      {"", "line 1, column 1"},                              // nothing at all
  };
  for (const Case& c : cases) {
    DataErrors faults;
    EXPECT_FALSE(ParseJson(c.text, "bad.json", faults).has_value()) << c.text;
    // Stops here on a wrong count, since the checks below read entry 0.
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

// Saves are read as nlohmann's own parser reads them (what they were read with before): the same
// value, or nothing where it refuses the text.
TEST(ParseRecord, ReadsWhatTheLibrarysParserReadsAndRefusesWhatItRefuses) {
  const char* texts[] = {
      "{\"stars\":3,\"seconds\":12.5,\"name\":\"Caf\\u00e9\",\"list\":[1,-2,null,true]}",
      "{ \"a\": 1, \"a\": 2 }",      // a key written twice: the last value
      "[]",
      "\"just a string\"",
      "18446744073709551615",           // the largest unsigned number
      "{ \"a\": 1 } trailing",         // text after the value
      "{ // a note\n \"a\": 1 }",       // comments belong to content files, not saves
      "{ \"a\": [1, 2 }",
      "",
  };
  for (const char* text : texts) {
    const nlohmann::json expected = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::string why;
    const auto read = ParseRecord(text, &why);
    if (expected.is_discarded()) {
      EXPECT_FALSE(read.has_value()) << text;
      EXPECT_EQ(why.rfind("line 1, column ", 0), 0u) << text << ": " << why;
      EXPECT_NE(why.find("syntax error"), std::string::npos) << text << ": " << why;
    } else {
      ASSERT_TRUE(read.has_value()) << text << ": " << why;
      EXPECT_EQ(*read, expected) << text;
    }
  }
}

}  // namespace
}  // namespace engine
