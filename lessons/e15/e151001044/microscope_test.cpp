#include <gtest/gtest.h>

#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq {
namespace {

float blurSize(Driver& driver) { return driver.get<RawImage>("RenderImage")->material->getFloat("_Size"); }

/// Waits for the step's window, closes it, and lets it draw out.
void closeWindow(Driver& driver, const String& window) {
    // A drawn window's button comes with its border.
    const String close = window + (window.starts_with("Hud2D") ? "/Close" : "/BorderRoot/Close");
    driver.until(close, 40);
    driver.wait(1);
    driver.tap(close);
    driver.wait(1.5f);
}

void openUsage(Driver& driver) {
    driver.launch("e151001044");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("MicroscopeUse");
    driver.until("StartDescription");
}

}  // namespace

TEST(E151001044, TicksOffEveryPartOnceAndOpensTheUsage) {
    Driver driver;
    driver.launch("e151001044");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("MicroscopeParts");
    driver.until("Label_10");
    EXPECT_TRUE(driver.get<Highlight>("Eyepiece")->enabled());

    driver.tap("Revolver/Lens_Low");  // part 3 lights the other lenses with it
    driver.until("PopupRoot", 1);
    EXPECT_EQ(driver.text("PopupRoot/Title"), "대물렌즈");
    EXPECT_EQ(driver.text("PopupRoot/Text"), "관찰할 물체와 가까이 있는 렌즈예요. 배율이 다른 렌즈가 여러 개 있어요.");
    EXPECT_TRUE(driver.get<Highlight>("Lens_High")->enabled());
    EXPECT_FALSE(driver.get<Highlight>("Eyepiece")->enabled());
    driver.tap("확인");
    EXPECT_FALSE(driver.get<Highlight>("Lens_Low")->enabled());  // seen
    EXPECT_FALSE(driver.get<Highlight>("Lens_High")->enabled());
    EXPECT_TRUE(driver.get<Highlight>("Eyepiece")->enabled());

    driver.tap("Revolver/Lens_Low");  // counted once
    driver.tap("확인");
    EXPECT_TRUE(driver.isVisible("number1/Tick"));
    EXPECT_FALSE(driver.isVisible("number2/Tick"));

    const char* others[] = {"Eyepiece",      "Tube",  "Revolver",  "CoarseKnob_R/Knob",
                            "FineKnob/Knob", "Stage", "Diaphragm", "Light"};
    for (const char* piece : others) {
        driver.tap(piece);
        driver.until("PopupRoot", 1);
        EXPECT_FALSE(driver.isVisible("Btn_ToUse"));
        driver.tap("확인");
    }
    driver.tap("손잡이");  // a label opens its part as the piece does
    driver.until("PopupRoot", 1);
    EXPECT_TRUE(driver.isVisible("number10/Tick"));
    EXPECT_TRUE(driver.isVisible("Btn_ToUse"));
    driver.tap("확인");
    driver.tap("Btn_ToUse");
    driver.until("StartDescription");
}

TEST(E151001044, AStepWindowDrawsOutWithNothingOnItsWords) {
    Driver driver;
    openUsage(driver);
    driver.tap("3. 프레파라트");
    driver.until("Hud_4/BorderRoot/Close", 40);
    driver.wait(1);
    driver.tap("Hud_4/BorderRoot/Close");
    // Frame by frame, as the border shrinks to its middle across the words, until the window is gone.
    for (const float end = Time::now() + 5; driver.isVisible("Hud_4") && Time::now() < end;) {
        driver.step();
        driver.checkScreen();
    }
    EXPECT_FALSE(driver.isVisible("Hud_4"));
    driver.tap("3. 프레파라트");
    driver.until("Hud_4/BorderRoot/Close", 40);  // opened again, with its button
}

