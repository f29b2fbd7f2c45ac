#include <gtest/gtest.h>

#include <tuple>

#include "frameworks/marker_kit/card_test.h"
#include "lessons/m21/m210002050/stamp_map.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m210002050 {

namespace {

constexpr int festivalRegions[7] = {0, 4, 7, 12, 19, 24, 25};
constexpr int itemRegions[7] = {0, 5, 11, 18, 25, 31, 34};

int regionOf(const int (&bounds)[7], int stamp) {
    int region = 0;
    while (stamp >= bounds[region + 1]) ++region;
    return region;
}

/// A festival of a region's list: the activity it opens (empty for an info panel), how many touches end it, its
/// stamps.
struct Spot {
    const char* activity;
    int touches;
    std::vector<int> stamps;
};

// In the order of the regions' lists.
const std::vector<std::vector<Spot>> spots = {
    {{"1", 5, {0, 1}}, {"7", 2, {2}}, {"2", 5, {3}}},
    {{"", 0, {4}}, {"3", 3, {5}}, {"", 0, {6}}},
    {{"", 0, {7}}, {"11", 1, {8}}, {"8", 1, {9}}, {"4", 5, {10}}, {"", 0, {11}}},
    {{"", 0, {12}}, {"", 0, {13}}, {"", 0, {14}}, {"10", 3, {15}}, {"5", 0, {16, 17}}, {"9", 1, {16}}, {"6", 1, {18}}},
    {{"", 0, {19}}, {"", 0, {20}}, {"", 0, {21, 22}}, {"", 0, {23}}},
    {{"", 0, {24}}},
};

/// What is shown by a drawing shows one drawing and not the jar of another land that once stood for it.
void expectOneDrawnPictureWithoutTheJar(Driver& driver, const String& name) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(driver.isVisible(name));
    EXPECT_FALSE(contains(driver.text(name), "🏺"));
    int drawn = 0;
    for (const Ref<Node>& part : driver.find(name)->descendants()) {
        const Ref<Image> picture = part->get<Image>();
        drawn += picture && picture->sprite() && !picture->sprite()->draw.empty() && driver.isVisible(*part);
    }
    EXPECT_EQ(drawn, 1) << "a drawing";
}

class StampTour {
public:
    explicit StampTour(Driver& driver) : driver(driver), manager(driver.get<Mgr_m210002050>("Manager")) {}

    void start(const char* name) {
        driver.tap("NameField");
        driver.type(name);
        driver.tap("여행 시작하기");
    }

    /// Rings the bell only while the ring is small, as the pupil is asked to.
    void ringBell() {
        const Ref<Node> ring = driver.find("Ring");
        driver.waitFor([&] { return ring->localScale().x < 0.7f; }, "a small ring");
        driver.tap("Target_1");
    }

    void touchTarget(const String& activity, int touches) {
        for (int touch = 0; touch < touches; ++touch) {
            if (activity == "1") {
                ringBell();
            } else {
                driver.tap("Target_" + activity);
            }
        }
    }

    /// Presses a stamp button, then checks both views of its region's gauges and lets a completion popup come and go.
    void stamp(const String& button, bool item, int stamp) {
        driver.tap(button);
        const int region = regionOf(item ? itemRegions : festivalRegions, stamp);
        const auto& bounds = item ? itemRegions : festivalRegions;
        const int count = bounds[region + 1] - bounds[region];
        int on = 0;
        for (int each = bounds[region]; each < bounds[region + 1]; ++each) {
            on += driver.find(formatText(item ? "ItemStampOn_{0}" : "StampOn_{0}", each))->active();
        }
        for (const char* view : {"1", "2"}) {
            const String gauge = formatText("{0}Fill{1}_{2}", item ? "I" : "F", view, region);
            EXPECT_NEAR(driver.get<Image>(gauge)->fillAmount(), float(on) / float(count), 1e-4f) << gauge;
        }
        driver.wait(1.6f);
        if (on == count) {
            ++regionsDone;
            EXPECT_TRUE(driver.isVisible("RegionDone")) << button;
            driver.tap("Btn_RegionDone");
        } else {
            EXPECT_FALSE(driver.isVisible("RegionDone")) << button;
        }
    }

