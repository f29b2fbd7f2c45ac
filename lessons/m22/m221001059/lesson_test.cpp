#include <gtest/gtest.h>

#include <functional>

#include "frameworks/manager_kit/walk_test.h"
#include "lessons/m22/m221001059/scenes.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m221001059 {
namespace {

constexpr const char* focusScene = "m221001059_#03.Focus";
constexpr const char* phenomenaScene = "m221001059_#03.Phenomena";

/// What of `first` meets what of one of `others` in an eye, or on the undivided screen, as last drawn: a sentence for
/// each. The names in `models` are drawn as models, the rest as pictures.
List<String> meetings(Driver& driver, const String& first, const List<String>& others,
                      const List<String>& models = {}) {
    const auto areas = [&](const String& name) {
        return models.contains(name) ? areaInEachEye<Renderer>(*driver.find(name)) : areaInEachEye(*driver.find(name));
    };
    List<String> met;
    for (const auto& [eye, area] : areas(first)) {
        for (const String& other : others) {
            const auto there = areas(other);
            const auto at = there.find(eye);
            if (at == there.end()) continue;
            const Rect both = area.intersection(at->second);
            if (both.width > 0 && both.height > 0) met.add(first + " meets " + other);
        }
    }
    return met;
}

/// Plays the lesson as a pupil would: the mode by touch, everything after it by gaze.
class M221001059 : public manager_kit::ManagerKitWalk {
protected:
    void chooseMode() { ManagerKitWalk::chooseMode("Btn_VR", "Btn_Screen", universeScene); }

    /// At every choice the gaze first rests where the last one left it, and chooses nothing.
    void dwell(const String& name) {
        untilUsable(name);
        holdStill();
        ManagerKitWalk::dwell(name);
    }

    bool isOpen(const String& box) { return driver.get<Frax_TextBox>(box)->isOpen(); }
    void untilWindow(const String& box, float timeout = 60) {
        driver.waitFor([&] { return isOpen(box); }, box, timeout);
    }
    void untilClosed(const String& box, float timeout = 60) {
        driver.waitFor([&] { return !isOpen(box); }, box + " closed", timeout);
    }

    Ref<Frax_Manager_Program> program() { return Frax_Manager_Program::Inn(); }
    Ref<Frax_Manager_Universe> universe() { return findComponent<Frax_Manager_Universe>(); }
    Ref<VideoPlayer> screen() { return driver.get<VideoPlayer>("Screen"); }

    /// The flight, the cinema and the five panels, out by the notice to the Sun; `atTheNotice` runs as it shows.
    void playUniverse(const std::function<void()>& atTheNotice = {}) {
        untilWindow("NarrBox_0", 20);
        EXPECT_EQ(driver.text("NarrBox_0/Window/Text"),
                  "우주선을 타고 태양계를 날고 있어요. 창밖으로 멀리 태양이 보여요.");
        holdStill();
        float widest = 0;
        driver.waitFor(
            [&] {
                widest = std::max(widest, Camera::main()->fieldOfView);
                return driver.isVisible("Room") && isClear();
            },
            "the cinema room", 120);
        if (inViewer()) {
            EXPECT_LE(widest, 61) << "the viewer keeps its view";
        } else {
            EXPECT_GE(widest, 160) << "the view zooms out as the ship turns";
        }
        EXPECT_EQ(Camera::main()->fieldOfView, 60);
        EXPECT_TRUE(driver.get<TGBlinds>("Blind_L")->Opened);
        driver.waitFor([&] { return screen()->isPlaying(); }, "the UV video", 60);
        driver.until("Label_UV", 60);
        for (int i = 0; i < 5; ++i) {
            const String panel = "Panel_" + std::to_string(i);
            dwell(panel);
            const Ref<MaterialTextureAnim> icon = driver.get<MaterialTextureAnim>("Icon_" + std::to_string(i));
            driver.waitFor([&] { return icon->frame() != 7; }, "its icon to play", 1);
            EXPECT_FALSE(driver.get<Frax_PanelButton>("Panel_0")->isInteraction) << "no panel while one is shown";
            untilWindow("PanelBox_" + std::to_string(i), 20);
            const Ref<Frax_PanelButton> button = driver.get<Frax_PanelButton>(panel);
            EXPECT_EQ(screen()->speed, button->playSpeed);
            EXPECT_GE(screen()->time(), button->startSec - 0.1);
            EXPECT_LE(screen()->time(), button->endSec + 0.2);
            untilClosed("PanelBox_" + std::to_string(i));
            EXPECT_TRUE(program()->clearSheets[i]);
        }
        untilWindow("NoticeBox", 10);
        EXPECT_TRUE(driver.isVisible("Notice_Sun"));
        EXPECT_EQ(universe()->phase, 11);
        if (atTheNotice) atTheNotice();
        dwell("Notice_Sun");
        driver.untilScene(sunMainScene, 30);
        EXPECT_TRUE(program()->narrationed);
        EXPECT_TRUE(program()->clearSheets[5]);
    }

    /// The cinema's narration counts as the introduction: the places are there at once, with the marks the universe
    /// left.
    void enterSunMain() {
        driver.until("Loc_Flare", 10);
        EXPECT_FALSE(driver.find("StartPopup")->activeInHierarchy());
        EXPECT_EQ(driver.find("Look_Pad")->activeInHierarchy(), !inViewer()) << "the touch pad only on the screen";
        if (!inViewer()) {
            const float heading = driver.find("Neck")->euler().y;
            driver.stroke("Look_Pad", {Vec2(80, 0), Vec2(0, 0)});
            EXPECT_NE(driver.find("Neck")->euler().y, heading) << "the pad turns the view";
        }
        EXPECT_EQ(driver.get<Text>("Loc_Chromosphere/Caption")->color, Color(1, 1, 1, 1)) << "seen in the cinema";
        EXPECT_NE(driver.get<Text>("Loc_Flare/Caption")->color, Color(1, 1, 1, 1));
    }