TEST(E151001044, UsesTheMicroscopeStepByStepAndSharpensTheView) {
    Driver driver;
    openUsage(driver);
    closeWindow(driver, "Hud_1");  // the revolver's window opens once its lenses have been shown
    driver.stroke("Revolver", {Vec2(-200, 0)});
    EXPECT_FALSE(driver.isVisible("Praise_0"));  // to the left it takes 480
    driver.stroke("Revolver", {Vec2(-150, 0), Vec2(-150, 0)});
    driver.until("Praise_0", 1);
    driver.tap("Btn_Next_0");

    closeWindow(driver, "Hud_2");
    driver.tap("Stage");  // not the switch
    EXPECT_FALSE(driver.isVisible("Praise_1"));
    driver.tap("Switch");
    driver.until("Praise_1", 1);
    EXPECT_FLOAT_EQ(driver.get<Light>("Microscope/Light")->intensity, 0.5f);
    driver.tap("Btn_Next_1");
    EXPECT_TRUE(driver.isVisible("Hud2D_3"));

    closeWindow(driver, "Hud_3");
    driver.stroke("LightDial/Dial", {Vec2(130, 0), Vec2(130, 0), Vec2(130, 0)});
    driver.until("Praise_2", 1);
    EXPECT_GT(driver.get<Light>("Microscope/Light")->intensity, 4.0f);
    driver.wait(1);
    driver.tap("Btn_Next_2");

    closeWindow(driver, "Hud_4");
    EXPECT_TRUE(driver.find("Pivot")->localPosition() == Vec3::zero);  // back on the marker, after the turn
    driver.drag("Slide", "StageSpot");
    driver.until("Praise_3", 1);
    EXPECT_TRUE(driver.isVisible("Slide_OnStage"));
    closeWindow(driver, "SampleHud");
    driver.tap("Clip");
    driver.until("Praise_4", 1);
    EXPECT_FALSE(driver.isVisible("Praise_3"));
    EXPECT_TRUE(driver.isVisible("LightBeam"));
    driver.wait(1);
    driver.tap("Btn_Next_4");

    closeWindow(driver, "Hud_5");
    driver.stroke("CoarseKnob_L/Knob", {Vec2(0, -100), Vec2(0, 130), Vec2(0, 130)});
    EXPECT_FALSE(driver.isVisible("Praise_5"));  // back past the start counts from there
    driver.stroke("CoarseKnob_L/Knob", {Vec2(0, 130), Vec2(0, 130)});
    driver.until("Praise_5", 1);
    driver.wait(1);
    driver.tap("Btn_Next_5");

    // The view comes into focus under the knobs: 8 to 2 with the coarse one, 2 to 0 with the fine one.
    closeWindow(driver, "Hud2D_6");
    driver.until("RenderImage", 1);
    EXPECT_FLOAT_EQ(blurSize(driver), 8);
    driver.stroke("RenderImage", {Vec2(0, 120), Vec2(0, 120)});
    EXPECT_NEAR(blurSize(driver), 4, 0.1f);
    EXPECT_FALSE(driver.isVisible("Praise_6"));
    driver.stroke("RenderImage", {Vec2(0, 150)});
    driver.until("Praise_6", 1);
    EXPECT_FLOAT_EQ(blurSize(driver), 2);
    driver.wait(1);
    driver.tap("Btn_Next_6");
    closeWindow(driver, "Hud2D_7");
    driver.stroke("RenderImage", {Vec2(0, 180)});
    EXPECT_NEAR(blurSize(driver), 1, 0.05f);
    driver.stroke("RenderImage", {Vec2(0, 200)});
    driver.until("Praise_7", 1);
    EXPECT_FLOAT_EQ(blurSize(driver), 0);
    driver.wait(1);
    driver.tap("Btn_Next_7");

    driver.until("SubUI_8", 1);
    EXPECT_TRUE(driver.isVisible("Movie1"));
    driver.tap("SubUI_8");  // too soon after the last step's next
    EXPECT_FALSE(driver.isVisible("Hud2D_9"));
    driver.wait(1);
    driver.tap("SubUI_8");
    // The step's caption stands clear of the button that ends the look, whose words are long, and of the step list,
    // from 4:3 to 21:9.
    driver.until("Hud2D_9/Close", 40);
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        const Rect caption = *Sight::screenArea(*driver.find("Hud2D_9"));
        for (const char* beside : {"SubUI_9", "Board05_Sub/Sub2"}) {
            EXPECT_FALSE(Sight::screenArea(*driver.find(beside))->overlaps(caption))
                << beside << " at " << width << " x " << height;
        }
    }
    closeWindow(driver, "Hud2D_9");
    EXPECT_TRUE(driver.isVisible("Sub9"));
    driver.tap("해캄 다 봤어요");  // both closed, the last step follows
    driver.until("StartButton", 2);
    EXPECT_TRUE(driver.isVisible("Movie3"));
    driver.tap("StartButton");
    driver.until("PopupMovie");
    driver.tap("Btn_End");
    driver.untilQuit();
}