    void playFestival(int region, int index, const Spot& spot) {
        if (!driver.isVisible(formatText("RegionList_F_{0}", region))) driver.tap(formatText("FestLayer_{0}", region));
        driver.tap(formatText("Spot_{0}_{1}", region, index));
        const String activity = spot.activity;
        if (activity.empty()) {
            for (int each : spot.stamps) stamp(formatText("StampBtn_i_{0}", each), false, each);
            const int info = spot.stamps[0] <= 14   ? spot.stamps[0] - 1
                             : spot.stamps[0] <= 21 ? spot.stamps[0] - 2
                                                    : spot.stamps[0] - 3;
            // A region that this stamp completed has closed the panel already.
            if (driver.isVisible(formatText("FestInfo_{0}", info))) driver.tap(formatText("Btn_InfoClose_{0}", info));
            return;
        }
        if (activity == "5") {  // the lantern festival offers two activities
            for (const char* part : {"5_1", "5_2"}) {
                if (String(part) == "5_2") {
                    driver.tap(formatText("FestLayer_{0}", region));
                    driver.tap(formatText("Spot_{0}_{1}", region, index));
                }
                EXPECT_TRUE(driver.isVisible("Act_5"));
                driver.tap(String(part) == "5_1" ? "Btn_Lantern" : "Btn_Fireworks");
                EXPECT_FALSE(driver.isVisible("Act_5"));
                const int each = String(part) == "5_1" ? 16 : 17;
                touchTarget(part, 1);
                stamp(formatText("StampBtn_{0}_{1}", part, each), false, each);
                driver.tap(formatText("Btn_Back_{0}", part));
            }
            return;
        }
        EXPECT_EQ(manager->m_objMapUI->localScale(), Vec3::zero) << activity;  // the map steps aside
        touchTarget(activity, spot.touches - 1);
        EXPECT_FALSE(driver.isVisible("Done_" + activity));
        touchTarget(activity, 1);
        EXPECT_TRUE(driver.isVisible("Done_" + activity));
        const bool replay = driver.isVisible("ReplayNote_" + activity);
        EXPECT_EQ(replay, activity == "9");  // its lantern stamp came with the lantern festival
        if (!replay) {
            for (int each : spot.stamps) stamp(formatText("StampBtn_{0}_{1}", activity, each), false, each);
        }
        driver.tap("Btn_Back_" + activity);
        EXPECT_EQ(manager->m_objMapUI->localScale(), Vec3(0.04f, 0.04f, 0));
        EXPECT_EQ(manager->m_objMap->localScale(), Vec3::one);
    }

    void visitItems(int region) {
        driver.tap("Btn_TabItem");
        for (int item = itemRegions[region]; item < itemRegions[region + 1]; ++item) {
            if (!driver.isVisible(formatText("RegionList_I_{0}", region)))
                driver.tap(formatText("ItemLayer_{0}", region));
            driver.tap(formatText("Item_{0}", item));
            EXPECT_TRUE(driver.isVisible(formatText("ItemInfo_{0}", item)));
            stamp(formatText("StampBtnItem_{0}", item), true, item);
            if (driver.isVisible(formatText("ItemInfo_{0}", item))) driver.tap(formatText("Btn_ItemClose_{0}", item));
        }
        driver.tap(formatText("RegionList_I_{0}/Window/Btn_Close", region));
        driver.tap("Btn_TabFestival");
    }

    Driver& driver;
    Ref<Mgr_m210002050> manager;
    int regionsDone = 0;
};

}  // namespace