    /// A phenomenon in its own scene, and back.
    void visit(const String& place, Contents phenomenon) {
        dwell(place);
        driver.untilScene(phenomenaScene, 30);
        EXPECT_EQ(program()->selectedScene, phenomenon);
        const Ref<Node> sun = driver.find("Sun");
        const float turned = sun->euler().y;
        const Vec3 start = driver.find("Player")->position();
        switch (phenomenon) {
            case Contents::RedFlame: {
                driver.waitFor([&] { return driver.find("Flame_A")->activeInHierarchy(); }, "the flames", 10);
                const Shared<Texture> first = driver.get<Image>("Flame_A")->sprite();
                driver.wait(0.12f);
                EXPECT_NE(driver.get<Image>("Flame_A")->sprite(), first) << "the flames flicker";
                EXPECT_TRUE(driver.find("Flame_G")->activeInHierarchy());
                break;
            }
            case Contents::Granulation: {
                driver.waitFor([&] { return driver.find("GranCells")->activeInHierarchy(); }, "the cells", 10);
                const Shared<Texture> first = driver.get<Image>("GranCells")->sprite();
                driver.wait(0.1f);
                EXPECT_NE(driver.get<Image>("GranCells")->sprite(), first) << "the cells boil";
                break;
            }
            case Contents::Sunspot:
                driver.waitFor([&] { return driver.find("SpotTag")->activeInHierarchy(); }, "the sunspot's name", 10);
                EXPECT_NE(driver.find("Player")->position(), start) << "the flight to the spot";
                break;
            default:
                driver.waitFor([&] { return driver.find("FlareBurst")->activeInHierarchy(); }, "the flare", 10);
                driver.waitFor([&] { return driver.find("Player")->position() != start; }, "the flight to the flare",
                               5);
                break;
        }
        const String back = phenomenon == Contents::Granulation ? "Btn_GranBack" : "Btn_Back";
        driver.waitFor([&] { return driver.find(back)->activeInHierarchy(); }, "the way back", 40);
        if (phenomenon == Contents::RedFlame) {
            EXPECT_EQ(sun->euler().y, turned) << "the Sun rests under the red flame";
        } else {
            EXPECT_NE(sun->euler().y, turned) << "the Sun turns";
        }
        dwell(back);
        driver.untilScene(sunMainScene, 30);
    }

    void visitPhotosphere() {
        dwell("Loc_Photosphere");
        driver.untilScene("m221001059_#03.Detail", 30);
        driver.waitFor([&] { return driver.find("Btn_Return")->activeInHierarchy(); }, "the way back", 30);
        EXPECT_LE(Camera::main()->fieldOfView, 23.01f);
        EXPECT_TRUE(driver.find("Halo")->activeInHierarchy()) << "a halo about the Sun";
        dwell("Btn_Return");
        driver.untilScene(sunMainScene, 30);
    }

