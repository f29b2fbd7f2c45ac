#include <gtest/gtest.h>

#include "frameworks/phase_scene/ar_scene.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/sight.h"

namespace vq {
namespace {

void openSetup(Driver& driver) {
    driver.until("시작하기", 30);
    driver.tap("시작하기");
    driver.until("Sun_1");
}

/// Launched, with the marker laid, the menu's button `phase` tapped, until `shown` (its day, or the result's film)
/// comes.
void openPhaseOnTheMarker(Driver& driver, int phase, const char* shown, float timeout = Driver::patience) {
    driver.launch("e152001046");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("BeanSprouts");
    const String button = "Btn_Phase_" + toText(phase);
    driver.until(button);
    driver.tap(button);
    driver.until(shown, timeout);
}

bool highlighted(Driver& driver, const char* name) { return driver.get<Highlight>(name)->enabled(); }

/// The share of a grid over the left two thirds of the picture that the card's own colour does not fill.
float drawnShare(Driver& driver, const char* card, const char* picture) {
    const Bitmap shot = Display::screenshot();
    const auto pixel = [&](Vec2 at) {
        const Vec2 share = at / Screen::size();
        return shot.pixel(int(share.x * shot.width()), int(share.y * shot.height()));
    };
    const Rect panel = *Sight::screenArea(*driver.find(card));
    const Color plain = pixel(Vec2(panel.x + 10, panel.y + panel.height / 2));
    const Rect area = *Sight::screenArea(*driver.find(picture));
    int drawn = 0, all = 0;
    for (float u = 0.1f; u < 0.62f; u += 0.03f) {
        for (float v = 0.15f; v < 0.86f; v += 0.05f, ++all) {
            const Color seen = pixel(Vec2(area.x + u * area.width, area.y + v * area.height));
            drawn += std::abs(seen.r - plain.r) + std::abs(seen.g - plain.g) + std::abs(seen.b - plain.b) > 0.15f;
        }
    }
    return float(drawn) / float(all);
}

}  // namespace

TEST(E152001046, SetsUpFourJarsAndWatchesThemGrow) {
    Driver driver;
    driver.launch("e152001046");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("BeanSprouts");
    driver.until("IntroJar_1");
    openSetup(driver);

    driver.drag("Sun_1", "Dish_1");
    driver.drag("Water_1", "Dish_1");
    EXPECT_FALSE(driver.isVisible("Sun_1") || driver.isVisible("Water_1"));
    driver.drag("Shade_1", "Dish_1");  // the jar has its light already
    EXPECT_TRUE(driver.isVisible("Shade_1"));
    driver.drag("Sun_2", "Dish_2");
    driver.drag("Water_2", "Dish_2");  // light and water went to the first jar
    EXPECT_TRUE(driver.isVisible("WrongMessage"));
    EXPECT_TRUE(driver.isVisible("Water_2"));
    for (const auto& [card, jar] : {std::pair{"Dry_1", "Dish_2"},
                                    {"Shade_1", "Dish_3"},
                                    {"Water_2", "Dish_3"},
                                    {"Shade_2", "Dish_4"},
                                    {"Dry_2", "Dish_4"}}) {
        driver.drag(card, jar);
    }
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("Day_1"));
    EXPECT_EQ(driver.get<MeshRenderer>("Lamp_4")->sharedMaterial(), Assets::find<Material>("Slot_Shade"));
    EXPECT_EQ(driver.get<MeshRenderer>("Dish_2")->sharedMaterial(), Assets::find<Material>("Slot_Dry"));
    driver.until("Day_1", 3);  // three seconds after the last card
    EXPECT_FALSE(driver.isVisible("Day_2"));
    EXPECT_TRUE(driver.isVisible("Btn_NextDay") && driver.isVisible("사진 보기"));

