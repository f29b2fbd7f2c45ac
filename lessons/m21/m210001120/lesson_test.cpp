#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/ui/text.h"
#include "frameworks/panel_kit/point_client.h"
#include "frameworks/panel_kit/pupil_test.h"
#include "lessons/m21/m210001120/areas.h"
#include "lessons/m21/m210001120/pieces.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001120 {
namespace {

/// Plays the hunt as a pupil would: by taps on the screen, or by resting the gaze in the viewer.
class M210001120 : public panel_kit::Pupil {
protected:
    Ref<MainController> main() { return driver.get<MainController>("/Main"); }

    void waitSilent() {
        driver.waitFor([&] { return !main()->audioSource->isPlaying(); }, "the narration's end", 60);
    }

    /// Answers the search popup of a hint spot with yes; the proviso icons come.
    void searchHere() {
        driver.until("이곳에서 단서를 찾아볼까요?", 30);
        holdStill();
        choose("네");
    }

    void closeProgress() {
        driver.waitFor([&] { return !shown("Progress"); }, "the progress badge goes", 10);
    }

    void watchVideo() {
        driver.until("다 보았어요", 30);
        EXPECT_TRUE(shown("Area_Hint_Video"));
        choose("다 보았어요");
        EXPECT_EQ(main()->Popup->selectChild(), "Progress");
    }

    /// In the viewer the eyes first rest on the card. The third card stays only while the area's closing narration
    /// plays, which is shorter than that rest: then the end sequence brings the clue list in its place. So the eyes
    /// let it go by itself, and the hand takes it.
    void takeCard(int n) {
        driver.waitFor([&] { return shown(formatText("Card{0}", n)); }, "the card", 30);
        driver.until("단서를 찾았어요!", 10);
        holdStill();
        if (n < 3 || !viewer()) {
            choose("확인");
        } else {
            EXPECT_FALSE(shown("Card3"));
            EXPECT_TRUE(shown("Provisos"));
        }
    }

    /// The whole hunt: the entrance, the three areas with their ten hints, the ghost, and out.
    void hunt() {
        Log::record();
        driver.launch("m210001120");
        // The title and the choice of mode are touched; the viewer comes on with the choice.
        driver.tap("시작하기");
        driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
        driver.waitFor([&] { return shown("Areas/Area0"); }, "the entrance", 10);
        EXPECT_EQ(Stereo::isActive(), viewer());
        EXPECT_EQ(main()->ARMode, viewer());

        // The entrance: the narrated spot, the shaking spot, then the clue list.
        driver.waitFor([&] { return shown("Provisos"); }, "the clue list", 90);
        const Ref<ProvisosController> list = driver.get<ProvisosController>("Provisos");
        EXPECT_FALSE(shown("Provisos Off"));
        holdStill();
        choose("Proviso 1/Go");

        // Area 1: hint 1 by its video at spot 2, hint 2 by its narration at spot 4.
        const Ref<Area1> area1 = driver.get<Area1>("Areas/Area1");
        driver.waitFor([&] { return shown("Areas/Area1"); }, "area 1", 10);
        choose("Next_1");
        choose("Next_1");
        searchHere();
        EXPECT_EQ(list->Provisos["1_1"].status(), 1);
        choose("Icon_Hint1");
        driver.until("🎬 영상 보기", 20);
        choose("🎬 영상 보기");
        watchVideo();
        EXPECT_TRUE(area1->hint1Success());
        EXPECT_EQ(list->Provisos["1_1"].status(), 2);
        closeProgress();
        choose("Next_1");
        choose("Next_1");
        searchHere();
        choose("Icon_Hint2");
        driver.waitFor([&] { return area1->hint2Success(); }, "hint 2 of area 1", 40);
        takeCard(1);
        EXPECT_TRUE(list->area1());

        // Area 2: the table and the screen, each by its video.
        choose("📜 단서 목록");
        choose("Proviso 2/Go");
        const Ref<Area2> area2 = driver.get<Area2>("Areas/Area2");
        driver.waitFor([&] { return shown("Areas/Area2"); }, "area 2", 10);
        choose("Next_2");
        choose("Next_2");
        searchHere();
        choose("Icon_Table");
        watchVideo();
        closeProgress();
        choose("Icon_Screen");
        watchVideo();
        EXPECT_TRUE(area2->hint1Success() && area2->hint2Success());
        takeCard(2);

        // Area 3: hint 1 by its video, hint 5 by its two right choices, hint 6 by its right choice, the others by the
        // spot's narration.
        choose("📜 단서 목록");
        choose("Proviso 3/Go");
        const Ref<Area3> area3 = driver.get<Area3>("Areas/Area3");
        driver.waitFor([&] { return shown("Areas/Area3"); }, "area 3", 10);
        for (int spot = 1; spot <= 13; ++spot) {
            SCOPED_TRACE(formatText("spot {0}", spot));
            choose("Next_3");
            driver.waitFor([&] { return area3->currentSpot() == spot; }, "the next spot", 20);
            const int hint = spot == 2    ? 1
                             : spot == 4  ? 2
                             : spot == 6  ? 3
                             : spot == 9  ? 4
                             : spot == 11 ? 5
                             : spot == 13 ? 6
                                          : 0;
            if (!hint) continue;
            searchHere();
            if (hint == 1) {
                choose("Point1");
                watchVideo();
            } else if (hint == 5) {
                // Each choice's clip follows the spot's narration on the shared source, so both are made while it
                // plays.
                choose("세운 사람");
                EXPECT_FALSE(area3->hint5Success());
                choose("세운 해");
                driver.waitFor([&] { return area3->hint5Success(); }, "hint 5", 20);
            } else if (hint == 6) {
                choose("바위");
            } else {
                waitSilent();
            }
            if (hint < 6) driver.waitFor([&] { return shown("Progress") || !shown("Popup"); }, "the hint recorded", 40);
        }
        driver.waitFor([&] { return area3->hint6Success(); }, "hint 6", 40);
        takeCard(3);
        EXPECT_TRUE(list->area3());

        // The end: the ghost's way opens on the clue list, and area 4 ends with the three buttons.
        // Hint 6 completes twice (its choice and the spot's narration), so the proviso is set twice and the end
        // sequence runs twice; the clue list comes back after the second.
        driver.waitFor([&] { return Log::count("End") >= 2; }, "the second end sequence", 30);
        driver.waitFor([&] { return shown("Provisos") && shown("GoGhost") && !main()->audioSource->isPlaying(); },
                       "the clue list with the ghost", 60);
        choose("👹 도깨비에게 가기");
        driver.waitFor([&] { return shown("Btn_Quit"); }, "the closing buttons", 90);
        holdStill();
        choose("Btn_Quit/Face");
        driver.untilQuit();
    }
};

TEST_P(M210001120, FindsTheTenHintsAndTheThreeProvisosAndLeaves) { hunt(); }

/// The width of a drawing's ink on each row that has some, from the foot up.
List<int> inkWidths(const List<Figure>& drawing, Vec2 size) {
    PictureStandIn alone;
    alone.size = size;
    alone.draw = drawing;
    const Bitmap painted = alone.paint();
    List<int> widths;
    for (int y = 0; y < painted.height(); ++y) {
        int left = painted.width(), right = -1;
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixel(x, y).a > 0.5f) left = std::min(left, x), right = std::max(right, x);
        if (right >= 0) widths.add(right - left + 1);
    }
    return widths;
}

