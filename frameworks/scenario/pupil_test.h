#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/drawn_record.h"
#include "engine/render/stand_in/panorama.h"
#include "frameworks/scenario/core.h"
#include "frameworks/scenario/vr_control.h"
#include "frameworks/scenario/widgets.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::scenario {

/// Of these pictures, as the screen or each eye shows them, those that are not seen or whose caption has a line in
/// letters under 12 pixels high, each with its caption and the height of its tallest line.
inline List<String> captionsTooSmallToRead(Driver& driver, std::initializer_list<String> names) {
    Sight::lookAgain();
    List<String> small;
    for (const String& name : names) {
        Shared<Texture> picture = driver.get<Image>(name)->sprite();
        if (picture->atlas) picture = picture->atlas;
        const float line = tallestCaptionLine(*picture);
        if (line == 0) continue;
        const std::map<Eye, Rect> shown = areaInEachEye(*driver.find(name));
        if (shown.empty()) small.add(name + ": not seen");
        for (const auto& [eye, area] : shown) {
            // A line of Hangul inks some nine tenths of its letters' height.
            const float letters = line * area.height / picture->paintedSize().y / 0.9f;
            if (letters < ScreenCheck::smallestLetters)
                small.add(formatText("{0}: {1} ({2} px)", name, picture->caption, int(letters)));
        }
    }
    return small;
}

/// Each of these pictures, as the screen or each eye shows it, carries no caption with a line in letters under 12
/// pixels high.
inline void expectNoCaptionTooSmallToRead(Driver& driver, std::initializer_list<String> names) {
    EXPECT_EQ(captionsTooSmallToRead(driver, names), List<String>{});
}

/// What the screen or each eye shows of the named object meets nothing of the mission board, which the view carries.
inline void expectClearOfTheMissionBoard(Driver& driver, const String& name, const String& when = "") {
    Sight::lookAgain();
    const std::map<Eye, Rect> board = areaInEachEye(*driver.find("MissionInfo")),
                              shown = areaInEachEye(*driver.find(name));
    for (const auto& [eye, area] : shown)
        EXPECT_FALSE(board.contains(eye) && board.at(eye).overlaps(area)) << name << " meets the mission board" << when;
}

/// Of what is drawn now, the words (texts that hold letters, as far as their lines' letters reach) that the resting
/// aim's dot in 3D, drawn at the middle of the screen, touches, and the usable controls that its middle lies on, each
/// by its path. What a solid board drawn after it covers is not seen.
inline List<String> underTheResting3DDot(Driver& driver) {
    Sight::lookAgain();
    const Vec2 middle = Screen::size() / 2;
    Rect dot = Rect::between(middle, middle);
    for (const DrawnShape& drawn : DrawnRecord::of(*driver.get<Graphic>("Reticle")))
        if (drawn.area.contains(middle)) dot = drawn.area;
    List<String> under;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (shape.alpha < 0.05f || !shape.area.overlaps(dot) || DrawnRecord::coverOf(shape)) continue;
        const Node& node = shape.owner->node();
        if (const Ref<Text> text = shape.owner.as<Text>()) {
            if (!hasLetters(text->plainText())) continue;
            const std::optional<std::array<Vec3, 4>> corners = screenCorners(*text);
            const Rect box = text->uiRect().rect();
            if (!corners || box.width <= 0 || box.height <= 0) continue;
            const auto at = [&](float x, float y) {
                const Vec3 point = (*corners)[0] + ((*corners)[3] - (*corners)[0]) * ((x - box.x) / box.width) +
                                   ((*corners)[1] - (*corners)[0]) * ((y - box.y) / box.height);
                return Vec2(point.x, point.y);
            };
            for (const TextLayout::Line& line : text->layout().lines()) {
                if (line.width <= 0) continue;
                const Vec2 a = at(line.left, line.top - line.height), b = at(line.left + line.width, line.top);
                const Rect inked = Rect::between(Vec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                                                 Vec2(std::max(a.x, b.x), std::max(a.y, b.y)));
                if (inked.overlaps(dot)) {
                    under.add(node.path() + ": " + text->plainText());
                    break;
                }
            }
        } else if (const Ref<Selectable> control = node.get<Selectable>();
                   control && control->isUsable() && shape.area.contains(middle)) {
            under.add(node.path());
        }
    }
    return under;
}

