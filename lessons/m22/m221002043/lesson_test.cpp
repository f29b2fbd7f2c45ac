#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/display.h"
#include "lessons/m22/m221002043/clothes.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m221002043 {

namespace {

void start(Driver& driver) {
    driver.launch("m221002043");
    driver.until("Group_MarkerGuide", 10);
    driver.marker("ClothesCard");
    driver.until("Hand_0", 5);
}

/// Takes the trousers' start, up to the first step of the journey.
void startTheTrousers(Driver& driver) {
    driver.tap("StartPants");
    driver.until("Btn_Experience", 10);
}

Ref<GameManager> game(Driver& driver) { return driver.get<GameManager>(); }

bool shown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

int flagsShown(Driver& driver) {
    int count = 0;
    for (const char* name : {"Flag_England", "Flag_Benin", "Flag_Italy", "Flag_Tunisia", "Flag_Korea"}) {
        if (shown(driver, name)) ++count;
    }
    return count;
}

void toNation(Driver& driver, const char* button, const char* card) {
    driver.tap(button);
    driver.until(card, 10);
    driver.until("Btn_Experience", 5);
    driver.wait(2.5f);  // the airplane lands
}

void sewPockets(Driver& driver) {
    driver.tap("Btn_Experience");
    driver.until("Hand_1", 5);
    driver.tap("DpBackPocket");
    EXPECT_TRUE(shown(driver, "BackPocketOn"));
    EXPECT_FALSE(shown(driver, "Hand_1"));
    EXPECT_FALSE(game(driver)->isEngland) << "one pocket does not finish the trousers";
    driver.tap("DpFrontPocket");
    driver.until("england_fx_pants", 5);
    driver.waitFor([&] { return game(driver)->isEngland; }, "England done", 30);
}

void pickCotton(Driver& driver) {
    driver.tap("Btn_Experience");
    driver.until("BO_Sin1_Cotton001", 5);
    EXPECT_NE(driver.text("UI_Benin").find("목화송이를 눌러"), String::npos) << "the field says what to do";
    for (int i = 1; i <= 20; ++i) driver.tap(formatText("BO_Sin1_Cotton{0:000}", i));
    for (int i = 1; i <= 20; ++i) EXPECT_TRUE(shown(driver, formatText("Basket_{0}", i))) << i;
    EXPECT_FALSE(driver.isVisible("Benin_label")) << "nothing is left to pick";
    driver.waitFor([&] { return game(driver)->isBernin; }, "Benin done", 30);
}

void dye(Driver& driver) {
    driver.tap("Btn_Experience");
    EXPECT_NE(driver.text("UI_Italy").find("물감 통을 눌러"), String::npos) << "the desk says what to do";
    driver.tap("빨강");
    driver.tap("DyeWater");
    driver.until("italy_fx_pants", 10);
    EXPECT_TRUE(game(driver)->isItaly);
    EXPECT_FALSE(driver.isVisible("Italy_label")) << "the trousers are dyed";
    const Color legs = driver.find("B0Pants/LegL")->get<MeshRenderer>()->color();
    EXPECT_GT(legs.r, 0.9f);
    EXPECT_LT(legs.g, 0.1f);
    driver.waitFor([&] { return shown(driver, "Stage_3") && driver.get<UIManager>()->AlphaCoroutine.isRunning(); },
                   "the next nation blinks", 30);
}

void sewDecorations(Driver& driver) {
    driver.tap("Btn_Experience");
    driver.until("tunisia_sewing_machine_label", 5);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(shown(driver, formatText("Deco_{0}", i)));
    driver.tap("SewingMachine");
    driver.until("tunisia_deco_label", 5);
    driver.waitFor([&] { return DecoTriggerEvent::DecoNum == 5; }, "five decorations on the trousers", 20);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(shown(driver, formatText("DecoPlace_{0}", i))) << i;
        EXPECT_FALSE(shown(driver, formatText("Deco_{0}", i))) << i;
    }
    driver.until("Btn_TunFront", 5);
    driver.waitFor([&] { return game(driver)->isTunusia && GameManager::isCanMove; }, "Tunisia done", 30);
    driver.tap("Btn_TunFront");
}

