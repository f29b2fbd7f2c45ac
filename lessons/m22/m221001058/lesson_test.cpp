#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "frameworks/program_kit/names.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/sound_manager.h"
#include "lessons/m22/m221001058/zodiac.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m221001058 {
namespace {

using program_kit::Frax_ProgramManager;
using program_kit::Frax_SoundManager;

/// Of a colour as it reaches the eye, 0 for black to 1 for white.
float luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// The labels among these whose letters stand out from the ground that the screen shows under them by less than a
/// contrast of 4.5 to 1, with that contrast, one a line: the ground is what most pixels of the text's rectangle show,
/// in each eye where the view is split.
std::string faintLabels(std::initializer_list<const char*> names, Driver& driver) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    std::string faint;
    for (const char* name : names) {
        const Ref<Text> text = driver.get<Text>(name);
        EXPECT_TRUE(Sight::isVisible(text->node())) << name;
        for (const DrawnShape& shape : DrawnRecord::of(*text)) {
            std::vector<float> ground;
            for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
                for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                    ground.push_back(luminance(shot.pixel(x, y)));
            }
            if (ground.empty()) continue;
            std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
            const float under = ground[ground.size() / 2], letters = luminance(text->color);
            const float contrast = (std::max(under, letters) + 0.05f) / (std::min(under, letters) + 0.05f);
            if (contrast < 4.5f) faint += formatText("{0}: {1}\n", name, std::round(contrast * 10) / 10);
        }
    }
    return faint;
}

/// The texts among these that are not seen whole, one a line: cut at the edge of the screen or of an eye, or seen by
/// one eye only where the view is split.
std::string cutTexts(std::initializer_list<const char*> names, Driver& driver, bool split) {
    Sight::lookAgain();
    std::string cut;
    for (const char* name : names) {
        const Ref<Text> text = driver.get<Text>(name);
        int seen = 0;
        for (const DrawnShape& shape : DrawnRecord::of(*text)) {
            ++seen;
            if (shape.whole.max().y > shape.picture.max().y + 0.5f || shape.whole.y < shape.picture.y - 0.5f ||
                shape.whole.x < shape.picture.x - 0.5f || shape.whole.max().x > shape.picture.max().x + 0.5f)
                cut += formatText("{0}: past the edge{1}\n", name, shape.eye == Eye::Right ? " (right)" : "");
        }
        if (seen != (split ? 2 : 1)) cut += formatText("{0}: seen {1} times\n", name, seen);
    }
    return cut;
}

/// Whether a pixel shows the Earth's oceans or lands.
bool earthColoured(Color pixel) {
    return (pixel.b > 0.45f && pixel.r < 0.35f) || (pixel.g > 0.4f && pixel.g > pixel.r + 0.15f && pixel.g > pixel.b);
}

/// In each eye where both are drawn, or on the screen, the pixels of space between the foot of the Earth, as its
/// colours show it, and the top of the choices below it: 0 where the choices hide its foot. The Earth's renderer spans
/// a box round the globe, well past its round edge, so the picture tells where the globe ends.
std::map<Eye, float> roomUnderTheEarth(Driver& driver) {
    const std::map<Eye, Rect> choices = areaInEachEye(*driver.find("Choices"));
    const Bitmap shot = Display::screenshot();
    std::map<Eye, float> rooms;
    for (const auto& [eye, globe] : areaInEachEye<Renderer>(*driver.find("Globe"))) {
        if (!choices.contains(eye)) continue;
        const float top = choices.at(eye).max().y;
        float room = 0;
        for (int y = std::max(int(globe.y), int(top)); y < int(globe.max().y); ++y) {
            int earth = 0;
            for (int x = int(globe.x + globe.width / 4); x < int(globe.x + globe.width * 3 / 4); ++x)
                earth += earthColoured(shot.pixel(x, y));
            if (earth >= 2) {
                room = float(y) - top;
                break;
            }
        }
        rooms[eye] = room;
    }
    return rooms;
}

/// What of the node's pictures (or models, with `Part` = `Renderer`) comes nearer than `share` of its picture's height
/// to that picture's edges: the screen's, or an eye's while the view is split; along its height alone with
/// `acrossOnly`. One sentence for each, none when it lies whole and clear of them.
template <class Part = Graphic>
List<String> nearTheEdges(const Node& node, float share, bool acrossOnly = false) {
    List<String> near;
    for (const Ref<Part>& part : node.getAllInChildren<Part>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*part)) {
            if (shape.alpha <= 0.05f) continue;
            const Rect &picture = shape.picture, &whole = shape.whole;
            const float room = picture.height * share;
            const bool below = whole.y < picture.y + room;
            const bool above = whole.max().y > picture.max().y - room;
            const bool aside = !acrossOnly && (whole.x < picture.x + room || whole.max().x > picture.max().x - room);
            if (below || above || aside)
                near.add(formatText("{0} at the {1} edge", part->node().path(),
                                    below   ? "bottom"
                                    : above ? "top"
                                            : "side"));
        }
    }
    return near;
}

