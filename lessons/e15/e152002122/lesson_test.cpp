#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "engine/render/stand_in/panorama.h"
#include "lessons/e15/e152002122/spot_tour.h"
#include "lessons/e15/e152002122/temple_site.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152002122 {
namespace {

String pictureOf(Driver& driver, const String& bubble) {
    const Shared<Texture> sprite = driver.get<SpriteRenderer>(bubble)->sprite;
    return sprite ? sprite->name() : String();
}

/// How high the words of a shown bubble or mark stand on the screen, in pixels: its shortest line at the size that the
/// picture is drawn, or the whole picture's height where it has no words. A line is a run of rows that painting the
/// picture without its words changes by more than a twentieth of the busiest row, so that the few pixels where two
/// lines nearly touch part them.
float letterPixelsOn(Driver& driver, const String& picked) {
    const Ref<SpriteRenderer> renderer = driver.get<SpriteRenderer>(picked);
    const Shared<Texture> picture = renderer->sprite;
    PictureStandIn blank = *picture;
    blank.caption = " ";
    const Bitmap with = picture->paint(), without = blank.paint();
    List<int> inked;
    for (int y = 0; y < with.height(); ++y) {
        int count = 0;
        for (int x = 0; x < with.width(); ++x) count += with.pixel(x, y) != without.pixel(x, y);
        inked.add(count);
    }
    const int busiest = *std::max_element(inked.begin(), inked.end());
    int shortest = with.height(), run = 0;
    for (int y = 0; y <= with.height(); ++y) {
        if (y < with.height() && inked[y] * 20 > busiest) {
            ++run;
        } else if (run > 0) {
            shortest = std::min(shortest, run);
            run = 0;
        }
    }
    // The bubble turns to the eye, its height upright in the view.
    Node& node = renderer->node();
    const Camera& eye = *Camera::main();
    const Vec3 half = eye.node().up() * node.worldMatrix().transformVector({0, renderer->size.y / 2, 0}).length();
    const float shown = eye.worldToScreen(node.position() + half).y - eye.worldToScreen(node.position() - half).y;
    return shortest * shown / with.height();
}

/// Carries the avatar to just before a place of the restored site, as a walk there would, and lets the triggers see it.
void carryTo(Driver& driver, const String& place, Vec3 offset = Vec3(0, 0, -2.2f)) {
    const Ref<Node> target = driver.find(place);
    Vec3 at = target->position() + offset;
    at.y = 0;
    driver.find("Player/Me")->setPosition(at);
    driver.wait(0.3f);
}

void openSite(Driver& driver, const char* site) {
    driver.launch("e152002122");
    driver.tap("Btn_Start");
    driver.until("Choices");
    driver.tap(site);
    driver.until(String(site) + "/360Object/Npc/mark");
}

/// The guide NPC of the 360 view talks until the restore panel comes; the restored site follows.
void restore(Driver& driver, const String& site, int lines) {
    const String view = site + "/360Object/";
    driver.tap(view + "Npc/mark");
    driver.until(view + "Npc/dialog");
    for (int line = 0; line < lines; ++line) {
        const String speaker = driver.isVisible(view + "Npc/dialog") ? "Npc/dialog" : "Me/dialog";
        driver.tap(view + speaker);
    }
    driver.until("Restore");
    EXPECT_EQ(driver.get<NpcController>(view + "Npc")->currentDialog, 1);
    driver.tap("Restore");
    driver.until(site + "0", 10);
    EXPECT_TRUE(Controller::Instance->ingRestore);
    // The ruins give way to the rebuilt site.
    EXPECT_TRUE(driver.find(site + "/realObject")->activeInHierarchy());
    EXPECT_FALSE(driver.find(site + "/360Object")->activeInHierarchy());
    EXPECT_TRUE(driver.isVisible("Player/Me"));
    driver.tap(site + "0/Window/ok");
    driver.until("Joystick");
    EXPECT_TRUE(Controller::Instance->rotate);
    EXPECT_FALSE(Controller::Instance->ingRestore);
}

/// Taps the bubbles of an open conversation: the NPC's when it shows, else the avatar's.
void talk(Driver& driver, const String& npc, int taps) {
    for (int k = 0; k < taps; ++k) {
        driver.tap(driver.isVisible(npc + "/dialog") ? npc + "/dialog" : String("Player/Me/dialog"));
        driver.wait(0.2f);
    }
}

TEST(E152002122, WalksMiReukFromTheRuinsToItsClosingPopupByTouch) {
    Driver driver;
    openSite(driver, "MiReuk");
    EXPECT_FALSE(driver.isVisible("Player"));
    restore(driver, "MiReuk", 3);
    const String npcs = "MiReuk/realObject/Npc/";

    // The stick walks the avatar ahead and the footsteps follow it.
    const Vec3 before = driver.find("Player/Me")->position();
    driver.stroke("Joystick", {{0, 90}, {0, 2}, {0, -2}, {0, 2}, {0, -2}, {0, 2}});
    EXPECT_GT(driver.find("Player/Me")->position().z, before.z + 0.3f);
    driver.wait(0.2f);
    EXPECT_FALSE(AudioController::Instance->walkAudioSource->isPlaying());

    // Too early at the hall: a hint, then nothing until the pupil comes back.
    carryTo(driver, npcs + "Npc3");
    driver.tap(npcs + "Npc3/mark");
    EXPECT_EQ(pictureOf(driver, npcs + "Npc3/dialog"), "btn-talk-d-9-check");
    talk(driver, npcs + "Npc3", 1);
    EXPECT_FALSE(driver.isVisible(npcs + "Npc3/dialog"));

    carryTo(driver, npcs + "Npc1");
    driver.tap(npcs + "Npc1/mark");
    EXPECT_TRUE(driver.isVisible("Player/Me/dialog"));
    talk(driver, npcs + "Npc1", 2);
    EXPECT_EQ(Controller::Instance->guideNpcIndex, 1);
    const Vec3 marker = driver.find("MiReuk/realObject/click_Ani")->position();
    const Vec3 hall = driver.find("MiReuk/realObject/Temple/gmdang02 (1)")->position();
    EXPECT_NEAR(marker.x, hall.x, 0.01f);
    EXPECT_NEAR(marker.z, hall.z, 0.01f);

    carryTo(driver, npcs + "Npc3");
    driver.tap(npcs + "Npc3/mark");
    talk(driver, npcs + "Npc3", 3);
    EXPECT_EQ(Controller::Instance->guideNpcIndex, 2);
    EXPECT_TRUE(driver.isVisible("Door Light_2"));

    // The paged popup of the first action button, page by page.
    driver.tap("Btn_Info");
    driver.until("MiReuk1/Page_1");
    driver.tap("MiReuk1/Page_1/Btn/next");
    driver.tap("MiReuk1/Page_2/Btn/next");
    EXPECT_TRUE(driver.isVisible("MiReuk1/Page_3"));
    driver.tap("MiReuk1/exit");
    driver.untilHidden("MiReuk1");

    // The first door stops the avatar until it is opened.
    carryTo(driver, "MiReuk/realObject/Door1", Vec3(0, 0, -2));
    driver.until("Btn_Door");
    const float door = driver.find("MiReuk/realObject/Door1")->position().z;
    driver.stroke("Joystick", {{0, 90}, {0, 2}, {0, -2}, {0, 2}, {0, -2}, {0, 2}, {0, -2}, {0, 2}});
    EXPECT_LT(driver.find("Player/Me")->position().z, door);
    EXPECT_EQ(Controller::Instance->checkDoor, 1);
    driver.tap("Btn_Door");
    driver.wait(1.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Door"));
    EXPECT_FALSE(driver.isVisible("Door Light_2"));
    EXPECT_FALSE(driver.get<Collider>("MiReuk/realObject/Door1")->enabled());
    driver.stroke("Joystick", {{0, 90}, {0, 2}, {0, -2}, {0, 2}, {0, -2}, {0, 2}, {0, -2}, {0, 2}});
    EXPECT_GT(driver.find("Player/Me")->position().z, door);

    carryTo(driver, npcs + "Npc5");
    driver.tap(npcs + "Npc5/mark");
    EXPECT_EQ(pictureOf(driver, "Player/Me/dialog"), "btn-talk-me-6");
    talk(driver, npcs + "Npc5", 2);
    EXPECT_EQ(Controller::Instance->guideNpcIndex, 3);

    carryTo(driver, "MiReuk/realObject/Door2", Vec3(-2, 0, 0));
    driver.until("Btn_Door");
    EXPECT_EQ(Controller::Instance->checkDoor, 2);
    driver.tap("Btn_Door");
    driver.wait(1.5f);
    EXPECT_TRUE(driver.find("MiReuk/realObject/Door2/Trigger")->get<DoorController>()->isOpen);

    carryTo(driver, npcs + "Npc7");
    driver.tap(npcs + "Npc7/mark");
    talk(driver, npcs + "Npc7", 1);
    driver.until("MiReuk2");
    driver.tap("MiReuk2/exit");
    EXPECT_EQ(pictureOf(driver, "Player/Me/dialog"), "btn-talk-me-8-1");
    talk(driver, npcs + "Npc7", 4);
    driver.until("MiReuk3");
    EXPECT_FALSE(driver.isVisible("MiReuk/realObject/click_Ani"));

    driver.tap("Btn_MainM");
    driver.until("Choices");
    EXPECT_FALSE(driver.isVisible("Intro"));
    EXPECT_EQ(Controller::Instance->guideNpcIndex, 0);
    EXPECT_EQ(Controller::Instance->selectName, "");
    EXPECT_FALSE(Controller::Instance->isRestore);

    driver.tap("Main/BarBtn");
    driver.tap("Btn_Exit");
    driver.untilQuit();
}

/// The widths of a drawn pagoda's storeys from the foot up: its bodies, painted in the stone's colour.
List<float> storeyWidths(const List<Figure>& drawing) {
    List<float> widths;
    for (const Figure& figure : drawing)
        if (figure.rect.size() == 4 && figure.color == Color::hex(0xa9a59a)) widths.add(figure.rect[2]);
    return widths;
}

/// That a drawn pagoda has FLOORS storeys, each body narrower than the one below it.
void expectAPagodaOf(const List<Figure>& drawing, int floors) {
    const List<float> bodies = storeyWidths(drawing);
    ASSERT_EQ(bodies.size(), floors);
    for (int storey = 1; storey < bodies.size(); ++storey) EXPECT_LT(bodies[storey], bodies[storey - 1]) << storey;
}

// In MiReuk's ruins the stone pagoda that the guide stands beside is drawn as one, its storeys narrowing upwards and
// part fallen, where a rock stood in its place under the name "석탑".
TEST(E152002122, TheRuinsShowTheStonePagodaAsAPagoda) {
    Driver driver;
    openSite(driver, "MiReuk");
    const PictureStandIn ruins = *driver.get<Renderer>("MiReuk/360Object/Ruins")->material()->texture();
    const Landmark* pagoda = nullptr;
    for (const Landmark& landmark : ruins.landmarks)
        if (landmark.caption == "석탑") pagoda = &landmark;
    ASSERT_NE(pagoda, nullptr);
    EXPECT_TRUE(pagoda->emoji.empty()) << pagoda->emoji;
    // A body and a roof to each of six storeys above its platform, each body narrower than the one below.
    expectAPagodaOf(pagoda->draw, 6);
}

// In the ruins of both sites what the sides of the view name as stones or the site of a building is drawn as grey
// foundation stones lying in rows on a platform, where a red brick wall stood under "주춧돌", "무너진 터" and "금당 터"
// and a rock under "목탑 터 주춧돌", filling the edges of a wide screen.
TEST(E152002122, TheRuinsFoundationStonesLieOnTheirPlatforms) {
    const struct {
        const char* site;
        List<String> captions;
    } sites[] = {{"MiReuk", {"주춧돌", "무너진 터"}}, {"Hwangnyong", {"목탑 터 주춧돌", "금당 터"}}};
    for (const auto& [site, captions] : sites) {
        Driver driver;
        openSite(driver, site);
        const PictureStandIn ruins = *driver.get<Renderer>(String(site) + "/360Object/Ruins")->material()->texture();
        for (const String& caption : captions) {
            SCOPED_TRACE(caption);
            const Landmark* ruin = nullptr;
            for (const Landmark& landmark : ruins.landmarks)
                if (landmark.caption == caption) ruin = &landmark;
            ASSERT_NE(ruin, nullptr);
            EXPECT_TRUE(ruin->emoji.empty()) << ruin->emoji;
            int stones = 0, platforms = 0;
            for (const Figure& figure : ruin->draw) {
                stones += figure.circle.size() == 4 && figure.color == Color::hex(0x9a968b);
                platforms += figure.polygon.size() == 8;
            }
            EXPECT_GE(stones, 8);
            EXPECT_EQ(platforms, 1);
        }
    }
}

// The words that rise over the restored stone pagodas, "6층 석탑" and "9층 석탑", each stand beside a pagoda of as
// many storeys, narrowing upwards, where a rock stood beside them.
TEST(E152002122, TheRestoredPagodasWordsShowPagodasOfTheirStoreys) {
    Driver driver;
    openSite(driver, "MiReuk");
    for (const auto& [word, floors] : {std::pair{"Temple/FloorCount/Word", 6}, {"Temple/FloorCount2/Word", 9}}) {
        SCOPED_TRACE(word);
        const PictureStandIn picture = *driver.get<SpriteRenderer>(word)->sprite;
        EXPECT_EQ(picture.emoji, "");
        ASSERT_FALSE(picture.draw.empty());
        EXPECT_TRUE(std::any_of(picture.draw.begin(), picture.draw.end(),
                                [&](const Figure& figure) { return figure.text == formatText("{0}층 석탑", floors); }));
        expectAPagodaOf(picture.draw, floors);
    }
}

// The people of the ruins and of the tours stand with legs, arms and hands out of their long coats, where each was a
// capsule of one colour under a head.
TEST(E152002122, ThePeopleStandAsFigures) {
    Driver driver;
    openSite(driver, "MiReuk");
    for (const char* person : {"MiReuk/360Object/Npc", "MiReuk/360Object/Me"}) {
        SCOPED_TRACE(person);
        for (const char* part : {"Coat", "Arm_L", "Arm_R", "Hand_L", "Hand_R", "Leg_L", "Leg_R", "Face"}) {
            const Ref<Node> shape = driver.find(person)->findDescendant(part);
            ASSERT_TRUE(shape) << part;
            EXPECT_TRUE(driver.isVisible(*shape)) << part;
        }
    }
}

// Each spot of the two photo tours draws what it names, the foundation stones of a gate, a hall or the wooden pagoda,
// the stone-edged pond, a stone pagoda, where a door stood for a gate's site, a wave for the pond's, a tower of steel
// for the wooden pagoda's and a temple of columns for the hall's.
TEST(E152002122, EveryTourSpotDrawsTheSiteItNames) {
    Driver driver;
    driver.launch("e152002122");
    driver.tap("Btn_Start");
    driver.until("Choices");
    for (const char* tour : {"TourMiReuk/Tour", "TourHwangnyong/Tour"}) {
        const auto manager = driver.get<me152002122::VRManager>(tour);
        ASSERT_FALSE(manager->spotInfo.empty()) << tour;
        for (const me152002122::SpotInfo& spot : manager->spotInfo) {
            const PictureStandIn picture = *spot.SpotImage;
            SCOPED_TRACE(spot.SpotImage->name());
            ASSERT_EQ(picture.landmarks.size(), 1);
            EXPECT_EQ(picture.landmarks[0].emoji, "");
            EXPECT_FALSE(picture.landmarks[0].draw.empty());
        }
    }
}

// On the photo tour the west and the east stone pagodas stand as pagodas of six and of nine storeys, where a rock stood
// under each name.
TEST(E152002122, TheToursStonePagodasArePagodas) {
    Driver driver;
    driver.launch("e152002122");
    driver.tap("Btn_Start");
    driver.until("Choices");
    driver.tap("TourMiReuk");
    const String tour = "TourMiReuk/Tour/";
    driver.until(tour + "TourCanvas/Arrows/up");
    driver.tap(tour + "TourCanvas/Arrows/up");
    driver.until("Btn_Talk_M1");
    for (const auto& [arrow, name, floors] :
         {std::tuple{"left", "서쪽 석탑", 6}, {"right", "", 0}, {"right", "동쪽 석탑", 9}}) {
        driver.tap(tour + "TourCanvas/Arrows/" + arrow);
        driver.wait(1);
        if (floors == 0) continue;  // back at the pond on the way east
        SCOPED_TRACE(name);
        const PictureStandIn spot = *driver.get<Renderer>(tour + "Spot")->material()->texture();
        ASSERT_EQ(spot.landmarks.size(), 1);
        const Landmark& pagoda = spot.landmarks[0];
        EXPECT_EQ(pagoda.caption, name);
        EXPECT_EQ(pagoda.emoji, "");
        expectAPagodaOf(pagoda.draw, floors);
    }
}

// A popup opened on the walk dims the stick, the buttons and the minimap under it and holds them still, where they
// stood over its dim, the minimap's frame across the popup's corner, and the stick walked on behind it.
TEST(E152002122, APopupOnTheWalkLiesOverTheWalkInterface) {
    Driver driver;
    openSite(driver, "Hwangnyong");
    restore(driver, "Hwangnyong", 4);
    const String guide = "Hwangnyong/realObject/Npc/Npc1";
    carryTo(driver, guide);
    driver.tap(guide + "/mark");
    talk(driver, guide, 3);
    driver.until("HwangnyongBtn1");
    driver.tap("HwangnyongBtn1");
    driver.until("Hwangnyong1");
    for (const char* part : {"MiniMapBg/mapBtn", "Joystick", "Ui/BarBtn"}) {
        SCOPED_TRACE(part);
        EXPECT_ANY_THROW(driver.tap(part));
    }
    EXPECT_FALSE(driver.isVisible("FullMapBg"));
    driver.tap("Hwangnyong1/exit");
    driver.untilHidden("Hwangnyong1");
    driver.tap("MiniMapBg/mapBtn");
    EXPECT_TRUE(driver.isVisible("FullMapBg"));
}

// On the walk the minimap fills its frame with the avatar at the frame's middle, on a wide screen and on a 4:3 tablet,
// where the map hung 25 px below the frame, its foot past the frame's, and on a tablet stood taller than the frame.
TEST(E152002122, TheMinimapFillsItsFrame) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        openSite(driver, "MiReuk");
        restore(driver, "MiReuk", 3);
        DrawnRecord::survey();
        const Rect frame = Sight::screenArea(*driver.find("MiniMapBg")).value_or(Rect{});
        const Rect screen = Rect::between(Vec2(0, 0), Screen::size());
        int seen = 0;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<SpriteRenderer>("Player/MiniMap"))) {
            if (shape.picture.width >= screen.width - 1) continue;  // the main view's
            ++seen;
            const Rect& map = shape.picture;
            EXPECT_NEAR(map.center().x, frame.center().x, 1.5f);
            EXPECT_NEAR(map.center().y, frame.center().y, 1.5f);
            EXPECT_TRUE(map.x >= frame.x && map.y >= frame.y && map.max().x <= frame.max().x + 0.5f &&
                        map.max().y <= frame.max().y + 0.5f)
                << formatText("the map {0} runs past its frame {1}", map, frame);
            EXPECT_GT(map.width * map.height, 0.8f * frame.width * frame.height) << "the frame stands half empty";
        }
        EXPECT_GT(seen, 0) << "the minimap is not drawn";
    });
}

