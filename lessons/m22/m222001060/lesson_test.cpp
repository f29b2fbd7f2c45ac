#include <gtest/gtest.h>

#include "common/assets/organs_test.h"
#include "engine/render/drawn_record.h"
#include "lessons/m22/m222001060/steps.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m222001060 {
namespace {

/// Plays the lesson as a pupil would: the title and the mode by touch, the steps by touch on the tablet and by gaze in
/// the viewer.
class M222001060 : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    void chooseMode() {
        driver.tap("시작하기");
        driver.untilScene(indexScene, 30);
        driver.tap("보는 방법 고르기");
        driver.tap(inViewer() ? "🥽 VR 기기로 보기" : "📱 태블릿으로 보기");
        driver.untilScene(inViewer() ? viewerStep1 : tabletStep1, 30);
        EXPECT_EQ(Stereo::isActive(), inViewer());
    }

    /// Taps it on the tablet; in the viewer rests the eyes on it until the gauge has filled and chosen it.
    void use(const String& name) {
        if (!inViewer()) {
            driver.until(name);
            driver.tap(name);
            return;
        }
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 30);
        const int64_t before = GazeOnset::choices();
        driver.gaze(name);
        driver.waitFor([&] { return GazeOnset::choices() > before; }, name + " chosen", 5);
    }

    /// In the viewer, turns the head back to the body.
    void lookAtBody() {
        if (inViewer()) driver.gaze("Torso");
    }

    /// A still gaze, wherever the last target left it, chooses nothing on a new screen.
    void holdStill() {
        if (!inViewer()) return;
        const int64_t choices = GazeOnset::choices();
        driver.wait(6);
        EXPECT_EQ(GazeOnset::choices(), choices) << "a still gaze chose something";
    }

    /// From the launch through the first step to the second's view of the body, its systems' buttons beside it.
    void toTheBodyView() {
        driver.launch("m222001060");
        chooseMode();
        driver.until("GuidePopup");
        holdStill();
        use("Btn_Show");
        driver.until("MainBody");
        use("Btn_Next");
        driver.untilScene(inViewer() ? viewerStep2 : tabletStep2, 30);
        driver.until("IntroPopup");
        holdStill();
        use(inViewer() ? "MuscleCell" : "Btn_Cell");
        driver.waitFor([&] { return driver.isVisible("MainButton"); }, "the body view", 60);
        holdStill();
    }

    /// Puts one quiz organ into the body: dragged on the tablet, taken by gaze and carried in the viewer.
    void place(const String& organ) {
        const Ref<Step2> step = Step2::Instance();
        const int placed = step->OrganList.size() + step->quizCount * 10;
        driver.waitFor([&] { return driver.find("GhostOrgan")->get<Collider>()->enabled(); }, "the body takes organs",
                       10);
        driver.waitFor([&] { return driver.find(organ)->get<Collider>()->enabled(); }, organ + " may be taken", 10);
        if (inViewer()) {
            use(organ);
            EXPECT_TRUE(driver.find(organ)->isInside(driver.find("Canvas_VRCircle"))) << organ << " follows the gaze";
            driver.gaze("QuizHead");
            driver.gaze("Outline");
        } else {
            driver.drag(organ, "Outline");
        }
        driver.waitFor([&] { return step->OrganList.size() + step->quizCount * 10 != placed; }, organ + " in the body",
                       10);
        driver.wait(1.2f);
    }

    Driver driver;
};

const char* const organsOf[4][4] = {
    {"Q_Esophagus", "Q_Stomach", "Q_SmallIntestine", "Q_Colon"},  // digestive
    {"Q_Heart", "Q_Vessels"},                                     // circulatory
    {"Q_Trachea", "Q_Lungs"},                                     // respiratory
    {"Q_Kidneys", "Q_Bladder"},                                   // excretory
};

// As the first step's guide comes up with the head at rest, straight ahead, the gaze's dot stands in the blank band
// between the guide's text and its button, on the tablet and in each eye, where it lay on the text between its lines.
TEST_P(M222001060, TheGazesDotRestsClearOfTheGuidesWords) {
    driver.launch("m222001060");
    chooseMode();
    driver.until("GuidePopup");
    holdStill();
    Sight::lookAgain();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Gauge/Dot"));
    ASSERT_EQ(dots.size(), inViewer() ? 2u : 1u);
    for (const char* words : {"GuidePopup/Title", "GuidePopup/Text", "Btn_Show/Text"}) {
        for (const DrawnShape& letters : DrawnRecord::of(*driver.get<Text>(words))) {
            for (const DrawnShape& dot : dots) {
                if (dot.eye == letters.eye) EXPECT_FALSE(dot.area.overlaps(letters.area)) << words;
            }
        }
    }
}

