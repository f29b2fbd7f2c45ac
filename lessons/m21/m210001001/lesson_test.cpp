#include <gtest/gtest.h>

#include "engine/render/model/model.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "lessons/m21/m210001001/weight_mass.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001001 {

namespace {

/// Waits out the block that a spring, a balance or a guide puts up.
void settle(Driver& driver) { driver.untilHidden("Block", 20); }

}  // namespace

TEST(M210001001, TheSpringScaleReadsLessOnTheMoonWhileTheBalanceFindsTheSameMass) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    const auto manager = driver.get<Manager_m210001001>("Manager");

    driver.tap("무게 재기");
    EXPECT_TRUE(driver.isVisible("Block"));  // the guides come first
    driver.wait(3.1f);
    EXPECT_TRUE(driver.isVisible("PlacePopup"));
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("WeightPopup"));
    settle(driver);

    driver.tap("Btn_WeightFruit_1");  // the pear
    EXPECT_FALSE(driver.isVisible("NormalGroup"));
    settle(driver);
    EXPECT_EQ(driver.text("WeightReading"), "4.12 N");
    const float earthHook = driver.find("Hook")->localPosition().y;
    driver.tap("바로 달에서 재기");
    settle(driver);
    EXPECT_EQ(manager->currentPlace(), 1);
    EXPECT_EQ(driver.text("WeightReading"), "0.68 N");
    EXPECT_TRUE(driver.isVisible("MoonZoom_1"));
    EXPECT_GT(driver.find("Hook")->localPosition().y, earthHook + 0.5f);  // the spring stretches less

    // The mass on the Moon: 420 g of weights bring the arm level and show the pear's mass.
    driver.tap("질량 재기");
    EXPECT_EQ(manager->currentPlace(), 0);
    settle(driver);            // its own guide, without the place popup again
    driver.tap("Btn_GoMoon");  // the trip, with everything cleared
    EXPECT_FALSE(driver.isVisible("Balance"));
    settle(driver);
    EXPECT_TRUE(driver.isVisible("Balance"));
    EXPECT_TRUE(driver.isVisible("Btn_GoEarth"));
    driver.tap("Btn_MassFruit_1");
    settle(driver);
    EXPECT_EQ(manager->currentArmState(), 0);  // the pear pulls its pan down
    const Ref<Animator> beam = driver.get<Animator>("Beam");
    for (int kind : {0, 0, 0, 1, 1, 2, 2}) {
        driver.tap(formatText("Btn_W_{0}", kind));
        if (kind == 2 && manager->GetRightMass() == 420) {
            EXPECT_NEAR(beam->speed, 0.166f, 1e-4f);  // the Moon's slow swing
        }
        settle(driver);
    }
    EXPECT_EQ(manager->GetRightMass(), 420);
    EXPECT_EQ(manager->currentArmState(), 2);
    EXPECT_EQ(beam->speed, 1);
    EXPECT_TRUE(driver.isVisible("MassReading"));
    EXPECT_EQ(driver.text("MassReading"), "420\ng");
    EXPECT_TRUE(driver.isVisible("WPress_1"));  // both 50 g weights are on
    EXPECT_EQ(driver.get<Text>("WLeft_0")->text(), "0");

    // One more weight tips it the other way and hides the mass; taking it off levels it again.
    driver.tap("Btn_W_2");
    settle(driver);
    EXPECT_EQ(manager->currentArmState(), 1);
    EXPECT_FALSE(driver.isVisible("MassReading"));
    driver.tap("한 개 내리기");
    settle(driver);
    EXPECT_EQ(manager->currentArmState(), 2);
    EXPECT_TRUE(driver.isVisible("MassReading"));
    EXPECT_EQ(driver.text("MassReading"), "420\ng");

    // The same pear on Earth balances the same weights.
    driver.tap("바로 지구에서 재기");
    EXPECT_EQ(manager->currentPlace(), 0);
    EXPECT_EQ(manager->GetRightMass(), 420);
    EXPECT_EQ(manager->GetLeftMass(), 420);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001001, TheAstronautJumpsHigherAndTheScalesStretchLessOnTheMoon) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    const auto heights = [&](const char* target, const char* part) {
        driver.tap(target);
        EXPECT_FALSE(driver.isVisible("ButtonMoon_0") || driver.isVisible("ButtonEarth_0"));
        float lowest = 100, highest = -100;
        driver.waitFor(
            [&] {
                const float y = driver.find(part)->position().y;
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
                return !driver.isVisible("Block_0");
            },
            "the end of the animation", 10);
        return highest - lowest;
    };
    const float earthJump = heights("JumpButton_0", "AstroEBody");
    const float earthStretch = heights("BigButton_0", "BigHook");
    EXPECT_FALSE(driver.isVisible("BigZoomUI_0"));
    heights("SmallButton_0", "SmallHook");
    EXPECT_TRUE(driver.isVisible("SmallZoomEarth"));
    EXPECT_FALSE(driver.isVisible("SmallZoomMoon"));

    driver.tap("달로 가기");
    driver.untilHidden("Block_0", 10);
    EXPECT_TRUE(driver.isVisible("지구로 가기"));
    EXPECT_TRUE(driver.isVisible("AstroMBody"));
    EXPECT_FALSE(driver.isVisible("AstroEBody"));
    EXPECT_GT(heights("JumpButton_0", "AstroMBody"), earthJump * 3);
    EXPECT_LT(heights("BigButton_0", "BigHook"), earthStretch / 3);
    EXPECT_TRUE(driver.isVisible("BigZoomUI_0"));

    driver.tap("바로 지구로");
    EXPECT_TRUE(driver.isVisible("AstroEBody"));
    EXPECT_TRUE(driver.isVisible("달로 가기"));
}