TEST(E152002122, WalksHwangnyongThroughItsPopupsByTouch) {
    Driver driver;
    openSite(driver, "Hwangnyong");
    restore(driver, "Hwangnyong", 4);
    const String npcs = "Hwangnyong/realObject/Npc/";

    // A drag on the right of the screen turns the walk view, with the pitch held in its limits; one on the left
    // third does not.
    const auto look = driver.get<CameraRotation>("Player/CameraArm");
    const Vec2 screen = Screen::size();
    const Vec2 right(screen.x * 0.8f, screen.y * 0.6f);
    driver.strokeAt(Vec2(screen.x * 0.2f, screen.y * 0.5f), {{60, 0}, {60, 0}});
    EXPECT_EQ(look->cameraX, 0);
    driver.strokeAt(right, {{50, 0}});
    EXPECT_NEAR(look->cameraX, 50 * look->TouchInfo.MoveSpeed, 0.01f);
    driver.strokeAt(right, {{-50, 0}, {0, -400}, {0, -400}});
    EXPECT_NEAR(look->cameraX, 0, 0.01f);
    EXPECT_TRUE(look->cameraY == 50 || look->cameraY == -35) << look->cameraY;
    driver.strokeAt(right, {{0, look->cameraY / look->TouchInfo.MoveSpeed}});
    EXPECT_NEAR(look->cameraY, 0, 0.01f);

    // The full map shows the site's own overlay and the pupil's dot.
    driver.tap("MiniMapBg/mapBtn");
    EXPECT_TRUE(driver.isVisible("FullMapBg/Frame/Map/Hwangnyong"));
    EXPECT_FALSE(driver.isVisible("FullMapBg/Frame/Map/MiReuk"));
    EXPECT_TRUE(driver.isVisible("FullMapPlayerPoint"));
    driver.tap("FullMapBg/mapBtn");
    EXPECT_FALSE(driver.isVisible("FullMapBg"));

    carryTo(driver, npcs + "Npc1");
    driver.tap(npcs + "Npc1/mark");
    talk(driver, npcs + "Npc1", 3);
    driver.until("HwangnyongBtn1");
    driver.tap("HwangnyongBtn1");
    driver.until("Hwangnyong1");
    driver.tap("Hwangnyong1/exit");
    EXPECT_EQ(pictureOf(driver, "Player/Me/dialog"), "btn-talk-h-me-2-2");
    talk(driver, npcs + "Npc1", 4);
    driver.until("Hwangnyong2");
    driver.tap("Hwangnyong2/exit");
    EXPECT_EQ(Controller::Instance->guideNpcIndex, 1);

    carryTo(driver, npcs + "Npc3");
    driver.tap(npcs + "Npc3/mark");
    talk(driver, npcs + "Npc3", 3);
    driver.until("HwangnyongBtn2");
    driver.tap("HwangnyongBtn2");
    driver.tap("Hwangnyong3/exit");
    driver.until("Hwangnyong4");
    EXPECT_EQ(Controller::Instance->guideNpcIndex, 2);

    driver.tap("Hwangnyong4/Window/main");
    driver.until("Choices");
}

