#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "lessons/e16/e162001021/fire_lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162001021 {
namespace {

/// From the launch through the card until the choices of air come.
void untilTheChoices(Driver& driver) {
    driver.launch("e162001021");
    driver.until("Btn_Quit");
    driver.marker("Fire");
    driver.until("Btn_Air_1", 12);
}

// The catalogue's previews draw the magnifying glass gathering the sun onto the paper, the candle burning tall in the
// oxygen led to it and the candle put out under carbon dioxide, where a lens, a flame and a jar stood for them as
// emoji.
TEST(E162001021Catalogue, DrawsTheLensTheOxygenFireAndTheCandlePutOut) {
    Driver driver;
    expectDrawnPreviews(driver, "e162001021", 3,
                        {{0, "돋보기로 불 붙이기"}, {1, "산소 속에서 타는 불"}, {2, "이산화 탄소로 불 끄기"}});
}

class E162001021 : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("e162001021");
        driver.until("Btn_Quit");
        driver.marker("Fire");
        driver.until("MsgText", 3);
        driver.until("Btn_Air_1", 12);
    }

    Ref<FireAnimation> fire(const String& setup) { return driver.get<FireAnimation>(setup); }
    bool gaugeFull(const String& setup) {
        const Ref<FireAnimation> shown = fire(setup);
        return driver.get<Image>("GaugeImage_" + setup.substr(5))->sprite() == shown->imageSprite.last();
    }
    Color face(const String& button) { return driver.get<Image>(button)->color; }
    Shared<Material> materialOf(const String& name) { return driver.get<MeshRenderer>(name)->sharedMaterial(); }

    Driver driver;
};

TEST_F(E162001021, WithAirTheLensLightsThePaperOxygenBrightensItAndCarbonDioxidePutsItOut) {
    EXPECT_FALSE(driver.isVisible("MsgText")) << "the message goes when the choices come";
    EXPECT_FALSE(driver.isVisible("Btn_FireLeft"));
    EXPECT_TRUE(driver.isVisible("Btn_FireRight"));

    driver.tap("Tool_Lens");
    EXPECT_TRUE(driver.isVisible("LensWork"));
    driver.waitFor([&] { return driver.isVisible("Smoke_01"); }, "smoke from the paper", 5);
    driver.waitFor([&] { return driver.isVisible("NoFire_01"); }, "the paper to burn", 8);
    EXPECT_TRUE(gaugeFull("Fire_01"));
    EXPECT_FALSE(driver.isVisible("Smoke_01"));
    driver.waitFor([&] { return !driver.isVisible("LensWork"); }, "the lens to go home", 1);

    driver.tap("Gas_Oxygen");
    driver.waitFor([&] { return driver.isVisible("OxFire_01"); }, "the brighter fire with oxygen", 1);
    EXPECT_FALSE(driver.isVisible("NoFire_01"));
    EXPECT_TRUE(driver.isVisible("OxygenBubbles"));
    driver.tap("Gas_CarbonDioxide");
    driver.waitFor([&] { return !driver.isVisible("OxFire_01"); }, "carbon dioxide to put it out", 1);
    EXPECT_FALSE(driver.isVisible("NoFire_01"));
    EXPECT_FALSE(driver.isVisible("Glow_01"));

    // A burned set-up takes no fire until it is reset.
    driver.tap("Tool_Torch");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("TorchWork"));
    driver.tap("Btn_FireRight");
    EXPECT_TRUE(driver.isVisible("Candle_02"));
    driver.tap("Tool_Torch");
    EXPECT_TRUE(driver.isVisible("TorchWork"));
    driver.tap("Tool_Torch");
    EXPECT_FALSE(driver.isVisible("TorchWork")) << "the same source again puts the fire out";
    driver.wait(6);
    EXPECT_FALSE(driver.isVisible("NoFire_02"));
}

// The fire looks like a flame, a tongue taller than it is wide, and burns taller in oxygen; the candle burns at its
// wick. Where an orange ball hung over the paper for the fire, the same in oxygen, and the candle's glowed halfway down
// the candle.
// The hint to touch a tool goes once a tool or its name is touched, and stays gone, where it stood on over the paper
// for good, the smoke and then the flame rising over its words.
TEST(E162001021Screens, TheHintToTouchAToolGoesOnceOneIsTouched) {
    for (const char* touched : {"Tool_Lens", "TorchLabel"}) {
        Driver driver;
        untilTheChoices(driver);
        ASSERT_TRUE(driver.isVisible("Hint_01"));
        driver.tap(touched);
        EXPECT_FALSE(driver.isVisible("Hint_01")) << touched;
        driver.tap("Btn_Home");
        driver.wait(0.5f);
        EXPECT_FALSE(driver.isVisible("Hint_01")) << touched;
    }
}

