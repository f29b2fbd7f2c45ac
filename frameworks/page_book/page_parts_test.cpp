/*
 * Drives the page, narration and label parts in a scene that the fixture builds afresh from one
 * text for each of its tests. A test looks objects up by the names in that text, calls their
 * methods and lets the driver pass time or a single frame before it reads the result. The waits
 * lie a little before or after the moment something is due, so a changed delay or fade in the
 * parts can upset them. The test of a reading's decimals needs no scene and calls its object
 * directly.
 */
#include <gtest/gtest.h>

#include "frameworks/page_book/page_parts.h"
#include "frameworks/page_book/scripting.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

class PageParts : public testing::Test {
protected:
    void SetUp() override {
        // The tests lean on details here: the book has two pages, so page 1 is the last; Reading
        // has min equal to max, so its random value is known to be 72; Bubble and Voices start
        // hidden, so showing them is what sets them off.
        driver.scene(R"(
- assets: {AudioClip: {One: {text: 하나, length: 1}, Two: {text: 둘, length: 1}, Ding: {tone: 880, length: 0.5}}, Texture: {Right: {size: [8, 8], color: "#00ff00"}}}
- Camera: {tag: MainCamera, Camera: {}}
- Point: {position: [0, 0, 10]}
- UI:
    use: theme/canvas
    CanvasScaler: {referenceResolution: [1920, 1080]}
    children:
      - Book:
          anchor: fill
          PageManager: {goHomeBtn: ~, startPage: 0, followsMarker: false, controlPanel: ~, tContent: ~, plainExtents: true}
          children:
            - Menu: {anchor: fill, CanvasGroup: {}, PageInfo: {pageType: 0, go3D: ~}}
            - Blood:
                anchor: fill
                CanvasGroup: {}
                NarratedPage: {pageType: 1, go3D: ~, audio: BloodVoice, startsOver: true, listStep: [First, Second]}
                children:
                  - BloodVoice: {AudioSource: {clip: Ding}}
                  - First: {CanvasGroup: {}}
                  - Second: {CanvasGroup: {}}
      - Box: {size: [100, 40], ImgBox: {tPosition: Point}}
      - Reading: {use: theme/label, anchor: top, size: [200, 60], TextRandom: {format: "{0}회", min: 72, max: 72}}
      - Ask: {use: theme/button, text: 정답 보기}
      - Bubble:
          active: false
          Image: {}
          CanvasGroup: {}
          AudioSource: {}
          Scripting: {PlayOnAwake: false, fadesGroup: true, everyLine: true, scriptType: Answer, goBtn: Ask, sptAnswer: Right, listMessage: [], listAudio: []}
          children: [{Caption: {use: theme/label}}]
      - Voices:
          AudioSource: {clip: One}
          SoundEnablePlay: {listAudio: [], listVoice: [Speech]}
          active: false
      - Speech: {use: theme/label, text: 말풍선, active: false})",
                     {"page_book"});
        driver.wait(0.5f);
    }

    Driver driver;
};

TEST(PagePartsReading, ARandomReadingIsCutNotRounded) {
    TextRandom reading;
    reading.format = "{0}";
    // 73.46 at one decimal tells cutting from rounding, which would give 73.5. Likewise 73.9 gives
    // 73 and not 74 at none, and -1 cuts down to whole tens.
    const std::tuple<int, float, String> cases[] = {{1, 73.46f, "73.4"}, {0, 73.9f, "73"}, {-1, 73.9f, "70"}};
    for (const auto& [decimals, value, shown] : cases) {
        reading.roundNumber = decimals;
        EXPECT_EQ(reading.reading(value), shown) << decimals;
    }
}

TEST_F(PageParts, ANarratedPageSpeaksHalfASecondAfterItStartsAndStartsOverEachTime) {
    const Ref<PageManager> book = PageManager::Instance();
    book->SetPage(1);
    const Ref<AudioSource> voice = driver.get<AudioSource>("BloodVoice");
    driver.wait(0.3f);
    // The two waits add up to 0.6 s, on either side of the half second. Ding lasts 0.5 s, so it
    // still sounds at the second check.
    EXPECT_FALSE(voice->isPlaying());
    driver.wait(0.3f);
    EXPECT_TRUE(voice->isPlaying());
    const Ref<NarratedPage> page = driver.get<NarratedPage>("Blood");
    EXPECT_TRUE(page->needInit);
    page->NextStep();
    // The page is asked for while it already shows; with `startsOver` set in the scene this counts
    // as a new visit, back at step 0.
    book->SetPage(1);
    EXPECT_EQ(page->nStep, 0);
    EXPECT_EQ(book->GetPage(), Ref<PageInfo>(page));
}

TEST_F(PageParts, PlayingAllHandsOverPageByPageAndEndsAfterTheLastOrAtHome) {
    const Ref<PageManager> book = PageManager::Instance();
    book->relayFirst = 0;
    book->BtnPlayAll();
    EXPECT_TRUE(book->relay);
    EXPECT_EQ(book->curPage, 0);
    book->RelayNext(0);
    EXPECT_EQ(book->curPage, 1);
    // Page 1 has no follower, so the hand-over ends the run and leaves the page where it is.
    book->RelayNext(1);
    EXPECT_FALSE(book->relay) << "the run is over after the last page";
    EXPECT_EQ(book->curPage, 1);
    book->SetPage(0);
    book->RelayNext(0);
    EXPECT_EQ(book->curPage, 0) << "a later visit hands over to nothing";

    // This second run is broken off by the home button instead of reaching the last page.
    book->BtnPlayAll();
    PublicUI::Instance()->BtnHome();
    EXPECT_FALSE(book->relay);
}

