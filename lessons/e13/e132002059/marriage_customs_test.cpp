#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/engine.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"

namespace vq::app::e132002059 {

namespace {

/// In the viewer, from the main menu by gaze through each quiz, resting the head at each, to the end buttons and out.
void playByGaze(Driver& driver) {
    app::phase_scene::launchInTheViewer(driver, "e132002059");
    app::phase_scene::gazeOnceRested(driver, "Btn_Start");

    const List<String> answers = {"결혼식장", "신부의 집", "나무 기러기", "맞절",
                                  "표주박",   "가마",      "밤과 대추",   "축하하는 마음"};
    for (int quiz = 0; quiz < answers.size(); ++quiz) {
        const String panel = "Quiz_" + toText(quiz);
        const String choice = panel + "/Choices/Choice_" + toText(quiz % 2 + 1);
        driver.until(panel);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(driver.text(choice), answers[quiz]);
        driver.gaze(choice);
        driver.until(panel + "/Choices/Continue", 4);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(panel + "/Choices/Continue");
        driver.untilHidden(panel, 4);
        driver.holdStill(Driver::stillSeconds);
        driver.turn(-Motion::yaw(), -Motion::pitch());
    }
    app::phase_scene::gazeOnceRested(driver, "Btn_Finish");
    driver.untilQuit();
}

}  // namespace

TEST(E132002059, IsPlayedByGazeThroughAllQuizzes) {
    Driver driver;
    playByGaze(driver);
}

// In the viewer on a small tablet every name tag of the story reads, letters 12 px high or more in each eye, where
// the honeymoon plane's tag came to less as it stood at the end of its flight.
TEST(E132002059, TheNameTagsReadInTheViewerOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    playByGaze(driver);
}

TEST(E132002059, AQuizHoldsTheStoryAndANewRunBeginsWithTheFirstQuiz) {
    Driver driver;
    driver.launch("e132002059");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    EXPECT_ANY_THROW(driver.tap("Btn_Start")) << "the fade takes a second tap";
    driver.until("Quiz_0");
    driver.tap("Quiz_0/Choices/Choice_2");
    driver.wait(20);
    EXPECT_TRUE(driver.isVisible("다시 생각해 보세요."));
    EXPECT_EQ(driver.text("Phase1/Board/Line"), "결혼식이 끝나면 신혼여행을 떠나요.");

    driver.tap("Btn_Phase_1");
    driver.untilHidden("Quiz_0");
    driver.until("Quiz_0", 30);
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

namespace {

/// From the main menu in 3D mode, taps the right answer of each quiz and goes on, to the end buttons, calling `look`
/// on every frame of the way.
void playEachQuizByTouch(Driver& driver, const std::function<void()>& look) {
    driver.launch("e132002059");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    for (int quiz = 0; quiz < 8; ++quiz) {
        const String panel = "Quiz_" + toText(quiz);
        driver.waitFor([&] { return look(), driver.isVisible(panel); }, panel, 120);
        driver.tap(panel + "/Choices/Choice_" + toText(quiz % 2 + 1));
        driver.until(panel + "/Choices/Continue", 4);
        driver.tap(panel + "/Choices/Continue");
        driver.untilHidden(panel, 4);
    }
    driver.waitFor([&] { return look(), driver.isVisible("Btn_Finish"); }, "the end buttons", 120);
}

/// The models of the story now in sight, each once.
List<Ref<SkinnedMeshRenderer>> modelsInSight(Driver& driver) {
    List<Ref<SkinnedMeshRenderer>> seen;
    for (const Ref<SkinnedMeshRenderer>& kid : driver.find("Lesson")->getAllInChildren<SkinnedMeshRenderer>()) {
        if (kid->node().activeInHierarchy() && !kid->model()->caption.empty()) seen.add(kid);
    }
    return seen;
}

}  // namespace

// On a small tablet every name tag over a thing of the story comes to letters 12 px high or more in view, the small
// things the quizzes ask about (the wooden goose, the gourd, the chestnuts and jujubes) among them.
TEST(E132002059, TheNameTagsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    std::map<String, float> largest;  // of each tag, by its model's path
    // A tag's letters are a twelfth of its model's size across, drawn at the top of the model's box.
    const auto survey = [&] {
        const Ref<Camera> camera = Camera::main();
        for (const Ref<SkinnedMeshRenderer>& kid : modelsInSight(driver)) {
            if (!kid->captionShown()) continue;
            const Mat4 toWorld = kid->node().worldMatrix();
            const Bounds box = kid->localBounds();
            const Vec3 top = toWorld.transformPoint(Vec3(box.center.x, box.max().y, box.center.z));
            const float letters = toWorld.transformVector(box.size).length() * 0.085f * kid->captionScale;
            const Vec3 low = camera->worldToScreen(top), high = camera->worldToScreen(top + Vec3(0, letters, 0));
            if (low.z <= 0 || low.x < 0 || low.x > Screen::width() || low.y < 0 || low.y > Screen::height()) continue;
            float& kept = largest[kid->node().path() + " " + kid->model()->caption];
            kept = std::max(kept, std::abs(high.y - low.y));
        }
    };
    playEachQuizByTouch(driver, survey);
    EXPECT_GE(largest.size(), 20);
    for (const auto& [tag, pixels] : largest) EXPECT_GE(pixels, 12) << tag;
}

// The people of the story, old and of today, stand as whole figures, a face on a body that reaches the ground, and
// the wooden goose and the gourd are carved things: none is a flat picture, where today's couple were busts as tall
// as a man on the floor, the mothers, the elders and the pupil bare faces, the goose a live duck and the gourd a bowl.
TEST(E132002059, ThePeopleAndTheCarvedThingsAreFiguresNotPictures) {
    Driver driver;
    const List<String> figures = {"나",       "신랑",        "신부",   "신부의 어머니", "시아버지",
                                  "시어머니", "나무 기러기", "표주박", "오늘날 신랑",   "오늘날 신부"};
    std::map<String, String> wrong;  // what is wrong with each, by its model's path
    List<String> met;
    playEachQuizByTouch(driver, [&] {
        for (const Ref<SkinnedMeshRenderer>& kid : modelsInSight(driver)) {
            const Model& model = *kid->model();
            const String name = model.caption;
            if (!figures.contains(name)) continue;
            if (!met.contains(name)) met.add(name);
            const String path = kid->node().path() + " " + name;
            float bottom = 1e9f, top = -1e9f, face = 0;
            for (const ModelPart& part : model.parts) {
                bottom = std::min(bottom, part.at.y - part.size.y / 2);
                top = std::max(top, part.at.y + part.size.y / 2);
                if (!part.emoji.empty()) face = std::max(face, part.size.y);
            }
            const bool solid = std::any_of(model.parts.begin(), model.parts.end(),
                                           [](const ModelPart& part) { return part.emoji.empty(); });
            if (!model.emoji.empty() || !solid) {
                wrong[path] = "a flat picture";
            } else if (bottom > 0.05f) {
                wrong[path] = "off the ground";
            } else if (face > (top - bottom) * 0.4f) {
                wrong[path] = "a face as large as its body";
            }
        }
    });
    for (const String& name : figures) EXPECT_TRUE(met.contains(name)) << name << " was never seen";
    for (const auto& [path, fault] : wrong) ADD_FAILURE() << path << " is " << fault;
}

// The detail page's wooden goose is the carved one on the wedding table, where a live duck stood for it.
TEST(E132002059, DrawsTheWoodenGooseInItsSecondPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e132002059", 3, {{1, "나무 기러기"}});
}

}  // namespace vq::app::e132002059

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E132002059Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e132002059");
}

}  // namespace vq