/// From Tunisia's finished trousers to Korea, up to the courier box, still shut.
void toTheParcel(Driver& driver) {
    driver.tap("대한민국");
    driver.until("Btn_Delivery", 10);
    EXPECT_FALSE(driver.isVisible("Btn_Experience"));
    driver.wait(2.5f);
    driver.tap("Btn_Delivery");
    driver.until("Courier_Box", 5);
    EXPECT_NE(driver.text("UI_Korea").find("상자를 눌러"), String::npos) << "the parcel says what to do";
}

/// From the trousers' start through England and Benin to Italy's desk.
void toItaly(Driver& driver) {
    startTheTrousers(driver);
    sewPockets(driver);
    toNation(driver, "베냉", "Card_Benin");
    pickCotton(driver);
    toNation(driver, "이탈리아", "Card_Italy");
}

}  // namespace

// The way's bar marks each nation done in one colour: England's segment, drawn from a picture of its own as the
// bar's first, stood yellow beside the green of the others done, as if it were the one to go to.
// Each nation's photos are drawings of their own, the London street, the designer's desk, the cotton fields, the dye
// works, the sewing floor and the parcel at the door, under their captions, and the map's corner shows the first of
// them small without one, where an emoji stood on a coloured card for each.
TEST(M221002043, TheNationsPhotosAreDrawnNotEmoji) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    const auto drawn = [](const Shared<Texture>& photo) {
        ASSERT_TRUE(photo);
        SCOPED_TRACE(photo->name());
        EXPECT_EQ(photo->emoji, "");
        EXPECT_GE(photo->draw.size(), 6u) << "a picture of its own";
        for (const Figure& figure : photo->draw) {
            const auto codes = codePoints(figure.text);
            EXPECT_FALSE(std::any_of(codes.begin(), codes.end(), isPictograph)) << figure.text;
        }
    };
    const Ref<DovelWorldMapManager> map = driver.get<DovelWorldMapManager>();
    for (const List<Shared<Texture>>* photos :
         {&map->sprite_england, &map->sprite_benin, &map->sprite_italy, &map->sprite_tunisi, &map->sprite_korea}) {
        ASSERT_FALSE(photos->empty());
        for (const Shared<Texture>& photo : *photos) {
            drawn(photo);
            EXPECT_NE(photo->caption, "") << photo->name();
        }
    }
    for (const char* name : {"Small_England", "Small_Benin", "Small_Italy", "Small_Tunisia", "Small_Korea"}) {
        Shared<Texture> picture = driver.get<Image>(name)->sprite();
        if (picture->atlas) picture = picture->atlas;
        drawn(picture);
    }
    // The photo enlarged shows the drawing itself.
    driver.tap("Small_England");
    driver.until("LargePicture", 5);
    drawn(driver.get<Image>("LargePicture")->sprite());
}

TEST(M221002043, TheWaysBarMarksEveryNationDoneAlike) {
    Driver driver;
    start(driver);
    toItaly(driver);
    const auto colour = [&](const char* segment) {
        const Shared<Texture> sprite = driver.get<Image>(segment)->sprite();
        return sprite->pixel(sprite->width() / 2, sprite->height() / 2);
    };
    EXPECT_EQ(colour("Stage_1"), colour("Stage_2")) << "England and Benin, both done";
    EXPECT_NE(colour("Stage_1"), colour("Stage_4")) << "Tunisia, still to come";
}

// The parcel's lid swung down into the box as it opened, and the trousers rose through a shut top: the lid stands open
// above the rim.
TEST(M221002043, TheParcelOpensItsLidForTheTrousers) {
    Driver driver;
    start(driver);
    toItaly(driver);
    dye(driver);
    toNation(driver, "튀니지", "Card_Tunisia");
    sewDecorations(driver);
    toTheParcel(driver);
    const Ref<Node> box = driver.find("Courier_Box"), lid = driver.find("Courier_Box/Lid/Board");
    EXPECT_LT(box->toLocalPoint(lid->position()).y, 66) << "shut, the lid lies on the box";
    driver.tap("Courier_Box");
    driver.wait(2);
    EXPECT_GT(box->toLocalPoint(lid->position()).y, 90) << "open, the lid stands above the rim";
    EXPECT_TRUE(driver.isVisible("Courier_Box/Lid/Board"));
    EXPECT_TRUE(driver.isVisible("KoreaRise"));
    EXPECT_FALSE(driver.isVisible("Korea_label")) << "the parcel is open";
}

