#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::e162001052 {

namespace {

bool says(const String& narration) {
    return AudioSource::sounding().any([&](const Shared<AudioClip>& each) { return each->name() == narration; });
}

int seen(Driver& driver, const String& marks, int count) {
    int checked = 0;
    for (int mark = 1; mark <= count; ++mark)
        checked += driver.find(marks + "/Seen_" + toText(mark) + "/Check")->active() ? 1 : 0;
    return checked;
}

}  // namespace

TEST(E162001052, PlaysTheTransmissionOnTheMarkerThenEveryOrganAndNerveToItsEnd) {
    Driver driver;
    driver.launch("e162001052");
    driver.until("Btn_Start");
    driver.wait(20);  // the screen check: the transmission's menu would lie on the button to start without the marker
    EXPECT_FALSE(driver.isVisible("Btn_Organs"));
    driver.marker("SensoryBody");
    driver.untilHidden("Btn_Start");
    driver.until("TransmissionLine");
    EXPECT_EQ(driver.text("TransmissionLine"), "눈이 날아오는 공을 보아요.");
    driver.wait(7);
    EXPECT_EQ(driver.text("TransmissionLine"), "뇌가 자극을 해석하고 명령을 내려요.");
    EXPECT_FALSE(driver.isVisible("Btn_Organs")) << "the phase menu waits for the end of the timeline";
    driver.until("Btn_Organs", 12);

    driver.tap("Btn_Organs");
    driver.until("Photo_Eye");
    EXPECT_EQ(seen(driver, "OrganMarks", 5), 0);
    struct Organ {
        const char *photo, *view, *hud;
        bool detailAtOnce;
    };
    const List<Organ> organs = {{"Photo_Eye", "EyeView", "Hud_Eye", false},
                                {"Photo_Tongue", "TongueView", "Hud_Tongue", false},
                                {"Photo_Skin", "SkinView", "Hud_Skin", true},
                                {"Photo_Ear", "EarView", "Hud_Ear", true},
                                {"Photo_Nose", "NoseView", "Hud_Nose", false}};
    for (int each = 0; each < organs.size(); ++each) {
        const Organ& organ = organs[each];
        SCOPED_TRACE(organ.view);
        EXPECT_FALSE(driver.isVisible("Btn_Nervous"));
        driver.tap(organ.photo);
        driver.until(organ.view);
        driver.wait(1.5f);
        EXPECT_EQ(driver.find(organ.hud)->active(), organ.detailAtOnce) << "the eye, tongue and nose open plain";
        EXPECT_EQ(driver.get<Button>(organ.photo)->normalColor, Color::black);
        EXPECT_EQ(seen(driver, "OrganMarks", 5), each + 1);
        if (String(organ.view) == "NoseView") {
            EXPECT_FALSE(driver.get<Highlight>("NoseModel")->enabled());
            driver.tap("Btn_NoseDetail");
            driver.wait(1.5f);
            EXPECT_TRUE(driver.isVisible("Window_Smell"));
            EXPECT_TRUE(driver.isVisible("NoseImage"));
            EXPECT_TRUE(driver.get<Highlight>("NoseModel")->enabled());
            driver.tap("Btn_Air");
            EXPECT_TRUE(driver.isVisible("AirPopup"));
            EXPECT_FALSE(driver.isVisible("SmellPopup"));
            driver.tap("Btn_NoseOne");
            EXPECT_FALSE(driver.get<Highlight>("NoseModel")->enabled());
        }
        driver.tap("Btn_Photos");
        driver.until("Photo_Eye");
    }
    driver.tap("Photo_Eye");  // a second visit counts once
    driver.until("EyeView");
    EXPECT_EQ(seen(driver, "OrganMarks", 5), 5);
    EXPECT_FALSE(driver.isVisible("Btn_Nervous")) << "the next button shows on the photo menu only";
    driver.tap("Btn_Photos");
    driver.until("Btn_Nervous");

    driver.tap("Btn_Nervous");
    driver.until("Btn_Brain");
    EXPECT_TRUE(driver.isVisible("NerveBody/Person"));
    for (const auto& [button, description] :
         {std::pair{"Btn_Brain", "Des_Brain"}, {"Btn_Central", "Des_Central"}, {"Btn_Peripheral", "Des_Peripheral"}}) {
        EXPECT_FALSE(driver.isVisible("Btn_SceneEnd"));
        driver.tap(button);
        EXPECT_TRUE(driver.isVisible(description)) << description;
    }
    EXPECT_EQ(seen(driver, "NerveMarks", 3), 3);
    driver.tap("Btn_SceneEnd");
    driver.untilQuit();
}