// Two fingers zoom the view on the tablet only: in the viewer, where the guides' texts would grow wider than an eye,
// the view stays as the lenses have it.
TEST_P(M222001060, TwoFingersZoomOnlyOnTheTablet) {
    driver.launch("m222001060");
    chooseMode();
    const auto pinchAt = [&](const String& guide) {
        SCOPED_TRACE(guide);
        driver.waitFor([&] { return driver.find(guide)->activeInHierarchy(); }, guide, 30);
        if (inViewer()) driver.gaze(guide);
        const float before = Camera::main()->fieldOfView;
        driver.pinch(2);
        driver.wait(0.5f);
        if (!inViewer()) {
            EXPECT_LT(Camera::main()->fieldOfView, before);
            return;
        }
        EXPECT_EQ(Camera::main()->fieldOfView, before);
        driver.gaze(guide);  // the screen check finds a text wider than an eye
    };
    pinchAt("GuidePopup/Text");
    use("Btn_Show");
    use("Btn_Next");
    driver.untilScene(inViewer() ? viewerStep2 : tabletStep2, 30);
    pinchAt("IntroPopup/Text");
}

TEST_P(M222001060, FromTheTitleThroughBothStepsAndTheQuizToTheEnd) {
    driver.launch("m222001060");
    chooseMode();

    // Step 1: the guide, the body, its zoom, spin and reset.
    driver.until("GuidePopup");
    holdStill();
    use("Btn_Show");
    driver.until("MainBody");
    const Ref<Node> rig = driver.find("Player");
    use("Btn_Zoom");
    driver.wait(2.5f);
    EXPECT_NEAR(rig->localPosition().z, 0.8f, 0.01f);
    EXPECT_NEAR(driver.find("Backdrop")->localScale().x, 800, 1);
    use("Btn_Rotate");
    driver.wait(2);
    EXPECT_GT(std::abs(driver.find("MainBody")->localEuler().y), 10) << "the body turns";
    use("Btn_Reset");
    driver.wait(2.5f);
    EXPECT_NEAR(rig->localPosition().z, 0, 0.01f);
    EXPECT_NEAR(driver.find("Backdrop")->localScale().x, 300, 1);
    EXPECT_NEAR(driver.find("MainBody")->localEuler().y, 0, 0.5f);
    use("Btn_Next");
    driver.untilScene(inViewer() ? viewerStep2 : tabletStep2, 30);

    // Step 2: cell, tissue, heart, then the body and its four systems.
    driver.until("IntroPopup");
    holdStill();
    if (inViewer()) {
        use("MuscleCell");
    } else {
        use("Btn_Cell");
    }
    driver.waitFor([&] { return driver.isVisible("MainButton"); }, "the body view", 60);
    holdStill();
    use("Btn_Digestive");
    lookAtBody();
    driver.until("Eat_Stomach");
    EXPECT_TRUE(driver.isVisible("Stomach_Half"));
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Anim_Digestive");
    driver.waitFor([&] { return video->isPlaying(); }, "the digestive video from the lesson's media folder", 5);
    EXPECT_TRUE(video->url().ends_with("MediaData/m222001060/Organ_Digestive.mp4")) << video->url();
    EXPECT_FALSE(driver.isVisible("Lungs"));
    EXPECT_FALSE(driver.isVisible("QuizCreateButton"));
    use("Btn_Respiratory");
    lookAtBody();
    driver.until("CO2_L");
    const float calm = driver.find("Lungs")->localScale().x;
    driver.waitFor([&] { return driver.isVisible("O2_L"); }, "the oxygen comes in", 5);
    EXPECT_GT(driver.find("Lungs")->localScale().x, calm + 0.05f) << "the lung fills";
    use("Btn_Circulatory");
    EXPECT_TRUE(driver.find("HeartBeat")->get<AudioSource>()->isPlaying());
    EXPECT_NEAR(driver.find("Vessels")->get<ScrollMaterialTexture>()->speed, 0.5f, 1e-4);
    use("Btn_Excrement");
    lookAtBody();
    driver.until("Bladder_Half");
    driver.until("QuizCreateButton");

    // The quiz: a wrong answer first, then each question right.
    use("QuizCreateButton");
    const Ref<Step2> step = Step2::Instance();
    driver.until("QuizBody");
    bool triedWrong = false;
    for (int round = 0; round < 4; ++round) {
        const int kind = static_cast<int>(step->quizType);
        const int count = kind == 0 ? 4 : 2;
        if (!triedWrong && count == 2) {
            triedWrong = true;
            const int other = (kind + 1) % 4 == 0 ? 1 : (kind + 1) % 4;
            // An organ's name goes with it into the body and comes back as it lands round the body again: the
            // names of the placed organs lay heaped up in the body.
            place(organsOf[other][0]);
            EXPECT_FALSE(driver.isVisible(String(organsOf[other][0]) + "/Name")) << "a name in the body";
            place(organsOf[other][1]);
            driver.wait(2.5f);
            EXPECT_EQ(static_cast<int>(step->quizType), kind) << "a wrong answer keeps the question";
            EXPECT_EQ(step->quizCount, round);
            for (const char* organ : {organsOf[other][0], organsOf[other][1]})
                EXPECT_TRUE(driver.isVisible(String(organ) + "/Name")) << organ << " back round the body";
        }
        for (int i = 0; i < count; ++i) place(organsOf[kind][i]);
        driver.waitFor([&] { return step->quizCount == round + 1; }, "the answer counts", 5);
    }
    driver.waitFor([&] { return driver.isVisible("Result"); }, "the result", 10);
    for (const auto& organs : organsOf) {
        for (const char* organ : organs) {
            if (organ) EXPECT_FALSE(driver.isVisible(String(organ) + "/Name")) << organ << " in the body";
        }
    }
    holdStill();
    use("Btn_Close");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Frax_SceneManager::Instance());
}

