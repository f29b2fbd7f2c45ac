#include <gtest/gtest.h>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e15/e152002106/ui_canvas.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/legibility.h"
#include "tools/drive/marker_guide.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002106 {

namespace {

void openCasting(Driver& driver) {
    driver.launch("e152002106");
    state_lesson::tapWhenEnabled(driver, "Btn_Start");
    driver.marker("MetalType");
    driver.until("UI_p08", 20);
}

/// Waits for the object to glow, and taps it.
void tapGlowing(Driver& driver, const String& name) {
    driver.waitFor([&] { return driver.get<ObjectTouch>(name)->isGlowEffect; }, name + " to glow", 30);
    driver.tap(name);
}

/// Whether the letter shows on the screen turned over, as a mirror shows it: its line running to the left of its up.
bool turnedOver(const Node& letter) {
    const Camera& camera = *Camera::main();
    const Vec3 at = camera.worldToScreen(letter.toWorldPoint(Vec3(0, 0, 0)));
    const Vec3 along = camera.worldToScreen(letter.toWorldPoint(Vec3(1, 0, 0))) - at;
    const Vec3 up = camera.worldToScreen(letter.toWorldPoint(Vec3(0, 1, 0))) - at;
    return along.x * up.y - along.y * up.x < 0;
}

float pour() { return models().p11_Drip->get<Renderer>()->material()->getFloat("_Drip_Ani"); }

/// Through the cutting, the branch and the pour, to the top piece glowing beside the mould.
void untilTheTopPiece(Driver& driver) {
    tapGlowing(driver, "p08_Cutter");
    driver.until("UI_p10", 12);
    EXPECT_EQ(driver.text("UI_p10_Bottom"), "밀랍판형");
    EXPECT_TRUE(turnedOver(*driver.find("p10_MilapCuted/Letters/Text")->child(0))) << "the wax letters, as on the type";
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p10_Bottom_1");
    tapGlowing(driver, "p10_MilapCuted");
    EXPECT_EQ(driver.text("UI_p10_Bottom"), "가지쇠 붙이기");
    EXPECT_TRUE(driver.isVisible("p10_Gaji"));
    driver.until("UI_p11", 20);
    tapGlowing(driver, "p11_Dogani");
    driver.until("p11_Drip", 3);
    driver.wait(1);
    EXPECT_GT(pour(), -0.2f);
    EXPECT_LT(pour(), 0.2f);
    driver.wait(1.2f);
    EXPECT_EQ(pour(), 1);
    driver.untilHidden("p11_Drip", 5);
    driver.until("UI_p12", 5);
    driver.waitFor([&] { return driver.get<ObjectTouch>("p12_Top")->isGlowEffect; }, "the top piece to glow", 30);
}

/// Through the cutting, the branch and the pour, to the top piece.
void castTheType(Driver& driver) {
    untilTheTopPiece(driver);
    tapGlowing(driver, "p12_Top");
    driver.until("UI_p13", 5);
}

/// Drags the three types onto the frame in their order, each once the drags are allowed.
void placeInOrder(Driver& driver) {
    for (int piece = 0; piece < 3; ++piece) {
        const String name = formatText("Piece_{0}", piece);
        driver.waitFor([&] { return driver.get<DragTransform>(name)->isDrag; }, "the drags", 30);
        driver.drag(name, "Frame");
        driver.until(formatText("Placed_{0}", piece), 2);
        EXPECT_FALSE(driver.isVisible(name));
    }
}

/// The letters under the holder, as the pupil reads them from the left of the screen.
String lettersFromTheLeft(Driver& driver, const String& holder) {
    std::vector<std::pair<float, String>> letters;
    const Ref<Node> node = driver.find(holder);
    for (int child = 0; child < node->childCount(); ++child) {
        const Ref<Node> letter = node->child(child);
        Ref<Text3D> text = letter->get<Text3D>();
        if (!text && letter->childCount() > 0) text = letter->child(letter->childCount() - 1)->get<Text3D>();
        if (!text) continue;
        const std::optional<Rect> seen = Sight::screenArea(text->node());
        if (seen) letters.push_back({seen->x, text->text});
    }
    std::sort(letters.begin(), letters.end());
    String read;
    for (const auto& [x, letter] : letters) read += letter;
    return read;
}

}  // namespace

