#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e15/e152002107/ui_canvas.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002107 {

namespace {

void openMap(Driver& driver) {
    driver.launch("e152002107");
    state_lesson::tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Hanyang_Marker");
    driver.until("Icon_Gyeongbokgung");
}

bool isDraggable(Driver& driver, const String& word) { return driver.get<Collider>("Icon_" + word)->enabled(); }

void waitDraggable(Driver& driver, const String& word) {
    driver.waitFor([&] { return isDraggable(driver, word); }, word + " to open");
}

/// Drags the icon to its point and waits for its magnifier.
void place(Driver& driver, const String& word, const String& magnifier) {
    waitDraggable(driver, word);
    driver.drag("Icon_" + word, "Point_" + word);
    driver.until(magnifier);
    EXPECT_TRUE(driver.isVisible("Icon_" + word + "/Placed"));
    EXPECT_FALSE(driver.isVisible("Point_" + word));
    EXPECT_TRUE(driver.find(word)->activeInHierarchy());  // the palace has no parts yet
}

/// Opens the window by its magnifier and closes it once its narration lets it; returns the window's title.
String read(Driver& driver, const String& word, const String& magnifier) {
    driver.tap(magnifier);
    driver.until(word + "_Info");
    const String title = driver.find(word + "_Info")->findDescendant("Title")->get<Text>()->text();
    driver.until(word + "_Close", 30);
    driver.tap(word + "_Close");
    EXPECT_FALSE(driver.isVisible(word + "_Info"));
    return title;
}

/// Whether a text shows one of the arrows that stood for the gates.
bool showsAnArrow(const String& text) {
    for (const char* arrow : {"➡", "⬅", "⬆", "⬇"}) {
        if (text.find(arrow) != String::npos) return true;
    }
    return false;
}

/// A picture is a drawing, and no emoji.
void expectDrawn(const Shared<Texture>& picture, const String& where) {
    ASSERT_TRUE(picture) << where;
    EXPECT_TRUE(picture->emoji.empty()) << where << " shows " << picture->emoji;
    EXPECT_FALSE(picture->draw.empty()) << where << " is drawn";
}

const char* const gateWords[] = {"Namdaemoon", "Dongdaemoon", "Bugdaemoon", "Seodaemoon"};

}  // namespace

