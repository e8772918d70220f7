// The patience margin: counting each served customer once, and the per-day digest the campaign
// summary prints.
#include "game/record/service_margin.h"

#include <gtest/gtest.h>

namespace {

engine::ObjectId Id(uint32_t index, uint32_t generation = 1) { return engine::ObjectId{index, generation}; }

}  // namespace

TEST(ServiceMargin, CountsEachCustomerOnceAndKeepsMeanAndMinimum) {
  ServiceMargin m;
  EXPECT_EQ(m.served(), 0);
  EXPECT_FLOAT_EQ(m.mean(), 0.0f);
  EXPECT_FLOAT_EQ(m.min(), 0.0f);

  m.Record(Id(4), 30.0f, 40.0f);  // 0.75
  m.Record(Id(4), 10.0f, 40.0f);  // the same customer seen on a later frame: ignored
  m.Record(Id(4, 2), 5.0f, 20.0f);  // a reused slot is another customer: 0.25
  m.Record(Id(9), 99.0f, 10.0f);  // more than full patience reads as full: 1.0
  m.Record(Id(11), 3.0f, 0.0f);   // no patience to measure against: ignored
  EXPECT_EQ(m.served(), 3);
  EXPECT_NEAR(m.mean(), (0.75f + 0.25f + 1.0f) / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m.min(), 0.25f);

  m.Reset();
  EXPECT_EQ(m.served(), 0);
  m.Record(Id(4), 20.0f, 40.0f);  // counted again after a reset: a new attempt
  EXPECT_FLOAT_EQ(m.mean(), 0.5f);
  EXPECT_FLOAT_EQ(m.min(), 0.5f);
}

TEST(ServiceMargin, DaysWeighTheirBoardsByCustomersServed) {
  const std::vector<BoardMargin> boards = {
      // day, served, mean, min, hearts
      {1, 2, 0.9f, 0.8f, 3},
      {1, 6, 0.5f, 0.3f, 2},
      {2, 0, 0.0f, 0.0f, 1},  // nobody served: hearts only
      {2, 4, 0.2f, 0.1f, 3},
      {3, 0, 0.0f, 0.0f, 0},
  };
  const std::vector<DayMargin> days = SummariseDays(boards);
  ASSERT_EQ(days.size(), 3u);

  EXPECT_EQ(days[0].day, 1);
  EXPECT_EQ(days[0].boards, 2);
  EXPECT_NEAR(days[0].meanMargin, (2 * 0.9f + 6 * 0.5f) / 8.0f, 1e-6f);
  EXPECT_FLOAT_EQ(days[0].minMargin, 0.3f);
  EXPECT_FLOAT_EQ(days[0].meanHearts, 2.5f);
  EXPECT_EQ(days[0].minHearts, 2);

  EXPECT_EQ(days[1].day, 2);
  EXPECT_NEAR(days[1].meanMargin, 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(days[1].minMargin, 0.1f);
  EXPECT_FLOAT_EQ(days[1].meanHearts, 2.0f);
  EXPECT_EQ(days[1].minHearts, 1);

  EXPECT_EQ(days[2].day, 3);
  EXPECT_FLOAT_EQ(days[2].meanMargin, 0.0f);
  EXPECT_FLOAT_EQ(days[2].minMargin, 0.0f);
  EXPECT_EQ(days[2].minHearts, 0);
  EXPECT_TRUE(SummariseDays({}).empty());
}
