#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"

namespace vq::theme_test {

void openGallery(Driver& driver) {
    std::ostringstream text;
    text << std::ifstream(Launcher::repository() + "/theme/scenes/gallery.yaml").rdbuf();
    driver.scene(text.str());
}

/// Every text below the node has room for its lines, and lies on the screen.
void expectReadable(Node& node) {
    for (Ref<Text> text : node.getAllInChildren<Text>()) {
        SCOPED_TRACE(text->node().path());
        const auto corners = text->uiRect().worldCorners();
        EXPECT_GE(std::min(corners[0].x, corners[0].y), 0);
        EXPECT_LE(corners[2].x, Screen::size().x);
        EXPECT_LE(corners[2].y, Screen::size().y);
        EXPECT_LE(text->layout().size().y, text->uiRect().height() + 1);
        EXPECT_GE(text->layout().fontSize(), 22);
    }
}

TEST(Theme, ScreensFitAndCanBePlayedAtEveryShapeOfScreen) {
    Driver driver;
    for (Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1600, 720), Vec2(720, 1280)}) {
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
        EXPECT_FALSE(driver.isVisible("Btn_Prev"));
        driver.tap("다음");
        EXPECT_EQ(driver.text("Counter"), "2 / 2");
        expectReadable(*driver.find("Steps"));
        driver.tap("확인");

        driver.tap("ShowQuiz");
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
    EXPECT_FALSE(driver.isVisible("Btn_OK"));
    EXPECT_TRUE(driver.isVisible("Btn_Close"));
    driver.tap("다음");
    driver.tap("Btn_OK");
    EXPECT_FALSE(driver.isVisible("Help"));
}

}  // namespace vq::theme_test