    driver.tap("Btn_Water");
    driver.until("Sprout_1_2");
    EXPECT_TRUE(driver.isVisible("Btn_Return"));
    driver.tap("햇빛X 물O 설명");
    EXPECT_TRUE(highlighted(driver, "Sprout_1_2"));
    driver.tap("햇빛O 물O 설명");
    EXPECT_FALSE(highlighted(driver, "Sprout_1_2"));
    driver.tap("Btn_Photo");
    driver.step();
    EXPECT_GT(drawnShare(driver, "Photo_1", "Photo_1/Shot"), 0.2f) << "the jars of the day are drawn in the photo";
    EXPECT_TRUE(driver.isVisible("Studio_1") && !driver.isVisible("Studio_2"));
    driver.tap("크게");
    EXPECT_EQ(driver.find("Photo_1")->localScale().x, 2);
    EXPECT_TRUE(driver.isVisible("PhotoScrim"));  // over all the buttons under the panel
    EXPECT_LE(Sight::screenArea(*driver.find("Photo_1"))->y + Sight::screenArea(*driver.find("Photo_1"))->height,
              Sight::screenArea(*driver.find("PhaseButtons"))->y)
        << "the enlarged photo stays under the menu";
    driver.tap("작게");
    EXPECT_EQ(driver.find("Photo_1")->localScale().x, 1);
    EXPECT_FALSE(driver.isVisible("PhotoScrim"));
    driver.tap("Btn_NextJar");
    driver.until("Sprout_1_3");
    driver.tap("Btn_NextJar");  // after the last jar, the next day
    driver.until("Day_2");
    EXPECT_TRUE(driver.isVisible("Mark_3"));

    driver.tap("Btn_Phase_6");
    driver.until("Btn_Movie", 30);
    driver.tap("Btn_Movie");
    EXPECT_TRUE(driver.isVisible("MovieText"));
    driver.wait(26.5f);
    EXPECT_FALSE(driver.isVisible("MovieText"));
    EXPECT_FALSE(driver.isVisible("Btn_End"));
    driver.until("Btn_End", 6);
    driver.tap("Btn_End");
    driver.untilQuit();
}

/// On a wide screen and on a small tablet, before each pair of cards of the set-up a label tells what they give a jar,
/// in letters of 12 pixels: the black box and the brown cup told nothing of the shade and the dry.
// The four jars stand open at the top: seen from above, the beans on their floors show through the mouth, where a
// milky lid lay over each.
TEST(E152001046, TheJarsAreOpenAtTheTop) {
    Driver driver;
    driver.launch("e152001046");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("BeanSprouts");
    openSetup(driver);
    driver.wait(0.5f);
    for (int jar = 1; jar <= 4; ++jar) expectOpenAtTheTop(driver, "Bottle" + toText(jar) + "/Jar/Glass");
}

TEST(E152001046OnEachScreen, EachPairOfCardsIsNamed) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        driver.launch("e152001046");
        driver.until("Btn_Markerless(Clone)");
        driver.marker("BeanSprouts");
        openSetup(driver);
        for (const auto& [legend, words, first, second] : {std::tuple{"Legend_Sun", "햇빛O", "Sun_1", "Sun_2"},
                                                           {"Legend_Shade", "햇빛X", "Shade_1", "Shade_2"},
                                                           {"Legend_Water", "물O", "Water_1", "Water_2"},
                                                           {"Legend_Dry", "물X", "Dry_1", "Dry_2"}}) {
            ASSERT_TRUE(driver.isVisible(legend)) << legend;
            Text3D& label = *driver.get<Text3D>(legend);
            EXPECT_EQ(label.text, words);
            EXPECT_GE(letterPixels(label, *Camera::main()), 12) << legend;
            const Rect plate = label.screenArea(*Camera::main());
            const Rect left = *Sight::screenArea(*driver.find(first)), right = *Sight::screenArea(*driver.find(second));
            EXPECT_GT(plate.center().x, left.center().x) << legend;
            EXPECT_LT(plate.center().x, right.center().x) << legend;
            EXPECT_LT(plate.max().y, std::min(left.y, right.y)) << legend << " stands below its cards";
        }
    }
}

TEST(E152001046, ASecondSetUpStillRefusesARepeatedCombination) {
    Driver driver;
    driver.launch("e152001046");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("BeanSprouts");
    openSetup(driver);
    driver.drag("Sun_1", "Dish_1");
    driver.drag("Water_1", "Dish_1");
    driver.tap("Btn_Phase_2");  // a day, then the set-up again
    driver.until("Day_1");
    driver.tap("Btn_Phase_1");
    openSetup(driver);
    EXPECT_TRUE(driver.isVisible("Sun_1"));
    driver.drag("Sun_1", "Dish_2");
    driver.drag("Water_1", "Dish_2");
    driver.drag("Sun_2", "Dish_3");
    driver.drag("Water_2", "Dish_3");
    EXPECT_TRUE(driver.isVisible("WrongMessage"));
}