TEST(E152002122, AConversationGoesOnWhenItsNarrationEndsOnceTheMusicIsOff) {
    Driver driver;
    openSite(driver, "MiReuk");
    // While the music plays on the one source, a narration's end does not move the guide on.
    driver.tap("MiReuk/360Object/Npc/mark");
    driver.wait(8);
    EXPECT_EQ(driver.get<NpcController>("MiReuk/360Object/Npc")->currentDialog, 0);
    driver.tap("MiReuk/360Object/Npc/dialog");
    EXPECT_TRUE(driver.isVisible("MiReuk/360Object/Me/dialog"));
    // The tap stopped the music for good: from now on each narration's end turns to the next line by itself.
    driver.until("MiReuk/360Object/Npc/dialog", 30);
    EXPECT_EQ(pictureOf(driver, "MiReuk/360Object/Npc/dialog"), "btn-talk-npc-1-2");
    driver.until("Restore", 30);
}

TEST(E152002122, OneMenuFlagServesEveryMenuAndTheRuinsTurnByADrag) {
    Driver driver;
    driver.launch("e152002122");
    driver.tap("Btn_Start");
    driver.tap("Main/BarBtn");
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
    driver.tap("MiReuk");
    driver.until("menuBar");
    // The 360 view turns by a drag and never tips past straight up.
    const auto camera = driver.find("MiReuk/360Object/Camera");
    const std::vector<Vec2> far(8, Vec2(0, -400));
    driver.strokeAt(Screen::size() * 0.5f, far);
    const Vec3 euler = camera->localEuler();
    EXPECT_NEAR(std::abs(euler.x > 180 ? euler.x - 360 : euler.x), 85, 0.01f);
    // The flag is still up from the main page: the first press hides the hidden panel, the second shows it.
    driver.tap("menuBar");
    EXPECT_FALSE(driver.isVisible("Btn_ViewMain"));
    driver.tap("menuBar");
    EXPECT_TRUE(driver.isVisible("Btn_ViewMain"));
    driver.tap("Btn_ViewMain");
    driver.until("Choices");
    EXPECT_FALSE(Controller::Instance->isMenu);
    EXPECT_FALSE(driver.find("3DObjects/MiReuk")->activeInHierarchy());
}