    /// The aurora, the satellite breaking down, and on to the space outro.
    void auroraAndSatellite() {
        driver.untilScene(auroraScene, 30);
        untilUsable("Aurora");
        holdStill();
        driver.gaze("Aurora");  // its name, 20 m off below it, reads on any screen and in each eye
        driver.wait(0.2f);
        EXPECT_GE(letterPixels(*driver.get<Text>("AuroraName/Plate/Text")), ScreenCheck::smallestLetters);
        ManagerKitWalk::dwell("Aurora");
        driver.untilScene(satelliteScene, 30);
        const Shared<Material> body = driver.get<MeshRenderer>("Satellite/Body")->sharedMaterial();
        EXPECT_EQ(body->emission(), Color::white);
        float shaken = 0;
        driver.waitFor(
            [&] {
                shaken = std::max(shaken, std::abs(driver.find("Satellite")->position().x));
                return driver.isVisible("EndPopup");
            },
            "the broken satellite", 40);
        EXPECT_GT(shaken, 0.05f) << "it shakes";
        EXPECT_EQ(driver.find("Satellite")->position().x, 0);
        EXPECT_EQ(body->emission(), Color::black) << "its lights go out";
        EXPECT_EQ(body->color(), Color::bytes(103, 103, 103));
        dwell("Btn_Return");
        driver.untilScene(spaceOutroScene, 30);
        untilWindow("ClosingBox", 10);
        driver.until("EndPopup", 60);
        const float size = driver.find("Ship")->localScale().x;
        driver.wait(1);
        EXPECT_LT(driver.find("Ship")->localScale().x, size) << "the ship flies off";
    }
};

/// On the screen: the panels, four phenomena and the photosphere, the city with its black-out, the aurora and the
/// satellite, and the restart that keeps the city's marks.
TEST_P(M221001059, AllPlacesOfTheSunThenTheCityThenAgain) {
    driver.launch("m221001059");
    chooseMode();
    playUniverse();
    enterSunMain();
    visit("Loc_RedFlame", Contents::RedFlame);
    visit("Loc_Granulation", Contents::Granulation);
    visit("Loc_Sunspot", Contents::Sunspot);
    visitPhotosphere();
    visit("Loc_Flare", Contents::Flare);
    driver.until("ClearPopup", 10);
    EXPECT_FALSE(driver.isVisible("Loc_Flare"));
    dwell("Btn_Outtro");
    driver.untilScene(cityOutroScene, 30);
    driver.until("Tags", 10);
    dwell("Tag_BlackOut");
    driver.until("BlackOutPopup", 5);
    EXPECT_EQ(Environment::current()->sky, Assets::find<Material>("CityDark"));
    EXPECT_FALSE(driver.get<Light>("GirlLight")->enabled()) << "the city goes dark";
    dwell("Btn_LightOn");
    driver.until("Tags", 5);
    EXPECT_EQ(Environment::current()->sky, Assets::find<Material>("CityNight"));
    EXPECT_EQ(driver.get<Image>("Tag_BlackOut/Icon")->sprite(), Assets::find<Texture>("Tag_Done"));
    dwell("Tag_Aurora");
    auroraAndSatellite();
    dwell("Btn_Restart");
    driver.untilScene("m221001059", 30);
    driver.until("ModePopup", 5);
    EXPECT_FALSE(program()->narrationed);
    EXPECT_FALSE(program()->clearSheets.contains(true));
    EXPECT_TRUE(program()->outtroClear[0] && program()->outtroClear[2]) << "the city keeps its marks";
}

/// The chromosphere's eclipse, the universe's second part with the two videos, and out by the exit.
TEST_P(M221001059, TheEclipseThenTheComparisonThenOut) {
    driver.launch("m221001059");
    chooseMode();
    playUniverse();
    enterSunMain();
    dwell("Loc_Chromosphere");
    driver.untilScene(focusScene, 30);
    untilWindow("FocusBox", 40);
    EXPECT_NEAR(driver.find("MoonAxis")->euler().y, 0, 0.5f) << "the Moon stands before the Sun";
    EXPECT_EQ(driver.get<MeshRenderer>("Chromo_B")->material()->color().a, 1) << "the chromosphere shows";
    driver.wait(2.1f);
    EXPECT_EQ(driver.find("SunBody")->localScale(), Vec3(19, 19, 19)) << "the view closes in";
    dwell("Btn_Next");
    driver.untilScene(universeScene, 30);
    driver.waitFor([&] { return universe()->phase >= 12; }, "the second part", 30);
    EXPECT_TRUE(program()->clearSheets[6]);
    untilWindow("SendBox", 30);
    untilWindow("NarrBox_3", 60);
    driver.waitFor([&] { return universe()->phase >= 16; }, "the visible-light video", 60);
    EXPECT_TRUE(driver.find("CompareLabel")->activeInHierarchy());
    EXPECT_EQ(driver.find("Screen")->localScale(), Vec3(1, 0.86f, 1));
    EXPECT_TRUE(screen()->url().ends_with("Sun_Visible.mp4"));
    auroraAndSatellite();
    dwell("Btn_Leave");
    driver.untilScene("Main", 30);
    driver.wait(0.5f);
    EXPECT_FALSE(Frax_Manager_Program::Inn());
    EXPECT_FALSE(Stereo::isActive()) << "the catalogue is flat again";
}

/// On a small tablet, and in each eye of its viewer, the first window's speaker and words read.
/// As the eclipse begins, the Sun's and the Moon's names read on a 16:10 tablet and in each eye of its viewer.
TEST_P(M221001059, TheSunsAndTheMoonsNamesReadAsTheEclipseBegins) {
    const ScreenSize screen(1280, 800);
    driver.launch("m221001059");
    chooseMode();
    playUniverse();
    enterSunMain();
    dwell("Loc_Chromosphere");
    driver.untilScene(focusScene, 30);
    driver.until("NameTags", 10);
    for (const char* name : {"SunName/Plate/Text", "MoonName/Plate/Text"}) {
        driver.gaze(name);
        driver.wait(0.3f);
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
    }
}

TEST_P(M221001059, TheFirstWindowReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.launch("m221001059");
    chooseMode();
    untilWindow("NarrBox_0", 20);
    driver.wait(1);
    for (const char* text : {"NarrBox_0/Window/Name/Text", "NarrBox_0/Window/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
}

/// On a small tablet, and in each eye of its viewer, the speaker and the words of the window beside the cinema's screen
/// read as the pupil turns to it, where they stood 11 pixels high.
TEST_P(M221001059, TheCinemasWindowReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.launch("m221001059");
    chooseMode();
    untilWindow("NarrBox_2", 120);
    driver.wait(1);
    for (const char* text : {"NarrBox_2/Window/Name/Text", "NarrBox_2/Window/Text"}) {
        driver.gaze(text);
        driver.wait(0.3f);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

/// As each panel's window closes, the film comes back from its close-up to its whole picture, above the icons: the last
/// close-up stayed, over the tops of the icons.
TEST_P(M221001059, TheFilmComesBackToItsWholePictureAsEachWindowCloses) {
    driver.launch("m221001059");
    chooseMode();
    playUniverse([&] {
        driver.wait(2.5f);
        EXPECT_EQ(driver.find("Screen")->localScale(), Vec3::one);
        Sight::lookAgain();
        const Rect film = *Sight::screenArea(*driver.find("Screen"));
        for (const char* other : {"Icon_0", "Icon_4"}) {
            const Rect both = film.intersection(*Sight::screenArea(*driver.find(other)));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << other;
        }
    });
}

/// Each chosen panel's icon flickers once through the Sun's glow and comes to rest on its own picture: they flickered
/// on without end.
TEST_P(M221001059, EachChosenPanelsIconComesToRestOnItsOwnPicture) {
    driver.launch("m221001059");
    chooseMode();
    playUniverse([&] {
        driver.wait(2);
        for (int i = 0; i < 5; ++i) {
            const Ref<MaterialTextureAnim> icon = driver.get<MaterialTextureAnim>("Icon_" + std::to_string(i));
            EXPECT_EQ(icon->frame(), 7) << i;
            EXPECT_EQ(driver.get<MeshRenderer>("Icon_" + std::to_string(i))->material()->texture(),
                      Assets::find<Texture>("Panel_" + std::to_string(i)))
                << i;
        }
    });
}

/// On a small tablet, on the screen and in each eye of its viewer, the notice to the Sun that the last window announces
/// shows whole in the view with the head at rest, off the middle where the eyes rest, and so does that window, clear of
/// the notice: it stood far to the right, out of each eye's sight.
TEST_P(M221001059, TheNoticeToTheSunShowsInTheViewAtRest) {
    const ScreenSize screen(1024, 600);
    driver.launch("m221001059");
    chooseMode();
    playUniverse([&] {
        untilUsable("Notice_Sun");
        driver.rest();
        driver.wait(0.5f);
        Sight::lookAgain();
        const Node& notice = *driver.find("NoticeCanvas");
        EXPECT_EQ(inViewer() ? outsideEachEye(notice) : outsideTheScreen(notice), List<String>{});
        EXPECT_EQ(onEyeMiddles(notice, 2), List<String>{});
        ASSERT_TRUE(isOpen("NoticeBox"));
        const Node& window = *driver.find("NoticeBox/Window");
        EXPECT_EQ(inViewer() ? outsideEachEye(window) : outsideTheScreen(window), List<String>{});
        EXPECT_EQ(meetings(driver, "NoticeCanvas", {"NoticeBox/Window", "ExitCanvas", "Panels", "ScreenCanvas"}),
                  List<String>{});
    });
}

/// On a small tablet, and in each eye of its viewer, the name of the cinema's video reads.
TEST_P(M221001059, TheCinemasVideoNameReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.launch("m221001059");
    chooseMode();
    driver.waitFor([&] { return driver.find("Rules")->activeInHierarchy(); }, "the video's name", 120);
    driver.gaze("Rules");
    EXPECT_GE(letterPixels(*driver.get<Text>("Rules/Scale")), 12);
}

/// On a small tablet, and in each eye of its viewer, the cinema's buttons and the videos' names, the Sun's places,
/// the rice-grain pattern's name and way back, and the satellite's name and storm read, where they stood 8 to 12
/// pixels high.
TEST_P(M221001059, TheCinemaTheSunsPlacesAndTheSatelliteReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    driver.launch("m221001059");
    chooseMode();
    playUniverse();
    enterSunMain();
    visit("Loc_Granulation", Contents::Granulation);
    visitPhotosphere();
    dwell("Loc_Chromosphere");
    driver.untilScene(focusScene, 30);
    untilWindow("FocusBox", 40);
    driver.wait(2.1f);
    dwell("Btn_Next");
    driver.untilScene(universeScene, 30);
    driver.waitFor([&] { return universe()->phase >= 16; }, "the visible-light video", 120);
    auroraAndSatellite();
}

/// Flown to the sunspots, the pupil sees them before the eyes, under their name as it shows and all through the
/// narration about them, where the turning Sun carried them out of the view as the flight ended and the narration
/// spoke over a bare orange surface.
TEST_P(M221001059, TheSunspotsStandBeforeThePupilUnderTheirNameAndThroughTheirNarration) {
    driver.launch("m221001059");
    chooseMode();
    playUniverse();
    enterSunMain();
    dwell("Loc_Sunspot");
    driver.untilScene(phenomenaScene, 30);
    driver.rest();
    const Ref<Node> spots = driver.find("Sun/Spots");
    // The largest share of the picture that one spot takes, and whether one lies under the tag's middle.
    const auto largestSpot = [&] {
        Sight::lookAgain();
        float largest = 0;
        for (const Ref<Node>& spot : spots->children()) {
            if (const std::optional<Rect> area = Sight::areaInPicture(*spot))
                largest = std::max(largest, area->width * area->height / (Screen::width() * Screen::height()));
        }
        return largest;
    };
    const auto spotUnderTheTag = [&] {
        const std::optional<Rect> tag = Sight::areaInPicture(*driver.find("SpotTag"));
        if (!tag) return false;
        for (const Ref<Node>& spot : spots->children()) {
            const std::optional<Rect> area = Sight::areaInPicture(*spot);
            if (area && area->x <= tag->center().x && tag->center().x <= area->max().x &&
                area->center().y < tag->center().y)
                return true;
        }
        return false;
    };
    driver.waitFor([&] { return driver.find("SpotTag")->activeInHierarchy(); }, "the sunspots' name", 10);
    driver.step();
    EXPECT_TRUE(spotUnderTheTag()) << "the name over a spot";
    EXPECT_GE(largestSpot(), 0.005f);
    driver.waitFor([&] { return driver.find("ArrowCanvas")->activeInHierarchy(); }, "the narration", 10);
    const float narration = Assets::find<AudioClip>("E_Spot")->length();
    ASSERT_GT(narration, 2);
    for (float heard = 0; heard < narration; heard += 0.5f) {
        EXPECT_GE(largestSpot(), 0.005f) << "no spot in sight " << heard << " s into the narration";
        driver.wait(0.5f);
    }
}

/// Flown to the flare, the pupil sees its name beside it, at rest and with the eyes on the burst, large enough to read
/// on a small tablet, where the name hung 4 m above the burst, out of the view at rest.
TEST_P(M221001059, TheFlaresNameStandsInSightBesideIt) {
    const ScreenSize screen(1024, 600);
    driver.launch("m221001059");
    chooseMode();
    playUniverse();
    enterSunMain();
    dwell("Loc_Flare");
    driver.untilScene(phenomenaScene, 30);
    driver.rest();
    driver.waitFor([&] { return driver.find("ArrowCanvas")->activeInHierarchy(); }, "the narration", 20);
    EXPECT_TRUE(driver.isVisible("FlareName")) << "at rest";
    driver.gaze("FlareBurst/Burst");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("FlareBurst/Burst"));
    EXPECT_TRUE(driver.isVisible("FlareName")) << "with the eyes on the burst";
    EXPECT_GE(letterPixels(*driver.get<Text>("FlareName/Plate/Text")), ScreenCheck::smallestLetters);
}

/// In the photosphere's close view, on a 4:3 tablet, the way back lies whole on the screen and in each eye of the
/// viewer, below the middle where the eyes rest, where it ran past the screen's right edge and past each eye's.
TEST_P(M221001059, ThePhotospheresWayBackLiesWholeInTheView) {
    const ScreenSize screen(1024, 768);
    driver.launch("m221001059");
    chooseMode();
    playUniverse();
    enterSunMain();
    dwell("Loc_Photosphere");
    driver.untilScene("m221001059_#03.Detail", 30);
    driver.rest();
    untilUsable("Btn_Return");
    driver.wait(0.5f);
    Sight::lookAgain();
    const Node& way = *driver.find("ReturnCanvas");
    EXPECT_EQ(inViewer() ? outsideEachEye(way) : outsideTheScreen(way), List<String>{});
    if (inViewer()) EXPECT_EQ(onEyeMiddles(way, 2), List<String>{});
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Return/Text")), ScreenCheck::smallestLetters);
    dwell("Btn_Return");
    driver.untilScene(sunMainScene, 30);
}

/// Launches the lesson and takes the screen's mode, or the viewer's, up to the universe.
void launchToTheUniverse(Driver& driver, bool viewer = false) {
    driver.launch("m221001059");
    driver.tap("시작하기");
    driver.tap(viewer ? "Btn_VR" : "Btn_Screen");
    driver.untilScene(universeScene, 30);
}

/// The city from the universe, on the screen or in the viewer, its tags shown, with the head at rest.
void enterTheCity(Driver& driver, bool viewer = false) {
    launchToTheUniverse(driver, viewer);
    Frax_Manager_Program::Inn()->Load_Scene(cityOutroScene);
    driver.untilScene(cityOutroScene, 30);
    driver.until("Tags", 10);
    driver.rest();
    driver.wait(0.5f);
}

/// With the head at rest in the cinema, on wide, narrow and small screens and in each eye of their viewers, the window
/// that speaks and the exit lie whole in the view, clear of each other, of the film and its label, of the panels and of
/// their icons: the windows stood 38 degrees to the left, cut in half at the view's edge, and the exit 45 degrees to
/// the left and low, out of sight.
TEST(M221001059Parts, TheCinemasWindowAndExitLieInTheViewAtRestClearOfTheRest) {
    for (const bool viewer : {false, true}) {
        for (const auto& [width, height] :
             {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
            SCOPED_TRACE(formatText("{}x{}{}", width, height, viewer ? " in the viewer" : ""));
            const ScreenSize screen(width, height);
            Driver driver;
            launchToTheUniverse(driver, viewer);
            driver.waitFor([&] { return driver.get<Frax_TextBox>("NarrBox_2")->isOpen(); }, "the cinema's window", 120);
            driver.rest();
            driver.wait(0.5f);
            Sight::lookAgain();
            for (const char* name : {"NarrBox_2/Window", "ExitCanvas"}) {
                const Node& node = *driver.find(name);
                EXPECT_EQ(viewer ? outsideEachEye(node) : outsideTheScreen(node), List<String>{});
            }
            EXPECT_EQ(meetings(driver, "NarrBox_2/Window",
                               {"ScreenCanvas", "LabelCanvas", "Panels", "PanelIcons", "ExitCanvas"}, {"PanelIcons"}),
                      List<String>{});
            EXPECT_EQ(
                meetings(driver, "ExitCanvas", {"ScreenCanvas", "LabelCanvas", "Panels", "PanelIcons"}, {"PanelIcons"}),
                List<String>{});
        }
    }
}

/// In the lit city at night, the question over it reads along its whole line, where its white letters ran over the
/// lit face of a building and were lost there.
TEST(M221001059Parts, TheCitysQuestionStandsOutAlongItsWholeLine) {
    Driver driver;
    enterTheCity(driver);
    const Ref<Text> question = driver.get<Text>("MainCanvas/Heading");
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const float ink = relativeLuminance(question->color);
    // The ground in each tenth of the line, as most of its pixels show it.
    for (const DrawnShape& shape : DrawnRecord::of(*question)) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            std::vector<float> ground;
            const int left = int(shape.area.x + shape.area.width * tenth / 10),
                      right = int(shape.area.x + shape.area.width * (tenth + 1) / 10);
            for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
                for (int x = left; x < right; ++x) ground.push_back(relativeLuminance(shot.pixel(x, y)));
            }
            ASSERT_FALSE(ground.empty());
            std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
            const float under = ground[ground.size() / 2];
            EXPECT_GE((std::max(under, ink) + 0.05f) / (std::min(under, ink) + 0.05f), 4.5f) << "tenth " << tenth;
        }
    }
}

/// In each eye of a small tablet's viewer, and on its screen, the city's question reads as the pupil looks up at it:
/// its letters stood 11 pixels high in the viewer.
TEST(M221001059Parts, TheCitysQuestionReadsOnASmallTablet) {
    for (const bool viewer : {true, false}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        const ScreenSize screen(1024, 600);
        Driver driver;
        enterTheCity(driver, viewer);
        driver.gaze("MainCanvas/Heading");
        driver.wait(0.3f);
        ASSERT_TRUE(driver.isVisible("MainCanvas/Heading"));
        EXPECT_GE(letterPixels(*driver.get<Text>("MainCanvas/Heading")), ScreenCheck::smallestLetters);
    }
}

/// In the close views of the red flame, the sunspots and the flare, and after the eclipse, on a small tablet and in
/// each eye of its viewer, the way back or on lies whole in the view with the head at rest, off the middle where the
/// eyes rest: it stood past the screen's right edge, and past each eye's out of sight.
TEST(M221001059Parts, TheWayOnFromTheCloseViewsLiesWholeInTheView) {
    struct Case {
        const char* scene;
        std::optional<Contents> shown;
        const char* canvas;
    };
    const Case cases[] = {{phenomenaScene, Contents::RedFlame, "ArrowCanvas"},
                          {phenomenaScene, Contents::Sunspot, "ArrowCanvas"},
                          {phenomenaScene, Contents::Flare, "ArrowCanvas"},
                          {focusScene, std::nullopt, "NextCanvas"}};
    for (const bool viewer : {false, true}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(formatText("{0} {1}{2}", each.scene, each.shown ? int(*each.shown) : -1,
                                    viewer ? " in the viewer" : ""));
            const ScreenSize screen(1024, 600);
            Driver driver;
            launchToTheUniverse(driver, viewer);
            if (each.shown) Frax_Manager_Program::Inn()->selectedScene = *each.shown;
            Frax_Manager_Program::Inn()->Load_Scene(each.scene);
            driver.untilScene(each.scene, 30);
            driver.waitFor([&] { return driver.find(each.canvas)->activeInHierarchy(); }, each.canvas, 90);
            driver.rest();
            driver.wait(1);
            Sight::lookAgain();
            const Node& way = *driver.find(each.canvas);
            EXPECT_EQ(viewer ? outsideEachEye(way) : outsideTheScreen(way), List<String>{});
            EXPECT_EQ(onEyeMiddles(way, 2), List<String>{});
            EXPECT_NO_THROW(driver.holdStill(Driver::stillSeconds));
        }
    }
}

/// In the city the phone, a lit screen in a dark frame, is held clear of the tags below it, on the screen and in each
/// eye of the viewer, where a bare cyan slab lay over the aurora's tag and its mark.
TEST(M221001059Parts, ThePhoneLiesClearOfTheTags) {
    for (const bool viewer : {false, true}) {
        Driver driver;
        enterTheCity(driver, viewer);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("Phone")) << viewer;
        for (const DrawnShape& phone : DrawnRecord::of(*driver.get<MeshRenderer>("Phone/Screen"))) {
            for (const char* tag : {"Tag_Aurora", "Tag_Satellite", "Tag_BlackOut"}) {
                for (const DrawnShape& plate : DrawnRecord::of(*driver.get<Image>(tag))) {
                    if (plate.eye == phone.eye) EXPECT_FALSE(phone.area.overlaps(plate.area)) << tag << " " << viewer;
                }
            }
        }
        EXPECT_FALSE(DrawnRecord::of(*driver.get<MeshRenderer>("Phone/Frame")).empty()) << "its frame";
    }
}

