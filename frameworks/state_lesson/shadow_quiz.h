#pragma once

#include "frameworks/state_lesson/opening_states.h"

namespace vq::app::state_lesson {

/// The cards of the shadow lessons that are in view: each is set by its card's found notice and cleared by its lost
/// one.
struct CardsInView {
    bool isScreen = false, isFlashLight = false, isHand = false;
    bool isBall = false, isHolePaper = false, isBlock = false, isCup = false, isTape = false;

    /// Empty for a name that is no card.
    bool* flag(const String& name);
    static bool isObjectCard(const String& name);
    /// Screen and flashlight, and no hand if `hand` says so.
    bool lightsTheScreen() const { return isScreen && isFlashLight; }
};

/// "Whose shadow is it?": the screen shows a shadow, and the pupil shows the object card that casts it; a paper cup,
/// then a paper with a hole, then a paper tape. An answer is right while the expected card is in view, and the card
/// just found gets the O or the X mark. Each right answer changes the shadow a second after its narration; the tracker
/// pauses meanwhile.
class ShadowQuiz : public Singleton<ShadowQuiz> {
public:
    List<Ref<Node>> markers;       ///< the object cards' contents, named as the cards, each with "OX_O" and "OX_X"
    List<Ref<Node>> shadows;       ///< one for each question
    List<Ref<Node>> successMarks;  ///< on the canvas, one for each question
    Ref<Node> successImage, completeImage;
    bool needsNoHand = false;  ///< a hand card in view keeps it from judging
    String completeState;      ///< where the lesson goes 2 s after the last answer's narration; empty: it stays
    int step = 0;              ///< the question, from 0

    static constexpr int questions = 3;

    /// Judges the card just found, if the screen is lit.
    void judge(const String& name, const CardsInView& cards);
    /// Hides that card's marks.
    void unmark(const String& name);
    /// Shows the current question's shadow alone.
    void showQuestion();
    /// Starts again at the first question.
    void restart();
    /// As its mission begins: the first question, at most three cards tracked at once, and the narration, after which
    /// `opened` runs and the cards are tracked.
    void open(const String& narration, Callback<> opened);
    /// As its mission ends: the narration stops, and with it the tracking, and the stars go.
    void close();
    /// Hides every mark, shadow and image, and drops a pending step.
    void clear();
    Ref<Node> GetMarkerObj(const String& name, bool isSuccess) const;

private:
    void advance();

    VQ_EXPOSE(ShadowQuiz, markers, shadows, successMarks, successImage, completeImage, needsNoHand, completeState)
};

/// The class of a pointer to a member.
template <class Member>
struct ClassOf;
template <class Class, class Field>
struct ClassOf<Field Class::*> {
    using Type = Class;
};

/// The quiz's mission as the state `self`: its `text` on the canvas while its narration ("Sound_NA_Start_Mission_"
/// and the state's number) plays, then the canvas's `panel`, and the cards are tracked. The canvas has
/// `ShowDefaultButtons`, `SetMissionDes` and `UI_MissionDes`.
template <auto self, const String* text, auto panel>
class ShadowQuizState : public state_machine::Quorra::StateBase<decltype(self)> {
    using Canvas = typename ClassOf<decltype(panel)>::Type;

public:
    void Enter() override {
        const String name = enumName(self);
        logState(name);
        Canvas::Instance()->ShowDefaultButtons();
        Canvas::Instance()->SetMissionDes(*text);
        ShadowQuiz::Instance()->open("Sound_NA_Start_Mission_" + name.substr(name.size() - 1), [] {
            Canvas::Instance()->UI_MissionDes->hide();
            (Canvas::Instance().pointer()->*panel)->show();
        });
    }
    void Exit() override {
        (Canvas::Instance().pointer()->*panel)->hide();
        ShadowQuiz::Instance()->close();
    }
};

}  // namespace vq::app::state_lesson