TEST(E162001052, StartsWithoutTheMarkerAndEachDetectionReplaysTheTransmission) {
    Driver driver;
    driver.launch("e162001052");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.until("TransmissionLine");
    EXPECT_FALSE(driver.isVisible("Btn_Start"));
    driver.until("Btn_Nerves", 20);
    driver.tap("Btn_Nerves");
    driver.until("Btn_Central");
    driver.tap("Btn_Brain");
    EXPECT_TRUE(driver.isVisible("Des_Brain"));

    driver.marker("SensoryBody");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Btn_Central")) << "a detection keeps the phase";
    EXPECT_TRUE(says("na_27_03_1") || driver.get<Director>("Transmission")->isPlaying());
    driver.tap("Btn_Phase_1");
    driver.until("Btn_Organs", 25);
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

TEST(E162001052, LeavingTheTransmissionMidWayTakesItsCaptionAlong) {
    Driver driver;
    driver.launch("e162001052");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.until("TransmissionLine");
    driver.wait(1);
    driver.tap("Btn_Phase_3");
    driver.until("Btn_Central");
    EXPECT_FALSE(driver.isVisible("Caption3")) << "the nerves' buttons lie where the caption was";
    driver.tap("Btn_Phase_1");
    driver.until("TransmissionLine", 5);
    EXPECT_TRUE(says("na_27_03_1") || driver.get<Director>("Transmission")->isPlaying()) << "it plays again";
}

TEST(E162001052, TheMarkerFirstSeenInTheNervesLeavesThemAsTheyAre) {
    Driver driver;
    driver.launch("e162001052");
    driver.until("Btn_Start");
    driver.tap("Btn_Phase_3");  // the nerves, before the marker was ever seen
    driver.until("Btn_Peripheral");
    driver.tap("Btn_Peripheral");
    driver.marker("SensoryBody");  // the screen check: the transmission's caption would lie on the nerves' buttons
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Des_Peripheral"));
    EXPECT_FALSE(driver.isVisible("TransmissionLine"));
    driver.wait(17);
    EXPECT_FALSE(driver.isVisible("Btn_Organs")) << "nor does the transmission's menu show here";
    driver.tap("Btn_Phase_1");
    driver.until("TransmissionLine", 5);
    EXPECT_FALSE(driver.isVisible("Btn_Peripheral"));
}

// From 4:3 to 21:9 each organ's photo holds its picture above its name's badge, as the button's row laid the name
// beside the picture, in plain dark letters that an opened organ's black card all but hid.
TEST(E162001052, EachPhotoShowsItsNameBelowItsPictureOnTheCard) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        driver.launch("e162001052");
        driver.until("Btn_Start");
        driver.tap("Btn_Start");
        driver.until("Btn_Organs", 25);
        driver.tap("Btn_Organs");
        driver.until("Photo_Ear");
        driver.tap("Photo_Ear");
        driver.until("EarView");
        driver.tap("Btn_Photos");
        driver.until("Photo_Ear");
        for (const char* photo : {"Photo_Eye", "Photo_Nose", "Photo_Tongue", "Photo_Ear", "Photo_Skin"}) {
            const String path = photo;
            ASSERT_TRUE(driver.isVisible(path + "/Caption")) << photo;
            const Rect card = *Sight::screenArea(*driver.find(path));
            const Rect picture = *Sight::screenArea(*driver.find(path + "/Picture"));
            const Rect name = *Sight::screenArea(*driver.find(path + "/Caption"));
            EXPECT_LE(name.y + name.height, picture.y) << photo;
            EXPECT_GE(name.x, card.x) << photo;
            EXPECT_LE(name.x + name.width, card.x + card.width) << photo;
            EXPECT_GE(name.y, card.y) << photo;
        }
    }
}