/// A day chosen from the menu before the marker has been seen shows its photo with the jars in it, not a blank card.
TEST(E152001046, TheDaysPhotoIsDrawnBeforeTheMarkerIsSeen) {
    Driver driver;
    driver.launch("e152001046");
    driver.until("Btn_Markerless(Clone)");
    driver.tap("Btn_Phase_4");
    driver.until("Btn_Water");
    driver.tap("Btn_Water");
    driver.until("DayTitle_3");
    driver.tap("Btn_Photo");
    driver.step();
    EXPECT_GT(drawnShare(driver, "Photo_3", "Photo_3/Shot"), 0.2f);
}

/// A day chosen from the menu before the marker has been seen shows its jars before the camera, as a start without
/// the marker does, not a bare desk; the marker seen later carries them and leaves the pupil on that day.
TEST(E152001046, ADayChosenBeforeTheMarkerShowsItsJars) {
    Driver driver;
    driver.launch("e152001046");
    driver.until("Btn_Markerless(Clone)");
    driver.tap("Btn_Phase_5");
    driver.until("Btn_Water");
    driver.tap("Btn_Water");
    driver.until("Sprout_4_2", 3);
    driver.until("Sprout_4_2/Label", 3);
    driver.marker("BeanSprouts");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Sprout_4_2"));
    EXPECT_TRUE(driver.isVisible("DayTitle_4"));
}

/// At either size, on screens from 4:3 to 21:9, the photo panel's size button covers nothing of the picture, and the
/// panel stays below the menu and above the screen's bottom.
TEST(E152001046OnEachScreen, ThePhotosSizeButtonCoversNothingOfThePicture) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        openPhaseOnTheMarker(driver, 2, "Day_1");
        driver.tap("Btn_Water");
        driver.until("Sprout_1_2");
        driver.tap("Btn_Photo");
        for (const auto& [button, scale] : {std::pair("Photo_1/Button+", 1), std::pair("Photo_1/Button-", 2)}) {
            driver.wait(0.1f);
            ASSERT_EQ(driver.find("Photo_1")->localScale().x, scale);
            const Rect both =
                Sight::screenArea(*driver.find(button))->intersection(*Sight::screenArea(*driver.find("Photo_1/Shot")));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                << button << " over the picture at " << width << " x " << height;
            const Rect panel = *Sight::screenArea(*driver.find("Photo_1"));
            EXPECT_GE(panel.y, 0) << width << " x " << height;
            EXPECT_LE(panel.y + panel.height, Sight::screenArea(*driver.find("PhaseButtons"))->y)
                << width << " x " << height;
            driver.tap(button);
        }
        EXPECT_EQ(driver.find("Photo_1")->localScale().x, 1);
    }
}

/// On a day, with the view drawn nearer, the four jars' labels lie clear of the day's title at the top of the screen,
/// on screens from 4:3 to 21:9: above the jars they went under it.
TEST(E152001046OnEachScreen, TheJarsLabelsOfADayLieClearOfItsTitle) {
    for (const auto& [width, height] : {std::pair(1440, 900), std::pair(2732, 2048), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openPhaseOnTheMarker(driver, 3, "Day_2");
        for (const float nearer : {1.0f, 1.5f}) {
            driver.pinch(nearer);
            driver.wait(0.5f);
            const Rect title = *Sight::screenArea(*driver.find("DayTag_2"));
            for (const char* tag : {"Tag_SunlightWater_2", "Tag_Sunlight_2", "Tag_Water_2", "Tag_None_2"}) {
                ASSERT_TRUE(driver.isVisible(tag)) << tag << " at " << width << " x " << height;
                const Rect both = driver.get<Text3D>(tag)->screenArea(*Camera::main()).intersection(title);
                EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                    << tag << " nearer by " << nearer << " at " << width << " x " << height;
            }
        }
    }
}

/// On a day, on a wide screen and on a small tablet, the fingers draw the jars nearer but not away below the size
/// they come at, so that the jars' labels keep letters of 12 pixels: pinched together, they shrank to a few pixels.
TEST(E152001046OnEachScreen, TheJarsLabelsStayReadableAsTheFingersPinch) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        openPhaseOnTheMarker(driver, 5, "Day_4");
        driver.wait(0.5f);
        const float first = driver.find("ContentRoot")->localScale().x;
        driver.pinch(1.5f);
        driver.wait(0.5f);
        EXPECT_GT(driver.find("ContentRoot")->localScale().x, first * 1.2f) << "the jars come nearer";
        for (int pinch = 0; pinch < 3; ++pinch) driver.pinch(0.5f);
        driver.wait(0.5f);
        for (const char* tag : {"Tag_SunlightWater_4", "Tag_Sunlight_4", "Tag_Water_4", "Tag_None_4"}) {
            ASSERT_TRUE(driver.isVisible(tag)) << tag;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(tag), *Camera::main()), 12) << tag;
        }
    }
}

