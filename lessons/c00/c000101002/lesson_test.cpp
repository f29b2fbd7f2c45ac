#include <set>

#include "frameworks/image_target/pictures_test.h"
#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101002 {

using namespace model_viewer;

TEST(C000101002, TheFlowersTagsExplainItsParts) {
    Driver driver;
    viewSingleModel(driver, "c000101002");
    driver.tap("수술");
    driver.until("꽃가루를 만듭니다", 1);
    EXPECT_FALSE(driver.isVisible("Hint"));
    driver.tap("Btn_Close");
    EXPECT_GT(Log::count("TouchPos Delta : "), 0);
    leave(driver);
}

// Each part's note shows that part drawn, where stand-ins stood for them: a leaf blown by the wind for the sepals, a
// seedling for the pistil, a bee for the stamens and a whole blossom for the petals.
TEST(C000101002, EachNoteShowsItsPartDrawn) {
    const struct {
        const char* tag;
        const char* note;
        const char* picture;
    } notes[] = {{"암술", "Note1", "pistil"},
                 {"수술", "Note2", "stamens"},
                 {"꽃잎", "Note3", "petals"},
                 {"꽃받침", "Note4", "sepals"}};
    Driver driver;
    viewSingleModel(driver, "c000101002");
    for (const auto& note : notes) {
        SCOPED_TRACE(note.tag);
        driver.tap(note.tag);
        driver.until(note.note);
        const Shared<Texture> shown = driver.get<Image>(std::string(note.note) + "/Window/Picture")->sprite();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name(), note.picture);
        EXPECT_EQ(shown->emoji, "");
        EXPECT_GT(image_target::expectDrawnWithinAndClearOfItsWords(*shown), 4);
        driver.tap("Btn_Close");
        driver.untilHidden(note.note);
    }
    leave(driver);
}

// The sepals' name stands level with the green sepals under the petals, not by the bare stem below them.
TEST(C000101002, TheSepalsNameStandsByTheSepals) {
    Driver driver;
    driver.launch("c000101002");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    ASSERT_EQ(driver.text("Tag4"), "꽃받침");
    Sight::lookAgain();
    const std::optional<Rect> name = Sight::screenArea(*driver.find("Tag4/Text"));
    ASSERT_TRUE(name);
    const float sepals = Camera::main()->worldToScreen(shownModel()->toWorldPoint({0, 0.62f, -0.24f})).y;
    EXPECT_LE(name->y, sepals);
    EXPECT_GE(name->y + name->height, sepals);
}

// As the pupil turns the flower, in the air and on its card laid aslant, its names keep their sides of the stem, apart.
TEST(C000101002, TheNamesStayApartAsTheFlowerTurns) {
    for (const bool onTheCard : {false, true}) {
        Driver driver;
        driver.launch("c000101002");
        if (onTheCard)
            driver.marker("Marker", 0, 0, 40);
        else
            driver.tap("마커 없이 보기");
        driver.wait(3);
        InputFeed::press(0, {240, 560});
        driver.wait(0.1f);
        InputFeed::move(0, {300, 560});
        std::set<int> turns;
        for (int step = 0; step < 30; ++step) {  // 15° a step, round once and more
            driver.wait(0.1f);
            turns.insert(int(shownModel()->localEuler().y / 5));
            Sight::lookAgain();
            const auto area = [&](int tag) { return Sight::screenArea(*driver.find(formatText("Tag{0}/Text", tag))); };
            for (int one = 1; one <= 4; ++one)
                for (int other = one + 1; other <= 4; ++other) {
                    ASSERT_TRUE(area(one) && area(other));
                    EXPECT_FALSE(area(one)->overlaps(*area(other)))
                        << driver.text(formatText("Tag{0}", one)) << " on " << driver.text(formatText("Tag{0}", other))
                        << " at " << shownModel()->localEuler().y << "°" << (onTheCard ? " on the card" : "");
                }
        }
        InputFeed::release(0, {300, 560});
        EXPECT_GT(turns.size(), 20u) << "the flower went round";
    }
}

}  // namespace vq::app::c000101002
