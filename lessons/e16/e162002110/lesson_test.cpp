#include <gtest/gtest.h>

#include <functional>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "engine/render/renderer.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e16/e162002110/island.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e162002110 {

namespace {

using state_lesson::tapWhenEnabled;

/// The title, the surface search and a tap on the floor in the middle of the screen.
void placeIsland(Driver& driver) {
    driver.launch("e162002110");
    tapWhenEnabled(driver, "Btn_Start");
    driver.until("UI_Ground");
    driver.tapAt(Screen::size() / 2);
    driver.until("Btn_Go", 30);
}

void enterMission(Driver& driver) {
    placeIsland(driver);
    driver.tap("Btn_Go");
    driver.waitFor([] { return Models::Instance()->Obj_Panels[0]->isGlowEffect; }, "the panels", 30);
}

/// Flies to a site, finds its document (looking at it first with `before`, once it takes touches) and waits for the
/// way on.
void findDocument(Driver& driver, int n, const std::function<void(const String& document)>& before = {}) {
    driver.wait(1.2f);  // the camera's flight to the overview
    driver.tap(formatText("Panel_{0}", n));
    const String document = formatText("QuizItem_{0}", n);
    driver.until(document, 40);
    driver.waitFor([&] { return driver.get<ObjectTouch>(document)->isButtonEnabled; }, document + " to take touches");
    if (before) before(document);
    driver.tap(document);
    driver.until(formatText("Btn_Collect_{0}", n));
}

void next(Driver& driver) {
    driver.until("Btn_Next", 40);
    driver.tap("Btn_Next");
}

/// Answers the question that `question` asks with the document button `document` once the buttons take clicks.
void answer(Driver& driver, int document) { tapWhenEnabled(driver, formatText("Btn_Item_{0}", document)); }

/// Whether two pictures differ at a pixel.
bool differ(const Bitmap& a, const Bitmap& b, int x, int y) {
    const Color p = a.pixel(x, y), q = b.pixel(x, y);
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f;
}

/// Switches the renderers on and below the node off, and back on when it goes.
struct Unseen {
    explicit Unseen(Node& node, const std::function<bool(const Renderer&)>& which = {}) {
        for (const Ref<Renderer>& shape : node.getAllInChildren<Renderer>()) {
            if (!shape->enabled() || (which && !which(*shape))) continue;
            shape->setEnabled(false);
            off.add(shape);
        }
    }
    ~Unseen() {
        for (const Ref<Renderer>& shape : off) shape->setEnabled(true);
    }
    List<Ref<Renderer>> off;
};

/// How many pixels of that area of the screen what `which` picks on and below `over` draws over: they change once it
/// is taken away. Only those that `counts` picks from the picture without it are judged; with `own`, only those well
/// inside what it draws there.
int pixelsUnder(Node& over, const std::function<bool(const Renderer&)>& which, Rect area,
                const std::function<bool(Color)>& counts, Node* own = nullptr) {
    const Bitmap with = Display::screenshot();
    const Unseen away(over, which);
    const Bitmap without = Display::screenshot();
    const Bitmap behind = own ? (Unseen(*own), Display::screenshot()) : without;
    const Vec2 scale = Vec2(float(with.width()), float(with.height())) / Screen::size();
    // Well inside what it draws, away from its edges, which what lies behind it tints.
    const auto inside = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (!differ(without, behind, x + dx, y + dy)) return false;
            }
        }
        return true;
    };
    int covered = 0;
    for (int y = int(area.min().y * scale.y) + 1; y < int(area.max().y * scale.y) - 1; ++y) {
        for (int x = int(area.min().x * scale.x) + 1; x < int(area.max().x * scale.x) - 1; ++x) {
            if (!counts(without.pixel(x, y)) || (own && !inside(x, y))) continue;
            if (differ(with, without, x, y)) ++covered;
        }
    }
    return covered;
}

/// How many pixels of that area of the screen a rock of the island, or its flag, draws over.
int pixelsUnderRocks(Driver& driver, Rect area, const std::function<bool(Color)>& counts, Node* own = nullptr) {
    const auto rock = [](const Renderer& rock) {
        const String path = rock.node().path();
        return !contains(path, "/Panels/") && !contains(path, "/QuizItem_");
    };
    return pixelsUnder(*driver.find("Plane_Dokdo"), rock, area, counts, own);
}