/// Plays the lesson as a pupil would: the mode by touch, everything in space and on the ground by gaze.
class PlaysTheSky {
protected:
    void enterPlay() {
        Log::record();
        driver.launch("m221001058");
        driver.until("시작하기");
        driver.tap("시작하기");
        driver.tap(viewer ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
        driver.untilScene("m221001058_Play", 30);
        driver.until("Tut_0", 20);
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// Holds the gaze still on the new menu for a while, then rests the eyes on it until the ring has filled and fired.
    void dwell(const String& name) {
        driver.waitFor([&] { return shown(name) && driver.find(name)->localScale().x > 0.45f; }, name, 40);
        holdStill();
        ASSERT_TRUE(shown(name)) << name << " went away while the gaze was held still";
        const int before = Log::count("Gaze choice: ");
        driver.gaze(name);
        driver.wait(2.3f);
        EXPECT_EQ(Log::count("Gaze choice: "), before + 1) << name << " was not chosen once";
    }

    /// Keeps the eyes on something that moves, turning a little after it as a pupil does, until the ring has filled
    /// and fired.
    void follow(const String& name) {
        until(name);
        holdStill();
        const int before = Log::count("Gaze choice: ");
        driver.gaze(name);
        for (float waited = 0; waited < 2.5f && Log::count("Gaze choice: ") == before; waited += 0.1f) {
            const Node& eye = Camera::main()->node();
            const Vec3 toTarget = eye.rotation().inverse() * (Sight::worldMiddle(*driver.find(name)) - eye.position());
            const float yaw = std::atan2(toTarget.x, toTarget.z) * 180 / std::numbers::pi_v<float>;
            const float pitch =
                std::atan2(toTarget.y, Vec2(toTarget.x, toTarget.z).length()) * 180 / std::numbers::pi_v<float>;
            if (std::abs(yaw) + std::abs(pitch) > 0.2f) driver.turn(yaw, pitch);
            driver.wait(0.1f);
        }
        EXPECT_EQ(Log::count("Gaze choice: "), before + 1) << name << " was not chosen once";
    }

    /// Past the tutorial's guides to the choice of the Earth's motions.
    void toTheEarthsMotions() {
        enterPlay();
        holdStill();
        for (const char* step : {"Btn_Tut_0", "Btn_Tut_1", "Btn_Tut_2", "Btn_Tut_3"}) dwell(step);
        until("Tut_4");
    }
    /// Through both of the Earth's motions to the way on, whose choice of the zodiac it takes; the check runs at the
    /// choice of the motions.
    void toTheEarthsMoves(const std::function<void()>& atTheMotions = {}) {
        toTheEarthsMotions();
        if (atTheMotions) {
            driver.wait(1);
            atTheMotions();
        }
        throughBothMotions();
        dwell("Btn_Move_Zodiac");
    }
    /// At the choice of the motions, follows the revolution's and the rotation's guides until the ways on show.
    void throughBothMotions() {
        dwell("Btn_Revolution");
        until("EarthGuide_0");
        dwell("Btn_EarthGuide_0");
        dwell("Btn_Rotation");
        until("EarthGuide_1");
        dwell("Btn_EarthGuide_1");
        until("Move_0", 15);
    }
    /// Follows the guides through the Earth's motions, the ecliptic and the signs, chooses March on the Earth and
    /// rides with it; the check runs at the last guide in space, before the Earth is chosen.
    void rideWithTheEarth(const std::function<void()>& check = {}) {
        toTheEarthsMoves();
        dwell("Btn_Ecliptic");
        until("Zod_0", 5);
        dwell("Btn_Zod_0");
        dwell("Btn_Zodiac");
        until("Zod_1", 5);
        dwell("Btn_Zod_1");
        until("Zod_2");
        driver.wait(1);
        if (check) check();
        follow("Globe");
        until("MonthPanel", 10);
        dwell("Month (3)");
        dwell("Btn_Ride");
        until("Move_0", 10);
    }

    /// From the places by the Earth's view, the ride and the way up to space, on to the quiz's choices; the check
    /// runs in space.
    void throughSpaceToTheQuiz(const std::function<void()>& inSpace = {}) {
        dwell("Btn_EarthPos");
        until("Places", 30);
        dwell("Btn_Ride");
        until("Move_0", 15);
        dwell("Btn_Move_Space");
        until("Move_1", 15);
        if (inSpace) inSpace();
        dwell("Btn_Move_Quiz");
        until("Choices");
        driver.wait(1);
    }

    /// Chooses the month and goes by the places through space to the question, where neither the question nor its
    /// choices lie over the Earth.
    void expectTheEarthInSightAtTheQuestion(int month) {
        toThePlacesRow(month);
        throughSpaceToTheQuiz();
        DrawnRecord::survey();
        const std::map<Eye, Rect> earth = areaInEachEye<Renderer>(*driver.find("Globe"));
        ASSERT_FALSE(earth.empty()) << "the Earth is in sight";
        for (const char* over : {"Move_2/Card", "Choices"}) {
            for (const auto& [eye, area] : areaInEachEye(*driver.find(over))) {
                if (!earth.contains(eye)) continue;
                const Rect met = earth.at(eye).intersection(area);
                EXPECT_FALSE(met.width > 1 && met.height > 1) << over << " over the Earth";
            }
        }
    }

    /// Chooses the month and goes by the places through space to the question, where the question, the Earth with
    /// its arrow and words, and the choices lie in sight with the eyes at rest, each clear of the others: the choices
    /// along their whole height, as they reach past the sides of a narrow eye. On the screen the view is turned to
    /// where the rig looks, as the head rests in the viewer.
    void expectTheQuestionTheEarthAndTheChoicesApartAtRest(int month) {
        toThePlacesRow(month);
        throughSpaceToTheQuiz();
        driver.rest();
        if (!viewer) {
            const Ref<Node> rig = driver.find("Player");
            lookAt(Camera::main()->node().position() + rig->forward() * 10);
        }
        driver.wait(0.5f);
        DrawnRecord::survey();
        const float room = 0.02f;
        for (const char* shown : {"Move_2/Card", "ArrowLabel"})
            EXPECT_EQ(nearTheEdges(*driver.find(shown), room), List<String>{});
        EXPECT_EQ(nearTheEdges<Renderer>(*driver.find("Globe"), room), List<String>{});
        EXPECT_EQ(nearTheEdges(*driver.find("Choices"), room, true), List<String>{});
        const auto areas = [&](const char* name) {
            return String(name) == "Shaft" ? areaInEachEye<Renderer>(*driver.find(name))
                                           : areaInEachEye(*driver.find(name));
        };
        for (const char* earth : {"Shaft", "ArrowLabel"}) {
            const std::map<Eye, Rect> at = areas(earth);
            ASSERT_FALSE(at.empty()) << earth << " in sight";
            for (const char* other : {"Move_2/Card", "Choices", "StepMenu"}) {
                for (const auto& [eye, area] : areas(other)) {
                    if (!at.contains(eye)) continue;
                    const Rect met = at.at(eye).intersection(area);
                    EXPECT_FALSE(met.width > 0 && met.height > 0) << earth << " meets " << other;
                }
            }
        }
        for (const auto& [eye, room] : roomUnderTheEarth(driver)) EXPECT_GE(room, 3) << "above the choices";
    }

    /// Turns the head until the point is in the middle of the view.
    void lookAt(Vec3 point) {
        const Node& eye = Camera::main()->node();
        const Vec3 toPoint = eye.rotation().inverse() * (point - eye.position());
        const float yaw = std::atan2(toPoint.x, toPoint.z) * 180 / std::numbers::pi_v<float>;
        const float pitch =
            std::atan2(toPoint.y, Vec2(toPoint.x, toPoint.z).length()) * 180 / std::numbers::pi_v<float>;
        driver.turn(yaw, pitch);
    }

    /// Looks along the Earth's orbit on either side of the eyes, at its corners a tenth of the circle apart, and
    /// expects its line to cover no more than a hundredth of the view.
    void expectTheOrbitClearOfTheView() {
        const Color line = driver.get<LineRenderer>("Orbit")->color;
        const Vec3 eye = Camera::main()->node().position();
        const float at = std::atan2(eye.z, eye.x) * 180 / std::numbers::pi_v<float>;
        for (float corner : {std::floor(at / 10) * 10 - 10, std::ceil(at / 10) * 10 + 10}) {
            const float radians = corner * std::numbers::pi_v<float> / 180;
            lookAt(Vec3(40 * std::cos(radians), 0, 40 * std::sin(radians)));
            const Bitmap shot = Display::screenshot();
            int band = 0;
            for (int y = 0; y < shot.height(); y += 2) {
                for (int x = 0; x < shot.width(); x += 2) {
                    const Color pixel = shot.pixel(x, y);
                    if (std::abs(pixel.r - line.r) + std::abs(pixel.g - line.g) + std::abs(pixel.b - line.b) < 0.05f)
                        ++band;
                }
            }
            EXPECT_LT(band, shot.width() * shot.height() / 4 / 100)
                << "the orbit's line covers the view toward its corner at " << corner << "°, the eyes at " << at << "°";
        }
    }

    void holdStill() {
        const int choices = Log::count("Gaze choice: ");
        driver.wait(6);
        EXPECT_EQ(Log::count("Gaze choice: "), choices) << "a still gaze chose something";
    }

    /// From the play's start in the month (September unless told) down to the forest, up to the night sky, to its row
    /// of places.
    void toThePlacesRow(int month = 9) {
        enterPlay();
        holdStill();
        dwell("Step (1)");
        until("MonthPanel", 10);
        dwell(formatText("Month ({0})", month));
        dwell("Btn_Ground");
        driver.until("ForestArrive", 10);
        driver.wait(1.2f);
        driver.gaze("QuizFigure");  // up to the night sky
        driver.wait(0.5f);
        until("Places", 30);
    }

    /// Seconds the node takes for one turn about its own axis, measured over half a second.
    float period(const String& name) {
        const Ref<Node> spin = driver.find(name);
        const float before = spin->localEuler().y;
        driver.wait(0.5f);
        const float turned = std::abs(std::remainder(spin->localEuler().y - before, 360.0f));
        return turned > 0 ? 360 * 0.5f / turned : 0;
    }

    /// Waits until it is shown, as the narration or a fade brings it.
    void until(const String& name, float seconds = 30) {
        driver.waitFor([&] { return shown(name); }, name, seconds);
    }

    bool viewer = false;
    Driver driver;
};

class M221001058 : public testing::TestWithParam<bool>, public PlaysTheSky {
protected:
    void SetUp() override { viewer = GetParam(); }
};

TEST_P(M221001058, FollowsTheGuidesAnswersTheQuizVisitsTheThreePlacesAndLeaves) {
    enterPlay();
    EXPECT_EQ(Stereo::isActive(), viewer);
    holdStill();
    const Ref<Frax_Zodiac> lesson = driver.get<Frax_Zodiac>("Zodiac");

    // The tutorial makes each menu button glow in turn.
    dwell("Btn_Tut_0");
    until("Tut_1");
    EXPECT_GT(driver.find("Step (0)")->localScale().x, 1.1f);
    dwell("Btn_Tut_1");
    dwell("Btn_Tut_2");
    dwell("Btn_Tut_3");
    until("Tut_4");

    // The Earth's two motions, then the flight to the Earth.
    dwell("Btn_Revolution");
    EXPECT_NEAR(period("Revolution"), 36, 0.5f) << "the Earth goes round the sun";
    EXPECT_NEAR(driver.find("Btn_Quit")->localScale().x, 1, 0.01f) << "the last glow of the tutorial stays on";
    until("EarthGuide_0");
    dwell("Btn_EarthGuide_0");
    EXPECT_FALSE(shown("EarthGuide_0"));
    dwell("Btn_Rotation");
    until("EarthGuide_1");
    dwell("Btn_EarthGuide_1");
    until("Move_0", 15);
    EXPECT_EQ(driver.find("Player")->parent(), driver.find("EarthPlayerPos"));

    // The ecliptic and the twelve signs, then back to space, where the Earth is to be chosen.
    dwell("Btn_Move_Zodiac");
    dwell("Btn_Ecliptic");
    EXPECT_TRUE(shown("EclipticTrail"));
    until("Zod_0", 5);
    dwell("Btn_Zod_0");
    dwell("Btn_Zodiac");
    EXPECT_TRUE(shown("Constellations"));
    until("Zod_1", 5);
    dwell("Btn_Zod_1");
    until("Zod_2");
    EXPECT_TRUE(shown("Ecliptic"));
    follow("Globe");
    until("MonthPanel", 10);
    EXPECT_NEAR(period("EarthSpin"), 5, 0.1f) << "seen from space";
    // Buttons whose names carry no month, or one outside the year, choose nothing.
    const String before = driver.text("MonthValue");
    driver.find("Month (12)")->setName("Month (13)");
    driver.find("Month (11)")->setName("Month");
    for (const char* misnamed : {"Month (13)", "Month"}) {
        dwell(misnamed);
        EXPECT_EQ(driver.text("MonthValue"), before) << misnamed;
    }
    dwell("Month (3)");
    EXPECT_EQ(driver.text("MonthValue"), "3월");

    // The ride with the Earth, the sun's path seen from space, and the question.
    dwell("Btn_Ride");
    until("Move_0", 10);
    driver.wait(0.3f);
    EXPECT_EQ(driver.find("Player")->parent(), driver.find("RidePivot"));
    dwell("Btn_Move_Space");
    until("Move_1", 10);
    EXPECT_TRUE(shown("ZodiacSigns"));
    EXPECT_TRUE(shown("Arrow"));
    dwell("Btn_Move_Quiz");
    until("Choices");
    EXPECT_FALSE(shown("Places")) << "the places stand among the answers";
    dwell("Choice (4)");
    EXPECT_TRUE(shown("Move_2")) << "a wrong sign leaves the question open";
    EXPECT_EQ(Frax_Zodiac::answerFor(3), 9);
    dwell("Choice (9)");
    until("Ans_0", 5);
    until("MS_2", 15);
    dwell("Btn_Ans_0");

    // The three places for the month, in any order; the third narration's end brings the outro.
    until("MonthPanel", 10);
    dwell("Month (3)");
    dwell("Btn_Done");
    EXPECT_TRUE(shown("Warning")) << "the places are not all visited";
    dwell("Btn_Ground");
    until("ForestArrive", 10);
    EXPECT_TRUE(shown("ForestMap"));
    EXPECT_TRUE(shown("QuizFigure"));
    driver.gaze("QuizFigure");  // reads the guide and looks up to the south sky, above the places
    until("Places", 30);
    dwell("Btn_EarthPos");
    until("EarthPosGuide", 10);
    driver.gaze("EarthPosGuide");
    until("Places", 30);
    EXPECT_FALSE(shown("Earth"));
    dwell("Btn_SpacePos");
    until("End_0", 30);
    EXPECT_TRUE(lesson->isSellect[0] && lesson->isSellect[1] && lesson->isSellect[2]);
    dwell("Btn_End_0");
    dwell("Btn_End_1");
    until("End_2");
    dwell("Btn_End_Quit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(findComponent<Frax_ProgramManager>(Inactive::Include));
    EXPECT_FALSE(findComponent<Frax_SoundManager>(Inactive::Include));
    EXPECT_FALSE(Package::find("m221001058"));
}

// On a small tablet, and in each eye of its viewer, the step menu's words read.
TEST_P(M221001058, TheStepMenusWordsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enterPlay();
    holdStill();
    ASSERT_TRUE(shown("StepMenu"));
    const auto readable = [&] {
        for (const char* button : {"Step (0)", "Step (1)", "Btn_Quit"})
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), 12) << button;
    };
    readable();
    dwell("Step (1)");
    until("MonthPanel", 10);
    readable();
}

/// Each text reads from where the pupil is, turned to it.
void expectReadable(Driver& driver, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        driver.gaze(text);
        driver.wait(0.2f);
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
}

// The choice of the Earth's motions, in space, reads on a small tablet and in each eye of its viewer, as the step
// menu's words do.
TEST_P(M221001058, TheChoiceOfTheEarthsMotionsReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    toTheEarthsMotions();
    driver.wait(1);
    expectReadable(driver, {"EarthMotionCaption/Text", "Btn_Revolution/Text", "Btn_Rotation/Text"});
}

// So does, on the Earth, the choice between the ecliptic and the twelve signs.
TEST_P(M221001058, TheChoiceOfTheZodiacReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    toTheEarthsMoves();
    until("Btn_Ecliptic", 10);
    driver.wait(1);
    expectReadable(driver, {"ZodiacCaption/Text", "Btn_Ecliptic/Text", "Btn_Zodiac/Text"});
}

// On a small tablet, on the screen and in each eye of its viewer, the places' buttons, the signs round the sky seen
// from space, the guide there and the quiz's choices read, where they stood 10 to 12 pixels high; from the ground,
// where the signs come to a few pixels, they give way to the night sky. The ground's south sign and the quiz's
// question above it read as the pupil turns to them, where the sign stood 5 pixels high, and the quiz's guide as the
// pupil turns across its choices.
TEST_P(M221001058, ThePlacesTheSignsAndTheQuizReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    toThePlacesRow();
    driver.gaze("South");
    driver.wait(0.5f);
    EXPECT_GE(letterPixels(*driver.get<Text>("ForestMap/South/Plate/Text")), 12);
    throughSpaceToTheQuiz([&] {
        driver.wait(1);
        for (const char* sign : {"Label_10", "Label_7"}) {
            driver.gaze(sign);
            driver.wait(0.5f);
        }
    });
    ASSERT_TRUE(shown("Move_2"));
    for (const char* choice : {"Choice (1)", "Choice (6)", "Choice (12)"}) {
        driver.gaze(choice);
        driver.wait(0.3f);
    }
}

// On a small tablet, in each eye of its viewer, the button that ends the watch reads as the pupil turns to it at the
// far end of the places' row, where it stood just under 12 pixels high.
TEST_P(M221001058, TheButtonThatEndsTheWatchReadsAtTheEndOfThePlacesRow) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    toThePlacesRow();
    driver.gaze("Btn_Done");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Btn_Done/Text"));
}

