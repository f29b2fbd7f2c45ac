#pragma once

#include "frameworks/phase_scene/camera_moves.h"
#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e162001053 {

using namespace phase_scene;

class e162001053_EnergyCollectionVR;

// clang-format off
enum class eSubscene {
    Phase_MainMenu, Phase_SubMenu, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase_Opening, Phase_Ending, Max,
};
// clang-format on
/// Energy type k is searched in phase k + 2.
enum class eEnergyType { Themal, Chemical, Eletric, Light, Kinetic, Potential, Max, Unknown };

/// On every thing that can be picked: its energy, its pick targets, its glow and its O and X marks.
class PelzoSceneScience28_ObjSetting : public Component {
public:
    int IntType = 0;
    Ref<vq::Collider> Collider, SubCollider;
    Ref<Highlight> highlighter;
    List<Ref<Node>> OX_Object{{}, {}};  ///< right, wrong

    void On_Object() { setPickable(true); }
    void Off_Object() { setPickable(false); }
    /// Shows the right or the wrong mark, and takes it out of picking.
    void Off_Object(bool b);
    void Off_OX() { hide(OX_Object); }

private:
    void setPickable(bool pickable);

    VQ_EXPOSE(PelzoSceneScience28_ObjSetting, IntType, Collider, SubCollider, highlighter, OX_Object, On_Object, Off_OX)
};

/// Fits its object to a screen narrower than 1920 pixels, once.
class PelzoSceneScience28_RobotScaler : public Component {
    void wake() override;

    VQ_EXPOSE(PelzoSceneScience28_RobotScaler)
};

/// In 3D mode lifts its object off the ground as far as its foot must rise to stand above the menu along the screen's
/// foot, which on a small or a 4:3 tablet takes two rows, and makes it smaller, so that its top stays where it stood
/// on the ground, below what stands behind it; in the viewer, or where the menu leaves it room, it stands on the
/// ground at its size.
class RobotOverTheMenu : public Component {
public:
    Ref<Node> menu;
    float height = 1;  ///< from its foot to its top, at its size in the scene

private:
    void lateUpdate() override;
    std::optional<Vec3> _ground, _size;  ///< its place and its scale as the scene set them

    VQ_EXPOSE(RobotOverTheMenu, menu, height)
};

/// The town, its things by energy, the judging of picks, the message boxes, the light bars and the energy menu.
class NCommon : public PelzoSceneVR<e162001053_EnergyCollectionVR>::NCommonBase {
public:
    bool IsAllFind = false;
    bool OneTime = false;  ///< the energy menu has told its first narration
    eEnergyType CurrentFindEnergy = eEnergyType::Themal;
    int Lightindex = 0;  ///< energies found, and the bar that fills now
    int index = -1;      ///< the energy to show as found in the menu
    int MessageBoxIndex = 0;

    Ref<Node> World, PickingObjects, Robot;
    Ref<Animator> RobotAnimator, HmkAni;
    Ref<Node> CameraObject, Camera;
    Ref<PelzoSceneScience28_CameraMove> MessageBoxTM;
    Ref<Highlight> WomanHighlighter, WomanHairHighlighter;
    List<Ref<Highlight>> BoyHighlighter;
    List<Ref<Node>> Objects1, Objects2, Objects3, Objects4, Objects5, Objects6;
    List<Ref<PelzoSceneScience28_ObjSetting>> ObjectSetter1, ObjectSetter2, ObjectSetter3, ObjectSetter4, ObjectSetter5,
        ObjectSetter6;
    List<Ref<Node>> MessageBox;
    Ref<Node> Right_MessageBox, Rethink_MessageBox;
    Ref<Text> Right_Text, Right_Text2;
    List<Ref<Node>> SelectUI, Buttons, ImageSelectUI, ImageButtons;
    Color LightColor = Color(1, 0.85f, 0.2f, 1);
    List<Shared<Material>> LightBars;
    List<Ref<Animator>> LightBarAnimators;

    void Initialize(Ref<PhasedScene> scene) override;
    void Reset() override;
    void Setting_MessageBox(eSubscene Type);
    void SettingObject(eSubscene subscene) { Setting_MessageBox(subscene); }
    void OnObjectCol(eSubscene subscene);
    void AllOffObjectCol();
    void OnFoundObject(Ref<Node> go, List<bool>& bchecks);
    bool isCheckedObject(Ref<Node> go, const List<bool>& bchecks) const;
    void OnOff_Object(eEnergyType energyType, int Index, bool b);
    void OnAllOff_Object(eEnergyType energyType, bool b);
    void RightObject_MessageBox(int index);
    void ResetMessageBox();
    void All_Find_Object(bool b, eSubscene Type);
    void SelectedUI();
    void ResetUIButtons(bool active);
    void OnLight() { ++Lightindex; }
    int ChangePhaseNum();
    void ChangeRobotState(const String& Trigger) { RobotAnimator->setTrigger(Trigger); }
    void CameraSetting(Vec3 Pos, float fRotX, float fRotY);
    void ResetCamera() { CameraObject->setPosition({0, 1, 0}); }