// A scale read on Earth leaves its quick way to the Moon; after the rocket's trip there it leads back to Earth, where
// it still read "바로 달로" and went nowhere.
TEST(M210001001, AfterTheTripTheQuickWayLeadsBack) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    driver.tap("BigButton_0");
    driver.untilHidden("Block_0", 10);
    EXPECT_TRUE(driver.isVisible("바로 달로"));
    driver.tap("달로 가기");
    driver.untilHidden("Block_0", 10);
    EXPECT_FALSE(driver.isVisible("바로 달로"));
    driver.tap("바로 지구로");
    EXPECT_TRUE(driver.isVisible("AstroEBody"));
    EXPECT_TRUE(driver.isVisible("달로 가기"));
}

// The names of the two loads stand whole on the ground beside their scales, on Earth and on the Moon, as they sank
// half into it; and the rice bag, let down on Earth, keeps clear of its name.
TEST(M210001001, TheLoadsNamesStandWholeOnTheGroundBesideTheirScales) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    const auto standWhole = [&](const char* ground) {
        const float top = driver.find(ground)->position().y + 0.15f * driver.find(ground)->worldScale().y;
        for (const char* tag : {"BigTag/Plate", "SmallTag/Plate"}) {
            ASSERT_TRUE(driver.isVisible(tag)) << tag;
            for (const Vec3 corner : driver.find(tag)->get<UiRect>()->worldCorners())
                EXPECT_GT(corner.y, top) << tag << " on " << ground;
        }
    };
    standWhole("TripEarth");
    driver.tap("BigButton_0");
    driver.untilHidden("Block_0", 10);
    const std::optional<Rect> bag = Sight::screenArea(*driver.find("BigLoad"));
    const std::optional<Rect> name = Sight::screenArea(*driver.find("BigTag/Plate"));
    ASSERT_TRUE(bag && name);
    EXPECT_FALSE(bag->overlaps(*name)) << "the rice bag let down lies on its name";
    driver.tap("달로 가기");
    driver.untilHidden("Block_0", 10);
    standWhole("TripMoon");
}