TEST(E152002122, PagedPopupKeepsItsPageAtEitherEnd) {
    Driver driver;
    openSite(driver, "MiReuk");
    const Ref<PopUpController> popup = driver.get<PopUpController>("MiReuk1");
    driver.find("MiReuk1")->show();
    const Ref<Button> back = driver.get<Button>("MiReuk1/Page_2/Btn/back");
    popup->Next_Back_Btn(back);
    EXPECT_EQ(popup->index, 0);
    EXPECT_TRUE(driver.find("MiReuk1/Page_1")->active());
    popup->index = 2;
    popup->Next_Back_Btn(driver.get<Button>("MiReuk1/Page_2/Btn/next"));
    EXPECT_EQ(popup->index, 2);
}

// A spot left again while the old view still fades out over the new one, back to the first spot, takes that fading
// view away: it stayed over the tour for good, large and faint, with the words of the guide's speech across it.
TEST(E152002122, ASpotLeftAsItsViewFadesInLeavesNoOldViewOverTheTour) {
    Driver driver;
    driver.launch("e152002122");
    driver.tap("Btn_Start");
    driver.until("Choices");
    driver.tap("TourHwangnyong");
    const String arrows = "TourHwangnyong/Tour/TourCanvas/Arrows/";
    driver.until(arrows + "up");
    driver.tap(arrows + "up");
    driver.step();
    driver.step();
    ASSERT_TRUE(driver.find("TourHwangnyong/Tour/TourCanvas/Flash")->active()) << "the old view fades out";
    driver.tap(arrows + "down");
    EXPECT_EQ(driver.get<me152002122::VRManager>("TourHwangnyong/Tour")->Progress, 0);
    driver.wait(2);
    EXPECT_FALSE(driver.isVisible("TourHwangnyong/Tour/TourCanvas/Flash"));
}