// Beside the body, the words under the lungs' and the heart's videos, and the key to the gases, read on the smallest
// tablet and in each eye of its viewer, as do the quiz's question and the names of the organs set out round the body:
// the words and the key stood just under 12 pixels high as the eyes went over them, the question 11 and the heart's
// name 11.5.
TEST_P(M222001060, TheWordsUnderTheOrganVideosAndTheQuizRead) {
    const ScreenSize screen(1024, 600);
    toTheBodyView();
    driver.checksLetterSizes = true;
    const auto readsWhole = [&](const String& name) {
        Text& text = *driver.get<Text>(name);
        EXPECT_GE(letterPixels(text), 12) << name;
        EXPECT_LE(text.layout().size().y, text.uiRect().rect().height + 1) << name << " stands whole in its box";
    };
    for (const auto& [button, words] :
         {std::pair("Btn_Respiratory", "LungDesText"), std::pair("Btn_Circulatory", "BloodDesText")}) {
        use(button);
        driver.until(words);
        driver.gaze(words);
        driver.wait(0.5f);
        readsWhole(String(words) + "/Text");
        if (words == String("LungDesText")) {
            for (const char* key : {"CO2Key/Text", "O2Key/Text"}) readsWhole(key);
        }
        if (inViewer()) EXPECT_EQ(outsideEachEye(*driver.find("Screens")), List<String>()) << words;
        lookAtBody();
    }
    // The organs come out of the body to their places round it: their names are read there.
    driver.checksLetterSizes = false;
    for (const char* button : {"Btn_Digestive", "Btn_Excrement"}) use(button);
    use("QuizCreateButton");
    driver.until("QuizBody");
    driver.wait(3);
    String question;
    for (int i = 0; i < 4; ++i) {
        if (driver.find(formatText("Quiz_{0}", i))->activeInHierarchy()) question = formatText("Quiz_{0}/Text", i);
    }
    ASSERT_FALSE(question.empty()) << "a question shows";
    driver.gaze(question);
    EXPECT_GE(letterPixels(*driver.get<Text>(question)), 12) << question;
    // The names read from the question too, and each as the pupil looks at it, and once an organ is in the body the
    // names of those put in, where they stood 8 to 9 pixels high.
    const auto allRead = [&](bool looked) {
        for (const auto& organs : organsOf) {
            for (const char* organ : organs) {
                if (!organ) continue;
                const String name = String(organ) + "/Name/Badge/Text";
                if (looked) driver.gaze(name);
                if (!looked && !driver.isVisible(name)) continue;  // past the eye's side
                EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name << (looked ? ", looked at" : "");
            }
        }
    };
    allRead(false);
    allRead(true);
    const int kind = static_cast<int>(Step2::Instance()->quizType);
    place(organsOf[kind][0]);
    driver.gaze(question);
    driver.wait(0.3f);
    allRead(false);
}