// Landed on Earth or on the Moon, on the trip and in the weight and the mass activities, the rocket stands clear of
// every panel and button, from a 4:3 tablet to a wide phone: in the lab it stood wholly under the scale's panel on
// Earth and half under the fruit and weight buttons on the Moon, and on the trip half under the card of the small
// scale.
TEST(M210001001, TheLandedRocketStandsClearOfThePanelsAndButtons) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001001");
        driver.tap("시작하기");
        const auto expectClear = [&](const char* name, const char* ui, const String& where) {
            Sight::lookAgain();
            const std::optional<Rect> rocket = Sight::screenArea(*driver.find(name));
            ASSERT_TRUE(rocket) << where;
            for (const Ref<Image>& image : driver.find(ui)->getAllInChildren<Image>()) {
                Node& part = image->node();
                if (image->color.a < 0.5f || !Sight::isVisible(part)) continue;
                const std::optional<Rect> over = Sight::screenArea(part);
                EXPECT_FALSE(over && over->overlaps(*rocket)) << "the rocket under " << part.name() << where;
            }
        };
        // On the trip, beside the scales' cards.
        driver.tap("SmallButton_0");
        driver.untilHidden("Block_0", 10);
        expectClear("Rocket", "TripUI", " on Earth, on the trip");
        driver.tap("바로 달로");
        driver.wait(1);
        for (const char* scale : {"BigButton_0", "SmallButton_0"}) {
            driver.tap(scale);
            driver.untilHidden("Block_0", 10);
        }
        expectClear("Rocket", "TripUI", " on the Moon, on the trip");
        for (const char* activity : {"무게 재기", "질량 재기"}) {
            driver.tap(activity);
            settle(driver);
            expectClear("LabRocket", "LabUI", String(" on Earth, ") + activity);
            driver.tap("Btn_GoMoon");
            settle(driver);
            expectClear("LabRocket", "LabUI", String(" on the Moon, ") + activity);
            driver.tap("Btn_GoEarth");
            settle(driver);
        }
    }
}

// Landed beside the balance, the rocket leaves in sight the pan that a load brings down at its side: the pear's pan
// on Earth and the weights' pan on the Moon, over which it stood as either sank.
TEST(M210001001, TheLandedRocketLeavesTheLoweredPanInSight) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    const auto expectClear = [&](const char* pan, const char* where) {
        Sight::lookAgain();
        const std::optional<Rect> rocket = Sight::screenArea(*driver.find("LabRocket"));
        const std::optional<Rect> sunk = Sight::screenArea(*driver.find(pan));
        ASSERT_TRUE(rocket && sunk) << where;
        EXPECT_FALSE(rocket->overlaps(*sunk)) << "the rocket over the " << pan << where;
    };
    driver.tap("질량 재기");
    settle(driver);
    driver.tap("Btn_MassFruit_1");
    settle(driver);
    driver.tap("Btn_W_0");
    settle(driver);
    expectClear("LeftPan", " on Earth");
    driver.tap("바로 달에서 재기");
    settle(driver);
    for (int kind : {0, 0, 1, 1, 2, 2, 2}) {
        driver.tap(formatText("Btn_W_{0}", kind));
        settle(driver);
    }
    ASSERT_EQ(driver.get<Manager_m210001001>("Manager")->currentArmState(), 1);
    expectClear("RightPan", " on the Moon");
}

// A fruit laid on the balance sits on its pan, on Earth and on the Moon: it stood a quarter of its height above the
// dish.
TEST(M210001001, TheFruitSitsOnTheBalancesPan) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    driver.tap("질량 재기");
    settle(driver);
    const char* const fruits[] = {"Apple", "Pear", "Pineapple"};
    for (int index = 0; index < 3; ++index) {
        const String fruit = fruits[index];
        driver.tap(formatText("Btn_MassFruit_{0}", index));
        settle(driver);
        Sight::lookAgain();
        const std::optional<Rect> body = Sight::screenArea(*driver.find(fruit + "Body"));
        const std::optional<Rect> dish = Sight::screenArea(*driver.find("LeftDish"));
        ASSERT_TRUE(body && dish) << fruit;
        EXPECT_LE(body->y, dish->max().y) << fruit << " above the dish";
        EXPECT_GE(body->y, dish->y) << fruit << " through the dish";
    }
}

