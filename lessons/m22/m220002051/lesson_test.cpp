#include <gtest/gtest.h>

#include "lessons/m22/m220002051/climate.h"
#include "tools/drive/driver.h"

namespace vq::app::m220002051 {

namespace {

using State = Scene_State_m220002051;

constexpr const char* rooms[] = {"Iran", "India", "Korea", "Russia"};
/// The right objects of each room, by object number.
constexpr int rightObjects[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
/// An object of each room that belongs to another climate.
constexpr int wrongObjects[4] = {10, 12, 3, 6};

String named(const char* prefix, const String& middle, int number) { return prefix + middle + std::to_string(number); }

bool shown(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

String label(Driver& driver, const String& name) { return driver.find(name)->get<Text>()->text(); }

Ref<Manager_m220002051> manager(Driver& driver) { return driver.get<Manager_m220002051>("Manager"); }

/// Looks at it until its dwell has chosen it.
void choose(Driver& driver, const String& name) {
    driver.gaze(name);
    driver.wait(2.2f);
}

void startIn(Driver& driver, const char* modeButton) {
    driver.launch("m220002051");
    driver.until(modeButton);
    choose(driver, modeButton);
    driver.wait(1.2f);
    EXPECT_EQ(manager(driver)->SceneState, State::Title);
    driver.holdStill(Driver::stillSeconds);
    choose(driver, "Btn_Start");
    driver.wait(1.2f);
    EXPECT_EQ(manager(driver)->SceneState, State::Intro);
}

/// Waits for the intro's end, which makes the friends' buttons gazeable.
void afterIntro(Driver& driver) {
    driver.until("Btn_Character_0");
    driver.wait(24);
    driver.holdStill(Driver::stillSeconds);
}

/// Picks a wrong object and closes its warning, then every right one with its popup; the closing line follows.
void visit(Driver& driver, int room) {
    const String key = rooms[room];
    driver.wait(3);  // the friend walks in
    choose(driver, named("Object_", key, wrongObjects[room]));
    driver.wait(0.6f);
    EXPECT_TRUE(shown(driver, "WrongPopup")) << key;
    driver.holdStill(Driver::stillSeconds);
    choose(driver, "Btn_CloseWrong");
    EXPECT_FALSE(shown(driver, "WrongPopup"));
    EXPECT_FALSE(shown(driver, named("Object_", key, wrongObjects[room]))) << "a wrong object stays away";
    for (int number : rightObjects[room]) {
        choose(driver, named("Object_", key, number));
        driver.wait(0.6f);
        ASSERT_TRUE(shown(driver, "CorrectPopup")) << key << number;
        EXPECT_TRUE(shown(driver, "Preview_" + std::to_string(number - 1)));
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Btn_CloseCorrect");
        EXPECT_FALSE(shown(driver, "CorrectPopup"));
    }
    EXPECT_EQ(label(driver, "FoundNum"), "3");
    EXPECT_EQ(label(driver, "FoundTotal"), "/ 3");
}

/// Waits until the node is switched on, wherever it stands.
void untilOn(Driver& driver, const String& name) {
    for (int i = 0; i < 60 && !shown(driver, name); ++i) driver.wait(1);
    ASSERT_TRUE(shown(driver, name)) << name;
}

}  // namespace

TEST(M220002051, OnTheScreenAllFourRoomsTheQuizAndTheScoreByGaze) {
    Driver driver;
    startIn(driver, "Btn_Screen");
    afterIntro(driver);
    choose(driver, "Btn_Character_1");  // India first
    driver.wait(1.2f);
    ASSERT_EQ(manager(driver)->SceneState, State::India);
    // After India the popup offers Iran, Korea and Russia; after Iran, Korea and Russia; after Russia, Korea.
    const int order[] = {1, 0, 3, 2};
    const int button[] = {0, 1, 0};
    for (int step = 0; step < 4; ++step) {
        const int room = order[step];
        ASSERT_EQ(static_cast<int>(manager(driver)->SceneState), static_cast<int>(State::Iran) + room);
        visit(driver, room);
        if (step == 3) break;
        const String left = std::to_string(3 - step);
        untilOn(driver, "NextPopup_" + left);
        driver.holdStill(Driver::stillSeconds);
        choose(driver, "Next_" + left + "_" + std::to_string(button[step]));
        driver.wait(1.2f);
    }
    untilOn(driver, "ScoreBoard");
    ASSERT_EQ(manager(driver)->SceneState, State::Quiz);
    EXPECT_TRUE(shown(driver, "ScoreBoard"));
    driver.holdStill(Driver::stillSeconds);
    // All right but one of the tropical questions and two of the continental ones.
    for (int question = 0; question < 12; ++question) {
        choose(driver, "QuizItem_" + std::to_string(question));
        ASSERT_TRUE(shown(driver, "QuestionPanel")) << question;
        const auto& quiz = manager(driver)->WordTexts->Quizs[question];
        const bool miss = question == 4 || question == 9 || question == 10;
        EXPECT_FALSE(driver.find("Answer_0")->get<Collider>()->enabled()) << "blocked while the gaze is on the panel";
        driver.gaze("ScoreBoard");  // away from the panel: the answers open
        driver.wait(0.3f);
        choose(driver, "Answer_" + std::to_string(miss ? 1 - quiz.AnswerIndex : quiz.AnswerIndex));
        EXPECT_TRUE(shown(driver, miss ? "ResultWrong" : "ResultRight")) << question;
        driver.wait(2.2f);
    }
    driver.wait(1.5f);
    ASSERT_EQ(manager(driver)->SceneState, State::End2);
    EXPECT_TRUE(shown(driver, "EndScore"));
    EXPECT_EQ(label(driver, "ScorePercent_0"), "100%");
    EXPECT_EQ(label(driver, "ScorePercent_1"), "66%");
    EXPECT_EQ(label(driver, "ScorePercent_2"), "100%");
    EXPECT_EQ(label(driver, "ScorePercent_3"), "33%");
    driver.wait(8);
    EXPECT_NE(label(driver, "CharacterLine").find("민서"), String::npos) << "the pupil's name in the end lines";
    driver.shot("/tmp/w45g/end.png");
    choose(driver, "Btn_Leave");
    driver.untilScene("Main");
}

}  // namespace vq::app::m220002051