TEST(M210002050, EveryStampFillsItsRegionAndTheFinalPopupComesWhenAllAreStamped) {
    Driver driver;
    driver.launch("m210002050");
    StampTour tour(driver);
    tour.start("김하늘");
    EXPECT_EQ(driver.text("NameLabel"), "김하늘");

    for (int region = 0; region < 6; ++region) {
        tour.visitItems(region);
        EXPECT_TRUE(driver.find(formatText("ItemMainMap_{0}", region))->active());
        for (int index = 0; index < int(spots[region].size()); ++index) {
            tour.playFestival(region, index, spots[region][index]);
        }
        if (driver.isVisible(formatText("RegionList_F_{0}", region))) {
            driver.tap(formatText("RegionList_F_{0}/Window/Btn_Close", region));
        }
        EXPECT_TRUE(driver.find(formatText("FTotal1_{0}", region))->active()) << region;
        EXPECT_TRUE(driver.find(formatText("FTotal2_{0}", region))->active()) << region;
    }
    EXPECT_EQ(tour.regionsDone, 12);
    // Each region's mark keeps to one line within its card, the narrowest and the lowest too.
    for (int region = 0; region < 6; ++region) {
        const Ref<Node> mark = driver.find(formatText("FTotal1_{0}", region));
        EXPECT_EQ(mark->getInChildren<Text>()->layout().lines().size(), 1u) << region;
        const std::optional<Rect> on = Sight::screenArea(*mark),
                                  card = Sight::screenArea(*driver.find(formatText("Card_{0}", region)));
        ASSERT_TRUE(on && card) << region;
        const Rect within = on->intersection(*card);
        EXPECT_NEAR(within.width * within.height, on->width * on->height, on->width)
            << "the mark of region " << region << " runs past its card";
    }
    for (int check = 0; check < 25; ++check) {
        EXPECT_TRUE(driver.find(formatText("MapCheck_{0}", check))->active()) << check;
    }
    EXPECT_TRUE(tour.manager->m_bCheck1);
    EXPECT_TRUE(tour.manager->m_bCheck2);

    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("AllDone"));
    EXPECT_EQ(tour.manager->m_objMap->localScale(), Vec3::zero);
    driver.tap("Btn_AllDone");
    EXPECT_EQ(tour.manager->m_objMap->localScale(), Vec3::one);
    EXPECT_FALSE(driver.isVisible("AllDone"));

    driver.tap("Btn_Book");
    EXPECT_TRUE(driver.isVisible("StampOn_24"));
    driver.tap("Btn_BookClose");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::m210002050