// On a small tablet, on the screen and in each eye of its viewer, the guides' words read as the pupil turns to their
// buttons at either end, in space and riding with the Earth (at the quiz, as the places' test turns across its
// choices), where they stood just under 12 pixels high.
TEST_P(M221001058, TheGuidesWordsReadAtTheirEndsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    rideWithTheEarth();
    driver.gaze("Btn_Move_Zodiac");
    driver.wait(0.3f);
    driver.gaze("Btn_Move_Space");
    driver.wait(0.3f);
    driver.gaze("RidePivot/Player/Move_0/Column/Text");
    driver.wait(0.3f);
    EXPECT_GE(letterPixels(*driver.get<Text>("RidePivot/Player/Move_0/Column/Text")), 12);
}

// On a small tablet, in each eye of the viewer, the months' and the quiz's names at their grids' far corners stood just
// under 12 pixels high as the pupil turned to the other corner: they read now, wherever the pupil looks on the grid.
TEST_P(M221001058, TheMonthsAndTheQuizsChoicesReadAcrossTheirGridsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    // Each corner of the grid, a little outside it, where the eyes rest on no button.
    const auto readAcross = [&](const char* grid, const char* name) {
        const Ref<UiRect> rect = driver.get<UiRect>(grid);
        const Vec3 middle = rect->node().position();
        for (const Vec3 corner : rect->worldCorners()) {
            lookAt(corner + (corner - middle) * 0.08f);
            driver.wait(0.3f);
            for (int n = 1; n <= 12; ++n) {
                const String words = formatText("{0} ({1})/Text", name, n);
                if (!driver.isVisible(words)) continue;  // past the eye's side, as the pupil looks at the other end
                EXPECT_GE(letterPixels(*driver.get<Text>(words)), 12) << words;
            }
        }
    };
    enterPlay();
    dwell("Step (1)");
    until("MonthPanel", 10);
    driver.wait(1);
    readAcross("MonthPanel", "Month");
    dwell("Month (9)");
    throughSpaceToTheQuiz();
    readAcross("Choices", "Choice");
}

