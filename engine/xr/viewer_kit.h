#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/component.h"

namespace vq {

/// Bits of a viewer controller's button set.
struct ControllerButton {
    static constexpr std::uint32_t touchPadClick = 2, system = 4, app = 8, trigger = 64, grip = 128, reserved = 256,
                                   touchPadTouch = 1u << 31;
};

enum class ControllerConnection { Error = -1, Disconnected, Scanning, Connecting, Connected };
enum class ControllerApiStatus { Error = -1, Ok, Unavailable };
enum class Handedness { Error = -1, Right, Left };

struct ControllerState {
    ControllerConnection connection = ControllerConnection::Disconnected;
    ControllerApiStatus apiStatus = ControllerApiStatus::Unavailable;
    Quat orientation;
    Vec3 position;
    Vec3 gyro;
    Vec3 acceleration;
    Vec2 touchPosition;  ///< 0..1 from the pad's top left
    bool recentered = false;
    bool positionalTracking = false;
    std::uint32_t buttons = 0;  ///< held
    std::uint32_t buttonsDown = 0;
    std::uint32_t buttonsUp = 0;
    String error;
    bool charging = false;
    int batteryLevel = 0;
};

/// The viewer's hand controllers and lenses. A phone holder has no controller, so both stay disconnected unless a
/// test writes their state.
struct Viewer {
    /// 0 is the dominant hand, 1 the other.
    static ControllerState& controller(int id);
    static inline Handedness handedness = Handedness::Right;
    /// The address of the default lens profile.
    static inline String profile;
};

/// Marks a collider as something to look at. The lesson's eye ray calls `over` and `out`.
class GazeItem : public Component {
public:
    Event<> onOver, onOut;

    bool isOver() const { return isOver_; }
    void over();
    void out();

private:
    bool isOver_ = false;

    VQ_EXPOSE(GazeItem, onOver, onOut, over, out)
};

/// Turns the viewer's one button (a touch anywhere) and the back key into events.
class ViewerInput : public Component {
public:
    float doubleClickTime = 0.3f;  ///< seconds between two releases
    Event<> onDown, onUp;
    Event<> onClick, onDoubleClick;  ///< one of them follows `onUp`
    Event<> onCancel;

private:
    void update() override;

    float lastRelease_ = -1e9f;

    VQ_EXPOSE(ViewerInput, doubleClickTime, onDown, onUp, onClick, onDoubleClick, onCancel)
};

/// Veils the whole view, both eyes and the interface, in a colour. `co_await fade->fadeOut()` waits for the end.
class CameraFade : public Component, private Drawable {
public:
    Color color = Color(0, 0, 0, 1);
    float duration = 2;  ///< seconds
    bool fadeInOnStart = false;
    Event<> onComplete;

    /// With `withAudio` all sound fades along, until this component is disabled or fades in again.
    Routine fadeOut(bool withAudio = false) { return fade(0, 1, withAudio); }
    Routine fadeIn(bool withAudio = false) { return fade(1, 0, withAudio); }
    bool isFading() const { return isFading_; }

    /// 0 is clear, 1 covered.
    float cover() const { return cover_; }
    void setCover(float cover) { cover_ = clamp01(cover); }

private:
    void start() override;
    void onEnable() override { startDrawing(); }
    void onDisable() override;
    void collectOverlay(OverlayQueue& queue) override;
    Routine fade(float from, float to, bool withAudio);

    DrawList veil_;
    float cover_ = 0;
    bool isFading_ = false;
    bool fadedAudio_ = false;

    VQ_EXPOSE(CameraFade, color, duration, fadeInOnStart, onComplete, cover, setCover)
};

}  // namespace vq