/// A drawing of a seated figure: from the top down, a round head nearly as tall as it is wide, a neck under half as
/// wide, then a body and crossed legs half again as wide as the head.
void expectSeatedFigure(const List<Figure>& drawing, Vec2 size, const String& where) {
    SCOPED_TRACE(where);
    const List<int> widths = inkWidths(drawing, size);
    ASSERT_GT(widths.size(), 60) << "drawn";
    int head = 0, neck = -1;
    for (int row = widths.size() - 1; row >= 0 && neck < 0; --row) {
        head = std::max(head, widths[row]);
        if (widths[row] * 2 < head) neck = row;
    }
    ASSERT_GE(neck, 0) << "a head on a neck";
    EXPECT_GE(widths.size() - 1 - neck, 0.7f * head) << "a round head";
    int body = 0;
    for (int row = 0; row < neck; ++row) body = std::max(body, widths[row]);
    EXPECT_GT(body, 1.5f * head) << "a body wider than the head";
}

/// The pieces, on the shipped scene, by touch up to the entrance.
class M210001120Pieces : public testing::Test {
protected:
    void SetUp() override {
        Log::record();
        driver.launch("m210001120");
        driver.tap("시작하기");
        driver.tap("📱 화면으로 보기");
        driver.waitFor([&] { return driver.find("Areas/Area0")->activeInHierarchy(); }, "the entrance", 10);
    }

    Ref<MainController> main() { return driver.get<MainController>("/Main"); }

    Driver driver;
};

// The main hall's stairs stood as a wooden ladder, and the pagoda's yard and its base as a temple of another land:
// each spot shows a thing of stone built in tiers that narrow upward, as its stairs and its pagoda are.
TEST_F(M210001120Pieces, TheStairsAndThePagodaStandAsStoneTiers) {
    for (const char* spot : {"A1_1", "A3_0", "A3_2"}) {
        const Shared<Texture> picture = Assets::find<Texture>(spot);
        ASSERT_TRUE(picture && picture->landmarks.size() == 1) << spot;
        const Landmark& thing = picture->landmarks[0];
        EXPECT_TRUE(thing.emoji.empty()) << spot << " shows " << thing.emoji;
        const List<int> widths = inkWidths(thing.draw, Vec2(640, 480));
        ASSERT_GT(widths.size(), 100) << spot << " is drawn";
        EXPECT_GT(widths.first(), 1.5f * widths[widths.size() * 3 / 4]) << spot << " narrows upward";
    }
}

// The stone arhats stood as a head of a far island's statues: the spot before them, its close view, the hint video of
// their story and the arhat's popup each show a stone monk seated on his base.
TEST_F(M210001120Pieces, TheArhatIsASeatedStoneMonkWhereverHeShows) {
    for (const char* spot : {"A3_4", "A3_4_zoom"}) {
        const Shared<Texture> picture = Assets::find<Texture>(spot);
        ASSERT_TRUE(picture && picture->landmarks.size() == 1) << spot;
        EXPECT_EQ(picture->landmarks[0].emoji, "") << spot;
        expectSeatedFigure(picture->landmarks[0].draw, Vec2(640, 480), spot);
    }
    const Shared<VideoClip> video = Assets::find<VideoClip>("Hint3_2");
    ASSERT_TRUE(video);
    EXPECT_EQ(video->emoji, "");
    expectSeatedFigure(video->draw, Vec2(640, 360), "the hint video");
    const Ref<Image> picture = driver.get<Image>("Nahaansang/Panel/Picture");
    const Shared<Texture> drawing = picture->sprite();
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->emoji, "");
    expectSeatedFigure(drawing->draw, drawing->paintedSize(), "the popup");
    for (const Ref<Node>& part : picture->node().parent()->children()) EXPECT_NE(part->name(), "Emoji");
}