// The pans hang level from the beam's ends as it tips, on the fruit's side and on the weights': they tipped with it.
TEST(M210001001, ThePansHangLevelAsTheBeamTips) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    driver.tap("질량 재기");
    settle(driver);
    const auto heights = [&] {
        Sight::lookAgain();
        const std::optional<Rect> left = Sight::screenArea(*driver.find("LeftDish"));
        const std::optional<Rect> right = Sight::screenArea(*driver.find("RightDish"));
        EXPECT_TRUE(left && right);
        return std::pair(left ? left->height : 0, right ? right->height : 0);
    };
    const auto [leftLevel, rightLevel] = heights();
    driver.tap("Btn_MassFruit_1");
    settle(driver);
    ASSERT_EQ(driver.get<Manager_m210001001>("Manager")->currentArmState(), 0);
    // Seen from above, the sunk pan shows a little more of its top and the raised one less; tipped with the beam each
    // reached 15 to 20 pixels further up and down the screen than level.
    const auto [left, right] = heights();
    EXPECT_NEAR(left, leftLevel, 6) << "the fruit's pan";
    EXPECT_NEAR(right, rightLevel, 6) << "the weights' pan";
}

// Until the arm comes level the balance's card shows no mass, and no unit of one either: it read "질량: g".
TEST(M210001001, TheMassTakesItsUnitAlongOnceTheArmIsLevel) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    driver.tap("질량 재기");
    settle(driver);
    EXPECT_EQ(driver.text("MassRow"), "질량:");
    driver.tap("Btn_MassFruit_0");  // the apple, 250 g
    settle(driver);
    for (int kind : {0, 0}) {
        driver.tap(formatText("Btn_W_{0}", kind));
        settle(driver);
        EXPECT_EQ(driver.text("MassRow"), "질량:");
    }
    driver.tap("Btn_W_1");
    settle(driver);
    EXPECT_EQ(driver.text("MassRow"), "질량:\n250\ng");
    Sight::lookAgain();
    const std::optional<Rect> mass = Sight::screenArea(*driver.find("MassReading"));
    const std::optional<Rect> unit = Sight::screenArea(*driver.find("MassUnit"));
    const std::optional<Rect> card = Sight::screenArea(*driver.find("MassCard"));
    ASSERT_TRUE(mass && unit && card);
    EXPECT_GT(unit->x, mass->x + mass->width) << "the unit after the number";
    EXPECT_LT(unit->x + unit->width, card->x + card->width) << "on the card";
}

TEST(M210001001, RefusedWeightsAndAnEmptyPanLeaveNoBlockBehind) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    const auto manager = driver.get<Manager_m210001001>("Manager");
    driver.tap("질량 재기");
    settle(driver);
    driver.tap("Btn_MassFruit_0");
    settle(driver);
    for (int k = 0; k < 2; ++k) {
        driver.tap("Btn_W_1");
        settle(driver);
    }
    EXPECT_TRUE(driver.isVisible("WPress_1"));
    manager->ClickMassW(1);  // used up: the cover keeps the finger away, and a call changes nothing
    manager->ClickMassW(7);
    EXPECT_FALSE(driver.isVisible("Block"));
    EXPECT_EQ(manager->GetRightMass(), 100);
    for (int k = 0; k < 2; ++k) {
        driver.tap("한 개 내리기");
        settle(driver);
    }
    EXPECT_FALSE(driver.isVisible("WCancelButton"));
    manager->CancelMassW();
    EXPECT_FALSE(driver.isVisible("Block"));

    // A quick change with no fruit hung starts no spring, so it puts up no block.
    driver.tap("무게 재기");
    settle(driver);
    manager->QuickPlaceMoon();
    driver.step();
    EXPECT_FALSE(driver.isVisible("Block"));
    EXPECT_EQ(manager->currentPlace(), 1);
    EXPECT_EQ(manager->currentObject(), -1);
    manager->ClickMassFruit(5);  // no such fruit
    EXPECT_EQ(manager->currentObject(), -1);
    manager->ClickWeightFruit(3);  // nor on the spring: nothing hangs, so no block stays up
    EXPECT_EQ(manager->currentObject(), -1);
    EXPECT_FALSE(driver.isVisible("Block"));
}