/// Expects the name on a site's sign to read whole in the view: not under the mission's title, nor behind another
/// sign's plate or a rock. Only its white letters count, not the plate's blue round them.
void expectTheNameReads(Driver& driver, int n, const String& view) {
    Sight::lookAgain();
    const std::optional<Rect> title = Sight::screenArea(*driver.find("Title_Badge"));
    const std::optional<Rect> face = Sight::areaInPicture(*driver.find(formatText("Panel_{0}/Face", n)));
    const std::optional<Rect> letters = Sight::areaInPicture(*driver.find(formatText("Panel_{0}/Label", n)));
    ASSERT_TRUE(title && face && letters) << view << ": sign " << n;
    EXPECT_FALSE(letters->overlaps(*title)) << view << ": sign " << n << " under the title";
    const Rect name = letters->intersection(*face);
    const auto white = [](Color bare) { return bare.r + bare.g + bare.b >= 2.4f; };
    Node& sign = *driver.find(formatText("Panel_{0}", n));
    for (int m = 1; m <= 5; ++m) {
        if (m == n) continue;
        EXPECT_EQ(pixelsUnder(*driver.find(formatText("Panel_{0}", m)), {}, name, white, &sign), 0)
            << view << ": pixels of sign " << n << "'s name behind sign " << m;
    }
    EXPECT_EQ(pixelsUnderRocks(driver, name, white, &sign), 0)
        << view << ": pixels of sign " << n << "'s name under a rock";
}

/// Flies to each site in turn, looks there with `atSite` once the camera has come, and finds its document.
void visitEachSite(Driver& driver, const std::function<void(int site)>& atSite) {
    for (int n = 1; n <= 5; ++n) {
        driver.wait(1.2f);  // the camera's flight to the overview
        driver.tap(formatText("Panel_{0}", n));
        driver.wait(1.5f);  // and to the site
        atSite(n);
        const String document = formatText("QuizItem_{0}", n);
        driver.until(document, 40);
        driver.waitFor([&] { return driver.get<ObjectTouch>(document)->isButtonEnabled; }, document);
        driver.tap(document);
        next(driver);
    }
}

/// Of the white letters of sign n's name that lie within the view: how many there are, and how many of them what else
/// of the island draws (rocks, the other signs, the flag) hides. The screen's own buttons and bars are left out.
struct NameShown {
    int letters = 0, hidden = 0;
};
NameShown nameShown(Driver& driver, int n) {
    Sight::lookAgain();
    NameShown shown;
    const std::optional<Rect> face = Sight::areaInPicture(*driver.find(formatText("Panel_{0}/Face", n)));
    const std::optional<Rect> words = Sight::areaInPicture(*driver.find(formatText("Panel_{0}/Label", n)));
    if (!face || !words) return shown;
    const Rect name = words->intersection(*face);
    const Ref<Canvas> screen = driver.find("UI_Canvas")->get<Canvas>();
    screen->setEnabled(false);
    Node& sign = *driver.find(formatText("Panel_{0}", n));
    const Bitmap all = Display::screenshot();
    const String own = sign.path() + "/";
    const auto others = [&](const Renderer& shape) { return !contains(shape.node().path() + "/", own); };
    const Unseen away(*driver.find("Plane_Dokdo"), others);
    const Bitmap alone = Display::screenshot();
    const Bitmap none = (Unseen(sign), Display::screenshot());
    screen->setEnabled(true);
    const Vec2 scale = Vec2(float(all.width()), float(all.height())) / Screen::size();
    // Well inside what the sign draws, away from its edges, which what lies behind it tints.
    const auto inside = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (!differ(alone, none, x + dx, y + dy)) return false;
            }
        }
        return true;
    };
    for (int y = int(name.min().y * scale.y) + 1; y < int(name.max().y * scale.y) - 1; ++y) {
        for (int x = int(name.min().x * scale.x) + 1; x < int(name.max().x * scale.x) - 1; ++x) {
            const Color bare = alone.pixel(x, y);
            if (bare.r + bare.g + bare.b < 2.4f || !inside(x, y)) continue;
            ++shown.letters;
            if (differ(all, alone, x, y)) ++shown.hidden;
        }
    }
    return shown;
}

