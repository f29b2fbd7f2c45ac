#include <gtest/gtest.h>

#include <vector>

#include "common/ar/cam_zoom_rotation.h"
#include "engine/render/drawn_record.h"
#include "lessons/e16/e162001026/sun_path.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162001026 {
namespace {

/// Checks the day's ground as it first lies and after each of a round of turns of a finger across the screen, each
/// `check(turn)` once the ground has come to rest.
template <class Check>
void forEachTurnOfTheGround(Driver& driver, const Check& check) {
    const Vec2 middle = Screen::size() / 2;
    for (const Vec2 turn : {Vec2(), Vec2(0, 160), Vec2(0, 160), Vec2(240, 0), Vec2(-480, 0), Vec2(0, -400)}) {
        if (turn != Vec2()) driver.strokeAt(middle, {turn});
        driver.wait(1);
        Sight::lookAgain();
        check(turn);
    }
}

class E162001026 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162001026");
        driver.until("Btn_Quit");
        driver.wait(1);
    }

    bool shown(const char* group) { return driver.get<CanvasGroup>(group)->alpha() == 1; }
    void waitShown(const char* group, float timeout = 90) {
        driver.waitFor([&] { return shown(group) && driver.get<CanvasGroup>(group)->interactable; }, group, timeout);
    }
    /// The sun's turn against the table, for the step of the year and time of the day.
    void expectSunAt(const char* sun, int row, int time) {
        const Vec2 angles = buildSunLine()[row][time];
        const Quat expected = Quat::euler(angles.x, angles.y, 0);
        EXPECT_LT(angleBetween(driver.find(sun)->localRotation(), expected), 0.1f) << row << ", " << time;
    }

    Driver driver;
};

TEST_F(E162001026, TheDayStoryNamesThePositionsThenTheSunFollowsTheSeasonsAndTheLists) {
    driver.marker("SunDay");
    const auto story = driver.get<MarkerStory01>("Story1");
    // The positions come one by one, each with only its own name.
    driver.waitFor([&] { return driver.isVisible("SunNameLabel_0"); }, "the first name", 60);
    EXPECT_FALSE(driver.isVisible("SunMark_1"));
    driver.waitFor([&] { return driver.isVisible("SunNameLabel_2"); }, "the third name", 5);
    EXPECT_TRUE(driver.isVisible("SunMark_1"));
    EXPECT_FALSE(driver.isVisible("SunNameLabel_0"));
    waitShown("SeasonSelect");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(driver.isVisible("SunNameLabel_" + std::to_string(i)));

    // Every season but the third, however often: no time select yet.
    for (int num : {0, 1, 0, 3}) driver.tap("Btn_Season_" + std::to_string(num));
    driver.wait(0.5f);
    EXPECT_FALSE(shown("TimeSelect"));
    EXPECT_FALSE(driver.isVisible("SunNameLabel_0")) << "a season hides the names";
    expectSunAt("Sun", 23, 3);
    expectSunAt("Sun", 1, 3);
    driver.tap("Btn_Season_2");
    driver.wait(0.5f);
    EXPECT_TRUE(shown("TimeSelect"));
    const float timeTop = driver.get<UiRect>("Btn_TimeSelect")->worldCorners()[1].y;
    for (int num = 0; num < 4; ++num)
        EXPECT_GT(driver.get<UiRect>("Btn_Season_" + std::to_string(num))->worldCorners()[0].y, timeTop)
            << "the time select stands clear below season " << num;
    expectSunAt("Sun", 0, 3);
    driver.tap("Btn_Season_1");
    driver.wait(1);
    expectSunAt("Sun", 12, 3);
    EXPECT_NEAR(driver.get<UiRect>("SeasonContent")->anchoredPosition().y, -12 * 86.33333f, 2) << "the list follows";

    driver.tap("Btn_TimeSelect");
    waitShown("ScrollPanel", 2);
    EXPECT_FALSE(shown("SeasonSelect"));
    EXPECT_TRUE(driver.isVisible("Btn_BackToSeason"));
    driver.until("StoryNarrationText", 5);
    EXPECT_EQ(driver.text("StoryNarration"), "위아래로 밀어 절기와 시각을 골라 보세요. 태양이 그때의 위치로 움직여요.");

    // A pull snaps to the nearest step, and the sun goes there; the camera rests while the finger is down.
    driver.stroke("TimeList", {Vec2(0, -30), Vec2(0, -30), Vec2(0, -30)});
    driver.wait(1);
    EXPECT_TRUE(driver.get<ArCamZoomRotation>()->enabled());
    EXPECT_LT(story->TimeIndex, -3) << "pulled on to a later time";
    EXPECT_NEAR(driver.get<UiRect>("TimeContent")->anchoredPosition().y, story->TimeIndex * 86.5f, 1);
    expectSunAt("Sun", 12, -story->TimeIndex);
    driver.stroke("SeasonList", {Vec2(0, 60), Vec2(0, 60), Vec2(0, 60), Vec2(0, 60)});
    driver.wait(1);
    EXPECT_GT(story->SeasonIndex, -12) << "pulled back towards winter";
    expectSunAt("Sun", -story->SeasonIndex, -story->TimeIndex);
    // Far past the top end: the list stops at its first step.
    for (int i = 0; i < 4; ++i) driver.stroke("SeasonList", {Vec2(0, 200), Vec2(0, 200)});
    driver.wait(1);
    EXPECT_EQ(story->SeasonIndex, 0);
    EXPECT_EQ(story->SeasonScrollValue, 0);

    driver.tap("Btn_BackToSeason");
    driver.wait(0.5f);
    EXPECT_TRUE(shown("SeasonSelect"));
    EXPECT_TRUE(shown("TimeSelect"));
    EXPECT_FALSE(shown("ScrollPanel"));
}

