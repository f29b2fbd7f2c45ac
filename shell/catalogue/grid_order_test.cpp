#include <gtest/gtest.h>

#include <random>

#include "shell/catalogue/grid_order.h"

namespace vq::app {
namespace {

GridCards cardsTitled(const List<String>& titles) {
    GridCards cards;
    for (int index = 0; index < titles.size(); ++index) {
        cards.add(make<GridCard>());
        cards.last()->contentId = toText(index);
        cards.last()->m_sEduJsonData.topic = titles[index];
    }
    return cards;
}

/// The codes of the cards in the grid's order, after ordering them by title.
String byTitle(const GridCards& cards) {
    GridCards grid = cards;
    arrangeCells(cards, GridOrder::Title, {}, grid);
    List<String> codes;
    for (const Shared<GridCard>& card : grid) codes.add(card->contentId);
    return join(codes, " ");
}

// Pupils have long seen equal titles in the order of an exchange sort, which is not a stable one.
TEST(GridOrder, EqualTitlesKeepTheirOrderByTitle) {
    const struct {
        List<String> titles;
        const char* order;
    } cases[] = {
        {{}, ""},
        {{"자석"}, "0"},
        {{"화산", "자석", "독도"}, "2 1 0"},
        {{"자석", "자석", "자석"}, "0 1 2"},
        {{"화산", "자석", "화산", "자석", "독도", "자석"}, "4 3 1 5 2 0"},
        {{"b", "a", "b", "c", "a", "c", "b", "a"}, "1 4 7 2 6 0 3 5"},
        {{"자석 2", "자석 10", "자석 1", "자석 2", "자석 10"}, "2 1 4 3 0"},
    };
    for (const auto& [titles, order] : cases) EXPECT_EQ(byTitle(cardsTitled(titles)), order) << join(titles, ",");
}

TEST(GridOrder, ByTitleIsTheExchangeSortsOrderForManyTies) {
    // Each card against every other, swapped where the other's title comes later.
    const auto exchanged = [](GridCards cards) {
        for (Shared<GridCard>& one : cards) {
            for (Shared<GridCard>& other : cards) {
                if (one->titleKey() < other->titleKey()) std::swap(one, other);
            }
        }
        List<String> codes;
        for (const Shared<GridCard>& card : cards) codes.add(card->contentId);
        return join(codes, " ");
    };
    std::mt19937 random(55);
    for (int round = 0; round < 200; ++round) {
        List<String> titles;
        const int count = int(random() % 60), kinds = 1 + int(random() % 12);
        for (int index = 0; index < count; ++index) titles.add(formatText("제목 {0}", random() % kinds));
        const GridCards cards = cardsTitled(titles);
        ASSERT_EQ(byTitle(cards), exchanged(cards)) << join(titles, ",");
    }
}

}  // namespace
}  // namespace vq::app
