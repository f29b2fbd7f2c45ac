#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/renderer.h"
#include "lessons/e16/e162002024/ngo_lesson.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162002024 {
namespace {

/// From the launch to the introduction, the card laid.
void launchToTheIntroduction(Driver& driver) {
    driver.launch("e162002024");
    driver.until("Btn_Quit");
    driver.marker("NGO");
    driver.until("IntroPage", 5);
}

/// The photo is drawn by the lesson, not an emoji standing for what it shows.
void expectDrawnPhoto(Driver& driver, const String& photo) {
    ASSERT_TRUE(driver.isVisible(photo)) << photo;
    const Shared<Texture> picture = driver.get<Image>(photo)->sprite();
    ASSERT_TRUE(picture) << photo;
    EXPECT_EQ(picture->emoji, "") << photo;
    EXPECT_FALSE(picture->draw.empty()) << photo;
}

class E162002024 : public testing::Test {
protected:
    void SetUp() override { launchToTheIntroduction(driver); }

    Ref<CustomArCamZoomRotation> camera() { return CustomArCamZoomRotation::Instance(); }

    /// From the introduction to the organisation's first screen.
    void choose(const char* button) {
        driver.tap("Btn_Skip");
        driver.until("MenuPage");
        driver.tap(button);
    }

    /// The marker goes; the pivot reaches the view's viewpoint once its glide is over.
    void loseMarker() {
        driver.marker("-");
        driver.wait(1);
    }

    bool sounds(const char* clip) {
        return AudioSource::sounding().any([&](const Shared<AudioClip>& each) { return each->name() == clip; });
    }