// The stele before the site stood as a gravestone of today and the Buddha carved in the rock face as a figure sitting
// in meditation on no stone: the stele's spot shows a tall slab on its stone tortoise, under a capstone wider than the
// slab, and the carving's spot a seated Buddha standing out from a great rock, every bit of him on the rock.
TEST_F(M210001120Pieces, TheSteleAndTheRockBuddhaStandInStone) {
    const auto landmark = [](const char* spot) {
        const Shared<Texture> picture = Assets::find<Texture>(spot);
        EXPECT_TRUE(picture && picture->landmarks.size() == 1) << spot;
        if (!picture || picture->landmarks.size() != 1) return List<Figure>();
        EXPECT_EQ(picture->landmarks[0].emoji, "") << spot;
        return picture->landmarks[0].draw;
    };
    const List<int> stele = inkWidths(landmark("A3_11"), Vec2(640, 480));
    ASSERT_GT(stele.size(), 200) << "the stele is drawn";
    int tortoise = 0, capstone = 0;
    for (int row = 0; row < stele.size() / 5; ++row) tortoise = std::max(tortoise, stele[row]);
    for (int row = stele.size() * 17 / 20; row < stele.size(); ++row) capstone = std::max(capstone, stele[row]);
    const int slab = stele[stele.size() / 2];
    EXPECT_GT(tortoise, 2 * slab) << "the tortoise under the slab";
    EXPECT_GT(capstone, slab * 5 / 4) << "the capstone over the slab";

    const List<Figure> carving = landmark("A3_13");
    ASSERT_GT(carving.size(), 4);
    // The rock with its two cracks and the halo cut round his head, and the Buddha himself.
    List<Figure> rock, buddha;
    for (int index = 0; index < carving.size(); ++index) (index < 4 ? rock : buddha).add(carving[index]);
    expectSeatedFigure(buddha, Vec2(640, 480), "the rock's Buddha");
    const auto paint = [](const List<Figure>& drawing) {
        PictureStandIn alone;
        alone.size = Vec2(640, 480);
        alone.draw = drawing;
        return alone.paint();
    };
    const Bitmap stone = paint({rock[0]}), figure = paint(buddha);
    int carved = 0, off = 0;
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            if (figure.pixel(x, y).a < 0.5f) continue;
            ++carved;
            off += stone.pixel(x, y).a < 0.5f;
        }
    }
    EXPECT_GT(carved, 10000);
    EXPECT_EQ(off, 0) << "the Buddha is carved in the rock";
    int rockWidth = 0, buddhaWidth = 0;
    for (const int width : inkWidths({rock[0]}, Vec2(640, 480))) rockWidth = std::max(rockWidth, width);
    for (const int width : inkWidths(buddha, Vec2(640, 480))) buddhaWidth = std::max(buddhaWidth, width);
    EXPECT_GT(rockWidth, buddhaWidth * 3 / 2) << "a great rock about him";
}

// The lecture hall's stone table stood as a tree stump and the yard's stone lantern as a red paper lantern: the spot
// and the hint video of each draw it, the table as a slab on its legs much wider than high, the lantern taller than
// wide with its slender pillar between its base and its roof.
TEST_F(M210001120Pieces, TheLectureHallsTableAndTheYardsLanternStandInStone) {
    for (const auto& [spot, video] : {std::pair{"A2_2", "Hint2_1"}, {"A3_9", "Hint3_4"}}) {
        SCOPED_TRACE(spot);
        const Shared<Texture> picture = Assets::find<Texture>(spot);
        const Shared<VideoClip> clip = Assets::find<VideoClip>(video);
        ASSERT_TRUE(picture && picture->landmarks.size() == 1 && clip);
        EXPECT_EQ(picture->landmarks[0].emoji, "");
        EXPECT_EQ(clip->emoji, "");
        for (const auto& [drawing, size] :
             {std::pair{picture->landmarks[0].draw, Vec2(640, 480)}, {clip->draw, Vec2(640, 360)}}) {
            const List<int> widths = inkWidths(drawing, size);
            ASSERT_GT(widths.size(), 50) << "drawn";
            int widest = 0;
            for (const int width : widths) widest = std::max(widest, width);
            if (String(spot) == "A2_2") {
                EXPECT_GT(widest, 1.5f * widths.size()) << "a table wider than high";
            } else {
                EXPECT_LT(widest, widths.size()) << "a lantern taller than wide";
                EXPECT_LT(3 * widths[widths.size() / 3], widest) << "a slender pillar";
                EXPECT_GT(2 * widths.first(), widest) << "a base";
            }
        }
    }
}

// On a small tablet the words drawn on each clue's card, its number and its name, stood 6 to 9 pixels high as its
// popup showed it: each card now reads at 12 pixels and more there.
TEST_F(M210001120Pieces, OnASmallTabletTheCluesCardsRead) {
    const ScreenSize screen(1024, 600);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        main()->SetPopup(formatText("Card{0}", n));
        driver.until("단서를 찾았어요!", 10);
        Sight::lookAgain();
        const Ref<Image> card = driver.get<Image>(formatText("Card{0}/Panel/Content/Picture", n));
        const Shared<Texture> picture = card->sprite();
        const std::optional<Rect> shown = Sight::screenArea(card->node());
        ASSERT_TRUE(picture && shown);
        const Vec2 size = picture->paintedSize();
        const float scale = std::min(shown->width / size.x, shown->height / size.y);  // the whole card is kept
        List<float> sizes;
        if (const std::optional<TextLayout> caption = picture->cardCaption()) sizes.add(caption->fontSize());
        for (const Figure& figure : picture->draw) {
            if (!figure.text.empty()) sizes.add(figure.size);
        }
        ASSERT_FALSE(sizes.empty());
        for (const float letters : sizes) EXPECT_GE(letters * scale, 12);
    }
}