namespace vq::app::m210002050 {

TEST(M210002050, TheRockStageCountsItsTouchesAndARingRungTooEarlyMisses) {
    Driver driver;
    driver.launch("m210002050");
    driver.tap("여행 시작하기");
    const auto manager = driver.get<Mgr_m210002050>("Manager");
    const Ref<Animator> band = driver.get<Animator>("Band");

    driver.tap("FestLayer_0");
    driver.tap("Spot_0_2");
    for (int touch = 1; touch <= 5; ++touch) {
        driver.tap("Target_2");
        driver.step();
        EXPECT_TRUE(band->state().isName(formatText("{0}Touch", touch))) << touch;
    }
    EXPECT_TRUE(driver.isVisible("StampBtn_2_3"));
    EXPECT_EQ(manager->touches(Mgr_m210002050::F2), 0);
    driver.tap("Btn_Back_2");  // left without its stamp: the next visit is a first visit again
    driver.tap("FestLayer_0");
    driver.tap("Spot_0_2");
    EXPECT_FALSE(driver.isVisible("ReplayNote_2"));
    driver.tap("Target_2");
    driver.step();
    EXPECT_TRUE(band->state().isName("1Touch"));
    driver.tap("Btn_Back_2");

    // A half-rung bell keeps its count for the next visit; a touch while the ring is wide only misses.
    driver.tap("FestLayer_0");
    driver.tap("Spot_0_0");
    const Ref<Node> ring = driver.find("Ring");
    driver.waitFor([&] { return ring->localScale().x > 1.1f; }, "a wide ring");
    driver.tap("Target_1");
    EXPECT_TRUE(driver.isVisible("MissHint"));
    EXPECT_EQ(manager->touches(Mgr_m210002050::F1), 0);
    driver.waitFor([&] { return ring->localScale().x < 0.7f; }, "a small ring");
    driver.tap("Target_1");
    EXPECT_FALSE(driver.isVisible("MissHint"));
    EXPECT_EQ(manager->touches(Mgr_m210002050::F1), 1);
    driver.tap("Btn_Back_1");
    EXPECT_EQ(manager->touches(Mgr_m210002050::F1), 1);

    // Exactly 0.8 counts as too wide.
    const auto check = driver.get<BtnCheckTouch_m210002050>("Target_1");
    driver.get<Animator>("Ring")->setEnabled(false);
    ring->setLocalScale({0.8f, 0.8f, 1});
    check->Check();
    EXPECT_EQ(manager->touches(Mgr_m210002050::F1), 1);
}

TEST(M210002050, AfterAResetARegionCompletesAgainButAnItemRegionShowsNoSecondPopup) {
    Driver driver;
    driver.launch("m210002050");
    driver.tap("여행 시작하기");
    const auto manager = driver.get<Mgr_m210002050>("Manager");
    const auto stampRegion5 = [&] {
        driver.tap("FestLayer_5");
        driver.tap("Spot_5_0");
        driver.tap("StampBtn_i_24");
        driver.wait(1.6f);
    };
    // Whether the region popup came.
    const auto stampItems5 = [&] {
        driver.tap("Btn_TabItem");
        driver.tap("ItemLayer_5");
        for (int item = 31; item < 34; ++item) {
            driver.tap(formatText("Item_{0}", item));
            driver.tap(formatText("StampBtnItem_{0}", item));
            driver.wait(1.6f);
            if (driver.isVisible(formatText("ItemInfo_{0}", item))) driver.tap(formatText("Btn_ItemClose_{0}", item));
        }
        const bool popup = driver.isVisible("RegionDone");
        if (popup) driver.tap("Btn_RegionDone");
        driver.tap("RegionList_I_5/Window/Btn_Close");
        driver.tap("Btn_TabFestival");
        return popup;
    };

    stampRegion5();
    EXPECT_TRUE(driver.isVisible("RegionDone"));
    EXPECT_TRUE(driver.find("MapCheck_22")->active());
    driver.tap("Btn_RegionDone");
    driver.tap("RegionList_F_5/Window/Btn_Close");
    EXPECT_TRUE(stampItems5());
    EXPECT_TRUE(driver.find("ItemMainMap_5")->active());

    driver.tap("Btn_Book");
    driver.tap("도장 모두 지우기");
    EXPECT_FALSE(driver.find("StampOn_24")->active());
    EXPECT_FALSE(driver.find("MapCheck_22")->active());
    EXPECT_EQ(driver.get<Image>("IFill2_5")->fillAmount(), 0);
    EXPECT_FALSE(driver.find("ITotal1_5")->active());
    EXPECT_TRUE(driver.find("ItemMainMap_5")->active());  // the medal stays
    driver.tap("Btn_BookClose");

    stampRegion5();  // the info panel offers its stamp again
    EXPECT_TRUE(driver.isVisible("RegionDone"));
    driver.tap("Btn_RegionDone");
    driver.tap("RegionList_F_5/Window/Btn_Close");
    EXPECT_FALSE(stampItems5());
    EXPECT_TRUE(driver.find("ITotal1_5")->active());
    EXPECT_NEAR(driver.get<Image>("IFill1_5")->fillAmount(), 1, 1e-4f);

    // Indexes outside the tables change nothing; an unlisted info index opens nothing.
    manager->SetStamp(25);
    manager->SetStamp_Item(-1);
    manager->SetActiveFestival(30);
    manager->SetActiveFestival(14 + 100);
    EXPECT_FALSE(manager->m_bCheck2);
}

// Once its stamp is pressed, a festival's card of praise ends below its words, where the pressed button's row stayed
// behind as an empty white band.
TEST(M210002050, AFestivalsPraiseHoldsNoEmptyBandOnceItsStampIsPressed) {
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    driver.tap("FestLayer_3");
    driver.tap("Spot_3_4");
    driver.tap("Btn_Lantern");
    driver.tap("Target_5_1");
    driver.tap("StampBtn_5_1_16");
    driver.wait(1);
    Sight::lookAgain();
    const Rect card = *Sight::screenArea(*driver.find("Done_5_1"));
    const Rect words = *Sight::screenArea(*driver.find("DoneText_5_1"));
    EXPECT_LT(words.y - card.y, 48) << "below the words " << words.y - card.y << " pixels of the card are empty";
}

// Each region's lists show each festival and each specialty by a picture of itself, where a kimono stood for the
// ramie cloth, a tropical fish and a pufferfish for the dried pollack and the tilefish, a statue of another island for
// the stone grandfather, a peach for the flat persimmon, a pair of another country's dolls for the festival of the tale
// of Chunhyang and a wind chime of that country for the Dano festival; the pupil strikes the great bronze bell, pushes
// Chunhyang's swing and turns the potter's wheel under a tea bowl, drawn, where a hand bell, the dolls and another
// country's amphora stood for them.
TEST(M210002050, EachFestivalAndSpecialtyShowsAPictureOfItself) {
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    const auto expectNoneOfTheOthers = [&](const String& button) {
        const String words = driver.text(button);
        for (const char* other : {"👘", "🐠", "🐡", "🗿", "🍑", "🎎", "🎐"})
            EXPECT_FALSE(contains(words, other)) << words;
    };
    for (int region = 0; region < 6; ++region) {
        driver.tap(formatText("FestLayer_{0}", region));
        for (int index = 0; index < int(spots[region].size()); ++index)
            expectNoneOfTheOthers(formatText("Spot_{0}_{1}", region, index));
        driver.tap(formatText("RegionList_F_{0}/Window/Btn_Close", region));
    }
    driver.tap("Btn_TabItem");
    for (int region = 0; region < 6; ++region) {
        driver.tap(formatText("ItemLayer_{0}", region));
        for (int item = itemRegions[region]; item < itemRegions[region + 1]; ++item)
            expectNoneOfTheOthers(formatText("Item_{0}", item));
        driver.tap(formatText("RegionList_I_{0}/Window/Btn_Close", region));
    }
    driver.tap("Btn_TabFestival");
    // What the pupil touches: the bell, Chunhyang's swing and the potter's wheel, drawn.
    for (const auto& [region, spot, activity] :
         {std::tuple(0, 0, "1"), std::tuple(2, 1, "11"), std::tuple(3, 3, "10")}) {
        driver.tap(formatText("FestLayer_{0}", region));
        driver.tap(formatText("Spot_{0}_{1}", region, spot));
        const String face = String("Face_") + activity;
        ASSERT_TRUE(driver.isVisible(face));
        const Ref<Image> picture = driver.find(face)->get<Image>();
        ASSERT_TRUE(picture && picture->sprite()) << face;
        EXPECT_FALSE(picture->sprite()->draw.empty()) << face << " is drawn";
        driver.tap(String("Btn_Back_") + activity);
    }
}

// The tea bowl festival shows a drawn tea bowl beside its name in the region's list, on its stamp button and on its
// stamp in the book, where a jar of another land stood for it.
TEST(M210002050, TheTeaBowlFestivalShowsATeaBowl) {
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    const auto expectTeaBowl = [&](const String& name) { expectOneDrawnPictureWithoutTheJar(driver, name); };
    driver.tap("FestLayer_3");
    expectTeaBowl("Spot_3_3");
    driver.tap("Spot_3_3");
    for (int turn = 0; turn < 3; ++turn) driver.tap("Target_10");
    expectTeaBowl("StampBtn_10_15");
    driver.tap("StampBtn_10_15");
    driver.tap("Btn_Back_10");
    driver.tap("Btn_Book");
    expectTeaBowl("StampOn_15");
}

// Yeoju's pottery shows a drawn jar of white porcelain painted in blue on its button in the region's list, in its
// panel and on its stamp in the book, where another land's amphora stood for it.
TEST(M210002050, YeojusPotteryShowsItsWhitePorcelain) {
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    driver.tap("Btn_TabItem");
    driver.tap("ItemLayer_0");
    expectOneDrawnPictureWithoutTheJar(driver, "Item_2");
    EXPECT_TRUE(contains(driver.text("Item_2"), "여주 도자기"));
    driver.tap("Item_2");
    expectOneDrawnPictureWithoutTheJar(driver, "ItemInfo_2");
    // white glaze and cobalt blue, not an amphora's baked clay
    const Ref<Image> jar = driver.find("ItemInfo_2/Window/Picture")->get<Image>();
    ASSERT_TRUE(jar && jar->sprite());
    const Color glaze = jar->sprite()->pixels().pixel(200, 150);
    EXPECT_GT(glaze.r, 0.8f);
    EXPECT_GT(glaze.b, 0.8f);
    driver.tap("StampBtnItem_2");
    driver.tap("Btn_ItemClose_2");
    driver.tap("RegionList_I_0/Window/Btn_Close");
    driver.tap("Btn_Book");
    driver.tap("Btn_BookItem");
    expectOneDrawnPictureWithoutTheJar(driver, "ItemStampOn_2");
}

// The tab of the map and of the stamp book's page on the screen looks chosen and the other soft, where the festivals'
// tabs kept their look whichever map or page showed.
TEST(M210002050, TheTabOfTheMapOrPageOnTheScreenLooksChosen) {
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    const auto map = [&] { return marker_kit::chosenTab(driver, "Tabs", "Btn_Book"); };
    EXPECT_EQ(map(), "🎉 축제 지도");
    driver.tap("Btn_TabItem");
    EXPECT_TRUE(driver.isVisible("ItemLayer_0"));
    EXPECT_EQ(map(), "🍎 특산물 지도");
    driver.tap("Btn_TabFestival");
    EXPECT_EQ(map(), "🎉 축제 지도");

    driver.tap("Btn_Book");
    const auto page = [&] { return marker_kit::chosenTab(driver, "BookTabs", "Btn_BookClose"); };
    EXPECT_EQ(page(), "🎉 축제");
    driver.tap("Btn_BookItem");
    EXPECT_TRUE(driver.isVisible("BookItem"));
    EXPECT_EQ(page(), "🍎 특산물");
    driver.tap("Btn_BookFestival");
    EXPECT_EQ(page(), "🎉 축제");
}

// The catalogue's first preview draws the lesson's map of the six regions' cards with a region's stamp, where a
// world map stood for the map of the country's festivals.
TEST(M210002050, TheFirstPreviewDrawsTheRegionsMap) {
    Driver driver;
    expectDrawnPreviews(driver, "m210002050", 3, {{0, "축제 지도"}});
}

/// On a screen from 4:3 to 21:9.
class M210002050OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    /// The tour started, its map of the regions shown.
    static void openTheMap(Driver& driver) {
        driver.launch("m210002050");
        StampTour(driver).start("가나");
        driver.until("MapTitle");
        Sight::lookAgain();
    }
};