TEST_F(E162001026, ClosingTheContentStopsTheStoryButTheSunStaysWhereThePupilLeftIt) {
    driver.marker("SunDay");
    waitShown("SeasonSelect");
    for (int num : {0, 1, 2, 1}) driver.tap("Btn_Season_" + std::to_string(num));
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.5f);
    for (const char* group : {"SeasonSelect", "TimeSelect", "ScrollPanel", "SunNames"}) EXPECT_FALSE(shown(group));
    EXPECT_FALSE(driver.isVisible("StoryNarrationText"));
    expectSunAt("Sun", 12, 3);

    driver.marker("SunDay");
    waitShown("SeasonSelect");
    expectSunAt("Sun", 12, 3);
    driver.tap("Btn_Season_0");
    driver.wait(0.5f);
    EXPECT_FALSE(shown("TimeSelect")) << "the seasons are asked for again";
}

TEST_F(E162001026, AButtonNumberWithNoFlagIsPassedOver) {
    driver.marker("SunDay");
    const auto story = driver.get<MarkerStory01>("Story1");
    story->OnClickSeasonEvent(7);
    story->OnClickSeasonEvent(-1);
    EXPECT_EQ(story->SeasonIndex, -3);
    EXPECT_EQ(story->SeasonBtnClickCheckList, List<bool>({false, false, false, false}));
}

// Before a season is picked the noon sun stands high over the south, where it lay on the ground at the north.
TEST_F(E162001026, BeforeASeasonIsPickedTheNoonSunStandsOverTheSouth) {
    driver.marker("SunSeason");
    waitShown("NoonSeasonSelect");
    EXPECT_TRUE(driver.isVisible("NoonSunBall"));
    const Vec3 ball = driver.find("NoonSunBall")->position() - driver.find("NoonSun")->position();
    EXPECT_GT(ball.z, 1.5f) << "over the south";
    EXPECT_GT(ball.y, 3) << "high in the sky";
}