// The main hall's site and the pagoda's yard stood on the map as a temple of another land, and the lecture hall's site
// as a columned temple of a far land, the hint marks about them on the bare card: the marks now lie on the drawn site,
// on the main hall's foundation stones and its heap of tiles, on the lecture hall's stone table and folding screen,
// and about the pagoda in its yard. The first spot of each, which showed those temples too, shows the site ahead.
TEST(M210001120Map, TheHintMarksLieOnTheDrawnSites) {
    for (const int area : {1, 2, 3}) {
        SCOPED_TRACE(formatText("area {0}", area));
        Driver driver;
        driver.launch("m210001120");
        driver.tap("시작하기");
        driver.tap("📱 화면으로 보기");
        driver.until(formatText("Proviso {0}/Go", area), 90);
        driver.tap(formatText("Proviso {0}/Go", area));
        driver.tap("Btn_Map");
        const String page = formatText("MapPages/Area{0}", area);
        driver.until(page);
        const Shared<Texture> card = driver.get<Image>(page)->sprite();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->emoji, "");
        const Bitmap painted = card->pixels();
        const Color ground = *card->color;
        // The card is fitted whole into its page.
        const Rect shown = *Sight::screenArea(*driver.find(page));
        const float scale = std::min(shown.width / painted.width(), shown.height / painted.height());
        int marks = 0;
        for (const Ref<Node>& mark : driver.find(page)->children()) {
            if (mark->name() == "Buttons") continue;
            ++marks;
            const Vec2 at = (Sight::screenArea(*mark)->center() - shown.center()) / scale;
            // Bitmap rows run from the foot up, as the screen's do.
            const Color under = painted.pixel(int(painted.width() / 2 + at.x), int(painted.height() / 2 + at.y));
            EXPECT_GT(std::abs(under.r - ground.r) + std::abs(under.g - ground.g) + std::abs(under.b - ground.b), 0.08f)
                << mark->name() << " lies on the bare card";
        }
        EXPECT_EQ(marks, area == 3 ? 6 : 2);
        // The area's first spot shows the site ahead as the map does.
        const Shared<Texture> entrance = Assets::find<Texture>(formatText("A{0}_0", area));
        ASSERT_TRUE(entrance && entrance->landmarks.size() == 1);
        EXPECT_EQ(entrance->landmarks[0].emoji, "");
        EXPECT_FALSE(entrance->landmarks[0].draw.empty());
    }
}

// The catalogue's card and the preview of the pagoda's yard show the pagoda and the seated arhat, where a temple of
// another land and a head of a far island's statues stood.
TEST(M210001120, TheCatalogueDrawsThePagodaAndTheArhat) {
    Driver driver;
    expectDrawnPreviews(driver, "m210001120", 4, {{2, "석탑과 나한상의 힌트"}});
    expectDrawnThumbnailNamed("Thumbnail/SO/m210001120", "절터에 숨은 단서 찾기");
}

// A temple of another land stood on the title, at the shaking one-pillar gate, at the last spot, on the third clue's
// card and on the button of the pagoda's base: the gate stands on its two pillars under its tiled roof, the last spot
// shows the site with the hall's platform and the pagoda, the title and the card show the lesson's stone pagoda and
// the button carries its sign.
TEST_F(M210001120Pieces, TheGateTheSiteAndThePagodaAreDrawnWhereATempleOfAnotherLandStood) {
    for (const char* spot : {"A0_1", "A4_1"}) {
        const Shared<Texture> picture = Assets::find<Texture>(spot);
        ASSERT_TRUE(picture && picture->landmarks.size() == 1) << spot;
        EXPECT_EQ(picture->landmarks[0].emoji, "") << spot;
        EXPECT_GT(inkWidths(picture->landmarks[0].draw, Vec2(640, 480)).size(), 150) << spot << " is drawn";
    }
    // The gate's roof spans wider than its pillars stand apart, and below the roof there is room between them.
    const List<int> gate = inkWidths(Assets::find<Texture>("A0_1")->landmarks[0].draw, Vec2(640, 480));
    int roof = 0;
    for (int row = gate.size() * 3 / 4; row < gate.size(); ++row) roof = std::max(roof, gate[row]);
    EXPECT_GT(roof, 1.5f * gate[gate.size() / 4]);
    const auto drawn = [](const Shared<Texture>& picture, const char* where) {
        ASSERT_TRUE(picture) << where;
        EXPECT_EQ(picture->emoji, "") << where;
        EXPECT_GT(picture->draw.size(), 8u) << where;
    };
    drawn(driver.get<Image>("Areas/0/Title/Panel/Picture")->sprite(), "the title");
    drawn(Assets::find<Texture>("Card_3"), "the third clue's card");
    EXPECT_EQ(driver.tree().find("🛕"), String::npos);

    main()->Area3GoSpot(2);
    const Ref<Area3> area = driver.get<Area3>("Areas/Area3");
    driver.waitFor([&] { return area->currentSpot() == 2; }, "spot 2", 10);
    driver.until("이곳에서 단서를 찾아볼까요?", 30);
    driver.tap("네");
    driver.until("Point1", 30);
    EXPECT_EQ(driver.text("Point1"), "기단");
    drawn(driver.get<Image>("Point1/Face/Icon")->sprite(), "the sign of the base's button");
}