/// Expects every sign whose name lies in the view to show it whole, or hidden whole behind what stands before it, and
/// clear of the mission's title: a name half behind a rock, another sign or the title reads as another word.
void expectEveryNameWholeOrHidden(Driver& driver, const String& view) {
    Sight::lookAgain();
    const std::optional<Rect> title = Sight::screenArea(*driver.find("Title_Badge"));
    for (int n = 1; n <= 5; ++n) {
        const NameShown shown = nameShown(driver, n);
        if (!shown.letters) continue;
        EXPECT_TRUE(shown.hidden == 0 || shown.hidden == shown.letters)
            << view << ": " << shown.hidden << " of the " << shown.letters << " pixels of sign " << n
            << "'s letters hidden";
        const std::optional<Rect> letters = Sight::screenArea(*driver.find(formatText("Panel_{0}/Label", n)));
        if (shown.hidden == 0 && title && letters)
            EXPECT_FALSE(letters->overlaps(*title)) << view << ": sign " << n << " under the title";
    }
}

}  // namespace

TEST(E162002110, APlacedIslandLeadsThroughFiveDocumentsAndTheDebate) {
    Driver driver;
    placeIsland(driver);
    EXPECT_FALSE(driver.isVisible("PlaneFinder"));
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
    EXPECT_TRUE(driver.isVisible("Plane_Dokdo"));

    // A second tap on the floor moves nothing.
    const Vec3 placed = driver.find("Dokdo_Anchor")->position();
    driver.tapAt(Screen::size() / 2 + Vec2(200, 100));
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Dokdo_Anchor")->position(), placed);

    driver.tap("Btn_Go");
    driver.waitFor([] { return Models::Instance()->Obj_Panels[0]->isGlowEffect; }, "the panels", 30);
    EXPECT_EQ(driver.text("Txt_ContentTitle"), "독도를 지켜라");
    EXPECT_TRUE(driver.isVisible("UI_Collect"));

    for (int n = 1; n <= 5; ++n) {
        findDocument(driver, n);
        EXPECT_EQ(driver.text("Txt_Des"), ContentsDes::Des_Step_Complete[n - 1]);
        // The found document's picture, name and tick all fit inside its slot.
        const auto slot = Sight::screenArea(*driver.find(formatText("Slot_{0}", n)));
        ASSERT_TRUE(slot);
        for (const char* part : {"Img_Collect_{0}", "Txt_Collect_{0}", "Btn_Collect_{0}"}) {
            const auto area = Sight::screenArea(*driver.find(formatText(part, n)));
            ASSERT_TRUE(area) << part;
            EXPECT_GE(area->x, slot->x) << formatText(part, n);
            EXPECT_LE(area->max().x, slot->max().x) << formatText(part, n);
        }
        next(driver);
    }

    // The debate: the claims and questions in order, the first two asking for the crossed documents.
    driver.until("UI_Quiz", 60);
    EXPECT_EQ(driver.text("Txt_Talk"), ContentsDes::Des_Talk[0]);
    EXPECT_EQ(driver.text("Txt_Quiz"), ContentsDes::Des_Quiz_Question[0]);
    answer(driver, 1);  // wrong: the question stays
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("UI_Quiz"));
    EXPECT_TRUE(driver.get<Button>("Btn_Item_1")->interactable);
    for (const int document : {2, 1, 3, 4, 5}) {
        answer(driver, document);
        EXPECT_FALSE(driver.get<Button>("Btn_Item_3")->interactable);
    }
    driver.until("UI_Complete", 60);
    EXPECT_TRUE(Models::Instance()->IsMissionComplete);
    driver.tap("Btn_Confrim");
    driver.until("UI_Info");

    // The fifth document's information, and its step run again, back to the free view.
    driver.tap("Btn_Info_5");
    EXPECT_EQ(driver.text("Txt_Info_Title"), "[연합국 최고 사령관 각서 제677호](1946년)");
    EXPECT_TRUE(driver.isVisible("Img_Info_5"));
    driver.tap("Btn_Info_ReStart");
    driver.untilHidden("UI_Info");
    driver.until("QuizItem_5", 40);
    driver.waitFor([&] { return driver.get<ObjectTouch>("QuizItem_5")->isButtonEnabled; }, "the document");
    driver.tap("QuizItem_5");
    driver.until("UI_Info", 40);
    EXPECT_FALSE(driver.isVisible("UI_Quiz"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// A found document's picture and the second site's view stand above the narration's three lines at the foot of the
// screen, where their bottom edge lay on the narration's box.
TEST(E162002110, ThePicturesStandClearOfTheNarration) {
    onEachScreen({{1280, 720}, {1366, 768}, {2960, 1440}}, [](Driver& driver, int, int) {
        enterMission(driver);
        const auto clearOfTheNarration = [&](const char* picture) {
            driver.until(picture, 20);
            const Rect shown = *Sight::screenArea(*driver.find(picture));
            const Rect narration = *Sight::screenArea(*driver.find("UI_Des"));
            EXPECT_GT(shown.min().y, narration.max().y) << picture << " lies on the narration";
        };
        findDocument(driver, 1);
        clearOfTheNarration("Img_View_1");
        next(driver);
        driver.wait(1.2f);
        driver.tap("Panel_2");
        clearOfTheNarration("Img_View_Got");
    });
}

// The free view chosen while a site tells of itself leaves the site's words and pictures behind: its narration stayed
// over the whole island, saying that the pupil was looking at the elephant rock (random play, 2960 x 1440, seed
// 3294), and the second site's view came up over the free view a few seconds later.
TEST(E162002110, TheFreeViewTakesTheSitesNarrationAway) {
    for (const int site : {1, 2}) {
        SCOPED_TRACE(site);
        Driver driver;
        enterMission(driver);
        driver.wait(1.2f);
        driver.tap(formatText("Panel_{0}", site));
        driver.until("UI_Des", 10);
        driver.wait(1);
        driver.tap("Btn_Around");
        driver.until("Btn_Prev", 10);
        driver.wait(8);
        EXPECT_FALSE(driver.isVisible("UI_Des"));
        EXPECT_FALSE(driver.isVisible("Img_View_Got"));
    }
}

// The free view chosen while a found document is told of takes its close-up away with the narration: the record of
// the third site stayed over the whole island, and over every view after it (random play, 1024 x 768, seed 1431).
// Chosen before the close-up comes, it comes no more, nor the first record's words after it.
TEST(E162002110, TheFreeViewTakesAFoundDocumentsCloseUpAway) {
    for (const float before : {0.2f, 1.0f, 3.2f}) {
        SCOPED_TRACE(before);
        Driver driver;
        enterMission(driver);
        findDocument(driver, 1);
        driver.wait(before);
        driver.tap("Btn_Around");
        driver.until("Btn_Prev", 10);
        driver.wait(4);
        for (const char* view : {"Img_View_1", "Img_View_Txt", "UI_Des"}) EXPECT_FALSE(driver.isVisible(view)) << view;
        driver.tap("Btn_Prev");
        driver.until("Btn_Next", 10);
        EXPECT_FALSE(driver.isVisible("Img_View_1"));
    }
}

// At each site's view the other sites' signs and the flag stand clear of each other and of the site's own sign, from
// 4:3 to 21:9: at the gate rock the flag and the peninsula rock's sign lay on its sign. At the peninsula rock the gate
// rock's name reads whole, where its own sign's plate and the eastern islet's peak hid all of it but "독립": the
// screen check judges texts against texts, and a text behind models only once they hide it whole.
TEST(E162002110, AtEachSiteTheSignsAndTheFlagStandApart) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768),
                                       std::pair(2220, 1080), std::pair(2400, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        enterMission(driver);
        visitEachSite(driver, [&](int n) {
            for (const String& fault : ScreenCheck::faults()) EXPECT_FALSE(contains(fault, "Plane_Dokdo/")) << fault;
            if (n == 4) expectTheNameReads(driver, 5, "at the peninsula rock");
        });
    }
}

