/*
 * Moves the lesson's props. The gas level, the candle glow and the limewater share one pattern:
 * RunAni stores a listener and zeroes _time, physicsStep adds addValue until a limit is passed,
 * and finishRun stops the run and calls the listener. Speed therefore depends on the number of
 * physics steps. The paper instead follows the pointer and reports when it is low enough, and a
 * screen element loops by frame time.
 */
#include "lessons/e16/e161001089/ui_canvas.h"

namespace vq::app::e161001089 {

namespace {

String textOf(const Callback<>& callback) { return callback ? "Callback" : "null"; }

/// The end of a run: logs it, stops, and calls back what waited for it.
template <class Run>
void finishRun(Run& run, bool logsNone = false) {
    logInfo("End " + textOf(run.finishListener));
    // Copied first because StopAni empties finishListener. The call comes last, so a listener may
    // start a new run without the stop cancelling it.
    const Callback<> listener = run.finishListener;
    run.StopAni();
    if (!listener) {
        if (logsNone) logInfo("End callBack null");
        return;
    }
    logInfo("End callBack");
    listener();
}

}  // namespace

void GasBottle::RunAni(float _endTime, Callback<> callback) {
    runAni = true;
    _time = 0;
    endTime = _endTime;
    finishListener = callback;
}

// Drops the listener uncalled and leaves "_Ani" at the level reached.
void GasBottle::StopAni() {
    logInfo("End StopAni");
    _time = 0;
    runAni = false;
    finishListener = {};
}

void GasBottle::setFill(float value) { node().get<Renderer>()->sharedMaterial()->setFloat("_Ani", value); }

void GasBottle::physicsStep() {
    if (!runAni) return;
    _time += addValue;
    setFill(_time + 0.2f);
    // The level starts at 0.2, so with an endTime of 0.7 and addValue at 0.001 the run takes about
    // 500 steps.
    if (endTime < _time + 0.2f) finishRun(*this);
}

void Candle::prepareParticles() {
    particleSystem = node().get<Particles>();
    // The glow stands as a flame: twice as tall as it is wide.
    if (particleSystem) particleSystem->sizeAxes = Vec2(0.4f, 0.8f);
}

void Candle::InitCandle() {
    prepareParticles();
    node().setLocalScale(Vec3(2.39f, 1.78f, 1.5f));
}

void Candle::RunAni(bool isRunUp, Callback<> callback) {
    runUp = isRunUp;
    runDown = !isRunUp;
    _time = 0;
    finishListener = callback;
}

void Candle::StopAni() {
    logInfo("End StopAni");
    _time = 0;
    runUp = runDown = false;
    finishListener = {};
}

void Candle::physicsStep() {
    if (runUp) {
        _time += addValue * 1.5f;
        // Grows from the scale that InitCandle sets; at the limit of 1.6 it is about (3.51, 3.38,
        // 3.1).
        node().setLocalScale(Vec3(0.7f * _time + 2.39f, _time + 1.78f, _time + 1.5f));
        if (_time > 1.6f) finishRun(*this, true);
    }
    // Checked after the growing branch, so a shrinking run started by that branch's listener takes
    // its first step at once.
    if (runDown) {
        _time += addValue;
        logInfo("runDown : {0}", _time);
        node().setLocalScale(Vec3(2.39f - _time, 1.78f - 0.7f * _time, 1.5f - 0.7f * _time));
        if (double(_time) > 1.8) {
            // At 1.8 the scale is still about (0.59, 0.52, 0.24), so the rest vanishes here,
            // before the listener runs.
            node().setLocalScale(Vec3::zero);
            finishRun(*this, true);
        }
    }
}

Shared<Material> LimeWater::water() {
    // It may be reset before its object has first been shown, and so before it woke.
    if (!waterColor) waterColor = ownMaterial();
    return waterColor;
}

Shared<Material> LimeWater::ownMaterial() const { return node().get<Renderer>()->sharedMaterial(); }

void LimeWater::InitValue() {
    water()->setColor(waterStartColor);
    water()->setColor("_WaterColor", waterStartColor);
    // Waves go to the renderer's own material, colours to water(), which may be another one if the
    // scene gives it.
    ownMaterial()->setFloat("_WaveHeight", -1);
}

void LimeWater::RunAni(Callback<> callback) {
    logInfo("::: " + water()->name());
    logInfo("::: " + water()->shader());
    logInfo("::: {0}", water()->getFloat("_WaveSpeed"));
    InitValue();
    tween::kill(this);
    // From clear to milky in 20 seconds, easing out.
    tween::number(
        this, [this] { return clouding; },
        [this](float share) {
            clouding = share;
            water()->setColor(lerp(waterStartColor, waterEndColor, share));
        },
        1, 20);
    _time = 0;
    runAni = true;
    node().show();
    finishListener = callback;
}

void LimeWater::StopAni() {
    logInfo("End StopAni");
    _time = 0;
    runAni = false;
    finishListener = {};
}

void LimeWater::physicsStep() {
    // Stands before the runAni check because StopAni does not end the colour tween, which can
    // outlast the waves.
    water()->setColor("_WaterColor", water()->color());
    if (!runAni) return;
    logInfo("::: {0}", water()->color());
    _time += addValue;
    ownMaterial()->setFloat("_WaveHeight", _time * 2.3f);
    // With addValue at 0.003 this takes about 267 steps, and the waves end near 1.84.
    if (double(_time) > 0.8) finishRun(*this);
}

void Paper::start() {
    blockState = Block_State::None;
    InitPaper();
}

// None makes the paper ignore the pointer until RunPaper is called.
void Paper::InitPaper() {
    blockState = Block_State::None;
    finishListener = {};
    node().setLocalPosition(Vec3(0, 11, 0));
}

void Paper::RunPaper(Callback<> callback) {
    finishListener = callback;
    blockState = Block_State::Stay;
}

void Paper::onMouseDown() {
    if (blockState == Block_State::None) return;
    blockState = Block_State::Stay;
    // Keeps the grabbed point under the pointer: grabbed at 4 with the paper at 11, the offset is
    // 7, and dragging to -1.5 puts it at 5.5. onMouseDrag must pass the same 19.
    offset = node().localPosition() - pointerInWorld(19);
}

void Paper::onMouseDrag() {
    if (blockState == Block_State::None) return;
    blockState = Block_State::Move;
    ui().Img_Hand->hide();
    const Vec3 point = pointerInWorld(19) + offset;
    node().setLocalPosition(Vec3(0, point.y, 0));
    if (node().localPosition().y >= 6 || !finishListener) return;
    logInfo("End callBack");
    const Callback<> listener = finishListener;
    // Emptied before the call, so later drags report nothing and the listener may set a new one.
    finishListener = {};
    listener();
}

void Paper::onMouseUp() {
    if (blockState != Block_State::None) blockState = Block_State::Stay;
}

void Drag::update() {
    float y = rectTransform->anchoredPosition().y - Speed * Time::delta();
    // The overshoot is dropped, and x is held at 380 each frame.
    if (y < MinPosition) y = MaxPosition;
    rectTransform->setAnchoredPosition(Vec2(380, y));
}

}  // namespace vq::app::e161001089