// The map's regions and the travel panel beside them lie whole on the screen: laid out for 16:9 and seen through a
// 4:3 screen, the panel's title ran past the right edge and the regions came close to the left one.
TEST_P(M210002050OnEachScreen, TheMapAndItsPanelLieWholeOnTheScreen) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openTheMap(driver);
    const Rect whole{0, 0, Screen::size().x, Screen::size().y};
    for (const char* part : {"MapTitle", "Traveller", "Btn_TabFestival_On", "Btn_TabItem", "MapHint", "Btn_Book",
                             "Card_0", "Card_1", "Card_2", "Card_3", "Card_4", "Card_5"}) {
        ASSERT_TRUE(driver.isVisible(part)) << part;
        const Rect area = *Sight::screenArea(*driver.find(part));
        EXPECT_EQ(area.intersection(whole), area) << part << " runs past the screen's edge";
    }
}

// The sea fills the view to each edge of the screen, where the camera's paler ground showed in a band along the top
// and the foot and, on a wide phone, in wide bands down both sides.
TEST_P(M210002050OnEachScreen, TheSeaFillsTheViewToEachEdge) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openTheMap(driver);
    const Bitmap shot = Display::screenshot();
    const Color ground = Camera::main()->backgroundColor;
    const int width = shot.width(), height = shot.height();
    for (const auto& [x, y] : {std::pair(1, height / 2), std::pair(width - 2, height / 2), std::pair(width / 3, 1),
                               std::pair(width / 3, height - 2), std::pair(1, 1), std::pair(width - 2, height - 2)}) {
        const Color pixel = shot.pixel(x, y);
        EXPECT_GT(std::abs(pixel.r - ground.r) + std::abs(pixel.g - ground.g) + std::abs(pixel.b - ground.b), 0.06f)
            << "the camera's ground shows at " << x << ", " << y;
    }
}