TEST_F(PageParts, AtTheEndOfTheFrameOnlyThePageLastAskedForIsInitialised) {
    const Ref<PageManager> book = PageManager::Instance();
    book->initsAtEndOfFrame = true;
    const Ref<NarratedPage> blood = driver.get<NarratedPage>("Blood");
    int inits = 0;
    blood->onInit.add([&] { ++inits; });
    book->SetPage(1);
    // Both requests fall within one frame, and page 0 is the one that stands when it ends.
    book->SetPage(0);
    // Longer than the page's half-second delay, so a voice started by the dropped request would be
    // sounding by now.
    driver.wait(0.7f);
    EXPECT_EQ(inits, 0);
    EXPECT_FALSE(driver.get<AudioSource>("BloodVoice")->isPlaying());
    book->SetPage(1);
    EXPECT_EQ(inits, 0) << "not before the frame ends";
    driver.step();
    EXPECT_EQ(inits, 1);
}

TEST_F(PageParts, ALabelBoxFollowsItsPointAndAReadingChangesOnceASecond) {
    const Vec3 box = driver.find("Box")->localPosition();
    EXPECT_NEAR(box.x, 0, 0.5f);
    EXPECT_NEAR(box.y, 0, 0.5f);
    // The point began straight ahead, which put the box at the canvas's middle; two units to the
    // right must carry it along.
    driver.find("Point")->setPosition(Vec3(0, 0, 10) + Vec3::right * 2);
    driver.step();
    EXPECT_GT(driver.find("Box")->localPosition().x, 10);
    EXPECT_EQ(driver.text("Reading"), "72회");

    // At 30 up and 10 ahead the point lies some 72 degrees above the horizontal, well out of view.
    driver.find("Point")->setPosition(Vec3(2, 30, 10));
    driver.step();
    const std::array<Vec3, 4> shown = UiRect::of(*driver.find("Box")).worldCorners();
    const std::array<Vec3, 4> canvas = UiRect::of(*driver.find("UI")).worldCorners();
    EXPECT_NEAR(shown[1].y, canvas[1].y, 0.5f) << "a point above the view keeps the box at the top edge";
    EXPECT_GT(driver.find("Box")->localPosition().x, 10) << "and the box still beside it";

    const Ref<TextRandom> reading = driver.get<TextRandom>("Reading");
    // One step is much shorter than the second between readings, so the new text has not waited
    // for the next regular change.
    reading->SetMinMax(90, 90);
    driver.step();
    EXPECT_EQ(driver.text("Reading"), "90회") << "a new range shows at once";
}

TEST_F(PageParts, AnAnswerBubbleRevealsItsAnswerAndClosesWhenAsked) {
    const Ref<Scripting> bubble = driver.get<Scripting>("Bubble");
    int completed = 0;
    // The first pass lets the narration end by itself, the second closes it midway.
    for (int time = 0; time < 2; ++time) {
        // Showing the bubble hid this button in the pass before, so it is brought back to prove
        // that it is hidden again.
        driver.find("Ask")->show();
        bubble->Play({"정답은 심장이에요", "피를 온몸으로 보내요", "조용한 줄"},
                     {driver.get<AudioSource>("Voices")->clip(), driver.get<AudioSource>("Voices")->clip()},
                     [&] { ++completed; });
        driver.wait(0.3f);
        EXPECT_FALSE(driver.find("Ask")->active());
        EXPECT_EQ(driver.get<Image>("Bubble")->sprite()->name(), "Right");
        EXPECT_TRUE(bubble->isRunning);
        if (time == 0) {
            // Each one-second clip is followed by 0.2 s, so the third line comes up at about 2.4
            // s; this check falls at 2.8 s. The end follows at about 3.6 s and the fade by 3.8 s,
            // before the next wait is over at 4.3 s.
            driver.wait(2.5f);
            EXPECT_EQ(driver.text("Caption"), "조용한 줄") << "a line without a clip still shows";
            driver.wait(1.5f);
        } else {
            bubble->BtnClose();
            EXPECT_FALSE(driver.get<AudioSource>("Bubble")->isPlaying());
            // The sound stops at once, but the object goes inactive only after its 0.2 s fade.
            driver.wait(0.5f);
        }
        EXPECT_FALSE(bubble->isRunning);
        EXPECT_FALSE(driver.find("Bubble")->active());
    }
    // `Play` adds its listener and removes none: the first run raises one, the second run raises
    // both, three in all.
    EXPECT_EQ(completed, 1 + 2) << "the first listener stays for the second run";
}

TEST_F(PageParts, ShownSoundsPlayInTurnWithTheirBubbles) {
    driver.find("Voices")->show();
    driver.wait(0.2f);
    EXPECT_TRUE(driver.get<AudioSource>("Voices")->isPlaying()) << "an empty list plays the object's own sound";
    EXPECT_TRUE(driver.isVisible("Speech"));
    // The clip lasts one second, so at 2.4 s the bubble must have gone with it.
    driver.wait(2.2f);
    EXPECT_FALSE(driver.find("Speech")->active());
}

}  // namespace
}  // namespace vq::app
