/*
 * Leads from a cover through the tutorial's pages. SetShowPopData sets the folder and SetInit then
 * loads the pages and looks up the buttons, so both must run before a button is handled. Start
 * swaps the cover's buttons for the right arrow, and turning decides which arrows and whether the
 * close button show.
 */
#include "shell/catalogue/common_tutorial.h"

#include "shell/catalogue/panel_switch.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

void Common_Tutorial::SetInit() {
    mImageList = Assets::folder<Texture>(imgPath);
    ImageView->uiRect().setSize(mCanvas->rect().size());
    mLeftArrow = PanelSwitch::groupOf("TutorialLeftArrBtn");
    mRightArrow = PanelSwitch::groupOf("TutorialRightArrBtn");
    mCloseBtn = PanelSwitch::groupOf("TutorialCloseBtn");
    mStartBtn = PanelSwitch::groupOf("TutorialStartBtn");
    mSkipBtn = PanelSwitch::groupOf("TutorialSkipBtn");
    mCheckBtn = PanelSwitch::groupOf("TutorialCheckBtn");
    for (const Ref<CanvasGroup>& button : {mLeftArrow, mRightArrow, mCloseBtn}) ShellPanel::hide(button);
    curIndex = 0;
}

void Common_Tutorial::OnClickCheckBox() {
    bCheck = !bCheck;
    mCheckBtn->node().get<Image>()->setSprite(bCheck ? yesCheck : noCheck);
}

void Common_Tutorial::OnClickStartBtn() {
    storeChoice();
    curIndex = 0;
    ShellPanel::show(mRightArrow);
    for (const Ref<CanvasGroup>& button : {mStartBtn, mSkipBtn, mCheckBtn}) ShellPanel::hide(button);
    if (!mImageList.empty()) ImageView->setSprite(mImageList[0]);
}

void Common_Tutorial::OnClickSkipBtn() {
    // Without pages no index is valid, so turn does nothing from here on.
    mImageList.clear();
    storeChoice();
}

void Common_Tutorial::storeChoice() const {
    // An unticked box writes nothing and leaves an earlier stored choice in place.
    if (!bCheck) return;
    Preferences::setText(StringStaticExtentions::SHOW_ALWAYS_CLOSE, "true");
    Preferences::save();
}

void Common_Tutorial::turn(int pages) {
    // Unlike a ring, the pages stop at both ends: a step beyond the first or last is ignored.
    if (!mImageList.hasIndex(curIndex + pages)) return;
    curIndex += pages;
    const bool isLast = curIndex == mImageList.size() - 1;
    ShellPanel::set(mLeftArrow, curIndex > 0 && mImageList.size() > 2);
    ShellPanel::set(mRightArrow, !isLast);
    ShellPanel::set(mCloseBtn, isLast);
    ImageView->setSprite(mImageList[curIndex]);
}

}  // namespace vq::app