TEST_F(M210001120Pieces, ClueListMarksKeepFoundAndTheEndRunsForEachSettingOfTheThirdProviso) {
    const Ref<ProvisosController> list = driver.get<ProvisosController>("Provisos");
    const auto picture = [&](const String& mark) { return list->Provisos[mark].Image->sprite(); };
    list->SetSpotStatus("1_1", 2);
    list->SetSpotStatus("1_1", 1);
    list->SetSpotStatus("1_1", 0);
    EXPECT_EQ(list->Provisos["1_1"].status(), 2);
    EXPECT_EQ(picture("1_1"), list->Success);
    list->SetSpotStatus("1_2", 1);
    list->Reset();
    EXPECT_EQ(list->Provisos["1_1"].status(), 0);
    EXPECT_EQ(picture("1_1"), list->Off);
    EXPECT_EQ(list->Provisos["1_2"].status(), -1);
    EXPECT_EQ(picture("1_2"), list->On) << "a reset mark keeps its picture";

    const int ends = Log::count("End");
    list->setArea1(true);
    list->setArea2(true);
    EXPECT_EQ(Log::count("End"), ends);
    list->setArea3(true);
    list->setArea3(true);
    EXPECT_EQ(Log::count("End"), ends + 2);
    list->setArea3(false);
    EXPECT_EQ(Log::count("End"), ends + 2);
    EXPECT_TRUE(driver.find("GoGhost")->active());

    list->SetSpotStatus("9_9", 1);
    driver.get<MapController>("MapPages")->SetSpotStatus("9_9", true);
    EXPECT_GE(Log::count("9_9"), 4) << "the clue list and each of the three maps tell of the missing mark";
}

TEST_F(M210001120Pieces, SpotChangesOutsideTheListAreRefusedBeforeAnythingStops) {
    const Ref<Area0> area = driver.get<Area0>("Areas/Area0");
    driver.waitFor([&] { return area->currentSpot() == 2; }, "the entrance's third spot", 60);
    const int errors = Log::count("has no spot");
    area->GoSpot(5);
    area->GoSpot(-1);
    area->setCurrentSpot(99);
    main()->Area1GoSpot(5);
    driver.wait(0.2f);
    EXPECT_EQ(area->currentSpot(), 2);
    EXPECT_EQ(main()->Area->selectChild(), "Area0") << "a spot that area 1 lacks leaves the entrance";
    EXPECT_EQ(Log::count("has no spot"), errors + 4);

    area->GoSpot(4);
    driver.waitFor([&] { return area->currentSpot() == 4; }, "the last spot", 5);
    main()->play(main()->endSound);
    area->NextSpot();
    EXPECT_TRUE(main()->audioSource->isPlaying()) << "a refused change stops no sound";
    EXPECT_EQ(Log::count("has no spot after 4"), 1);

    area->dataBase.SpotDatas[3].SpotMod = "Dance";
    area->GoSpot(3);
    driver.wait(0.2f);
    EXPECT_EQ(area->currentSpot(), 3);
    EXPECT_EQ(Log::count("has no spot routine Dance"), 1);
}

TEST_F(M210001120Pieces, SlidesTurnAroundAndAStackWithoutSlidesDoesNothing) {
    driver.until("🧭 둘러보기 안내", 60);
    driver.tap("🧭 둘러보기 안내");
    driver.until("Tutorial_Popup1/Panel/Title", 10);
    const Ref<PopupImageController> slides = driver.get<PopupImageController>("Slides_Stack");
    EXPECT_EQ(slides->child(), 0);
    driver.tap("◀");
    EXPECT_EQ(slides->child(), 0);
    driver.tap("▶");
    driver.tap("▶");
    EXPECT_EQ(slides->child(), 2);
    EXPECT_TRUE(driver.isVisible("Slides_Stack/2"));
    driver.tap("▶");
    EXPECT_EQ(slides->child(), 0);
    driver.wait(5.2f);
    EXPECT_EQ(slides->child(), 1) << "the show goes on by itself";

    const Ref<Node> empty = Node::create("Empty", driver.find("Pictures"));
    empty->add<ChildController>();
    const Ref<PopupImageController> none = empty->add<PopupImageController>();
    none->NextButton();
    driver.wait(0.1f);
    EXPECT_EQ(none->child(), 0);
}

TEST_F(M210001120Pieces, TheFifthHintOfAreaThreeNeedsBothRightChoicesAndTheirAnswerStartsNoSuccess) {
    main()->Area3GoSpot(11);
    const Ref<Area3> area = driver.get<Area3>("Areas/Area3");
    driver.waitFor([&] { return area->currentSpot() == 11; }, "spot 11", 10);
    driver.until("이곳에서 단서를 찾아볼까요?", 10);
    driver.tap("아니요");
    for (const char* hint : {"Hint1Success", "Hint2Success", "Hint3Success", "Hint4Success", "Hint6Success"})
        area->node().send(String("set") + hint, true);
    area->answer1 = area->answer2 = false;
    area->setFindProvisos(true);
    driver.tap("세운 사람");
    driver.wait(0.2f);
    EXPECT_FALSE(area->hint5Success()) << "one right choice leaves the hint open";
    driver.tap("세운 해");
    driver.waitFor([&] { return area->hint5Success(); }, "hint 5", 5);
    driver.wait(4);
    EXPECT_EQ(main()->provisos->area3(), false) << "the answer sets the flag without the area's success";
}

// A hint's button pressed as the spot's narration plays cuts the narration short, and its sign goes with it: it stayed
// on through the area, and lay on the last hint's sign at the last spot (random play, seed 181, 900 s).
TEST_F(M210001120Pieces, AHintPressedDuringTheSpotsNarrationTakesItsSignAway) {
    driver.until("Proviso 1/Go", 90);
    driver.tap("Proviso 3/Go");
    const Ref<Area3> area = driver.get<Area3>("Areas/Area3");
    for (int spot = 1; spot <= 4; ++spot) {
        driver.tap("Next_3");
        driver.waitFor([&] { return area->currentSpot() == spot; }, "the next spot", 20);
    }
    driver.until("이곳에서 단서를 찾아볼까요?", 30);
    driver.tap("네");
    driver.until("Say_2", 5);
    EXPECT_TRUE(driver.isVisible("Skip"));
    driver.tap("Icon_Stonetop");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Say_2")) << "the narration's sign goes with it";
    EXPECT_FALSE(driver.isVisible("Skip")) << "and so does its skip";
    EXPECT_FALSE(area->hint2Success()) << "the narration cut short completes no hint";
    driver.tap("Next_3");
    driver.waitFor([&] { return area->currentSpot() == 5; }, "the next spot", 20);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Say_2"));
}

