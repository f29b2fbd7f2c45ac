#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e141002004 {

using namespace image_target;

class MountCtrl_e141002004;

/// The mountains' marker view, contour mode and layer puzzle, with the guide, hint and touch help.
class ButtonManager_e141002004 : public ButtonManager {
public:
    int pmIndex = -1;  ///< the current mountain's marker index
    Ref<Node> eventMode, guideObj, guideImage, guideButton, info2Img, helpButton, touchGuide, hintButton, hintObj,
        hintImage, puzzleBox;
    List<Ref<Node>> eventButtons;  ///< contour, quiz
    List<Shared<Texture>> sectionSprites, guideButtonSprites, eventButtonSprites, guideTextures, info2Textures;
    List<Ref<MountCtrl_e141002004>> contents;  ///< by marker index
    bool isContourMode = false, isPuzzleMode = false, isGuideOpenFlag = true;

    void SetPMIndex(int idx);
    void MarkerTrackableMode();
    void SetGuideTexture(int idx);
    void SetEventButtonTexture(int code);
    void ShowGuide(bool show) { marker_kit::setActiveIfSet(guideObj, show); }
    void OnClickGuideButton();
    void ShowlInfo2(bool on) { marker_kit::setActiveIfSet(info2Img, on); }
    void SetInfo2Texture(int idx);
    void OnClickHintButton() { marker_kit::setActiveIfSet(hintObj, true); }
    void OnClickHintExitButton() { marker_kit::setActiveIfSet(hintObj, false); }
    void OnClickHelpButton(bool flag) { marker_kit::setActiveIfSet(touchGuide, flag); }
    void OnClickContourButton();
    void OnClickQuizButton();

private:
    void start() override;
    Ref<MountCtrl_e141002004> current() const;
    void openGuide();

    VQ_EXPOSE(ButtonManager_e141002004, eventMode, guideObj, guideImage, guideButton, info2Img, helpButton, touchGuide,
              hintButton, hintObj, hintImage, puzzleBox, eventButtons, sectionSprites, guideButtonSprites,
              eventButtonSprites, guideTextures, info2Textures, contents, SetPMIndex, OnClickGuideButton,
              OnClickHintButton, OnClickHintExitButton, OnClickHelpButton, OnClickContourButton, OnClickQuizButton)
};

/// One mountain: its realistic and contour-line models, its height marks and its four layer pieces. It follows its
/// marker as a model with a manager of its own, and runs the puzzle while it is current.
class MountCtrl_e141002004 : public ModelFollower {
public:
    int index = 0;
    Ref<Node> realMountObj, countlineMountObj, heightObj;
    List<Ref<Renderer>> mountPiece;    ///< "mount1" to "mount4"
    List<Vec3> mPieceRandomPos;        ///< scattered places, local
    List<Shared<Material>> materials;  ///< puzzle, contour
    Vec3 viewportPuzzlePos, viewportPuzzleRot, viewportCenterRot, centerPos;
    Ref<ButtonManager_e141002004> btnMgr;
    Quat mDefaultRotation;
    Vec3 viewportDefault;
    List<Vec3> mPieceDefaultPos;
    bool isShowObj = false, isQuizMode = false, isQuizClearMode = false;
    int qTouchedNum = -1, clearPuzzleNum = 3, mountMatState = 0;
    Vec3 scrSpace, offset;

    void SetContourMode();
    void SetQuizMode();
    void ShowCountLineMount(bool show);
    void SetMountMatControl(int idx);
    void SetMountPiecesDefaultPos();

private:
    void start() override;
    void update() override;
    void turnForBack() override { node().setLocalEuler(Vec3::zero); }
    Vec3 backTarget() const override { return viewportDefault; }
    void puzzleStep();
    Ref<Node> piece(int k) const;
    void reset();

    VQ_EXPOSE(MountCtrl_e141002004, index, realMountObj, countlineMountObj, heightObj, mountPiece, mPieceRandomPos,
              materials, viewportPuzzlePos, viewportPuzzleRot, viewportCenterRot, centerPos, SetContourMode,
              SetQuizMode, ShowCountLineMount, SetMountMatControl, SetMountPiecesDefaultPos)
};

/// A mountain's page: a find makes its mountain current; a loss sends it before the camera.
class BrannokTrackableEventHandlerContour_e141002004 : public PageHandler {
    void found() override;

    VQ_EXPOSE(BrannokTrackableEventHandlerContour_e141002004)
};

/// Screen helpers for placing things at a depth before the main camera.
class Global_e141002004 : public Component, public ScreenHelpers<Global_e141002004> {
public:
    static Ref<Camera> camera();

    VQ_EXPOSE(Global_e141002004)
};

}  // namespace vq::app::e141002004
