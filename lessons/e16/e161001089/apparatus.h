#pragma once

#include "lessons/e16/e161001089/content_states.h"

namespace vq::app::e161001089 {

/// Fills the gas-collecting bottle: the float "_Ani" of its material is the water line that the gas pushes down. It
/// advances in each physics step.
class GasBottle : public Component {
public:
    bool runAni = false;
    float _time = 0;
    float endTime = 0;  ///< the value of "_Ani" at which it ends
    Callback<> finishListener;
    float addValue = 0.001f;  ///< a physics step

    void RunAni(float _endTime, Callback<> callback);
    void StopAni();
    void setFill(float value);

private:
    void wake() override { setFill(0); }
    void physicsStep() override;

    VQ_EXPOSE(GasBottle, addValue, StopAni)
};

/// Grows the glow of the incense stick in oxygen, or shrinks it until it dies in carbon dioxide, in physics steps.
class Candle : public Component {
public:
    bool runUp = false, runDown = false;
    float _time = 0;
    float endTime = 0;
    Callback<> finishListener;
    float addValue = 0.005f;  ///< a physics step

    void InitCandle();
    void RunAni(bool isRunUp, Callback<> callback);
    void StopAni();

private:
    void start() override { prepareParticles(); }
    void physicsStep() override;
    void prepareParticles();

    Ref<Particles> particleSystem;

    VQ_EXPOSE(Candle, addValue, InitCandle, StopAni)
};

/// The limewater in the bottle: it turns from clear to milky and its waves rise.
class LimeWater : public Component {
public:
    bool runAni = false;
    float _time = 0;
    float endTime = 0;
    Callback<> finishListener;
    float addValue = 0.003f;      ///< a physics step
    Shared<Material> waterColor;  ///< its renderer's own material, unless the scene gives one
    Color waterStartColor{0, 1, 1, 30 / 255.0f};
    Color waterEndColor{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 30 / 255.0f};

    void InitValue();
    void RunAni(Callback<> callback);
    void StopAni();

private:
    void wake() override { water(); }
    void start() override { InitValue(); }
    Shared<Material> water();
    void physicsStep() override;

    Shared<Material> ownMaterial() const;

    float clouding = 0;  ///< how far the colour has gone from the start to the end
    VQ_EXPOSE(LimeWater, addValue, waterColor, waterStartColor, waterEndColor, InitValue, StopAni)
};

/// The white paper that the pupil drags down behind the bottle. It reports once, when it has come low enough.
class Paper : public Component, public MouseHandler {
public:
    enum class Block_State { None, Stay, Move };

    Block_State blockState = Block_State::None;
    Callback<> finishListener;

    void InitPaper();
    void RunPaper(Callback<> callback);

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

private:
    void start() override;

    Vec3 offset;

    VQ_EXPOSE(Paper, InitPaper)
};

/// Slides a screen element down and lets it jump back to the top, over and over.
class Drag : public Component {
public:
    float Speed = 1;  ///< units a second
    float MaxPosition = 230, MinPosition = -230;

private:
    void start() override { rectTransform = node().get<UiRect>(); }
    void update() override;

    Ref<UiRect> rectTransform;

    VQ_EXPOSE(Drag, Speed, MaxPosition, MinPosition)
};

}  // namespace vq::app::e161001089