/// On a small tablet the jars' labels of a day read in letters of 12 pixels with the marker laid straight, a little
/// aslant or off to a side, where they stood barely 12 pixels high laid straight and the farther ones came to 10
/// laid aslant.
TEST(E152001046OnEachScreen, TheJarsLabelsReadOnASmallTabletWhereverTheMarkerLies) {
    const ScreenSize screen(1024, 600);
    struct Placement {
        float x, y, angle;
    };
    for (const Placement& at :
         {Placement{0, 0, 0}, Placement{0, 0, 15}, Placement{0, 0, -15}, Placement{0.4f, 0.3f, 0}}) {
        SCOPED_TRACE(testing::Message() << "the marker at " << at.x << ", " << at.y << ", turned " << at.angle);
        Driver driver;
        driver.launch("e152001046");
        driver.until("Btn_Markerless(Clone)");
        driver.marker("BeanSprouts", at.x, at.y, at.angle);
        driver.until("Btn_Phase_2");
        driver.tap("Btn_Phase_2");
        driver.until("Day_1");
        driver.wait(0.5f);
        for (const char* tag : {"Tag_SunlightWater_1", "Tag_Sunlight_1", "Tag_Water_1", "Tag_None_1"}) {
            ASSERT_TRUE(driver.isVisible(tag)) << tag;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(tag), *Camera::main()), 12) << tag;
        }
    }
}

/// On a small tablet the result's jar labels read in letters of 12 pixels, as the days' do, with the marker laid
/// straight, a little aslant or off to a side, where the film's window leaves the jars in view, and the plates of two
/// of them do not meet: they stood at the days' old size, 10 pixels high and less.
TEST(E152001046OnEachScreen, TheResultsJarLabelsReadOnASmallTabletWhereverTheMarkerLies) {
    const ScreenSize screen(1024, 600);
    struct Placement {
        float x, y, angle;
    };
    for (const Placement& at : {Placement{0, 0, 0}, Placement{0, 0, 15}, Placement{0, 0, -15}, Placement{1.6f, 0, 0},
                                Placement{-1.6f, 0.4f, 10}}) {
        SCOPED_TRACE(testing::Message() << "the marker at " << at.x << ", " << at.y << ", turned " << at.angle);
        Driver driver;
        driver.launch("e152001046");
        driver.until("Btn_Markerless(Clone)");
        driver.marker("BeanSprouts", at.x, at.y, at.angle);
        driver.until("Btn_Phase_6");
        driver.tap("Btn_Phase_6");
        driver.until("Btn_Movie", 30);
        driver.wait(0.5f);
        std::vector<Rect> plates;
        for (const char* jar : {"Final_SunlightWater", "Final_Sunlight", "Final_Water", "Final_None"}) {
            const String label = String(jar) + "/Label";
            ASSERT_TRUE(driver.isVisible(label)) << label;
            Text3D& text = *driver.get<Text3D>(label);
            EXPECT_GE(letterPixels(text, *Camera::main()), 12) << label;
            plates.push_back(text.screenArea(*Camera::main()));
        }
        for (std::size_t i = 1; i < plates.size(); ++i) {
            const Rect both = plates[i - 1].intersection(plates[i]);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                << "the labels of jars " << i << " and " << i + 1 << " meet";
        }
    }
}

