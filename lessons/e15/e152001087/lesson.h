#pragma once

#include "frameworks/game_manager/game_manager.h"

namespace vq::app::e152001087 {

using namespace game_manager;

enum class ContentStates { INTRO, MODE, MISSION };
enum class CamPos { CAMPOS1, CAMPOS2, CAMPOS3, CAMPOS4 };

class GameManager : public GameManagerOf<ContentStates, state_machine::PrevAndNewLog> {
    VQ_EXPOSE(GameManager)
};

/// The viewer's rig, which glides to the mission's pose when the mission begins.
class VRControl : public Singleton<VRControl, game_manager::VRControl> {
public:
    Ref<Node> CamPos;  ///< the pose of the mission's start

    void MoveCamera_Mission_Start(float duration);

    VQ_EXPOSE(VRControl, CamPos, MoveCamera_Mission_Start)
};

/// A block of the field: a plain base until it gets water or ground, and what may stand on it.
class Block : public Component {
public:
    Ref<Node> block, Base_Water, Base_Ground, Base_Block, Obj_Tree, Obj_Flower, Obj_Grass, Obj_Grass1;
    bool onWater = false, onTree = false, onObj = false, onGround = false, onAnimal = false;

    /// Takes its parts from its children: the things on child 0, the bases on child 1.
    void Setting();
    /// Lets the block take the gaze unless it holds water or a tree on ground, or an animal.
    void isCheck();

private:
    void wake() override { Setting(); }
    void update() override;

    VQ_EXPOSE(Block, Obj_Grass1, onWater, onTree, onObj, onGround, onAnimal)
};

/// The field, the animals, the weather and the places the camera goes to.
class Models : public Singleton<Models> {
public:
    Ref<Node> Block;
    List<Ref<e152001087::Block>> WaterBlocks, TreeBlocks, GrassBlocks, FlowerBlocks;
    Ref<Node> Frog, Hopper, Snake, Eagle, Sun, Wind, Rain, CamBlur;
    Ref<Node> CamPoint1, CamPoint2, CamPoint3, CamPoint4, ZoomPos1;
    Ref<Node> CamPos1, CamPos2, CamPos3, CamPos4;
    CamPos camState = CamPos::CAMPOS1;
    bool ZoomCheck = false;

    void onClickPoint(String name);
    void SetCamPoint(CamPos camstate);
    void SetWaterBlocks();
    void SetTreeBlcoks();
    void SetGrassBlocks();
    void SetFlowerBlocks();

private:
    void wake() override;
    List<Ref<Node>> points() const { return {CamPoint1, CamPoint2, CamPoint3, CamPoint4}; }
    List<Ref<Node>> poses() const { return {CamPos1, CamPos2, CamPos3, CamPos4}; }
    /// Carries the field's canvas with the rig to a camera pose, or leaves it where it stands for the close look.
    void carryCanvas(bool withRig);

    Ref<Node> canvasHome_;  ///< the canvas's parent in the scene
    bool canvasKnown_ = false;
    Vec3 canvasAt_;  ///< where the canvas stands from the start's pose, in that pose's own axes

    VQ_EXPOSE(Models, Block, WaterBlocks, TreeBlocks, GrassBlocks, FlowerBlocks, Frog, Hopper, Snake, Eagle, Sun, Wind,
              Rain, CamBlur, CamPoint1, CamPoint2, CamPoint3, CamPoint4, ZoomPos1, CamPos1, CamPos2, CamPos3, CamPos4)
};

/// The canvas in the scene: the environment menu, the things to place, the two questions and the exit.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> Btn_Menu;
    Ref<Button> Btn_Ground, Btn_Sun, Btn_Wind, Btn_Rain, Btn_Temp;
    bool isSun = false, isWind = false;
    Ref<Node> Btn_Object_Menu, Water_Menu, Plants_Menu;
    Ref<Button> Btn_Water, Btn_Tree, Btn_Grass, Btn_Flower;
    Ref<Node> Btn_Exit;
    bool AnimalStart = false;
    Ref<Node> UI_Quiz_1;
    Ref<Button> Btn_Quiz1, Btn_Quiz2, Btn_Quiz3;
    bool Quiz_answer = false;
    Ref<Button> Btn_Success;
    Ref<Node> UI_Quiz_2;
    List<Ref<Button>> Btn_Quiz2s;
    bool TreeOn = false, GrassOn = false, FlowerOn = false;
    bool Quiz2_1 = false, Quiz2_2 = false, Quiz2_3 = false;
    bool isZoom = false;
    int WaterBlock = 0;

    void onQuiz2BoxCollider(bool on);
    void SetQuize2();
    void ExitClick(String name);
    void ApplicationExit();

private:
    void wake() override;
    void environmentSteps();
    void temperatureQuestion();
    void placing();
    void pyramidQuestion();

    ExitMarkers exitMarkers;

    VQ_EXPOSE(UI_Canvas, Btn_Menu, Btn_Ground, Btn_Sun, Btn_Wind, Btn_Rain, Btn_Temp, Btn_Object_Menu, Water_Menu,
              Plants_Menu, Btn_Water, Btn_Tree, Btn_Grass, Btn_Flower, Btn_Exit, UI_Quiz_1, Btn_Quiz1, Btn_Quiz2,
              Btn_Quiz3, Btn_Success, UI_Quiz_2, Btn_Quiz2s)
};

/// The screen canvas: the title, the choice of how to look, the gauge of the missions and the food pyramid.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, ScreenCanvas> {
public:
    Ref<Node> UI_Gauge;
    Ref<Image> Img_Gauge;
    Ref<Node> UI_Pyramid;
    Ref<Text> Txt_Eagle, Txt_Snake, Txt_Hopper;
    float Happy_Gauge = 0;

    /// The gauge fills to `gauge` (0 to 1) in a second.
    void CheckGauge(float gauge);

    VQ_EXPOSE(UI_Canvas_2D, UI_Gauge, Img_Gauge, UI_Pyramid, Txt_Eagle, Txt_Snake, Txt_Hopper)
};

inline Models& models() { return *Models::Instance(); }
inline UI_Canvas& canvas() { return *UI_Canvas::Instance(); }

}  // namespace vq::app::e152001087
