#include <gtest/gtest.h>

#include <climits>

#include "engine/render/drawn_record.h"
#include "frameworks/safety_kit/settings.h"
#include "lessons/c00/c000300108/pages.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300108 {

/// A pupil at the water lesson's index, on the tablet.
class WaterPupil : public testing::Test {
public:
    void SetUp() override {
        driver.launch("c000300108");
        driver.untilScene("#00.Index");
        driver.wait(1);
    }

    Driver driver;
};

TEST_F(WaterPupil, ThinksThroughThePicturesAndPagesUpToTheNotice) {
    driver.tap("Btn_Think");
    driver.untilScene("#00.Intro", 10);
    driver.wait(1);
    driver.tap("Btn_IntroStart");
    // The first step only speaks; the pictures follow one narration apart.
    EXPECT_TRUE(driver.isVisible("Opening"));
    driver.until("Picture_1", 10);
    EXPECT_FALSE(driver.isVisible("Opening"));
    driver.until("Picture_5", 30);
    EXPECT_FALSE(driver.isVisible("Picture_4"));
    driver.tap("Btn_IntroNext");
    driver.until("Page_1");
    EXPECT_FALSE(driver.isVisible("Page_2")) << "the first page waits for the pupil";
    driver.tap("Btn_PageNext");
    driver.until("Page_3", 20);
    EXPECT_TRUE(driver.isVisible("Page_1")) << "earlier pages stay";
    driver.untilScene("#02_1.Norvale Warning Notify", 20);
    // The warning card stands alone for 15 s, with no music, river or children yet.
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Warning_Card"));
    EXPECT_FALSE(driver.isVisible("Notice_Text"));
    EXPECT_FALSE(driver.find("Valley_BGM_Player")->activeInHierarchy());
    EXPECT_FALSE(driver.get<AudioSource>("Valley_River")->isPlaying());
    driver.wait(12.5f);
    EXPECT_TRUE(driver.isVisible("Warning_Card")) << "the card is still read at 13.5 s";
    driver.until("Notice_Text", 3);
    EXPECT_FALSE(driver.isVisible("Warning_Card"));
    for (const char* child : {"Npc_1", "Npc_2", "Npc_3"}) EXPECT_TRUE(driver.isVisible(child)) << child;
    EXPECT_TRUE(driver.get<AudioSource>("Valley_River")->isPlaying());
    EXPECT_TRUE(driver.get<AudioSource>("Valley_BGM_Player")->isPlaying());
    driver.wait(1);
    EXPECT_NE(driver.text("Notice"), "");
    // The notice types out and fades, and the tablet's riverside follows.
    driver.untilScene("#02.Norvale_Tablet", 20);
}

TEST_F(WaterPupil, OrganisesWithThePictureQuizAndLeavesByTheIndex) {
    driver.tap("Btn_Organize");
    driver.untilScene("#05.Outro", 10);
    driver.until("Btn_OutroStart", 15);
    driver.tap("Btn_OutroStart");
    const auto answer = [&](int topic, int choice) {
        driver.tap(formatText("Btn_Topic_{0}", topic));
        driver.tap(formatText("Btn_Answer_{0}_{1}", topic, choice));
    };
    answer(0, 0);
    EXPECT_TRUE(driver.isVisible("Explain_0"));
    driver.wait(8);  // the buttons rest while the explanation is read
    answer(1, 0);
    driver.wait(8);
    answer(2, 0);
    driver.wait(13);
    answer(3, 2);
    EXPECT_TRUE(driver.isVisible("Wrong_Reply"));
    driver.wait(4);
    EXPECT_FALSE(driver.isVisible("Bg_Last")) << "three right answers do not end the quiz";
    answer(3, 0);
    driver.wait(3 + 12);
    EXPECT_FALSE(driver.isVisible("Bg_Last"));
    driver.until("Bg_Last", 2);
    EXPECT_FALSE(driver.isVisible("Quiz_Group"));
    driver.tap("Btn_OutroExit");
    driver.untilScene("#00.Index", 10);
    driver.wait(1);
    driver.key("back");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(findComponent<Frax_Manager_Program>());
}

// The footwear question asks what suits the friend in the picture, which showed a flip-flop, one of the wrong answers,
// captioned as the footwear to wear, and no friend. It shows a child on the valley's rocks, and none of the answers.
TEST_F(WaterPupil, TheFootwearQuestionsPictureShowsTheFriendAndNoAnswer) {
    driver.tap("Btn_Organize");
    driver.untilScene("#05.Outro", 10);
    driver.until("Btn_OutroStart", 15);
    driver.tap("Btn_OutroStart");
    driver.tap("Btn_Topic_0");
    driver.until("Question");
    const Shared<Texture> shown = driver.get<Image>("Quiz_Picture")->sprite();
    ASSERT_TRUE(shown);
    const PictureStandIn& picture = *shown;
    EXPECT_EQ(picture.emoji, "") << "a card of one thing";
    for (const Figure& figure : picture.draw) {
        for (const char* footwear : {"🩴", "👟", "🦶", "🩱", "🤿"}) EXPECT_FALSE(contains(figure.text, footwear));
    }
    for (const char* words : {"신발", "아쿠아슈즈", "오리발", "슬리퍼", "맨발"})
        EXPECT_FALSE(contains(picture.caption, words));
    // The friend: a face and arms and legs in skin colour, over the grey of the rocks.
    const Bitmap painted = picture.paint();
    int skin = 0, rock = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color pixel = painted.pixel(x, y);
            if (pixel.r > 0.85f && pixel.g > 0.68f && pixel.g < 0.82f && pixel.b > 0.52f && pixel.b < 0.68f) ++skin;
            if (std::abs(pixel.r - pixel.g) < 0.05f && std::abs(pixel.g - pixel.b) < 0.08f && pixel.r > 0.35f &&
                pixel.r < 0.7f)
                ++rock;
        }
    }
    EXPECT_GT(skin, 3000) << "a child";
    EXPECT_GT(rock, 20000) << "on the rocks";
}

