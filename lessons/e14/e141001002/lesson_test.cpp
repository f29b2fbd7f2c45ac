#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/core/files.h"
#include "engine/render/stand_in/painter.h"
#include "engine/scene/package.h"
#include "engine/xr/marker_library.h"
#include "frameworks/image_target/pictures_test.h"
#include "lessons/e14/e141001002/fossils.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e141001002 {

TEST(E141001002, PlaysTheTrilobitesNarrationAndReturnsByATap) {
    Driver driver;
    driver.launch("e141001002");
    driver.until("progressView");
    driver.tap("stepButton");  // no fossil yet: nothing changes
    EXPECT_EQ(ButtonManager::kept().mObserverMode, 0);

    driver.marker("SC41_004_mark1");
    driver.until("Fossil_1");
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_1"));
    EXPECT_TRUE(driver.isVisible("mode"));
    driver.tap("stepButton");
    driver.until("Formation_1");
    EXPECT_FALSE(driver.isVisible("Fossil_1"));
    EXPECT_TRUE(driver.get<ClipPlayer>("Formation_1")->isPlaying("Fossil_TriloFormation"));
    EXPECT_EQ(driver.get<AudioSource>("Formation_1")->clip(), Assets::find<AudioClip>("sounds/Fossil_Process_ani01"));
    driver.wait(3.5f);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_2"));
    // Pages are ignored while it plays.
    driver.marker("SC41_004_mark4");
    driver.wait(12);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_3"));
    EXPECT_EQ(driver.get<PlayManager>("PlayManager")->pmIndex, 1);
    driver.wait(34);
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_11"));
    EXPECT_EQ(driver.get<AudioSource>("Formation_1")->clip(), Assets::find<AudioClip>("Fossil_Loop"));

    driver.tap("Stage");
    driver.until("Fossil_1");
    EXPECT_FALSE(driver.isVisible("Mode_FossilAnimation_root"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_1"));
    EXPECT_TRUE(showsPicture(driver, "stepButton", "Pic_21"));

    // Another fossil's page hides the mode bar; its formation loops after its own wait.
    driver.marker("SC41_004_mark3");
    driver.until("Fossil_3");
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_8"));
    EXPECT_FALSE(driver.isVisible("mode"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The mode outlives the lesson: left during a formation, the lesson entered again still brings up the fossil of a page,
// where it kept to the formation's mode under the observing screen and a page showed nothing.
TEST(E141001002, EnteredAgainAfterAFormationAPageShowsItsFossil) {
    {
        Driver driver;
        driver.launch("e141001002");
        driver.marker("SC41_004_mark1");
        driver.until("Fossil_1");
        driver.tap("stepButton");
        driver.until("Formation_1");
        driver.tap("Btn_Exit");
        driver.untilScene("Main");
    }
    Driver driver;
    driver.launch("e141001002");
    driver.until("progressView");
    driver.marker("SC41_004_mark3");
    driver.until("Fossil_3", 3);
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_8"));
}

// While the guide asks for a card there is no fossil to tell of: the information, opened then, told of the trilobite
// beside the guide's frame.
TEST(E141001002, TheInformationComesWithTheFirstFossil) {
    Driver driver;
    driver.launch("e141001002");
    driver.until("progressView");
    EXPECT_FALSE(driver.isVisible("Btn_Info"));
    EXPECT_TRUE(driver.isVisible("Btn_Classify"));
    driver.marker("SC41_004_mark4");
    driver.until("Fossil_4");
    driver.tap("Btn_Info");
    driver.until("observer_info");
    EXPECT_TRUE(showsPicture(driver, "observer_info", "images/SC31_001_2_4_a"));
    driver.tap("Btn_Exit");
}

// The information and its detail, left open, follow the page shown next: they told of the trilobite beside the eggs.
TEST(E141001002, TheOpenInformationFollowsTheNextFossil) {
    Driver driver;
    driver.launch("e141001002");
    driver.marker("SC41_004_mark1");
    driver.until("Fossil_1");
    driver.tap("Btn_Info");
    driver.tap("observer_infoDetailButton");
    EXPECT_TRUE(showsPicture(driver, "observer_info", "images/SC31_001_2_7_a"));
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetail", "images/SC31_001_2_7_b"));
    driver.marker("-");
    driver.marker("SC41_004_mark6");
    driver.until("Fossil_6");
    ASSERT_TRUE(driver.isVisible("observer_info"));
    EXPECT_TRUE(showsPicture(driver, "observer_info", "images/SC31_001_2_5_a"));
    EXPECT_TRUE(showsPicture(driver, "observer_infoDetail", "images/SC31_001_2_5_b"));
}

TEST(E141001002, FormationLoopsAfterItsWaitUnlessLeftBefore) {
    Driver driver;
    driver.launch("e141001002");
    driver.tap("마커 없이 보기");
    driver.until("Fossil_1");
    for (int step = 0; step < 2; ++step) driver.tap("nextMarkerButton");
    driver.until("Fossil_3");
    EXPECT_TRUE(showsPicture(driver, "observer_title", "Pic_8"));
    const auto animation = driver.get<AnimationManager_e141001002>("AnimationManager");
    driver.get<ButtonManager_e141001002>("ButtonManager")->FossilAnimation();  // the bar is hidden on this page
    driver.until("Formation_3");
    driver.wait(47);
    EXPECT_FALSE(animation->isLoopPlaying);
    driver.wait(2);
    EXPECT_TRUE(driver.get<ClipPlayer>("Formation_3")->isPlaying("Fossil_MapleFormation_Loop"));

    driver.tap("Stage");
    driver.until("Fossil_3");
    driver.get<ButtonManager_e141001002>("ButtonManager")->FossilAnimation();
    driver.wait(10);
    driver.tap("Stage");
    driver.wait(45);
    EXPECT_FALSE(animation->isLoopPlaying);
}

TEST(E141001002, SortsAnimalAndPlantFossils) {
    Driver driver;
    driver.launch("e141001002");
    driver.tap("Btn_Classify");
    const auto sorting = driver.get<ClassificationManager_e141001002>("ClassificationPanel");
    driver.tap("Item_1");  // a maple on the animal side
    EXPECT_TRUE(driver.isVisible("TryAgainObj"));
    EXPECT_FALSE(sorting->isCheck_Maple);
    driver.wait(1);
    driver.tap("Item_3");
    driver.wait(1.1f);
    EXPECT_FALSE(driver.isVisible("TryAgainObj"));  // two seconds after the first

    for (const char* animal : {"Item_0", "Item_2", "Item_4", "Item_5"}) driver.tap(animal);
    EXPECT_EQ(driver.get<Graphic>("Item_4")->material, Assets::find<Material>("Mat_Red"));
    driver.tap("PlantsObj");
    EXPECT_TRUE(showsPicture(driver, "ClassTitle", "images/SC41_004_bg_dinosaur_footprint_explan4"));
    driver.tap("Item_4");  // the footprint is no plant, even marked
    EXPECT_TRUE(sorting->isCheck_BirdFootStep);
    EXPECT_TRUE(driver.isVisible("TryAgainObj"));
    driver.tap("Item_1");
    EXPECT_FALSE(driver.isVisible("CorrectObj"));
    driver.tap("Item_3");
    EXPECT_EQ(driver.get<Graphic>("Item_3")->material, Assets::find<Material>("Mat_Blue"));
    EXPECT_TRUE(driver.isVisible("CorrectObj"));
    driver.wait(3.1f);
    EXPECT_FALSE(driver.isVisible("CorrectObj"));
    EXPECT_FALSE(sorting->isCheck_Trilobite);
    EXPECT_TRUE(sorting->isCheck_Animal);
    EXPECT_EQ(driver.get<Graphic>("Item_0")->material, Assets::find<Material>("Mat_Default"));
}

// The name painted on each fossil's tile in the sorting stands 12 pixels high or more, on a small tablet as on a phone.
TEST(E141001002, EachFossilsNameInTheSortingReadsAtTwelvePixels) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e141001002");
        driver.tap("Btn_Classify");
        for (int item = 0; item < 6; ++item) {
            const String tile = formatText("Item_{0}", item);
            ASSERT_TRUE(driver.isVisible(tile));
            Shared<Texture> picture = driver.get<Image>(tile)->sprite();
            if (picture->atlas) picture = picture->atlas;
            const auto inks = paintedTexts(*picture);
            ASSERT_FALSE(inks.empty()) << tile;  // the fossil (an emoji, or drawn) above its name
            const float shown = Sight::screenArea(*driver.find(tile))->height / picture->paintedSize().y;
            EXPECT_GE(inks[inks.size() - 1].second.height * shown, 12) << inks[inks.size() - 1].first;
        }
    });
}

// There is no emoji of a trilobite, nor of a bird's footprint: where a beetle stood for the one and a mammal's paws for
// the other on the titles, the detail, the sorting's tile, the marker's card and the catalogue, a pupil learning
// fossils was shown the wrong animal, or a footprint with pads that no bird leaves. Each is drawn, whole within the
// title and the detail as they show it, clear of their words.
TEST(E141001002, ThePicturesDrawTheTrilobiteAndTheBirdsFootprint) {
    struct Drawn {
        const char *emoji, *marker, *fossil, *title, *info, *detail, *tile;
    };
    const Drawn drawn[] = {
        {"\U0001FAB2", "SC41_004_mark1", "Fossil_1", "Pic_1", "images/SC31_001_2_7_a", "images/SC31_001_2_7_b",
         "Item_0"},
        {"\U0001F43E", "SC41_004_mark5", "Fossil_5", "Pic_9", "images/SC31_001_2_1_a", "images/SC31_001_2_1_b",
         "Item_4"},
    };
    onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
        driver.launch("e141001002");
        // The beetle nowhere; the paws still mark the animals' side of the sorting, but none of the footprint's own.
        expectNoPictureShows("e141001002", drawn[0].emoji, drawn[0].marker);
        EXPECT_FALSE(MarkerLibrary::find("e141001002", drawn[1].marker).file.empty()) << "the footprint's card";
        EXPECT_EQ(MarkerLibrary::find("e141001002", drawn[1].marker).emoji, "");
        for (const Drawn& fossil : drawn) {
            for (const char* name : {fossil.title, fossil.detail, fossil.tile}) {
                const Shared<Texture> picture = Assets::find<Texture>(name);
                ASSERT_TRUE(picture) << name;
                EXPECT_EQ(picture->emoji.find(drawn[1].emoji), String::npos) << name << " shows paws";
                EXPECT_GE(expectDrawnWithinAndClearOfItsWords(*picture), 10) << name << " draws no " << fossil.fossil;
            }
            driver.marker("-");
            driver.marker(fossil.marker);
            driver.until(fossil.fossil);
            driver.tap("Btn_Info");
            if (!driver.isVisible("observer_infoDetail")) driver.tap("observer_infoDetailButton");
            ASSERT_TRUE(showsPicture(driver, "observer_info", fossil.info));
            for (const auto& [image, name] :
                 {std::pair{"observer_title", fossil.title}, {"observer_infoDetail", fossil.detail}}) {
                ASSERT_TRUE(showsPicture(driver, image, name));
                expectWholeOnTheScreen(driver, image, width, height);
            }
        }
    });
}