/// Lets `seconds` pass with the device brought back to rest, looking every 20 frames at what the resting dot in 3D lies
/// on: each thing once, with the scene it lay in.
inline List<String> underTheResting3DDotFor(Driver& driver, float seconds) {
    driver.rest();
    std::set<String> seen;
    List<String> under;
    constexpr float every = 20 / 60.0f;
    for (float waited = 0; waited < seconds; waited += every) {
        driver.wait(every);
        for (const String& thing : underTheResting3DDot(driver)) {
            const String where = thing + " in " + Scenes::activeName();
            if (seen.insert(where).second) under.add(where);
        }
    }
    return under;
}

/// In 3D, once `button` takes a touch: for `seconds` at rest the dot lies on no words and no usable button, and `board`
/// lies whole on the screen and off the mission board.
inline void expectTheResting3DDotClearOf(Driver& driver, const String& board, const String& button, float seconds = 3,
                                         float timeout = 60) {
    driver.waitFor([&] { return driver.get<Button>(button)->isUsable(); }, button + " to take a touch", timeout);
    EXPECT_EQ(underTheResting3DDotFor(driver, seconds), List<String>{}) << "before " << button;
    Sight::lookAgain();
    EXPECT_EQ(outsideTheScreen(*driver.find(board)), List<String>{}) << board;
    expectClearOfTheMissionBoard(driver, board);
}

/// A pupil who plays a scenario lesson, in the viewer by gaze (the parameter true) or in 3D by touch. Before a menu's
/// choice the view rests for 6 s, and nothing may be chosen by that alone.
class ScenarioPupil : public testing::TestWithParam<bool> {
protected:
    bool vr() const { return GetParam(); }
    int score() const { return Main::instance().contantData.MissonScore + Main::instance().contantData.QuizScore; }

    /// The caption of the mission that the mission board shows now.
    String missionCaption() {
        for (const Ref<Node>& mission : driver.find("MissionInfo/Missions")->children())
            if (mission->active()) return mission->get<Text>()->text();
        return {};
    }

    /// Waits until the control takes a press, rests when `rest`, then presses it by a steady look or a tap.
    void press(const Target& target, bool rest = true, float timeout = 90) {
        const String name = target.node ? target.node->path() : target.name;
        driver.waitFor(
            [&] {
                const Ref<Node> node = driver.find(target);
                const Ref<Selectable> control = node->get<Selectable>();
                return node->activeInHierarchy() && (!control || control->isUsable()) && !Scenes::isBusy();
            },
            name + " to take a press", timeout);
        if (rest) {
            const int before = score();
            const int64_t choices = GazeOnset::choices();
            driver.wait(6);
            ASSERT_EQ(before, score()) << name << ": a resting view chose something";
            ASSERT_EQ(choices, GazeOnset::choices()) << name << ": a resting view chose " << GazeOnset::lastChoice();
        }
        if (vr()) {
            driver.gaze(target);
            driver.wait(VRControl::instance()->SelectTime + 0.3f);
        } else {
            driver.tap(target);
        }
    }

    /// Rests the view's centre on the named object: a turn of the head in the viewer, a drag of the view in 3D from
    /// the screen's left edge, where nothing takes a touch.
    void lookAt(const String& name) {
        if (vr()) return driver.gaze(name);
        const Ref<Node> look = driver.find("ControlFrame");
        const Vec3 to = driver.find(name)->position() - look->position();
        const float yaw = std::atan2(to.x, to.z) * 180 / 3.14159265f;
        const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * 180 / 3.14159265f;
        const float perPixel = Main::instance().MouseRotateSpeed;  // degrees
        for (int tries = 0; tries < 8; ++tries) {
            const Vec3 now = look->euler();
            const float yawLeft = std::remainder(yaw - now.y, 360.0f);
            const float pitchLeft = pitch - VRControl::RotationX(now.x);
            if (std::abs(yawLeft) < 0.5f && std::abs(pitchLeft) < 0.5f) return;
            const Vec2 move(std::clamp(-yawLeft / perPixel, -200.0f, 200.0f),
                            std::clamp(pitchLeft / perPixel, -200.0f, 200.0f));
            driver.strokeAt(Vec2(Screen::size().x * 0.04f, Screen::size().y * 0.5f), {move * 0.5f, move * 0.5f});
        }
        FAIL() << "the view did not come to rest on " << name;
    }

