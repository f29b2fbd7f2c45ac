#pragma once

#include "engine/engine.h"

namespace vq::app {

class Common_MainController;
class Common_MainUIController;

/// The favourites menu: a tap on a list shows it in the grid or leaves it, a long press renames it.
/// Lists are numbered from 1.
class Common_Favorit : public Component {
public:
    float minClickTime = 0.75f;  ///< seconds of a long press
    Ref<CanvasGroup> favorSubMarker1, favorSubMarker2, favorSubMarker3, favorSubMarker4;
    Ref<Common_MainController> m_Common_MainController;
    Ref<Common_MainUIController> m_Common_MainUIController;

    void ButtonDown();
    void ButtonUp1() { release(1); }
    void ButtonUp2() { release(2); }
    void ButtonUp3() { release(3); }
    void ButtonUp4() { release(4); }
    void OnClickFavoritBtn1() { toggleList(1); }
    void OnClickFavoritBtn2() { toggleList(2); }
    void OnClickFavoritBtn3() { toggleList(3); }
    void OnClickFavoritBtn4() { toggleList(4); }
    void LongButton(int list);
    void MyOnEndEdit(Ref<InputField> field, int list);

    void ShowFavorPop();
    void ShowNoFavorImg(bool shown);
    void FavorSubClear() { showMarker(noList); }
    void FavorBoolClear() { shownList_ = noList; }
    void FavorBtnAllFalse() { FavorBoolClear(); }
    void FavorBtnClear() {}

private:
    static constexpr int noList = 0;

    void start() override;
    void update() override { clickTime = isClick ? clickTime + Time::delta() : 0; }

    void release(int list);
    void toggleList(int list);
    void enterList(int list);
    void leaveList();
    void showMarker(int list);

    float clickTime = 0;
    bool isClick = false;
    int shownList_ = noList;

    VQ_EXPOSE(Common_Favorit, minClickTime, favorSubMarker1, favorSubMarker2, favorSubMarker3, favorSubMarker4,
              m_Common_MainController, m_Common_MainUIController, ButtonDown, ButtonUp1, ButtonUp2, ButtonUp3,
              ButtonUp4, OnClickFavoritBtn1, OnClickFavoritBtn2, OnClickFavoritBtn3, OnClickFavoritBtn4, LongButton,
              ShowFavorPop, ShowNoFavorImg, FavorSubClear, FavorBoolClear, FavorBtnAllFalse, FavorBtnClear)
};

}  // namespace vq::app