    Driver driver;
};

TEST_F(E162002024, TheIntroductionNarratesOverItsPhotosAndClosesIntoTheMenu) {
    driver.until("IntroPhoto_6", 40);
    EXPECT_TRUE(contains(driver.text("IntroSubtitle"), "인간다운 삶을 실현하는 데"));
    driver.untilHidden("IntroSubtitle", 20);
    EXPECT_TRUE(driver.isVisible("IntroPhoto_0")) << "the photos stay until the introduction is closed";
    // Each photo draws the society's trouble or the citizens' work that its caption tells of, where an emoji of a
    // scale, a factory, a hospital, a rice bowl, a couple, a columned building and a handshake stood for them.
    for (int photo = 0; photo <= 6; ++photo) expectDrawnPhoto(driver, "IntroPhoto_" + toText(photo));

    driver.tap("Btn_Intro");
    EXPECT_FALSE(driver.isVisible("IntroPhoto_5")) << "starting over hides the later photos";
    EXPECT_TRUE(driver.isVisible("IntroSubtitle"));
    EXPECT_TRUE(sounds("Intro_0"));

    driver.tap("Btn_ClosePhotos");
    EXPECT_TRUE(driver.isVisible("MenuPage"));
    EXPECT_FALSE(driver.isVisible("IntroPage"));
    EXPECT_FALSE(driver.isVisible("Btn_Skip"));
    EXPECT_TRUE(sounds("Intro_3")) << "the menu's own line cuts the narration";
    EXPECT_FALSE(sounds("Intro_0"));
    EXPECT_EQ(camera()->contentsname, "menu");

    // A lost marker in the menu keeps the pivot where it is and lets the view zoom out far.
    loseMarker();
    const Vec3 pivot = driver.find("Pivot")->localPosition();
    driver.wait(1);
    EXPECT_EQ(camera()->maxDistance, 30);
    EXPECT_FALSE(camera()->IsClampedRotAngle);
    EXPECT_EQ(driver.find("Pivot")->localPosition(), pivot) << "the menu has no viewpoint to glide to";

    driver.tap("MenuModel_2/Figure");
    EXPECT_TRUE(driver.isVisible("buildingqustioncanvas")) << "the house on the marker starts its activity";
}

TEST_F(E162002024, TheMedicalTentOpensItsToolsInTurnAndPagesItsPhotos) {
    choose("Btn_Doctors");
    driver.until("tentCanvas", 3);
    EXPECT_EQ(camera()->contentsname, "outent");
    EXPECT_FALSE(driver.isVisible("Btn_Intro")) << "the introduction would open over the activity";
    driver.until("medicineTextcanvas", 3);
    EXPECT_TRUE(sounds("Doctor_0"));

    driver.tap("Door");
    EXPECT_FALSE(sounds("Doctor_0")) << "going in cuts the narration";
    EXPECT_TRUE(driver.isVisible("PatientText"));
    EXPECT_EQ(camera()->contentsname, "intent");
    driver.untilHidden("PatientText", 5);
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Tent")->localScale().x, 2) << "tracked, the tent stands large and open";
    EXPECT_FALSE(driver.find("TentTop")->active());

    // Only the next tool is open; each opens the one after it once its play is mostly over.
    EXPECT_THROW(driver.tap("Tool_1/Btn"), std::exception);
    for (int tool = 0; tool < 6; ++tool) {
        driver.tap("Tool_" + toText(tool) + "/Btn");
        const String next = "Gate_" + toText((tool + 1) % 6);
        driver.untilHidden(next, 5);
        EXPECT_TRUE(driver.find("Gate_" + toText(tool))->active()) << tool;
    }
    driver.tap("Btn_Examine");
    EXPECT_TRUE(driver.get<Animator>("Doctor")->state().isName("medical2"));

    loseMarker();
    EXPECT_EQ(camera()->maxDistance, 1.6f);
    EXPECT_TRUE(camera()->IsClampedRotAngle);
    EXPECT_TRUE(driver.find("TentTop")->active());
    EXPECT_LT((driver.find("Pivot")->localPosition() - driver.find("ViewPoint_1")->localPosition()).length(), 1e-3f);
    const Vec3 before = driver.find("Pivot")->localPosition();
    driver.pan(Vec2(-200, 0));
    driver.wait(1);
    EXPECT_GT((driver.find("Pivot")->localPosition() - before).length(), 0.01f) << "two fingers pan at the viewpoint";

    driver.tap("Btn_LeaveTent");
    EXPECT_EQ(camera()->contentsname, "picture");
    driver.until("MD_Next", 4);
    const String base = driver.text("MD_Caption");
    // Each photo draws what its caption tells of, the nutrition centre and the training in the relief supplies too,
    // where a bowl and a cardboard box stood for them.
    expectDrawnPhoto(driver, "MD_Photo_0");
    for (int photo = 1; photo <= 3; ++photo) {
        driver.tap("MD_Next");
        expectDrawnPhoto(driver, "MD_Photo_" + toText(photo));
    }
    EXPECT_TRUE(driver.isVisible("MD_Photo_3"));
    EXPECT_FALSE(driver.isVisible("MD_Next"));
    EXPECT_EQ(driver.get<Medicins>("Doctors")->Picindex(), 3);
    EXPECT_TRUE(contains(driver.text("MD_Caption"), "각종 구호품의 적절한 사용에 대한 교육"));
    for (int photo = 1; photo <= 3; ++photo) driver.tap("MD_Before");
    EXPECT_FALSE(driver.isVisible("MD_Before"));
    EXPECT_FALSE(driver.isVisible("MD_Photo_1"));
    EXPECT_EQ(driver.text("MD_Caption"), base);

    driver.tap("MD_Close");
    EXPECT_TRUE(driver.isVisible("MedicinCanvas"));
    EXPECT_FALSE(driver.isVisible("Gate_0")) << "back in the tent the tools start over";
    EXPECT_TRUE(driver.isVisible("Gate_1"));
}

// On a phone, a small tablet, a 4:3 tablet and a wide phone, the medical-aid tent stands as a tent, its roof sloping
// from the ridge pole down past its walls over a five-sided end, and inside the doctor and the patient on the cot stand
// large enough to read as people: the tent was a white box under a lid, and the two were emoji hardly 20 pixels high.
TEST(E162002024Screens, TheTentIsATentAndThePeopleInItReadAsPeople) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        launchToTheIntroduction(driver);
        driver.tap("Btn_Skip");
        driver.until("MenuPage");
        driver.tap("Btn_Doctors");
        driver.until("tentCanvas", 3);
        driver.wait(0.5f);
        const auto area = [&](const String& name) {
            EXPECT_TRUE(driver.isVisible(name)) << name;
            return Sight::screenArea(*driver.find(name)).value_or(Rect());
        };
        const Rect ridge = area("Ridge"), wall = area("EndFront/Wall"), gableTop = area("EndFront/Slat_39");
        for (const char* slope : {"RoofLeft", "RoofRight"}) {
            const Rect roof = area(slope);
            EXPECT_NEAR(roof.max().y, ridge.max().y, ridge.height + 2) << slope << " rises to the ridge";
            EXPECT_LT(roof.min().y, wall.max().y) << slope << " comes down past the walls";
        }
        EXPECT_GT(ridge.center().y, wall.max().y + wall.height / 2) << "the ridge stands high over the walls";
        EXPECT_LT(gableTop.width, wall.width / 5) << "the end narrows to the ridge";
        EXPECT_TRUE(area("Door").overlaps(wall));