// A hint's spot left by the map as its narration plays, for the area's entrance: the narration stops with the step
// away, and its sign goes with it. It stayed on at the entrance through the entrance's own narration.
TEST_F(M210001120Pieces, AHintsSpotLeftByTheMapDuringItsNarrationTakesItsSignAway) {
    driver.until("Proviso 1/Go", 90);
    driver.tap("Proviso 3/Go");
    const Ref<Area3> area = driver.get<Area3>("Areas/Area3");
    for (int spot = 1; spot <= 2; ++spot) {
        driver.tap("Next_3");
        driver.waitFor([&] { return area->currentSpot() == spot; }, "the next spot", 20);
    }
    driver.until("이곳에서 단서를 찾아볼까요?", 30);
    driver.tap("네");
    driver.until("Say_1", 5);
    const Shared<AudioClip> narration = area->dataBase.SpotDatas[2].Narration;
    ASSERT_EQ(main()->audioSource->clip(), narration);
    driver.tap("Btn_Map");
    driver.tap("Go_3_0");
    driver.waitFor([&] { return area->currentSpot() == 0; }, "the area's entrance", 10);
    for (int i = 0; i < 3; ++i) {
        driver.wait(0.5f);
        EXPECT_NE(main()->audioSource->clip(), narration) << "the spot's narration stops with the step away";
        EXPECT_FALSE(driver.isVisible("Say_1")) << "the narration's sign goes with it";
    }
    // The entrance's own narration shows its skip, and the signs of no hint.
    EXPECT_TRUE(driver.isVisible("Skip"));
    for (int hint = 2; hint <= 6; ++hint) EXPECT_FALSE(driver.isVisible(formatText("Say_{0}", hint)));
}

TEST_F(M210001120Pieces, ResetReturnsToTheTitleButKeepsTheTutorialAndTheMissionCount) {
    driver.until("🧭 둘러보기 안내", 60);
    driver.tap("🧭 둘러보기 안내");
    const Ref<FloorController> floor = main()->Floor;
    EXPECT_FALSE(floor->TutorialOff->active());
    main()->setMissionCount(3);
    main()->provisos->SetSpotStatus("2_1", 2);
    main()->Reset();
    driver.wait(0.2f);
    EXPECT_EQ(main()->Area->selectChild(), "0");
    EXPECT_TRUE(driver.isVisible("시작하기"));
    EXPECT_TRUE(floor->MapOff->active() && floor->ProvisosOff->active());
    EXPECT_FALSE(floor->TutorialOff->active()) << "the tutorial stays open";
    EXPECT_EQ(main()->missionCount(), 3);
    EXPECT_TRUE(main()->ResetArea1 && main()->ResetArea2 && main()->ResetArea3);
    EXPECT_EQ(main()->provisos->Provisos["2_1"].status(), 0);
}

// The question whether to search a spot came up over the tops of the spot's back and next buttons below it, and its
// foot ran through their words; it now ends above them.
TEST_F(M210001120Pieces, TheSearchQuestionLeavesTheSpotsButtonsClear) {
    driver.until("Proviso 1/Go", 90);
    driver.tap("Proviso 1/Go");
    const Ref<Area1> area = driver.get<Area1>("Areas/Area1");
    for (int spot = 1; spot <= 2; ++spot) {
        driver.tap("Next_1");
        driver.waitFor([&] { return area->currentSpot() == spot; }, "the next spot", 20);
    }
    driver.until("이곳에서 단서를 찾아볼까요?", 30);
    Sight::lookAgain();
    const std::optional<Rect> question = Sight::screenArea(*driver.find("Area1_Spot/Panel"));
    ASSERT_TRUE(question);
    for (const char* button : {"Next_1", "Back_1"}) {
        const std::optional<Rect> place = Sight::screenArea(*driver.find(button));
        ASSERT_TRUE(place) << button;
        EXPECT_GE(question->y, place->max().y) << button;
    }
}

TEST_F(M210001120Pieces, TheHintVideosAlsoStreamFromTheLessonsVideoFolder) {
    const String address = DataClass::VideoURL::Hint3_4();
    EXPECT_TRUE(address.ends_with("/m210001120/Video/Area3_4.mp4")) << address;
    main()->SetPopup("Area_Hint_Video");
    const Ref<VideoController> panel = main()->vdeoController;
    int closed = 0;
    panel->Play(address, {panel.pointer(), [&closed] { ++closed; }}, nullptr);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Area_Hint_Video/Panel/Content/Player");
    driver.waitFor([&] { return player->isPlaying(); }, "the streamed video", 10);
    EXPECT_TRUE(driver.isVisible("Area_Hint_Video/Panel/Content/BG/Image"));
    driver.tap("다 보았어요");
    EXPECT_EQ(closed, 1);
}

// On a small tablet, and in each eye of its viewer, the signs of the spots, the questions of the fifth and sixth hints
// of area 3 and the buttons of the cards and the clue list read all the way through: they stood 8 to 11 pixels high.
TEST_P(M210001120, OnASmallTabletTheHuntsSignsAndQuestionsRead) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    hunt();
}

// On a small tablet the clue list's names and buttons came to under 12 pixels: they are read there now, from the
// entrance into the first area.
TEST_P(M210001120, OnASmallTabletTheClueListIsLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m210001120");
    driver.tap("시작하기");
    driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.waitFor([&] { return shown("Provisos"); }, "the clue list", 90);
    holdStill();
    choose("Proviso 1/Go");
    driver.waitFor([&] { return shown("Areas/Area1"); }, "area 1", 10);
    choose("Next_1");
    // The map's counts of the hints found, above its drawing.
    holdStill();
    choose("🗺️ 지도");
    driver.until("Go_1_2", 10);
    for (int n = 1; n <= 3; ++n) {
        for (const String& name : {formatText("Counts/Count_{0}", n), formatText("Area{0}_Map_Text", n)})
            EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
    }
}