    /// Opens the cards by their buttons, in turn, each once the pupil's view rests on it: the cards' `heading` stays
    /// clear of the mission board, which rests above the view, in each eye.
    void openCardsClearOfTheMissionBoard(std::initializer_list<String> buttons, const String& heading) {
        for (const String& button : buttons) {
            driver.waitFor([&] { return driver.isVisible(button); }, button, 60);
            lookAt(button);
            driver.wait(0.5f);
            expectClearOfTheMissionBoard(driver, heading, " as the pupil looks at " + button);
            press(button);
        }
    }

    /// In the viewer, once the board has opened where the head was left: it lies whole in each eye, and the head held
    /// still there chooses nothing.
    void expectWholeInEachEyeAndNothingChosenAtRest(const String& board) {
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find(board)), List<String>{}) << board;
        const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Reticle"));
        for (const Ref<Selectable>& control : driver.find(board)->getAllInChildren<Selectable>()) {
            const Ref<Graphic> face = control->node().get<Graphic>();
            if (!control->isUsable() || !face) continue;
            for (const DrawnShape& drawn : DrawnRecord::of(*face))
                for (const DrawnShape& dot : dots)
                    EXPECT_FALSE(drawn.eye == dot.eye && drawn.body().contains(dot.area.center()))
                        << "the gaze's dot rests on " << control->node().path();
        }
        const int before = score();
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(score(), before) << "a resting view chose on " << board;
    }

    /// Launches the lesson, takes the mode, watches the opening film and chooses the avatar numbered `avatar` in the
    /// welcome; the scenes are named `PREFIX_1_0`, `PREFIX_1_1` and `PREFIX_2_1`.
    void begin(const String& code, const String& prefix, int avatar) {
        driver.launch(code);
        driver.until("Btn_3D", 60);
        driver.tap(vr() ? "Btn_VR" : "Btn_3D");
        driver.untilScene(prefix + "_1_0", 10);
        driver.untilScene(prefix + "_1_1", 60);
        press("Row/Avatar_" + toText(avatar));
        press("Btn_Ok");
        driver.untilScene(prefix + "_2_1", 30);
        EXPECT_EQ(Main::instance().contantData.AvatarID, avatar);
    }

    /// On a small tablet, launches the lesson and takes the mode: at the choice of the avatar, whose scene is named
    /// `PREFIX_1_1` and that `toTheChoice` leads to once it opens, the three faces carry no caption too small to read,
    /// on the screen and in each eye.
    void expectTheFacesToChooseToCarryNoLettersTooSmallToRead(const String& code, const String& prefix,
                                                              const std::function<void()>& toTheChoice = {}) {
        const ScreenSize screen(1024, 600);
        driver.launch(code);
        driver.until("Btn_3D", 60);
        driver.tap(vr() ? "Btn_VR" : "Btn_3D");
        driver.untilScene(prefix + "_1_1", 60);
        if (toTheChoice) toTheChoice();
        driver.until("Row/Avatar_1", 60);
        expectNoCaptionTooSmallToRead(driver, {"Row/Avatar_1/Picture", "Row/Avatar_2/Picture", "Row/Avatar_3/Picture"});
    }

    /// Waits for the chapter and its scenario, whose group keys must each resume a pause.
    void untilChapter(const String& name, float timeout = 60);

    /// On the ending's total score: checks it, takes the licence with or without the photo, and leaves for the
    /// catalogue with the viewer off.
    void end(int total, bool photo) {
        driver.until("TotalScoreUI", 10);
        EXPECT_EQ(driver.text("TotalScoreUI/Rows/Total/Value"), toText(total));
        press(photo ? "Btn_Ok" : "Btn_Cancel");
        // The buttons lie on the card's photo place; in the viewer the pupil then looks to the stamp as it comes.
        driver.waitFor([&] { return driver.find("Card/Stamp")->activeInHierarchy(); }, "the stamp", 10);
        if (vr()) driver.gaze("Card/Stamp");
        driver.until("Card/Stamp", 10);
        EXPECT_EQ(driver.isVisible("Card/Photo"), photo);
        // The stamp comes beside the licence's words, where it lay over the end of their last line.
        Sight::lookAgain();
        const std::map<Eye, Rect> stamp = areaInEachEye(*driver.find("Card/Stamp")),
                                  words = areaInEachEye(*driver.find("Card/Info"));
        ASSERT_FALSE(stamp.empty() || words.empty());
        for (const auto& [eye, area] : stamp) EXPECT_FALSE(words.contains(eye) && area.overlaps(words.at(eye)));
        driver.untilScene("Main", 90);
        EXPECT_FALSE(Stereo::isActive());
    }

    Driver driver;
};

