/*
 * Declares the classroom's controller and the stopwatch that times its quizzes. The public steps
 * are small methods with no fixed caller, so their order comes from what triggers them: buttons,
 * directors' stops or a countdown running out. They share one panel selector, one voice and one
 * countdown handle, which is why starting a panel, clip or quiz replaces the one before. Private
 * helpers hold what the quizzes and the board items have in common.
 */
#pragma once

#include <optional>
#include <utility>

#include "engine/engine.h"
#include "frameworks/panel_kit/panels.h"

namespace vq::app::e152002123 {

// Only a Ref to it is held here, so the declaration is enough; the source file includes the full
// type.
class MainController;

/// Measures real time in whole milliseconds, held while stopped.
class Stopwatch {
public:
    void reset();
    void start();
    void stop();
    int64_t elapsedMilliseconds() const;

private:
    // banked_ holds the seconds of finished runs and since_ the start of the current one, which
    // counts only while running_ is set.
    double banked_ = 0, since_ = 0;
    bool running_ = false;
};

/// The classroom part: the opening panels, three timed quizzes, and the board of six items.
class S02_Controller : public Component {
public:
    // Supplies the class animator and the answer sounds: 0 for right, 1 for wrong.
    Ref<MainController> main;
    // Chooses panels by name. Its node needs a parent and a grandparent, since openItem turns the
    // parent within the grandparent's space.
    Ref<panel_kit::ChildController> popUp;
    float timeLimit = 10;  // seconds of each quiz
    // goHome shows after the sixth different item; touchBlock shows while a board item's panel is
    // open.
    Ref<Node> goHome, touchBlock;
    List<Ref<Button>> boardButtons;
    // The different item numbers opened since N18_Step3_Board, without repeats.
    List<int> boardCount;
    List<Ref<Node>> eventButtons;
    // Indexed directly with 1 to 3, so the list needs at least four entries.
    List<Ref<Director>> pds;  // 1 to 3 lead into the quizzes
    bool qSound = false;      // a wrong answer was given: the retried quiz skips its question
    Ref<AudioSource> s02_AS;
    // Indexes 0 to 6 are used, so at least seven clips are needed; clip 2 serves all three quizzes
    // as the question.
    List<Shared<AudioClip>> narrations;
    Ref<Node> timerObj;
    Ref<Scrollbar> timerScroll;
    Stopwatch stopwatch;
    // The one countdown in progress; Stop_Timer resets it to an empty handle.
    RoutineHandle timer;
    std::optional<std::pair<Vec3, Quat>> popupsAhead_;  // where the popups stand before an item turns them

    void N00_Reset();
    void N00_Step1_Clear();
    void N00_ClosePopup(Ref<Node> obj);
    void A01_s02_ani01(Ref<Node> obj);
    void A02_s02_ani02_btn();
    void N01_Step2_1();
    void N01_ClosePopup();
    void A02_s02_ani02();
    void N02_Step2_1_Narration();
    void N03_Step2_1_QuizStart(Ref<Director> pd);
    void N04_Step2_1_Quiz(Ref<Director> pd);
    void N05_Step2_1_Answer();
    void N06_Step2_1_Wrong();
    void N07_Step2_1_Result();
    void A03_s02_ani03();
    void N08_Step2_2_Narration();
    void A03_s02_ani03_btn(Ref<Director> pd);
    void A03_s02_ani03_btn_Off(Ref<Node> obj);
    void N09_Step2_2_Quiz();
    void N10_Step2_2_Answer();
    void N11_Step2_2_Wrong();
    void N12_Step2_2_Result();
    void A04_s02_ani04_btn();
    void A04_s02_ani04_btn_Off(Ref<Node> obj);
    void A04_s02_ani04();
    void N13_Step2_3_Narration();
    void N14_Step2_3_Quiz(Ref<Director> pd);
    void N15_Step2_3_Answer();
    void N16_Step2_3_Wrong();
    void N17_Step2_3_Result();
    void A05_s02_ani05();
    void N18_Step3_Board();
    void N18_Step3_ClosePopup();
    // The numbers 0 to 5 must stay different from each other: Check_Step3 ignores repeats, so two
    // items sharing one would leave the count at five.
    void N19_Step3_Poster_0(Ref<Button> button) { openItem(0, button, "19_Step3_Poster_0"); }
    void N20_Step3_Poster_1(Ref<Button> button) { openItem(1, button, "20_Step3_Poster_1"); }
    void N21_Step3_Poster_2(Ref<Button> button) { openItem(2, button, "21_Step3_Poster_2"); }
    void N22_Step3_Poster_3(Ref<Button> button) { openItem(3, button, "22_Step3_Poster_3"); }
    void N23_Step3_Video(Ref<Button> button) { openItem(4, button, "23_Step3_Video"); }
    void N24_Step3_Letter(Ref<Button> button) { openItem(5, button, "24_Step3_Letter"); }
    void Check_Step3(int num);
    void N25_To_School();