        driver.tap("Door");
        driver.untilHidden("PatientText", 5);
        driver.wait(0.5f);
        Sight::lookAgain();
        const Rect doctor = area("Medic"), patient = area("Patient");
        for (const char* part : {"Medic/Head", "Medic/Coat", "Patient/Head", "Patient/Body", "Bed/Canvas"}) area(part);
        EXPECT_GE(doctor.height, 48) << "pixels of the doctor standing";
        EXPECT_GE(std::max(patient.width, patient.height), 48) << "pixels of the patient lying";
        EXPECT_GT(doctor.height, 2.5f * area("Medic/Coat").width) << "the doctor stands";
    });
}

// In the tent the bandaging tool shows a bandage and the cleaning of the wound a bottle of disinfectant, on its button
// and in the doctor's hand, where a roll of toilet paper stood for the bandage and the bandage for the disinfectant.
TEST_F(E162002024, TheTentsToolsShowWhatTheyName) {
    choose("Btn_Doctors");
    driver.until("medicineTextcanvas", 3);
    driver.tap("Door");
    driver.untilHidden("PatientText", 5);
    const struct {
        int tool;
        const char *words, *emoji;
    } tools[] = {{3, "상처 소독", "🧴"}, {4, "붕대 감기", "🩹"}};
    for (const auto& each : tools) {
        SCOPED_TRACE(each.words);
        const String tool = "Tool_" + toText(each.tool);
        EXPECT_EQ(driver.text(tool + "/Btn"), String(each.emoji) + " " + each.words);
        EXPECT_EQ(driver.find("Doctor/" + tool)->get<SpriteRenderer>()->sprite->emoji, each.emoji);
    }
    EXPECT_FALSE(contains(driver.text("Tools"), "🧻"));
}