class M221001058Menu : public testing::Test, public PlaysTheSky {};

// The tutorial grows each button of the step menu in turn: the grown one keeps clear of its neighbours, its words and
// theirs whole.
TEST_F(M221001058Menu, AGrownButtonKeepsClearOfItsNeighbours) {
    enterPlay();
    const char* buttons[] = {"Step (0)", "Step (1)", "Btn_Quit"};
    for (const char* next : {"Btn_Tut_0", "Btn_Tut_1", "Btn_Tut_2", "Btn_Tut_3"}) {
        driver.wait(1.5f);
        Sight::lookAgain();
        for (int left = 0; left < 2; ++left) {
            const std::optional<Rect> one = Sight::screenArea(*driver.find(buttons[left]));
            const std::optional<Rect> other = Sight::screenArea(*driver.find(buttons[left + 1]));
            ASSERT_TRUE(one && other) << next;
            EXPECT_LE(one->max().x, other->x)
                << buttons[left] << " runs onto " << buttons[left + 1] << " before " << next;
        }
        dwell(next);
    }
}

// In the viewer each choice row, its caption and its two buttons, lies whole within each eye as the pupil looks at
// either button, on every tablet the viewer takes.
TEST_F(M221001058Menu, EachChoiceRowLiesWithinEachEye) {
    viewer = true;
    const auto wholeInEachEye = [&](const char* row, const char* caption, std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            for (const auto [width, height] : {std::pair{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}) {
                const ScreenSize screen(width, height);
                driver.gaze(button);
                driver.wait(0.2f);
                EXPECT_EQ(outsideEachEye(*driver.find(row)), List<String>{})
                    << "looking at " << button << " at " << width << " x " << height;
            }
        }
        driver.gaze(caption);  // and away from the buttons, before either is chosen
    };
    toTheEarthsMoves([&] { wholeInEachEye("EarthMotion", "EarthMotionCaption", {"Btn_Revolution", "Btn_Rotation"}); });
    until("Btn_Ecliptic", 10);
    driver.wait(1);
    wholeInEachEye("ZodiacButtons", "ZodiacCaption", {"Btn_Ecliptic", "Btn_Zodiac"});
}