// After an arrow, a choice of air or the home control has put the set-up back, the first touch of the source last used
// brings it to the fire, where it took that touch for a second one on the fire already put out and did nothing.
TEST_F(E162001021, TheSourceLastUsedComesAtTheFirstTouchAfterAReset) {
    for (const char* reset : {"Btn_FireRight", "Btn_Air_1", "Btn_Home"}) {
        driver.tap("Tool_Lens");
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("LensWork")) << reset;
        driver.tap(reset);
        driver.wait(1);
        ASSERT_FALSE(driver.isVisible("LensWork")) << reset;
        driver.tap("Tool_Lens");
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("LensWork")) << "the lens comes at once after " << reset;
        driver.tap("Tool_Lens");
        driver.wait(1);
        EXPECT_FALSE(driver.isVisible("LensWork")) << "a second touch puts it out still, after " << reset;
    }
}

TEST_F(E162001021, TheFireIsAFlameTallerInOxygenAndTheCandleBurnsAtItsWick) {
    const auto area = [&](const String& name) {
        Sight::lookAgain();
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(name));
        if (!seen) throw std::runtime_error(name + " is not seen");
        return *seen;
    };
    // The flame's tongue, its round foot and its pointed tip, without the sparks that fly off it.
    const auto tongue = [&](const String& fire) {
        const Rect foot = area(fire + "/Foot"), tip = area(fire + "/Tip");
        return Rect::between({std::min(foot.x, tip.x), std::min(foot.y, tip.y)},
                             {std::max(foot.max().x, tip.max().x), std::max(foot.max().y, tip.max().y)});
    };
    driver.tap("Tool_Lens");
    driver.waitFor([&] { return driver.isVisible("NoFire_01"); }, "the paper to burn", 8);
    driver.wait(1);  // grown
    const Rect plain = tongue("NoFire_01");
    EXPECT_GT(plain.height, 1.3f * plain.width) << "a flame, not a ball";
    EXPECT_GT(plain.width, 0.5f * area("Paper_01").width) << "a fire to set the paper alight";
    driver.tap("Gas_Oxygen");
    driver.waitFor([&] { return driver.isVisible("OxFire_01"); }, "the fire in oxygen", 1);
    driver.wait(1);
    EXPECT_GT(tongue("OxFire_01").height, 1.3f * plain.height) << "taller in oxygen";

    driver.tap("Btn_FireRight");
    driver.tap("Tool_Torch");
    driver.waitFor([&] { return driver.isVisible("NoFire_02"); }, "the candle to burn", 8);
    driver.wait(1);
    const Rect candle = area("Candle_02"), flame = tongue("NoFire_02");
    EXPECT_GE(flame.y, candle.y + 0.6f * candle.height) << "the flame stands on the candle, not halfway down it";
}

// The paper is a crumpled sheet, its creased facets catching the light each its own way, where a smooth white egg lay
// on the dish for it.
TEST_F(E162001021, ThePaperIsACrumpledSheet) {
    Sight::lookAgain();
    const Rect paper = *Sight::screenArea(*driver.find("Paper_01"));
    ASSERT_GT(paper.width, 30) << "too small to judge";
    const Bitmap shot = Display::screenshot();
    const auto light = [&](int x, int y) {
        const Color pixel = shot.pixel(x, y);
        return (pixel.r + pixel.g + pixel.b) / 3;
    };
    // The middle of the paper, away from its outline: a smooth shape shades gently across it, creases step sharply.
    int creases = 0;
    for (int y = int(paper.y + 0.3f * paper.height); y < int(paper.y + 0.7f * paper.height); ++y)
        for (int x = int(paper.x + 0.2f * paper.width); x < int(paper.x + 0.8f * paper.width); ++x)
            creases += std::abs(light(x + 1, y) - light(x, y)) > 0.06f;
    EXPECT_GE(creases, 10);
}

