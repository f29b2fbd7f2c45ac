#include "frameworks/viewer360/tour_test.h"
#include "tools/drive/legibility.h"

namespace vq::app::e132001004 {

TEST(E132001004, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e132001004");
    pupil.seeAll({{1, 1, true}, {3}, {2}, {2}});
}

// In the stereo viewer, on a wide phone, a small tablet and a long phone, the video shows its running clock within the
// eyes below the wave straight ahead as the view opens, where it stood past the right edge of each eye.
TEST(E132001004, TheVideosClockShowsUncoveredInTheViewer) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        viewer360::Tourist pupil("e132001004");
        pupil.tap("cell_1");
        pupil.expectTheVideosClockUncoveredInTheViewer();
    }
}

// The white words under each photo's thumbnail read whole on the rock's foot and the water, where the white surf
// of the arch and the cliff ran through their letters as a line struck through them.
TEST(E132001004, NothingWhiteLiesUnderAThumbnailsWords) {
    viewer360::Tourist pupil("e132001004");
    pupil.tap("cell_1");
    for (int page = 1; page <= 4; ++page) {
        for (const Ref<Node> button : pupil.find("ScrollViewPG_" + toText(page) + "/Viewport/Content")->children()) {
            if (!button->activeInHierarchy()) continue;
            const Shared<Texture> thumbnail = button->find("img_th_")->get<Image>()->sprite();
            PictureStandIn unworded = *thumbnail;
            unworded.draw = unworded.draw.where([](const Figure& figure) { return figure.text.empty(); });
            const Bitmap under = unworded.paint();
            // The caption is the text with a halo; the emoji stand on what they stand on.
            const List<Figure> haloed =
                thumbnail->draw.where([](const Figure& figure) { return figure.stroke.has_value(); });
            ASSERT_EQ(haloed.size(), 1) << thumbnail->name();
            const Figure& caption = haloed.first();
            for (const auto& [words, ink] : paintedTexts(*thumbnail)) {
                if (words != caption.text) continue;
                int white = 0;
                for (int y = int(ink.y); y < int(ink.max().y); ++y) {
                    for (int x = int(ink.x); x < int(ink.max().x); ++x) {
                        const Color color = under.pixel(x, y);
                        white += std::min({color.r, color.g, color.b}) > 0.9f;
                    }
                }
                EXPECT_EQ(white, 0) << thumbnail->name() << ": " << words;
            }
        }
        pupil.tap("btn_nextpage");
    }
}

// On the beaches' and the flats' photos the fine sand and the fine mud stand as a heap of sand and a bank of mud, where
// a sandal and a bucket stood for them.
TEST(E132001004, TheFineSandAndMudStandAsThemselves) {
    viewer360::Tourist pupil("e132001004");
    pupil.tap("cell_3");
    for (const auto [page, sight] : {std::pair(3, "고운 모래"), std::pair(4, "고운 진흙")}) {
        EXPECT_EQ(pupil.expectDrawnOnEachPhoto(page, sight), pupil.photoButtons(page).size());
        pupil.tap("btn_nextpage");
    }
}

// Round Dokdo and Hongdo the gulls are white gulls with grey, black-tipped wings and a yellow beak, where a dove
// holding a green olive branch stood for them.
TEST(E132001004, TheGullsLookLikeGulls) {
    viewer360::Tourist pupil("e132001004");
    pupil.expectAGullRound({"sc32_004_PG1_1"}, "괭이갈매기");
    pupil.expectAGullRound({"sc32_004_PG2_1", "sc32_004_PG2_2", "sc32_004_PG2_3"}, "갈매기");
}

}  // namespace vq::app::e132001004
