/*
 * Declares the three parts of the household tools lesson: the screen's manager, the model root of
 * a tool and the handler of a page. The handler passes its page number to the manager, and the
 * tools read the manager's pmIndex to learn whose turn it is. Page numbers, tool indices and the
 * texture lists must therefore follow the same order.
 */
#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e132002003 {

using namespace image_target;

class ObjectManager_e132002003;

/// Old household tools: each page opens its start page; started, the tool can be turned, scaled and set to work.
class UIManager_e132002003 : public UIManager {
public:
    Ref<RawImage> startPage, startButton, startButtonOutLine, infoImg, infoDetailImg, guideImage;
    Ref<Image> guideButton, infoDetatilBtn, eventButton;
    Ref<Node> guideObj, progress, touchGuide, eventMode;
    List<Ref<Node>> objManagers;
    // Entry 0 is the open state and entry 1 the closed one for the guide and the detail, but for
    // the event entry 0 means stopped and entry 1 running.
    List<Shared<Texture>> guideButtonSprites, infoDetailButtonSprites, eventButtonSprites;
    // Looked up by contentIndex; where a list is too short, the texture shown before stays.
    List<Shared<Texture>> startPageTextures, startButtonTextures, startButtonOutLineTextures, guideTextures_Start,
        infoTextures, infoDetailTextures;
    Shared<Texture> guideDefault, markerlessExplain;
    List<Shared<AudioClip>> audioClip;
    List<Ref<ObjectManager_e132002003>> objMgrs;
    // contentIndex is the page last found, pmIndex the page whose tool has been started; between
    // finding and starting they differ, for example 2 and -1.
    int contentIndex = -1, pmIndex = -1;
    // The guide counts as open from the beginning, so the first page found does not toggle it.
    bool isEventMode = false, isGuideOpenFlag = true, isInfoDetailOpenFlag = false;

    void MarkerTrackableMode(int i);
    void OnClickStartButton();
    void OnClickEventButton();
    void OnOffEvent(bool on);
    void OnClickGuideButton();
    void OnClickInfoDetailButton();
    void OnClickHelpButton(bool flag) { touchGuide->setActive(flag); }
    void OnClickExitButton() { OnClickBackButton(); }
    void SetGuideImage(int code);
    void ShowGuide(bool shown) { guideObj->setActive(shown); }
    void ShowInfo(bool on) { infoImg->node().setActive(on); }
    void SetInfolImage();

private:
    void wake() override {
        landscapeLeft = false;
        markerlessSetsIndex = false;
    }
    void findManagers() override;

    Ref<AudioSource> audio;

    VQ_EXPOSE(UIManager_e132002003, startPage, startButton, startButtonOutLine, infoImg, infoDetailImg, guideImage,
              guideButton, infoDetatilBtn, eventButton, guideObj, progress, touchGuide, eventMode, objManagers,
              guideButtonSprites, infoDetailButtonSprites, eventButtonSprites, startPageTextures, startButtonTextures,
              startButtonOutLineTextures, guideTextures_Start, infoTextures, infoDetailTextures, guideDefault,
              markerlessExplain, audioClip, OnClickStartButton, OnClickEventButton, OnClickGuideButton,
              OnClickInfoDetailButton, OnClickHelpButton, OnClickExitButton)
};

/// A tool's model root: it follows its page and plays its event.
class ObjectManager_e132002003 : public ModelFollower {
public:
    // Must be unique among the tools: two with the same number would both show, but only the first
    // would get the event.
    int index = 0;
    Ref<ClipPlayer> contentAni;  ///< may be empty
    Ref<Node> eventObj;          ///< may be empty
    List<Ref<Particles>> particles;
    bool isUsedParticle = false;
    Vec3 viewportDefault, centerPos;
    // Taken in start, before the pupil can scale the tool, and put back at each hiding.
    Vec3 mDefaultScale;
    bool isShow = false, isEventMode = false;

    void OnOffEvent(bool on);

private:
    void wake() override;
    void start() override;
    void update() override;
    Vec3 backTarget() const override { return viewportDefault; }

    Ref<UIManager_e132002003> uiMgr;
    // The first child of this node. Hiding it, and not the node itself, leaves the node active
    // while the tool is away.
    Ref<Node> contentObj;

    VQ_EXPOSE(ObjectManager_e132002003, index, contentAni, eventObj, particles, isUsedParticle)
};

/// A tool's page.
class BrannokTrackableEventHandler_e132002003 : public BrannokTrackableEventHandler {
    void wake() override { buttonManagerName = "UIManager"; }
    void OnTrackingFound() override;
    void OnTrackingLost() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_e132002003)
};

}  // namespace vq::app::e132002003
