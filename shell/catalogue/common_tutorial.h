#pragma once

#include "engine/engine.h"
#include "shell/core/catalogue_screens.h"

namespace vq::app {

/// A cover with start, skip and a box that turns the tutorial off, and then its pages.
class Common_Tutorial : public Component, public CatalogueTutorial {
public:
    Ref<UiRect> mCanvas;
    Ref<Image> ImageView;
    Shared<Texture> noCheck, yesCheck;

    void SetShowPopData() override { imgPath = "Sarvo/Tutorial"; }
    void SetInit() override;

    void OnClickCheckBox();
    void OnClickStartBtn();
    void OnClickSkipBtn();
    void OnClickLeftBtn() { turn(-1); }
    void OnClickRigthBtn() { turn(1); }
    void OnClose() {}

private:
    void storeChoice() const;
    void turn(int pages);

    String imgPath;
    List<Shared<Texture>> mImageList;
    int curIndex = 0;
    bool bCheck = false;  ///< the pupil does not want to see it again
    Ref<CanvasGroup> mLeftArrow, mRightArrow, mCloseBtn, mStartBtn, mSkipBtn, mCheckBtn;

    VQ_EXPOSE(Common_Tutorial, mCanvas, ImageView, noCheck, yesCheck, OnClickCheckBox, OnClickStartBtn, OnClickSkipBtn,
              OnClickLeftBtn, OnClickRigthBtn, OnClose)
};

}  // namespace vq::app