TEST_F(E162001026, TheNoonSunStandsHighestInSummerAndLowestInWinter) {
    driver.marker("SunSeason");
    driver.waitFor([&] { return shown("NoonTitle"); }, "the title", 5);
    waitShown("NoonSeasonSelect");
    EXPECT_FALSE(shown("NoonTitle"));
    EXPECT_FALSE(driver.isVisible("StoryNarrationText"));
    std::vector<float> heights;
    for (int num : {0, 1, 2}) {
        driver.tap("Btn_Noon_" + std::to_string(num));
        heights.push_back(driver.find("NoonSunBall")->localPosition().y);
        heights.back() = driver.find("NoonSunBall")->position().y - driver.find("NoonSun")->position().y;
        EXPECT_TRUE(driver.isVisible("NoonName_" + std::to_string(num)));
        EXPECT_FALSE(driver.isVisible("NoonName_" + std::to_string((num + 1) % 3)));
    }
    EXPECT_GT(heights[1], heights[0]);
    EXPECT_GT(heights[0], heights[2]);
    EXPECT_NEAR(heights[1], 4 * std::sin(77 * pi / 180), 0.01f);
    const Vec3 south = driver.find("NoonSunBall")->position() - driver.find("NoonSun")->position();
    EXPECT_GT(south.z, 2.9f) << "due south";
    EXPECT_NEAR(south.x, 0, 0.05f);
}

TEST_F(E162001026, TheGaugeShowsSettingsThenTurnsWithTheSliders) {
    driver.marker("SunMeasure");
    driver.wait(3);
    EXPECT_GT(driver.find("TurnDial")->localEuler().y, 45) << "turning towards the first setting";
    waitShown("GaugeSliders");
    EXPECT_NEAR(driver.find("TurnDial")->localEuler().y, 55, 1);
    EXPECT_NEAR(driver.find("TiltHinge")->localEuler().x, 35, 1);
    driver.stroke("TurnSlider", {Vec2(40, 0), Vec2(40, 0)});
    driver.wait(2);
    const float value = driver.get<Slider>("TurnSlider")->value();
    EXPECT_GT(value, 0.3f);
    EXPECT_NEAR(driver.find("TurnDial")->localEuler().y, value * 160, 1);
    EXPECT_TRUE(driver.get<ArCamZoomRotation>()->enabled()) << "the camera is free again after the slider";

    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(0.2f);
    EXPECT_FALSE(shown("GaugeSliders"));
    EXPECT_NEAR(driver.find("TurnDial")->localEuler().y, value * 160, 1) << "the gauge stays as it was";
}

// The names of the sunrise and the sunset stand clear above the east and the west marks of the ground, where the
// sunrise's name lay under the east's whichever way the pupil turned the ground.
TEST_F(E162001026, TheSunrisesAndSunsetsNamesStandClearOfTheEastAndTheWest) {
    driver.marker("SunDay");
    waitShown("SeasonSelect");
    forEachTurnOfTheGround(driver, [&](Vec2 turn) {
        for (const auto& [name, direction] : {std::pair("SunNameLabel_0", "동"), std::pair("SunNameLabel_4", "서")}) {
            const std::optional<Rect> label = Sight::screenArea(*driver.find(String(name) + "/Plate"));
            const std::optional<Rect> mark =
                Sight::screenArea(*driver.find(String("ArObject_SunDay/Content/Direction_") + direction + "/Plate"));
            ASSERT_TRUE(label && mark) << name;
            EXPECT_FALSE(label->overlaps(*mark))
                << name << " on " << direction << " after the turn " << turn.x << ", " << turn.y;
        }
    });
}

// The names of the sun's five marked positions read whole as the pupil turns the day's ground: no other name's stem is
// drawn over their words, where the afternoon's ran down through the first letter of the evening's, "저녁 · 서쪽".
TEST_F(E162001026, NoStemOfTheSunsPositionsCrossesAnotherName) {
    driver.marker("SunDay");
    waitShown("SeasonSelect");
    forEachTurnOfTheGround(driver, [&](Vec2 turn) {
        for (int named = 0; named < 5; ++named) {
            const String label = "SunNameLabel_" + toText(named);
            for (const DrawnShape& words : DrawnRecord::of(*driver.get<Text>(label + "/Plate/Text"))) {
                for (int other = 0; other < 5; ++other) {
                    if (other == named) continue;
                    const String stem = "SunNameLabel_" + toText(other) + "/Stem";
                    for (const DrawnShape& line : DrawnRecord::of(*driver.get<Image>(stem))) {
                        EXPECT_FALSE(line.order > words.order && line.area.overlaps(words.area))
                            << stem << " over " << label << " after the turn " << turn.x << ", " << turn.y;
                    }
                }
            }
        }
    });
}