TEST(E152002107, EverySiteIsPlacedOnTheMapAndTheCardsFlip) {
    Driver driver;
    openMap(driver);
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
    for (const SITE site : allSites()) {
        EXPECT_FALSE(driver.get<Collider>(models().objectsOf(site).icon->name())->enabled());
        EXPECT_FLOAT_EQ(models().objectsOf(site).icon->child(0)->get<SpriteRenderer>()->color.a, 0.5f);
    }

    place(driver, "Gyeongbokgung", "Magnifier_Gyeon");
    EXPECT_TRUE(driver.isVisible("Map_Base_0"));
    driver.tap("Magnifier_Gyeon");
    driver.until("Gyeongbokgung_Info");
    driver.untilHidden("Gyeongbokgung_Info", 30);
    for (const char* part : {"Palace_Wall", "Palace_Pond", "Palace_Gate", "Palace_Hall"}) driver.until(part, 30);

    place(driver, "Sajikdan", "Magnifier_Sajik");
    place(driver, "Jongmyo", "Magnifier_Jong");
    read(driver, "Jongmyo", "Magnifier_Jong");
    EXPECT_FALSE(models().isCheck_JongmyoSajikdan);
    read(driver, "Sajikdan", "Magnifier_Sajik");
    EXPECT_TRUE(models().isCheck_JongmyoSajikdan);
    driver.waitFor([&] { return models().WallShaderX > -1; }, "the wall to rise", 30);

    const std::pair<const char*, const char*> gates[] = {{"Namdaemoon", "Magnifier_Nam"},
                                                         {"Dongdaemoon", "Magnifier_Dong"},
                                                         {"Bugdaemoon", "Magnifier_Bug"},
                                                         {"Seodaemoon", "Magnifier_Seo"}};
    for (const auto& [word, magnifier] : gates) {
        place(driver, word, magnifier);
        const String title = read(driver, word, magnifier);
        EXPECT_FALSE(showsAnArrow(title)) << title;
    }
    EXPECT_FLOAT_EQ(models().WallShaderX, 1);
    driver.until("Way_Base", 30);
    place(driver, "Bosingak", "Magnifier_Bosingak");
    EXPECT_GT(models().WayShaderX, 0.99f);
    read(driver, "Bosingak", "Magnifier_Bosingak");

    EXPECT_TRUE(driver.isVisible("UI_CardMenu"));
    EXPECT_FALSE(driver.isVisible("Icon_Menu"));
    driver.wait(5.9f);
    EXPECT_FALSE(driver.isVisible("DongCard"));
    driver.until("DongCard");
    driver.until("BosinCard", 5);
    // The gates' cards draw their gates.
    for (const char* card : {"DongCard", "SeoCard", "NamCard", "BugCard"}) {
        const Ref<Image> picture = driver.find(card)->findDescendant("Picture")->get<Image>();
        ASSERT_TRUE(picture) << card;
        expectDrawn(picture->sprite(), card);
    }
    driver.tap("Btn_NamCard");
    EXPECT_TRUE(driver.isVisible("NamCard_Back"));
    EXPECT_FALSE(driver.isVisible("NamCard"));
    driver.tap("Btn_NamCard_Back");
    EXPECT_TRUE(driver.isVisible("NamCard"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The four great gates wait beside the map drawn as gates of the city wall, each with the way it faces, where arrows
// alone stood for them.
TEST(E152002107, TheGatesIconsDrawTheGates) {
    Driver driver;
    openMap(driver);
    for (const char* word : gateWords) {
        const String icon = String("Icon_") + word + "/Sprite";
        ASSERT_TRUE(driver.isVisible(icon));
        expectDrawn(driver.get<SpriteRenderer>(icon)->sprite, icon);
    }
}

TEST(E152002107, AWindowKeepsTheOtherMagnifiersUntilItIsClosed) {
    Driver driver;
    openMap(driver);
    place(driver, "Gyeongbokgung", "Magnifier_Gyeon");
    driver.tap("Magnifier_Gyeon");
    for (const char* part : {"Palace_Wall", "Palace_Pond", "Palace_Gate", "Palace_Hall"}) driver.until(part, 60);
    place(driver, "Jongmyo", "Magnifier_Jong");
    place(driver, "Sajikdan", "Magnifier_Sajik");
    // The glow round the magnifier to open lies clear of the next one below it, from 4:3 to 21:9.
    ASSERT_TRUE(driver.isVisible("Glow_1"));
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        EXPECT_FALSE(
            Sight::screenArea(*driver.find("Glow_1"))->overlaps(*Sight::screenArea(*driver.find("Magnifier_Sajik"))))
            << width << " x " << height;
        EXPECT_GE(Sight::screenArea(*driver.find("Mag_Slot_7"))->y, 0) << width << " x " << height;
    }

    driver.tap("Magnifier_Jong");
    driver.until("Jongmyo_Info");
    try {
        driver.tap("Magnifier_Sajik");
        ADD_FAILURE() << "a second window opened over the first one's close button";
    } catch (const std::exception& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("covered by UI_Canvas/Panels/UI_MoonInfo/Jongmyo_Info"));
    }
    EXPECT_FALSE(driver.isVisible("Sajikdan_Info"));
    driver.until("Jongmyo_Close", 30);
    driver.tap("Jongmyo_Close");
    driver.tap("Magnifier_Sajik");
    driver.until("Sajikdan_Close", 30);
    driver.tap("Sajikdan_Close");
    EXPECT_TRUE(models().isCheck_JongmyoSajikdan);
}

TEST(E152002107, AnIconCountsOnlyOnItsOwnPlace) {
    Driver driver;
    openMap(driver);
    EXPECT_FALSE(isDraggable(driver, "Gyeongbokgung"));
    waitDraggable(driver, "Gyeongbokgung");
    const Vec3 home = driver.find("Icon_Gyeongbokgung")->position();

    driver.drag("Icon_Gyeongbokgung", "Point_Bosingak");
    driver.wait(0.1f);  // for the physics step that reports the overlap
    EXPECT_EQ(driver.find("Icon_Gyeongbokgung")->position(), home);
    EXPECT_EQ(SoundManager::Instance()->NarrationPlaying(), "Sound_NA_Fail");
    EXPECT_FALSE(driver.find("Icon_Gyeongbokgung")->get<ObjectMouseMove>()->arrangement);

    driver.stroke("Icon_Gyeongbokgung", {Vec2(300, -200)});  // onto the bare map
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Icon_Gyeongbokgung")->position(), home);
    EXPECT_FALSE(driver.isVisible("Map_Base_0"));

    driver.drag("Icon_Gyeongbokgung", "Point_Gyeongbokgung");
    driver.until("Magnifier_Gyeon");
    EXPECT_EQ(driver.find("Icon_Gyeongbokgung")->position(), home);
}

/// An icon let go on the map's title waits there for a moment, as on any bare spot of the map, and then goes home,
/// leaving the title read.
TEST(E152002107, AnIconLetGoOnTheTitleGoesHomeAndLeavesItRead) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    openMap(driver);
    waitDraggable(driver, "Gyeongbokgung");
    const Vec3 home = driver.find("Icon_Gyeongbokgung")->position();

    // Let go with its name on the end of the title's words, as a pupil misses the palace's place in the corner.
    const auto middle = [&](const String& name) { return Sight::screenArea(*driver.find(name))->center(); };
    driver.stroke("Icon_Gyeongbokgung", {middle("Map/Title") - middle("Txt_Gyeongbokgung") + Vec2(30, -8)});
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Icon_Gyeongbokgung")->position(), home);
    EXPECT_TRUE(driver.isVisible("Map/Title"));
    EXPECT_FALSE(driver.find("Icon_Gyeongbokgung")->get<ObjectMouseMove>()->arrangement);
}