/// In each eye of a small tablet's viewer the city's three tags lie whole with the head at rest, their names 12 pixels
/// high or more: wider than an eye, the outer two ran past its edges. So does the phone above them, which the left
/// eye's edge cut further out to the left.
TEST(M221001059Parts, OnASmallTabletTheTagsAndThePhoneLieWholeInEachEyeAndTheTagsRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    enterTheCity(driver, true);
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("Tags")), List<String>{});
    EXPECT_EQ(outsideEachEye<Renderer>(*driver.find("Phone")), List<String>{});
    for (const char* tag : {"Tag_Aurora", "Tag_Satellite", "Tag_BlackOut"})
        EXPECT_GE(letterPixels(*driver.get<Text>(String(tag) + "/Caption")), ScreenCheck::smallestLetters) << tag;
}

/// Over the snow the aurora is curtains of light that fade into the night sky at their tops, where it was flat cyan
/// boards whose straight top edges stood sharp against the sky.
TEST(M221001059Parts, TheAuroraFadesIntoTheSkyAtItsTop) {
    Driver driver;
    launchToTheUniverse(driver);
    Frax_Manager_Program::Inn()->Load_Scene(auroraScene);
    driver.untilScene(auroraScene, 30);
    driver.until("AuroraName", 10);
    driver.rest();
    driver.gaze("Aurora");
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::optional<Rect> curtain = Sight::screenArea(*driver.find("Aurora/Curtain_1"));
    ASSERT_TRUE(curtain);
    const Bitmap shot = Display::screenshot();
    // Along the left of its top, where no other curtain rises above it: the rows just below and just above the edge.
    const auto row = [&](int y) {
        Color sum(0, 0, 0, 0);
        const int from = int(curtain->x + curtain->width * 0.02f), to = int(curtain->x + curtain->width * 0.15f);
        for (int x = from; x < to; ++x) sum = sum + shot.pixel(x, y);
        return sum * (1.0f / float(to - from));
    };
    const int top = int(curtain->max().y);
    ASSERT_LT(top + 4, Screen::height());
    const Color inside = row(top - 4), sky = row(top + 4);
    EXPECT_LT(std::abs(inside.r - sky.r) + std::abs(inside.g - sky.g) + std::abs(inside.b - sky.b), 0.06f)
        << "a sharp edge against the sky";
}