/// The group keys of the current scene's components (texts, or lists of texts, in fields whose names begin with
/// "GotoGroupKey") that name no group right after a pause of its frame's script. A jump to such a key goes nowhere,
/// or past a pause that nothing would end.
inline List<String> keysNotAfterAPause() {
    std::set<String> resumable;
    const List<ScheduleObject>& list = Main::instance().sceneFrame->uc->scheduleList;
    for (int i = 0; i + 1 < list.size(); ++i) {
        const Values& next = list[i + 1].values;
        if (list[i].unitRun.implement == &UnitImplement::SchedulePause && next.size() >= 3 &&
            next[1].stringValue == UnitControl::SCHEDULE_GROUP) {
            resumable.insert(next[2].stringValue);
        }
    }
    List<String> stranded;
    const auto check = [&](const Node& node, const String& field, const Value& key) {
        if (key.isText() && !key.asText().empty() && !resumable.contains(key.asText())) {
            stranded.add(node.path() + " " + field + ": " + key.asText());
        }
    };
    for (const Ref<Node>& root : Scenes::roots()) {
        List<Ref<Node>> nodes = root->descendants();
        nodes.add(root);
        for (const Ref<Node>& node : nodes) {
            for (const Ref<Component>& component : node->getAll<Component>()) {
                const Component& part = *component;
                const TypeInfo* type = TypeInfo::find(typeid(part));
                if (!type) continue;
                for (const Field* field : type->fields()) {
                    if (!String(field->name).starts_with("GotoGroupKey")) continue;
                    const Value key = field->read(*component);
                    if (key.isList()) {
                        for (const Value& item : key) check(*node, field->name, item);
                    } else {
                        check(*node, field->name, key);
                    }
                }
            }
        }
    }
    return stranded;
}

/// Launches the lesson and loads each of the named scenes in turn, straight from its start: in each, every group key
/// of its components must resume a pause of its frame's script.
inline void expectEveryGroupKeyResumesAPause(Driver& driver, const String& lesson,
                                             std::initializer_list<const char*> scenes) {
    driver.launch(lesson);
    driver.until("Btn_3D", 60);
    for (const char* name : scenes) {
        Scenes::loadInBackground(name);
        driver.untilScene(name, 10);
        driver.wait(0.5f);
        EXPECT_EQ(keysNotAfterAPause(), List<String>()) << name;
    }
}

/// Launches the lesson in 3D and, at the choice of the avatar, checks each avatar's name and that its picture's emoji
/// holds the mark that shows what the name is (a cook's pan, a scientist's microscope).
inline void expectTheAvatarsToLookLikeTheirNames(Driver& driver, const String& lesson,
                                                 const std::vector<std::pair<String, String>>& avatars) {
    driver.launch(lesson);
    driver.until("Btn_3D", 60);
    driver.tap("Btn_3D");
    driver.until("Row/Avatar_" + toText(int(avatars.size())), 90);
    for (size_t n = 1; n <= avatars.size(); ++n) {
        const auto& [name, mark] = avatars[n - 1];
        const String row = "Row/Avatar_" + toText(int(n));
        EXPECT_EQ(driver.text(row + "/Name"), name);
        const Shared<Texture> picture = driver.get<Image>(row + "/Picture")->sprite();
        ASSERT_TRUE(picture) << name;
        EXPECT_TRUE(contains(picture->emoji, mark)) << name << ": " << picture->emoji;
    }
}

/// Where the pictures painted on the room's sphere (its landmarks, the emblem in its north) lie on the screen, as the
/// main camera sees them now; those behind the eye are left out.
inline List<Rect> roomPicturesOnScreen(Driver& driver) {
    const Ref<Renderer> room = driver.get<Renderer>("SphereL");
    const Camera& eye = *Camera::main();
    const auto onScreen = [&](float yaw, float pitch) -> std::optional<Vec2> {
        const float y = toRadians(yaw), p = toRadians(pitch);
        const Vec3 way = room->node().worldMatrix().transformVector(
            Vec3(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)));
        const Vec3 at = eye.worldToScreen(eye.node().position() + way * 10);
        if (at.z <= 0) return std::nullopt;
        return Vec2(at.x, at.y);
    };
    List<Rect> areas;
    for (const Rect& mark : landmarkAreas(*room->material()->texture())) {
        const std::optional<Vec2> low = onScreen(mark.x, mark.y), high = onScreen(mark.max().x, mark.max().y);
        if (low && high) {
            areas.add(Rect::between(Vec2(std::min(low->x, high->x), std::min(low->y, high->y)),
                                    Vec2(std::max(low->x, high->x), std::max(low->y, high->y))));
        }
    }
    return areas;
}

