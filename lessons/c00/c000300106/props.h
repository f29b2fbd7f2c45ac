#pragma once

#include "frameworks/event_graph/objects/event_object.h"
#include "lessons/c00/c000300106/lab.h"

/// The laboratory's small components.
namespace vq::app::c000300106 {

/// Switches collisions between its node's layer and listed layers off until the next scene load.
class IgnoreLayerCol_lab : public Component {
public:
    List<int> ignoreLayerNum;
    List<int> defaultLayerList;  ///< the pairs it switched off

private:
    void start() override;
    void onDestroy() override;
    void OnSceneLoaded(String name);
    void restore();

    int ownLayer = 0;
    bool isListening_ = false;

    VQ_EXPOSE(IgnoreLayerCol_lab, ignoreLayerNum)
};

/// Grows a water surface by its first blend shape.
class Frax_WaterBlend : public Component {
public:
    float speed = 50;  ///< weight a second
    float weight = 0;

private:
    void wake() override { skinned = node().get<SkinnedMeshRenderer>(); }
    void onEnable() override { run(grow()); }
    Routine grow();

    Ref<SkinnedMeshRenderer> skinned;

    VQ_EXPOSE(Frax_WaterBlend, speed, weight)
};

/// The desk shows a puddle where the beaker touches it, once, in the first chapter.
class Frax_DeskPourWater : public Component, public CollisionHandler {
    void onCollisionEnter(const Collision& collision) override;

    bool setted = false;

    VQ_EXPOSE(Frax_DeskPourWater)
};

/// Cycles a blur over the view for testing, five levels and off.
class Test_Blur : public InteractOBJ {
public:
    Ref<Text> buttonTXT;
    int blurLv = 0;
    Ref<Image> blurIMG;
    List<Shared<Material>> blurMater;

    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Test_Blur, buttonTXT, blurIMG, blurMater)
};

/// Opens the program popup.
class Btton : public Component {
public:
    void PopupCall();

    VQ_EXPOSE(Btton, PopupCall)
};

/// Keeps facing the player.
class Frax_LocationFace : public Component {
public:
    Ref<Node> player;

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(Frax_LocationFace, player)
};

/// A menu entry of the event graph that changes scene.
class MenuCananvasSubMenu : public event_graph::EventObject {
public:
    String teleportDestination;

    void OnExecute() override;
    void BtnStart();

    VQ_EXPOSE(MenuCananvasSubMenu, teleportDestination, BtnStart)
};

/// Markers for scene data.
class Box_OBJ : public Component {
    VQ_EXPOSE(Box_OBJ)
};
class Manager_OuttroCan : public Component {
    VQ_EXPOSE(Manager_OuttroCan)
};
class Frax_Option_Canvas : public Component {
    VQ_EXPOSE(Frax_Option_Canvas)
};

}  // namespace vq::app::c000300106
