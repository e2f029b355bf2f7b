// Moving among pages and alternatives: the limits, the questions answered
// through scripted keys, automatic adding, and what a new page or
// alternative starts with.
#include "editor/pageMoves.h"

#include <gtest/gtest.h>

#include "data/pagePacking.h"
#include "data/dataFixture.h"

namespace data_test {
namespace {

using Texts_ = std::vector<std::string>;

struct MovesTest : DataTest {
  std::string question;  // what the question box showed, if one opened
  // The answer key, with a look at the question while it waits.
  void Answer(char key) {
    input->Check([this] { question = Text(13); }).Key(static_cast<uint8_t>(key));
  }
  // A new script, so that keys a row left unread do not answer the next.
  void FreshScript() {
    auto source = std::make_unique<testing_support::StepInput>();
    input = source.get();
    test.machine.input = std::move(source);
    question.clear();
  }
  bool Asked() const { return question.find("ADD A NEW") != std::string::npos; }
  // Screen 1's alternative 1 with `pages` pages of values "1", "2", ...
  void WithPages(int maxPages, int pages) {
    Start({Shape(maxPages, 3, {"d1", "d2"}), Shape(1, 3, {"x"})});
    for (int p = 2; p <= pages; ++p) {
      int last = p - 1;
      ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), last, false, false));
    }
    for (int p = 1; p <= pages; ++p) Fill(1, 1, p, {std::to_string(p)});
  }
};

TEST_F(MovesTest, NextPageStopsAtTheLimitsAndAsksOnTheLastPage) {
  struct Case {
    int maxPages, pages, current;
    bool autoAdd;
    char key;
    int wantPages, wantCurrent;
    bool wantAsked;
  };
  const Case cases[] = {
      {3, 3, 3, false, 'y', 3, 3, false},  // at maxPages: nothing, no question
      {3, 3, 2, false, 'y', 3, 3, false},  // to the next existing page
      {3, 2, 2, false, 'y', 3, 3, true},
      {3, 2, 2, false, 'n', 2, 2, true},
      {3, 2, 2, false, 27, 2, 2, true},
      {3, 2, 2, true, 'n', 3, 3, false},  // added without a question
      {1, 1, 1, true, 'y', 1, 1, false},
      {0, 1, 1, true, 'y', 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "maxPages " << c.maxPages << " page " << c.current << " of " << c.pages
                                    << (c.autoAdd ? " auto" : "") << " key " << c.key);
    options.autoAddPages = c.autoAdd ? 1 : 0;
    WithPages(c.maxPages, c.pages);
    Alt(1, 1).currentPage = c.current;
    FreshScript();
    Answer(c.key);
    editor::NextPage(tk, *data, 1, Alt(1, 1));
    EXPECT_EQ(Alt(1, 1).PageCount(), c.wantPages);
    EXPECT_EQ(Alt(1, 1).currentPage, c.wantCurrent);
    EXPECT_EQ(Asked(), c.wantAsked) << question;
    if (!c.wantAsked) {
      EXPECT_EQ(input->StepsLeft(), 2u);  // the key was never read
    }
  }
}

TEST_F(MovesTest, TheQuestionNamesThePageLabel) {
  WithPages(3, 1);
  description.screens[0].pageLabel = "zone  ";
  Answer('y');
  editor::NextPage(tk, *data, 1, Alt(1, 1));
  EXPECT_NE(question.find("ADD A NEW ZONE"), std::string::npos) << question;
}

TEST_F(MovesTest, ANewPageStartsWithDefaultsOrThePreviousValues) {
  struct Case {
    bool copyDefaultData, copyPreviousData;
    std::string want;
  };
  const Case cases[] = {
      {false, false, ""},
      {true, false, "C:\\DATA\\d1/d2"},
      {false, true, "2"},
      {true, true, "2"},
  };
  for (const auto& c : cases) {
    options.autoAddPages = 1;
    options.copyPreviousData = c.copyPreviousData ? 1 : 0;
    WithPages(5, 2);
    description.copyDefaultData = c.copyDefaultData ? 1 : 0;
    Alt(1, 1).currentPage = 2;
    editor::NextPage(tk, *data, 1, Alt(1, 1));
    EXPECT_EQ(Texts(1, 1), (Texts_{"1", "2", c.want})) << c.copyDefaultData << c.copyPreviousData;
    EXPECT_EQ(Alt(1, 1).currentPage, 3);
  }
}