// In each eye of a small tablet's viewer the words of the big map's buttons to the spots of the pagoda's yard read as
// the pupil looks at each: they stood 11 to 12 pixels high.
TEST_P(M210001120, OnASmallTabletTheMapsSpotButtonsRead) {
    const ScreenSize screen(1024, 600);
    driver.launch("m210001120");
    driver.tap("시작하기");
    driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.waitFor([&] { return shown("Provisos"); }, "the clue list", 90);
    holdStill();
    choose("Proviso 3/Go");
    driver.waitFor([&] { return shown("Areas/Area3"); }, "area 3", 10);
    holdStill();
    choose("🗺️ 지도");
    driver.until("Go_3_0", 10);
    for (const Ref<Node>& button : driver.find("MapPages/Area3/Buttons")->children()) {
        const Ref<Text> words = button->find("Text")->get<Text>();
        if (viewer()) driver.gaze(words->node());
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*words), 12) << button->name();
    }
}

// At the entrance the mini-map of the mode chosen shows the entrance's page, where the viewer's stood blank, as its
// page switcher had not woken when the entrance chose its page.
TEST_P(M210001120, TheEntrancesMiniMapShowsItsPage) {
    driver.launch("m210001120");
    driver.tap("시작하기");
    driver.tap(viewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    const char* board = viewer() ? "ARMiniMap/Board" : "MiniMap/Board";
    driver.waitFor([&] { return shown(board); }, "the mini-map", 30);
    EXPECT_TRUE(shown(String(viewer() ? "ARMiniPages" : "MiniPages") + "/Area0")) << "a blank mini-map";
}

INSTANTIATE_TEST_SUITE_P(Modes, M210001120, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Touch"; });

}  // namespace
}  // namespace vq::app::m210001120

namespace vq::app::m210001120 {
namespace {

// In the viewer the controls of each screen must lie wholly within each eye while the head rests, off the line of
// sight there and off where the last screen's target was; the lock on a floor item must leave its text readable, and
// the map's spot buttons its drawing and marks.
TEST(M210001120Viewer, TheControlsOfEachScreenLieWithinEachEyeAtTheRestingHead) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m210001120");
    driver.tap("시작하기");
    driver.tap("🥽 VR 기기로 보기");
    ASSERT_TRUE(Stereo::isActive());