// In the viewer, with the head at rest at the question, every one of the quiz's choices lies whole within each eye on
// every tablet the viewer takes, off the line of sight, where on the narrow ones the grid ran past the sides of each
// eye and cut the end buttons.
TEST_F(M221001058Menu, TheQuizsChoicesLieWithinEachEyeAtRest) {
    viewer = true;
    for (const auto [width, height] : {std::pair{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        struct Play : PlaysTheSky {
            Play() { viewer = true; }
            using PlaysTheSky::driver;
            using PlaysTheSky::holdStill;
            using PlaysTheSky::throughSpaceToTheQuiz;
            using PlaysTheSky::toThePlacesRow;
        } play;
        play.toThePlacesRow();
        play.throughSpaceToTheQuiz();
        play.driver.rest();
        play.holdStill();  // and the eyes at rest choose none of them
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*play.driver.find("Choices")), List<String>{});
    }
}

// The step menu's way to the places leaves the first answer's words shown below the menu, and so does a start from the
// beginning, whose tutorial grows each button of the menu in turn: the grown one keeps clear of those words, whose
// plate lay over the grown button's foot.
TEST_F(M221001058Menu, AGrownButtonKeepsClearOfTheAnswersWords) {
    enterPlay();
    holdStill();
    dwell("Step (1)");
    until("MonthPanel", 10);
    dwell("Step (0)");
    until("Tut_0", 20);
    ASSERT_TRUE(shown("AnsText_0"));
    // Both stand in one plane before the rig: measured along the menu's own sides.
    const Ref<Node> menu = driver.find("StepMenu");
    const auto extent = [&](const String& name, const Vec3& along) {
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const Vec3& corner : UiRect::of(*driver.find(name)).worldCorners()) {
            low = std::min(low, dot(corner, along));
            high = std::max(high, dot(corner, along));
        }
        return std::pair(low, high);
    };
    for (const char* next : {"Btn_Tut_0", "Btn_Tut_1", "Btn_Tut_2", "Btn_Tut_3"}) {
        driver.wait(1.5f);
        const auto [wordsLeft, wordsRight] = extent("AnsText_0/Plate", menu->right());
        const float wordsTop = extent("AnsText_0/Plate", menu->up()).second;
        for (const char* button : {"Step (0)", "Step (1)", "Btn_Quit"}) {
            const auto [left, right] = extent(button, menu->right());
            if (right <= wordsLeft || left >= wordsRight) continue;
            EXPECT_GT(extent(button, menu->up()).first, wordsTop)
                << "the answer's words lie on " << button << " before " << next;
        }
        dwell(next);
    }
}