// The stamp book's title stands apart from the two tabs beside it: they were 8 units apart, its last letter against
// the first tab.
TEST_P(M210002050OnEachScreen, TheStampBooksTitleStandsClearOfItsTabs) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    driver.tap("Btn_Book");
    driver.until("BookName");
    const Rect title = *Sight::screenArea(*driver.find("BookName"));
    const Rect tab = *Sight::screenArea(*driver.find("BookTabs"));
    EXPECT_GE(tab.x - title.max().x, 0.02f * Screen::size().y) << "the title touches its tabs";
}

// A festival's or an item's panel opened from a region's list hides that list and its dim while it stands in front,
// and the list comes back when it closes: behind the narrower panel the list's edge and its close button peeked out
// beside it, and the two dims darkened the page twice over.
TEST_P(M210002050OnEachScreen, APanelOpenedFromARegionsListHidesTheListBehindIt) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    for (const auto& [tab, layer, list, spot, panel, close] :
         {std::tuple("Btn_TabFestival_On", "FestLayer_5", "RegionList_F_5", "Spot_5_0", "FestInfo_21",
                     "Btn_InfoClose_21"),
          std::tuple("Btn_TabItem", "ItemLayer_1", "RegionList_I_1", "Item_5", "ItemInfo_5", "Btn_ItemClose_5")}) {
        driver.tap(tab);
        driver.tap(layer);
        driver.until(String(list) + "/Window/Btn_Close");
        driver.tap(spot);
        driver.until(panel);
        EXPECT_FALSE(driver.isVisible(String(list) + "/Window")) << list << " behind " << panel;
        EXPECT_FALSE(driver.isVisible(String(list) + "/Window/Btn_Close")) << list << " behind " << panel;
        EXPECT_FALSE(driver.isVisible(list)) << "the list's dim doubles the panel's behind " << panel;
        driver.tap(close);
        driver.until(String(list) + "/Window/Btn_Close");
        EXPECT_TRUE(driver.isVisible(list));
        driver.tap(String(list) + "/Window/Btn_Close");
    }
}

