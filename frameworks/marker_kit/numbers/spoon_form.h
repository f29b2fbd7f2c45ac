#pragma once

#include "frameworks/marker_kit/numbers/rolling.h"

namespace vq::app::marker_kit {

/// Plays the state "Spoon" once for each spoonful.
class SpoonAnimationEvent : public Component {
public:
    int Count = 0;  ///< spoonfuls still to go
    Event<> events;
    Ref<Collider2D> SpoonBtn;
    Ref<Graphic> PointTexutre;

    void SetAnim(int c) {
        Count = c;
        node().get<Animator>()->playAt("Spoon", 0);
    }
    /// For the end of the animation: offers the next spoonful, or else shows the result.
    void RunSpoonEvent();

    VQ_EXPOSE(SpoonAnimationEvent, events, SpoonBtn, PointTexutre, Count, SetAnim, RunSpoonEvent)
};

/// One measure of the form, and how many spoonfuls it takes.
class MyGramEvent : public Component {
public:
    int MySpoonCount = 1;
    int MSpoonCount = 0;
    Ref<SpoonAnimationEvent> spoonAnimationEvent;

    void Run() { spoonAnimationEvent->SetAnim(--MSpoonCount); }
    void RsetCount() { MSpoonCount = MySpoonCount; }

private:
    void wake() override { RsetCount(); }

    VQ_EXPOSE(MyGramEvent, MySpoonCount, spoonAnimationEvent, Run, RsetCount)
};

/// The pupil picks a measure on two drums and spoons it. It has a child for each position of `Dot`, and below each a
/// `MyGramEvent` for each position of `g`. What is to stay active, its own node too, carries an `IgnoreInit`.
class FormEventhandler : public Component {
public:
    Ref<RollingNumberHandler> Dot, g;
    Ref<SpoonAnimationEvent> SpoonAnimator;

    void OnClick();
    void ResetCaseAll();

private:
    void start() override {
        CaseAll = subtreeOf(node());
        ResetCaseAll();
    }

    Nodes CaseAll;
    Ref<Node> myEvent;

    VQ_EXPOSE(FormEventhandler, Dot, g, SpoonAnimator, OnClick, ResetCaseAll)
};

}  // namespace vq::app::marker_kit
