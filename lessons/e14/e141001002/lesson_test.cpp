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

// There is no emoji of a trilobite: where a beetle stood for it on the titles, the detail, the sorting's tile, the
// marker's card and the catalogue, a pupil learning fossils was shown the wrong animal. It is drawn, whole within the
// title and the detail as they show it, clear of their words.
TEST(E141001002, ThePicturesDrawTheTrilobiteNotABeetle) {
    const String beetle = "\U0001FAB2";
    const auto hasBeetle = [&](const String& text) { return text.find(beetle) != String::npos; };
    const auto showsBeetle = [&](const PictureStandIn& picture) {
        bool shown = hasBeetle(picture.emoji);
        for (const Figure& figure : picture.draw) shown = shown || hasBeetle(figure.text);
        return shown;
    };
    onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int width, int height) {
        driver.launch("e141001002");
        ASSERT_TRUE(Package::open(Storage::installDirectory() + "/data/builtin"));  // the catalogue's pictures
        // The lesson's pictures and its own in the catalogue, its thumbnail and previews; not other lessons'.
        const auto anotherLessons = [](const String& name) {
            return name.size() >= 10 && std::isdigit(static_cast<unsigned char>(name[1])) &&
                   !name.starts_with("e141001002") &&
                   std::all_of(name.begin() + 1, name.begin() + 10, [](char c) { return std::isdigit(c); });
        };
        int catalogue = 0;
        for (const Shared<Texture>& picture : Assets::folder<Texture>("")) {
            if (anotherLessons(picture->name())) continue;
            catalogue += picture->name().starts_with("e141001002");
            EXPECT_FALSE(showsBeetle(*picture)) << picture->name();
        }
        EXPECT_GT(catalogue, 1) << "the thumbnail and the previews";
        const MarkerDesign card = MarkerLibrary::find("e141001002", "SC41_004_mark1");
        EXPECT_FALSE(hasBeetle(card.emoji));
        EXPECT_FALSE(card.file.empty()) << "the marker's card is no picture of the trilobite";

        driver.marker("SC41_004_mark1");
        driver.until("Fossil_1");
        driver.tap("Btn_Info");
        driver.tap("observer_infoDetailButton");
        for (const auto& [image, name] :
             {std::pair{"observer_title", "Pic_1"}, {"observer_infoDetail", "images/SC31_001_2_7_b"}}) {
            ASSERT_TRUE(showsPicture(driver, image, name));
            const Texture& picture = *Assets::find<Texture>(name);
            const Vec2 size = picture.paintedSize();
            // The trilobite's shapes: what the picture paints in full colour, short of its ground and words.
            int shapes = 0;
            for (const Figure& figure : picture.draw) {
                if (!figure.text.empty() || figure.color.value_or(stand_in::ink).a < 1) continue;
                PictureStandIn alone;
                alone.size = size;
                alone.draw = {figure};
                const Bitmap painted = alone.paint();
                int left = painted.width(), right = -1, top = painted.height(), bottom = -1;
                for (int y = 0; y < painted.height(); ++y) {
                    for (int x = 0; x < painted.width(); ++x) {
                        if (painted.pixel(x, y).a <= 0.1f) continue;
                        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                        bottom = std::max(bottom, y);
                    }
                }
                if (left == 0 && top == 0 && right == painted.width() - 1 && bottom == painted.height() - 1)
                    continue;  // the ground
                ++shapes;
                EXPECT_TRUE(left > 0 && top > 0 && right < painted.width() - 1 && bottom < painted.height() - 1)
                    << name << ": a shape of the trilobite runs off the picture";
                const Rect shape(left, top, right - left + 1, bottom - top + 1);
                for (const auto& [words, area] : paintedTexts(picture)) {
                    EXPECT_FALSE(shape.overlaps(area)) << name << ": the trilobite runs into " << words;
                }
            }
            EXPECT_GE(shapes, 10) << name << " draws no trilobite";
            const Rect shown = *Sight::screenArea(*driver.find(image));
            EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= width &&
                        shown.y + shown.height <= height)
                << image << " is cut by the screen's edge";
        }
    });
}

TEST(E141001002, APinchShrinksTheModelToHalfNotToNothing) {
    Driver driver;
    driver.launch("e141001002");
    image_target::expectPinchedToAboutHalf(driver, "SC41_004_mark1", "Root_1");
}

}  // namespace vq::app::e141001002