// In the viewer, the hint to look around that goes with the head leaves the month buttons in sight as the panel comes
// up below the step menu, where the pupil chose it.
TEST_F(M221001058Menu, TheLookAroundHintLeavesTheMonthButtonsInSight) {
    const ScreenSize screen(1280, 800);
    viewer = true;
    enterPlay();
    holdStill();
    dwell("Step (1)");
    until("MonthPanel", 10);
    driver.wait(1.2f);
    Sight::lookAgain();
    const std::vector<DrawnShape> hint = DrawnRecord::of(*driver.get<Image>("Emul/Hint"));
    for (int month = 1; month <= 12; ++month) {
        const String button = formatText("Month ({0})", month);
        for (const DrawnShape& face : DrawnRecord::of(*driver.get<Image>(button))) {
            for (const DrawnShape& over : hint)
                EXPECT_FALSE(over.eye == face.eye && over.area.overlaps(face.area)) << "the hint lies on " << button;
        }
    }
}

// From space, where the month is chosen and then the sign asked for, the names of the twelve signs read, those across
// the orbit as well as the near ones, and so do the arrow's words over each month's Earth, on a 16:10 tablet
// and in each eye of its viewer.
TEST_P(M221001058, TheSignsAcrossTheOrbitAndTheArrowReadFromSpace) {
    const ScreenSize screen(1280, 800);
    enterPlay();
    holdStill();
    dwell("Step (1)");
    until("MonthPanel", 10);
    ASSERT_TRUE(shown("ZodiacSigns"));
    int seen = 0;
    for (int sign = 1; sign <= 12; ++sign) {
        const String label = formatText("ZodiacSigns/Label_{0}/Plate/Text", sign);
        if (!Sight::isVisible(*driver.find(label))) continue;
        ++seen;
        EXPECT_GE(letterPixels(*driver.get<Text>(label)), 12) << label;
    }
    EXPECT_GE(seen, 5) << "the signs before the view";
    // Each month's Earth, the far ones across the orbit as well.
    for (int month = 1; month <= 12; ++month) {
        if (month > 1) dwell("Btn_MonthAgain");
        until("MonthPanel", 10);
        dwell(formatText("Month ({0})", month));
        until("Arrow", 10);
        driver.gaze("ArrowLabel");
        driver.wait(0.5f);
        Sight::lookAgain();
        ASSERT_TRUE(Sight::isVisible(*driver.find("ArrowLabel/Plate/Text"))) << month;
        EXPECT_GE(letterPixels(*driver.get<Text>("ArrowLabel/Plate/Text")), 12) << month;
    }
}

// From space, with the eyes at rest on wide, narrow and small screens and in each eye of their viewers, the plate of
// every sign's name lies wholly in sight or wholly past the view's foot, where those of the near signs showed a sliver
// at its corners.
TEST_P(M221001058, NoSignsPlateIsCutAtTheFootOfTheView) {
    for (const auto [width, height] : {std::pair{2160, 1080}, {1280, 720}, {1024, 600}, {1024, 768}}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        struct Play : PlaysTheSky {
            explicit Play(bool inViewer) { viewer = inViewer; }
            using PlaysTheSky::driver;
            using PlaysTheSky::dwell;
            using PlaysTheSky::enterPlay;
            using PlaysTheSky::holdStill;
            using PlaysTheSky::until;
        } play(viewer);
        play.enterPlay();
        play.holdStill();
        play.dwell("Step (1)");
        play.until("MonthPanel", 10);
        play.driver.rest();
        play.driver.wait(0.5f);
        DrawnRecord::survey();
        for (int sign = 1; sign <= 12; ++sign) {
            const String plate = formatText("ZodiacSigns/Label_{0}/Plate", sign);
            for (const DrawnShape& shape : DrawnRecord::of(*play.driver.get<Image>(plate)))
                EXPECT_FALSE(shape.whole.y < shape.picture.y - 0.5f) << plate << " cut at the foot of the view";
        }
    }
}