/// The room's pictures lie on the screen clear of the named thing, as seen now.
inline void expectTheRoomsPicturesClearOf(Driver& driver, const String& name) {
    Sight::lookAgain();
    const std::optional<Rect> thing = Sight::screenArea(*driver.find(name));
    ASSERT_TRUE(thing) << name << " is not on the screen";
    for (const Rect& picture : roomPicturesOnScreen(driver)) EXPECT_FALSE(picture.overlaps(*thing)) << name;
}

/// Of the named graphics, those that the gaze's dot lies on as drawn now, on the screen or in an eye of the viewer;
/// "the dot is not drawn" where it is not.
inline List<String> underTheDot(Driver& driver, const List<String>& names) {
    Sight::lookAgain();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Reticle"));
    if (dots.empty()) return {"the dot is not drawn"};
    List<String> meets;
    for (const String& name : names) {
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Graphic>(name))) {
            for (const DrawnShape& dot : dots)
                if (dot.eye == shape.eye && dot.area.overlaps(shape.area)) meets.add(name);
        }
    }
    return meets;
}

/// Launches the lesson and rests the view on its choice of the view: the gaze's dot at the middle of the screen, as
/// drawn on the screen or in each eye of the viewer, lies on none of the choice's words nor on either button.
inline void expectTheGazesDotRestsClearOfTheModeChoice(Driver& driver, const String& lesson) {
    driver.launch(lesson);
    driver.until("Btn_3D", 60);
    driver.holdStill(1);
    // A title with a drawn sign stands in a row with it.
    List<String> words{"ModePanel/Hint", "Btn_VR/Text", "Btn_3D/Text", "Btn_VR", "Btn_3D"};
    if (driver.find("ModePanel")->find("Heading")) {
        words.add("ModePanel/Heading/Title");
        words.add("ModePanel/Heading/Sign");
    } else {
        words.add("ModePanel/Title");
    }
    EXPECT_EQ(underTheDot(driver, words), List<String>{}) << lesson;
}

/// What of the quiz (its question's words, its answers' faces) the gaze's dot lies on, as last drawn on the screen or
/// in an eye of the viewer; the named quiz is open, its answers usable, and the view has rested on it a second.
inline List<String> quizUnderTheDot(Driver& driver, const String& quiz) {
    driver.until(quiz + "/Answers/Answer_3", 90);
    driver.holdStill(1);
    List<String> parts;
    for (const char* part : {"/Question", "/Answers/Answer_1", "/Answers/Answer_2", "/Answers/Answer_3"})
        parts.add(quiz + part);
    return underTheDot(driver, parts);
}

/// The O/X quiz's answer discs, with their words, that lie on any of the named people (their bodies, heads and names)
/// as last drawn, on the screen or in an eye of the viewer: "DISC on PERSON" for each.
inline List<String> answersOverPeople(Driver& driver, std::initializer_list<const char*> people) {
    Sight::lookAgain();
    const auto drawn = [](const Node& node) {
        std::vector<DrawnShape> shapes;
        for (const Ref<Component>& part : node.getAllInChildren<Component>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*part))
                if (shape.alpha > 0.05f) shapes.push_back(shape);
        }
        return shapes;
    };
    List<String> meets;
    for (const char* answer : {"Answer_O", "Answer_X"}) {
        const std::vector<DrawnShape> disc = drawn(*driver.find(answer));
        if (disc.empty()) meets.add(String(answer) + " is not drawn");
        for (const char* person : people) {
            const std::vector<DrawnShape> body = drawn(*driver.find(person));
            const bool met = std::ranges::any_of(disc, [&](const DrawnShape& a) {
                return std::ranges::any_of(
                    body, [&](const DrawnShape& b) { return a.eye == b.eye && a.area.overlaps(b.area); });
            });
            if (met) meets.add(String(answer) + " on " + person);
        }
    }
    return meets;
}

