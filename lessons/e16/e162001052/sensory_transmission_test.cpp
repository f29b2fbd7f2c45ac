#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screens.h"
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

/// From the launch, started without the marker, to the organs' photos.
void openTheOrgans(Driver& driver) {
    driver.launch("e162001052");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.until("Btn_Organs", 25);
    driver.tap("Btn_Organs");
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
        openTheOrgans(driver);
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

namespace {

/// The pixels where two pictures differ plainly, not by a faint plate's show-through.
List<std::pair<int, int>> plainlyDiffer(const Bitmap& one, const Bitmap& other, const Rect& within) {
    List<std::pair<int, int>> pixels;
    for (int y = std::max(0, int(within.y)); y < std::min(one.height(), int(within.max().y) + 1); ++y) {
        for (int x = std::max(0, int(within.x)); x < std::min(one.width(), int(within.max().x) + 1); ++x) {
            const Color a = one.pixel(x, y), b = other.pixel(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.2f) pixels.add({x, y});
        }
    }
    return pixels;
}

Bitmap screenWith(const std::function<void()>& change, const std::function<void()>& undo) {
    change();
    Canvas::forceUpdate();
    Bitmap shown = Display::screenshot();
    undo();
    Canvas::forceUpdate();
    return shown;
}

/// Of the model's tag, as it would show alone over the desk and the card: what share of it the screen shows plainly
/// (none under the head or another tag), and what share of it the signal's ring lies over. Where it shows alone is
/// found once for a view that stays, and kept in `alone`.
struct TagSight {
    float shown = 1, ringed = 0;
};

TagSight tagSight(Node& body, SkinnedMeshRenderer& model, std::map<const Node*, List<std::pair<int, int>>>& alone) {
    if (!model.node().activeInHierarchy()) return {};
    Rect where;
    for (const DrawnShape& shape : DrawnRecord::of(model)) {
        where = where.width > 0 ? Rect::between(Vec2(std::min(where.x, shape.area.x), std::min(where.y, shape.area.y)),
                                                Vec2(std::max(where.max().x, shape.area.max().x),
                                                     std::max(where.max().y, shape.area.max().y)))
                                : shape.area;
    }
    const auto switching = [](const List<Ref<Component>>& components) {
        return std::pair{[=] {
                             for (const Ref<Component>& each : components) each->setEnabled(false);
                         },
                         [=] {
                             for (const Ref<Component>& each : components) each->setEnabled(true);
                         }};
    };
    const auto withoutTag = [&](const std::function<void()>& also, const std::function<void()>& back) {
        return screenWith([&] { model.setCaptionShown(false), also(); }, [&] { model.setCaptionShown(true), back(); });
    };
    List<Ref<Component>> others, rings;
    for (const Ref<Renderer>& renderer : body.getAllInChildren<Renderer>())
        if (renderer.pointer() != &model) others.add(renderer);
    for (const Ref<Outline>& outline : body.getAllInChildren<Outline>()) others.add(outline), rings.add(outline);
    const auto [hideOthers, showOthers] = switching(others);
    const auto [hideRings, showRings] = switching(rings);

    const Bitmap shown = Display::screenshot();
    const List<std::pair<int, int>> seen = plainlyDiffer(shown, withoutTag([] {}, [] {}), where);
    const List<std::pair<int, int>> ring = plainlyDiffer(shown, screenWith(hideRings, showRings), where);
    auto [known, fresh] = alone.try_emplace(&model.node());
    if (fresh)
        known->second = plainlyDiffer(screenWith(hideOthers, showOthers), withoutTag(hideOthers, showOthers), where);
    const List<std::pair<int, int>>& whole = known->second;
    if (whole.empty()) return {};
    int kept = 0, under = 0;
    for (const auto& pixel : whole) kept += seen.contains(pixel), under += ring.contains(pixel);
    return {float(kept) / whole.size(), float(under) / whole.size()};
}

/// How many rows of the screen the letters of the model's tag span, as the tag would show alone over the desk and the
/// card: the dark pixels that the tag brings, not its white plate.
int tagLetterRows(Node& body, SkinnedMeshRenderer& model) {
    List<Ref<Component>> others;
    for (const Ref<Renderer>& renderer : body.getAllInChildren<Renderer>())
        if (renderer.pointer() != &model) others.add(renderer);
    const auto showOthers = [&](bool shown) {
        for (const Ref<Component>& each : others) each->setEnabled(shown);
    };
    const Bitmap with = screenWith([&] { showOthers(false); }, [&] { showOthers(true); });
    const Bitmap without = screenWith([&] { showOthers(false), model.setCaptionShown(false); },
                                      [&] { showOthers(true), model.setCaptionShown(true); });
    int top = -1, bottom = -1;
    for (const auto& [x, y] : plainlyDiffer(with, without, Rect(0, 0, with.width(), with.height()))) {
        if (relativeLuminance(with.pixel(x, y)) > 0.05f) continue;
        top = top < 0 ? y : std::min(top, y), bottom = std::max(bottom, y);
    }
    return top < 0 ? 0 : bottom - top + 1;
}

/// Launched on the screen of the moment, the body's card laid, up to the transmission's line.
void toTheTransmission(Driver& driver) {
    driver.launch("e162001052");
    driver.until("Btn_Start");
    driver.marker("SensoryBody");
    driver.until("TransmissionLine");
}

}  // namespace

// The tags of the brain, the spinal cord and the peripheral nerves read whole where the pupil looks at the card: the
// cord's tag stood at its top, under the chin, and leant back into the head as it turned to face the eye, under the
// nerves' tag, which the signal's ring crossed on its way down the cord. So in the transmission throughout, and in
// the nervous system with the central and the peripheral nerves shown.
TEST(E162001052, EachNervesTagReadsWhole) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        toTheTransmission(driver);
        std::map<const Node*, List<std::pair<int, int>>> alone;
        const auto expectTagsWhole = [&](const char* body, const String& when) {
            const Ref<Node> root = driver.find(body);
            for (const char* part : {"Brain", "Spine", "Nerves"}) {
                const Ref<SkinnedMeshRenderer> model = driver.get<SkinnedMeshRenderer>(String(body) + "/" + part);
                const TagSight sight = tagSight(*root, *model, alone);
                EXPECT_GE(sight.shown, 0.9f) << "the tag of " << part << ", " << when;
                EXPECT_EQ(sight.ringed, 0) << "the tag of " << part << ", " << when;
            }
        };
        const Ref<Director> transmission = driver.get<Director>("Transmission");
        driver.wait(0.5f);  // past the models' fade
        while (transmission->isPlaying() && transmission->time() < 14) {
            Sight::lookAgain();
            expectTagsWhole("Transmission", "at " + toText(transmission->time()) + " s of the transmission");
            driver.wait(0.25f);
        }
        driver.until("Btn_Nerves", 20);
        driver.tap("Btn_Nerves");
        driver.until("Btn_Central");
        for (const char* button : {"Btn_Central", "Btn_Peripheral"}) {
            driver.tap(button);
            driver.wait(1);
            Sight::lookAgain();
            expectTagsWhole("NerveBody", String("after ") + button);
        }
    }
}

