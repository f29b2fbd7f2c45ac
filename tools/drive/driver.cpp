#include "tools/drive/driver.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/sensors.h"
#include "engine/net/http_request.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/running_lesson.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/seekable_content.h"
#include "engine/ui/selectable.h"
#include "engine/xr/desk.h"
#include "engine/xr/gaze_onset.h"
#include "engine/xr/stereo.h"
#include "tools/drive/known_screen_faults.h"
#include "tools/drive/launcher.h"
#include "tools/drive/monkey.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/still_gaze.h"

namespace vq {
namespace {

constexpr int framesPerSecond = 60;
constexpr int linesInMessage = 80;
constexpr float fullyOpaque = 0.99f;
constexpr float levelView = 0.3f;  // degrees off the horizon that a pupil holding the view level still sees as level

using Nodes = List<Ref<Node>>;

/// One for the process, as the gaze's choices are; it begins again with each scene or lesson that a driver starts.
StillGaze& stillGaze() {
    static StillGaze watch;
    return watch;
}

/// The drivers made in the process, and the number of the last that started anything.
int64_t driversMade = 0;
int64_t lastStarted = 0;

/// Those of the faults that neither the caller allows nor the list of known faults has for the lesson. Each part that
/// lets one pass is told once, with its reason.
template <class Allowed>
List<String> unknownFaults(const List<String>& found, const Allowed& allowedFaults, std::set<String>& told) {
    List<String> faults;
    for (const String& fault : found) {
        const auto allowed = [&](const String& part, const String& reason) {
            if (!contains(fault, part)) return false;
            if (told.insert(part).second) std::cerr << "known screen fault, " << reason << ": " << fault << '\n';
            return true;
        };
        bool known = false;
        for (const auto& given : allowedFaults) known = known || allowed(given.part, given.reason);
        for (const KnownScreenFault& listed : knownScreenFaults()) {
            if (!known && RunningLesson::code() == listed.lesson && *listed.part)
                known = allowed(listed.part, listed.reason);
        }
        if (!known) faults.add(fault);
    }
    return faults;
}

/// Degrees above the horizon that the main camera looks, if there is one.
std::optional<float> viewPitch() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    const Vec3 forward = camera->node().forward();
    return toDegrees(std::atan2(forward.y, std::hypot(forward.x, forward.z)));
}

long framesIn(float seconds) { return std::max(std::lround(seconds * framesPerSecond), 1L); }

/// A path may start anywhere, or with "/" at a root.
bool answersTo(const Node& node, StringView path) {
    if (!path.ends_with(node.name())) return false;
    path.remove_suffix(node.name().size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    const Node* parent = node.parentPointer();
    return path.empty() ? !parent : parent && answersTo(*parent, path);
}

void gatherNamed(Node& node, StringView path, Nodes& found) {
    if (answersTo(node, path)) found.add(&node);
    for (Node* child : node.childPointers()) gatherNamed(*child, path, found);
}

bool isSeen(Ref<Node> node) { return node->activeInHierarchy() && Sight::isVisible(*node); }

/// The objects that fit best: visible ones by name, by their whole text, hidden ones by name, then by a part of a text.
Nodes candidatesFor(const Target& target) {
    if (target.name.empty()) return target.node ? Nodes{target.node} : Nodes();
    Nodes named;
    for (Node* root : World::rootPointers()) {
        if (!root->isTemplate()) gatherNamed(*root, target.name, named);
    }
    if (const Nodes visible = named.where(isSeen); !visible.empty()) return visible;
    if (const Nodes showing = Sight::findByText(target.name); !showing.empty()) return showing;
    const Nodes active = named.where([](Ref<Node> node) { return node->activeInHierarchy(); });
    if (!active.empty()) return active;
    return named.empty() ? Nodes(Sight::findByPartOfText(target.name)) : named;
}

String nameOf(const Target& target) {
    if (!target.name.empty()) return '"' + target.name + '"';
    return target.node ? target.node->path() : "an object that is gone";
}

/// Why the control that a touch on the node goes to would ignore it now, as a button greyed out, or locked with its
/// panel while a narration plays; empty if it would take it, or the node is no control's.
String whyUnusable(Node& node) {
    const Ref<Selectable> control = node.getInParent<Selectable>(Inactive::Include);
    if (!control || !control->isLive()) return {};
    // A handler of its own on the way up takes the touch before the control does.
    const Ref<Node> receiver = Pointer::findHandler<PointerClickHandler>(&node);
    if (receiver && receiver != &control->node() && Pointer::isWithin(receiver, &control->node())) return {};
    const Selectable& kind = *control;
    const String what = control->node().path() + " (" + shortTypeName(typeid(kind)) + ")";
    if (!control->interactable) return what + " is not interactable";
    for (Ref<Node> at = &control->node(); at; at = at->parent()) {
        const Ref<CanvasGroup> group = at->get<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return what + " is locked by the canvas group on " + at->path();
        if (group->ignoreParentGroups) break;
    }
    return {};
}

}  // namespace

Driver::Driver() : number_(++driversMade) { checkedChoices_ = GazeOnset::choices(); }

void Driver::beginStart() {
    const int64_t before = std::exchange(lastStarted, number_);
    if (before == 0 || before == number_) return;
    // Another driver played here before: what it left goes as it would when its process ended.
    if (!Application::isQuitting()) World::shutDown();
    Application::setQuitState(false, false);
    ScreenCheck::forget();
    checkedChoices_ = GazeOnset::choices();
}

void Driver::scene(const String& text, const List<String>& frameworks) {
    beginStart();
    Launcher::sceneText(text, frameworks);
    stillGaze().restart();
}
void Driver::launch(const String& code) {
    beginStart();
    playsCatalogue_ = true;
    Launcher::lesson(code);
    stillGaze().restart();
}
void Driver::launchFixture(const String& folder) {
    beginStart();
    Launcher::fixture(folder);
    stillGaze().restart();
}

void Driver::startApplication(const String& link) {
    beginStart();
    playsCatalogue_ = true;
    if (!link.empty()) DeepLink::deliver(link);
    Launcher::application();
    stillGaze().restart();
}

void Driver::step() {
    if (!hasQuit()) {
        ScreenCheck::noteFrame();
        World::runFrame(1.0 / framesPerSecond);
        stillGaze().frame();
    }
    if (hasQuit() && shutsDownOnQuit && !Application::isQuitting()) World::shutDown();
    // A dwell that chooses is the pupil's act as much as a tap: the screen is checked as it leaves it, so that the next
    // check knows what was showing when it began to change.
    if (const int64_t choices = GazeOnset::choices(); choices != checkedChoices_) {
        checkedChoices_ = choices;
        checkedStep();
    }
}

bool Driver::hasQuit() const { return Application::isQuitRequested(); }

void Driver::wait(float seconds) {
    for (long frame = framesIn(seconds); frame > 0 && !Application::isQuitting(); --frame) step();
    checkedStep();
}

bool Driver::runUntil(const std::function<bool()>& condition, float timeout) {
    for (long frame = framesIn(timeout); !condition(); --frame) {
        if (frame == 0 || hasQuit()) return false;
        step();
    }
    return true;
}

void Driver::waitFor(const std::function<bool()>& condition, const String& what, float timeout) {
    if (!runUntil(condition, timeout)) giveUp("waited in vain for " + what);
}

void Driver::untilTransfersRest(float timeout) {
    // In steps of a tenth of a second, as the every-lesson test has always waited, so that a lesson's first screen is
    // taken at the same moment of its opening on each start.
    float waited = 0;
    for (float quiet = 0; quiet < 1; quiet = HttpRequest::running() ? 0 : quiet + 0.1f) {
        if (waited >= timeout) giveUp("waited in vain for the transfers to rest");
        wait(0.1f);
        waited += 0.1f;
    }
}

void Driver::until(const Target& target, float timeout) {
    // Something that is still fading in is not there yet: it counts once it is opaque, or no longer grows clearer.
    std::optional<float> lastOpacity;
    const auto isThere = [&] {
        const Nodes seen = isVisible(target) ? candidatesFor(target).where(isSeen) : Nodes();
        float opacity = 0;
        for (Ref<Node> node : seen) opacity = std::max(opacity, Sight::opacity(*node));
        const bool settled = !seen.empty() && (opacity >= fullyOpaque || (lastOpacity && opacity <= *lastOpacity));
        lastOpacity = seen.empty() ? std::optional<float>() : opacity;
        return settled;
    };
    if (runUntil(isThere, timeout)) {
        find(target);  // refuses an ambiguous name
        return checkedStep();
    }
    String why = "waited in vain for " + nameOf(target);
    for (Ref<Node> node : candidatesFor(target)) why += "; " + node->path() + ' ' + Sight::whyHidden(*node);
    giveUp(why);
}

void Driver::untilHidden(const Target& target, float timeout) {
    waitFor([&] { return !isVisible(target); }, nameOf(target) + " to go", timeout);
}

void Driver::untilScene(const String& name, float timeout) {
    waitFor([&] { return Scenes::activeName() == name; }, "the scene " + name, timeout);
}

void Driver::untilQuit(float timeout) {
    waitFor([&] { return hasQuit(); }, "the application to quit", timeout);
}

Ref<Node> Driver::find(const Target& target) {
    Sight::lookAgain();
    Nodes found = candidatesFor(target);
    // A list that reuses its rows has children only for those near the view: it is scrolled through for the rest.
    for (const Ref<SeekableContent>& list : findComponents<SeekableContent>()) {
        if (!found.empty() || target.name.empty()) break;
        list->seekThroughContent([&] {
            Sight::lookAgain();
            found = candidatesFor(target);
            return !found.empty();
        });
    }
    if (found.empty()) giveUp("cannot find " + nameOf(target));
    if (found.size() == 1) return found.first();
    String why = nameOf(target) + " is ambiguous:";
    for (Ref<Node> node : found) why += "\n  " + node->path() + ' ' + Sight::whyHidden(*node);
    throw OutOfReach(why);
}

void Driver::giveUp(const String& why) {
    if (hasQuit()) throw OutOfReach(why + ": the application has quit");
    List<String> lines = split(tree(), "\n");
    if (lines.size() > linesInMessage) {
        lines.resize(linesInMessage);
        lines.add("…");
    }
    throw OutOfReach(formatText("{0}\nAt {1:F1} s the scene \"{2}\" shows:\n{3}", why, Time::unscaledNow(),
                                Scenes::activeName(), join(lines, "\n")));
}

bool Driver::isVisible(const Target& target) {
    Sight::lookAgain();
    return candidatesFor(target).any(isSeen);
}

String Driver::text(const Target& target) { return Sight::text(*find(target)); }

String Driver::tree() {
    Sight::lookAgain();
    return Sight::tree();
}
void Driver::shot(const String& file) { Files::writeText(file, Display::screenshot().encodePng()); }

Vec2 Driver::reachControl(const Target& target, const char* touch, bool usable) {
    const Ref<Node> node = find(target);
    const Vec2 point = hand_.reach(node);
    // A pupil's touch on a control that ignores it does nothing: a test that goes on as if it had would pass in vain.
    const String why = whyUnusable(*node);
    if (usable && !why.empty()) giveUp(String("cannot ") + touch + " " + nameOf(target) + ": " + why);
    if (!usable && why.empty())
        giveUp(String("cannot ") + touch + " " + nameOf(target) + " as unusable: it takes touches");
    return point;
}

void Driver::tap(const Target& target) {
    hand_.tapAt(reachControl(target, "tap", true));
    checkedStep();
}

void Driver::tapUnusable(const Target& target) {
    hand_.tapAt(reachControl(target, "tap", false));
    checkedStep();
}

void Driver::untilUsable(const Target& target, float timeout) {
    // Shown, with nothing over it (as a panel's blocker while the panel grows in), and taking touches. A control in a
    // list may lie scrolled away: a touch scrolls to it first.
    const auto usable = [&]() -> bool {
        Sight::lookAgain();
        const Nodes found = candidatesFor(target);
        if (found.empty() || !whyUnusable(*found.first()).empty()) return false;
        const Ref<Node> node = found.first();
        if (node->getInParent<ScrollView>()) return node->activeInHierarchy();
        try {
            hand_.reachAsItStands(node);
            return true;
        } catch (const OutOfReach&) {
            return false;
        }
    };
    waitFor(usable, nameOf(target) + " to be usable", timeout);
    find(target);  // refuses an ambiguous name
    checkedStep();
}

void Driver::hold(const Target& target, float seconds) {
    hand_.holdAt(reachControl(target, "hold", true), seconds);
    checkedStep();
}

void Driver::holdUnusable(const Target& target, float seconds) {
    hand_.holdAt(reachControl(target, "hold", false), seconds);
    checkedStep();
}

void Driver::drag(const Target& from, const Target& to) {
    hand_.drag(find(from), find(to));
    checkedStep();
}

void Driver::dragVia(const Target& from, const std::vector<std::pair<Target, float>>& stops) {
    std::vector<std::pair<Ref<Node>, float>> found;
    for (const auto& [stop, seconds] : stops) found.emplace_back(find(stop), seconds);
    hand_.dragVia(find(from), found);
    checkedStep();
}

void Driver::stroke(const Target& from, const std::vector<Vec2>& moves) {
    hand_.stroke(find(from), moves);
    checkedStep();
}

void Driver::gaze(const Target& target) {
    const Ref<Node> node = find(target);
    if (!node->activeInHierarchy()) throw OutOfReach(node->path() + ' ' + Sight::whyHidden(*node));
    lastGazed_ = node->path();
    lastGazeChoices_ = int(GazeOnset::choices());
    device_.gaze(node->path(), [node]() -> std::optional<Vec3> {
        if (!node || !node->activeInHierarchy()) return {};
        return Sight::worldMiddle(*node);
    });
    checkedStep();
}

void Driver::rest() {
    const auto levelDevice = [this] {
        // A turn of the device near the vertical shifts its heading: a few rounds settle both.
        for (int pass = 0; pass < 3; ++pass) {
            turn(0, -Motion::pitch());
            turn(std::remainder(-Motion::yaw(), 360.0f), 0);
        }
    };
    levelDevice();
    // In the hand, a look that adds up the device's turns began level however the device was held as its scene began,
    // so a level device need not look level: the pupil holds the device where the view is. A view that does not follow
    // the device's pitch stays as the level device leaves it, and so does the head in the viewer, which the device is.
    if (!Stereo::isActive()) {
        constexpr int roundsToLevel = 8, settlingFrames = 6;
        float gain = 1;  // degrees of view for a degree of the device
        for (int round = 0; round < roundsToLevel; ++round) {
            const std::optional<float> before = viewPitch();
            if (!before || std::abs(*before) < levelView) break;
            const float turned = -*before / gain;
            turn(0, turned);
            for (int frame = 0; frame < settlingFrames; ++frame) step();
            const std::optional<float> after = viewPitch();
            const float moved = after ? *after - *before : 0;
            if (moved * turned < 0.2f * turned * turned) {
                levelDevice();
                break;
            }
            gain = std::clamp(moved / turned, 0.5f, 10.0f);
        }
    }
    wait(0.5f);
}

void Driver::holdStill(float seconds) {
    const List<String>& chosen = GazeOnset::chosen();
    // What the eyes went onto, a part of it, or what holds it and chooses for it, as a ring on a panel does.
    const auto isLooked = [this](const String& path) {
        return !lastGazed_.empty() &&
               (path == lastGazed_ || path.starts_with(lastGazed_ + "/") || lastGazed_.starts_with(path + "/"));
    };
    // Eyes sent onto something that they have not chosen glanced at it: held there, they would choose it in the end.
    // The pupil looks straight ahead again, where the head rests, and holds still there.
    bool glanced = !lastGazed_.empty();
    for (int index = lastGazeChoices_; index < chosen.size(); ++index) glanced = glanced && !isLooked(chosen[index]);
    const int before = chosen.size();
    if (glanced) rest();
    // Once chosen, what the eyes rest on waits for them to move onto it again, as everything else does.
    wait(seconds);
    if (chosen.size() > before) giveUp("a still gaze chose " + chosen[before]);
    const List<String> faults = unknownFaults(stillGaze().takeFaults(), allowedFaults_, toldFaults_);
    if (!faults.empty()) giveUp(join(faults, "; "));
}

float Driver::monkey(unsigned seed, float seconds) {
    Monkey::Tricks tricks;
    tricks.gaze = [this](Ref<Node> node) {
        try {
            gaze(node);
        } catch (const std::exception&) {
            return;  // not every scene follows the head
        }
        wait(Monkey::dwellSeconds);
    };
    tricks.changeMarker = [](unsigned roll) {
        List<String> choices = Desk::markerNames();
        if (choices.empty()) return;
        const int choice = int(roll % unsigned(choices.size() * 2 + 1)) / 2;
        choices.hasIndex(choice) ? Desk::lay(choices[choice]) : Desk::clear();
    };
    tricks.back = [this] { key("back"); };
    tricks.wait = [this](float pause) { wait(pause); };
    tricks.look = [this] { checkedStep(); };

    Monkey player(seed, hand_, tricks);
    const double end = Time::unscaledNow() + seconds;
    const auto isInCatalogue = [] { return Scenes::activeName() == "Main"; };
    const bool beganInLesson = Scenes::activeBuildIndex() != 0 && !isInCatalogue();
    // The screen is checked as each act leaves it, as after a command, and again after the wait that ends the act: a
    // touch that sets a page fading out under the next is seen before the fade begins.
    while (!hasQuit() && !(beganInLesson && isInCatalogue()) && Time::unscaledNow() < end) player.act();
    return float(std::max(end - Time::unscaledNow(), 0.0));
}

void Driver::allowScreenFault(const String& part, const String& reason) { allowedFaults_.add({part, reason}); }

void Driver::checkScreen() {
    if (hasQuit()) return;
    Sight::lookAgain();
    List<String> found = ScreenCheck::faults(checksLetterSizes);
    for (const String& fault : stillGaze().takeFaults()) found.add(fault);
    const List<String> faults = unknownFaults(found, allowedFaults_, toldFaults_);
    if (!faults.empty()) giveUp("the screen check finds: " + join(faults, "; "));
}

void Driver::checkedStep() {
    const bool inLesson = playsCatalogue_ && !RunningLesson::code().empty();
    if (checksScreen == ScreenChecks::Always || (checksScreen == ScreenChecks::InLessons && inLesson)) checkScreen();
}

}  // namespace vq