/// Launches the lesson in 3D or in the viewer and, once its mode is chosen, opens `chapter` straight.
inline void startAtChapter(Driver& driver, const String& lesson, const String& chapter, bool viewer) {
    driver.launch(lesson);
    driver.until("Btn_3D", 60);
    driver.tap(viewer ? "Btn_VR" : "Btn_3D");
    driver.wait(1);
    Scenes::loadInBackground(chapter);
    driver.untilScene(chapter, 10);
}

/// The screens, from 4:3 to 2:1, on which the resting dot in 3D is checked.
inline constexpr std::initializer_list<std::pair<int, int>> restingDotScreens = {
    {1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}};

/// In 3D, on each of those screens, opens `chapter` straight and opens two of the cards of its board (`Comm_info`) by
/// their `buttons`, starting once from each card and going on with the next: before each, while it is open and as it
/// closes, the resting dot lies on none of the words nor buttons, and each card lies whole on the screen and off the
/// mission board.
inline void expectTheCardsLeaveTheResting3DDotClear(const String& lesson, const String& chapter, const String& board,
                                                    const List<String>& buttons) {
    for (int first = 0; first < buttons.size(); ++first) {
        SCOPED_TRACE("from " + buttons[first]);
        onEachScreen(restingDotScreens, [&](Driver& driver, int, int) {
            Main::Clear();
            startAtChapter(driver, lesson, chapter, false);
            const auto expectClear = [&](const String& when) {
                EXPECT_EQ(underTheResting3DDotFor(driver, 3), List<String>{}) << when;
                Sight::lookAgain();
                for (const Ref<Node>& card : driver.get<Comm_info>(board)->InfoList) {
                    EXPECT_EQ(outsideTheScreen(*card), List<String>{}) << when;
                    expectClearOfTheMissionBoard(driver, card->path(), " " + when);
                }
            };
            for (const String& button : {buttons[first], buttons[(first + 1) % buttons.size()]}) {
                driver.waitFor([&] { return driver.get<Button>(button)->isUsable(); }, button + " to take a touch", 60);
                expectClear("before " + button);
                driver.tap(button);
                expectClear("with " + button + " open");
            }
        });
    }
}

/// Of what each eye of the viewer shows now, the words (texts that hold letters) and the usable controls that the
/// gaze's dot lies on in that eye, each by its path, once. What a solid board drawn after it covers is not seen.
inline List<String> underTheGazesDot(Driver& driver) {
    Sight::lookAgain();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Reticle"));
    List<String> under;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (!shape.owner || shape.alpha < 0.05f || DrawnRecord::coverOf(shape)) continue;
        const Node& node = shape.owner->node();
        const Ref<Text> text = shape.owner.as<Text>();
        const Ref<Selectable> control = node.get<Selectable>();
        if (text ? !hasLetters(text->plainText()) : !control || !control->isUsable()) continue;
        const String what = text ? node.path() + ": " + text->plainText() : node.path();
        for (const DrawnShape& dot : dots) {
            const bool meets = text ? shape.area.overlaps(dot.area) : shape.area.contains(dot.area.center());
            if (dot.eye == shape.eye && meets && std::ranges::count(under, what) == 0) under.add(what);
        }
    }
    return under;
}

/// In the viewer, on a 16:9 screen and a small tablet's, opens `chapter` straight and opens each card of its board by
/// its button in `buttons`, the pupil's gaze held on the button until it opens: the card opens with no words nor
/// buttons where the button was, under the gaze's dot, and the gaze held still there for 6 s chooses nothing.
inline void expectAnOpenedCardLeavesTheGazesDotClear(const String& lesson, const String& chapter,
                                                     const List<String>& buttons) {
    for (const String& button : buttons) {
        SCOPED_TRACE(button);
        onEachScreen({{1280, 720}, {1024, 600}}, [&](Driver& driver, int, int) {
            Main::Clear();
            startAtChapter(driver, lesson, chapter, true);
            const Ref<Button> control = driver.get<Button>(button);
            driver.waitFor([&] { return control->isUsable(); }, button + " to take a look", 60);
            driver.gaze(button);
            driver.waitFor([&] { return !control->node().activeInHierarchy(); }, button + " chosen", 5);
            driver.wait(0.5f);
            EXPECT_EQ(underTheGazesDot(driver), List<String>{}) << "with the card of " << button << " open";
            const int64_t choices = GazeOnset::choices();
            driver.holdStill(Driver::stillSeconds);
            EXPECT_EQ(GazeOnset::choices(), choices) << "a still gaze chose " << GazeOnset::lastChoice();
        });
    }
}