// The quiz's organs leap out of one place in the body to theirs round it, and their names come as they land: on a
// large tablet the ten names lay piled on one another in the body as the leap began.
TEST_P(M222001060, TheQuizOrgansNamesComeAsTheyLandRoundTheBody) {
    const ScreenSize screen(2048, 1536);
    toTheBodyView();
    for (const char* button : {"Btn_Digestive", "Btn_Respiratory", "Btn_Circulatory", "Btn_Excrement"}) use(button);
    lookAtBody();
    driver.until("QuizCreateButton");
    use("QuizCreateButton");
    const auto eachName = [&](const auto& check) {
        for (const auto& organs : organsOf) {
            for (const char* organ : organs) {
                if (organ) check(String(organ) + "/Name");
            }
        }
    };
    eachName([&](const String& name) { EXPECT_FALSE(driver.isVisible(name)) << name << " in flight"; });
    driver.waitFor([&] { return driver.find("GhostOrgan")->get<Collider>()->enabled(); }, "the organs landed", 5);
    eachName([&](const String& name) { EXPECT_TRUE(driver.find(name)->activeInHierarchy()) << name << " landed"; });
}

// Landed round the body, each quiz organ stands clear of the name plates, its own below it and the next organ's above,
// and of the question's card, where the organs touched the top of their plates and the bladder the card's foot.
TEST_P(M222001060, TheQuizOrgansStandClearOfTheirNamesAndOfTheQuestion) {
    toTheBodyView();
    for (const char* button : {"Btn_Digestive", "Btn_Respiratory", "Btn_Circulatory", "Btn_Excrement"}) use(button);
    lookAtBody();
    use("QuizCreateButton");
    driver.waitFor([&] { return driver.find("GhostOrgan")->get<Collider>()->enabled(); }, "the organs landed", 10);
    String card;
    for (int i = 0; i < 4; ++i) {
        if (driver.find(formatText("Quiz_{0}", i))->activeInHierarchy()) card = formatText("Quiz_{0}", i);
    }
    ASSERT_FALSE(card.empty()) << "a question shows";
    if (inViewer()) driver.gaze(card + "/Text");
    driver.wait(0.5f);
    // Apart by two pixels at least, in each eye that draws both.
    const auto apart = [](const std::map<Eye, Rect>& one, const std::map<Eye, Rect>& other) {
        for (const auto& [eye, area] : one) {
            const auto it = other.find(eye);
            if (it == other.end()) continue;
            const Rect& b = it->second;
            if (Rect(area.x - 2, area.y - 2, area.width + 4, area.height + 4).overlaps(b)) return false;
        }
        return true;
    };
    const std::map<Eye, Rect> question = areaInEachEye(*driver.find(card));
    List<String> all;
    for (const auto& organs : organsOf) {
        for (const char* organ : organs) {
            if (organ) all.add(organ);
        }
    }
    for (const String& organ : all) {
        const std::map<Eye, Rect> body = areaInEachEye<Renderer>(*driver.find(organ));
        if (body.empty()) continue;  // past the eye's side
        for (const String& named : all)
            EXPECT_TRUE(apart(body, areaInEachEye(*driver.find(named + "/Name/Badge")))) << organ << " and " << named;
        EXPECT_TRUE(apart(body, question)) << organ << " and the question";
    }
}

// In the body view each system's name stands out from its dark button, on the tablet and in the viewer, where the
// circulatory one's dark red letters all but vanished into the button's navy at a contrast of 1.5 to 1.
TEST_P(M222001060, EachSystemsNameStandsOutFromItsButton) {
    toTheBodyView();
    for (const char* system : {"Digestive", "Respiratory", "Circulatory", "Excrement"}) {
        if (inViewer()) driver.gaze(String("Btn_") + system);
        EXPECT_GE(letterContrast(*driver.get<Text>(String("Label_") + system)), 3) << system;
    }
}