// Each fossil's print rises clear of the face of its slab, where the footprints' toes lay level with it and the face
// showed through them in stripes, all but hiding them.
TEST(E141001002, EachFossilsPrintRisesClearOfItsSlab) {
    Driver driver;
    driver.launch("e141001002");
    for (int fossil = 1; fossil <= 6; ++fossil) {
        driver.marker("-");
        driver.marker(formatText("SC41_004_mark{0}", fossil));
        const String shown = formatText("Fossil_{0}", fossil);
        driver.until(shown);
        const float face = driver.get<Renderer>(shown + "/Slab")->localBounds().max().y;
        const Ref<Renderer> print = driver.get<Renderer>(shown + "/Print");
        EXPECT_GE(print->localBounds().max().y, face + 0.02f) << shown;
        EXPECT_TRUE(driver.isVisible(shown + "/Print")) << shown;
    }
}

// The maple leaf spreads its five lobes from its stalk, as wide as it is long, each of the bird's footprints spreads
// its three toes from its heel, and the fish's tail fans out from its body: the lobes' and the toes' places were
// reckoned from angles taken for radians, so that the lobes lay heaped in a round on the stalk like a lollipop and each
// footprint's toes crossed in their middles, and the tail narrowed to a point like an arrow's head.
TEST(E141001002, TheMaplesLobesTheFootprintsToesAndTheFishsTailSpread) {
    Driver driver;
    driver.launch("e141001002");
    driver.marker("SC41_004_mark3");
    driver.until("Fossil_3");
    const Bounds leaf = driver.get<Renderer>("Fossil_3/Print")->localBounds();
    EXPECT_GE(leaf.size.x, 0.9f * leaf.size.z) << "the maple leaf's lobes spread";

    driver.marker("-");
    driver.marker("SC41_004_mark5");
    driver.until("Fossil_5");
    const List<Vec3>& points = driver.get<MeshRenderer>("Fossil_5/Print")->sharedMesh()->vertices;
    // Across the middle print, near its heel and near its toes' tips.
    const auto width = [&](float near, float far) {
        float low = 1e9f, high = -1e9f;
        for (const Vec3& point : points) {
            if (point.x < -0.2f || point.x > 0.4f || point.z < near || point.z > far) continue;
            low = std::min(low, point.x), high = std::max(high, point.x);
        }
        return high - low;
    };
    EXPECT_GE(width(0.1f, 0.25f), 1.6f * width(-0.14f, -0.05f)) << "the toes spread from the heel";

    // The fish's tail fans out from its body, where it narrowed to a point like an arrow's head.
    driver.marker("-");
    driver.marker("SC41_004_mark4");
    driver.until("Fossil_4");
    float tail = 0;
    for (const Vec3& point : driver.get<MeshRenderer>("Fossil_4/Print")->sharedMesh()->vertices) {
        if (point.x < -0.75f) tail = std::max(tail, 2 * std::abs(point.z));
    }
    EXPECT_GE(tail, 0.2f) << "the tail's end";
}

TEST(E141001002, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e141001002");
    image_target::expectPinchedToAboutHalf(driver, "SC41_004_mark1", "Root_1");
}

}  // namespace vq::app::e141001002
