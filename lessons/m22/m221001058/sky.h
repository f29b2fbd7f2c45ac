#pragma once

#include "engine/engine.h"

namespace vq::app::m221001058 {

/// Turns its object about its own y axis, a full turn every `timeToRotate` seconds, at physics steps.
class Frax_Rotate : public Component {
public:
    float timeToRotate = 2;
    bool isPlanet = true;  ///< turns whenever it is enabled
    bool isCheck = true;
    RoutineHandle coRotate;

    void Func_RotatePlanet();
    void Func_StopRotate();
    void Func_OneRotate();

private:
    void onEnable() override {
        if (isPlanet) Func_RotatePlanet();
    }
    Routine coTurn();

    VQ_EXPOSE(Frax_Rotate, timeToRotate, isPlanet, Func_RotatePlanet, Func_StopRotate, Func_OneRotate)
};

/// The Earth's revolution about the sun and its spin, each started once.
class Frax_EarthRotate : public Component {
public:
    Ref<Frax_Rotate> revolution, rotation;
    bool isRevolution = false, isRotation = false;

    void Func_PlayRevolution();
    void Func_StopRevolution() { revolution->Func_StopRotate(); }
    void Func_ResetRevolution();
    void Func_PlayRotate();
    void Func_StopRotate() { rotation->Func_StopRotate(); }
    void Func_SetRotateSpeed(int num);

    VQ_EXPOSE(Frax_EarthRotate, revolution, rotation, Func_PlayRevolution, Func_StopRevolution, Func_ResetRevolution,
              Func_PlayRotate, Func_StopRotate)
};

/// The trail that draws the ecliptic, drawn anew each time it is shown.
class Frax_EclipticTrail : public Component {
public:
    Ref<TrailRenderer> trail;

private:
    void onDisable() override { trail->clear(); }

    VQ_EXPOSE(Frax_EclipticTrail, trail)
};

/// The constellation of the night sky in the ground view, placed for the chosen month on three nested axes.
class Frax_Constellation : public Component {
public:
    List<Vec3> constellationEularArr;
    List<Ref<Node>> constellationAxises;
    Ref<Node> que_Constellation;
    List<Ref<Image>> imageConstellation;
    List<Shared<Texture>> spriteConstellation;
    List<Ref<Text>> textConstellationArr;
    List<String> stringConstellationArr;
    int index_player = 0;

    Frax_Constellation();
    void Func_StartQuestion(int month);
    void Func_DisableConstellation();
    void Func_SetImage();

    VQ_EXPOSE(Frax_Constellation, constellationAxises, que_Constellation, imageConstellation, spriteConstellation,
              textConstellationArr, stringConstellationArr, Func_DisableConstellation, Func_SetImage)
};

/// Lights up the zodiac constellation that a passing trigger meets.
class Frax_ConstellationColor : public Component {
public:
    List<Shared<Material>> materialArr, materialPictureArr;
    float fadeTime = 0.5f;

    void Func_LightOnOff(bool isOn, int index);

private:
    void onEnable() override;
    void onDisable() override { whiten(); }
    void onDestroy() override { whiten(); }
    void whiten();

    VQ_EXPOSE(Frax_ConstellationColor, materialArr, materialPictureArr, fadeTime)
};

/// The trigger of one zodiac constellation.
class Frax_ConstellationCollider : public Component, public TriggerHandler {
public:
    Ref<Frax_ConstellationColor> constellation;
    int index = 0;

private:
    void onTriggerEnter(Ref<Collider>) override { constellation->Func_LightOnOff(true, index); }
    void onTriggerExit(Ref<Collider>) override { constellation->Func_LightOnOff(false, index); }

    VQ_EXPOSE(Frax_ConstellationCollider, constellation, index)
};

/// The sun's marker swells and follows the sun while a trigger holds it.
class Frax_SetSunEffect : public Component, public TriggerHandler {
public:
    Ref<Node> sunPos;
    float scaleValue = 3.7f;
    float time = 0.5f;

private:
    void onTriggerEnter(Ref<Collider>) override;
    void onTriggerExit(Ref<Collider>) override { reset(); }
    void onDisable() override { reset(); }
    void reset();
    Routine coFollow();

    VQ_EXPOSE(Frax_SetSunEffect, sunPos, scaleValue, time)
};

}  // namespace vq::app::m221001058
