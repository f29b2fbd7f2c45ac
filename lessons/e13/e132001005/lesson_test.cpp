#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "frameworks/image_target/pictures_test.h"
#include "lessons/e13/e132001005/instruments.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e132001005 {

namespace {

float tallestBar(Driver& driver) {
    float tallest = 0;
    for (int i = 0; i < 16; ++i) tallest = std::max(tallest, driver.find("Stick_" + toText(i))->localScale().y);
    return tallest;
}

// The name card that laying the instrument's marker shows: the drawn card ASSET, with no emoji standing in for it.
Shared<Texture> nameCardShownFor(Driver& driver, const String& marker, const String& asset) {
    driver.launch("e132001005");
    driver.marker(marker);
    driver.until("infoImg");
    const Shared<Texture> card = driver.get<RawImage>("infoImg")->texture;
    EXPECT_EQ(card, Assets::find<Texture>(asset));
    EXPECT_EQ(card->emoji, "");
    return card;
}

}  // namespace

TEST(E132001005, TheBarsFollowTheDrumsMusic) {
    Driver driver;
    driver.launch("e132001005");
    driver.until("guidImg");
    EXPECT_FALSE(driver.isVisible("infoImg")) << "no instrument is named before its page is seen";
    driver.marker("SC42_005_mark1");
    driver.until("Content_0");
    EXPECT_TRUE(driver.isVisible("eventMode"));
    EXPECT_TRUE(driver.isVisible("infoImg"));
    EXPECT_EQ(driver.get<RawImage>("infoImg")->texture, Assets::find<Texture>("Info_0"));
    driver.tap("Btn_PlayMusic");
    driver.until("Spectrum");
    driver.wait(1);
    EXPECT_GT(tallestBar(driver), 0.3f) << "the bars stand up with the sound";
    EXPECT_TRUE(driver.get<ClipPlayer>("Content_0")->isPlaying("Stay02"));
    EXPECT_TRUE(showsPicture(driver, "Btn_PlayMusic", "Btn_MusicOn"));
    // Pressed again it stops; the next frame puts the buttons and the model back.
    driver.tap("Btn_PlayMusic");
    driver.step();
    EXPECT_FALSE(driver.isVisible("Spectrum"));
    EXPECT_TRUE(showsPicture(driver, "Btn_PlayMusic", "Btn_Music"));
    EXPECT_TRUE(driver.get<ClipPlayer>("Content_0")->isPlaying("Stay01"));
    // Lost, the drum comes to the camera's target point.
    driver.marker("-");
    driver.wait(3);
    EXPECT_LT(distance(driver.find("Model_0")->position(), driver.find("TargetPos")->position()), 0.01f);
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// Each sound button's name stands on one line beside its mark, also while it plays and reads "멈추기": of the rows of
/// its picture right of the mark, those that its dark letters reach span under half its height.
TEST(E132001005, TheSoundButtonsNamesStayOnOneLine) {
    Driver driver;
    driver.launch("e132001005");
    driver.marker("SC42_005_mark1");
    driver.until("Content_0");
    const auto rowsOfLetters = [&](const char* button) {
        Texture& picture = *driver.get<Image>(button)->sprite();
        const Color ground = picture.pixel(picture.width() - 4, picture.height() / 2);
        const float under = relativeLuminance(ground);
        int first = picture.height(), last = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = picture.height() * 11 / 10; x < picture.width() - 4; ++x) {
                if (relativeLuminance(picture.pixel(x, y)) < under * 0.4f) first = std::min(first, y), last = y;
            }
        }
        return float(last - first + 1) / float(picture.height());
    };
    for (const char* button : {"Btn_PlayScale", "Btn_PlayMusic"}) {
        EXPECT_LT(rowsOfLetters(button), 0.5f) << button;
        driver.tap(button);
        driver.step();
        EXPECT_LT(rowsOfLetters(button), 0.5f) << button << " playing";
        driver.tap(button);
        driver.step();
    }
}