// At each site the document to find stands whole before the rocks, on a wide and on a small screen: the third one's
// corner sank into the western islet's flank, which cut the first letter of its name, "토벨실록지리지".
TEST(E162002110, AtEachSiteNoRockCutsTheDocument) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        enterMission(driver);
        for (int n = 1; n <= 5; ++n) {
            findDocument(driver, n, [&](const String& document) {
                Sight::lookAgain();
                const std::optional<Rect> paper = Sight::screenArea(*driver.find(document + "/Paper"));
                ASSERT_TRUE(paper) << document;
                EXPECT_EQ(pixelsUnderRocks(
                              driver, *paper, [](Color) { return true; }, &*driver.find(document + "/Paper")),
                          0)
                    << "pixels of " << document << " under a rock";
            });
            next(driver);
        }
    }
}

// At each site its own sign's name reads whole on the screen, below the mission's title at the top, where three of the
// names ran past the screen's top edge under the title.
TEST(E162002110, AtEachSiteItsOwnNameReadsBelowTheTitle) {
    for (const auto [width, height] : {std::pair(1180, 820), std::pair(1024, 768), std::pair(2220, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        enterMission(driver);
        visitEachSite(driver, [&](int n) {
            Sight::lookAgain();
            const std::optional<Rect> name = Sight::screenArea(*driver.find(formatText("Panel_{0}/Label", n)));
            const std::optional<Rect> title = Sight::screenArea(*driver.find("Title_Badge"));
            ASSERT_TRUE(name && title) << n;
            EXPECT_EQ(name->intersection(Rect{0, 0, float(width), float(height)}), *name)
                << "site " << n << " on the screen";
            EXPECT_FALSE(name->overlaps(*title)) << "site " << n << " under the title";
        });
    }
}

// At each site, from the overview and on the placed island, each sign's name shows whole or lies wholly behind what
// stands before it, on 16:9, 16:10, 4:3 and 2:1 screens: at the peak, the cave rock and the gate rock the far signs'
// names stood half behind the western islet's flank, the peak's tip, the eastern islet and each other.
TEST(E162002110, InEveryViewEachSignsNameShowsWholeOrNotAtAll) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        placeIsland(driver);
        driver.wait(1);
        expectEveryNameWholeOrHidden(driver, "on the placed island");
        driver.tap("Btn_Go");
        driver.waitFor([] { return Models::Instance()->Obj_Panels[0]->isGlowEffect; }, "the panels", 30);
        driver.wait(1.2f);  // the camera's flight to the overview
        expectEveryNameWholeOrHidden(driver, "from the overview");
        visitEachSite(driver, [&](int n) { expectEveryNameWholeOrHidden(driver, formatText("at site {0}", n)); });
    }
}