// The trip's big load is a tied sack of rice and the scales' springs are coils of wire, on the trip and in the lab,
// where the emoji of a rice plant hung from the scale for the bag and each spring was a plain rod.
TEST(M210001001, TheRiceBagAndTheSpringsLookLikeThem) {
    Driver driver;
    driver.launch("m210001001");
    driver.tap("시작하기");
    const auto model = [&](const char* name) {
        const Ref<SkinnedMeshRenderer> renderer = driver.get<SkinnedMeshRenderer>(name);
        return renderer ? renderer->model() : nullptr;
    };
    const auto rings = [](const Shared<Model>& coil) {
        int count = 0;
        for (const ModelPart& part : coil->parts) count += part.shape == Shape::Torus;
        return count;
    };
    ASSERT_TRUE(driver.isVisible("BigLoad"));
    const Shared<Model> bag = model("BigLoad");
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->emoji, "") << "a cut-out stood for the bag";
    EXPECT_GE(bag->parts.size(), 3) << "a sack, its neck and its tie";
    for (const char* spring : {"BigSpring", "SmallSpring"}) {
        EXPECT_TRUE(driver.isVisible(spring)) << spring;
        ASSERT_TRUE(model(spring)) << spring;
        EXPECT_GE(rings(model(spring)), 8) << spring;
    }
    driver.tap("무게 재기");
    settle(driver);
    EXPECT_TRUE(driver.isVisible("Spring"));
    ASSERT_TRUE(model("Spring"));
    EXPECT_GE(rings(model("Spring")), 8);
}

// The pictures of the place and the fruit in the weight and the mass panels keep their own shape, a round Earth, and
// their names on them read at 12 pixels and more on a small tablet, where each card was squeezed from 4:3 to a square
// and "지구" and "배" stood 8 pixels high at 1024 x 600.
TEST(M210001001, ThePanelsPicturesKeepTheirShapeAndTheirNamesRead) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}}, [](Driver& driver, int width, int height) {
        driver.launch("m210001001");
        driver.tap("시작하기");
        const auto expectReadable = [&](const char* name) {
            SCOPED_TRACE(formatText("{0} at {1}x{2}", name, width, height));
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible(name));
            const Ref<RawImage> image = driver.get<RawImage>(name);
            ASSERT_TRUE(image && image->texture);
            const std::optional<Rect> shown = Sight::screenArea(*driver.find(name));
            ASSERT_TRUE(shown);
            const Vec2 painted = image->texture->paintedSize();
            EXPECT_NEAR(shown->width / shown->height, painted.x / painted.y, 0.02f) << "squeezed";
            const std::optional<TextLayout> caption = image->texture->cardCaption();
            ASSERT_TRUE(caption);
            EXPECT_GE(caption->fontSize() * shown->height / painted.y, 12) << image->texture->caption;
        };
        driver.tap("무게 재기");
        settle(driver);
        driver.tap("Btn_WeightFruit_1");
        settle(driver);
        expectReadable("WeightPlacePicture");
        expectReadable("WeightFruitPicture");
        driver.tap("질량 재기");
        settle(driver);
        driver.tap("Btn_MassFruit_2");
        settle(driver);
        expectReadable("MassPlacePicture");
        expectReadable("MassFruitPicture");
    });
}

}  // namespace vq::app::m210001001