TEST(E151001044, LeavingDuringTheRewardTakesItAwayAndTheMenuJumpsToAStep) {
    Driver driver;
    openUsage(driver);
    driver.tap("3. 프레파라트");
    closeWindow(driver, "Hud_4");
    driver.drag("Slide", "StageSpot");
    driver.until("Thumb", 1);
    driver.tap("Btn_Phase_1");
    driver.until("Label_1");
    EXPECT_FALSE(driver.isVisible("Thumb"));

    driver.tap("Btn_Phase_2");
    driver.until("StartDescription");
    driver.tap("5. 관찰하기");
    driver.until("SubUI_8", 1);
    EXPECT_TRUE(driver.isVisible("Movie1"));
    EXPECT_TRUE(driver.isVisible("PopupZoomImage"));
    EXPECT_TRUE(driver.isVisible("Board05_Sub"));
    EXPECT_FALSE(driver.isVisible("Slide_OnStage"));
}

// The step window counts by the step list at the foot, so the pupil sees one number for where they are.
TEST(E151001044, TheStepWindowNumbersItsStepAsTheStepListDoes) {
    Driver driver;
    openUsage(driver);
    const struct {
        const char* item;
        const char* window;
        const char* words;
    } steps[] = {{"2. 빛 조절", "Hud2D_2", "2단계: "},
                 {"3. 프레파라트", "Hud2D_4", "3단계: "},
                 {"4. 초점 맞추기", "Hud2D_6", "4단계: "},
                 {"5. 관찰하기", "Hud2D_8", "5단계: "}};
    for (const auto& step : steps) {
        driver.tap(step.item);
        driver.until(step.window, 1);
        EXPECT_TRUE(driver.text(step.window).starts_with(step.words)) << step.item << ": " << driver.text(step.window);
    }
    // The next step of the same part of the list keeps its number.
    driver.tap("3. 프레파라트");
    closeWindow(driver, "Hud_4");
    driver.drag("Slide", "StageSpot");
    closeWindow(driver, "SampleHud");
    driver.tap("Clip");
    driver.until("Btn_Next_4", 1);
    driver.wait(1);
    driver.tap("Btn_Next_4");
    driver.until("Hud2D_5", 1);
    EXPECT_TRUE(driver.text("Hud2D_5").starts_with("3단계: ")) << driver.text("Hud2D_5");
}

TEST(E151001044, TheUsageComesBackAtItsFirstStepWithNothingLeftOfTheStepItWasLeftAt) {
    Driver driver;
    openUsage(driver);
    closeWindow(driver, "Hud_1");
    driver.until("Todo_1");
    driver.marker("-");  // lost, and found again
    driver.wait(0.5f);
    driver.marker("MicroscopeUse");
    driver.until("StartDescription");
    EXPECT_FALSE(driver.isVisible("Todo_1"));
    driver.tap("4. 초점 맞추기");
    driver.until("Hud2D_6", 1);
    EXPECT_FALSE(driver.isVisible("Todo_1"));
}