TEST_F(E162002024, ThePetitionTakesThreeSignaturesThreeTicksAndADrawnSignature) {
    choose("Btn_Greenpeace");
    const Ref<GreenPeace> green = driver.get<GreenPeace>("Greenpeace");
    driver.wait(0.5f);
    EXPECT_TRUE(green->isCarMoving());
    EXPECT_EQ(camera()->contentsname, "people");
    driver.until("joincanvas", 4);
    driver.tap("Btn_Join");
    EXPECT_EQ(camera()->contentsname, "polar");
    EXPECT_TRUE(driver.isVisible("PolarBearOBJ"));
    EXPECT_FALSE(driver.isVisible("womanbox"));
    EXPECT_TRUE(sounds("Green_3"));
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("StreetGround")->localScale().x, 2) << "the Arctic view widens the street";

    driver.tap("Btn_Sign");
    EXPECT_FALSE(green->isCarMoving());
    const Ref<Node> car = driver.find("CarStart")->child(0);
    driver.wait(10);
    EXPECT_TRUE(car) << "a stopped loop leaves its car at the end of the road";

    driver.tap("Btn_SignNext");
    EXPECT_TRUE(driver.isVisible("pad1")) << "nothing signed yet";
    for (int passer = 0; passer < 4; ++passer) driver.tap("Btn_GetSignature");
    EXPECT_EQ(green->signatures(), 3);
    EXPECT_EQ(driver.get<Image>("Signed_2")->color.a, 1);
    EXPECT_EQ(driver.get<Image>("Blank_2")->color.a, 0);
    // Each passer-by's signature is a stroke of ink in a hand of its own, where a writing hand stood for it.
    for (int passer = 0; passer < 3; ++passer) {
        const Shared<Texture> signature = driver.get<Image>("Signed_" + toText(passer))->sprite();
        EXPECT_EQ(signature->emoji, "") << passer;
        EXPECT_FALSE(signature->over.empty()) << passer;
    }
    driver.tap("Pledge_0");
    driver.tap("Pledge_1");
    driver.tap("Pledge_2");
    EXPECT_TRUE(driver.isVisible("Tick_0"));
    driver.tap("Pledge_1");
    EXPECT_FALSE(driver.isVisible("Tick_0")) << "unticking one undoes the whole";
    driver.tap("Btn_CheckAll");
    EXPECT_TRUE(driver.isVisible("Tick_2"));
    EXPECT_TRUE(driver.isVisible("pleasesigntext"));

    driver.stroke("SignArea", {Vec2(120, 40), Vec2(80, -60)});
    const Shared<Texture> ink = driver.get<RawImage>("SignArea")->texture;
    const Bitmap drawn = ink->pixels();
    bool inked = false;
    for (int x = 0; x < drawn.width() && !inked; ++x) inked = drawn.pixel(x, drawn.height() / 2).a > 0.5f;
    EXPECT_TRUE(inked);

    driver.tap("Btn_SignNext");
    EXPECT_TRUE(driver.isVisible("pad2"));
    EXPECT_EQ(driver.get<RawImage>("SignedInk")->texture, ink) << "the petition shows the drawn signature";
    driver.tap("Btn_Submit");
    EXPECT_TRUE(driver.isVisible("Board"));
    EXPECT_EQ(driver.find("Board")->childCount(), 2);
    EXPECT_TRUE(driver.isVisible("Btn_GreenPhotos"));

    driver.tap("Btn_GreenPhotos");
    driver.until("Green_Next", 4);
    // The rally, the oil rig in the icy sea and the dumped barrels of waste are drawn, where a loudhailer, an oil drum
    // and a hazard sign stood for them.
    expectDrawnPhoto(driver, "Green_Photo_0");
    for (int photo = 1; photo <= 2; ++photo) {
        driver.tap("Green_Next");
        expectDrawnPhoto(driver, "Green_Photo_" + toText(photo));
    }
    EXPECT_TRUE(contains(driver.text("Green_Caption"), "북극에서 석유 시추를 멈춰"));
    driver.tap("Green_Next");
    expectDrawnPhoto(driver, "Green_Photo_3");
    driver.tap("Green_Before");
    driver.tap("Green_Close");
    EXPECT_TRUE(driver.isVisible("pad2"));
    EXPECT_EQ(green->Picindex(), 0);

    driver.tap("Btn_Rewrite");
    EXPECT_EQ(green->signatures(), 0);
    EXPECT_FALSE(driver.isVisible("Board"));
    EXPECT_EQ(driver.find("Board")->childCount(), 1) << "abandoning the petition takes its copies away";
    driver.tap("Green_Home");
    EXPECT_TRUE(driver.isVisible("MenuPage"));
    EXPECT_TRUE(driver.isVisible("Btn_Intro"));
    EXPECT_FALSE(driver.isVisible("greenPeaceOBJ"));
    EXPECT_FALSE(green->isCarMoving());
}

