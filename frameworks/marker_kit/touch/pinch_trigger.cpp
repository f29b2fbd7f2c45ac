/*
 * Reads the first two touches each frame: it first records where each one lands, then compares
 * their spread with the landing spread until one lifts or is gone. Ending a pinch clears the
 * positions and both flags but leaves isScaleUp, so a repeated direction stays silent in the next
 * pinch.
 */
#include "frameworks/marker_kit/touch/pinch_trigger.h"

namespace vq::app::marker_kit {

namespace {

Vec3 flat(Vec2 point) { return Vec3(point.x, point.y, 0); }

}  // namespace

void PinchTrigger::update() {
    const int count = Input::touchCount();
    if (count == 0) return;
    if (isPrev01 && isPrev02) {
        if (count < 2) {
            // A finger is gone without a last frame of its own: the pinch is over.
            endPinch();
            return;
        }
        const Touch first = Input::touch(0), second = Input::touch(1);
        currPos01 = flat(first.position);
        currPos02 = flat(second.position);
        Scaler();
        // The frame of the lift is still compared first, so its last movement counts.
        if (first.isLifted() || second.isLifted()) endPinch();
        return;
    }
    if (!isPrev01 && Input::touch(0).phase == TouchPhase::Began) {
        logInfo("!isPrev01");
        isPrev01 = true;
        prevPos01 = flat(Input::touch(0).position);
    }
    if (!isPrev02 && count > 1 && Input::touch(1).phase == TouchPhase::Began) {
        logInfo("!isPrev02");
        isPrev02 = true;
        prevPos02 = flat(Input::touch(1).position);
    }
}

void PinchTrigger::endPinch() {
    isPrev01 = isPrev02 = false;
    prevPos01 = prevPos02 = currPos01 = currPos02 = Vec3();
    logInfo("Clear");
}

void PinchTrigger::Scaler() {
    // Squared lengths compare like lengths: 100 pixels at landing and 120 now give 10000 < 14400,
    // a spread.
    const float landed = (prevPos01 - prevPos02).lengthSquared(), now = (currPos01 - currPos02).lengthSquared();
    if (landed == now) return;
    if (now > landed && !isScaleUp) {
        logInfo("Scaler Up");
        isScaleUp = true;
        scaleUp();
    } else if (now < landed && isScaleUp) {
        logInfo("Scaler Down");
        isScaleUp = false;
        scaleDown();
    }
}

}  // namespace vq::app::marker_kit