// The step's confirm button blinks red once its narration has been told; its word reads at the red end of the blink as
// on its pale face.
TEST(E151001044, TheBlinkingConfirmButtonKeepsItsWordReadable) {
    Driver driver;
    openUsage(driver);
    driver.tap("4. 초점 맞추기");
    driver.until("Hud2D_6/Close", 40);
    const Ref<Text> word = driver.get<Text>("Hud2D_6/Close");
    EXPECT_GE(letterContrast(*word), 4.5f);
    const Ref<Image> face = driver.get<Image>("Hud2D_6/Close");
    driver.waitFor([&] { return face->color.g < 0.05f && face->color.r > 0.95f; }, "the button at its reddest", 40);
    EXPECT_GE(letterContrast(*word), 4.5f);
}

// A praise that comes while its step's caption is still up stands above the caption, clear of its blinking button, on
// a small tablet as on a wide phone; the clip beside the slide is still there to press.
TEST(E151001044, APraiseStandsClearOfTheStepsCaptionStillUp) {
    onEachScreen({{1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openUsage(driver);
        driver.tap("3. 프레파라트");
        closeWindow(driver, "Hud_4");
        driver.drag("Slide", "StageSpot");
        for (const char* praise : {"Praise_3", "Praise_4"}) {
            driver.until(praise, 1);
            driver.wait(1);
            const Rect words = *Sight::screenArea(*driver.find(String(praise) + "/Words"));
            EXPECT_FALSE(Sight::screenArea(*driver.find("Hud2D_4"))->overlaps(words))
                << praise << " at " << width << " x " << height;
            EXPECT_TRUE(driver.isVisible("Hud2D_4/Close/Text")) << praise << " at " << width << " x " << height;
            if (praise == std::string_view("Praise_3")) {
                closeWindow(driver, "SampleHud");
                driver.tap("Clip");
            }
        }
    });
}

// Once the clip holds the slide, the words at the top tell what the clip does, where they still asked for the slide to
// be dragged onto the stage.
TEST(E151001044, TheSlidesWordsComeTrueOnceTheClipHoldsIt) {
    Driver driver;
    openUsage(driver);
    driver.tap("3. 프레파라트");
    closeWindow(driver, "Hud_4");
    EXPECT_FALSE(driver.isVisible("Todo_4"));
    driver.drag("Slide", "StageSpot");
    closeWindow(driver, "SampleHud");
    driver.tap("Clip");
    driver.until("Praise_4", 1);
    EXPECT_TRUE(driver.isVisible("Todo_4"));
    EXPECT_TRUE(contains(driver.text("Todo_4"), "집게")) << driver.text("Todo_4");
    EXPECT_FALSE(contains(driver.text("Todo_4"), "끌어다")) << driver.text("Todo_4");
}

// The closing film's words at the top stand above the film's frame, and the button that ends the lesson below it, on a
// small tablet, a 16:9 screen and a wide phone, where the words lay over the frame's top and the film's first rows.
// Nothing of the microscope shows round the film, where its top stood over the frame.
TEST(E151001044, TheClosingFilmsWordsStandAboveTheFilm) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e151001044");
        driver.until("Btn_Markerless(Clone)");
        driver.tap("Btn_Markerless(Clone)");
        driver.tap("정리 영상");
        driver.until("PopupMovie");
        const Rect film = *Sight::screenArea(*driver.find("PopupMovie"));
        for (const char* beside : {"EndScene", "Btn_End"}) {
            EXPECT_FALSE(Sight::screenArea(*driver.find(beside))->overlaps(film))
                << beside << " at " << width << " x " << height;
        }
        EXPECT_FALSE(driver.isVisible("Microscope"))
            << "the microscope shows by the film at " << width << " x " << height;
    });
}

// At the high magnification the thread of cells to look at, with its name, stands beside the microscope clear of the
// round picture at the right, where it lay behind the picture with its name cut in half.
TEST(E151001044, TheHighMagnificationsThreadStandsClearOfThePicture) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openUsage(driver);
        driver.tap("5. 관찰하기");
        driver.tap("고배율");
        driver.until("Hud2D_9/Close", 40);
        ASSERT_TRUE(driver.isVisible("Sub9/Name")) << width << " x " << height;
        const Rect picture = *Sight::screenArea(*driver.find("PopupZoomImage"));
        EXPECT_FALSE(Sight::screenArea(*driver.find("Sub9"))->overlaps(picture)) << width << " x " << height;
    });
}