TEST_F(E162001021, WithoutAirThePaperAndTheWoodCharAndTheHomeButtonMakesThemNewForGood) {
    driver.tap("Btn_FireRight");
    driver.tap("Btn_FireRight");
    EXPECT_FALSE(driver.isVisible("Btn_FireRight")) << "the last set-up ends the list";
    EXPECT_TRUE(driver.isVisible("Wood_03"));
    EXPECT_EQ(driver.get<MarkerStory01>("Story")->fireSelectNum, 2);

    const Color chosen = face("Btn_Air_1"), other = face("Btn_Air_2");
    EXPECT_NE(chosen, other) << "the opening's choice of air shows";
    driver.tap("Btn_Air_2");
    EXPECT_EQ(face("Btn_Air_2"), chosen) << "the chosen air shows";
    EXPECT_EQ(face("Btn_Air_1"), other);
    EXPECT_EQ(face("Btn_Air_0"), other);
    driver.tap("Tool_Torch");
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("TorchWork")) << "a torch has no flame without air";
    EXPECT_EQ(driver.get<Image>("GaugeImage_03")->sprite(), fire("Fire_03")->imageSprite[0]);

    driver.tap("Tool_Stick");
    const Ref<FireAnimation> setup = fire("Fire_03");
    driver.waitFor([&] { return materialOf("Paper_03") == setup->SmokeMats[2]; }, "the paper to char", 4);
    const Ref<WoodNoOxygen> wood = driver.get<WoodNoOxygen>("Wood_03");
    driver.waitFor([&] { return materialOf("Wood_03") == wood->woodMaterial[0]; }, "the wood to char", 4);
    EXPECT_FALSE(driver.isVisible("NoFire_03")) << "nothing burns without air";

    // Choosing the air again resets the set-up in view, the wood's charring with it.
    driver.tap("Btn_Air_2");
    driver.wait(2);
    EXPECT_EQ(materialOf("Wood_03"), wood->OriginMat);
    EXPECT_EQ(materialOf("Paper_03"), setup->PaperZipOrgMat);

    driver.tap("Btn_Home");
    EXPECT_TRUE(driver.isVisible("Paper_01"));
    EXPECT_FALSE(driver.isVisible("Btn_FireLeft"));
}

// The names on the two gas bottles and the first dish's hint read on a phone and on tablets once the choices come,
// where the names stood 8 pixels high, and on a small tablet 10 to 11 pixels.
TEST(E162001021Screens, TheGasBottlesNamesRead) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1280, 800), std::pair(1024, 768), std::pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksLetterSizes = true;
        untilTheChoices(driver);
        EXPECT_TRUE(driver.isVisible("OxygenLabel"));
        EXPECT_TRUE(driver.isVisible("CarbonDioxideLabel"));
        driver.wait(5);
    }
}

// Each fire source is named beside it on the bench, on a phone and on tablets, clear of the other sources and their
// names: the three stood bare, a stick, a red rod and a blue disc, where the hint over the dish asked for "the tool".
TEST(E162001021Screens, EachFireSourceIsNamedBesideIt) {
    const std::pair<const char*, const char*> tools[] = {{"Lens", "돋보기"}, {"Torch", "토치"}, {"Stick", "성냥"}};
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksLetterSizes = true;
        untilTheChoices(driver);
        Sight::lookAgain();
        for (const auto& [tool, name] : tools) {
            const String label = String(tool) + "Label";
            ASSERT_TRUE(driver.isVisible(label)) << label;
            EXPECT_EQ(driver.text(label), name);
            const Rect plate = *Sight::screenArea(*driver.find(label + "/Plate"));
            EXPECT_LT(plate.max().x, Sight::screenArea(*driver.find(String(tool) + "Model"))->min().x)
                << name << " stands beside its source, on the open side";
            for (const auto& [other, otherName] : tools) {
                EXPECT_FALSE(plate.overlaps(*Sight::screenArea(*driver.find(String(other) + "Model"))))
                    << name << " on " << otherName;
                if (other != tool) {
                    EXPECT_FALSE(plate.overlaps(*Sight::screenArea(*driver.find(String(other) + "Label/Plate"))))
                        << name << " on " << otherName << "'s name";
                }
            }
        }
        // Brought to the dish, the source keeps its name beside it.
        driver.tap("Tool_Torch");
        driver.wait(1.5f);
        EXPECT_TRUE(driver.isVisible("TorchLabel"));
    }
}

