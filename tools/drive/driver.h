#pragma once

#include <functional>
#include <set>

#include "engine/core/screen.h"
#include "engine/scene/search.h"
#include "tools/drive/device_hand.h"
#include "tools/drive/hand.h"

namespace vq {

/// An object as a command names it: by name, path ("Popup/Btn_Close") or visible text, or by a handle.
struct Target {
    Target(const char* name) : name(name) {}
    Target(String name) : name(std::move(name)) {}
    Target(Ref<Node> node) : node(node) {}
    Target(Node& node) : node(&node) {}

    String name;
    Ref<Node> node;
};

/// A screen of another size than the harness's 1280 × 720, such as a tablet's, for as long as it lives.
class ScreenSize {
public:
    ScreenSize(int width, int height) { Screen::resize(width, height); }
    ~ScreenSize() { Screen::resize(1280, 720); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

/// Plays scenes as a pupil would, on the virtual clock. What cannot be done throws, and says why.
class Driver {
public:
    static constexpr float patience = 120;  ///< seconds that a wait lasts at most, unless it says otherwise
    /// Seconds that a walk holds its gaze still at a menu before it chooses: long enough for any dwell to complete.
    static constexpr float stillSeconds = 6;

    Driver();
    Driver(const Driver&) = delete;

    // Starting. Each returns with its first scene started. The first start of a driver after another driver's in the
    // same process begins as a fresh launch would: the scenes and all that they kept are gone, the application no
    // longer quits, the device lies as it first does, out of any viewer and with no markers, and the screen check knows
    // nothing of earlier checks. Only the storage, the preferences and the settings stay, as on a device.

    /// Scene text, with the templates and assets of the theme, common and these frameworks.
    void scene(const String& text, const List<String>& frameworks = {});
    /// Installs a lesson and launches it as the catalogue would.
    void launch(const String& code);
    /// The same for a lesson folder outside the catalogue: "frameworks/quiz/fixtures/short_quiz".
    void launchFixture(const String& folder);
    /// The whole application, opened by a link if one is given.
    void startApplication(const String& link = "");

    // Time. It stands still once the application has quit.

    /// One frame.
    void step();
    /// At least one frame.
    void wait(float seconds);
    /// Until it is visible.
    void until(const Target& target, float timeout = patience);
    /// Until the control that a tap on it goes to takes touches: a button no longer greyed out, a panel that a
    /// narration no longer locks. What is no control's takes them at once.
    void untilUsable(const Target& target, float timeout = patience);
    void untilHidden(const Target& target, float timeout = patience);
    /// Until that scene is the active one; "Main" is the catalogue.
    void untilScene(const String& name, float timeout = patience);
    void untilQuit(float timeout = patience);
    /// Until no transfer has run for a second: a downloader may rest for most of a second between its requests.
    void untilTransfersRest(float timeout = patience);
    /// `what` finishes the sentence "waited in vain for …".
    void waitFor(const std::function<bool()>& condition, const String& what = "a condition", float timeout = patience);
    bool hasQuit() const;

    // Looking

    /// Also an inactive object. Throws if there is none, or several that are equally visible.
    Ref<Node> find(const Target& target);
    /// Its component, or else the first below it.
    template <class T>
    Ref<T> get(const Target& target) {
        const Ref<Node> node = find(target);
        const Ref<T> found = node->getInChildren<T>(Inactive::Include);
        if (!found) giveUp(node->path() + " has no " + shortTypeName(typeid(T)));
        return found;
    }
    /// The first in all scenes; an active one if there is one.
    template <class T>
    Ref<T> get() {
        Ref<T> found = findComponent<T>();
        if (!found) found = findComponent<T>(Inactive::Include);
        if (!found) giveUp("there is no " + shortTypeName(typeid(T)));
        return found;
    }
    /// Whether any object that it names is visible; false if there is none.
    bool isVisible(const Target& target);
    /// The visible texts on and below it, without tags, a line each.
    String text(const Target& target);
    /// The visible objects, indented, with their texts.
    String tree();
    /// Writes a PNG.
    void shot(const String& file);

    // Touching. Points and moves are screen pixels, y up.

    /// Fails if the control that it belongs to is not usable now: not interactable, or locked by a canvas group.
    void tap(const Target& target);
    /// A tap that the control must ignore, as a test of a step not yet reached: fails if the control is usable, and
    /// touches it all the same, so that what it does with the touch shows.
    void tapUnusable(const Target& target);
    void tapAt(Vec2 point) { hand_.tapAt(point); }
    void holdAt(Vec2 point, float seconds) { hand_.holdAt(point, seconds); }
    /// A press held there; fails, as a tap does, if its control is not usable now.
    void hold(const Target& target, float seconds);
    /// A press that the control must ignore, as `tapUnusable` is a tap.
    void holdUnusable(const Target& target, float seconds);
    void drag(const Target& from, const Target& to);
    /// One press that rests over each stop for its seconds and lets go over the last.
    void dragVia(const Target& from, const std::vector<std::pair<Target, float>>& stops);
    /// The same over screen points.
    void dragViaPoints(const Target& from, const std::vector<std::pair<Vec2, float>>& stops) {
        hand_.dragViaPoints(find(from), stops);
        checkedStep();
    }
    /// Each move starts where the last ended.
    void stroke(const Target& from, const std::vector<Vec2>& moves);
    void strokeAt(Vec2 start, const std::vector<Vec2>& moves) { hand_.strokeAt(start, moves); }
    /// Above 1 the fingers spread.
    void pinch(float factor) { hand_.pinch(factor); }
    /// Two fingers turn about the middle of the screen, counterclockwise.
    void twist(float degrees) { hand_.twist(degrees); }
    /// Two fingers move together.
    void pan(Vec2 offset) { hand_.pan(offset); }
    /// Into the field that has the focus.
    void type(const String& text) { hand_.type(text); }

    // The device

    /// Turns until the object is in the middle of the view; a dwell is the caller's to wait out. When it is there
    /// already, the view turns aside first, so that the gaze moves onto it. One far to the side or behind is turned to
    /// by a short turn first, which tells how far the view goes for a turn of the device.
    void gaze(const Target& target);
    /// Brings the device back level and facing north, where the head rests, as a pupil who looks straight ahead again.
    /// Out of the viewer it then tilts the device until the view is level, as a look that adds up the device's turns
    /// needs: such a look began level however the device was held as its scene began.
    void rest();
    /// After a choice: lets the full time pass with the device held still, and fails if a dwell chooses anything
    /// meanwhile, the chosen again among it. Where the last gaze went onto something and has not chosen it, a glance,
    /// the pupil first looks back to where the head rests (`rest`) and holds still there.
    void holdStill(float seconds);
    /// Degrees to the right and upward.
    void turn(float yaw, float pitch, float roll = 0) {
        device_.turn(yaw, pitch, roll);
        lastGazed_.clear();  // the eyes left what the last gaze went onto
        checkedStep();
    }
    void shake() { device_.shake(); }
    /// "back", "enter", "space", "a", "1"…
    void key(const String& name) {
        device_.key(name);
        checkedStep();
    }
    /// "-" takes all markers away.
    void marker(const String& name) {
        device_.marker(name);
        checkedStep();
    }
    /// In marker widths to the right and away, and degrees clockwise.
    void marker(const String& name, float x, float y, float angle = 0) {
        device_.marker(name, Vec2(x, y), angle);
        checkedStep();
    }

    /// Random play. Returns the seconds that were left when the application quit or the lesson ended, else 0.
    float monkey(unsigned seed, float seconds);

    /// Whether the first step after a quit destroys the scenes and finishes the pending writes; if not, the caller
    /// calls `World::shutDown` when it is ready.
    bool shutsDownOnQuit = true;

    // The screen check

    enum class ScreenChecks { InLessons, Always, Never };
    /// When the screen is checked after each touch, turn, key, marker, wait, random act and choice of a gaze's dwell; a
    /// fault throws.
    /// `InLessons`: while a lesson of the catalogue runs, launched or from the application. The faults known for the
    /// lesson pass.
    ScreenChecks checksScreen = ScreenChecks::InLessons;
    /// Whether the check also wants letters at least `ScreenCheck::smallestLetters` high.
    bool checksLetterSizes = false;
    /// A fault of which the sentence contains `part` is told on the error stream, with the reason, and does not throw.
    void allowScreenFault(const String& part, const String& reason);
    /// Throws if the screen shows a text or button cut at an edge, texts on each other, a button or text half under a
    /// panel, a button over the edge of one, or letters too small to read, and that fault is not allowed.
    void checkScreen();

private:
    /// Adds what is on the screen to the message.
    [[noreturn]] void giveUp(const String& why);
    bool runUntil(const std::function<bool()>& condition, float timeout);

    /// After a step of play, if `checksScreen`.
    void checkedStep();
    /// The point at which a touch reaches the target; fails unless its control is usable, or unusable, as expected.
    Vec2 reachControl(const Target& target, const char* touch, bool usable);
    /// Before each start; see there.
    void beginStart();

    struct AllowedFault {
        String part, reason;
    };
    List<AllowedFault> allowedFaults_;
    std::set<String> toldFaults_;
    bool playsCatalogue_ = false;  ///< a lesson of the catalogue, or the application
    const int64_t number_;         ///< of the drivers made in the process, from 1
    Hand hand_{[this] { step(); }};
    DeviceHand device_{[this] { step(); }};
    String lastGazed_;            // the path of what the last gaze went onto
    int lastGazeChoices_ = 0;     // the count of choices then
    int64_t checkedChoices_ = 0;  // the count of choices when the screen was last checked for one
};

}  // namespace vq