// On a small tablet the five sites' signs read from the island's overview, where the pupil picks a site by its sign:
// they stood 7 to 11 pixels high there, and the peak's sign, at the side of the view, 11 as the pupil turns to read it.
TEST(E162002110, OnASmallTabletTheSitesSignsReadFromTheOverview) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    enterMission(driver);
    driver.wait(1.2f);  // the camera's flight to the overview
    Sight::lookAgain();
    int seen = 0;
    for (int n = 1; n <= 5; ++n) {
        const String label = formatText("Panel_{0}/Label", n);
        if (!driver.isVisible(label)) continue;  // behind a peak
        ++seen;
        EXPECT_GE(letterPixels(*driver.get<Text3D>(label), *Camera::main()), ScreenCheck::smallestLetters) << label;
    }
    EXPECT_GE(seen, 4);
}

// From the island's overview no rock stands before the names of the sites below the peaks, on a wide and on a small
// screen: the eastern islet's green top hid the end of the peninsula rock's name, the gate rock's lintel the foot of
// its own, and the western islet's peak the first letter of the cave rock's, which read "형제굴 바위".
TEST(E162002110, FromTheOverviewTheSitesNamesBelowThePeaksShowWhole) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        enterMission(driver);
        driver.wait(1.2f);  // the camera's flight to the overview
        Sight::lookAgain();
        for (const int n : {3, 4, 5}) {
            // The name on its sign's face, which hides what lies behind it: only what stands before it shows there.
            const std::optional<Rect> letters = Sight::screenArea(*driver.find(formatText("Panel_{0}/Label", n)));
            const std::optional<Rect> face = Sight::screenArea(*driver.find(formatText("Panel_{0}/Face", n)));
            ASSERT_TRUE(letters && face) << n;
            // Only the white letters count, not the plate's blue round them.
            const int covered = pixelsUnderRocks(driver, letters->intersection(*face),
                                                 [](Color bare) { return bare.r + bare.g + bare.b >= 2.4f; });
            EXPECT_EQ(covered, 0) << "pixels of site " << n << "'s letters under a rock";
        }
    }
}

// From the island's overview the sign of the peak behind the western islet stands clear over that islet's peak, on a
// wide and on a small screen: the peak and its green top stood before the sign, and hid all but a corner of its name.
TEST(E162002110, FromTheOverviewNoRockStandsBeforeThePeaksSign) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        enterMission(driver);
        driver.wait(1.2f);  // the camera's flight to the overview
        Sight::lookAgain();
        const std::vector<DrawnShape> name = DrawnRecord::of(*driver.get<Text3D>("Panel_2/Label"));
        ASSERT_EQ(name.size(), 1u);
        for (const Ref<Renderer>& rock : driver.find("Plane_Dokdo")->getAllInChildren<Renderer>()) {
            if (contains(rock->node().path(), "/Panels/")) continue;
            for (const DrawnShape& shape : DrawnRecord::of(*rock)) {
                if (!shape.area.overlaps(name[0].area)) continue;
                EXPECT_GT(shape.nearest, name[0].farthest) << rock->node().path() << " before the sign";
            }
        }
    }
}

