// Board links: every shipped board survives the trip through its link and is won from it; a
// damaged, foreign or newer link is refused with a sentence and leaves the held board as it was.
#include "game/model/board_link.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/base64url.h"
#include "engine/codec/zlib_stream.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/board/level.h"
#include "game/model/board_spec.h"
#include "game/boardlink/linked_board.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"

namespace {

using nlohmann::json;

std::vector<std::string> ShippedBoards() {
  std::vector<std::string> boards;
  // The prefix "_Levels/" is eight characters long, so "_Levels/Day2_1" is listed as "Day2_1".
  for (const std::string& name : engine::TemplateLibrary::Get().List())
    if (name.rfind("_Levels/", 0) == 0) boards.push_back(name.substr(8));
  return boards;
}

// Returns a copy that a test may alter without touching the library's template. A failed load is
// reported and gives a null json, and the test goes on.
json Shipped(const std::string& board) {
  engine::DataErrors errors;
  const json* root = engine::TemplateLibrary::Get().Load("_Levels/" + board, errors);
  EXPECT_NE(root, nullptr) << board;
  return root ? *root : json();
}

// Lets the bot play through the same input hook as any other run; the first two arguments are
// ignored because the bot works from the scene alone.
class BotInput : public RunInput {
 public:
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override { bot.Tick(scene, pointer); }
  BoardBot bot{false, BotHands::Human()};  // a person's hands, as the campaign proves boards
};

std::string ToBytes(const json& envelope) {
  const std::vector<std::uint8_t> bytes = json::to_msgpack(envelope);
  return std::string(bytes.begin(), bytes.end());
}

// A link whose data is the given compact bytes, as a version-1 writer would wrap them.
std::string LinkOfBytes(const std::string& bytes) {
  // The bytes bypass WriteBoardLink, so a test can put data that is no board inside a well-formed
  // prefix, encoding and compression.
  return "#board=v1." + engine::codec::Base64UrlEncode(engine::codec::ZlibCompress(bytes));
}

class BoardLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetEcho(false);
    RegisterGameComponents();
  }
  void TearDown() override {
    // Opening a link leaves its board in the shared library under this name, so it is dropped here
    // before another test can load it.
    engine::TemplateLibrary::Get().Forget(std::string("_Levels/") + boardlink::kLinkedBoard);
    engine::log::SetEcho(true);
  }
};

TEST_F(BoardLinkTest, EveryShippedBoardComesBackFromItsLinkTheSameAndTheBotWinsIt) {
  const std::vector<std::string> boards = ShippedBoards();
  ASSERT_GE(boards.size(), 20u);
  for (const std::string& board : boards) {
    SCOPED_TRACE(board);
    const json shipped = Shipped(board);
    const std::string link = boardlink::WriteBoardLink({shipped, std::nullopt});
    EXPECT_EQ(link.rfind("#board=v1.", 0), 0u);
    std::string error;
    const auto opened = boardlink::OpenBoardLink("https://brigade.example/play" + link, error);
    ASSERT_TRUE(opened) << error;
    // The same board, built on our own base (a lesson does not travel).
    EXPECT_EQ(model::BoardSpec::FromTemplate(opened->board), model::BoardSpec::FromTemplate(shipped));
    EXPECT_FALSE(opened->proof);

    RunOptions options;
    options.board = boardlink::kLinkedBoard;
    options.step = 1.0f / 30.0f;  // as the shipped boards' own bot test plays them
    options.speed = 1.0f;
    options.maxSeconds = 300.0f;
    BotInput bot;
    const RunReport report = PlayBoardRun(options, bot);
    EXPECT_EQ(report.outcome, RunOutcome::Won) << report.ResultLine();
  }
}

TEST_F(BoardLinkTest, TheProofMarkTravelsWithTheBoardItWasMadeOnAndNoOther) {
  const boardlink::BoardLink proven{Shipped("Day2_1"), boardlink::BoardProof{0.625f, 0.5f}};
  std::string error;
  const auto read = boardlink::ReadBoardLink(boardlink::WriteBoardLink(proven), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->board, proven.board);
  ASSERT_TRUE(read->proof);
  EXPECT_EQ(read->proof->meanMargin, 0.625f);
  EXPECT_EQ(read->proof->rules, model::kRulesVersion);
  EXPECT_TRUE(read->proof->IsFor(model::BoardSpec::FromTemplate(proven.board)));
  const auto opened = boardlink::OpenBoardLink(boardlink::WriteBoardLink(proven), error);
  ASSERT_TRUE(opened) << error;
  EXPECT_TRUE(opened->proof);

  // The mark of one board put into the link of another (a board the bot loses, say) is left out.
  json envelope = json::from_msgpack(*engine::codec::ZlibDecompress(
      *engine::codec::Base64UrlDecode(boardlink::WriteBoardLink(proven).substr(10)), boardlink::kMaxBoardBytes));
  envelope["board"] = Shipped("Day3_2");
  const auto moved = boardlink::OpenBoardLink(LinkOfBytes(ToBytes(envelope)), error);
  ASSERT_TRUE(moved) << error;
  EXPECT_FALSE(moved->proof);
  // So is a mark of the older form, which names no board.
  envelope["board"] = proven.board;
  envelope["proof"].erase("board");
  const auto older = boardlink::OpenBoardLink(LinkOfBytes(ToBytes(envelope)), error);
  ASSERT_TRUE(older) << error;
  EXPECT_FALSE(older->proof);
}