TEST(E132001005, TheStringsOpenTogetherAndTheViolinShowsItsScale) {
    Driver driver;
    driver.launch("e132001005");
    driver.marker("SC42_005_mark3");
    driver.until("Content_3");
    EXPECT_TRUE(driver.isVisible("Content_2"));
    EXPECT_TRUE(driver.isVisible("info2"));
    EXPECT_FALSE(driver.isVisible("eventMode"));
    driver.marker("-");  // ignored during the opening
    driver.marker("SC42_005_mark1");
    driver.wait(2);
    EXPECT_EQ(driver.get<PlayManager>("PlayManager")->pmIndex, 2);
    driver.marker("-");
    driver.until("eventMode", 5);
    driver.wait(1.2f);
    EXPECT_FALSE(driver.isVisible("Content_3")) << "the cello leaves";
    EXPECT_TRUE(driver.isVisible("Content_2"));
    driver.wait(3);
    EXPECT_LT(distance(driver.find("Model_2")->position(), driver.find("TargetPos")->position()), 0.01f);

    driver.tap("Btn_PlayScale");
    driver.until("Spectrum");
    EXPECT_TRUE(driver.get<ClipPlayer>("Spectrum")->isPlaying("ScaleSpectrum_Violin"));
    driver.tap("Btn_PlayMusic");  // switches at once, to the live bars
    EXPECT_FALSE(driver.get<ClipPlayer>("Spectrum")->isPlaying());
    EXPECT_TRUE(showsPicture(driver, "Btn_PlayScale", "Btn_Scale"));
}

// The violin and the cello look like bowed string instruments: a body of two bouts, the lower one wider, that meet in
// a narrow waist, and four strings on its front, where each was one oval with a stick above it.
TEST(E132001005, TheViolinAndTheCelloHaveAWaistAndFourStrings) {
    Driver driver;
    driver.launch("e132001005");
    driver.marker("SC42_005_mark3");
    driver.until("Content_3");
    for (const char* instrument : {"Content_2", "Content_3"}) {
        SCOPED_TRACE(instrument);
        const Shared<Model> model = driver.get<SkinnedMeshRenderer>(instrument)->model();
        ASSERT_TRUE(model);
        std::vector<ModelPart> bouts;
        int strings = 0;
        for (const ModelPart& part : model->parts) {
            if (part.shape == Shape::Sphere && std::abs(part.at.x) < 1 && part.size.x > 40) bouts.push_back(part);
            if (part.shape == Shape::Cylinder && part.to && part.size.x <= 1.5f && part.at.z < 0 &&
                std::abs(part.to->y - part.at.y) > part.size.x * 50)
                strings += part.mirror ? 2 : 1;
        }
        ASSERT_EQ(bouts.size(), 2u) << "the body's two bouts";
        std::sort(bouts.begin(), bouts.end(), [](const ModelPart& a, const ModelPart& b) { return a.at.y < b.at.y; });
        const ModelPart& lower = bouts[0];
        const ModelPart& upper = bouts[1];
        EXPECT_GT(lower.size.x, upper.size.x) << "the lower bout is the wider";
        // Where the two ellipses' outlines cross, the body is at its narrowest: its waist.
        const float top = lower.at.y + lower.size.y / 2, bottom = upper.at.y - upper.size.y / 2;
        ASSERT_GT(top, bottom) << "the bouts meet";
        float waist = 0;
        for (float y = bottom; y <= top; y += 0.5f) {
            const auto halfWidth = [y](const ModelPart& bout) {
                const float off = 2 * (y - bout.at.y) / bout.size.y;
                return bout.size.x / 2 * std::sqrt(std::max(0.0f, 1 - off * off));
            };
            waist = std::max(waist, std::min(halfWidth(lower), halfWidth(upper)) * 2);
        }
        EXPECT_LT(waist, upper.size.x * 0.7f) << "a waist between the bouts";
        EXPECT_EQ(strings, 4);
    }
}

// The xylophone's name card draws a xylophone beside its name, eight bars on two rails, where a piano's keys stood for
// it.
TEST(E132001005, TheXylophonesNameCardDrawsAXylophone) {
    Driver driver;
    const Shared<Texture> card = nameCardShownFor(driver, "SC42_005_mark2", "Info_1");
    EXPECT_EQ(card->draw.where([](const Figure& figure) { return figure.rect.size() == 4; }).size(), 10u)
        << "its eight bars and two rails";
    EXPECT_EQ(card->draw.where([](const Figure& figure) { return figure.text == "실로폰"; }).size(), 1u);
}