// So it does behind the popup that a completed region brings: there too the list's edges and its close button peeked
// out on both sides, under a second dim.
TEST_P(M210002050OnEachScreen, ARegionsCompletionHidesItsListBehindIt) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    driver.tap("FestLayer_5");
    driver.tap("Spot_5_0");
    driver.tap("StampBtn_i_24");
    driver.until("Btn_RegionDone");
    EXPECT_FALSE(driver.isVisible("RegionList_F_5/Window/Btn_Close"));
    EXPECT_FALSE(driver.isVisible("RegionList_F_5")) << "the list's dim doubles the popup's";
    driver.tap("Btn_RegionDone");
    driver.until("RegionList_F_5/Window/Btn_Close");
    EXPECT_TRUE(driver.isVisible("RegionList_F_5"));
}

// Each region's card on the map holds its name, gauge, dots and mark clear of its edges, on both maps and once the
// region is complete: 제주's, 56 pixels high, had its name and its dot on its edges.
TEST_P(M210002050OnEachScreen, EachMapCardHoldsItsWordsClearOfItsEdges) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m210002050");
    StampTour tour(driver);
    tour.start("가나");
    const auto expectRoom = [&](const char* when) {
        for (int region = 0; region < 6; ++region) {
            const Ref<Node> card = driver.find(formatText("Card_{0}", region));
            const auto local = [&](const Ref<Node>& node) {
                float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
                for (const Vec3& corner : node->get<UiRect>()->worldCorners()) {
                    const Vec3 at = card->toLocalPoint(corner);
                    left = std::min(left, at.x), right = std::max(right, at.x);
                    bottom = std::min(bottom, at.y), top = std::max(top, at.y);
                }
                return Rect::between({left, bottom}, {right, top});
            };
            const Rect edges = local(card);
            for (const char* part : {"FName", "FBar1", "Dots", "FTotal1", "IName", "IBar1", "ITotal1"}) {
                const Ref<Node> node = driver.find(formatText("{0}_{1}", part, region));
                if (!node->activeInHierarchy()) continue;
                const Rect at = local(node);
                const float room =
                    std::min({at.x - edges.x, edges.max().x - at.max().x, at.y - edges.y, edges.max().y - at.max().y});
                EXPECT_GE(room, 5) << part << "_" << region << " " << when;
            }
        }
    };
    expectRoom("at first");
    driver.tap("FestLayer_5");
    driver.tap("Spot_5_0");
    tour.stamp("StampBtn_i_24", false, 24);
    expectRoom("with 제주's festival stamped");
    if (driver.isVisible("RegionList_F_5")) driver.tap("RegionList_F_5/Window/Btn_Close");
    driver.tap("Btn_TabItem");
    expectRoom("on the map of special products");
}