// The trousers dyed red in Italy are the ones sewn in Tunisia and unpacked in Korea, where they stood blue again.
TEST(M221002043, TheTrousersKeepTheirDyeAsTheyAreSewnAndArrive) {
    Driver driver;
    start(driver);
    toItaly(driver);
    dye(driver);
    const auto colour = [&](const char* part) { return driver.find(part)->get<MeshRenderer>()->color(); };
    const Color red = colour("B0Pants/LegL");
    toNation(driver, "튀니지", "Card_Tunisia");
    sewDecorations(driver);
    for (const char* part : {"Incompletion/Waist", "Incompletion/LegL", "Incompletion/LegR"}) {
        EXPECT_TRUE(driver.isVisible(part)) << part;
        EXPECT_EQ(colour(part), red) << part;
    }
    toTheParcel(driver);
    driver.tap("Courier_Box");
    driver.until("Celebration", 5);
    for (const char* part : {"KoreaPivot/Model/Pants/Waist", "KoreaPivot/Model/Pants/LegL"}) {
        EXPECT_TRUE(driver.isVisible(part)) << part;
        EXPECT_EQ(colour(part), red) << part;
    }
}

TEST(M221002043, TravelsThroughTheFiveNationsAndTheEpilogueToItsExit) {
    Driver driver;
    start(driver);
    EXPECT_FALSE(driver.isVisible("Nation_England"));
    startTheTrousers(driver);
    EXPECT_EQ(flagsShown(driver), 1);
    sewPockets(driver);

    toNation(driver, "베냉", "Card_Benin");
    EXPECT_EQ(flagsShown(driver), 2);
    EXPECT_TRUE(driver.isVisible("Airplane"));
    EXPECT_TRUE(driver.isVisible("Small_Benin"));
    pickCotton(driver);

    toNation(driver, "이탈리아", "Card_Italy");
    dye(driver);
    toNation(driver, "튀니지", "Card_Tunisia");
    sewDecorations(driver);

    toTheParcel(driver);
    driver.tap("Courier_Box");
    driver.until("Celebration", 5);
    driver.waitFor([&] { return game(driver)->isKorea; }, "the parcel opened", 30);

    // The epilogue tours the journey on the map, then offers the way out.
    driver.until("WorldMap", 5);
    driver.waitFor([&] { return flagsShown(driver) == 5; }, "every flag on the map", 20);
    driver.until("spread_effect", 5);
    {
        // The sparkle over Korea at the journey's end lets the map and the flag show through, where a dark square of
        // fireworks at night hid them.
        const Shared<Texture> sparkle = driver.get<Image>("spread_effect")->sprite();
        int dark = 0, all = 0;
        for (int y = 0; y < sparkle->height(); y += 4) {
            for (int x = 0; x < sparkle->width(); x += 4, ++all) {
                const Color pixel = sparkle->pixel(x, y);
                if (pixel.a > 0.5f && pixel.r + pixel.g + pixel.b < 1.2f) ++dark;
            }
        }
        EXPECT_LT(dark, all / 10);
    }
    driver.until("Btn_CloseYes", 10);
    driver.tap("예");
    driver.untilScene("Main");
}

// The lesson's stage floor reaches the horizon, so that the printed card, which the device's camera sees on the desk,
// no longer peeks out half behind the floor's far edge as the pupil sews the pockets on.
TEST(M221002043, ThePrintedCardDoesNotShowBehindTheStage) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver);
        startTheTrousers(driver);
        driver.tap("Btn_Experience");
        driver.until("Hand_1", 5);
        // The card's purples and pinks: neither the floor, the desk, the trousers nor the buttons wear them.
        const Bitmap shot = Display::screenshot();
        int card = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const Color pixel = shot.pixel(x, y);
                card += pixel.r - pixel.g > 0.15f && pixel.b - pixel.g > 0.15f;
            }
        }
        EXPECT_LT(card, 50);
    });
}