// An organ's popup card lies on the screen's canvas, outside the organ's view: leaving the organ by the photo menu or
// by the phases' menu takes it along, whether or not the organ's structure was opened, so that it does not stay over
// the next organ or the nerves.
TEST(E162001052, AnOrgansPopupCardLeavesWithTheOrgan) {
    struct Case {
        const char *photo, *view, *detail, *plain, *item, *popup, *leave;
    };
    const List<Case> cases = {
        {"Photo_Nose", "NoseView", nullptr, nullptr, "Btn_Air", "AirPopup", "Btn_Photos"},
        {"Photo_Tongue", "TongueView", nullptr, nullptr, "Btn_Taste", "TastePopup", "Btn_Photos"},
        {"Photo_Nose", "NoseView", "Btn_NoseDetail", "Btn_NoseOne", "Btn_Smell", "SmellPopup", "Btn_Photos"},
        {"Photo_Tongue", "TongueView", nullptr, nullptr, "Btn_Saliva", "SalivaPopup", "Btn_Phase_3"},
        {"Photo_Nose", "NoseView", "Btn_NoseDetail", nullptr, "Btn_Air", "AirPopup", "Btn_Phase_3"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.item << " left by " << each.leave);
        Driver driver;
        driver.launch("e162001052");
        driver.until("Btn_Start");
        driver.tap("Btn_Start");
        driver.until("TransmissionLine");
        driver.tap("Btn_Phase_2");
        driver.until(each.photo);
        driver.tap(each.photo);
        driver.until(each.view);
        if (each.detail) {
            driver.tap(each.detail);
            driver.wait(1.5f);
        }
        if (each.plain) driver.tap(each.plain);
        driver.tap(each.item);
        ASSERT_TRUE(driver.isVisible(each.popup));
        driver.tap(each.leave);
        driver.wait(1.5f);
        EXPECT_FALSE(driver.isVisible(each.popup));
        if (String(each.leave) == "Btn_Photos") {
            driver.until("Photo_Eye");
            driver.tap("Photo_Eye");
            driver.until("EyeView");
            EXPECT_FALSE(driver.isVisible(each.popup)) << "over the eye";
        } else {
            driver.until("Btn_Central");
        }
    }
}

TEST(E162001052, TheSpinalCordPassesBehindThePeripheralNervesTag) {
    // The tag stands at the top of the nerves, on the line of the spinal cord, and faces the eye: the cord must lie
    // behind it, not cut across its words.
    Driver driver;
    driver.launch("e162001052");
    driver.until("Btn_Start");
    driver.marker("SensoryBody");
    driver.until("TransmissionLine");
    driver.wait(2);
    const Node& eye = Camera::main()->node();
    const auto depth = [&](Vec3 point) { return dot(point - eye.position(), eye.forward()); };
    for (const char* body : {"Transmission", "NerveBody"}) {
        SCOPED_TRACE(body);
        if (String(body) == "NerveBody") {
            driver.until("Btn_Nerves", 20);
            driver.tap("Btn_Nerves");
            driver.until("Btn_Central");
            driver.tap("Btn_Central");
            driver.tap("Btn_Peripheral");
        }
        const Ref<SkinnedMeshRenderer> nerves = driver.get<SkinnedMeshRenderer>(String(body) + "/Nerves");
        const Ref<SkinnedMeshRenderer> cord = driver.get<SkinnedMeshRenderer>(String(body) + "/Spine");
        const Bounds nerveBox = nerves->localBounds(), cordBox = cord->localBounds();
        const Mat4 nervesToWorld = nerves->node().worldMatrix(), cordToWorld = cord->node().worldMatrix();
        const Vec3 tag = nervesToWorld.transformPoint({nerveBox.center.x, nerveBox.max().y, nerveBox.center.z});
        const Vec3 middle = cordToWorld.transformPoint(cordBox.center);
        const Vec3 along = cordToWorld.transformVector(Vec3::up).normalized();
        const Vec3 axis = middle + along * ((tag.y - middle.y) / along.y);  // where the cord passes the tag
        const float radius = cordToWorld.transformVector({cordBox.extents().x, 0, 0}).length();
        EXPECT_GT(cordToWorld.transformPoint(cordBox.max()).y, tag.y) << "the cord reaches up past the tag";
        EXPECT_GT(depth(axis) - radius, depth(tag)) << "the cord's front lies before the tag's words";
    }
}

}  // namespace vq::app::e162001052
