#pragma once

// The small frame that every grade 3 lesson carries: sounds by name, the click bound with a handler, chained delays
// and the watch over the picture cards. The exit, the single delay and the screenshot are state_lesson's and common's.
#include "common/media/screen_capture.h"
#include "frameworks/state_lesson/exit_controller.h"
#include "frameworks/state_lesson/singleton.h"
#include "frameworks/state_lesson/timer.h"
#include "frameworks/state_machine/state_machine.h"

namespace vq::app::grade3_kit {

using state_lesson::Singleton;

/// The stricter singleton: only one on an active object counts, several are reported, one is made on (or added to) an
/// active object named after the class, and none is given while the application quits.
template <class T, class Base = Component>
using LockedSingleton = UniqueComponent<
    T, SingletonRules{.home = "{path}", .reuseHome = true, .reportSeveral = true, .emptyWhenQuitting = true}, Base>;

/// Finders over the scene.
namespace FindHelper {
/// The first object of that name, inactive ones included.
Ref<Node> FirstObjectByName(StringView objectName);
/// Below each root of the active scene that bears the path's first name, in the roots' order, the object that the rest
/// of the path reaches, through inactive objects too. A leading "/" is dropped.
List<Ref<Node>> FindObjectsByPath(StringView objectPath);
Ref<Node> FindFirstObjectByPath(StringView objectPath);
/// Below `parent`, each name of the path as a child or, where a layout put rows between, as the first descendant of
/// that name. Empty when a name is missing.
Ref<Node> FindPart(const Ref<Node>& parent, StringView path);
}  // namespace FindHelper

/// Components on an object, made when missing.
namespace ObjectExtension {
/// The object's first component of that class; when it has none, a new one added to it.
template <class T>
Ref<T> GetOrAddComponent(const Ref<Node>& object) {
    return object->getOrAdd<T>();
}
/// Removes the object's first component of that class at the frame's end; nothing when it has none.
template <class T>
void RemoveComponent(const Ref<Node>& object) {
    if (const Ref<T> component = object->get<T>()) component->destroyComponent();
}
}  // namespace ObjectExtension

/// Clip lengths, for waiting on an animator's clip.
namespace AnimatorExtension {
/// Seconds of the animator's first clip of that name; 0 without one, or without an animator.
float GetAnimatonLength(const Ref<Animator>& animator, const String& clipName);
}  // namespace AnimatorExtension

/// For containers whose only purpose is to hold panels.
namespace Canvas_UI_Extension {
/// Shows the object exactly while at least one of its direct children has its own flag on, whatever its parents; an
/// object without children is hidden. Deeper descendants do not count.
void ActiveIfAnyChildActive(const Ref<Node>& node);
}  // namespace Canvas_UI_Extension

/// Narrations and effects by the names of their clips, from two lists, each on a source of its own: a narration cuts
/// off the narration before it, an effect the effect before it, and the two sound together.
class SoundManager : public Singleton<SoundManager> {
public:
    enum class SoundType { Narration = 1, Effect = 2 };

    List<Shared<AudioClip>> narrationSounds, effectSounds;
    bool ignoresEmptyNames = false;  ///< an empty name plays nothing and logs nothing
    bool warnsMissing = false;       ///< a missing clip is a warning rather than an error

    /// A name in both lists plays as a narration.
    static void Play(const String& clipName);
    /// The narration at that place of `narrationSounds`; a place outside the list is logged as missing.
    static void Play(int index);
    /// The narration only; an effect plays on.
    static void Stop();
    /// The narration stops, then the clip plays: an effect too is heard alone.
    static void StopAndPlay(const String& clipName) {
        Stop();
        Play(clipName);
    }
    static void StopAndPlay(int index) {
        Stop();
        Play(index);
    }
    /// Each source whose type is in `soundTypes`.
    static void Stop(int soundTypes);
    /// In seconds; 0 for a missing clip.
    static float Length(const String& clipName);
    /// Whether a narration is heard.
    static bool isPlaying();
    /// Plays the clip and runs `then` after its length, whether or not the narration was stopped meanwhile.
    static void WaitNarrationEnd(const String& targetSound, Callback<> then);

protected:
    void wake() override;

private:
    Shared<AudioClip> find(const String& clipName, bool* isNarration) const;
    void logMissing(const String& clipName) const;

