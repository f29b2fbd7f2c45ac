#pragma once

#include <array>
#include <deque>

#include "frameworks/image_target/touch.h"

namespace vq::app::e132002005 {

using namespace image_target;

class UIManager_e132002005;

/// The current subject and which of its view, history and observe contents shows, and the light.
class PlayManager_e132002005 : public Component {
public:
    List<Ref<Node>> content, observeContent;
    Ref<Node> historyContent, historyCircle, lightTr;
    int pmIndex = -1;
    bool isViewMode = false, isHistoryMode = false, isObserveMode = false;

    void SetPMIndex(int idx);
    int GetPMIndex() const { return pmIndex; }
    void ViewMode(bool on);
    void ObserveMode(bool on);
    void HistoryMode(bool on);
    void lightControl(int idx);

private:
    void wake() override;

    Ref<UIManager_e132002005> uiMgr;

    VQ_EXPOSE(PlayManager_e132002005, content, observeContent, historyContent, historyCircle, lightTr)
};

/// A subject's model root; all of them follow their pages and pinch together.
class ObjectManager_e132002005 : public ModelFollower {
public:
    Vec3 viewportDefault;

private:
    void wake() override;
    void update() override {
        MoveCtrl();
        TouchCtrl();
    }
    void onDisable() override;
    Vec3 backTarget() const override { return viewportDefault; }

    VQ_EXPOSE(ObjectManager_e132002005)
};

/// The mode panel, the pictures and the guide.
class UIManager_e132002005 : public UIManager {
public:
    Ref<RawImage> infoImg, info2Img, guideImg;
    Ref<Image> guideButton;
    Ref<Node> progress, touchGuide, eventMode;
    List<Ref<Image>> eventButtons;
    List<Shared<Texture>> guideButtonSprites, eventButtonSprites, eventModeBGTextures, infoTextures, info2Textures,
        guideTextures;
    int uiIndex = -1, eventModeType = -1;
    bool isViewMode = false, isHistoryMode = false, isObserveMode = false, isGuideOpenFlag = true;

    void PlayStartMode();
    void SetInfoTexture();
    void SetInfo2Texture(int idx);
    void ShowlInfo(bool on);
    void SetEventModeType(int type);
    void OnClickViewButton();
    void OnClickHistoryButton();
    void OnClickObserveButton();
    void SetEventMode(bool view, bool history, bool observe);
    void SetEventButtonSprite();
    void OffHistoryGuide();
    void SetGuideImage(int idx);
    void OnClickGuideButton();
    void CtrlGuideOpen(bool open);
    void OnClickHelpButton(bool flag) { touchGuide->setActive(flag); }
    void OnClickExitButton() { OnClickBackButton(); }

private:
    void wake() override {
        landscapeLeft = false;
        markerlessSetsIndex = false;
    }
    PlayManager_e132002005& play() const;

    VQ_EXPOSE(UIManager_e132002005, infoImg, info2Img, guideImg, guideButton, progress, touchGuide, eventMode,
              eventButtons, guideButtonSprites, eventButtonSprites, eventModeBGTextures, infoTextures, info2Textures,
              guideTextures, OnClickViewButton, OnClickHistoryButton, OnClickObserveButton, OffHistoryGuide,
              OnClickGuideButton, CtrlGuideOpen, OnClickHelpButton, OnClickExitButton)
};

/// Shows its scenes one after another with their sounds, and ends on an overview of them all.
class AnimationManager_e132002005 : public Component {
public:
    int index = 0;  ///< 2: the first scene starts without sound
    List<Ref<Node>> ani;
    List<Vec3> orignPos, lastPos;
    List<Ref<Node>> explane;
    List<Vec3> ex_orignPos, ex_lastPos;
    float aniPlayTime = 3;
    List<Shared<AudioClip>> audioClip;
    int aniIdx = 0;

    void PlayAni();
    void ShowLast();
    void PlayAudio();

private:
    void wake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void placeAll(const List<Vec3>& scenes, const List<Vec3>& labels);
    /// The triangles of the pot's mesh, three corners each, found once for each mesh.
    const std::vector<int>& trianglesOf(MeshRenderer& pot);
    /// Where the corners of the pot's mesh lie on the camera's screen, kept while neither the pot nor the camera moves.
    const std::vector<Vec2>& placesOf(MeshRenderer& pot, const Camera& camera, bool& behind);

    /// A pot's corners on the screen, with what they were found for.
    struct DrawnPot {
        const MeshRenderer* renderer = nullptr;
        Shared<Mesh> mesh;
        Mat4 toWorld;
        std::array<float, 15> camera{};
        std::vector<Vec2> places;
        bool behind = false;
        bool holds = false;
    };

    Ref<AudioSource> audio;
    std::deque<std::pair<Shared<Mesh>, std::vector<int>>> potTriangles_;  // a deque keeps what it has in place
    std::deque<DrawnPot> drawnPots_;
    Ref<UIManager_e132002005> uiMgr;

    VQ_EXPOSE(AnimationManager_e132002005, index, ani, orignPos, lastPos, explane, ex_orignPos, ex_lastPos, aniPlayTime,
              audioClip, PlayAni)
};

/// A subject's page.
class BrannokTrackableEventHandler_e132002005 : public BrannokTrackableEventHandler {
    void wake() override { buttonManagerName = "UIManager"; }
    void OnTrackingFound() override;
    void OnTrackingLost() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_e132002005)
};

}  // namespace vq::app::e132002005