    const auto shapesOf = [](Node& node) {
        std::vector<DrawnShape> shapes;
        for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                if (shape.eye != Eye::None && shape.alpha > 0.05f) shapes.push_back(shape);
            }
        }
        return shapes;
    };
    // Where in each eye the gaze rested to choose this control, the last time the screen was looked at.
    const auto middlesOf = [&](const char* name) {
        std::map<Eye, Vec2> middles;
        for (const DrawnShape& shape : shapesOf(*driver.find(name))) {
            if (!middles.contains(shape.eye)) middles[shape.eye] = shape.whole.center();
        }
        return middles;
    };
    // Each named control: drawn in both eyes and inside each; what of it the gaze can choose lies neither under the
    // middle of either eye nor, when the last screen's target is given, where that was.
    const auto expectWithinEyes = [&](std::initializer_list<const char*> names, const String& screen,
                                      const std::map<Eye, Vec2>& lastTarget = {}) {
        SCOPED_TRACE(screen);
        Stereo::recenter();
        driver.wait(0.2f);
        Sight::lookAgain();
        for (const char* name : names) {
            const Ref<Node> node = driver.find(name);
            std::set<Eye> eyes;
            for (const DrawnShape& shape : shapesOf(*node)) {
                eyes.insert(shape.eye);
                const Rect& eye = shape.picture;
                const Rect& whole = shape.whole;
                EXPECT_TRUE(whole.x >= eye.x - 2 && whole.y >= eye.y - 2 &&
                            whole.x + whole.width <= eye.x + eye.width + 2 &&
                            whole.y + whole.height <= eye.y + eye.height + 2)
                    << node->path() << " runs past the edge of the " << (shape.eye == Eye::Left ? "left" : "right")
                    << " eye";
                if (!shape.owner->node().getInParent<panel_kit::PointClient>()) continue;
                EXPECT_FALSE(whole.contains(eye.center())) << node->path() << " lies on the line of sight";
                const auto last = lastTarget.find(shape.eye);
                if (last != lastTarget.end())
                    EXPECT_FALSE(whole.contains(last->second)) << node->path() << " lies where the last target was";
            }
            EXPECT_EQ(eyes.size(), 2u) << node->path() << " is not seen by both eyes";
        }
    };

    driver.waitFor([&] { return driver.find("Provisos")->activeInHierarchy(); }, "the clue list", 90);
    driver.wait(1);
    expectWithinEyes({"Proviso 1/Go", "Proviso 3/Go", "Btn_ProvisosClose", "FloorMenu", "ARMiniMap/Board"},
                     "the clue list");
    // The lock of the guide's item lies beside its caption.
    for (const DrawnShape& lock : shapesOf(*driver.find("Tutorial Off/Lock"))) {
        for (const DrawnShape& text : shapesOf(*driver.find("Btn_Tutorial"))) {
            if (text.eye != lock.eye || !text.owner.as<Text>()) continue;
            EXPECT_FALSE(lock.whole.overlaps(text.whole)) << "the lock lies on the guide's caption";
        }
    }

    driver.tap("Proviso 1/Go");
    driver.waitFor([&] { return driver.find("Areas/Area1")->activeInHierarchy(); }, "area 1", 10);
    driver.until("Next_1", 20);
    driver.tap("Next_1");
    driver.until("Back_1", 20);
    driver.wait(1);
    expectWithinEyes({"Next_1", "Back_1", "FloorMenu", "ARMiniMap/Board"}, "the second spot of area 1");
    driver.tap("📜 단서 목록");
    driver.until("Btn_ProvisosClose", 10);
    expectWithinEyes({"Btn_ProvisosClose", "Proviso 3/Go"}, "the clue list from the floor");

    // Area 3 skips its narrations, and its fourth spot zooms.
    driver.tap("Proviso 3/Go");
    driver.until("Skip", 20);
    expectWithinEyes({"Skip", "FloorMenu", "ARMiniMap/Board"}, "a narration of area 3");
    const std::map<Eye, Vec2> mapItem = middlesOf("Btn_Map");
    ASSERT_EQ(mapItem.size(), 2u);
    driver.tap("🗺️ 지도");
    driver.until("Go_3_4", 10);
    expectWithinEyes({"MapPages/Area3", "Btn_MapClose"}, "the map", mapItem);
    // The drawing of the area, its marks and its spot buttons each lie whole and apart: the marks on the drawing, the
    // buttons off it.
    {
        SCOPED_TRACE("the map");
        const Ref<Node> page = driver.find("MapPages/Area3");
        const std::vector<DrawnShape> drawing = DrawnRecord::of(*page->get<Image>());
        ASSERT_EQ(drawing.size(), 2u);
        std::vector<DrawnShape> marks, buttons;
        for (const Ref<Node>& child : page->children()) {
            for (const DrawnShape& shape : shapesOf(*child))
                (child->name() == "Buttons" ? buttons : marks).push_back(shape);
        }
        ASSERT_FALSE(buttons.empty());
        ASSERT_FALSE(marks.empty());
        const auto within = [](const Rect& inner, const Rect& outer) {
            return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
                   inner.y + inner.height <= outer.y + outer.height;
        };
        for (const DrawnShape& map : drawing) {
            for (const DrawnShape& mark : marks) {
                if (mark.eye == map.eye && mark.owner->node().name() != "Found")
                    EXPECT_TRUE(within(mark.whole, map.whole)) << mark.owner->node().path() << " lies off the drawing";
            }
            for (const DrawnShape& button : buttons) {
                if (button.eye != map.eye) continue;
                EXPECT_FALSE(button.whole.overlaps(map.whole)) << button.owner->node().path() << " lies on the drawing";
                for (const DrawnShape& mark : marks) {
                    if (mark.eye == map.eye)
                        EXPECT_FALSE(button.whole.overlaps(mark.whole))
                            << button.owner->node().path() << " lies on " << mark.owner->node().path();
                }
            }
        }
    }
    driver.tap("Go_3_4");
    driver.until("이곳에서 단서를 찾아볼까요?", 30);
    expectWithinEyes({"Btn_Yes_3", "Btn_No_3"}, "the question of the search");
    driver.tap("네");
    driver.until("Zoom_In", 20);
    expectWithinEyes({"Zoom_In", "Back_3", "Point2", "Icon_Stonetop", "Icon_Tack", "Icon_Tape"},
                     "the fourth spot of area 3");
    driver.tap("Zoom_In");
    driver.until("Zoom_Out", 20);
    expectWithinEyes({"Zoom_Out", "Back_3"}, "the fourth spot of area 3, near");

    // The ghost's yard, as its way from the clue list leads there.
    driver.get<MainController>("/Main")->SetArea("Area4");
    driver.until("Btn_Quit", 90);
    expectWithinEyes({"Btn_Again", "Btn_Quit", "Btn_List"}, "the ghost's yard");
}

// Random play looked down at the floor menu while the badge of a hint found showed: its menu buttons lay half under
// the badge, which took the touches meant for them.
TEST(M210001120Play, TheBadgeOfAHintFoundLeavesTheFloorMenuToTheTouch) {
    replayRandomPlay("m210001120", {.seed = 252, .seconds = 490});
}

// On a small tablet random play read words aslant that stood under 12 pixels high as the pupil turned to them: the
// floor menu's buttons below the view (11) and the guide's close button (just under 12) with seed 1; the map's counts
// above its drawing (11 to 12) and the outer choices of the stone's question, all five in one row (10 to 11), with
// seed 3; the carving's question and its third answer (10 to 11) with seed 6.
TEST(M210001120Play, OnASmallTabletTheWordsReadAsideRead) {
    const ScreenSize screen(1024, 600);
    for (const auto& [seed, seconds] : {std::pair{1u, 120.0f}, {3u, 400.0f}, {6u, 500.0f}}) {
        SCOPED_TRACE(seed);
        replayRandomPlay("m210001120", {.seed = seed, .seconds = seconds, .letters = true});
    }
}

}  // namespace
// From 4:3 to 21:9 the tour guide's page dots stand between its slides and its buttons, as they lay half under the
// close button once hung below the slides.
TEST(M210001120, TheGuidesPageDotsStandAboveItsButtons) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001120");
        driver.tap("시작하기");
        driver.tap("📱 화면으로 보기");
        driver.until("🧭 둘러보기 안내", 60);
        driver.tap("🧭 둘러보기 안내");
        driver.until("Tutorial_Popup1/Panel/Title", 10);
        const Rect dots = *Sight::screenArea(*driver.find("Pictures/Slides"));
        const Rect slides = *Sight::screenArea(*driver.find("Slides_Stack"));
        for (const char* button : {"Btn_Prev", "Btn_TutorialClose", "Btn_Next"}) {
            const Rect below = *Sight::screenArea(*driver.find(button));
            EXPECT_GT(dots.y, below.y + below.height) << button << " at " << width << " x " << height;
        }
        EXPECT_LE(dots.y + dots.height, slides.y) << width << " x " << height;
    }
}

}  // namespace vq::app::m210001120