// Turned round in the free view, the directions round the day's ground and the gauge's table never lie on each
// other: where two come together the farther gives way, where the west stood half hidden behind the north's plate.
TEST(E162001026Screens, TheDirectionsStayApartAsTheGroundIsTurned) {
    for (const auto& [marker, prefix] : {std::pair("SunDay", "ArObject_SunDay/Content/Direction_"),
                                         {"SunMeasure", "ArObject_SunMeasure/Content/Gauge_"}}) {
        SCOPED_TRACE(marker);
        Driver driver;
        driver.launch("e162001026");
        driver.until("Btn_Quit");
        driver.marker(marker);
        driver.wait(40);
        driver.marker("-");
        driver.wait(2);
        const Vec2 middle = Screen::size() / 2;
        int together = 0;
        for (const Vec2 turn : {Vec2(0, 160), Vec2(0, 160), Vec2(240, 0), Vec2(240, 0), Vec2(240, 0), Vec2(240, 0)}) {
            driver.strokeAt(middle, {turn});
            driver.wait(1);
            Sight::lookAgain();
            std::vector<std::pair<Rect, Rect>> shown;  // each shown direction's plate and words
            for (const char* name : {"남", "북", "동", "서"}) {
                const String plate = String(prefix) + name + "/Plate";
                if (!driver.isVisible(plate + "/Text")) continue;
                shown.emplace_back(*Sight::screenArea(*driver.find(plate)),
                                   *Sight::screenArea(*driver.find(plate + "/Text")));
            }
            for (size_t a = 0; a < shown.size(); ++a) {
                for (size_t b = a + 1; b < shown.size(); ++b) {
                    ++together;
                    EXPECT_FALSE(shown[a].first.overlaps(shown[b].second) || shown[b].first.overlaps(shown[a].second))
                        << "after the turn " << turn.x << ", " << turn.y;
                }
            }
        }
        EXPECT_GT(together, 20);
    }
}

// The four directions round each marker's ground read on a phone and on a tablet as the marker is laid, alone or
// beside another, where they came to 10 pixels high on a 16:10 tablet alone and under 12 beside another.
TEST(E162001026Screens, TheDirectionsReadOnEachMarker) {
    const std::vector<std::vector<const char*>> layouts = {{"SunDay"},
                                                           {"SunSeason"},
                                                           {"SunMeasure"},
                                                           {"SunDay", "SunSeason"},
                                                           {"SunSeason", "SunMeasure"},
                                                           {"SunDay", "SunMeasure"}};
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1280, 800), std::pair(1024, 768)}) {
        const ScreenSize screen(width, height);
        for (const std::vector<const char*>& markers : layouts) {
            SCOPED_TRACE(testing::Message()
                         << markers.front() << " of " << markers.size() << " on " << width << " x " << height);
            Driver driver;
            driver.checksLetterSizes = true;
            driver.launch("e162001026");
            driver.until("Btn_Quit");
            for (const char* marker : markers) driver.marker(marker);
            driver.wait(5);
        }
    }
}

// With all three cards on the desk, the one whose story runs laid first at the right, the farthest place from the
// camera's middle, its four directions still read, where the south came to 11 pixels and the gauge's south under that.
TEST(E162001026Screens, TheDirectionsReadWithAllThreeCardsOut) {
    const char* const markers[] = {"SunDay", "SunSeason", "SunMeasure"};
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768)})
        for (const char* open : markers) {
            const ScreenSize screen(width, height);
            SCOPED_TRACE(testing::Message() << open << " on " << width << " x " << height);
            Driver driver;
            driver.launch("e162001026");
            driver.until("Btn_Quit");
            driver.marker(open, 1.25f, 0);
            for (const char* marker : markers) {
                if (String(marker) != open) driver.marker(marker);
            }
            driver.wait(8);
            Sight::lookAgain();
            const String directions =
                String("ArObject_") + open + (String(open) == "SunMeasure" ? "/Content/Gauge_" : "/Content/Direction_");
            for (const char* name : {"남", "북", "동", "서"}) {
                const String text = directions + name + "/Plate/Text";
                ASSERT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
        }
}