    Ref<AudioSource> audioSource, effectPlayer;

    VQ_EXPOSE(SoundManager, narrationSounds, effectSounds, ignoresEmptyNames, warnsMissing)
};

/// A bell, then the narration.
struct NarrationPlayer {
    static constexpr const char* bellSoundClipName = "Sound_90_Bell";
    static void PlayAndBell(const String& clipName);
    /// The narration; with `stopsEffects` the bell too.
    static void Stop(bool stopsEffects = false);
};

/// Binds the click sound to a button or a toggle together with its handler, so that each handled tap is heard.
struct ButtonClickSoundExtension {
    static constexpr const char* ButtonClickSoundClipName = "Sound_90_Button_Click";

    static const Callback<>& buttonSoundPlay();
    /// Clicks only when the toggle is switched on.
    static const Callback<bool>& toggleSoundPlay();

    static void AddListenerAndClickSound(Event<>& onClick, Callback<> call = {});
    static void RemoveListenerAndClickSound(Event<>& onClick, Callback<> call = {});
    /// The toggle's click alone; added twice, it clicks twice, and one removal takes one away.
    static void AddClickSound(Event<bool>& onValueChanged);
    static void RemoveClickSound(Event<bool>& onValueChanged);
    static void AddListenerAndClickSound(Event<bool>& onValueChanged, Callback<bool> call = {});
    static void RemoveListenerAndClickSound(Event<bool>& onValueChanged, Callback<bool> call = {});
};

/// Steps each run after its own delay from the step before, then a completion with the last step's index. Made by
/// `Create`; it belongs to `owner`, with which its pending steps go.
class TimerStream : public Object {
public:
    static Shared<TimerStream> Create(Ref<Component> owner);

    TimerStream& Add(float second, Callback<int> action);
    /// An empty stream completes with 0 at once.
    void Start(Callback<int> onComplete = {});
    /// Steps not yet run never run, nor the completion.
    void Stop();
    bool isRunning() const { return running_; }

private:
    struct TimerStreamData {
        float second = 0;
        Callback<int> action;
    };
    void schedule(int index);
    void runStep(int index, int generation);

    Ref<Component> owner_;
    List<TimerStreamData> actionList;
    Callback<int> onComplete_;
    bool running_ = false;
    int generation_ = 0;
};

/// Seconds counted down to nought on a text, with the callback `TimeOut` when they run out. By default the time falls
/// with every frame, the text is a clock ("mm:ss", or two-digit seconds when `unscale`), and from `alertTime` down the
/// text turns `danger` and each whole second plays `tick`. With `steps` `WholeSeconds` it falls by one second at a
/// time, once a second from when the component started (not from when it was set running), and the tick after it
/// reached nought stops it. A negative `alertTime` leaves the text's colour and the tick alone.
class Countdown : public Component {
public:
    enum class Steps { EveryFrame, WholeSeconds };
    enum class Face {
        Clock,   ///< "00:30", or "30" when `unscale`
        Seconds  ///< "30초"
    };

    float timeSet = 30;
    float alertTime = 10;
    bool unscale = false;
    String danger = "#ff4056";
    Ref<AudioSource> tick;
    Steps steps = Steps::EveryFrame;
    Face face = Face::Clock;
    /// The text it draws on; the first below its object when the scene gives none.
    Ref<Text> timeText;

    float remainingTime = 0;
    bool isActive = false, isPause = false;
    Callback<> TimeOut;

    void Reset();
    void SetActive(bool ison) { isActive = ison; }
    void Pause(bool isP) { isPause = isP; }
    void AddTime(float amount);
    void SetTime(float amount);
    /// Whole seconds left, rounded up.
    int intSec() const { return intSec_; }

protected:
    void wake() override;
    void start() override { started = true; }
    void update() override;

private:
    void count(float seconds);
    void Redraw();
    void setIntSec(int value);

    Color dangerColor;
    int intSec_ = 0;
    float sinceTick = 0;
    bool started = false;

    VQ_EXPOSE(Countdown, timeSet, alertTime, unscale, danger, tick, steps, face, Reset, AddTime, SetTime)
};

/// Watches the picture cards below `ImageTargets` once a frame while `isTracking` is on, and hands each tracked one to
/// the lesson's reaction. A lesson derives its own, of the same name, and overrides `OnTracked`.
class ImageTrackHandler : public Component {
public:
    Ref<Node> ImageTargets;
    bool isTracking = false;
    /// Switched on and off with the watch.
    Ref<TrackingSession> imageTrackerBehaviour;

