#pragma once

#include "common/flow/sequence.h"
#include "shell/core/singleton_base.h"

namespace vq::app::e152001011 {

/// A well plate with four plant indicators and eight solutions. The pupil picks a dropper, pages through what it
/// holds and taps wells; a well with an indicator and a solution takes their colour from the table.
class Playmanager : public SingletonBase<Playmanager> {
public:
    Ref<Text> MainText;
    Ref<CanvasGroup> TextCanvasGroup;
    int MakerType = 0;
    Ref<Image> btnimage;
    List<String> Textarray;  ///< 0 the opening, 3 the clear mode
    List<Ref<Node>> BeakerLabel, LiquidLabel, LiquidImages;
    List<Shared<Material>> BeakerWatercolor;                                    ///< by indicator number
    List<Shared<Material>> Acidrcolor;                                          ///< by solution number
    List<Shared<Material>> BeatColor, RoseColor, CabbageColor, BlackBeanColor;  ///< by solution, from 0
    Shared<Material> Clear;
    Ref<Node> BeakeractiveState, AcidActivestate;
    Ref<Node> MoveBeakerSpoid, MoveAcidSpoid;
    Ref<Node> BeakerSpoidpos, AcidSpoidpos;
    Ref<Node> LiquidSpoidTransform, AcidSpoidTransform;
    Vec3 LiquidSetPosition, AcidSetPosition;
    Ref<Node> BeakerLiquid, BeakerSpoidLiquid, AcidLiquid, AcidSpoidLiquid;
    Ref<Particles> WaterDropParticle, WaterDropParticle2;
    Ref<Node> LiquidOutlineObj, AcidOutlineObj;
    Ref<Node> Liquidclickobj, acidclickobj;
    Ref<Node> target;
    bool move = false, AcidMove = false;
    bool LiquidActive = false, AcidActive = false;
    int beakerIndex = 1, AcidIndex = 1;
    int Lindex = 0, Aindex = 0;
    Ref<Image> LiquidSourceImage, AcidSourceImage;
    List<Shared<Texture>> LiquidimageArray, AcidimageArray;
    Ref<Node> gLiquidBeforeButton, gLiquidNextButton, gAcidBeforeButton, gAcidNextButton;
    Ref<Node> colortable;
    bool colortableactive = false;
    Shared<AudioClip> buttonSound;
    Ref<AudioSource> ButtonAudio;
    List<Shared<AudioClip>> Naration;  ///< 0 with the opening, 1 at the first pick
    Ref<AudioSource> NarAudio;
    bool NarOnetime = false;
    bool Select = true;                     ///< false while tapped wells are emptied
    List<Ref<MeshRenderer>> meshRenderers;  ///< by well number; 0 unused
    List<int> BeakerList, LiquidList;       ///< the indicator and the solution in each well

    void LiquidObjClick();
    void AcidObjClick();
    void LiquidTray(Ref<Node> well);
    void AcidTray(Ref<Node> well);
    void LiquidNextButton();
    void LiquidBeforeButton();
    void AcidNextButton();
    void AcidBeforeButton();
    void AllClearButton();
    void SelectClearButton();
    void SelectTray(Ref<Node> well);
    void ColorTable();
    void TextCanvasShow(const String& text);
    void SelectText(const String& text);
    void SelectTexthide() { TextCanvasGroup->setAlpha(0); }
    void LiquidSpoidMove(Ref<Node> well);

private:
    void wake() override;
    void start() override { SelectTexthide(); }
    void update() override;

    Routine narrate(int num);
    Routine LiquidDrop(Ref<Node> well);
    Routine AcidDrop(Ref<Node> well);
    Routine AcidDropParticle();
    Routine Mix(int well);
    Routine LiquidNext();
    Routine LiquidBefore();
    Routine AcidNext();
    Routine AcidBefore();
    Routine SelectTimer();
    Routine TextHide();
    void buttonClick();
    void droppersHome();
    void firstPick();
    void pageIndicator();
    void pageSolution(float step);
    /// The well's number, or 0 for a node that is not one of the plate's wells.
    int wellNumber(const Ref<Node>& well) const;
    void paint(int well, Shared<Material> material);
    void fadeIn(Shared<Material> material);

    SequenceSlot current;

    VQ_EXPOSE(Playmanager, MainText, TextCanvasGroup, MakerType, btnimage, Textarray, BeakerLabel, LiquidLabel,
              LiquidImages, BeakerWatercolor, Acidrcolor, BeatColor, RoseColor, CabbageColor, BlackBeanColor, Clear,
              BeakeractiveState, AcidActivestate, MoveBeakerSpoid, MoveAcidSpoid, BeakerSpoidpos, AcidSpoidpos,
              LiquidSpoidTransform, AcidSpoidTransform, LiquidSetPosition, AcidSetPosition, BeakerLiquid,
              BeakerSpoidLiquid, AcidLiquid, AcidSpoidLiquid, WaterDropParticle, WaterDropParticle2, LiquidOutlineObj,
              AcidOutlineObj, Liquidclickobj, acidclickobj, target, move, AcidMove, LiquidActive, AcidActive,
              beakerIndex, AcidIndex, Lindex, Aindex, LiquidSourceImage, LiquidimageArray, AcidSourceImage,
              AcidimageArray, gLiquidBeforeButton, gLiquidNextButton, gAcidBeforeButton, gAcidNextButton, colortable,
              colortableactive, buttonSound, ButtonAudio, Naration, NarAudio, NarOnetime, Select, meshRenderers,
              BeakerList, LiquidList, LiquidObjClick, AcidObjClick, LiquidTray, AcidTray, LiquidNextButton,
              LiquidBeforeButton, AcidNextButton, AcidBeforeButton, AllClearButton, SelectClearButton, SelectTray,
              ColorTable, TextCanvasShow, SelectText, SelectTexthide, LiquidSpoidMove)
};

/// Shows the opening the first time the plate's marker is tracked.
class MarkerTrackingManager : public Component {
public:
    Ref<ImageTarget> MarkerTrackableBehaviour;
    bool Onetime = true;

    void OnTrackingFound() { check(); }
    void OnTrackingLost() { check(); }

private:
    void wake() override;
    void onDestroy() override;
    void OnTrackableStateChanged(TrackingStatus previous, TrackingStatus now);
    void check();

    VQ_EXPOSE(MarkerTrackingManager, MarkerTrackableBehaviour, Onetime, OnTrackingFound, OnTrackingLost)
};

}  // namespace vq::app::e152001011