/// The satellite's solar panels stand face on to the pupil as wide boards of cells, close by and in the city's sky,
/// where they lay flat and showed only as two thin lines beside its body.
TEST(M221001059Parts, TheSatellitesPanelsFaceThePupil) {
    for (const String& scene : {String(satelliteScene), String(cityOutroScene)}) {
        Driver driver;
        launchToTheUniverse(driver);
        Frax_Manager_Program::Inn()->Load_Scene(scene);
        driver.untilScene(scene, 30);
        driver.waitFor(
            [&] {
                return !driver.get<Image>("Fade")->node().activeInHierarchy() ||
                       driver.get<Image>("Fade")->color.a == 0;
            },
            "the scene uncovered", 10);
        driver.rest();
        driver.wait(0.5f);
        Sight::lookAgain();
        for (const char* panel : {"Satellite/Panel_L", "Satellite/Panel_R"}) {
            const std::optional<Rect> area = Sight::areaInPicture(*driver.find(panel));
            ASSERT_TRUE(area) << scene << " " << panel;
            EXPECT_GE(area->height, area->width / 4) << scene << " " << panel;
        }
    }
}

/// In the cinema each of the five panels' icons shows its own picture at rest, the red rim, the pale corona, the flame,
/// the orange disc and the grains, cut out above its button, where all five showed one yellow disc on an orange square.
TEST(M221001059Parts, EachPanelsIconShowsItsOwnPicture) {
    Driver driver;
    launchToTheUniverse(driver);
    driver.until("Label_UV", 120);
    for (int i = 0; i < 5; ++i) {
        const String icon = "Icon_" + std::to_string(i);
        EXPECT_TRUE(driver.isVisible(icon));
        const Shared<Material> material = driver.get<MeshRenderer>(icon)->material();
        EXPECT_EQ(material->texture(), Assets::find<Texture>("Panel_" + std::to_string(i))) << icon;
        EXPECT_EQ(material->shader(), "Cutout") << icon << " on a square of its ground";
    }
}