TEST(E152002106, TheTypeIsCastPlacedInOrderAndPrinted) {
    Driver driver;
    openCasting(driver);
    castTheType(driver);

    driver.waitFor([] { return models().p13_out_obj[0]->get<DragTransform>()->isDrag; }, "the drags", 30);
    const Vec3 home = driver.find("Piece_1")->position();
    driver.drag("Piece_1", "Frame");  // out of order
    driver.wait(0.2f);
    EXPECT_EQ(driver.find("Piece_1")->position(), home);
    EXPECT_TRUE(driver.find("UI_TouchBlock")->activeInHierarchy());  // a clear blocker, and the drags are off
    driver.untilHidden("UI_TouchBlock", 20);
    placeInOrder(driver);
    EXPECT_EQ(lettersFromTheLeft(driver, "p13_in"), "印字活");  // as type carries them, mirrored
    for (int piece = 0; piece < 3; ++piece)
        EXPECT_TRUE(turnedOver(*driver.find(formatText("Placed_{0}/Face", piece)))) << "type " << piece;
    driver.until("UI_p14", 5);
    tapGlowing(driver, "p14_Paper");
    tapGlowing(driver, "p14_Brush");
    driver.until("UI_p15", 15);
    driver.until("Printed");
    EXPECT_EQ(lettersFromTheLeft(driver, "Printed"), "活字印") << "the print turns the type's letters back";
    for (int letter = 0; letter < 3; ++letter) EXPECT_FALSE(turnedOver(*driver.find("Printed")->child(letter)));
    state_lesson::tapWhenEnabled(driver, "UI_p15_Bt");
    driver.until("UI_p08");
    EXPECT_TRUE(driver.isVisible("p08_MilapDefault"));
    EXPECT_FALSE(driver.isVisible("p08_Cutter"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E152002106, LeavingAStepEndsItsDelayAndItsPour) {
    Driver driver;
    openCasting(driver);
    tapGlowing(driver, "p08_Cutter");
    driver.marker("-");
    driver.tap("Btn_Prev");  // before the 8 s of the cutting end
    driver.until("UI_Marker");
    driver.wait(9);
    EXPECT_TRUE(driver.isVisible("UI_Marker"));
    EXPECT_FALSE(driver.isVisible("UI_p10"));

    driver.marker("MetalType");
    driver.until("UI_p08", 20);
    tapGlowing(driver, "p08_Cutter");
    driver.until("UI_p10", 12);
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p10_Bottom_1");
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p11", 20);
    tapGlowing(driver, "p11_Dogani");
    driver.until("p11_Drip", 3);
    driver.tap("Btn_Prev");  // mid-pour
    driver.until("UI_p10");
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p10_Bottom_1");
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p11", 20);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("p11_Drip"));  // no pour without a tap
    EXPECT_EQ(pour(), -1);
}

}  // namespace vq::app::e152002106

namespace vq::app::e152002106 {

// On the smallest tablet the letters on the three types read, waiting beside the frame and set in it: those waiting
// stood 10 pixels high.
TEST(E152002106Screens, TheTypesLettersReadOnTheSmallestTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openCasting(driver);
    castTheType(driver);
    driver.waitFor([] { return models().p13_out_obj[0]->get<DragTransform>()->isDrag; }, "the drags", 30);
    const auto expectRead = [&](const String& name) {
        ASSERT_TRUE(driver.isVisible(name)) << name;
        EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), ScreenCheck::smallestLetters) << name;
    };
    for (int piece = 0; piece < 3; ++piece) expectRead(formatText("Piece_{0}/Face", piece));
    for (int piece = 0; piece < 3; ++piece) {
        const String name = formatText("Piece_{0}", piece);
        driver.waitFor([&] { return driver.get<DragTransform>(name)->isDrag; }, "the drags", 20);
        driver.drag(name, "Frame");
        driver.until(formatText("Placed_{0}", piece), 2);
        expectRead(formatText("Placed_{0}/Face", piece));
    }
}