// The names on the tags of the brain and the spinal cord, small parts that gave them tags to their own size, stood 8
// pixels high over the card: they read now, as the peripheral nerves' does.
TEST(E162001052, TheBrainsAndTheCordsTagsAreLargeEnoughToRead) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        toTheTransmission(driver);
        driver.wait(1);  // past the models' fade
        for (const char* part : {"Brain", "Spine"}) {
            const Ref<SkinnedMeshRenderer> model = driver.get<SkinnedMeshRenderer>(String("Transmission/") + part);
            EXPECT_GE(tagLetterRows(*driver.find("Transmission"), *model), 12) << part;
        }
    }
}

// The spinal cord's tag stands before the cord, on the screen of a 16:9 and a 2:1 phone: the cord ran down through
// its plate between "척" and "수", over the upper half of its letters. Within the plate, clear of its soft edge and
// rounded ends, the tag changes every pixel that the screen shows without it.
TEST(E162001052, TheCordsTagStandsWholeBeforeTheCord) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        toTheTransmission(driver);
        driver.wait(1);  // past the models' fade, before the signal comes down the cord
        Sight::lookAgain();
        const Ref<SkinnedMeshRenderer> cord = driver.get<SkinnedMeshRenderer>("Transmission/Spine");
        const Bitmap with = Display::screenshot();
        const Bitmap without = screenWith([&] { cord->setCaptionShown(false); }, [&] { cord->setCaptionShown(true); });
        // Even a letter's grey edge over the cord's blue back counts.
        const auto changes = [&](int x, int y) {
            const Color a = with.pixel(x, y), b = without.pixel(x, y);
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.04f;
        };
        const List<std::pair<int, int>> tag = plainlyDiffer(with, without, Rect(0, 0, with.width(), with.height()));
        ASSERT_FALSE(tag.empty());
        int left = with.width(), right = 0, top = with.height(), bottom = 0;
        for (const auto& [x, y] : tag)
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        const int tall = bottom - top + 1, inset = tall / 4;
        int inside = 0, untouched = 0;
        for (int y = top + inset; y <= bottom - inset; ++y) {
            for (int x = left + tall / 2; x <= right - tall / 2; ++x) ++inside, untouched += !changes(x, y);
        }
        EXPECT_EQ(untouched, 0) << "of " << inside << " pixels within the plate";
    }
}