TEST_F(MovesTest, NextPageWithLowMemoryStaysAndCopiesNothing) {
  options.autoAddPages = 1;
  options.copyPreviousData = 1;
  WithPages(5, 2);
  Alt(1, 1).currentPage = 2;
  platform::HeapBlock hog(test.machine.heap, test.machine.heap.TotalFree() - 100);
  editor::NextPage(tk, *data, 1, Alt(1, 1));
  EXPECT_EQ(Texts(1, 1), (Texts_{"1", "2"}));
  EXPECT_EQ(Alt(1, 1).currentPage, 2);
}

TEST_F(MovesTest, PreviousPageStopsAtPageOne) {
  WithPages(5, 3);
  Alt(1, 1).currentPage = 2;
  editor::PreviousPage(Alt(1, 1));
  EXPECT_EQ(Alt(1, 1).currentPage, 1);
  editor::PreviousPage(Alt(1, 1));
  EXPECT_EQ(Alt(1, 1).currentPage, 1);
}

TEST_F(MovesTest, NextAlternativeMovesOrAsksToAdd) {
  Start({Shape(1, 3, {"a"}), Shape(1, 1, {"b"})});
  Answer('n');
  editor::NextAlternative(tk, *data, 1);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(data->currentAlternative, 1);

  question.clear();
  Answer('y');
  editor::NextAlternative(tk, *data, 1);
  EXPECT_NE(question.find("ADD A NEW ALT"), std::string::npos) << question;
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{2, 1}));
  EXPECT_EQ(data->currentAlternative, 2);

  // Screen 2 takes part in one alternative only: nothing to move to or add.
  question.clear();
  Answer('y');
  editor::NextAlternative(tk, *data, 2);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{2, 1}));
  EXPECT_EQ(data::ShownAlternative(*data, 2), &Alt(2, 1));

  // Back on alternative 1, the next one exists: no question.
  data->currentAlternative = 1;
  editor::NextAlternative(tk, *data, 1);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_FALSE(Asked());
}

TEST_F(MovesTest, AnAddedAlternativeCopiesThePreviousOneWithinTheSection) {
  options.autoAddPages = 1;
  options.copyPreviousData = 1;
  Start({Shape(1, 3, {"f"}), Shape(3, 3, {"a"}), Shape(1, 3, {"b"}, "SECOND")}, true);
  data->currentSection = 1;
  Fill(2, 1, 1, {"A1"});
  int last = 1;
  ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, 1), last, false, false));
  Fill(2, 1, 2, {"A2"});
  Fill(3, 1, 1, {"B1"});
  editor::NextAlternative(tk, *data, 2);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(Texts(2, 2), (Texts_{"A1", "A2"}));
  EXPECT_EQ(Texts(3, 2), Texts_{"b"});  // another section: its defaults only
  EXPECT_EQ(Alt(1, 2).inUse, 1);
  EXPECT_EQ(Alt(2, 2).inUse, 1);
  EXPECT_EQ(Alt(3, 2).inUse, 0);
}

TEST_F(MovesTest, NextAlternativeWithLowMemoryStays) {
  options.autoAddPages = 1;
  Start({Shape(1, 3, {"a"})});
  platform::HeapBlock hog(test.machine.heap, test.machine.heap.TotalFree() - 100);
  editor::NextAlternative(tk, *data, 1);
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_EQ(data->alternativeCount, 1);
}

TEST_F(MovesTest, PreviousAlternativeOnlyWhereTheScreenTakesPart) {
  struct Case {
    int current, screen, want;
  };
  // Screen 1 takes part in 3 alternatives, screen 2 in 2.
  const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {3, 2, 3}, {2, 2, 1}};
  for (const auto& c : cases) {
    Start({Shape(1, 3, {""}), Shape(1, 2, {""})});
    ASSERT_TRUE(data::AddAlternative(*data, false, false));
    ASSERT_TRUE(data::AddAlternative(*data, false, false));
    data->currentAlternative = c.current;
    editor::PreviousAlternative(*data, c.screen);
    EXPECT_EQ(data->currentAlternative, c.want) << "from " << c.current << " on screen " << c.screen;
  }
}

}  // namespace
}  // namespace data_test