TEST(E162002110, TheFreeViewGivesEverySiteStillToDoItsTouchBack) {
    Driver driver;
    enterMission(driver);
    findDocument(driver, 1);
    next(driver);
    driver.tap("Btn_Around");
    driver.until("Btn_Prev", 10);
    EXPECT_FALSE(Models::Instance()->Obj_Panels[1]->isButtonEnabled);
    driver.tap("Btn_Prev");
    driver.waitFor([] { return Models::Instance()->Obj_Panels[1]->isButtonEnabled; }, "the second panel", 10);
    EXPECT_FALSE(Models::Instance()->Obj_Panels[0]->isButtonEnabled);  // its document is found
    driver.tap("Panel_2");
    driver.waitFor([&] { return driver.text("Txt_ContentTitle") == "대일본전도 찾기"; }, "the second site");

    // Leaving a site for the free view while its narration plays: nothing of the site follows.
    driver.wait(1.5f);
    driver.tap("Btn_Around");
    driver.wait(25);
    EXPECT_FALSE(driver.isVisible("QuizItem_2"));
    EXPECT_TRUE(driver.isVisible("Btn_Prev"));
}

TEST(E162002110, TheSkipButtonEntersTheMissionWithoutASurface) {
    Driver driver;
    driver.launch("e162002110");
    tapWhenEnabled(driver, "Btn_Start");
    driver.tap("Btn_Spawn");
    driver.waitFor([] { return Models::Instance()->Obj_Panels[0]->isGlowEffect; }, "the panels", 30);
    EXPECT_FALSE(MarkerlessControl::Instance()->isSpawn);
    EXPECT_TRUE(driver.isVisible("Plane_Dokdo"));
    EXPECT_TRUE(driver.isVisible("Btn_Capture"));
}

TEST(E162002110, APanelGlowsInThePhysicsStepWhileItsTouchIsOff) {
    Driver driver;
    enterMission(driver);
    const Ref<ObjectTouch> panel = Models::Instance()->Obj_Panels[4];
    panel->SetButtonEnable(false);
    const Shared<Material> glow = driver.find("Panel_5/Glow")->get<Renderer>()->material();
    std::vector<float> alphas;
    for (int i = 0; i < 8; ++i) {
        driver.wait(0.07f);
        alphas.push_back(glow->color().a);
    }
    EXPECT_NE(*std::min_element(alphas.begin(), alphas.end()), *std::max_element(alphas.begin(), alphas.end()));
    panel->StopGlow();
    driver.wait(0.2f);
    EXPECT_EQ(glow->color(), Color(0, 1, 1, 0));
}

}  // namespace vq::app::e162002110

namespace vq::app::e162002110 {

// Once the island is placed, from the AR camera some 2 m off, the sites' signs stand clear of the mission's title and
// of each other on every screen: the signs grow with their distance, and their lifts grew with them, so that the peak's
// sign rose half under the title and the cave rock's lay behind the peninsula rock's. The cave rock's name reads whole
// over the western islet, whose green top hid its first letter ("형제굴 바위").
TEST(E162002110, OnThePlacedIslandTheSignsStandClearOfTheTitleAndEachOther) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2220, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        placeIsland(driver);
        driver.wait(1);
        Sight::lookAgain();
        const std::optional<Rect> title = Sight::screenArea(*driver.find("Title_Badge"));
        ASSERT_TRUE(title);
        List<std::pair<int, Rect>> faces;
        for (int n = 1; n <= 5; ++n) {
            const std::optional<Rect> face = Sight::screenArea(*driver.find(formatText("Panel_{0}/Face", n)));
            if (!face) continue;
            EXPECT_FALSE(face->overlaps(*title)) << "sign " << n << " under the title";
            for (const auto& [m, other] : faces) EXPECT_FALSE(face->overlaps(other)) << "signs " << m << " and " << n;
            faces.add({n, *face});
        }
        expectTheNameReads(driver, 3, "on the placed island");
    }
}

}  // namespace vq::app::e162002110