// The viewer's how-to panel came up under the index's curtain, which then faded on to black over it: the pupil read
// its steps and its start button on an almost black screen. It stands over the faded index.
TEST_F(WaterPupil, TheViewersHowToPanelStandsOverTheFadedIndex) {
    const auto drawnOrder = [&](const String& name, bool lowest) {
        int order = lowest ? INT_MAX : -1;
        for (const Ref<Graphic>& graphic : driver.find(name)->getAllInChildren<Graphic>())
            for (const DrawnShape& shape : DrawnRecord::of(*graphic))
                order = lowest ? std::min(order, shape.order) : std::max(order, shape.order);
        return order;
    };
    driver.tap("Btn_Play");
    driver.tap("Btn_VR");
    driver.wait(1);  // the fade has ended
    Sight::lookAgain();
    EXPECT_GT(driver.get<Image>("Curtain")->color.a, 0.9f) << "the index faded out";
    EXPECT_GT(drawnOrder("Cardboard_Window", true), drawnOrder("Curtain", false)) << "the panel over the curtain";
    driver.tap("Btn_CardboardNext");
    EXPECT_TRUE(driver.isVisible("Cardboard_Page2"));
    driver.tap("Btn_CardboardStart");
    driver.untilScene("#01.Norvale Warning Notify VR", 10);
}

TEST_F(WaterPupil, ThePlayStylesOpenTheirPanelsAndTheSettingsComeBackWithTheFlag) {
    driver.tap("Btn_Play");
    driver.tap("Btn_Joystick");
    EXPECT_TRUE(driver.isVisible("Tablet_Window"));
    driver.wait(2);
    EXPECT_EQ(Scenes::activeName(), "#00.Index") << "the joystick waits for its panel";
    *Frax_SaveData::_isSet = true;
    driver.key("back");
    driver.untilScene("Main", 10);
    driver.launch("c000300108");
    driver.untilScene("#00.Index");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Window_Setting"));
    *Frax_SaveData::_isSet = false;
}

TEST_F(WaterPupil, WatchesTheVideoTwiceAndGoesHomeWithTheScreenFreeToSleep) {
    driver.tap("Btn_Organize");
    driver.untilScene("#05.Outro", 10);
    driver.wait(1);
    driver.tap("Btn_Video");
    driver.untilScene("#06.Video", 10);
    EXPECT_TRUE(Device::isScreenKeptOn()) << "the screen stays awake for the video";
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Screen");
    driver.waitFor([&] { return video->isPlaying(); }, "the video", 5);
    EXPECT_FALSE(driver.isVisible("End_Buttons")) << "nothing covers it while it plays";
    driver.until("End_Buttons", 15);
    driver.tap("Btn_Replay");
    EXPECT_FALSE(driver.isVisible("End_Buttons"));
    EXPECT_FALSE(driver.isVisible("Video_Fade"));
    driver.waitFor([&] { return video->isPlaying(); }, "the video again", 5);
    driver.until("End_Buttons", 15);
    driver.tap("Btn_VideoHome");
    driver.untilScene("#00.Index", 10);
    driver.wait(1);
    EXPECT_FALSE(Device::isScreenKeptOn()) << "the index gives the screen back its own time-out";
}

// The three cards of the index, and the three of the play styles, stand as one row of equal cards on every screen,
// where a card whose words took one line fewer was shorter than the others and hung lower in the row.
TEST(WaterIndex, EachRowsCardsShareTheirTopAndFoot) {
    const auto expectOneRow = [](Driver& driver, std::initializer_list<const char*> cards) {
        const Rect first = *Sight::screenArea(*driver.find(*cards.begin()));
        for (const char* card : cards) {
            const Rect area = *Sight::screenArea(*driver.find(card));
            EXPECT_NEAR(area.max().y, first.max().y, 1) << card << "'s top";
            EXPECT_NEAR(area.min().y, first.min().y, 1) << card << "'s foot";
        }
    };
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("c000300108");
        driver.untilScene("#00.Index");
        driver.wait(1);
        expectOneRow(driver, {"Btn_Think", "Btn_Play", "Btn_Organize"});
        driver.tap("Btn_Play");
        driver.until("Btn_Tablet");
        expectOneRow(driver, {"Btn_VR", "Btn_Tablet", "Btn_Joystick"});
    });
}

}  // namespace vq::app::c000300108
