#pragma once

#include "shell/catalogue/common_main_controller.h"
#include "shell/catalogue/favourite_picker.h"

namespace vq::app {

/// The popup that describes one lesson and starts it.
class Common_ContDetail : public Component {
public:
    Ref<Common_MainController> m_Common_MainController;
    Ref<Text> mSchoolTxt, mGradeTxt, mSemeTxt, mSubjectTxt, mTypeTxt, mTitleTxt, mSubContextTxt;
    Ref<Image> mImage1, mImage2, mImage3, actionBtn, favoritBtn1;
    Ref<Node> mNorvaleLogo, mOrbelLogo, mEduLogo, mGoverLogo, mFarmLogo;
    List<Shared<Texture>> actionBtnImgs;  ///< install, start
    Shared<Texture> favoritImage1On, favoritImage1Off;

    /// Shows this lesson.
    void SetEduJsonData(const sEduJsonData& record);
    void SetCommonGrid(Ref<Common_GridCell> cell) { m_card = cell->card(); }
    void SetCanInstall(bool canInstall) { bCanInstall = canInstall; }
    void SetIndex(int index) { m_index = index; }
    /// Marks the record here and in its cell.
    void ChangeFavorData(bool isFavourite);

    void ActionCont();
    void GoWebGuide();
    void ShowARMarker();
    void ShowImage();
    void FavoritBtn1() { favor.emplace(mSEduJsonData.id); }
    void OnClickFav1() { toggleStar(1); }
    void OnClickFav2() { toggleStar(2); }
    void OnClickFav3() { toggleStar(3); }
    void OnClickFav4() { toggleStar(4); }
    void OnClickFavorComplete();

    /// Fetches the mask dance video into the storage directory.
    Routine down();

private:
    void SetImage();
    void SetGuidButton();
    void SetLogo();
    void refreshFields();
    void toggleStar(int list);

    Shared<GridCard> m_card;  ///< of the cell that opened it, which may show another card by now
    int m_index = 0;
    sEduJsonData mSEduJsonData;
    bool bCanInstall = false;
    std::optional<FavouritePicker> favor;

    VQ_EXPOSE(Common_ContDetail, m_Common_MainController, mSchoolTxt, mGradeTxt, mSemeTxt, mSubjectTxt, mTypeTxt,
              mTitleTxt, mSubContextTxt, mImage1, mImage2, mImage3, actionBtn, favoritBtn1, mNorvaleLogo, mOrbelLogo,
              mEduLogo, mGoverLogo, mFarmLogo, actionBtnImgs, favoritImage1On, favoritImage1Off, ActionCont, GoWebGuide,
              ShowARMarker, ShowImage, FavoritBtn1, OnClickFav1, OnClickFav2, OnClickFav3, OnClickFav4,
              OnClickFavorComplete, down)
};

}  // namespace vq::app