/// The granulation's pictures, the cinema's icon and the boiling cells seen close, are the photosphere's cells, bright
/// at their middles and parted by dark lanes, where a bowl of rice stood for the icon and rows of orange and yellow
/// discs for the cells; nor does the name over the cells carry the rice.
TEST(M221001059Parts, TheGranulationIsDrawnAsBrightCellsWithDarkLanes) {
    Driver driver;
    launchToTheUniverse(driver);
    driver.until("Label_UV", 120);
    List<String> pictures = {"Panel_4"};
    for (int i = 0; i < 8; ++i) pictures.add("Gran_" + std::to_string(i));
    for (const String& name : pictures) {
        const Shared<Texture> picture = Assets::find<Texture>(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->emoji, "") << name;
        const List<Figure> cells =
            picture->draw.where([](const Figure& figure) { return figure.polygon.size() == 12; });
        const List<Figure> middles =
            picture->draw.where([](const Figure& figure) { return figure.circle.size() == 3; });
        EXPECT_GE(cells.size(), 10u) << name << "'s cells";
        EXPECT_GE(middles.size(), cells.size()) << name << "'s bright middles";
        ASSERT_TRUE(!cells.empty() && !middles.empty() && cells[0].color && middles[middles.size() - 1].color);
        // The lanes: the ground the cells lie on, the picture's own or a disc under them, darker than the cells.
        const std::optional<Color> lanes = picture->color ? picture->color : picture->draw[0].color;
        ASSERT_TRUE(lanes) << name;
        const auto light = [](const Color& c) { return c.r + c.g + c.b; };
        EXPECT_LT(light(*lanes), light(*cells[0].color) - 0.5f) << name << "'s lanes";
        EXPECT_GT(light(*middles[middles.size() - 1].color), light(*cells[0].color)) << name << "'s middles";
    }
    EXPECT_EQ(driver.get<MeshRenderer>("Icon_4")->material()->texture(), Assets::find<Texture>("Panel_4"));
    Frax_Manager_Program::Inn()->selectedScene = Contents::Granulation;
    Frax_Manager_Program::Inn()->Load_Scene(phenomenaScene);
    driver.untilScene(phenomenaScene, 30);
    driver.waitFor([&] { return driver.find("GranCells")->activeInHierarchy(); }, "the cells", 10);
    EXPECT_TRUE(contains(driver.get<Image>("GranCells")->sprite()->name(), "Gran_"));
    EXPECT_FALSE(contains(driver.text("GranExplain"), "🍚"));
}