// The xylophone's marker card prints the xylophone as its name card draws it, its coloured bars on two rails, where a
// piano's keys stood on it.
TEST(E132001005, TheXylophonesMarkerCardDrawsAXylophone) {
    Driver driver;
    driver.launch("e132001005");
    expectDrawnMarkerCard("e132001005", "SC42_005_mark2",
                          {Color::hex(0xe84a4a), Color::hex(0x4a7ae8), Color::hex(0x8a5a3a)});
}

// The cello's name card draws a cello beside its name, its two bouts on a spike, where the violin's emoji stood for it.
TEST(E132001005, TheCellosNameCardDrawsACello) {
    Driver driver;
    const Shared<Texture> card = nameCardShownFor(driver, "SC42_005_mark4", "Info_3");
    const List<Figure> bouts = card->draw.where([](const Figure& figure) { return figure.circle.size() == 4; });
    ASSERT_EQ(bouts.size(), 2u) << "its lower and upper bouts";
    EXPECT_GT(bouts[0].circle[2], bouts[1].circle[2]) << "the lower bout the wider";
    EXPECT_EQ(card->draw.where([](const Figure& figure) { return figure.text == "첼로"; }).size(), 1u);
}

// The kkwaenggwari's name card, its marker card and the note below the bars draw a small flat gong, its brass face
// within its rim, hung from its red cord, with the mallet's head on it, where a bell's emoji stood for it.
TEST(E132001005, TheKkwaenggwarisCardsAndNoteDrawAGong) {
    Driver driver;
    const Shared<Texture> card = nameCardShownFor(driver, "SC42_005_mark5", "Info_4");
    const auto drawsAGong = [](const List<Figure>& drawing) {
        const List<Figure> rounds = drawing.where([](const Figure& figure) { return !figure.circle.empty(); });
        ASSERT_GE(rounds.size(), 2u);
        EXPECT_EQ(rounds[0].circle[0], rounds[1].circle[0]) << "the face within its rim";
        EXPECT_GT(rounds[0].circle[2], rounds[1].circle[2]) << "the rim round the face";
        EXPECT_EQ(drawing.where([](const Figure& figure) { return figure.color == Color::hex(0xd83a3a); }).size(), 1u)
            << "its red cord";
    };
    drawsAGong(card->draw);
    EXPECT_EQ(card->draw.where([](const Figure& figure) { return figure.text == "꽹과리"; }).size(), 1u);
    driver.tap("Btn_PlayScale");
    driver.until("ggnuriImg");
    const Shared<Texture> note = driver.get<Image>("ggnuriImg")->sprite();
    EXPECT_EQ(note->emoji, "");
    drawsAGong(note->over);
    expectDrawnMarkerCard("e132001005", "SC42_005_mark5",
                          {Color::hex(0xc8a040), Color::hex(0xf0d070), Color::hex(0x8a5a3a)});
}

// The recorder's name card and its marker card draw a recorder standing as its model does, its beak at the top and its
// finger holes down its cream body, where a flute held across stood for it.
TEST(E132001005, TheRecordersCardsDrawARecorder) {
    Driver driver;
    const Shared<Texture> card = nameCardShownFor(driver, "SC42_005_mark6", "Info_5");
    const List<Figure> holes = card->draw.where([](const Figure& figure) { return !figure.circle.empty(); });
    ASSERT_EQ(holes.size(), 5u) << "its finger holes";
    for (const Figure& hole : holes)
        EXPECT_EQ(hole.circle[0], holes[0].circle[0]) << "down the body, one above another";
    EXPECT_EQ(card->draw.where([](const Figure& figure) { return figure.text == "리코더"; }).size(), 1u);
    expectDrawnMarkerCard("e132001005", "SC42_005_mark6", {Color::hex(0xf4ead2), Color::hex(0xe8dcc0)});
}