// On a small tablet the names in the stamp book's slots came to under 12 pixels, those of the specialties smallest:
// both pages are read there now.
TEST(M210002050OnASmallTablet, TheStampBooksSlotsAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m210002050");
    StampTour(driver).start("가나");
    driver.tap("Btn_Book");
    driver.until("BookName");
    driver.wait(1);
    driver.tap("Btn_BookItem");
    driver.wait(1);
    EXPECT_GE(letterPixels(*driver.get<Text>("IOffText_6")), 12);
    driver.tap("Btn_BookFestival");
    driver.wait(1);
}

// On a small tablet the marks of a completed region, on the narrowest card too, came to 10 pixels: both maps' are read
// there now.
TEST(M210002050OnASmallTablet, ARegionsMarksAreLargeEnoughToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.launch("m210002050");
    StampTour tour(driver);
    tour.start("가나");
    driver.tap("FestLayer_5");
    driver.tap("Spot_5_0");
    tour.stamp("StampBtn_i_24", false, 24);
    if (driver.isVisible("RegionList_F_5")) driver.tap("RegionList_F_5/Window/Btn_Close");
    driver.until("FTotal1_5");
    EXPECT_GE(letterPixels(*driver.find("FTotal1_5")->getInChildren<Text>()), 12);
    driver.tap("Btn_TabItem");
    driver.tap("ItemLayer_5");
    for (int item = 31; item < 34; ++item) {
        if (!driver.isVisible("RegionList_I_5")) driver.tap("ItemLayer_5");
        driver.tap(formatText("Item_{0}", item));
        tour.stamp(formatText("StampBtnItem_{0}", item), true, item);
        if (driver.isVisible(formatText("ItemInfo_{0}", item))) driver.tap(formatText("Btn_ItemClose_{0}", item));
    }
    if (driver.isVisible("RegionList_I_5")) driver.tap("RegionList_I_5/Window/Btn_Close");
    driver.until("ITotal1_5");
    EXPECT_GE(letterPixels(*driver.find("ITotal1_5")->getInChildren<Text>()), 12);
    driver.wait(1);
}

// The sparks over the rock stage are pictures: as each grew in on a small tablet, its sign was judged as letters under
// 12 pixels high.
TEST(M210002050OnASmallTablet, TheRockStagesSparksGrowInAsPictures) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.launch("m210002050");
    driver.tap("여행 시작하기");
    driver.tap("FestLayer_0");
    driver.tap("Spot_0_2");
    for (int touch = 1; touch <= 5; ++touch) {
        driver.tap("Target_2");
        driver.wait(0.1f);
        EXPECT_TRUE(driver.isVisible(formatText("Light_{0}", touch))) << touch;
    }
    driver.until("StampBtn_2_3");
}

INSTANTIATE_TEST_SUITE_P(Screens, M210002050OnEachScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)),
                         [](const auto& info) { return toText(info.param.first) + "x" + toText(info.param.second); });

}  // namespace vq::app::m210002050