    void StartTracking();
    void StopTracking();

    /// Stops the session that the controller's card belongs to.
    static void stopTrackerOf(const Ref<PictureTargetController>& controller);

protected:
    /// The lesson's reaction to a tracked card; true ends the watch for this frame.
    virtual bool OnTracked(Ref<PictureTargetController> /*controller*/) { return false; }

private:
    void update() override;

    VQ_EXPOSE(ImageTrackHandler, ImageTargets, isTracking, imageTrackerBehaviour, StartTracking, StopTracking)
};

/// Keeps its object where it stood in the room when `Anchor` was first called, however the device turns after: the
/// camera of the card lessons stays put while the cards move across its picture, and what stands before it would
/// otherwise turn with the device. The camera may still be moved or turned by the lesson, to come nearer or look down.
class StandsInTheRoom : public Component {
public:
    Ref<Node> camera;

    /// From now on it stands still where it stands, as the device is held now; once anchored, it stays so.
    void Anchor();

private:
    void lateUpdate() override;

    bool anchored_ = false;
    Quat heldAtAnchor_;  /// the camera's view in the room
    Vec3 place_;         ///< in the world, at the anchor
    Quat turn_;          ///< in the world, at the anchor

    VQ_EXPOSE(StandsInTheRoom, camera, Anchor)
};

/// Moves its object's parent, with all it holds, under the finger that presses the object, in the plane of the view.
/// On a canvas the parent follows the finger's movement in its own plane, and `released` tells when the finger lets go.
/// A rectangle's lowest and highest corners in the plane of a canvas's root.
std::pair<Vec2, Vec2> spanOnCanvas(UiRect& rect, Node& root);
/// Moves the card the least that puts its rectangle within `low`..`high`, in the plane of the canvas's root.
void moveWithin(Node& card, Node& root, Vec2 low, Vec2 high);

class DragTranslateParent : public Component, public MouseHandler, public DragHandler, public EndDragHandler {
public:
    Event<> released;

private:
    void onMouseDown() override;
    void onMouseDrag() override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& /*event*/) override { released.raise(); }
    /// A card dragged on a canvas follows the finger as far as it stays whole on the screen: let go at the edge, it
    /// would be left half past it.
    static void keepOnCanvas(Node& card, const Ref<Canvas>& canvas);

    Vec3 offset;
    float depth = 0;

    VQ_EXPOSE(DragTranslateParent, released)
};

/// Ends a character's reaction, for the scene's events to call by name: each clears that boolean of `Character`.
class CharacterAnimation : public Component {
public:
    Ref<Animator> Character;

    bool StopTeapotAnimation() { return stop("Teapot"); }
    bool StopDustAnimation() { return stop("Dust"); }
    bool StopLemonAnimation() { return stop("Lemon"); }
    bool StopLightAnimation() { return stop("Light"); }

private:
    bool stop(const String& parameter);

    VQ_EXPOSE(CharacterAnimation, Character, StopTeapotAnimation, StopDustAnimation, StopLemonAnimation,
              StopLightAnimation)
};

/// Starts a reaction of whichever character is shown, the boy before the girl, for the scene's events to call by name.
class MaleCharacterAnimation : public Component {
public:
    Ref<Node> Male_Character, Female_Character;
    Ref<Animator> Male_Character_Ani, Female_Character_Ani;

    bool StartSneezeAnimation() { return fire("Sneeze"); }
    bool StartSurpriseAnimation() { return fire("Surprise"); }
    bool StartPupilAnimation() { return fire("Pupil"); }
    bool StartSpitAnimation() { return fire("Spit"); }

private:
    bool fire(const String& trigger);

    VQ_EXPOSE(MaleCharacterAnimation, Male_Character, Female_Character, Male_Character_Ani, Female_Character_Ani,
              StartSneezeAnimation, StartSurpriseAnimation, StartPupilAnimation, StartSpitAnimation)
};

/// Leaves by the catalogue's rule, with the markers looked up now rather than when the exit controller woke.
void exitByMarkersNow();

}  // namespace vq::app::grade3_kit