// The step menu's way to the places leaves the first answer's words shown above the view, where the guides of the
// ground and of the Earth come up in turn: each keeps clear of them.
TEST_P(M221001058, TheWayToThePlacesFromTheMenuKeepsTheAnswersWordsClearOfThePlacesGuides) {
    enterPlay();
    holdStill();
    dwell("Step (1)");
    until("MonthPanel", 10);
    EXPECT_TRUE(shown("AnsText_0"));
    dwell("Month (3)");
    dwell("Btn_Ground");
    until("ForestArrive", 10);
    driver.gaze("QuizFigure");
    until("Places", 30);
    dwell("Btn_EarthPos");
    until("EarthPosGuide", 10);
    driver.gaze("EarthPosGuide");
    driver.gaze("AnsText_0");
    EXPECT_TRUE(shown("AnsText_0") && shown("EarthPosGuide"));
}

// From the Earth view among the places the pupil may ride with the Earth into the question: the Earth view's guide
// goes with the places, and does not stand on the south sky's guide over the answer.
TEST_P(M221001058, RidingFromTheEarthViewAmongThePlacesLeavesItsGuideBehind) {
    enterPlay();
    holdStill();
    dwell("Step (1)");
    until("MonthPanel", 10);
    dwell("Month (9)");
    dwell("Btn_EarthPos");
    until("EarthPosGuide", 10);
    driver.gaze("EarthPosGuide");
    until("Places", 30);
    dwell("Btn_Ride");
    until("Move_0", 15);
    EXPECT_FALSE(shown("EarthPosGuide"));
    dwell("Btn_Move_Space");
    until("Move_1", 15);
    dwell("Btn_Move_Quiz");
    until("Choices");
    dwell("Choice (3)");
    until("Ans_0", 5);
    until("MS_2", 15);
    EXPECT_FALSE(shown("EarthPosGuide"));
}

// Riding with the Earth, the pupil goes round the sun on the Earth's orbit: looking along it, ahead or behind, the
// pupil sees the sky, not the orbit's line filling the view from beside the eyes, on a 16:10 tablet and in its viewer.
TEST_P(M221001058, RidingWithTheEarthTheOrbitDoesNotFillTheView) {
    const ScreenSize screen(1280, 800);
    rideWithTheEarth();
    driver.wait(1.2f);  // the fade in
    for (int moment = 0; moment < 4; ++moment) {
        driver.wait(0.7f);
        expectTheOrbitClearOfTheView();
    }
}

// Set down on the Earth to see the sun from it, the pupil looks along the orbit and sees the sky, where its line ran
// by the eyes as a wide flat band across the guides of the ecliptic.
TEST_P(M221001058, OnTheEarthBeforeTheEclipticTheOrbitDoesNotFillTheView) {
    const ScreenSize screen(1280, 800);
    toTheEarthsMotions();
    throughBothMotions();
    driver.wait(1);
    expectTheOrbitClearOfTheView();
}

/// The hint to look at the Earth stands between the ring of the zodiac and the Earth's orbit, clear of every sign's
/// name on the screen and in each eye in the viewer, where it lay over the names of Libra and of its two neighbours.
TEST_P(M221001058, TheHintToLookAtTheEarthLeavesTheSignsNamesClear) {
    rideWithTheEarth([&] {
        DrawnRecord::survey();
        const std::vector<DrawnShape> hint = DrawnRecord::of(*driver.get<Image>("Zod_2/Plate"));
        ASSERT_FALSE(hint.empty());
        for (int sign = 1; sign <= 12; ++sign) {
            const String plate = formatText("Label_{0}/Plate", sign);
            for (const DrawnShape& name : DrawnRecord::of(*driver.get<Image>(plate))) {
                for (const DrawnShape& over : hint) {
                    const Rect met = name.body().intersection(over.body());
                    if (name.eye == over.eye) EXPECT_FALSE(met.width > 1 && met.height > 1) << plate;
                }
            }
        }
    });
}

/// At the question, with the eyes at rest, on wide, narrow and small screens and in each eye of their viewers, the
/// question, the Earth of each month with its arrow and words, and the choices lie in sight clear of one another and
/// of the view's edges: the Earth's words and arrow lay under the question from March to May, and the Earth of
/// September and October on the choices' top.
TEST_P(M221001058, AtTheQuestionTheEarthOfEachMonthAndItsWordsLieClearOfTheQuestionAndTheChoices) {
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}) {
        for (const int month : {3, 4, 5, 9, 10}) {
            SCOPED_TRACE(formatText("{0} x {1}, month {2}", width, height, month));
            const ScreenSize screen(width, height);
            struct Play : PlaysTheSky {
                explicit Play(bool inViewer) { viewer = inViewer; }
                using PlaysTheSky::expectTheQuestionTheEarthAndTheChoicesApartAtRest;
            } play(viewer);
            play.expectTheQuestionTheEarthAndTheChoicesApartAtRest(month);
        }
    }
}