// The top piece waits beside the mould whole on the screen, on a 4:3 tablet too: it stood so near the eye that half of
// it lay past the screen's left edge there, and came up to that edge on a wide screen.
TEST(E152002106Screens, TheTopPieceWaitsWholeOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        openCasting(driver);
        untilTheTopPiece(driver);
        Sight::lookAgain();
        const std::optional<Rect> top = Sight::screenArea(*driver.find("p12_Top/Shape"));
        ASSERT_TRUE(top);
        EXPECT_GE(top->x, 0) << width << " x " << height;
        EXPECT_LE(top->x + top->width, width) << width << " x " << height;
        EXPECT_GE(top->y, 0) << width << " x " << height;
        EXPECT_LE(top->y + top->height, height) << width << " x " << height;
        tapGlowing(driver, "p12_Top");
        driver.until("UI_p13", 5);
    });
}

// The paper, once tapped, comes to lie flat on the inked type for the brush: it stood up on the type's middle as a
// wall, twice as high as the type, with the brush at its foot.
TEST(E152002106, ThePaperLiesOnTheInkedTypeForTheBrush) {
    Driver driver;
    openCasting(driver);
    castTheType(driver);
    placeInOrder(driver);
    driver.until("UI_p14", 5);
    tapGlowing(driver, "p14_Paper");
    driver.waitFor([&] { return driver.get<ObjectTouch>("p14_Brush")->isGlowEffect; }, "the brush to glow", 10);
    Sight::lookAgain();
    const std::optional<Rect> sheet = Sight::screenArea(*driver.find("p14_Paper/Sheet")),
                              type = Sight::screenArea(*driver.find("Inked"));
    ASSERT_TRUE(sheet && type);
    EXPECT_LT(sheet->height, type->height) << "lying on the type, not standing on it";
    EXPECT_GT(sheet->y, type->y) << "on its top";
}

}  // namespace vq::app::e152002106

namespace vq::app::e152002106 {

// The metal runs from the tipped crucible's lip down into the pouring hole of the mould: it fell beside the mould's
// edge and stopped in the air.
TEST(E152002106, TheMetalRunsFromTheCrucibleIntoTheMould) {
    Driver driver;
    openCasting(driver);
    tapGlowing(driver, "p08_Cutter");
    driver.until("UI_p10", 12);
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p10_Bottom_1");
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p11", 20);
    tapGlowing(driver, "p11_Dogani");
    driver.until("p11_Drip", 3);
    driver.waitFor([] { return pour() == 1; }, "the whole pour", 3);
    ASSERT_TRUE(driver.isVisible("p11_Drip"));

    // In the step's own frame: x across the furnace, y up.
    const Node& step = *driver.find("p11");
    const Node& drip = *driver.find("p11_Drip");
    const Vec3 top = step.toLocalPoint(drip.toWorldPoint(Vec3(0, 0.5f, 0)));
    const Vec3 foot = step.toLocalPoint(drip.toWorldPoint(Vec3(0, -0.5f, 0)));
    const Node& mould = *driver.find("p11_Gama/Mould");
    const float halfWidth = 0.5f * driver.get<Renderer>("p11_Gama/Mould")->localBounds().size.x * mould.localScale().x;
    const Vec3 mouldTop = step.toLocalPoint(
        mould.toWorldPoint(Vec3(0, 0.5f * driver.get<Renderer>("p11_Gama/Mould")->localBounds().size.y, 0)));
    EXPECT_NEAR(foot.y, mouldTop.y, 0.05f) << "the stream ends on the mould's top";
    EXPECT_LT(std::abs(foot.x - mouldTop.x), halfWidth - 0.1f) << "the stream falls on the mould, not beside it";
    const Vec3 hole = step.toLocalPoint(driver.find("p11_Gama/Gate")->position());
    EXPECT_NEAR(foot.x, hole.x, 0.05f) << "into its pouring hole";

    // The lowest point of the cup's rim, as it holds tipped.
    const Node& cup = *driver.find("p11_Dogani/Cup");
    const Vec3 half = driver.get<Renderer>("p11_Dogani/Cup")->localBounds().size * 0.5f;
    Vec3 lip(0, 1e9f, 0);
    for (int degree = 0; degree < 360; degree += 5) {
        const float angle = toRadians(float(degree));
        const Vec3 rim =
            step.toLocalPoint(cup.toWorldPoint(Vec3(half.x * std::cos(angle), half.y, half.z * std::sin(angle))));
        if (rim.y < lip.y) lip = rim;
    }
    EXPECT_LT(std::abs(top.x - lip.x), 0.12f) << "the stream starts at the crucible's lip";
    EXPECT_GE(top.y, lip.y - 0.05f);
}

}  // namespace vq::app::e152002106