/// Looking at one jar, its label lies apart from the day's title above the jar and below the jar's glass, and the glass
/// below the title, on screens from 4:3 to 21:9.
TEST(E152001046OnEachScreen, AJarsLabelLiesClearOfTheDaysTitle) {
    for (const auto& [width, height] : {std::pair(2732, 2048), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openPhaseOnTheMarker(driver, 3, "Day_2");
        driver.tap("Btn_Water");
        driver.until("Sprout_2_2");
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("Sprout_2_2/Label")) << width << " x " << height;
        const Rect label = *Sight::screenArea(*driver.find("Sprout_2_2/Label"));
        const Rect both = label.intersection(*Sight::screenArea(*driver.find("DayTitle_2")));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << width << " x " << height;
        // Nor does the foot of the jar's glass, drawn over it, cut its letters.
        const Rect plate = driver.get<Text3D>("Sprout_2_2/Label")->screenArea(*Camera::main());
        const Rect glass = *Sight::screenArea(*driver.find("Sprout_2_2/Jar/Glass"));
        EXPECT_LE(plate.y + plate.height, glass.y) << width << " x " << height;
        // Nor does the rim of the glass reach up under the title, as it did on the wide screens.
        const Ref<MeshRenderer> shape = driver.get<MeshRenderer>("Sprout_2_2/Jar/Glass");
        float rim = 0;
        for (const Vec3 corner : shape->sharedMesh()->vertices)
            rim = std::max(rim, Camera::main()->worldToScreen(shape->node().toWorldPoint(corner)).y);
        EXPECT_LT(rim, Sight::screenArea(*driver.find("DayTitle_2"))->y) << width << " x " << height;
    }
}

/// From 4:3 to 21:9 the result's film window holds the button that starts the film in its middle, where it stood empty
/// with the button far off in the corner; the film then takes the window and the button goes.
TEST(E152001046OnEachScreen, TheFilmsWindowHoldsTheButtonThatStartsIt) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        openPhaseOnTheMarker(driver, 6, "Btn_Movie", 30);
        const Rect window = *Sight::screenArea(*driver.find("WindowMovie"));
        const Rect button = *Sight::screenArea(*driver.find("Btn_Movie"));
        EXPECT_EQ(window.intersection(button), button);
        EXPECT_NEAR(button.center().x, window.center().x, 2);
        EXPECT_NEAR(button.center().y, window.center().y, 2);
        for (const char* tab : {"Btn_Result_0", "Btn_Result_1", "Btn_Result_2"}) {
            driver.tap(tab);
            const String note = String("Result_") + tab[11];
            const Rect both = Sight::screenArea(*driver.find(note))->intersection(window);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << note << " lies over the window";
        }
        driver.tap("Btn_Movie");
        EXPECT_TRUE(driver.isVisible("WindowMovie/Movie"));
        EXPECT_FALSE(driver.isVisible("Btn_Movie"));
    }
}

/// In the result the jars' labels stand wholly clear of the film's window or wholly behind it, and clear of the tabs,
/// from 4:3 to 21:9: they stood half under the window's top edge.
TEST(E152001046OnEachScreen, TheResultsJarLabelsAreNotCutByTheFilmsWindow) {
    for (const auto& [width, height] :
         {std::pair(1440, 900), std::pair(2732, 2048), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        openPhaseOnTheMarker(driver, 6, "Btn_Movie", 30);
        const Rect window = *Sight::screenArea(*driver.find("WindowMovie"));
        for (const char* jar : {"Final_SunlightWater", "Final_Sunlight", "Final_Water", "Final_None"}) {
            const Rect plate = driver.get<Text3D>(String(jar) + "/Label")->screenArea(*Camera::main());
            const Rect both = plate.intersection(window);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0 || both == plate)
                << jar << " at " << width << " x " << height;
            for (const char* tab : {"Btn_Result_0", "Btn_Result_1", "Btn_Result_2"}) {
                const Rect under = plate.intersection(*Sight::screenArea(*driver.find(tab)));
                EXPECT_TRUE(under.width <= 0 || under.height <= 0) << jar << " under " << tab << " at " << width;
            }
        }
    }
}

// The introduction comes without the experiment's menu button lit, from its first frame, where for a frame the
// button's mark showed and went.
TEST(E152001046, TheIntroductionComesWithItsMenuButtonUnlitFromItsFirstFrame) {
    Driver driver;
    driver.launch("e152001046");
    driver.until("Btn_Markerless(Clone)");
    driver.tap("Btn_Markerless(Clone)");
    driver.waitFor(
        [&] {
            return driver.get<app::phase_scene::ArScene>()->_learningPhase == 1 &&
                   driver.find("Intro_UI")->activeInHierarchy();
        },
        "the introduction's screen");
    Sight::lookAgain();
    EXPECT_FALSE(driver.isVisible("Btn_Phase_1/Mark_1"));
    driver.step();
    EXPECT_FALSE(driver.isVisible("Btn_Phase_1/Mark_1"));
}

}  // namespace vq
