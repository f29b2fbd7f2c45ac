/*
 * Paints cards for a small lesson written to a test repository and judges them by their pixels, by
 * what the tracker sights and by the program's status and messages. GoogleTest builds the fixture
 * anew for each test, so the lesson's files are written before each one. Two tests look at the
 * painted bitmap directly, while the last two go through `run`, as the command line does. The
 * colours and sizes in the lesson's drawings are what the pixel tests count on, so the two must
 * change together.
 */
#include "tools/card/card.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/files.h"
#include "engine/xr/bitmap_picture.h"
#include "engine/xr/tracking/marker_tracker.h"
#include "engine/xr/tracking/sheet_painter.h"
#include "tools/pack/repository_test.h"

namespace vq::card {
namespace {

/// A lesson with a marker whose card draws a cave, from a picture that draws it where a card's emoji would stand.
class LessonCards : public testing::Test {
protected:
    // Leaves the media folder unwritten: the refusal test takes the folder's absence as proof that
    // nothing was written.
    LessonCards() {
        const std::string folder = "lessons/e13/e132002099/";
        repository.write(folder + "lesson.yaml",
                         "topic: 집\ndevtype: AR\nsubject: 사회\ngrade: 3\nsemester: 2\n"
                         "markers: {Cave: {caption: 동굴}, Hut: {emoji: 🛖, caption: 움집}}\n");
        repository.write(folder + "scenes/main.yaml", "- Scale");
        // Cave_Info's rock (#7a6a5a) and mouth (#221c18) and Fish_Info's ellipse (#c8a44e) are the
        // colours that the tests look for. Hut_Info has an emoji and no figures, which makes it
        // the picture to refuse. The ground of Fish_Info reaches one unit past the picture on each
        // side: from -1 to 421 across a width of 420.
        repository.write(folder + "assets.yaml", R"(Texture:
  Cave_Info:
    caption: 동굴에서 살았어요
    color: "#fff8e8"
    size: [420, 260]
    over:
      - {rect: [140, 120, 140, 10], color: "#8a7a5a"}
      - {polygon: [142, 122, 160, 60, 210, 30, 260, 60, 278, 122], smooth: true, color: "#7a6a5a"}
      - {polygon: [190, 122, 196, 86, 224, 86, 230, 122], color: "#221c18"}
  Hut_Info: {emoji: 🛖, caption: 움집, color: "#fff8e8", size: [420, 260]}
  Fish_Info:
    size: [420, 260]
    draw:
      - {rect: [-1, -1, 422, 262], color: "#fff8e8", fade: "#fffaf0"}
      - {circle: [20, 16, 90], color: "#ffffff29"}
      - {circle: [410, 190, 100], color: "#ffffff1f"}
      - {circle: [210, 110, 80], color: "#ffffff8c"}
      - {circle: [210, 110, 60, 30], color: "#c8a44e"}
      - {rect: [20, 200, 380, 50], round: 16, color: "#ffffffed"}
      - {text: 붕어, at: [210, 225], size: 27}
)");
    }

    pack::TestRepository repository;
};

TEST_F(LessonCards, ItsPaintedCardIsFoundByTheTrackerAndKeepsThePatternOfItsName) {
    const LessonCard card = paintLessonCard(repository.root, "e132002099", "Cave", "Cave_Info");
    EXPECT_EQ(card.file, repository.root / "lessons/e13/e132002099/media/Cave.png");
    const Bitmap& painted = card.picture;
    // Has the same name and caption as the painted card but no drawing, so the two may differ only
    // on the disc.
    const Bitmap standIn = MarkerDesign{.name = "Cave", .caption = "동굴"}.paint();
    ASSERT_EQ(painted.width(), standIn.width());
    ASSERT_EQ(painted.height(), standIn.height());

    // The drawing's rock and the cave's dark mouth lie on the paper disc; away from the disc it is the stand-in.
    int rock = 0, mouth = 0, otherwise = 0;
    const float radius = MarkerDesign::discRadius(painted.width(), painted.height());
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color pixel = painted.pixel(x, y);
            // Measured from the pixel's middle, which keeps the count even on both sides: in a
            // width of 4, x = 0 gives -1.5 and x = 3 gives 1.5.
            const Vec2 offset(x + 0.5f - painted.width() / 2.0f, y + 0.5f - painted.height() / 2.0f);
            if (offset.length() < radius) {
                // The comparison adds 1 or 0. Red and blue together may be off by less than 0.03,
                // some seven steps of 255.
                rock += std::abs(pixel.r - 0x7a / 255.0f) + std::abs(pixel.b - 0x5a / 255.0f) < 0.03f;
                // The mouth's red 0x22 is 0.133 and its green 0x1c is 0.110, just under the
                // limits; the rock's red, 0.478, is far above.
                mouth += pixel.r < 0.15f && pixel.g < 0.12f;
            } else if (offset.length() > radius + 2) {
                // Pixels from the radius to two beyond it are counted nowhere, so that blending at
                // the disc's edge does not fail the test.
                otherwise += pixel != standIn.pixel(x, y);
            }
        }
    }
    EXPECT_GT(rock, 2000);
    EXPECT_GT(mouth, 200);
    EXPECT_EQ(otherwise, 0);