/// Where the name of the landmark ahead in a tour's picture stands on the screen, in pixels from the bottom left.
Rect landmarkNameOnScreen(Driver& driver, const String& tour) {
    const Ref<Renderer> spot = driver.get<Renderer>(tour + "Spot");
    const List<Rect> areas = landmarkAreas(*spot->material()->texture());
    const Rect name = areas[areas.size() - 1];  // yaw and pitch, in degrees
    const Camera& eye = *driver.get<Camera>(tour + "Viewer");
    const auto onScreen = [&](float yaw, float pitch) {
        const float y = toRadians(yaw), p = toRadians(pitch);
        const Vec3 way = spot->node().worldMatrix().transformVector(
            Vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)));
        const Vec3 at = eye.worldToScreen(eye.node().position() + way * 10);
        return Vec2(at.x, at.y);
    };
    const Vec2 low = onScreen(name.x, name.y), high = onScreen(name.x + name.width, name.y + name.height);
    return Rect::between(Vec2(std::min(low.x, high.x), low.y), Vec2(std::max(low.x, high.x), high.y));
}

// At the tour's spots where a guide speaks, the name of the place ahead stands whole between the tour's title and the
// speech's popup, where the name of the pond's site lay a few pixels above the popup, all but its top hidden.
TEST(E152002122, ATourSpotsNameStandsClearOfTheGuidesSpeech) {
    onEachScreen({{1280, 720}, {1024, 600}}, [](Driver& driver, int, int) {
        driver.launch("e152002122");
        driver.tap("Btn_Start");
        driver.until("Choices");
        driver.tap("TourMiReuk");
        const String tour = "TourMiReuk/Tour/";
        driver.until(tour + "TourCanvas/Arrows/up");
        for (const auto& [arrow, spot] : {std::pair{"up", "M1"}, {"left", "M2"}}) {
            SCOPED_TRACE(spot);
            driver.tap(tour + "TourCanvas/Arrows/" + arrow);
            driver.until(String("Btn_Talk_") + spot);
            driver.tap(String("Btn_Talk_") + spot);
            driver.until(tour + "TourCanvas/Popup");
            driver.wait(0.5f);
            const Rect name = landmarkNameOnScreen(driver, tour);
            const Rect popup = Sight::screenArea(*driver.find(tour + "TourCanvas/Popup")).value();
            const Rect title = Sight::screenArea(*driver.find(tour + "TourCanvas/Title")).value();
            EXPECT_GE(name.y, popup.y + popup.height + 4) << "the name's foot sinks into the popup";
            EXPECT_LE(name.y + name.height, title.y - 4) << "the name's top runs into the title";
            while (driver.isVisible(tour + "TourCanvas/Popup")) {
                driver.tap("Btn_NextSpeech");
                driver.wait(0.3f);
            }
        }
    });
}