// The question of leaving covers a nation's own buttons under its dimmer: a touch where England's turn to the back
// stands turns the trousers no more, where the buttons stood lit over the question and turned them.
TEST(M221002043, TheQuestionOfLeavingCoversTheNationsButtons) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    driver.tap("Btn_Experience");
    driver.until("Hand_1", 5);
    driver.tap("Btn_Exit");
    driver.until("Btn_CloseYes", 5);
    const Ref<Node> trousers = driver.get<UIManager>()->EngPolyPants;
    const Quat before = trousers->localRotation();
    driver.tapAt(Sight::screenArea(*driver.find("Btn_EngBack"))->center());
    driver.wait(1);
    EXPECT_EQ(trousers->localRotation(), before);
    EXPECT_TRUE(driver.isVisible("Btn_CloseYes"));
}

// The picking hand follows the finger over the cotton field only while it touches: lifted, it leaves the field, and
// the question of leaving the lesson is not left under it.
TEST(M221002043, ThePickingHandGoesWithTheLiftedFinger) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    sewPockets(driver);
    toNation(driver, "베냉", "Card_Benin");
    driver.tap("Btn_Experience");
    driver.until("BO_Sin1_Cotton001", 5);
    driver.hold("BO_Sin1_Cotton001", 0.3f);
    EXPECT_TRUE(driver.isVisible("Basket_1"));
    EXPECT_FALSE(driver.isVisible("Scythe"));
    driver.tap("Btn_Exit");
    driver.until("Btn_CloseYes", 5);
    EXPECT_FALSE(driver.isVisible("Scythe"));
}

TEST(M221002043, ANationOpensOnlyAfterTheOneBeforeAndEnteringItClearsTheLaterOnes) {
    Driver driver;
    start(driver);
    driver.tap("튀니지");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("WorldMap")) << "Tunisia is closed before Italy is done";

    toItaly(driver);
    driver.tap("Small_Italy");
    driver.until("LargePicture", 5);
    EXPECT_FALSE(driver.isVisible("Btn_PicNext")) << "Italy has one picture";
    driver.tap("닫기");
    // Yellow dye: the trousers take the water's colour with the yellow offset, unclamped.
    driver.tap("Btn_Experience");
    driver.tap("노랑");
    driver.tap("DyeWater");
    driver.until("italy_fx_pants", 10);
    const Color legs = driver.find("B0Pants/LegR")->get<MeshRenderer>()->material()->color();
    EXPECT_NEAR(legs.r, 0.7f, 1e-4f);
    EXPECT_NEAR(legs.g, 0.42156863f, 1e-4f);
    EXPECT_NEAR(legs.b, -0.98431373f, 1e-4f);
    EXPECT_NEAR(legs.a, 2.2f, 1e-4f);
    game(driver)->isTunusia = true;  // as if Tunisia had been done before

    // Back to Benin: Benin and everything after it must be done again.
    toNation(driver, "베냉", "Card_Benin");
    EXPECT_TRUE(game(driver)->isEngland);
    EXPECT_FALSE(game(driver)->isBernin);
    EXPECT_FALSE(game(driver)->isTunusia);
    driver.tap("이탈리아");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Card_Benin")) << "Italy stays closed until Benin is done again";

    // The pictures of a nation: a set of one hides the arrows, a larger set after it shows them again.
    driver.tap("Small_Benin");
    driver.until("LargePicture", 5);
    EXPECT_TRUE(driver.isVisible("Btn_PicNext"));
    driver.tap("Btn_PicPrev");
    EXPECT_EQ(driver.get<DovelWorldMapManager>()->currentPicNum, 2);
    driver.tap("Btn_PicNext");
    EXPECT_EQ(driver.get<DovelWorldMapManager>()->currentPicNum, 0);
    driver.tap("닫기");
    driver.tap("사진 크게 보기");
    driver.tap("사진 크게 보기");

    driver.tap("Btn_Exit");
    driver.tap("예");
    driver.untilScene("Main");
}