namespace vq::app::e152002106 {

// While the paper glows to be tapped it stays a white sheet, and a rim round it glows: the whole sheet pulsed from
// yellow to black and stood before the pupil as a dark board.
TEST(E152002106, ThePaperStaysWhiteWhileItsRimGlows) {
    Driver driver;
    openCasting(driver);
    castTheType(driver);
    placeInOrder(driver);
    driver.until("UI_p14", 5);
    driver.waitFor([&] { return driver.get<ObjectTouch>("p14_Paper")->isGlowEffect; }, "the paper to glow", 10);
    const Ref<Renderer> sheet = driver.get<Renderer>("p14_Paper/Sheet");
    const Ref<Node> glow = driver.get<ObjectTouch>("p14_Paper")->Obj_Glow;
    ASSERT_EQ(glow->parent(), driver.find("p14_Paper")) << "the glow is the paper's";
    float darkest = 1, glowLeast = 1, glowMost = 0;
    for (int frame = 0; frame < 90; ++frame) {
        driver.step();
        const Color paper = sheet->material()->color();
        darkest = std::min(darkest, std::min({paper.r, paper.g, paper.b}));
        const Color rim = glow->get<Renderer>()->material()->color();
        glowLeast = std::min(glowLeast, rim.r);
        glowMost = std::max(glowMost, rim.r);
    }
    EXPECT_GT(darkest, 0.8f) << "the sheet darkened as it glowed";
    EXPECT_GT(glowMost - glowLeast, 0.5f) << "nothing of the paper glows";
    const std::optional<Rect> rim = Sight::screenArea(*glow), seen = Sight::screenArea(sheet->node());
    ASSERT_TRUE(rim && seen);
    EXPECT_GT(rim->width, seen->width) << "the rim shows round the sheet";
    tapGlowing(driver, "p14_Paper");
    EXPECT_EQ(glow->get<Renderer>()->material()->color(), sheet->material()->color()) << "the rim, once tapped";
}

}  // namespace vq::app::e152002106