// As the view closes in on the lungs, the systems' buttons stand before the body, on the tablet and in the viewer,
// where the rig carried them behind the torso, whose see-through skin lay over the respiratory and circulatory
// buttons and dimmed their names.
TEST_P(M222001060, TheSystemsButtonsStandBeforeTheBodyAsTheViewClosesIn) {
    toTheBodyView();
    use("Btn_Respiratory");
    lookAtBody();
    driver.wait(1.5f);
    Sight::lookAgain();
    const std::vector<DrawnShape> torso = DrawnRecord::of(*driver.find("MainBody/Skin/Torso")->get<Renderer>());
    int met = 0;
    for (const char* system : {"Digestive", "Respiratory", "Circulatory", "Excrement"}) {
        for (const DrawnShape& face : DrawnRecord::of(*driver.get<Graphic>(String("Btn_") + system))) {
            for (const DrawnShape& skin : torso) {
                if (skin.eye != face.eye || !skin.area.overlaps(face.area)) continue;
                ++met;
                EXPECT_LT(skin.order, face.order) << system << " under the torso";
            }
        }
    }
    EXPECT_GT(met, 0) << "the torso reaches down to the buttons";
}

// On a 4:3 tablet each system's video, its words and the key to the gases stand whole beside the body as the view
// closes in, where the right of the video and of the words under it ran past the screen's edge.
class M222001060OnATablet : public M222001060 {};

TEST_P(M222001060OnATablet, EachSystemsVideoStandsWholeOnA43Tablet) {
    const ScreenSize screen(1024, 768);
    toTheBodyView();
    for (const char* system : {"Digestive", "Respiratory", "Circulatory", "Excrement"}) {
        use(String("Btn_") + system);
        driver.wait(3);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find("Screens")), List<String>{}) << system;
    }
}

// In the body the stomach is the common J-shaped bag under the gullet, where a ball stood for it.
TEST_P(M222001060OnATablet, TheBodysStomachIsAJShapedBag) {
    driver.launch("m222001060");
    chooseMode();
    driver.until("GuidePopup");
    use("Btn_Show");
    driver.until("MainBody");
    use("🔍 가까이/멀리");
    driver.wait(3);
    expectAJShapedBag(*driver.get<Renderer>("Stomach"));
}

// As the food goes through the digestive system, the stomach cut open is the J-shaped bag too, where a flat ball stood
// for it.
TEST_P(M222001060OnATablet, TheCutStomachIsAJShapedBag) {
    toTheBodyView();
    use("Btn_Digestive");
    driver.until("Eat_Stomach");
    driver.wait(1);
    expectAJShapedBag(*driver.get<Renderer>("Stomach_Half"));
}

// In the first step the name painted on the sky behind the body stands whole above its head, where the head hid its
// middle and left "인" and "험" either side of it.
TEST_P(M222001060OnATablet, TheSkysNameStandsAboveTheBodysHead) {
    driver.launch("m222001060");
    chooseMode();
    driver.until("GuidePopup");
    use("Btn_Show");
    driver.until("MainBody");
    driver.wait(1);
    Sight::lookAgain();
    const Ref<Node> backdrop = driver.find("Backdrop");
    const Shared<Texture> sky = driver.get<Renderer>("Backdrop")->material()->texture();
    // The name's ink: what moving it far under the feet changes above the horizon, in the picture's pixels from its
    // bottom left; then where that lies on the screen, on the backdrop's square quad before the eye.
    PictureStandIn named = *sky, nameless = named;
    nameless.captionPitch = -80;
    const Bitmap with = named.paint(), without = nameless.paint();
    int left = with.width(), right = -1, bottom = with.height(), top = -1;
    for (int y = with.height() / 2; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    ASSERT_GE(top, 0) << "the sky bears its name";
    const Rect ink(float(left), float(bottom), float(right - left + 1), float(top - bottom + 1));
    const auto onScreen = [&](float x, float y) {
        const Vec3 local((x / sky->width() - 0.5f), (y / sky->height() - 0.5f), 0);
        const Vec3 world =
            backdrop->position() + Vec3(local.x * backdrop->localScale().x, local.y * backdrop->localScale().y, 0);
        return Camera::main()->worldToScreen(world);
    };
    const Vec3 low = onScreen(ink.x, ink.y), high = onScreen(ink.max().x, ink.max().y);
    const Rect name(std::min(low.x, high.x), low.y, std::abs(high.x - low.x), high.y - low.y);
    const std::optional<Rect> head = Sight::screenArea(*driver.find("MainBody/Skin/Head"));
    ASSERT_TRUE(head);
    EXPECT_GT(name.y, head->max().y) << "the name's foot stands above the head's top";
    EXPECT_LT(name.max().y, float(Screen::height())) << "under the screen's top";
}

// The organs set out round the body for the quiz take their shapes in the body: the gullet, the windpipe and the
// vessels stand as tubes, the two kidneys side by side, where all ten were like balls told apart by their names alone.
TEST_P(M222001060OnATablet, TheQuizsOrgansLookLikeTheOrgansTheyName) {
    toTheBodyView();
    for (const char* button : {"Btn_Digestive", "Btn_Respiratory", "Btn_Circulatory", "Btn_Excrement"}) use(button);
    driver.until("QuizCreateButton");
    use("QuizCreateButton");
    driver.waitFor([&] { return driver.find("GhostOrgan")->get<Collider>()->enabled(); }, "the organs landed", 5);
    Sight::lookAgain();
    const auto outline = [&](const char* organ) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(organ));
        EXPECT_TRUE(area) << organ;
        return area.value_or(Rect(0, 0, 1, 1));
    };
    for (const char* tube : {"Q_Esophagus", "Q_Trachea", "Q_Vessels"}) {
        const Rect area = outline(tube);
        EXPECT_GE(area.height, 1.4f * area.width) << tube << " stands as a tube";
    }
    const Rect kidneys = outline("Q_Kidneys");
    EXPECT_GE(kidneys.width, 1.4f * kidneys.height) << "the two kidneys lie side by side";
}