// At the last step the hint to watch the film stands at the top right, clear of the step's window at the top left and
// of the round film below it, where it lay across the end of the window's first line.
TEST(E151001044, TheLastStepsHintStandsClearOfItsWindow) {
    onEachScreen({{1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openUsage(driver);
        driver.tap("5. 관찰하기");
        driver.tap("고배율");
        closeWindow(driver, "Hud2D_9");
        driver.tap("해캄 다 봤어요");
        driver.until("Hud_10/BorderRoot/Close", 40);
        const Rect hint = *Sight::screenArea(*driver.find("MovieControl_1"));
        for (const char* beside : {"Hud_10/BorderRoot", "Hud_10/Contents", "PopupZoomImage"}) {
            EXPECT_FALSE(Sight::screenArea(*driver.find(beside))->overlaps(hint))
                << beside << " at " << width << " x " << height;
        }
    });
}

// Each part's words wrap at the card's width, every line of them more than a lone word, where the line feeds written
// for a wider card left a word or two alone on a line of their own.
TEST(E151001044, APartsWordsWrapWithoutALoneWordOnALine) {
    Driver driver;
    driver.launch("e151001044");
    driver.until("Btn_Markerless(Clone)");
    driver.marker("MicroscopeParts");
    driver.until("Label_10");
    for (int part = 1; part <= 10; ++part) {
        driver.tap(formatText("Label_{0}", part));
        driver.until("PopupRoot", 1);
        driver.step();
        const Ref<Text> words = driver.get<Text>("PopupRoot/Text");
        const String text = words->plainText();
        for (const TextLayout::Line& line : words->layout().lines()) {
            String piece = text.substr(line.firstByte, line.endByte - line.firstByte);
            while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\n')) piece.pop_back();
            EXPECT_NE(piece.find(' '), String::npos) << "part " << part << ": \"" << piece << "\" alone on its line";
        }
        driver.tap("확인");
    }
}

// The view through the eyepiece is round within its ring while it is still blurred, as the films beside it are, where
// the blurred picture filled its square and its corners stood out past the ring over the desk.
TEST(E151001044, TheBlurredViewIsRoundWithinItsRing) {
    Driver driver;
    openUsage(driver);
    driver.tap("4. 초점 맞추기");
    closeWindow(driver, "Hud2D_6");
    driver.until("RenderImage", 1);
    ASSERT_GT(blurSize(driver), 0);
    const Rect view = *Sight::screenArea(*driver.find("RenderImage"));
    const float inset = view.width * 0.06f;
    const Vec2 corners[] = {{view.x + inset, view.y + inset},
                            {view.max().x - inset, view.y + inset},
                            {view.x + inset, view.max().y - inset},
                            {view.max().x - inset, view.max().y - inset}};
    const Bitmap shown = Display::screenshot();
    driver.get<RawImage>("RenderImage")->setEnabled(false);
    driver.step();
    const Bitmap behind = Display::screenshot();
    for (const Vec2 corner : corners) {
        const Color seen = shown.pixel(int(corner.x), int(corner.y)), desk = behind.pixel(int(corner.x), int(corner.y));
        EXPECT_NEAR(seen.r + seen.g + seen.b, desk.r + desk.g + desk.b, 0.1f) << "at " << corner.x << ", " << corner.y;
    }
    const Vec2 middle = view.center();
    const Color seen = shown.pixel(int(middle.x), int(middle.y)), desk = behind.pixel(int(middle.x), int(middle.y));
    EXPECT_GT(std::abs(seen.r + seen.g + seen.b - desk.r - desk.g - desk.b), 0.1f) << "the view shows in the ring";
}

// Once the fine knob has brought the threads into focus and they are taken away, the round view shows the film of the
// low magnification, where it went blank, one pale colour, just as the praise said the algae showed clearly.
TEST(E151001044, TheFocusedViewShowsTheAlgae) {
    Driver driver;
    openUsage(driver);
    driver.tap("4. 초점 맞추기");
    closeWindow(driver, "Hud2D_6");
    driver.until("RenderImage", 1);
    driver.stroke("RenderImage", {Vec2(0, 120), Vec2(0, 120), Vec2(0, 150)});
    driver.until("Praise_6", 1);
    driver.wait(1);
    driver.tap("Btn_Next_6");
    closeWindow(driver, "Hud2D_7");
    driver.stroke("RenderImage", {Vec2(0, 180), Vec2(0, 200)});
    driver.until("Praise_7", 1);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("RenderImage"));
    const Rect view = *Sight::screenArea(*driver.find("RenderImage"));
    const Bitmap shown = Display::screenshot();
    float darkest = 3, lightest = 0;
    for (int row = 1; row < 8; ++row) {
        for (int column = 1; column < 8; ++column) {
            const Color seen = shown.pixel(int(view.x + view.width * (0.2f + column * 0.075f)),
                                           int(view.y + view.height * (0.2f + row * 0.075f)));
            darkest = std::min(darkest, seen.r + seen.g + seen.b);
            lightest = std::max(lightest, seen.r + seen.g + seen.b);
        }
    }
    EXPECT_GT(lightest - darkest, 0.5f) << "the focused view is one flat colour";
}