TEST_F(E162002024, JoiningFromTheOpenPetitionPutsItsBandAwayForTheCampaignPanel) {
    choose("Btn_Greenpeace");
    driver.until("joincanvas", 4);
    driver.checksScreen = Driver::ScreenChecks::Always;  // the join and sign buttons stand apart
    driver.tap("Woman");  // the passer-by brings the petition's buttons while the street still plays
    driver.tap("Btn_Sign");
    EXPECT_TRUE(driver.isVisible("siteTextcanvas"));
    driver.tap("Btn_Join");
    EXPECT_TRUE(driver.isVisible("campaincanvas"));
    EXPECT_FALSE(driver.isVisible("siteTextcanvas"));
    EXPECT_FALSE(driver.isVisible("pad1"));
}

// The close sign at the top left closes the shown content and asks for the card, and the card found again brings the
// activity back where the pupil left it; where the content, searched for anew at once, came back as it was and the
// sign seemed to do nothing.
TEST_F(E162002024, TheCloseSignClosesTheContentUntilTheCardIsFoundAgain) {
    choose("Btn_Greenpeace");
    driver.until("joincanvas", 4);
    driver.tap("Btn_Join");
    driver.tap("Btn_CloseContent");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Btn_Sign"));
    EXPECT_FALSE(driver.isVisible("PolarBearOBJ"));
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));

    loseMarker();
    driver.marker("NGO");
    driver.until("Btn_Sign", 2);
    EXPECT_TRUE(driver.isVisible("PolarBearOBJ"));
    EXPECT_EQ(camera()->contentsname, "polar");
}