TEST_F(BoardLinkTest, BadLinksAreRefusedWithASentenceAndChangeNothing) {
  std::string error;
  const auto first = boardlink::OpenBoardLink(boardlink::WriteBoardLink({Shipped("Day1_2"), std::nullopt}), error);
  ASSERT_TRUE(first) << error;
  const json held = first->board;
  const std::string good = boardlink::WriteBoardLink({Shipped("Day3_2"), std::nullopt});
  std::string flipped = good;
  flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';

  // Nesting far past any board's, which a recursive reader would follow down its stack.
  std::string deep(100000, '\x91');
  deep += '\xc0';
  json notABoard = Shipped("Day2_1");
  notABoard["children"][2]["children"][1]["children"][0]["template"] = "Nodes/NoSuchNode";
  json badIndex = Shipped("Day2_1");
  badIndex["components"][0]["fields"]["customerCount"] = -4;
  json badPower = Shipped("Day2_1");  // within the model's bounds, above the kind's maximum
  badPower["children"][2]["children"][1]["children"][0]["fields"]["NodeController"]["startPower"] = 90;
  // Maps that name a key twice, which a lenient reader would settle by keeping the last value: an
  // envelope holding two boards, and a board (a map of three) whose name is given a second time.
  const std::string twoBoards = "\x82\xa5" "board" + ToBytes(Shipped("Day1_2")) + "\xa5" "board" + ToBytes(Shipped("Day3_2"));
  const std::string board = ToBytes(Shipped("Day3_2"));
  ASSERT_EQ(board[0], '\x83');
  const std::string twoNames = "\x81\xa5" "board" "\x84\xa4" "name" + ToBytes("Other") + board.substr(1);

  const std::pair<std::string, std::string> cases[] = {
      {"", "This is not a board link."},
      {"https://brigade.example/play#level=3", "This is not a board link."},
      {"#board=x1.abcd", "This is not a board link."},
      {"#board=v2." + good.substr(10), "made by a newer version of the game"},
      {good.substr(0, good.size() - 40), "damaged"},
      {flipped, "damaged"},
      {good + "*", "damaged"},
      {LinkOfBytes("not messagepack at all"), "damaged"},
      {LinkOfBytes(deep), "damaged"},
      {LinkOfBytes(std::string(1, '\x80')), "damaged"},  // an empty map: no board in it
      {LinkOfBytes(twoBoards), "damaged"},
      {LinkOfBytes(twoNames), "damaged"},
      {"#board=v1." + std::string(boardlink::kMaxLinkChars, 'A'), "too long"},
      {boardlink::WriteBoardLink({notABoard, std::nullopt}), "holds more than a board (Nodes[0].template"},
      {boardlink::WriteBoardLink({badIndex, std::nullopt}), "holds more than a board (Level.customerCount is out of range)"},
      {boardlink::WriteBoardLink({badPower, std::nullopt}), "cannot be played: Linked/Elements/Nodes/Chef.NodeController.startPower: 90 is outside"},
  };
  for (const auto& [link, message] : cases) {
    SCOPED_TRACE(link.substr(0, 60));
    error.clear();
    EXPECT_FALSE(boardlink::OpenBoardLink(link, error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
    engine::DataErrors none;
    const json* still = engine::TemplateLibrary::Get().Load(std::string("_Levels/") + boardlink::kLinkedBoard, none);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(*still, held);
  }
}

TEST_F(BoardLinkTest, ABombThatInflatesPastTheLimitIsRefused) {
  // One byte over the limit, all of it the same value, so it compresses to a very short link.
  const std::string link = LinkOfBytes(std::string(boardlink::kMaxBoardBytes + 1, '\0'));
  // The link must fit the length limit, or it would be refused as too long before anything was
  // inflated.
  EXPECT_LT(link.size(), boardlink::kMaxLinkChars);
  std::string error;
  EXPECT_FALSE(boardlink::ReadBoardLink(link, error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

}  // namespace