// The muscle cell that opens the second step is a long fibre, as the fibres of the tissue after it are, where it was a
// pink ball like any other cell.
TEST_P(M222001060OnATablet, TheMuscleCellIsALongFibreAndTheHeartNarrowsToItsPoint) {
    driver.launch("m222001060");
    chooseMode();
    use("Btn_Show");
    use("Btn_Next");
    driver.untilScene(tabletStep2, 30);
    driver.until("IntroPopup");
    ASSERT_TRUE(driver.isVisible("MuscleCell"));
    const Bounds cell = driver.get<Renderer>("MuscleCell")->localBounds();
    EXPECT_GE(cell.size.x, 3 * cell.size.y) << "a fibre";
    EXPECT_GE(cell.size.x, 3 * cell.size.z) << "a fibre";

    // The heart that the tissues make narrows to its point below, where it was a ball with a pipe on top.
    use("Btn_Cell");
    driver.until("Heart/Muscle", 20);
    const List<Vec3>& points = driver.get<MeshRenderer>("Heart/Muscle")->sharedMesh()->vertices;
    float bottom = 1e9f, top = -1e9f, widest = 0;
    for (const Vec3& point : points) bottom = std::min(bottom, point.y), top = std::max(top, point.y);
    float low = 1e9f, high = -1e9f;
    for (const Vec3& point : points) {
        widest = std::max(widest, std::abs(point.x));
        if (point.y > bottom + 0.1f * (top - bottom)) continue;
        low = std::min(low, point.x), high = std::max(high, point.x);
    }
    EXPECT_LT(high - low, 2 * widest / 3) << "the heart's point";
}

INSTANTIATE_TEST_SUITE_P(Modes, M222001060, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Tablet"; });
INSTANTIATE_TEST_SUITE_P(, M222001060OnATablet, testing::Values(false), [](const auto&) { return "Tablet"; });

}  // namespace
}  // namespace vq::app::m222001060