    using namespace tracking;
    MarkerTracker tracker;
    // The number 7 is only this test's name for the card; the sighting must give it back.
    tracker.add(7, toPicture(painted));
    const Sheet flat{{0, 0, 2.2f}, {1, 0, 0}, {0, 1, 0}},
        tilted{{0.3f, -0.1f, 2.4f}, {0.94f, 0, 0.34f}, {0, 0.8f, 0.6f}};
    for (const Sheet& sheet : {flat, tilted}) {
        Picture frame = paintTableTop(960, 540);
        paintSheet(frame, 45, toPicture(painted), sheet);
        // Forgets the sheet before, so that a sighting of the flat card cannot stand in for one of
        // the tilted card.
        tracker.reset();
        std::vector<Sighting> seen;
        // The same frame is offered up to three times, until something is seen. If all three find
        // nothing, `seen` stays empty and the check of its size fails.
        for (int attempt = 0; attempt < 3 && seen.empty(); ++attempt) seen = tracker.track(frame, 45, {7}, 1);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].id, 7);
    }
}

// A picture on a ground of its own, with faint bubbles reaching off its corners and a soft halo, frames its thing alone
// on the disc, where the ground and the bubbles framed the whole picture and left the thing a speck in its middle.
TEST_F(LessonCards, ItsGroundAndFaintShapesFrameNothing) {
    // Cave is only the card here: a marker can be painted with a picture that does not share its
    // name.
    const Bitmap painted = paintLessonCard(repository.root, "e132002099", "Cave", "Fish_Info").picture;
    const float radius = MarkerDesign::discRadius(painted.width(), painted.height());
    // Only the middle row is searched. If no pixel has the colour, `right - left` stays at -1 less
    // the width, which is negative, and the first check below fails.
    int left = painted.width(), right = -1;
    for (int x = 0; x < painted.width(); ++x) {
        const Color pixel = painted.pixel(x, painted.height() / 2);
        if (std::abs(pixel.r - 0xc8 / 255.0f) + std::abs(pixel.b - 0x4e / 255.0f) > 0.03f) continue;
        left = std::min(left, x), right = std::max(right, x);
    }
    EXPECT_GT(right - left, radius) << "the thing is no wider than the disc's radius";
    EXPECT_LT(right - left, 2 * radius) << "the thing runs off the disc";
}

TEST_F(LessonCards, WritesTheCardBesideAndThenOverTheOldOne) {
    const Path file = repository.root / "lessons/e13/e132002099/media/Cave.png";
    // These bytes are no picture, so decoding the file below can only give the card once they have
    // been replaced.
    repository.write("lessons/e13/e132002099/media/Cave.png", "an old card");
    std::ostringstream out, err;
    ASSERT_EQ(run({"e132002099", "Cave", "Cave_Info"}, repository.root, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), file.string() + "\n");
    // Compares decoded pixels, not file bytes, so the test does not depend on how the PNG is
    // compressed.
    const Bitmap written = Bitmap::decode(Files::readBytes(file.string()));
    const Bitmap painted = paintLessonCard(repository.root, "e132002099", "Cave", "Cave_Info").picture;
    // Must stop the test on a difference, since `std::equal` reads as many bytes from `painted` as
    // `written` has.
    ASSERT_EQ(written.byteCount(), painted.byteCount());
    EXPECT_TRUE(std::equal(written.data(), written.data() + written.byteCount(), painted.data()));
    // The file beside the card must have been renamed away, not copied and left.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".writing"));
}

// Each case gets one thing wrong: the lesson, the marker, the picture, what the picture holds, or
// the number of words. A code with "../" in it is refused as an unknown lesson, not followed as a
// path.
TEST_F(LessonCards, RefusesWhatItCannotPaintPlainlyAndWritesNothing) {
    const struct {
        std::vector<std::string> words;
        int status;
        std::string message;
    } cases[] = {
        {{"e132002098", "Cave", "Cave_Info"}, 1, "there is no lesson e132002098"},
        {{"../e132002099", "Cave", "Cave_Info"}, 1, "there is no lesson ../e132002099"},
        {{"e132002099", "Cove", "Cave_Info"}, 1, "the lesson e132002099 has no marker Cove (did you mean \"Cave\"?)"},
        {{"e132002099", "Cave", "Cave_Infos"},
         1,
         "the lesson e132002099 declares no picture Cave_Infos (did you mean \"Cave_Info\"?)"},
        {{"e132002099", "Hut", "Hut_Info"}, 1, "the picture Hut_Info draws nothing of its own"},
        {{"e132002099", "Cave"}, 2, "Usage: velquin-card"},
    };
    for (const auto& [words, status, message] : cases) {
        SCOPED_TRACE(message);
        std::ostringstream out, err;
        EXPECT_EQ(run(words, repository.root, out, err), status);
        // Looks for the message anywhere in the output, so that text around it, as after the start
        // of the usage line, may change.
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(repository.root / "lessons/e13/e132002099/media"));
}

}  // namespace
}  // namespace vq::card
