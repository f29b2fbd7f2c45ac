#pragma once

#include "lessons/e16/e161002013/spine.h"

namespace vq::app::e161002013 {

class ImageChangeView;

/// One station of the visit: step views and explanation panels. A step may ask the spine for the voter's moves, and its
/// panel follows a few seconds later. `NextStep` and `NextChapter` are bound to the scene's buttons and panels.
class Chapter : public Component {
public:
    Ref<Node> objViews;
    Ref<Node> objView_0, objView_1, objView_2;
    Ref<Node> objConfirm_0, objConfirm_1, objConfirm_2;
    ChapterState chapterState = ChapterState::First;
    int currentViewIndex = 0;
    List<Ref<ImageChangeView>> imageView;

    void Play();
    void ViewPlay();
    void NextStep();
    void NextChapter();
    virtual void Init() { hide(views()); }
    void Reset();
    Routine WaitTimeShowUI(float t, Ref<ImageChangeView> panel);
    Routine WaitAndDo(float time, Callback<> action);

protected:
    void wake() override;
    /// Shows what the step holds.
    virtual void runStep(int step) = 0;
    virtual List<Ref<Node>> views() const { return {objView_0, objView_1, objView_2}; }
    virtual List<Ref<Image>> images() const = 0;
    void showPanel(int index);
    void showPanelAfter(float seconds, int index);

private:
    void clearViews();

    VQ_EXPOSE(Chapter, objViews, objView_0, objView_1, objView_2, objConfirm_0, objConfirm_1, objConfirm_2,
              chapterState, currentViewIndex, imageView, Play, ViewPlay, NextStep, NextChapter, Init, Reset)
};

/// The identity card and the signature.
class Chapter_0 : public Chapter {
public:
    Ref<Image> image_0, image_1, image_2_0, image_2_1, image_2_2;

private:
    void runStep(int step) override;
    List<Ref<Image>> images() const override { return {image_0, image_1, image_2_0, image_2_1, image_2_2}; }

    VQ_EXPOSE(Chapter_0, image_0, image_1, image_2_0, image_2_1, image_2_2)
};

/// The ballot paper.
class Chapter_1 : public Chapter {
public:
    Ref<Image> image_0, image_1_0, image_1_1, image_2_0, image_2_1;

private:
    void runStep(int step) override;
    List<Ref<Image>> images() const override { return {image_0, image_1_0, image_1_1, image_2_0, image_2_1}; }

    VQ_EXPOSE(Chapter_1, image_0, image_1_0, image_1_1, image_2_0, image_2_1)
};

/// The booth and the choice of a candidate.
class Chapter_2 : public Chapter {
public:
    Ref<Image> image_0, image_0_1_0, image_0_1_1, image_0_2, image_0_3, image_1, image_2_0, image_2_1, image_2_2;
    Ref<Node> objVotingPaper;
    Ref<Node> objView_3;
    List<Ref<Image>> votingImage;     ///< their fill is cleared when the chapter opens
    List<Ref<Collider>> btnCollider;  ///< of the three candidate buttons
    List<Ref<Node>> CharacterObject;  ///< swapped when the chapter opens

    void OnClickCandidate_01() { choose(0); }
    void OnClickCandidate_02() { choose(1); }
    void OnClickCandidate_03() { choose(2); }
    Routine ChapterEnd();

private:
    void runStep(int step) override;
    List<Ref<Node>> views() const override { return {objView_0, objView_1, objView_2, objView_3}; }
    List<Ref<Image>> images() const override {
        return {image_0, image_0_1_0, image_0_1_1, image_0_2, image_0_3, image_1, image_2_0, image_2_1, image_2_2};
    }
    void choose(int index);

    VQ_EXPOSE(Chapter_2, image_0, image_0_1_0, image_0_1_1, image_0_2, image_0_3, image_1, image_2_0, image_2_1,
              image_2_2, objVotingPaper, objView_3, votingImage, btnCollider, CharacterObject, OnClickCandidate_01,
              OnClickCandidate_02, OnClickCandidate_03)
};

/// Before the ballot box.
class Chapter_3 : public Chapter {
public:
    Ref<Image> image_0, image_1;

private:
    void runStep(int step) override;
    List<Ref<Node>> views() const override { return {objView_0}; }
    List<Ref<Image>> images() const override { return {image_0, image_1}; }

    VQ_EXPOSE(Chapter_3, image_0, image_1)
};

}  // namespace vq::app::e161002013