TEST_F(E162002024, TheHouseGoesUpPartByPartAndItsPhotosTurnOneAtATime) {
    choose("Btn_Habitat");
    const Ref<Hatbitat> habitat = driver.get<Hatbitat>("Habitat");
    EXPECT_EQ(camera()->contentsname, "building");
    driver.until("buildingcanvas", 60);
    EXPECT_EQ(camera()->contentsname, "tobuild");
    // The site's sign board and the house's mailbox stand modelled on the ground, where emoji cut-outs stood for them.
    for (const char* thing : {"SignPost", "Mailbox"}) {
        EXPECT_FALSE(driver.find(thing)->getInChildren<SpriteRenderer>(Inactive::Include)) << thing;
        EXPECT_FALSE(driver.find(thing)->getAllInChildren<Renderer>().empty()) << thing;
    }

    driver.tap("Slot_00");
    EXPECT_TRUE(habitat->isMarked(0));
    EXPECT_EQ(driver.get<Outline>("Slot_00")->color, Color(1, 0, 0, 1));
    EXPECT_THROW(driver.tap("Material_01"), std::exception) << "only the next part takes touches";
    for (int part = 0; part < 13; ++part) {
        const String number = (part < 10 ? "0" : "") + toText(part);
        driver.tap("Material_" + number);
        EXPECT_TRUE(driver.find("Part_" + number)->active()) << part;
    }
    EXPECT_TRUE(habitat->isBuilt());
    EXPECT_EQ(camera()->contentsname, "complete");
    EXPECT_TRUE(driver.isVisible("Btn_HabitatPhotos"));

    driver.tap("Btn_HabitatPhotos");
    EXPECT_FALSE(driver.isVisible("buildingmiddle"));
    driver.until("nextbtn", 4);
    // The frame raised together, the old roof mended, the family's new house and its key handed over are drawn, where
    // a hammer, a broken house, a house with a garden and a key stood for them.
    expectDrawnPhoto(driver, "HabitatPhoto_0");
    for (int photo = 1; photo <= 3; ++photo) {
        driver.tap("nextbtn");
        expectDrawnPhoto(driver, "HabitatPhoto_" + toText(photo));
    }
    EXPECT_TRUE(driver.isVisible("HabitatPhoto_3"));
    EXPECT_FALSE(driver.isVisible("HabitatPhoto_2")) << "one photo at a time";
    EXPECT_EQ(driver.text("hatbitext"), "완성된 집의 열쇠를 가족에게 전해 주는 모습");
    EXPECT_FALSE(driver.isVisible("nextbtn"));
    driver.tap("Habitat_Close");
    EXPECT_TRUE(driver.isVisible("buildingmiddle"));

    driver.tap("Habitat_Home");
    EXPECT_FALSE(habitat->isBuilt());
    EXPECT_EQ(habitat->partIndex(), 0);
    EXPECT_TRUE(habitat->isMarked(0)) << "a reset keeps the marks";
    driver.tap("Btn_Quit");
    driver.until("Btn_Yes");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

/// The models that the camera stands in or so near that its near plane cuts them, each told by name.
List<String> modelsAtTheCamera(Driver& driver) {
    const Ref<Camera> camera = Camera::main();
    const Vec3 eye = camera->node().position();
    List<String> cut;
    for (const Ref<Renderer>& model : driver.find("ArObject_NGO")->getAllInChildren<Renderer>()) {
        if (!model->node().activeInHierarchy() || !model->enabled()) continue;
        const Bounds box = model->localBounds().transformed(model->node().worldMatrix());
        const Vec3 nearest = maxEach(box.min(), minEach(eye, box.max()));
        if ((nearest - eye).length() < 2 * camera->nearClip) cut.add(model->node().name());
    }
    return cut;
}

// Without the marker the camera stands clear of the street's houses in the street campaign's close view and in the
// Arctic's: it stood at the first house's side, which its near plane cut open, and all but in the second house.
TEST_F(E162002024, WithoutTheMarkerTheCampaignsCloseViewsStandClearOfTheHouses) {
    choose("Btn_Greenpeace");
    driver.until("joincanvas", 4);
    loseMarker();
    EXPECT_EQ(modelsAtTheCamera(driver), List<String>{}) << "in the street";
    driver.marker("NGO");
    driver.wait(1);
    driver.tap("Btn_Join");
    loseMarker();
    EXPECT_EQ(camera()->contentsname, "polar");
    EXPECT_EQ(modelsAtTheCamera(driver), List<String>{}) << "in the Arctic";
}

// The menu on the marker draws the polar bear and the house as it draws the tent, the passer-by in the street is a
// woman modelled whole with her hand raised, and the polar bear on its floe in the Arctic is modelled, long-necked and
// cream-white: emoji cut-outs stood for all four.
TEST_F(E162002024, TheMenusPicturesThePasserByAndThePolarBearAreDrawnAndModelled) {
    driver.tap("Btn_Skip");
    driver.until("MenuPage");
    for (const char* figure : {"MenuModel_0/Figure", "MenuModel_1/Figure", "MenuModel_2/Figure"}) {
        const Shared<Texture> picture = driver.get<SpriteRenderer>(figure)->sprite;
        ASSERT_TRUE(picture) << figure;
        EXPECT_EQ(picture->emoji, "") << figure;
        EXPECT_FALSE(picture->draw.empty()) << figure;
    }
    driver.tap("Btn_Greenpeace");
    driver.until("joincanvas", 4);
    const auto expectModelled = [&](const char* figure, const char* model) {
        ASSERT_TRUE(driver.isVisible(figure)) << figure;
        EXPECT_FALSE(driver.find(figure)->getInChildren<SpriteRenderer>(Inactive::Include)) << figure;
        const Shared<Model> shown = driver.get<SkinnedMeshRenderer>(figure)->model();
        ASSERT_TRUE(shown) << figure;
        EXPECT_TRUE(shown->emoji.empty()) << figure;
        EXPECT_EQ(shown->name(), model) << figure;
    };
    expectModelled("Woman", "passerBy");
    const Shared<Texture> banner = driver.get<SpriteRenderer>("Banner")->sprite;
    EXPECT_EQ(banner->emoji, "") << "the booth's banner draws the Earth";
    EXPECT_FALSE(banner->draw.empty());
    driver.tap("Btn_Join");
    expectModelled("BearFigure", "polarBear");
}

// The passer-by in the street campaign walks on the road, her feet on it at every step, where her steps sank her to
// the waist: they lifted her from the road's level, not from where she stands.
TEST_F(E162002024, ThePasserByWalksOnTheRoadNotInIt) {
    choose("Btn_Greenpeace");
    driver.wait(0.5f);
    const Ref<Node> road = driver.find("Road");
    const Ref<Renderer> woman = driver.get<Renderer>("Woman");
    const float top =
        road->getAllInChildren<Renderer>().first()->localBounds().transformed(road->worldMatrix()).max().y;
    for (int step = 0; step < 8; ++step) {
        const float feet = woman->localBounds().transformed(woman->node().worldMatrix()).min().y;
        EXPECT_GE(feet, top - 0.01f) << step;
        EXPECT_LE(feet, top + 0.05f) << step << ": she walks, not floats";
        driver.wait(0.5f);
    }
}

// The catalogue's picture of the medical-aid tent is drawn by the lesson, a white wall tent with a door and red crosses
// whole inside the card and with the card's words on its tag, where a stethoscope stood for the tent.
TEST(E162002024Screens, DrawsTheMedicalTentInItsFirstPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e162002024", 3, {{0, "의료 구호 천막"}});
}

// The detail page's previews of the petition and of the house draw the polar bear on its floe beside the petition's
// signed sheet and the house going up with half its roof laid, where a polar bear's face and a house emoji stood.
TEST(E162002024Screens, ThePreviewsOfThePetitionAndOfTheHouseDrawThem) {
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        expectDrawnPreviewWordsReadable("e162002024", index);
    }
}