TEST(E152002122, ToursTheMiReukSpotsAndHearsTheirNpc) {
    Driver driver;
    driver.launch("e152002122");
    driver.tap("Btn_Start");
    driver.until("Choices");
    driver.tap("TourMiReuk");
    const String tour = "TourMiReuk/Tour/";
    driver.until(tour + "TourCanvas/Arrows/up");
    const auto manager = driver.get<me152002122::VRManager>(tour.substr(0, tour.size() - 1));
    for (const char* arrow : {"down", "left", "right"})
        EXPECT_FALSE(driver.isVisible(tour + "TourCanvas/Arrows/" + arrow));
    EXPECT_FALSE(driver.isVisible("Btn_Talk_M1"));

    // No NPC at the first spot: the popup stays shut.
    manager->OpenPopup();
    EXPECT_FALSE(driver.find(tour + "TourCanvas/Popup")->active());

    driver.tap(tour + "TourCanvas/Arrows/up");
    driver.until("Btn_Talk_M1");
    EXPECT_EQ(manager->Progress, 1);
    EXPECT_EQ(driver.find(tour + "TourCanvas/TourMap/MiniMap/Mask/Image")->localPosition(), Vec3(0, 0, 0));
    driver.tap("Btn_Talk_M1");
    driver.until(tour + "TourCanvas/Popup");
    // The button to the next speech stands in the middle under the speech, where it stood off to the popup's right.
    const Rect popup = Sight::screenArea(*driver.find(tour + "TourCanvas/Popup")).value();
    const Rect next = Sight::screenArea(*driver.find("Btn_NextSpeech")).value();
    EXPECT_NEAR(next.center().x, popup.center().x, 2);
    const auto speech = driver.get<Image>(tour + "TourCanvas/Popup/Speech");
    EXPECT_EQ(speech->sprite()->name(), "speech_M1a");
    driver.tap("Btn_NextSpeech");
    driver.wait(0.2f);
    EXPECT_EQ(speech->sprite()->name(), "speech_M1b");
    // Opening again during the last speech starts over from the first.
    driver.tap("Btn_Talk_M1");
    driver.wait(0.2f);
    EXPECT_EQ(speech->sprite()->name(), "speech_M1a");
    driver.tap("Btn_NextSpeech");
    driver.wait(0.2f);
    driver.tap("Btn_NextSpeech");
    driver.untilHidden(tour + "TourCanvas/Popup");

    driver.tap(tour + "TourCanvas/Arrows/left");
    driver.until("Btn_Talk_M2");
    EXPECT_EQ(manager->Progress, 2);
    driver.tap("TourMiReuk/MenuCanvas/menuBtn");
    driver.tap("TourMiReuk/MenuCanvas/menuBtn/Menu/main");
    driver.until("Choices");
    EXPECT_FALSE(driver.find("3DObjects/TourMiReuk")->activeInHierarchy());
}