/// From 4:3 to 21:9 the tray's eight icons lie whole on the screen beside the map, and the hint above keeps clear of
/// the tray; on a 4:3 tablet the tray's left column lay past the screen's edge.
class E152002107OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E152002107OnEachScreen, TheIconsLieWholeBesideTheMap) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    openMap(driver);
    const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)).value_or(Rect{}); };
    const auto apart = [](Rect one, Rect other) {
        const Rect both = one.intersection(other);
        return both.width <= 0 || both.height <= 0;
    };
    const Rect view = Rect::between(Vec2(0, 0), Screen::size());
    for (const SITE site : allSites()) {
        const String icon = models().objectsOf(site).icon->name();
        const Rect seen = area(icon);
        EXPECT_EQ(view.intersection(seen), seen) << icon << " runs past the screen";
        EXPECT_TRUE(apart(seen, area("Map/Frame"))) << icon << " lies on the map";
    }
    EXPECT_TRUE(apart(area("Hint"), area("Icon_Menu"))) << "the hint lies over the tray";
    place(driver, "Gyeongbokgung", "Magnifier_Gyeon");
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002107OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2560, 1080)));

}  // namespace vq::app::e152002107

namespace vq::app::e152002107 {

TEST(E152002107, SpaceOpensTheMapFromTheTitle) {
    Driver driver;
    driver.launch("e152002107");
    driver.until("UI_Title");
    EXPECT_FALSE(driver.isVisible("Btn_Capture"));
    driver.key("space");
    // A machine of its own enters the map and leaves the title's state unexited: the title stays over the map.
    const auto shown = [&](const char* name) { return driver.find(name)->activeInHierarchy(); };
    driver.waitFor([&] { return shown("Map"); }, "the map");
    EXPECT_TRUE(driver.isVisible("Btn_Capture"));
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("Map"));
    driver.waitFor([&] { return shown("Icon_Gyeongbokgung"); }, "the palace's icon", 30);
}

}  // namespace vq::app::e152002107

namespace vq::app::e152002107 {

// Gyeongbokgung stood as a castle of another country, tall on its stone walls, wherever the lesson shows the palace: on
// the catalogue's card and first preview, as the title's emblem, on its icon and on its window. The palace shows the
// king's crown, on the icon and its window alike, and the title the map of the city that the lesson plans.
TEST(E152002107, ThePalaceIsShownAsTheKingsAndNoForeignCastle) {
    Driver driver;
    driver.launch("e152002107");
    driver.until("UI_Title");
    const String castle = "🏯";
    const Shared<Texture> card = Assets::find<Texture>("Thumbnail/SO/e152002107");
    ASSERT_TRUE(card);
    EXPECT_THAT(card->emoji, testing::Not(testing::HasSubstr(castle))) << "on the card";
    for (const Shared<Texture>& preview : Assets::folder<Texture>("Sarvo/ContImage/e152002107"))
        EXPECT_THAT(preview->emoji, testing::Not(testing::HasSubstr(castle))) << "on a preview";
    EXPECT_THAT(driver.text("UI_Title"), testing::Not(testing::HasSubstr(castle))) << "on the title";
    EXPECT_THAT(driver.text("UI_Title"), testing::HasSubstr("🗺️"));

    state_lesson::tapWhenEnabled(driver, "Btn_Start");
    driver.marker("Hanyang_Marker");
    driver.until("Icon_Gyeongbokgung");
    const String sign = driver.get<SpriteRenderer>("Icon_Gyeongbokgung/Sprite")->sprite->emoji;
    EXPECT_EQ(sign, "👑");
    EXPECT_THAT(driver.find("Gyeongbokgung_Info")->findDescendant("Title")->get<Text>()->text(),
                testing::StartsWith(sign + " "));
}

}  // namespace vq::app::e152002107