// A touch anywhere on a fire source or on its name brings it to the dish, on a phone and on a small tablet: only the
// source itself took touches, the match a finger's width across or less.
TEST(E162001021Screens, EachFireSourceTakesATouchOnItsName) {
    const std::pair<const char*, const char*> tools[] = {
        {"Lens", "LensWork"}, {"Torch", "TorchWork"}, {"Stick", "StickWork"}};
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        untilTheChoices(driver);
        for (const auto& [tool, work] : tools) {
            driver.wait(0.5f);
            Sight::lookAgain();
            // Its name, and the source itself, which no neighbour's touch takes.
            for (const char* part : {"Label/Plate", "Model"}) {
                const Rect seen = *Sight::screenArea(*driver.find(String(tool) + part));
                driver.tapAt(seen.center());
                driver.wait(0.5f);
                EXPECT_TRUE(driver.isVisible(work)) << tool << part;
                driver.tap("Tool_" +
                           String(tool));  // the same source again, at the dish, puts it out and sends it home
                driver.wait(1.5f);
                Sight::lookAgain();
            }
        }
    }
}

// Once the marker is taken away, the free view starts far enough back that the bench and every name on it lie whole
// on a phone, tablets and a wide phone: it started at the distance of the camera's home button, where the gas
// bottles' names ran past the right edge and the fire sources' past the left.
TEST(E162001021Screens, TheFreeViewStartsWithTheBenchAndItsNamesWhole) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        untilTheChoices(driver);
        driver.marker("-");
        driver.wait(1);  // the pivot eases back to the marker's place
        Sight::lookAgain();
        EXPECT_EQ(modelsOutsideTheScreen(*driver.find("Bench")), List<String>());
        for (const char* name : {"LensLabel", "TorchLabel", "StickLabel", "OxygenLabel", "CarbonDioxideLabel"})
            EXPECT_EQ(outsideTheScreen(*driver.find(name)), List<String>()) << name;
    });
}

// The names of the fire sources and of the gas bottles lie apart from one another and clear of the screen's buttons,
// on the marker and in the free view from the bench's front, on a phone and on tablets: from the bench's front "산소"
// lay over "이산화 탄소" and "토치" under "성냥", and on a phone "돋보기" behind "이산화 탄소 속".
TEST(E162001021Screens, TheNamesOnTheBenchLieApartAndClearOfTheButtons) {
    const char* names[] = {"LensLabel", "TorchLabel", "StickLabel", "OxygenLabel", "CarbonDioxideLabel"};
    const char* buttons[] = {"Btn_Air_0", "Btn_Air_1",   "Btn_Air_2", "Btn_FireRight",
                             "Btn_Home",  "Btn_CamHome", "Btn_Quit",  "Btn_Capture"};
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        const auto expectApart = [&](const String& where) {
            Sight::lookAgain();
            for (size_t one = 0; one < std::size(names); ++one) {
                const std::optional<Rect> plate = Sight::screenArea(*driver.find(String(names[one]) + "/Plate"));
                ASSERT_TRUE(plate) << where << ": " << names[one];
                for (size_t other = one + 1; other < std::size(names); ++other)
                    EXPECT_FALSE(plate->overlaps(*Sight::screenArea(*driver.find(String(names[other]) + "/Plate"))))
                        << where << ": " << names[one] << " on " << names[other];
                for (const char* button : buttons)
                    if (driver.isVisible(button))
                        EXPECT_FALSE(plate->overlaps(*Sight::screenArea(*driver.find(button))))
                            << where << ": " << names[one] << " under " << button;
            }
        };
        untilTheChoices(driver);
        expectApart("on the marker");
        driver.marker("-");
        driver.wait(1);
        expectApart("in the free view");
    });
}

// The opening message stands clear of the buttons in the top-left corner, where its top edge lay under "화면 원위치".
TEST(E162001021Screens, TheOpeningMessageLeavesTheCornersButtonsClear) {
    onEachScreen({{1280, 720}, {2560, 1440}, {1024, 600}, {1024, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e162001021");
        driver.until("Btn_Quit");
        driver.marker("Fire");
        driver.until("MsgText", 3);
        driver.wait(1);
        const auto message = Sight::screenArea(*driver.find("MsgPanel"));
        ASSERT_TRUE(message);
        for (const char* button : {"Btn_Home", "Btn_CamHome"}) {
            ASSERT_TRUE(driver.isVisible(button)) << button;
            EXPECT_FALSE(message->overlaps(*Sight::screenArea(*driver.find(button)))) << button;
        }
    });
}

}  // namespace
}  // namespace vq::app::e162001021