// The ruins' hint asks for the mark over the guide's head while it shows, and gives way with it once the guide talks.
TEST(E152002122, TheRuinsHintGoesWithTheGuidesMark) {
    Driver driver;
    openSite(driver, "MiReuk");
    const String view = "MiReuk/360Object/";
    EXPECT_TRUE(driver.isVisible(view + "UiCanvas/bg/Hint"));
    driver.tap(view + "Npc/mark");
    driver.until(view + "Npc/dialog");
    EXPECT_FALSE(driver.isVisible(view + "Npc/mark"));
    EXPECT_FALSE(driver.isVisible(view + "UiCanvas/bg/Hint")) << "it asks for a mark that has gone";
}

// On a small tablet the words of each bubble and mark read, from the guide's in the ruins to the people's of the
// rebuilt site.
TEST(E152002122, TheWordsOfBubblesAndMarksReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    openSite(driver, "MiReuk");
    const String view = "MiReuk/360Object/";
    EXPECT_GE(letterPixelsOn(driver, view + "Npc/mark"), ScreenCheck::smallestLetters);
    driver.tap(view + "Npc/mark");
    for (int line = 0; line < 3; ++line) {
        const String speaker = view + (driver.isVisible(view + "Npc/dialog") ? "Npc/dialog" : "Me/dialog");
        EXPECT_GE(letterPixelsOn(driver, speaker), ScreenCheck::smallestLetters) << pictureOf(driver, speaker);
        driver.tap(speaker);
    }
    driver.until("Restore");
    driver.tap("Restore");
    driver.until("MiReuk0", 10);
    driver.tap("MiReuk0/Window/ok");
    driver.until("Joystick");
    const String npc = "MiReuk/realObject/Npc/Npc1";
    carryTo(driver, npc);
    EXPECT_GE(letterPixelsOn(driver, npc + "/mark"), ScreenCheck::smallestLetters) << pictureOf(driver, npc + "/mark");
    driver.tap(npc + "/mark");
    for (int line = 0; line < 2; ++line) {
        const String speaker = driver.isVisible(npc + "/dialog") ? npc + "/dialog" : String("Player/Me/dialog");
        EXPECT_GE(letterPixelsOn(driver, speaker), ScreenCheck::smallestLetters) << pictureOf(driver, speaker);
        talk(driver, npc, 1);
    }
}

