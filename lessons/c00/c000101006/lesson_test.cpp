#include "frameworks/image_target/pictures_test.h"
#include "frameworks/model_viewer/viewer_test.h"
#include "tools/drive/drawn_previews.h"

namespace vq::app::c000101006 {

using namespace model_viewer;

TEST(C000101006, ShowsTheSixInstruments) {
    Driver driver;
    viewEveryModel(driver, "c000101006", {"비커", "삼각 플라스크", "스포이트", "알코올램프", "돋보기", "막대자석"});
    driver.tap("닫기");
    driver.tap("다음");
    driver.tap("이전");
    driver.until("끌어당깁니다", 1);
    leave(driver);
}

// Each instrument is drawn as its model stands, on its card in the menu, in the viewfinder and on its marker card: a
// glass of milk stood for the beaker, an alembic on a tripod for the conical flask, a drop of water for the dropper, a
// flame for the alcohol lamp and a horseshoe magnet for the bar magnet.
TEST(C000101006, EachInstrumentIsDrawnAsItLooks) {
    Driver driver;
    driver.launch("c000101006");
    driver.tap("Choice_6");
    driver.until("Picture_6");
    int number = 0;
    for (const auto& [drawing, ink] : {std::pair{"beaker", 0x4c9be8},
                                       {"conical_flask", 0xf0a040},
                                       {"dropper", 0xe5533d},
                                       {"alcohol_lamp", 0xf2a7c3},
                                       {"magnifier", 0xbfe6ff},
                                       {"bar_magnet", 0xe5484d}}) {
        ++number;
        const Shared<Texture> picture = Assets::find<Texture>(drawing);
        ASSERT_TRUE(picture) << drawing;
        EXPECT_EQ(picture->emoji, "") << drawing;
        EXPECT_GT(picture->draw.size(), 2) << drawing;
        for (const String& shown : {formatText("Choice_{0}/Picture", number), formatText("Picture_{0}", number)}) {
            const Shared<Texture> sprite = driver.get<Image>(shown)->sprite();
            EXPECT_EQ(sprite ? sprite->name() : "", picture->name()) << shown;
        }
        expectDrawnMarkerCard("c000101006", formatText("Marker{0}", number), {Color::hex(ink)});
    }
}

// The beaker's lip flares out a little at its rim, where a cone stood out of it like the head of an arrow.
TEST(C000101006, TheBeakersLipIsShort) {
    Driver driver;
    driver.launch("c000101006");
    driver.tap("Choice_1");
    driver.tap("마커 없이 보기");
    driver.until("Marker1/Content/Model", 2);
    const Bounds beaker = driver.get<MeshRenderer>("Marker1/Content/Model")->mesh()->bounds();
    // The glass is round: only the lip makes it wider across than deep.
    EXPECT_LT(beaker.size.x - beaker.size.z, beaker.size.z / 10);
}

// The conical flask's glass narrows from its foot to its shoulders and meets its neck there, where a whole cone ran on
// up inside the neck to a point.
TEST(C000101006, TheFlaskMeetsItsNeckAtItsShoulders) {
    Driver driver;
    driver.launch("c000101006");
    driver.tap("Choice_2");
    driver.tap("마커 없이 보기");
    driver.until("Marker2/Content/Model", 2);
    const Shared<Mesh> flask = driver.get<MeshRenderer>("Marker2/Content/Model")->mesh();
    const Bounds bounds = flask->bounds();
    const float width = bounds.size.x, height = bounds.size.y, foot = bounds.min().y;
    for (const Vec3& corner : flask->vertices) {
        // Within the neck, below its rim, there is only the neck's glass about its middle.
        const float up = (corner.y - foot) / height;
        if (up < 0.7f || up > 0.95f) continue;
        const float out = Vec2(corner.x - bounds.center.x, corner.z - bounds.center.z).length() / width;
        EXPECT_FALSE(out > 0.02f && out < 0.12f) << "glass at " << out << " of the width, " << up << " up";
    }
}

// The catalogue's card shows a beaker, a conical flask and a magnifier over the lesson's name, and its previews the
// instruments two by two as the lesson draws them, where a test tube, a drop of water and a horseshoe magnet stood as
// emoji for them.
TEST(C000101006, TheCatalogueDrawsTheInstruments) {
    Driver driver;
    expectDrawnPreviews(driver, "c000101006", 3,
                        {{0, "비커와 삼각 플라스크"}, {1, "스포이트와 알코올램프"}, {2, "돋보기와 막대자석"}});
    expectDrawnThumbnailNamed("Thumbnail/CO/c000101006", "과학실의 실험 기구");
}

TEST(C000101006, TheGuideShowsTheChosenCard) { guideShowsTheChosenCard("c000101006", 6); }

}  // namespace vq::app::c000101006