// A step's caption leaves a gap between its words and its button, from a small tablet to a wide phone, where the last
// line of its words stood on the button's top edge.
TEST(E151001044, AStepsCaptionsWordsStandClearOfItsButton) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openUsage(driver);
        driver.tap("3. 프레파라트");
        driver.until("Hud2D_4/Close", 40);
        const Rect words = *Sight::screenArea(*driver.find("Hud2D_4/Text"));
        const Rect button = *Sight::screenArea(*driver.find("Hud2D_4/Close"));
        EXPECT_GE(words.y - button.max().y, 6.0f * height / 720) << "at " << width << " x " << height;
    });
}

// A step window is drawn in whole on the screen, from the dot at the foot of its leader to its card, on a small tablet,
// a 16:9 screen and a wide phone, where the dot and the leader's first lines lay past the screen's left edge and only
// their ends showed there as stray marks.
TEST(E151001044, AStepWindowsLeaderStandsOnTheScreen) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        openUsage(driver);
        driver.until("Hud_1/BorderRoot/Close", 40);
        for (const char* part : {"Circle0", "Line0", "Line1", "Circle1", "Line2", "Line3", "Line4", "BorderRoot"}) {
            const auto area = Sight::screenArea(*driver.find(String("Hud_1/") + part));
            ASSERT_TRUE(area) << part;
            EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->max().x <= width && area->max().y <= height)
                << part << " at " << area->x << ", " << area->y << " at " << width << " x " << height;
        }
    });
}

// The microscope stands whole below the hint at the top, its eyepiece too, on its card and without it, from 4:3 to a
// wide phone, where on a wide screen the eyepiece and the tube's top ran under the hint.
TEST(E151001044, TheMicroscopeStandsWholeBelowTheHint) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        for (const bool onTheCard : {true, false}) {
            driver.launch("e151001044");
            driver.until("Btn_Markerless(Clone)");
            if (onTheCard)
                driver.marker("MicroscopeParts");
            else
                driver.tap("Btn_Markerless(Clone)");
            driver.until("Label_10");
            const Rect hint = *Sight::screenArea(*driver.find("Parts_UI/Hint"));
            for (const char* piece : {"Eyepiece", "Tube"}) {
                EXPECT_FALSE(Sight::screenArea(*driver.find(piece))->overlaps(hint))
                    << piece << (onTheCard ? " on the card" : " without it") << " at " << width << " x " << height;
            }
        }
    });
}

}  // namespace vq