namespace vq::app::m222001060 {
namespace {

void toStep1(Driver& driver) {
    driver.launch("m222001060");
    driver.tap("시작하기");
    driver.untilScene(indexScene, 30);
    driver.tap("보는 방법 고르기");
    driver.tap("📱 태블릿으로 보기");
    driver.untilScene(tabletStep1, 30);
}

/// A scene that the package lacks does not keep the pupil on the loading scene: the lesson ends.
TEST(M222001060Parts, AMissingSceneEndsTheLessonRatherThanHangingOnTheLoadingScene) {
    Log::record();
    Driver driver;
    toStep1(driver);
    Frax_SceneManager::Instance()->Load_Scene("m222001060_#_9.Nowhere");
    driver.untilScene("Main", 30);
    EXPECT_GE(Log::count("no scene m222001060_#_9.Nowhere to load"), 1);
}

/// The arrow keys zoom step 1 within the pinch's range, the backdrop following; in step 2 they stop at 38.
TEST(M222001060Parts, TheArrowKeysKeepTheFieldOfViewWithinItsRange) {
    Driver driver;
    toStep1(driver);
    driver.tap("Btn_Show");
    const Ref<Camera> camera = Camera::main();
    InputFeed::pressKey(Key::Up);
    driver.wait(3);
    InputFeed::releaseKey(Key::Up);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 15);
    EXPECT_NEAR(driver.find("Backdrop")->localScale().x, 20000 / 15.0f, 0.1f);
    InputFeed::pressKey(Key::Down);
    driver.wait(3);
    InputFeed::releaseKey(Key::Down);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    driver.tap("Btn_Next");
    driver.untilScene(tabletStep2, 30);
    driver.wait(1);
    InputFeed::pressKey(Key::Up);
    driver.wait(2);
    InputFeed::releaseKey(Key::Up);
    EXPECT_FLOAT_EQ(Camera::main()->fieldOfView, 38);
}

/// The digestive name tags come one by one, and a tap on one folds away the cut-open intestines.
TEST(M222001060Parts, ADigestiveNameTagFoldsTheCutOpenIntestines) {
    Driver driver;
    toStep1(driver);
    driver.tap("Btn_Show");
    driver.tap("Btn_Next");
    driver.untilScene(tabletStep2, 30);
    driver.until("Btn_Cell", 30);
    driver.tap("Btn_Cell");
    driver.waitFor([&] { return driver.isVisible("MainButton"); }, "the body view", 60);
    driver.tap("Btn_Digestive");
    driver.wait(5);
    EXPECT_FALSE(driver.isVisible("NameTag_0"));
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible("NameTag_0"));
    EXPECT_FALSE(driver.isVisible("NameTag_1"));
    EXPECT_GT(driver.find("SmallIntestine_Half")->localScale().x, 0.5f);
    driver.tap("NameTag_0/Plate");
    driver.wait(2.2f);
    EXPECT_NEAR(driver.find("SmallIntestine_Half")->localScale().x, 0, 1e-3);
    EXPECT_NEAR(driver.find("Colon_Half")->localScale().x, 0, 1e-3);
}

// In the viewer the buttons under the body read from the rig in both steps, on a small phone and on a wide one, and
// lie apart, within each eye.
class M222001060Screens : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M222001060Screens, TheViewersButtonsUnderTheBodyRead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    const auto choose = [&](const char* name) {
        driver.waitFor([&] { return driver.isVisible(name); }, name, 60);
        const int64_t before = GazeOnset::choices();
        driver.gaze(name);
        driver.waitFor([&] { return GazeOnset::choices() > before; }, String(name) + " chosen", 5);
    };
    const auto read = [&](const char* board, std::initializer_list<const char*> buttons) {
        SCOPED_TRACE(board);
        driver.gaze("Torso");
        EXPECT_EQ(outsideEachEye(*driver.find(board)), List<String>());
        for (const char* button : buttons) {
            const Ref<Node> node = driver.find(button);
            EXPECT_GE(letterPixels(*node->getInChildren<Text>()), 12) << button;
            for (const char* other : buttons) {
                if (other != button)
                    EXPECT_FALSE(Sight::screenArea(*node)->overlaps(*Sight::screenArea(*driver.find(other))))
                        << button << " on " << other;
            }
        }
    };
    driver.launch("m222001060");
    driver.tap("시작하기");
    driver.untilScene(indexScene, 30);
    driver.tap("보는 방법 고르기");
    driver.tap("🥽 VR 기기로 보기");
    driver.untilScene(viewerStep1, 30);
    choose("Btn_Show");
    read("MainBtns", {"Btn_Zoom", "Btn_Rotate", "Btn_Reset", "Btn_Next", "Btn_Close"});
    choose("Btn_Next");
    driver.untilScene(viewerStep2, 30);
    driver.until("IntroPopup");
    driver.wait(6);
    choose("MuscleCell");
    driver.waitFor([&] { return driver.isVisible("MainButton"); }, "the body view", 60);
    read("MainButton",
         {"Btn_Digestive", "Btn_Respiratory", "Btn_Circulatory", "Btn_Excrement", "Btn_Return", "Btn_Close"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, M222001060Screens, testing::Values(std::pair(1024, 600), std::pair(2400, 1080)),
                         [](const auto& info) { return formatText("W{0}x{1}", info.param.first, info.param.second); });

}  // namespace
}  // namespace vq::app::m222001060