TEST(E132001005, MarkerFreeModeHoldsTheModelAtTheCamera) {
    Driver driver;
    driver.launch("e132001005");
    driver.tap("마커 없이 보기");
    driver.until("Content_0");
    driver.step();
    EXPECT_LT(distance(driver.find("Model_0")->position(), driver.find("TargetPos")->position()), 0.01f);
    driver.tap("nextMarkerButton");
    driver.until("Content_1");
    driver.step();
    EXPECT_LT(distance(driver.find("Model_1")->position(), driver.find("TargetPos")->position()), 0.01f);
    EXPECT_FALSE(driver.isVisible("Content_0"));
}

// Without the cards each instrument stands before the camera below its name, its top and its foot on the screen, where
// the cello ran past the top behind its name and the violin's scroll and the recorder's head stood behind it.
TEST(E132001005, WithoutTheCardsEachInstrumentStandsBelowItsName) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e132001005");
        driver.tap("마커 없이 보기");
        const Ref<PlayManager_e132001005> play = driver.get<PlayManager_e132001005>("PlayManager");
        std::set<String> faults;
        for (int index = 0; index < 6; ++index) {
            if (index > 0) driver.tap("nextMarkerButton");
            const String model = "Content_" + toText(index);
            driver.until(model);
            driver.waitFor([&] { return !play->isOpeningMode; }, "the strings' opening to end", 10);
            driver.wait(1);
            const Ref<Node> node = driver.find(model);
            const Bounds bounds = node->get<SkinnedMeshRenderer>()->localBounds();
            const Vec3 top =
                Camera::main()->worldToScreen(node->toWorldPoint({bounds.center.x, bounds.max().y, bounds.center.z}));
            const Vec3 foot =
                Camera::main()->worldToScreen(node->toWorldPoint({bounds.center.x, bounds.min().y, bounds.center.z}));
            const std::optional<Rect> name = Sight::screenArea(*driver.find("infoImg"));
            ASSERT_TRUE(name);
            if (top.y > name->y) faults.insert(model + "'s top behind its name");
            if (foot.y < 0) faults.insert(model + "'s foot past the bottom");
        }
        EXPECT_TRUE(faults.empty()) << join(std::vector<String>(faults.begin(), faults.end()), ", ");
    });
}

// The strings open with their picture and the guide beside each other, whatever the screen.
TEST(E132001005, TheStringsPictureAndTheGuideLieApart) {
    onEachScreen({{1280, 720}, {1334, 750}, {1024, 768}}, [](Driver& driver, int, int) {
        driver.launch("e132001005");
        driver.marker("SC42_005_mark3");
        driver.until("info2");
        ASSERT_TRUE(driver.isVisible("guidImg"));
        const std::optional<Rect> strings = Sight::screenArea(*driver.find("info2"));
        const std::optional<Rect> guide = Sight::screenArea(*driver.find("guidImg"));
        ASSERT_TRUE(strings && guide);
        EXPECT_FALSE(strings->overlaps(*guide)) << "the guide lies on the strings' caption";
    });
}

// While the strings open together before the camera, the violin and the cello stand whole on the screen, clear of the
// strings' caption and of the guide, where the cello stood half behind them on the right and ran past the top.
TEST(E132001005, TheOpeningsStringsStandClearOfTheCaptionAndTheGuide) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e132001005");
        driver.marker("SC42_005_mark3");
        driver.until("info2");
        const Ref<PlayManager_e132001005> play = driver.get<PlayManager_e132001005>("PlayManager");
        std::set<String> under;
        while (play->isOpeningMode) {
            for (const char* board : {"info2", "guidImg"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(board));
                ASSERT_TRUE(area) << board;
                for (const char* model : {"Content_2", "Content_3"}) {
                    const std::optional<Rect> strings = Sight::screenArea(*driver.find(model));
                    if (strings && strings->overlaps(*area)) under.insert(String(model) + " under " + board);
                    const bool whole = strings && strings->x >= 0 && strings->y >= 0 && strings->max().x <= width &&
                                       strings->max().y <= height;
                    if (strings && !whole) under.insert(String(model) + " past the edge");
                }
            }
            driver.wait(0.25f);
        }
        EXPECT_EQ(under, std::set<String>{}) << width << " x " << height;
    });
}

}  // namespace vq::app::e132001005