// On a small tablet the names of the sun's five marked positions read whichever way the pupil turns the ground, where
// the noon's, farthest off once the ground is tipped, stood 9 pixels high; so they do with all three cards on the desk,
// the day's at the right, where they stood 7 pixels high.
TEST(E162001026Screens, TheSunsPositionsNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    for (const bool allCards : {false, true}) {
        SCOPED_TRACE(allCards ? "all three cards" : "the day's card");
        Driver driver;
        driver.launch("e162001026");
        driver.until("Btn_Quit");
        driver.marker("SunDay", allCards ? 1.25f : 0, 0);
        if (allCards) {
            driver.marker("SunSeason");
            driver.marker("SunMeasure");
        }
        driver.waitFor(
            [&] {
                const CanvasGroup& seasons = *driver.get<CanvasGroup>("SeasonSelect");
                return seasons.alpha() == 1 && seasons.interactable;
            },
            "the seasons", 90);
        forEachTurnOfTheGround(driver, [&](Vec2 turn) {
            int seen = 0;
            for (int i = 0; i < 5; ++i) {
                const String label = "SunNameLabel_" + toText(i) + "/Plate/Text";
                if (!driver.isVisible(label)) continue;
                ++seen;
                EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters)
                    << label << " after the turn " << turn.x << ", " << turn.y;
            }
            EXPECT_GE(seen, 3) << "after the turn " << turn.x << ", " << turn.y;
        });
    }
}

// Once a card is taken away, the free view stands far enough back that the sun's names and the directions lie clear
// of the controls at the side on every screen, where on a tablet the sunset's name and the west ran under the year's
// steps, the west under the seasons of the noon sun, and the west's mark under the gauge's slider.
TEST(E162001026Screens, TheFreeViewLeavesItsNamesClearOfTheControls) {
    struct Card {
        const char* marker;
        const char* controls;
        std::vector<String> buttons;
        std::vector<String> names;
    };
    const auto directions = [](const char* prefix, std::vector<const char*> which) {
        std::vector<String> names;
        for (const char* name : which) {
            names.push_back(String(prefix) + name + "/Plate");
            names.push_back(String(prefix) + name + "/Dot");
        }
        return names;
    };
    std::vector<String> dayNames = directions("ArObject_SunDay/Content/Direction_", {"남", "북", "동", "서"});
    for (int i = 0; i < 5; ++i) dayNames.push_back("SunNameLabel_" + toText(i) + "/Plate");
    const Card cards[] = {
        {"SunDay", "SeasonSelect", {"Btn_Season_0", "Btn_Season_1", "Btn_Season_2", "Btn_Season_3"}, dayNames},
        // The south lies behind the north, looking across the ground from the north.
        {"SunSeason",
         "NoonSeasonSelect",
         {"Btn_Noon_0", "Btn_Noon_1", "Btn_Noon_2"},
         directions("ArObject_SunSeason/Content/Direction_", {"북", "동", "서"})},
        {"SunMeasure",
         "GaugeSliders",
         {"TurnSlider", "TiltSlider"},
         directions("ArObject_SunMeasure/Content/Gauge_", {"남", "북", "동", "서"})},
    };
    for (const Card& card : cards) {
        SCOPED_TRACE(card.marker);
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            driver.launch("e162001026");
            driver.until("Btn_Quit");
            driver.marker(card.marker);
            driver.waitFor(
                [&] {
                    const CanvasGroup& controls = *driver.get<CanvasGroup>(card.controls);
                    return controls.alpha() == 1 && controls.interactable;
                },
                card.controls, 90);
            driver.marker("-");
            driver.wait(3);
            Sight::lookAgain();
            for (const String& name : card.names) {
                if (name.ends_with("/Plate")) ASSERT_TRUE(driver.isVisible(name)) << name;
                if (!driver.isVisible(name)) continue;
                const Rect seen = *Sight::screenArea(*driver.find(name));
                for (const String& button : card.buttons) {
                    const Rect both = seen.intersection(*Sight::screenArea(*driver.find(button)));
                    EXPECT_FALSE(both.width > 0 && both.height > 0) << name << " under " << button;
                }
            }
        });
    }
}