/// The first guide, which asks the pupil to watch the Earth go round the sun, leaves the orbit and the Earth on it in
/// sight all the way round, on wide, narrow and small screens and in each eye of their viewers, where it lay over the
/// orbit's far half. On the screen the view is turned to where the rig looks, as the head rests in the viewer.
TEST_P(M221001058, TheFirstGuideLeavesTheOrbitAndTheEarthInSight) {
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        struct Play : PlaysTheSky {
            explicit Play(bool inViewer) { viewer = inViewer; }
            using PlaysTheSky::driver;
            using PlaysTheSky::enterPlay;
            using PlaysTheSky::lookAt;
            using PlaysTheSky::shown;
        } play(viewer);
        play.enterPlay();
        play.driver.rest();
        if (!viewer) play.lookAt(Camera::main()->node().position() + play.driver.find("Player")->forward() * 10);
        for (int moment = 0; moment < 12; ++moment) {
            play.driver.wait(3);
            ASSERT_TRUE(play.shown("Tut_0"));
            DrawnRecord::survey();
            const std::map<Eye, Rect> card = areaInEachEye(*play.driver.find("Tut_0/Card"));
            ASSERT_FALSE(card.empty());
            for (const char* model : {"Orbit", "Globe"}) {
                for (const auto& [eye, area] : areaInEachEye<Renderer>(*play.driver.find(model))) {
                    if (!card.contains(eye)) continue;
                    const Rect met = card.at(eye).intersection(area);
                    EXPECT_FALSE(met.width > 1 && met.height > 1) << "the guide over the " << model << " at " << moment;
                }
            }
        }
    }
}

/// At the question the Earth of the chosen month is seen between the question above the orbit and the choices below
/// it, on the screen and in each eye in the viewer, where the question lay over it in June and the choices in
/// December.
TEST_P(M221001058, TheQuestionLeavesTheEarthOfJuneInSight) { expectTheEarthInSightAtTheQuestion(6); }
TEST_P(M221001058, TheChoicesLeaveTheEarthOfDecemberInSight) { expectTheEarthInSightAtTheQuestion(12); }

/// The labels of the sky and the guides that hang before the eyes in space read clearly against it: light letters
/// on a dark plate, on the screen and in the viewer.
TEST_P(M221001058, TheLabelsInSpaceReadClearly) {
    rideWithTheEarth([&] { EXPECT_EQ(faintLabels({"Zod_2"}, driver), ""); });
    dwell("Btn_Move_Space");
    until("Move_1", 10);
    driver.wait(1);
    // Signs of the ring, as the pupil turns to each.
    for (const char* label : {"Label_10", "Label_7"}) {
        driver.gaze(label);
        driver.wait(0.5f);
        EXPECT_EQ(faintLabels({label}, driver), "");
    }
}

/// The ground view's arrival notice is seen whole, in each eye in the viewer, as the pupil arrives and as the pupil
/// then looks up to the south sky, as it asks.
TEST_P(M221001058, TheGroundsArrivalNoticeStaysInSightAsThePupilLooksUp) {
    enterPlay();
    holdStill();
    dwell("Step (1)");
    until("MonthPanel", 10);
    dwell("Month (3)");
    dwell("Btn_Ground");
    driver.until("ForestArrive", 10);
    driver.wait(1.2f);  // the fade in
    for (const char* look : {"", "QuizFigure"}) {
        SCOPED_TRACE(*look ? "looking up to the sky" : "on arrival");
        if (*look) driver.gaze(look);
        ASSERT_TRUE(shown("ForestArrive"));
        EXPECT_EQ(cutTexts({"ForestArrive"}, driver, viewer), "");
    }
}

/// The opening notice's sun stands clear of its title and words, on the screen and in each eye in the viewer.
TEST_P(M221001058, TheOpeningNoticesSunLeavesItsWordsWhole) {
    Log::record();
    driver.launch("m221001058");
    driver.until("시작하기");
    driver.tap("시작하기");
    driver.tap(viewer ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
    driver.untilScene("m221001058_Play", 30);
    driver.waitFor([&] { return !viewer || Stereo::isActive(); }, "the split view", 20);
    driver.until("AlertText", 20);
    Sight::lookAgain();
    const std::vector<DrawnShape> sun = DrawnRecord::of(*driver.get<Image>("AlertPicture"));
    ASSERT_EQ(sun.size(), viewer ? 2u : 1u);
    for (const char* words : {"AlertTitle", "AlertText"}) {
        for (const DrawnShape& text : DrawnRecord::of(*driver.get<Text>(words))) {
            for (const DrawnShape& picture : sun) {
                EXPECT_FALSE(picture.eye == text.eye && picture.area.overlaps(text.area))
                    << "the sun lies on " << words;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, M221001058, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

TEST(M221001058Intro, OnlyTheFirstModePressOfAVisitCounts) {
    Driver driver;
    driver.launch("m221001058");
    driver.until("시작하기");
    driver.tap("시작하기");
    driver.tap("📱 화면으로 보기");
    driver.tap("🥽 VR 기기로 보기");
    driver.untilScene("m221001058_Play", 30);
    driver.until("Tut_0", 20);
    EXPECT_FALSE(Frax_ProgramManager::Instance()->isCardboard);
    EXPECT_FALSE(Stereo::isActive()) << "the tablet, as first chosen";
}

TEST(M221001058Parts, ReadsTheNumberOfAButtonOnlyFromItsParentheses) {
    const std::pair<const char*, std::optional<int>> names[] = {{"Month (12)", 12},
                                                                {"Choice ( 7 )", 7},
                                                                {"Month", std::nullopt},
                                                                {"Month (x)", std::nullopt},
                                                                {"Month (", std::nullopt}};
    for (const auto& [name, number] : names) EXPECT_EQ(program_kit::numberInName(name), number) << name;
    for (int month = 1; month <= 12; ++month) {
        const int answer = Frax_Zodiac::answerFor(month);
        EXPECT_EQ((answer - month + 12) % 12, 6) << month;
    }
}

}  // namespace
}  // namespace vq::app::m221001058
