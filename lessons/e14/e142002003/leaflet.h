#pragma once

#include "frameworks/image_target/pattern.h"

namespace vq::app::e142002003 {

using namespace image_target;

class PlayManager_e142002003;

/// The leaflet's menu of four foods, the guide pictures and the observe and travel modes.
class UIManager_e142002003 : public ButtonManager {
public:
    Ref<Node> info2Img, guideButton, guideImg, progress, eventmode, menu, exitButton, returnButton;
    List<Ref<Node>> eventButtons;              ///< observe, travel
    List<Shared<Texture>> eventButtonSprites;  ///< observe off and on, travel off and on
    List<Shared<Texture>> guideButtonSprites;  ///< guide open, closed
    Shared<Texture> guideTexture_menu;
    List<Shared<Texture>> guideTextures_st, guideTextures_ob, guideTextures_tr;  ///< by food
    Ref<AudioSource> audioSource;
    bool isObserveMode = false, isTravelMode = false;
    int itemIndex = -1;
    bool isGuideOpenFlag = true;

    void OnClickMenuItem(int index);
    void OnClickObserveButton();
    void OnClickTravelButton();
    void OnClickReturnButton();
    void OnClickGuideButton();
    void OnClickExitButton() { OnClickBackButton(); }
    void ShowMenu();
    void SetGuideTexture(int code);
    void SetInfo2Texture();
    void ShowlInfo2(bool on);
    void ShowGuideObj(bool show);
    void SetEventButtonTexture(int code);

private:
    void findManagers() override;
    PlayManager_e142002003& play() const;
    void showGuide(const List<Shared<Texture>>& textures);
    void openGuide();

    VQ_EXPOSE(UIManager_e142002003, info2Img, guideButton, guideImg, progress, eventmode, menu, exitButton,
              returnButton, eventButtons, eventButtonSprites, guideButtonSprites, guideTexture_menu, guideTextures_st,
              guideTextures_ob, guideTextures_tr, OnClickMenuItem, OnClickObserveButton, OnClickTravelButton,
              OnClickReturnButton, OnClickGuideButton, OnClickExitButton)
};

/// The chosen food: its intro and observe clips on one intro object, and its travel object.
class PlayManager_e142002003 : public PlayManager {
public:
    Ref<Node> itemIntroTr;
    Ref<ClipPlayer> itemsIntroAni;
    List<Ref<Node>> itemsTravel = List<Ref<Node>>::filled(4);
    List<String> aniName01 = {"Intro_Milk01", "Intro_Fish01", "Intro_Banana01", "Intro_Choco01"};
    List<String> aniName02 = {"Intro_Milk02", "Intro_Fish02", "Intro_Banana02", "Intro_Choco02"};

    void ShowItem(int index);
    void ItemInit(bool isTravelMode);
    void PlayItemObserve();
    void PlayItemTravel();
    void OffItem();
    void OnClickTravelNextButton();
    void OnClickTravelBackButton();

private:
    Ref<Node> travel() const;
    void playIntro(const List<String>& clips);

    VQ_EXPOSE(PlayManager_e142002003, itemIntroTr, itemsIntroAni, itemsTravel, OnClickTravelNextButton,
              OnClickTravelBackButton)
};

/// A food's travel in three segments, each with its sound and then its loop, stepped by a next button.
class TravelAniManager_e142002003 : public Component {
public:
    Ref<ClipPlayer> ani;
    List<Ref<Node>> buttons;  ///< next, first
    int aniIndex = 0;
    bool isPlaying = false;
    List<String> aniName = {"Food_Travel01", "Food_Travel02", "Food_Travel03"};
    List<String> aniName_Loop = {"Food_Travel01_Loop", "Food_Travel02_Loop", "Food_Travel03_Loop"};
    static constexpr int maxAniIndex = 2;
    List<Shared<AudioClip>> audioClip = List<Shared<AudioClip>>::filled(3);
    Ref<AudioSource> audioSource;

    void PlayNextAni();
    void PlayFirstAni();

private:
    void wake() override;
    void onEnable() override { PlayFirstAni(); }
    void onDisable() override;
    void update() override;
    void playSegment();
    void showButton(int which, bool shown);

    VQ_EXPOSE(TravelAniManager_e142002003, ani, buttons, audioClip, PlayNextAni, PlayFirstAni)
};

/// The leaflet's page: its first find opens the menu; later finds and losses change nothing.
class BrannokTrackableEventHandlerLeaflet_e142002003 : public BrannokTrackableEventHandler {
public:
    bool isChecked = false;

private:
    void OnTrackingFound() override;
    void OnTrackingLost() override {}

    VQ_EXPOSE(BrannokTrackableEventHandlerLeaflet_e142002003)
};

}  // namespace vq::app::e142002003