// Without the marker the menu's models stand whole on the screen beside the menu, the first time and back from an
// organisation's activity, from 4:3 to 21:9: the view came so close that the tent lay under the menu's buttons, and
// back from the street its models filled the screen.
TEST(E162002024Screens, WithoutTheMarkerTheMenusModelsStandBesideTheMenu) {
    for (const auto& [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        launchToTheIntroduction(driver);
        driver.tap("Btn_Skip");
        const auto expectBeside = [&](const char* when) {
            driver.marker("-");
            driver.wait(1.5f);
            Sight::lookAgain();
            const std::optional<Rect> menu = Sight::screenArea(*driver.find("MenuPage"));
            ASSERT_TRUE(menu) << when;
            for (int model = 0; model < 3; ++model) {
                // Where its stand and its picture are drawn.
                const String name = "MenuModel_" + toText(model);
                std::optional<Rect> seen;
                for (const Ref<Renderer>& part : driver.find(name)->getAllInChildren<Renderer>()) {
                    for (const DrawnShape& shape : DrawnRecord::of(*part)) {
                        const Rect& at = shape.whole;
                        seen = seen ? Rect::between(Vec2(std::min(seen->x, at.x), std::min(seen->y, at.y)),
                                                    Vec2(std::max(seen->max().x, at.max().x),
                                                         std::max(seen->max().y, at.max().y)))
                                    : at;
                    }
                }
                ASSERT_TRUE(seen) << name << when;
                EXPECT_FALSE(seen->overlaps(*menu)) << name << " under the menu" << when;
                const Rect whole = Rect::between(Vec2(0, 0), Screen::size());
                EXPECT_TRUE(whole.contains(seen->min()) && whole.contains(seen->max() - Vec2(1, 1)))
                    << name << " past the edge" << when;
            }
            driver.marker("NGO");
            driver.wait(1);
        };
        expectBeside(", the first time");
        driver.tap("Btn_Greenpeace");
        driver.until("joincanvas", 4);
        driver.marker("-");
        driver.wait(1.5f);
        driver.tap("Green_Home");
        expectBeside(", back from the street");
    }
}

/// From 4:3 to 21:9 the button that closes the introduction's photos stands beside their backdrop, within the screen
/// and above the subtitle, and the backdrop holds every photo.
class E162002024OnEachScreen : public E162002024, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {}
};

