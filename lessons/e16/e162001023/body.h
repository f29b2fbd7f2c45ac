#pragma once

#include "frameworks/page_book/page_parts.h"
#include "frameworks/page_book/scripting.h"

namespace vq::app::e162001023 {

enum PageType : int { MENU = pageMenu, FACE = 1, BONE_MUSCLE = 2, BLOOD = 3, BREATH = 4 };

/// Bones or muscles, each with its narration half a second after the switch.
class PageBoneMuscle : public PageInfo {
public:
    Ref<Node> goMuscle, goBone;
    Ref<AudioSource> sndMuscle, sndBone;

    void Init() override;
    void SetMode(bool toggle);

    VQ_EXPOSE(PageBoneMuscle, goMuscle, goBone, sndMuscle, sndBone, SetMode)
};

/// Keeps the left box on the left and the right one on the right when the model is turned round, each reading going
/// with its point. Where their points come close on the screen, as with the model turned side on or far away, the two
/// stand side by side rather than on each other. However the figure is turned, they keep off it as it shows on the
/// screen, each beside it on its own side, so that the heart and the vessels stay in sight.
class ImgBoxManager : public Component {
public:
    Ref<ImgBox> leftBox, rightBox;
    Ref<Node> figure;  ///< what the boxes leave in sight
    Ref<Node> tLeft, tRight;
    bool change = false;

private:
    void start() override;
    void lateUpdate() override;
    void swap();
    void placeApart();
    void keepOffCards();
    void keepOffFigure();

    VQ_EXPOSE(ImgBoxManager, leftBox, rightBox, figure)
};

}  // namespace vq::app::e162001023