// On a small tablet the name on the nose's picture beside the nose's structure reads: its letters stood 11 pixels high.
TEST(E162001052, TheNosesPictureNamesItLargeEnoughOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openTheOrgans(driver);
    driver.until("Photo_Nose");
    driver.tap("Photo_Nose");
    driver.until("Btn_NoseDetail");
    driver.tap("Btn_NoseDetail");
    driver.wait(1.5f);
    ASSERT_TRUE(driver.isVisible("NoseImage"));
    driver.checksLetterSizes = true;
    EXPECT_NO_THROW(driver.checkScreen());
}

// In the structures of the eye, the tongue and the nose, the upper window's name and lines stand below the marks of
// the organs seen, on a small tablet, a 16:9 and a 2:1 phone, where its top line ran through the last marks.
TEST(E162001052, TheUpperWindowOfAStructureStandsBelowTheMarksSeen) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Driver driver;
        openTheOrgans(driver);
        for (const auto [photo, detail, window] : {std::tuple("Photo_Eye", "Btn_EyeDetail", "Window_Lens"),
                                                   std::tuple("Photo_Tongue", "Btn_TongueDetail", "Window_Taste"),
                                                   std::tuple("Photo_Nose", "Btn_NoseDetail", "Window_Smell")}) {
            driver.until(photo);
            driver.tap(photo);
            driver.until(detail);
            driver.tap(detail);
            driver.until(String(window) + "/Contents/Text", 10);
            Sight::lookAgain();
            const std::optional<Rect> shown = Sight::screenArea(*driver.find(window));
            const std::optional<Rect> marks = Sight::screenArea(*driver.find("OrganMarks"));
            ASSERT_TRUE(shown && marks) << window;
            EXPECT_FALSE(shown->overlaps(*marks)) << window;
            driver.tap("Btn_Photos");
        }
    }
}

// The ear and the nose turn their faces to the pupil: the ear its rim, its hollow and its lobe, the nose the face it
// stands on, each about as wide as it is tall, where the ear was a narrow egg seen edgewise and the nose a tall cone.
TEST(E162001052, TheEarAndTheNoseTurnTheirFacesToThePupil) {
    Driver driver;
    openTheOrgans(driver);
    for (const auto& [photo, model, least] :
         {std::tuple{"Photo_Ear", "Outer", 0.55f}, {"Photo_Nose", "NoseModel", 0.75f}}) {
        driver.until(photo);
        driver.tap(photo);
        driver.wait(2);
        ASSERT_TRUE(driver.isVisible(model)) << model;
        const Rect seen = *Sight::screenArea(*driver.find(model));
        EXPECT_GE(seen.width / seen.height, least) << model << " is " << seen.width << " by " << seen.height;
        driver.tap("Btn_Photos");
    }
}

}  // namespace vq::app::e162001052