    bool ExistEnergyType(Ref<Node> go, eEnergyType energyType) const { return GetObjectIndex(go, energyType) >= 0; }
    int GetObjectIndex(Ref<Node> go, eEnergyType energyType) const;
    int GetObjectCount(eEnergyType energyType) const;
    static eEnergyType GetEnergyType(int IntType);
    Ref<PelzoSceneScience28_ObjSetting> GetObjSetting(eEnergyType energyType, int index) const;

private:
    const List<Ref<Node>>* objectsOf(eEnergyType energyType) const;
    const List<Ref<PelzoSceneScience28_ObjSetting>>* settersOf(eEnergyType energyType) const;
    void darkenBars();

    VQ_EXPOSE(NCommon, World, PickingObjects, Robot, HmkAni, CameraObject, Camera, MessageBoxTM, WomanHighlighter,
              WomanHairHighlighter, BoyHighlighter, Objects1, Objects2, Objects3, Objects4, Objects5, Objects6,
              MessageBox, Right_MessageBox, Rethink_MessageBox, SelectUI, Buttons, ImageSelectUI, ImageButtons,
              LightColor, LightBars, LightBarAnimators)
};

class NPhase : public PelzoSceneVR<e162001053_EnergyCollectionVR>::NPhaseBase {
public:
    eSubscene SubsceneType{};
    List<bool> Checks;
    bool _Success = false;

    int PhaseIndex() const override { return std::min(int(SubsceneType), 8); }
    void Initialize(Ref<PhasedScene> scene) override;
    Ref<NCommon> Common() const;
    void InitChecks(int index);
    void FindObject(Ref<Node> go);

protected:
    /// Stands the phase menu below the eyes' rest as the phase leaves them, turned to them: the pupil looks down to
    /// reach it, and it keeps clear of the line of sight, of the boards that stand round it and of the target that
    /// was just chosen there.
    void PlaceMainMenu();
};

class NPhase_MainMenu : public NPhase {
    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase_MainMenu)
};

/// The six energies to choose from.
class NPhase_SubMenu : public NPhase {
public:
    Ref<PelzoSceneScience28_CameraMove> MessageBoxTM;  ///< carries the menu's panel

private:
    Task<> Activate() override;
    Task<> UpdateAsync() override;

    VQ_EXPOSE(NPhase_SubMenu, MessageBoxTM)
};

/// A timeline over the town: the opening leads to the energy menu, the ending offers its exit box.
class NPhase_Framing : public NPhase {
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    bool isEnding() const { return SubsceneType == eSubscene::Phase_Ending; }

    Ref<Director> playableDirector;
    Ref<Node> ExitBox;  ///< the ending's
    /// Name tags that stand elsewhere while this timeline looks over the whole town, where the figures crowd at its
    /// edge: each moves by its offset and takes its scale, and goes back to the searches' place on leaving.
    List<Ref<SkinnedMeshRenderer>> Tags;
    List<Vec3> TagOffsets;
    List<float> TagScales;

    VQ_EXPOSE(NPhase_Framing, playableDirector, ExitBox, Tags, TagOffsets, TagScales)

private:
    struct TagPlace {
        Vec3 offset;
        float scale = 1;
    };
    List<TagPlace> searchPlaces_;  ///< the tags' own, while this timeline has moved them
};

/// The search of one energy: the robot introduces it, the pupil gazes at things until all of them are found.
class NEnergyPhase : public NPhase {
public:
    void Reset() override;

private:
    void Initialize(Ref<PhasedScene> scene) override;
    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;
    int number() const { return int(SubsceneType) - 1; }
    bool isChemical() const { return SubsceneType == eSubscene::Phase2; }
    bool isDevices() const { return SubsceneType == eSubscene::Phase3 || SubsceneType == eSubscene::Phase4; }
    bool isOutdoors() const { return SubsceneType == eSubscene::Phase5 || SubsceneType == eSubscene::Phase6; }

    List<Ref<Node>> ActiveObject, Girl, PointLight;
    Ref<Node> Boy, Music_Note, StandBoy, RunBoy, Hmk;

    VQ_EXPOSE(NEnergyPhase, ActiveObject, Girl, PointLight, Boy, Music_Note, StandBoy, RunBoy, Hmk)
};

/// Where heat, chemical, electric, light, kinetic and potential energy are used in a town, found by gaze.
class e162001053_EnergyCollectionVR : public VrLesson<e162001053_EnergyCollectionVR> {
public:
    Ref<NCommon> Common;

    using VrScene::ChangePhase;
    /// Every change of the lesson; it marks no phase button.
    Task<> ChangePhase(int phase, bool force = false, bool fadeInOut = true) override;
    void OnEvent_3DPicking(Ref<Node> go) override;
    void OnObjectCol(int Index);
    void OffObjectCol() { Common->AllOffObjectCol(); }
    void EndAndAllFind();

private:
    List<Ref<Phase>> phaseList() override {
        return {Phase_Main, Phase_Sub, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase_Opening, Phase_Ending};
    }

    Ref<NPhase_MainMenu> Phase_Main;
    Ref<NPhase_SubMenu> Phase_Sub;
    Ref<NEnergyPhase> Phase1, Phase2, Phase3, Phase4, Phase5, Phase6;
    Ref<NPhase_Framing> Phase_Opening, Phase_Ending;

    VQ_EXPOSE(e162001053_EnergyCollectionVR, Common, Phase_Main, Phase_Sub, Phase1, Phase2, Phase3, Phase4, Phase5,
              Phase6, Phase_Opening, Phase_Ending, OnObjectCol, OffObjectCol, EndAndAllFind)
};

}  // namespace vq::app::e162001053