// On a small tablet the one-line bubbles of the people who only greet read from wherever the pupil stands on the walk,
// where from across the site they stood 5 to 10 pixels high.
TEST(E152002122, TheGreetersBubblesReadFromAcrossTheSite) {
    const ScreenSize screen(1024, 600);
    for (const auto [site, lines, people] : {std::tuple("MiReuk", 3, 7), std::tuple("Hwangnyong", 4, 3)}) {
        SCOPED_TRACE(site);
        Driver driver;
        openSite(driver, site);
        restore(driver, site, lines);
        const String npcs = String(site) + "/realObject/Npc/Npc";
        const auto expectTheyRead = [&](const String& where) {
            const Node& eye = Camera::main()->node();
            for (int k = 1; k <= people; ++k) {
                const String bubble = npcs + toText(k) + "/dialog";
                const Vec3 ahead = driver.find(bubble)->position() - eye.position();
                if (!driver.isVisible(bubble) || dot(ahead, eye.forward()) <= 0) continue;
                EXPECT_GE(letterPixelsOn(driver, bubble), ScreenCheck::smallestLetters) << bubble << " from " << where;
            }
        };
        expectTheyRead("the start");
        for (int k = 1; k <= people; ++k) {
            carryTo(driver, npcs + toText(k));
            expectTheyRead("Npc" + toText(k));
        }
    }
}

}  // namespace
/// From 4:3 to 21:9 the full map's close button stands below the map's frame, clear of it.
class E152002122OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E152002122OnEachScreen, TheFullMapsCloseButtonStandsBelowItsFrame) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    openSite(driver, "Hwangnyong");
    restore(driver, "Hwangnyong", 4);
    driver.tap("MiniMapBg/mapBtn");
    const Rect frame = *Sight::screenArea(*driver.find("FullMapBg/Frame"));
    const Rect close = *Sight::screenArea(*driver.find("FullMapBg/mapBtn"));
    EXPECT_LE(close.y + close.height, frame.y) << "the button reaches onto the frame";
    EXPECT_LE(frame.y + frame.height, Screen::height()) << "the frame runs past the top";
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002122OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

}  // namespace vq::app::e152002122
