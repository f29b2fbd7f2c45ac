#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/stand_in/picture.h"
#include "frameworks/manager_kit/media.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m212001051 {
namespace {

using manager_kit::Frax_RotateAnim;

/// The number of the sprite that the image shows: 0 for the resting picture.
int shownSprite(Driver& driver, const String& image) {
    const Ref<Frax_RotateAnim> anim = driver.get<Frax_RotateAnim>(image);
    const Shared<Texture> shown = driver.get<Image>(image)->sprite();
    for (int i = 0; i < anim->animSpr.size(); ++i) {
        if (anim->animSpr[i] == shown) return i;
    }
    return -1;
}

/// The sprites shown at each tick of `step` seconds, from the next one.
List<int> shownEvery(Driver& driver, const String& image, float step, int count) {
    List<int> shown;
    for (int i = 0; i < count; ++i) {
        driver.wait(step);
        shown.add(shownSprite(driver, image));
    }
    return shown;
}

/// Frames, at 60 a second, until the wave shows another sprite.
int framesToNextSprite(Driver& driver) {
    const int before = shownSprite(driver, "Wave");
    int frames = 0;
    while (shownSprite(driver, "Wave") == before && frames < 600) {
        driver.step();
        ++frames;
    }
    return frames;
}

TEST(M212001051, TheWaveRunsFromTheRestingStringAndTheExitLeaves) {
    Driver driver;
    driver.launch("m212001051");
    driver.until("줄을 따라 퍼져 나가는 파동");
    driver.wait(1.0f / 18);  // half a picture: the ticks below fall between two changes
    EXPECT_EQ(shownSprite(driver, "Wave"), 0);

    // Nine pictures: the resting string, then the eight phases of the wave over and over, a ninth of a second each.
    EXPECT_EQ(shownEvery(driver, "Wave", 1.0f / 9, 10), (List<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));

    // Faster from the next picture on; at speed 0 it holds the picture it shows.
    driver.get<Frax_RotateAnim>("Wave")->animSpeed = 2;
    framesToNextSprite(driver);  // the picture already under way keeps its time
    EXPECT_NEAR(framesToNextSprite(driver), 60.0 / 18, 1);
    driver.get<Frax_RotateAnim>("Wave")->animSpeed = 0;
    driver.wait(0.1f);
    const int held = shownSprite(driver, "Wave");
    driver.get<Frax_RotateAnim>("Wave")->animSpeed = 1;
    driver.wait(2);
    EXPECT_EQ(shownSprite(driver, "Wave"), held);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The string's end is held on the post in every picture of the wave and moves up and down along it, where it came
// loose below and above a short post as the wave ran.
TEST(M212001051, TheStringsEndStaysOnThePost) {
    Driver driver;
    driver.launch("m212001051");
    driver.until("Wave");
    for (const Shared<Texture>& sprite : driver.get<Frax_RotateAnim>("Wave")->animSpr) {
        SCOPED_TRACE(sprite->name());
        const Figure *string = nullptr, *post = nullptr;
        for (const Figure& figure : sprite->draw) {
            if (figure.smooth && figure.line.size() > 10) string = &figure;
            if (figure.rect.size() == 4 && figure.rect[3] > figure.rect[2] * 2) post = &figure;
        }
        ASSERT_TRUE(string && post);
        const Vec2 end(string->line[0], string->line[1]);
        const float postRight = post->rect[0] + post->rect[2];
        EXPECT_LE(end.x - postRight, string->width) << "the string starts at the post";
        EXPECT_GT(end.y - post->rect[1], string->width);
        EXPECT_GT(post->rect[1] + post->rect[3] - end.y, string->width);
    }
}

// The catalogue shows the string and its wave as the lesson draws them: the card a wave running along a string from
// its post, the previews the string at rest, the wave running to the right and the red dot going up and down, where
// a breaking sea wave stood for the lesson and the first preview was its words alone, with no picture.
TEST(M212001051, TheCatalogueDrawsTheStringAndItsWave) {
    Driver driver;
    expectDrawnPreviews(driver, "m212001051", 3,
                        {{0, "멈춰 있는 줄"}, {1, "오른쪽으로 퍼지는 파동"}, {2, "위아래로 움직이는 점"}});
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/SC/m212001051");
    EXPECT_TRUE(thumbnail->draw.any([](const Figure& figure) { return figure.smooth && figure.line.size() > 20; }))
        << "the wave";
}

/// The screen pixels that a text's letters, or a graphic's body, span.
Rect drawnArea(const Component& owner) {
    Vec2 low = Screen::size(), high(0, 0);
    for (const DrawnShape& shape : DrawnRecord::of(owner)) {
        const Rect body = shape.body();
        low = Vec2(std::min(low.x, body.x), std::min(low.y, body.y));
        high = Vec2(std::max(high.x, body.max().x), std::max(high.y, body.max().y));
    }
    return high.x > low.x ? Rect::between(low, high) : Rect{};
}

// On a wide phone and a tablet the explanation keeps clear of the card above it, and the card of the heading; the
// wave's pictures say what the red dot does rather than repeat the heading.
TEST(M212001051, TheCardStandsClearOfTheHeadingAndTheExplanation) {
    const auto sizes = {std::pair(2778, 1284), std::pair(1280, 720), std::pair(1024, 768)};
    onEachScreen(sizes, [](Driver& driver, int, int height) {
        driver.launch("m212001051");
        driver.until("Note");
        Sight::lookAgain();
        const float unit = height / 720.0f;
        const Rect heading = drawnArea(*driver.get<Text>("Heading"));
        const Rect card = drawnArea(*driver.get<Image>("Card"));
        const Rect note = drawnArea(*driver.get<Text>("Note"));
        ASSERT_GT(note.height, 0);
        EXPECT_GT(card.y - note.max().y, 16 * unit);
        EXPECT_GT(heading.y - card.max().y, 16 * unit);
    });
    Driver driver;
    driver.launch("m212001051");
    driver.until("Wave");
    const String heading = driver.text("Heading");
    for (const Shared<Texture>& sprite : driver.get<Frax_RotateAnim>("Wave")->animSpr) {
        EXPECT_NE(sprite->caption, heading);
    }
}

// The words on the wave's pictures hold still while the pictures change nine times a second, where each picture said
// what the red dot did in words that were gone before they could be read.
TEST(M212001051, TheWordsOnTheWaveHoldStillAsItRuns) {
    Driver driver;
    driver.launch("m212001051");
    driver.until("Wave");
    const String first = driver.get<Image>("Wave")->sprite()->caption;
    EXPECT_FALSE(first.empty());
    for (int tick = 0; tick < 12; ++tick) {
        driver.wait(1.0f / 18);
        EXPECT_EQ(driver.get<Image>("Wave")->sprite()->caption, first) << "picture " << shownSprite(driver, "Wave");
    }
}

TEST(M212001051, TheBackKeyAsksBeforeLeaving) {
    Driver driver;
    driver.launch("m212001051");
    driver.until("Wave");
    driver.key("back");
    driver.until("학습을 마칠까요?");
    driver.tap("아니요");
    driver.untilHidden("ExitPopup");
    driver.key("back");
    driver.tap("예");
    driver.untilScene("Main");
}

}  // namespace

}  // namespace vq::app::m212001051