// The developer keys of the map: T flies the routes one by one and stops after the last; A lays a trail, and none
// between two points of equal x.
TEST(M221002043, TheMapsDeveloperKeysStopAtTheirEnds) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    const Ref<DovelWorldMapManager> map = driver.get<DovelWorldMapManager>();
    for (int route = 0; route < 7; ++route) {
        driver.key("T");
        driver.wait(0.2f);
    }
    EXPECT_EQ(map->routeIndex, 5);
    EXPECT_EQ(flagsShown(driver), 5);

    const Vec2 korea = driver.find("Pos_Korea")->get<UiRect>()->anchoredPosition();
    driver.find("Pos_Korea")->get<UiRect>()->setAnchoredPosition(Vec2(-215, -400));  // right below England
    const int before = driver.find("Map")->children().size();
    driver.key("A");
    driver.wait(2);
    EXPECT_EQ(driver.find("Map")->children().size(), before);
    driver.find("Pos_Korea")->get<UiRect>()->setAnchoredPosition(korea);
    driver.key("A");
    driver.wait(2);
    EXPECT_GT(driver.find("Map")->children().size(), before);
    for (Ref<Node> each : driver.find("Map")->children()) {
        const Vec3 at = each->position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << each->name();
    }

    // A nation button forced to look pressed keeps that look until it is released to normal, at once.
    const Ref<DovelUIButton> england = driver.get<DovelUIButton>("Stage_1");
    england->SetButtonStatus(true);
    england->SetButtonStatus(true);
    driver.wait(0.5f);
    EXPECT_EQ(england->state(), SelectionState::Pressed);
    EXPECT_EQ(england->targetGraphic()->tint, england->pressedColor);
    england->SetButtonStatus(false);
    driver.step();
    EXPECT_EQ(england->targetGraphic()->tint, england->normalColor);
}

// A decoration flies on a curve 60 units above the straight way at its middle; both of its flights share one
// progress, so it is halfway after a quarter of a second. A narration played over a pair ends the pair.
TEST(M221002043, ADecorationFliesOverTheStraightWayAndANarrationEndsAPair) {
    Driver driver;
    start(driver);
    const Ref<GameManager> manager = game(driver);
    const Ref<SoundManager> sound = driver.get<SoundManager>();
    sound->PlayTwoAudio(5, 2);
    EXPECT_TRUE(driver.find("Hand_1")->active()) << "the England hint comes with England's introduction";
    sound->PlayAudio(4);
    driver.wait(sound->narationNeffect[5]->length() + 0.5f);
    EXPECT_EQ(sound->audiosource->clip(), sound->narationNeffect[4]) << "the pair's second clip never plays";

    startTheTrousers(driver);
    manager->isItaly = true;
    toNation(driver, "튀니지", "Card_Tunisia");
    driver.tap("Btn_Experience");
    driver.until("tunisia_sewing_machine_label", 5);
    const Ref<Node> deco = driver.find("Deco_1");
    const Vec3 from = deco->position(), to = driver.find("DecoPlace_1")->position();
    manager->PantsDecoTunisia(0);
    driver.waitFor([&] { return manager->speed >= 0.5f; }, "half the flight", 2);
    EXPECT_NEAR(manager->speed, 0.5f, 0.04f);
    const float progress = manager->speed, straight = from.y + progress * (to.y - from.y);
    EXPECT_NEAR(deco->position().y, straight + 120 * progress * (1 - progress), 1.5f);
    driver.waitFor([&] { return DecoTriggerEvent::DecoNum == 1; }, "the decoration on the trousers", 2);
    EXPECT_TRUE(shown(driver, "DecoPlace_1"));
    EXPECT_FALSE(shown(driver, "Deco_1"));
}

// The world map draws the lands of the journey, and each nation's mark lies on its own land: Britain, Italy, Tunisia
// on Africa's north coast, Benin on the Gulf of Guinea and the Korean peninsula, where the map was three rounded boxes.
TEST(M221002043, EachNationsMarkLiesOnItsLandOnTheWorldMap) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    const Rect map = *Sight::screenArea(*driver.find("WorldMap/Map"));
    const Shared<Texture> picture = driver.get<Image>("WorldMap/Map")->sprite();
    const auto pixel = [&](Vec2 at) {
        return picture->pixel(int((at.x - map.x) / map.width * picture->width()),
                              int((at.y - map.y) / map.height * picture->height()));
    };
    const Color sea = pixel(Vec2(map.x + 4, map.y + 4));
    for (const char* nation : {"Pos_England", "Pos_Italy", "Pos_Tunisi", "Pos_Benin", "Pos_Korea"}) {
        const Color land = pixel(Sight::screenArea(*driver.find(nation))->center());
        EXPECT_GT(land.g - land.b, sea.g - sea.b + 0.1f) << nation << " on land";
    }
}

