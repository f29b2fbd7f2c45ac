#include <gtest/gtest.h>

#include "common/ui/page_turn_book.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

/// Two leaves with a face on each side, and a cover, lying right of the spine in the middle of the screen.
constexpr const char* book = R"(
- UI:
    use: theme/canvas
    children:
      - Book:
          size: [400, 300]
          PageTurnBook: {pages: [Leaf_0, Leaf_1], cover: Cover, openSeconds: 0.3, turnSeconds: 0.5}
          children:
            - for name in [Leaf_0, Leaf_1, Cover]:
                - $name:
                    size: [200, 300]
                    pivot: [0, 0.5]
                    children:
                      - Front: {anchor: fill, box: white, text: $name 앞}
                      - Back: {anchor: fill, box: white, text: $name 뒤}
)";

TEST(PageTurnBook, ATurnWhileClosedOpensItAndATurnPastEitherEndClosesIt) {
    Driver driver;
    driver.scene(book);
    const auto pages = driver.get<PageTurnBook>("Book");
    auto faces = [&](const char* leaf) {
        return String(driver.isVisible(String(leaf) + "/Front") ? "front" : "") +
               (driver.isVisible(String(leaf) + "/Back") ? "back" : "");
    };
    driver.step();
    EXPECT_FALSE(pages->isOpen());
    EXPECT_EQ(faces("Cover"), "front");
    EXPECT_FALSE(driver.isVisible("Leaf_0")) << "closed, only the cover shows";

    // Forward from closed opens at the first leaf: the cover swings over to the left and is put away.
    pages->NextPage();
    driver.wait(0.15f);
    EXPECT_TRUE(pages->isTurning());
    driver.wait(0.3f);
    EXPECT_TRUE(pages->isOpen());
    EXPECT_EQ(pages->turned(), 0);
    EXPECT_FALSE(driver.isVisible("Cover"));
    EXPECT_EQ(faces("Leaf_0"), "front");

    // A turn mirrors the leaf over the spine: its back reads the right way round on the left.
    pages->NextPage();
    driver.wait(0.1f);
    EXPECT_EQ(faces("Leaf_0"), "front") << "still right of the spine";
    driver.wait(0.6f);
    EXPECT_EQ(pages->turned(), 1);
    EXPECT_EQ(faces("Leaf_0"), "back");
    EXPECT_EQ(driver.find("Leaf_0")->localScale().x, -1);
    EXPECT_LT(driver.find("Leaf_0/Back")->localScale().x, 0);
    EXPECT_GT(driver.find("Leaf_0/Back")->worldScale().x, 0) << "the back is not drawn mirrored";
    EXPECT_EQ(faces("Leaf_1"), "front");

    // A second turn asked mid-way finishes the first at once.
    pages->NextPage();
    driver.wait(0.1f);
    pages->PreviousPage();
    EXPECT_EQ(pages->turned(), 1);
    EXPECT_EQ(faces("Leaf_1"), "back") << "the first turn has ended on the left";
    driver.wait(0.6f);
    EXPECT_EQ(faces("Leaf_1"), "front");
    EXPECT_EQ(faces("Leaf_0"), "back");

    // Past the last leaf closes, and the next opening starts again at the first.
    pages->NextPage();
    driver.wait(0.6f);
    EXPECT_EQ(pages->turned(), 2);
    pages->NextPage();
    driver.wait(0.4f);
    EXPECT_FALSE(pages->isOpen());
    EXPECT_EQ(faces("Cover"), "front");
    EXPECT_FALSE(driver.isVisible("Leaf_0"));
    EXPECT_FALSE(driver.isVisible("Leaf_1"));
    pages->PreviousPage();
    driver.wait(0.4f);
    EXPECT_TRUE(pages->isOpen());
    EXPECT_EQ(pages->turned(), 0);
    EXPECT_EQ(faces("Leaf_0"), "front");

    // Back before the first leaf closes too.
    pages->PreviousPage();
    driver.wait(0.4f);
    EXPECT_FALSE(pages->isOpen());
    EXPECT_EQ(faces("Cover"), "front");
}

TEST(PageTurnBook, WithoutACoverItOpensAndClosesAtOnceAndAnEmptyBookOnlyOpensAndCloses) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Bare: {PageTurnBook: {pages: [Leaf], cover: ~}, children: [Leaf: {size: [100, 100], children: [Front: {box: white}]}]}
      - Empty: {PageTurnBook: {cover: ~}}
)");
    const auto bare = driver.get<PageTurnBook>("Bare");
    bare->NextPage();
    EXPECT_TRUE(bare->isOpen());
    EXPECT_FALSE(bare->isTurning());
    driver.step();
    EXPECT_TRUE(driver.isVisible("Leaf/Front"));
    bare->PreviousPage();
    EXPECT_FALSE(bare->isOpen());

    const auto empty = driver.get<PageTurnBook>("Empty");
    empty->NextPage();
    EXPECT_TRUE(empty->isOpen());
    empty->NextPage();
    EXPECT_FALSE(empty->isOpen());
}

}  // namespace
}  // namespace vq::app