// In the space outro the ship, its hull seen end on as a bare ball with the flame over its middle, flew off into the
// Sun and shrank away on its face: it shows its side, cockpit and all, nose first to where it flies, up and away to
// the right, and is drawn clear of the Sun all the way, on the screen and in each eye of the viewer.
TEST(M221001059Parts, TheOutrosShipFliesOffNoseFirstClearOfTheSun) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        Driver driver;
        launchToTheUniverse(driver, viewer);
        Frax_Manager_Program::Inn()->Load_Scene(spaceOutroScene);
        driver.untilScene(spaceOutroScene, 30);
        driver.rest();
        const Ref<Node> ship = driver.find("Ship");
        ASSERT_TRUE(driver.find("Ship")->find("Cockpit"));
        const Vec3 goal = driver.find("ShipGoal")->position();
        const Vec3 nose = ship->forward();
        const Vec3 way = (goal - ship->position()).normalized();
        EXPECT_GT(dot(nose, way), std::cos(toRadians(10.0f))) << "the ship flies nose first";
        const Vec3 eye = Camera::main()->node().position();
        const Vec3 seen = (ship->position() - eye).normalized();
        EXPECT_LT(std::abs(dot(nose, seen)), std::cos(toRadians(35.0f))) << "the ship is seen end on";
        const auto clearOfTheSun = [&](const String& when) {
            Sight::lookAgain();
            const std::map<Eye, Rect> sun = areaInEachEye<Renderer>(*driver.find("FarSun"));
            ASSERT_EQ(sun.size(), viewer ? 2u : 1u) << when;
            for (const auto& [eye, area] : areaInEachEye<Renderer>(*ship))
                EXPECT_FALSE(sun.contains(eye) && sun.at(eye).overlaps(area)) << "the ship on the Sun " << when;
        };
        driver.until("ClosingBox", 30);
        clearOfTheSun("as the captain speaks");
        driver.waitFor([&] { return driver.find("EndPopup")->activeInHierarchy(); }, "the end", 60);
        for (int second = 1; second <= 10 && ship->localScale().x > 0.02f; ++second) {
            driver.wait(1);
            clearOfTheSun("after " + toText(second) + " s of the flight");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, M221001059, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Screen"; });

/// Entering the city with two places marked brings its end popup; the way back clears all and leads to the title.
TEST(M221001059Parts, TwoMarkedPlacesEndTheCityAndTheWayBackLeadsToTheTitle) {
    Driver driver;
    launchToTheUniverse(driver);
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    program->outtroClear = {true, false, true};
    program->clearSheets[3] = true;
    program->Load_Scene(cityOutroScene);
    driver.untilScene(cityOutroScene, 30);
    driver.until("EndPopup", 10);
    EXPECT_FALSE(driver.isVisible("Tags"));
    driver.gaze("Btn_Again");
    driver.untilScene(coverScene, 30);
    EXPECT_FALSE(program->outtroClear.contains(true));
    EXPECT_FALSE(program->clearSheets.contains(true));
    driver.waitFor([&] { return driver.get<Image>("Fade")->color.a == 0; }, "the title", 5);
    driver.gaze("Btn_Start");
    driver.untilScene(universeScene, 30);
}

/// Reached before the opening narration, the Sun's scene begins with its introduction and a start popup.
TEST(M221001059Parts, TheSunWithoutTheOpeningNarrationBeginsWithItsIntroduction) {
    Driver driver;
    launchToTheUniverse(driver);
    Frax_Manager_Program::Inn()->Load_Scene(sunMainScene);
    driver.untilScene(sunMainScene, 30);
    driver.until("IntroCaption", 10);
    EXPECT_FALSE(driver.find("Loc_Flare")->activeInHierarchy());
    driver.until("StartPopup", 60);
    driver.gaze("Btn_Close");
    driver.until("Loc_Flare", 10);
    EXPECT_FALSE(driver.find("StartPopup")->activeInHierarchy());
}

/// The bar that names the cinema's video lies along the top of the picture, clear of the caption at the picture's foot
/// and of the time in its corner.
TEST(M221001059Parts, TheVideosNameBarLeavesItsCaptionAndTimeClear) {
    Driver driver;
    launchToTheUniverse(driver);
    driver.until("Rules", 120);
    const Rect picture = *Sight::screenArea(*driver.find("Screen"));
    const Rect bar = *Sight::screenArea(*driver.find("Rules"));
    EXPECT_GE(bar.y, picture.y + 0.85f * picture.height) << "over the caption";
    EXPECT_LE(bar.max().x, picture.x + 0.75f * picture.width + 1) << "over the time";
}

/// Each panel's icon stands above its button, on a wide screen and on a small tablet, where its tile lay over the top
/// of the button's plate.
TEST(M221001059Parts, ThePanelsIconsStandClearAboveTheirButtons) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        launchToTheUniverse(driver);
        driver.until("Label_UV", 120);
        for (int i = 0; i < 5; ++i) {
            const std::optional<Rect> icon = Sight::screenArea(*driver.find("Icon_" + std::to_string(i)));
            const std::optional<Rect> button = Sight::screenArea(*driver.find("Panel_" + std::to_string(i)));
            ASSERT_TRUE(icon && button) << i;
            EXPECT_GE(icon->y, button->max().y) << i << " at " << width << "x" << height;
        }
    }
}