namespace vq::app::e152002106 {

namespace {

/// The letters that the drawing prints one by one, from its left, as their ink lies.
String lettersFromTheLeft(const PictureStandIn& drawing) {
    std::vector<std::pair<float, String>> texts;
    for (const auto& [text, ink] : paintedTexts(drawing)) {
        if (text.find(' ') == String::npos && text.size() <= 4) texts.push_back({ink.x, text});
    }
    std::sort(texts.begin(), texts.end());
    String read;
    for (const auto& [x, text] : texts) read += text;
    return read;
}

}  // namespace

// The catalogue card and the title's emblem draw a bronze type beside the sheet that it printed, reading 活字印 as the
// lesson's print does, and the marker's card a printed scroll: all three showed the keyboard's sign for Latin capitals,
// the letters A B C D on a tile, for Goryeo's type of Chinese characters. The first preview draws the carving.
TEST(E152002106, ItsCardEmblemAndMarkerShowTypeAndPrintNotLatinLetters) {
    {
        Driver driver;
        driver.launch("e152002106");
        driver.until("시작");
        ASSERT_TRUE(driver.isVisible("UI_Title/Content/Emblem/Picture"));
        const Shared<Texture> emblem = driver.get<Image>("UI_Title/Content/Emblem/Picture")->sprite();
        ASSERT_TRUE(emblem);
        EXPECT_EQ(emblem->emoji, "");
        EXPECT_EQ(lettersFromTheLeft(*emblem), "活字印");
        driver.tap("시작");
        driver.until("UI_Marker");
        EXPECT_NE(MarkerLibrary::find("e152002106", "MetalType").emoji, "🔠");
        expectTheGuideShowsItsCard(driver, "e152002106", "MetalType", "UI_Marker");
    }
    Catalogue catalogue;
    catalogue.await();
    const Shared<Texture> thumbnail = catalogue.thumbnailOf("e152002106");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->emoji.find("🔠"), String::npos) << thumbnail->emoji;
    EXPECT_EQ(lettersFromTheLeft(*thumbnail), "活字印");

    // The first preview draws the carving knife in the wax, where a kitchen knife stood.
    catalogue.openCard("e152002106");
    const Shared<Texture> carving = findComponent<app::Common_ContDetail>()->mImage1->sprite();
    ASSERT_TRUE(carving);
    EXPECT_EQ(carving->emoji, "");
    EXPECT_FALSE(carving->draw.empty());
}

}  // namespace vq::app::e152002106

namespace vq::app::e152002106 {

namespace {

/// Each letter under the branch `holder` is held up by a twig of its own, from within the stem to the letter's foot.
void expectATwigToEachLetter(Driver& driver, const String& holder) {
    const Node& branch = *driver.find(holder);
    const Node& stem = *driver.find(holder + "/Stem");
    const float stemY = branch.toLocalPoint(stem.position()).y;
    const Node& letters = *driver.find(holder + "/Text");
    ASSERT_EQ(letters.childCount(), 3);
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const Vec3 letter = branch.toLocalPoint(letters.child(index)->position());
        const Ref<Node> twig = driver.find(formatText("{0}/Twig_{1}", holder, index));
        ASSERT_TRUE(driver.isVisible(twig));
        const Bounds shape = twig->get<Renderer>()->localBounds();
        const Vec3 foot = branch.toLocalPoint(twig->toWorldPoint(shape.center - Vec3(0, shape.extents().y, 0)));
        const Vec3 top = branch.toLocalPoint(twig->toWorldPoint(shape.center + Vec3(0, shape.extents().y, 0)));
        EXPECT_NEAR(foot.x, letter.x, 0.1f);
        EXPECT_LT(std::abs(foot.y - stemY), 0.075f) << "the twig starts within the stem";
        EXPECT_NEAR(top.y, letter.y, 0.05f) << "and reaches the letter";
    }
}

}  // namespace

// The wax letters stand on the branch, and then the cast type on the metal one, each on a twig of the stem, as the
// narration tells of a branch: they lay on a bare rod.
TEST(E152002106, TheLettersStandOnTheTwigsOfABranch) {
    Driver driver;
    openCasting(driver);
    tapGlowing(driver, "p08_Cutter");
    driver.until("UI_p10", 12);
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("UI_p10_Bottom_1");
    tapGlowing(driver, "p10_MilapCuted");
    driver.until("p10_Gaji");
    expectATwigToEachLetter(driver, "p10_Gaji");
    driver.until("UI_p11", 20);
    tapGlowing(driver, "p11_Dogani");
    driver.until("UI_p12", 15);
    expectATwigToEachLetter(driver, "p12_Gaji");
}

}  // namespace vq::app::e152002106