    void Reset_Buttons();
    void Stop_Timer();
    void Play_Sound(Shared<AudioClip> clip);

private:
    // Ends a countdown still in progress, so no answer panel comes up after the part is left.
    void onDisable() override;

    void select(StringView panel) { popUp->setSelectChild(String(panel)); }
    void playState(StringView state);
    void wrongAnswer(StringView panel);
    void rightAnswer(StringView panel);
    void openItem(int num, Ref<Button> button, StringView panel);
    void turnPopups(float yaw);
    void startQuiz(Routine countdown);
    // Holds the wait and the bar that the three routines below share; each awaits it and then
    // calls its own quiz's answer.
    Routine Timer();
    Routine N04_Step2_1_QuizTimer();
    Routine N09_Step2_2_QuizTimer();
    Routine N14_Step2_3_QuizTimer();
    // The handlers hung on the directors' stops.
    void quiz1AfterTimeline() { N04_Step2_1_Quiz(pds[1]); }
    void boardAfterTimeline() { A03_s02_ani03_btn(pds[2]); }
    void quiz3AfterTimeline() { N14_Step2_3_Quiz(pds[3]); }
    // Takes members without arguments, hence the small wrappers above, which pass the matching
    // director on to the public step.
    void hang(int director, void (S02_Controller::*handler)());
    void unhang(int director, void (S02_Controller::*handler)());

    // Names the fields and steps one by one, so a renamed member must be renamed here too. Running
    // state such as boardCount, qSound and timer is left out.
    VQ_EXPOSE(S02_Controller, main, popUp, timeLimit, goHome, touchBlock, boardButtons, eventButtons, pds, s02_AS,
              narrations, timerObj, timerScroll, N00_Reset, N00_Step1_Clear, N00_ClosePopup, A01_s02_ani01,
              A02_s02_ani02_btn, N01_Step2_1, N01_ClosePopup, A02_s02_ani02, N02_Step2_1_Narration,
              N03_Step2_1_QuizStart, N04_Step2_1_Quiz, N05_Step2_1_Answer, N06_Step2_1_Wrong, N07_Step2_1_Result,
              A03_s02_ani03, N08_Step2_2_Narration, A03_s02_ani03_btn, A03_s02_ani03_btn_Off, N09_Step2_2_Quiz,
              N10_Step2_2_Answer, N11_Step2_2_Wrong, N12_Step2_2_Result, A04_s02_ani04_btn, A04_s02_ani04_btn_Off,
              A04_s02_ani04, N13_Step2_3_Narration, N14_Step2_3_Quiz, N15_Step2_3_Answer, N16_Step2_3_Wrong,
              N17_Step2_3_Result, A05_s02_ani05, N18_Step3_Board, N18_Step3_ClosePopup, N19_Step3_Poster_0,
              N20_Step3_Poster_1, N21_Step3_Poster_2, N22_Step3_Poster_3, N23_Step3_Video, N24_Step3_Letter,
              Check_Step3, N25_To_School)
};

}  // namespace vq::app::e152002123