// The lists of the year's steps and the day's times stand at the two sides, the ground between them: the summer sun
// pulled on through the afternoon and the west mark stay in sight, where the two lists stood side by side on the right
// and the sun went under them from three o'clock on, the west always hidden.
TEST(E162001026Screens, TheListsLeaveTheAfternoonSunAndTheWestInSight) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162001026");
        driver.until("Btn_Quit");
        driver.marker("SunDay");
        const auto shown = [&](const char* group) {
            const CanvasGroup& canvasGroup = *driver.get<CanvasGroup>(group);
            return canvasGroup.alpha() == 1 && canvasGroup.interactable;
        };
        driver.waitFor([&] { return shown("SeasonSelect"); }, "the seasons", 90);
        for (int num : {0, 2, 1}) driver.tap("Btn_Season_" + std::to_string(num));
        driver.wait(0.5f);
        driver.tap("Btn_TimeSelect");
        driver.waitFor([&] { return shown("ScrollPanel"); }, "the lists", 2);
        const auto story = driver.get<MarkerStory01>("Story1");
        for (int pull = 0; pull < 4; ++pull) {
            driver.stroke("TimeList", {Vec2(0, -30), Vec2(0, -30), Vec2(0, -30)});
            driver.wait(1);
            Sight::lookAgain();
            for (const char* thing :
                 {"ArObject_SunDay/Content/SunPath/Sun/SunBall", "ArObject_SunDay/Content/Direction_서/Plate"}) {
                const std::optional<Rect> seen = Sight::screenArea(*driver.find(thing));
                ASSERT_TRUE(seen) << thing;
                for (const char* list : {"SeasonList", "TimeList"}) {
                    EXPECT_FALSE(seen->overlaps(*Sight::screenArea(*driver.find(list))))
                        << thing << " under " << list << " at the time " << -story->TimeIndex;
                }
            }
        }
        EXPECT_EQ(story->TimeIndex, -6) << "pulled on to the evening";
    });
}

// The sun's marked noon on the day's ground, and the noon sun of each season on the season's ground, stand clear of
// the letters of the south, "남", as the marker is laid: the noon mark lay on them.
TEST(E162001026Screens, TheNoonSunLeavesTheSouthReadable) {
    const auto clearOfTheSouth = [](Driver& driver, const char* marker, const char* sun, const String& when) {
        Sight::lookAgain();
        const std::optional<Rect> ball = Sight::screenArea(*driver.find(sun));
        const std::optional<Rect> south =
            Sight::screenArea(*driver.find("ArObject_" + String(marker) + "/Content/Direction_남/Plate/Text"));
        ASSERT_TRUE(ball && south) << when;
        EXPECT_FALSE(ball->overlaps(*south)) << sun << " on the south " << when;
    };
    const auto laid = [](Driver& driver, const char* marker, const char* buttons) {
        driver.launch("e162001026");
        driver.until("Btn_Quit");
        driver.marker(marker);
        driver.waitFor([&] { return driver.get<CanvasGroup>(buttons)->interactable; }, buttons, 90);
    };
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        laid(driver, "SunDay", "SeasonSelect");
        clearOfTheSouth(driver, "SunDay", "SunMark_2Ball", "by day");
    });
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        laid(driver, "SunSeason", "NoonSeasonSelect");
        for (int num = 0; num < 3; ++num) {
            driver.tap("Btn_Noon_" + std::to_string(num));
            driver.wait(0.5f);
            clearOfTheSouth(driver, "SunSeason", "NoonSunBall", "in season " + std::to_string(num));
        }
    });
}

}  // namespace
}  // namespace vq::app::e162001026
