/*
 * Plays the theme's gallery and small scenes written in place through the driver, with taps, drags
 * and typing, and checks what is then visible. The first test walks through title, popup, pages,
 * quiz and guide on four screens; its taps depend on their order, since a part is opened from the
 * gallery and left again before the next is opened. The gaze test casts rays at points computed
 * from the laid-out corners and compares the path of the node that is hit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/physics/queries.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"

namespace vq::theme_test {

// The scene is read from the repository at run time. A file that cannot be opened reaches the
// driver as an empty text.
void openGallery(Driver& driver) {
    std::ostringstream text;
    text << std::ifstream(Launcher::repository() + "/theme/scenes/gallery.yaml").rdbuf();
    driver.scene(text.str());
}

/// Every text below the node has room for its lines, and lies on the screen.
void expectReadable(Node& node) {
    for (Ref<Text> text : node.getAllInChildren<Text>()) {
        SCOPED_TRACE(text->node().path());
        // Corner 0 is taken as the lower left one and corner 2 as the one opposite, so these two
        // are enough to bound the text.
        const auto corners = text->uiRect().worldCorners();
        EXPECT_GE(std::min(corners[0].x, corners[0].y), 0);
        EXPECT_LE(corners[2].x, Screen::size().x);
        EXPECT_LE(corners[2].y, Screen::size().y);
        // One unit of slack absorbs rounding: a box 40 high accepts lines of up to 41.
        EXPECT_LE(text->layout().size().y, text->uiRect().height() + 1);
        EXPECT_GE(text->layout().fontSize(), 22);
    }
}

TEST(Theme, ScreensFitAndCanBePlayedAtEveryShapeOfScreen) {
    Driver driver;
    // The shapes are 16:9, 4:3, 20:9 and an upright 9:16. The gallery is loaded anew after each
    // resize, so no state is carried from one shape to the next.
    for (Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1600, 720), Vec2(720, 1280)}) {
        // The width alone names the shape in a failure, as no two sizes share one.
        SCOPED_TRACE(size.x);
        Screen::resize(int(size.x), int(size.y));
        openGallery(driver);

        driver.tap("ShowTitle");
        expectReadable(*driver.find("TitleScreen"));
        driver.tap("시작하기");

        driver.tap("ShowPopup");
        expectReadable(*driver.find("Gallery/Popup"));
        driver.tap("Btn_Close");

        driver.tap("ShowPages");
        // The first page has none before it, so there must be no way back.
        EXPECT_FALSE(driver.isVisible("Btn_Prev"));
        driver.tap("다음");
        EXPECT_EQ(driver.text("Counter"), "2 / 2");
        expectReadable(*driver.find("Steps"));
        driver.tap("확인");

        driver.tap("ShowQuiz");
        // The wrong answer is given first, to show that the right one also takes its mark away.
        driver.tap("부피");
        EXPECT_TRUE(driver.isVisible("Wrong"));
        driver.tap("무게");
        EXPECT_TRUE(driver.isVisible("Right"));
        EXPECT_FALSE(driver.isVisible("Wrong"));
        expectReadable(*driver.find("Quiz"));
        driver.tap("Btn_QuizDone");

        driver.tap("ShowGuide");
        expectReadable(*driver.find("Guide"));
        expectReadable(*driver.find("Narration"));
    }
}

TEST(Theme, ControlsAreWiredToTheirParts) {
    Driver driver;
    openGallery(driver);
    driver.tap("Music");
    EXPECT_TRUE(driver.isVisible("Music/Background/Checkmark"));
    // The drag is long enough to hold the slider at its upper end, which is why the value can be
    // compared exactly.
    driver.stroke("Handle", {Vec2(300, 0)});
    EXPECT_EQ(driver.get<Slider>("Volume")->value(), 1);
    driver.tap("Grade");
    driver.tap("5학년");
    EXPECT_EQ(driver.text("Grade"), "5학년");
    driver.tap("Name");
    driver.type("김하늘");
    EXPECT_EQ(driver.text("Name"), "김하늘");
}

TEST(Theme, RenamedPartsKeepWorking) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Help: {use: theme/paged_popup, pages: [{text: 하나}, {text: 둘}], /Btn_Close: {name: Btn_OK}}
      - Btn_Close: {use: theme/exit_button}
)");
    // The popup's own close button is renamed, while a stranger beside it bears the old name. A
    // popup that looked its button up by name would hide the stranger on its first page.
    EXPECT_FALSE(driver.isVisible("Btn_OK"));
    EXPECT_TRUE(driver.isVisible("Btn_Close"));
    driver.tap("다음");
    driver.tap("Btn_OK");
    EXPECT_FALSE(driver.isVisible("Help"));
}

// A gaze button's caption takes the gaze as its face does, and one without a caption only its face: looking at the
// words under a button chose nothing.
TEST(Theme, TheGazeMeetsAGazeButtonAtItsCaption) {
    Driver driver;
    driver.scene(R"(
- use: theme/stage
- Board:
    use: theme/world_canvas
    position: [0, 1.5, 0]
    children:
      - Btn_Named: {use: theme/gaze_button, text: 관찰하기, offset: [-200, 0]}
      - Btn_Bare: {use: theme/gaze_button, icon: play, offset: [200, 0]}
      - Btn_Long: {use: theme/gaze_button, text: 자세히 관찰하기, offset: [0, 320]}
)");
    driver.step();
    // What a gaze from before the board meets at a point of it.
    const auto met = [](Vec3 at) {
        // The ray starts two units before the point and runs along z, so the point itself lies in
        // its path.
        const RayHit hit = Physics::raycast(Ray{at - Vec3(0, 0, 2), Vec3::forward});
        return hit ? hit.node->path() : String("nothing");
    };
    const auto corners = driver.get<Text>("Btn_Named/Caption/Text")->uiRect().worldCorners();
    const Vec3 words = (corners[0] + corners[2]) / 2;
    EXPECT_EQ(met(words), "Board/Btn_Named") << "the caption's words";
    // The distance between the two buttons moves the caption's centre to the same place under the
    // other button.
    const Vec3 apart = driver.find("Btn_Bare")->position() - driver.find("Btn_Named")->position();
    EXPECT_EQ(met(words + apart), "nothing") << "where a caption would stand under the bare button";
    EXPECT_EQ(met(driver.find("Btn_Bare")->position()), "Board/Btn_Bare") << "the bare button's face";

    // Beside the round face, over the end of a caption wider than it, lies nothing of the button: there the box round
    // both reached, and a gaze there chose it.
    const Ref<Node> board = driver.find("Board");
    const auto face = UiRect::of(*driver.find("Btn_Long")).worldCorners();
    const auto caption = UiRect::of(*driver.find("Btn_Long/Caption")).worldCorners();
    // Twenty canvas units are brought to world size by the board's scale. If the caption were no
    // wider than that, the point tested next would not lie beside the face.
    ASSERT_GT(caption[2].x, face[2].x + 20 * board->worldScale().x) << "the caption reaches well past the face";
    // Halfway between the two right edges, and three quarters up the face: a face from 0 to 100
    // gives a height of 75.
    const Vec3 corner((face[2].x + caption[2].x) / 2, (face[0].y + face[1].y * 3) / 4, face[2].z);
    EXPECT_EQ(met(corner), "nothing") << "the empty corner beside the face";
    // The same x at the caption's own height is a hit, so the miss above is due to the height
    // alone.
    EXPECT_EQ(met(Vec3(corner.x, (caption[0].y + caption[1].y) / 2, corner.z)), "Board/Btn_Long")
        << "the caption's end";
}

}  // namespace vq::theme_test