TEST(M221002043, TheCardFoundAgainDoesNotStartTheJourneyOver) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    EXPECT_FALSE(driver.isVisible("StartPants"));
    driver.marker("-");
    driver.wait(1);
    driver.marker("ClothesCard");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("StartPants")) << "the title came back";
    EXPECT_FALSE(driver.isVisible("Hand_0"));
    EXPECT_FALSE(driver.isVisible("Group_MarkerGuide"));
    EXPECT_TRUE(driver.isVisible("Btn_Experience"));
}

// The airplane flies a leg in two seconds from the last nation's marker to the next one's, three times its size
// halfway, with the dotted trail laid between them.
TEST(M221002043, TheAirplaneFliesTheLegFromTheLastNationToTheNext) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    game(driver)->isEngland = true;
    const auto at = [&](const char* name) { return driver.find(name)->get<UiRect>()->anchoredPosition(); };
    const Vec2 england = at("Pos_England"), benin = at("Pos_Benin");
    driver.tap("베냉");
    driver.wait(0.1f);
    EXPECT_LT(distance(at("Airplane"), england), 0.1f * distance(england, benin));
    EXPECT_TRUE(driver.isVisible("Trail/Dot_1"));
    driver.wait(0.9f);
    EXPECT_LT(distance(at("Airplane"), (england + benin) / 2.0f), 0.1f * distance(england, benin));
    EXPECT_NEAR(driver.find("Airplane")->localScale().x, 3, 0.3f);
    driver.wait(1.5f);
    EXPECT_LT(distance(at("Airplane"), benin), 1);
    EXPECT_NEAR(driver.find("Airplane")->localScale().x, 1, 0.05f);
}

// The photo button pressed before any nation's card is up does nothing, and the card's photo, enlarged later, goes
// back into its card.
// The journey starts in England with its card beside the map, whose photo the first press enlarges, where the map
// came without the card and the press did nothing; the photo left enlarged is back in its card after the task.
TEST(M221002043, TheEnglandPhotoEnlargedAtTheStartComesBackIntoItsCard) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    ASSERT_TRUE(driver.isVisible("Card_England")) << "England's card shows with the map from the start";
    const Ref<Node> photo = driver.find("Card_England/Card/Photo");
    const Vec3 inCard = photo->position();
    driver.tap("사진 크게 보기");
    EXPECT_GT(photo->localScale().x, 1.5f) << "the first press enlarges England's photo";
    sewPockets(driver);
    toNation(driver, "영국", "Card_England");
    EXPECT_NEAR(photo->localScale().x, 1, 1e-4f) << "back at its own size";
    driver.tap("사진 크게 보기");
    EXPECT_GT(photo->localScale().x, 1.5f) << "the photo is enlarged";
    driver.tap("사진 크게 보기");
    EXPECT_NEAR(photo->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(photo->position().x, inCard.x, 1);
    EXPECT_NEAR(photo->position().y, inCard.y, 1);
    const Rect card = *Sight::screenArea(*driver.find("Card_England/Card"));
    const Rect picture = *Sight::screenArea(*photo);
    EXPECT_EQ(card.intersection(picture), picture);
}

// A photo left enlarged as the pupil goes into the nation's task, or presses the nation again, is back in its card at
// its own size when the map comes again, not laid into the card at twice its size past the screen's edge, under the
// card's words; and the next press enlarges it again.
TEST(M221002043, APhotoLeftEnlargedIsBackInItsCardAfterTheTask) {
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    sewPockets(driver);
    toNation(driver, "베냉", "Card_Benin");
    const Ref<Node> photo = driver.find("Card_Benin/Card/Photo");
    driver.tap("사진 크게 보기");
    EXPECT_GT(photo->localScale().x, 1.5f) << "the photo is enlarged";
    driver.tap("Btn_Experience");
    driver.wait(1);
    toNation(driver, "베냉", "Card_Benin");
    EXPECT_NEAR(photo->localScale().x, 1, 1e-4f);
    const Rect card = *Sight::screenArea(*driver.find("Card_Benin/Card"));
    const Rect picture = *Sight::screenArea(*photo);
    EXPECT_EQ(card.intersection(picture), picture);
    driver.tap("사진 크게 보기");
    EXPECT_GT(photo->localScale().x, 1.5f) << "the next press enlarges it";

    // So it is when the pupil presses the nation again.
    toNation(driver, "베냉", "Card_Benin");
    EXPECT_NEAR(photo->localScale().x, 1, 1e-4f);
    EXPECT_EQ(card.intersection(*Sight::screenArea(*photo)), *Sight::screenArea(*photo));
}