/// Launches the lesson and opens its ending straight, in 3D and in the viewer, on a 16:9 and a 4:3 screen: once the
/// licence offers its photo, both buttons lie on the card, on the screen and in each eye, and so over nothing of the
/// surroundings behind it.
inline void expectThePhotoButtonsLieOnTheLicence(const String& lesson, const String& ending) {
    for (const bool vr : {false, true}) {
        SCOPED_TRACE(vr ? "in the viewer" : "in 3D");
        onEachScreen({{1280, 720}, {1024, 768}}, [&](Driver& driver, int, int) {
            Main::Clear();
            startAtChapter(driver, lesson, ending, vr);
            driver.until("Buttons/Btn_Cancel", 60);
            Sight::lookAgain();
            EXPECT_EQ(outsideItsBoard(*driver.find("UILicense/Card"),
                                      {driver.find("Buttons/Btn_Ok"), driver.find("Buttons/Btn_Cancel")}),
                      List<String>{});
        });
    }
}

/// Launches the lesson and opens its ending straight in the viewer, on a 16:9, a 4:3 and a small tablet's screen: the
/// pupil takes the licence without the photo, the card comes nearer, and facing it the pupil sees it whole in each eye,
/// its words readable on the small tablet and clear of the stamp.
inline void expectTheLicenceWithoutThePhotoLiesWholeInEachEye(const String& lesson, const String& ending) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [&](Driver& driver, int width, int height) {
        Main::Clear();
        driver.checksLetterSizes = width == 1024 && height == 600;
        startAtChapter(driver, lesson, ending, true);
        driver.until("Buttons/Btn_Cancel", 60);
        driver.gaze("Buttons/Btn_Cancel");
        driver.waitFor([&] { return driver.find("Card/Stamp")->activeInHierarchy(); }, "the stamp", 10);
        driver.gaze("UILicense/Card");
        driver.checkScreen();
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("UILicense/Card")), List<String>{});
        const std::map<Eye, Rect> stamp = areaInEachEye(*driver.find("Card/Stamp")),
                                  words = areaInEachEye(*driver.find("Card/Info"));
        ASSERT_EQ(stamp.size(), 2u);
        for (const auto& [eye, area] : stamp) EXPECT_FALSE(words.contains(eye) && area.overlaps(words.at(eye)));
    });
}

inline void ScenarioPupil::untilChapter(const String& name, float timeout) {
    driver.untilScene(name, timeout);
    driver.waitFor(
        [&] {
            const Ref<SceneFrame> frame = Main::instance().sceneFrame;
            if (!frame || !frame->uc || frame->uc->scheduleList.empty()) return false;
            for (const Ref<Node>& root : Scenes::roots()) {
                if (root->get<SceneFrame>() == frame) return true;
            }
            return false;
        },
        name + "'s scenario", 10);
    EXPECT_EQ(keysNotAfterAPause(), List<String>()) << name;
}

/// Starts a game and pauses; each jump of the game to "step02" adds 1000 mission points, so that each jump shows.
class JumpCountingFrame : public SceneFrame {
public:
    Ref<IUnitOrder> Game;

    void ScenarioData() override {
        uc->__ScheduleGroup("step01");
        uc->UnitOrder_Init(Game);
        uc->__SchedulePause();
        uc->__ScheduleGroup("step02");
        uc->AddMissionScore(1000);
        uc->__SchedulePause();
    }

private:
    VQ_EXPOSE(JumpCountingFrame)
};

/// A scene of the rig, the registries and these nodes, where the component added to the node "Game" and set up by
/// `wire` is started by a `JumpCountingFrame`.
template <class Game>
Ref<Game> startGame(Driver& driver, const String& nodes, const std::function<void(Game&)>& wire) {
    Main::Clear();
    driver.scene("- use: scenario/rig\n- use: scenario/registries\n" + nodes, {"scenario"});
    const Ref<Game> game = driver.find("Game")->template add<Game>();
    wire(*game);
    const Ref<JumpCountingFrame> frame = Node::create("Frame")->add<JumpCountingFrame>();
    frame->VRControlObject = driver.find("VRControl");
    frame->Game = game;
    driver.wait(0.5f);
    return game;
}

}  // namespace vq::app::scenario