/// In the viewer of a small phone, with the head at rest before the cinema's screen, the five panels and their icons
/// lie whole in each eye, where the outer two ran past each eye's edges.
TEST(M221001059Parts, InTheViewerThePanelsLieWholeInEachEye) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    launchToTheUniverse(driver, true);
    driver.until("Label_UV", 120);
    driver.rest();
    driver.wait(0.2f);
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("Panels")), List<String>{});
    EXPECT_EQ(outsideEachEye<Renderer>(*driver.find("PanelIcons")), List<String>{});
}

/// Without the cinema's video the phases still go on to the panels.
TEST(M221001059Parts, WithoutItsVideoTheCinemaGoesOn) {
    Log::record();
    Driver driver;
    launchToTheUniverse(driver);
    Files::remove(Storage::path("MediaData/m221001059/Sun_UV.mp4"));
    driver.waitFor([] { return findComponent<Frax_Manager_Universe>()->phase >= 11; }, "the panels", 180);
    EXPECT_TRUE(driver.get<Frax_PanelButton>("Panel_0")->isInteraction);
    const std::vector<LogLine> lines = Log::recorded();
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const LogLine& line) { return line.text.find("cannot be played") != String::npos; }));
}

/// A scene that no package holds does not leave the pupil in the black loading scene: the lesson leaves by its exit.
TEST(M221001059Parts, AnUnknownSceneLeavesTheLesson) {
    Log::record();
    Driver driver;
    launchToTheUniverse(driver);
    Frax_Manager_Program::Inn()->Load_Scene("m221001059_#09.Nowhere");
    driver.untilScene("Main", 30);
}

/// The cinema's exit fades out and leaves for the catalogue.
TEST(M221001059Parts, TheCinemaExitLeavesTheLesson) {
    Driver driver;
    launchToTheUniverse(driver);
    driver.waitFor([&] { return driver.find("Btn_Exit")->activeInHierarchy(); }, "the cinema", 120);
    driver.gaze("Btn_Exit");
    driver.untilScene("Main", 30);
}

/// Marks and clears of the lesson's progress.
TEST(M221001059Parts, ASheetOutOfRangeClearsAllProgress) {
    Driver driver;
    driver.launch("m221001059");
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    program->Set_Sheet(6);
    EXPECT_EQ(program->clearSheets, List<bool>({false, false, false, false, false, false, true}));
    program->outtroClear[1] = true;
    for (const int clear : {7, -1}) {
        program->Set_Sheet(2);
        program->Set_Sheet(clear);
        EXPECT_FALSE(program->clearSheets.contains(true)) << clear;
        EXPECT_FALSE(program->outtroClear.contains(true)) << clear;
    }
}

}  // namespace
}  // namespace vq::app::m221001059