// The enlarged photo stood in the middle of the screen, across the world map's left edge, and on a small tablet the
// hint of Italy's task touched the vat's foot: on each screen the photo lies wholly on the map, beside its small
// picture in the corner, and the hint stands clear of the vat.
TEST(M221002043, TheEnlargedPhotoLiesOnTheMapAndItalysHintClearOfTheVat) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        const String screen = formatText(" at {0} x {1}", width, height);
        start(driver);
        startTheTrousers(driver);
        driver.tap("사진 크게 보기");
        Sight::lookAgain();
        const Rect map = *Sight::screenArea(*driver.find("WorldMap/Map"));
        const Rect photo = *Sight::screenArea(*driver.find("Card_England/Card/Photo"));
        EXPECT_GT(photo.width, Sight::screenArea(*driver.find("Card_England/Card"))->width) << "enlarged" << screen;
        EXPECT_EQ(map.intersection(photo), photo) << "the photo lies across the map's edge" << screen;
        EXPECT_FALSE(photo.overlaps(*Sight::screenArea(*driver.find("Small_England")))) << screen;
        driver.tap("사진 크게 보기");

        sewPockets(driver);
        toNation(driver, "베냉", "Card_Benin");
        pickCotton(driver);
        toNation(driver, "이탈리아", "Card_Italy");
        driver.tap("Btn_Experience");
        driver.until("Italy_label", 5);
        Sight::lookAgain();
        const Rect hint = *Sight::screenArea(*driver.find("Italy_label"));
        const Rect vat = *Sight::screenArea(*driver.find("Tub"));
        EXPECT_GT(vat.y, hint.max().y + 4)
            << formatText("the vat's foot at {0}, the hint's top at {1}", vat.y, hint.max().y) << screen;
        EXPECT_FALSE(hint.overlaps(*Sight::screenArea(*driver.find("NationBar")))) << screen;
    });
}

/// From 4:3 to 21:9 the world map lies below the capture and exit buttons at the top and above the map's own
/// buttons at the bottom, with the picture of the first nation on it.
class M221002043OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M221002043OnEachScreen, TheWorldMapKeepsClearOfTheButtonsAroundIt) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    start(driver);
    startTheTrousers(driver);
    const Rect map = *Sight::screenArea(*driver.find("WorldMap/Map"));
    for (const char* button : {"Btn_Photo", "Btn_Experience", "Btn_Capture", "Btn_Exit"}) {
        const Rect both = map.intersection(*Sight::screenArea(*driver.find(button)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the map meets " << button;
    }
    const Rect picture = *Sight::screenArea(*driver.find("Small_England"));
    EXPECT_EQ(map.intersection(picture), picture);
}

// The small picture in the map's corner, which opens the large one, carried the large picture's caption in letters
// 8 to 11 pixels high: it shows the nation's picture alone, and the card beside the map names it.
TEST_P(M221002043OnEachScreen, TheMapsSmallPicturesCarryNoLettersTooSmallToRead) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    start(driver);
    startTheTrousers(driver);
    const float shown = Sight::screenArea(*driver.find("Small_England"))->height;
    for (const char* name : {"Small_England", "Small_Benin", "Small_Italy", "Small_Tunisia", "Small_Korea"}) {
        Shared<Texture> picture = driver.get<Image>(name)->sprite();
        if (picture->atlas) picture = picture->atlas;
        const float ink = captionInkHeight(*picture) * shown / picture->paintedSize().y;
        // A line of Hangul inks some nine tenths of its letters' height.
        EXPECT_TRUE(ink == 0 || ink / 0.9f >= ScreenCheck::smallestLetters) << name << ": " << ink;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, M221002043OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

}  // namespace vq::app::m221002043