TEST_P(E162002024OnEachScreen, TheButtonToCloseThePhotosStandsBesideTheirBackdrop) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002024::SetUp();
    driver.until("IntroPhoto_6", 40);
    const Rect button = *Sight::screenArea(*driver.find("Btn_ClosePhotos"));
    const Rect backdrop = *Sight::screenArea(*driver.find("PhotoBackdrop"));
    EXPECT_GE(button.x, backdrop.x + backdrop.width) << "the button reaches onto the backdrop";
    EXPECT_LE(button.x + button.width, Screen::width()) << "the button runs past the screen";
    // The subtitle at its longest, three lines high, stays below it.
    driver.find("IntroSubtitle/Text")->get<Text>()->setText("가\n나\n다");
    driver.step();
    const Rect subtitle = *Sight::screenArea(*driver.find("IntroSubtitle"));
    EXPECT_GE(button.y, subtitle.y + subtitle.height) << "the button reaches onto the subtitle";
    for (int photo = 0; photo <= 6; ++photo) {
        const Rect each = *Sight::screenArea(*driver.find(formatText("IntroPhoto_{0}", photo)));
        EXPECT_TRUE(each.x >= backdrop.x && each.x + each.width <= backdrop.x + backdrop.width)
            << "photo " << photo << " reaches past the backdrop";
    }
}

/// From 4:3 to 21:9 each organisation's photo caption stands above the way back along the bottom.
TEST_P(E162002024OnEachScreen, EachPhotoCaptionStandsAboveTheWayBack) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002024::SetUp();
    for (const auto& [page, prefix] : {std::pair("MDimageCanvas", "MD"), std::pair("buildingimage", "Habitat"),
                                       std::pair("GreenPeaceimagecanvas", "Green")}) {
        driver.find(page)->show();
        driver.find(String(prefix) + "_Explain")->show();
        driver.step();
        const Rect caption = *Sight::screenArea(*driver.find(String(prefix) + "_Explain"));
        const Rect back = *Sight::screenArea(*driver.find(String(prefix) + "_Close"));
        EXPECT_GE(caption.y, back.y + back.height) << prefix << "'s caption reaches onto the way back";
        driver.find(page)->hide();
    }
}

/// Inside the tent, from 4:3 to 21:9, the two scene buttons stand within the tools' panel, whose edges they reached
/// past by a few pixels on a wide phone.
TEST_P(E162002024OnEachScreen, TheSceneButtonsStandWithinTheToolsPanel) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002024::SetUp();
    choose("Btn_Doctors");
    driver.until("tentCanvas", 3);
    driver.tap("Door");
    driver.until("MedicinCanvas", 5);
    const Rect panel = *Sight::screenArea(*driver.find("MedicinCanvas/Panel"));
    for (const char* button : {"Btn_Examine", "Btn_Treat"}) {
        const Rect each = *Sight::screenArea(*driver.find(button));
        EXPECT_TRUE(each.x >= panel.x && each.x + each.width <= panel.x + panel.width) << button << " reaches past it";
    }
}

/// From 4:3 to 21:9 the ticks of the petition's pledges stand whole beside their buttons, clear of the signature slots.
TEST_P(E162002024OnEachScreen, ThePledgesTicksStandWholeBesideTheirButtons) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    E162002024::SetUp();
    choose("Btn_Greenpeace");
    driver.until("joincanvas", 4);
    driver.tap("Btn_Join");
    driver.tap("Btn_Sign");
    driver.tap("Btn_SignNext");
    driver.tap("Btn_CheckAll");
    const Rect slots = *Sight::screenArea(*driver.find("Slot_0"));
    for (const auto& [tick, button] : {std::pair("Tick_0", "Btn_CheckAll"), std::pair("Tick_1", "Pledge_0"),
                                       std::pair("Tick_2", "Pledge_1"), std::pair("Tick_3", "Pledge_2")}) {
        ASSERT_TRUE(driver.isVisible(tick)) << tick;
        const Rect mark = *Sight::screenArea(*driver.find(tick));
        const Rect face = DrawnRecord::of(*driver.find(button)->get<Image>()).at(0).body();
        EXPECT_FALSE(mark.overlaps(face)) << tick << " lies on " << button;
        EXPECT_GE(mark.x, slots.x + slots.width) << tick << " reaches onto the signature slots";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E162002024OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2400, 1080), std::pair(2520, 1080)));

}  // namespace
}  // namespace vq::app::e162002024
