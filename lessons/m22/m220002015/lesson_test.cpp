#include <gtest/gtest.h>

#include <limits>

#include "engine/render/drawn_record.h"
#include "lessons/m22/m220002015/choice.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220002015 {

namespace {

float beamAngle(Driver& driver) {
    const float z = driver.find("Beam_0")->localEuler().z;
    return z > 180 ? z - 360 : z;
}

/// The shelves' labels (the screen's or the viewer's) whose plates, without their soft shadows, meet on the screen as
/// one eye or the screen shows them, a pair a line.
std::string labelsThatMeet(Driver& driver) {
    Sight::lookAgain();
    std::vector<std::pair<std::string, Rect>> plates;
    for (int item = 0; item < 20; ++item) {  // the screen's labels, then the viewer's
        const char* kind = item < 10 ? "Tag" : "VTag";
        const Ref<Node> tag = driver.find(formatText("{0}_{1}", kind, item % 10));
        if (!Sight::isVisible(*tag)) continue;
        const Ref<Image> plate = driver.get<Image>(formatText("{0}_{1}/Plate", kind, item % 10));
        const float shadow = plate->shadow, width = plate->uiRect().rect().width;
        for (const DrawnShape& shape : DrawnRecord::of(*plate)) {
            const float side = shadow * shape.whole.width / (width + 2 * shadow);
            const Rect body(shape.area.x + side, shape.area.y + side, shape.area.width - 2 * side,
                            shape.area.height - 2 * side);
            plates.emplace_back(tag->name() + (shape.eye == Eye::Right ? " (right)" : ""), body);
        }
    }
    std::string meeting;
    for (size_t i = 0; i < plates.size(); ++i) {
        for (size_t j = i + 1; j < plates.size(); ++j) {
            const auto& [nameA, a] = plates[i];
            const auto& [nameB, b] = plates[j];
            const Rect both = a.intersection(b);
            if (nameA.ends_with(")") == nameB.ends_with(")") && both.width > 0 && both.height > 0)
                meeting += nameA + " and " + nameB + "\n";
        }
    }
    return meeting;
}

/// Where the node and what lies below it were drawn, eye by eye; a plate without the margin of its soft shadow.
std::vector<DrawnShape> drawnBelow(const Node& node) {
    std::vector<DrawnShape> found;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (!shape.owner) continue;
        Ref<Node> at = shape.owner->node();
        while (at && !(at == &node)) at = at->parent();
        if (!at) continue;
        DrawnShape kept = shape;
        if (const Ref<Image> plate = shape.owner->node().get<Image>(); plate && plate->shadow > 0) {
            const float side = plate->shadow * shape.whole.width / (plate->uiRect().rect().width + 2 * plate->shadow);
            kept.area = Rect(shape.area.x + side, shape.area.y + side, shape.area.width - 2 * side,
                             shape.area.height - 2 * side);
        }
        found.push_back(kept);
    }
    return found;
}

/// The things still on the lower shelf that the upper board, or a thing or label on it, lies over as the screen or an
/// eye shows them, one a line.
std::string lowerThingsHidden(Driver& driver) {
    Sight::lookAgain();
    std::vector<std::pair<std::string, DrawnShape>> upper;
    for (const DrawnShape& shape : drawnBelow(*driver.find("Board2"))) upper.emplace_back("Board2", shape);
    for (int item = 6; item < 10; ++item) {
        const Ref<Node> home = driver.find(formatText("Home_{0}", item));
        for (const DrawnShape& shape : drawnBelow(*home)) upper.emplace_back(home->name(), shape);
    }
    std::string hidden;
    for (int item = 0; item < 6; ++item) {
        const Ref<Node> thing = driver.find(formatText("Obj_{0}", item));
        if (thing->parent() != driver.find(formatText("Home_{0}", item))) continue;  // in the basket
        for (const DrawnShape& shape : drawnBelow(*thing)) {
            for (const auto& [name, over] : upper) {
                const Rect both = shape.area.intersection(over.area);
                if (over.eye == shape.eye && both.width > 0 && both.height > 0)
                    hidden += thing->name() + " under " + name + (shape.eye == Eye::Right ? " (right)" : "") + "\n";
            }
        }
    }
    return hidden;
}

/// The things in the basket that are not seen whole: cut at the edge of the screen or an eye, under a question shown at
/// the top, or on each other. One a line.
std::string basketThingsCut(Driver& driver) {
    Sight::lookAgain();
    std::vector<DrawnShape> questions;
    for (int text = 0; text < 4; ++text) {
        for (const DrawnShape& shape : drawnBelow(*driver.find(formatText("Text_{0}", text))))
            questions.push_back(shape);
        for (const DrawnShape& shape : drawnBelow(*driver.find(formatText("V_Text_{0}", text))))
            questions.push_back(shape);
    }
    std::string cut;
    std::vector<std::pair<std::string, DrawnShape>> held;
    for (int item = 0; item < 10; ++item) {
        const Ref<Node> thing = driver.find(formatText("Obj_{0}", item));
        if (thing->parent() == driver.find(formatText("Home_{0}", item))) continue;  // still on its shelf
        for (const DrawnShape& shape : drawnBelow(*thing)) {
            const std::string eye = shape.eye == Eye::Right ? " (right)" : "";
            for (const auto& [name, other] : held) {
                const Rect both = shape.area.intersection(other.area);
                if (other.eye == shape.eye && name != thing->name() && both.width > 0 && both.height > 0)
                    cut += thing->name() + " on " + name + eye + "\n";
            }
            held.emplace_back(thing->name(), shape);
            if (shape.whole.max().y > shape.picture.max().y + 0.5f || shape.whole.y < shape.picture.y - 0.5f ||
                shape.whole.x < shape.picture.x - 0.5f || shape.whole.max().x > shape.picture.max().x + 0.5f)
                cut += thing->name() + " past the edge" + eye + "\n";
            for (const DrawnShape& question : questions) {
                const Rect both = shape.area.intersection(question.area);
                if (question.eye == shape.eye && both.width > 0 && both.height > 0)
                    cut += thing->name() + " under the question" + eye + "\n";
            }
        }
    }
    return cut;
}

/// Where the teacher is not seen whole: past the edge of the screen or an eye, or under the close button or its name
/// tag. One a line.
std::string teacherCovered(Driver& driver, const char* close, const char* tag) {
    Sight::lookAgain();
    std::vector<std::pair<std::string, DrawnShape>> over;
    for (const DrawnShape& shape : drawnBelow(*driver.find(close))) over.emplace_back("the button", shape);
    for (const DrawnShape& shape : drawnBelow(*driver.find(tag))) over.emplace_back("its name tag", shape);
    std::string covered;
    for (const DrawnShape& shape : drawnBelow(*driver.find("Guide"))) {
        const std::string eye = shape.eye == Eye::Right ? " (right)" : "";
        if (shape.whole.max().y > shape.picture.max().y + 0.5f || shape.whole.y < shape.picture.y - 0.5f ||
            shape.whole.x < shape.picture.x - 0.5f || shape.whole.max().x > shape.picture.max().x + 0.5f)
            covered += "past the edge" + eye + "\n";
        for (const auto& [name, cover] : over) {
            const Rect both = shape.area.intersection(cover.area);
            if (cover.eye == shape.eye && both.width > 0 && both.height > 0)
                covered += formatText("under {0} by {1} px{2}\n", name, std::min(both.width, both.height), eye);
        }
    }
    return covered;
}

/// Where the first node, or what lies below it, and the second meet as the screen or an eye shows them: one line for
/// each pair of their pictures that share any area.
std::string whereTheyMeet(Driver& driver, const String& first, const String& second) {
    Sight::lookAgain();
    std::string met;
    for (const DrawnShape& a : drawnBelow(*driver.find(first))) {
        for (const DrawnShape& b : drawnBelow(*driver.find(second))) {
            const Rect both = a.area.intersection(b.area);
            if (a.eye == b.eye && both.width > 0 && both.height > 0)
                met += formatText("{0} and {1} by {2} px{3}\n", first, second, std::min(both.width, both.height),
                                  a.eye == Eye::Right ? " (right)" : "");
        }
    }
    return met;
}

/// How far apart the first node, or what lies below it, and the second lie as the screen or an eye shows them: the
/// least gap between a picture of each, negative where they meet.
float gapBetween(Driver& driver, const String& first, const String& second) {
    Sight::lookAgain();
    float gap = std::numeric_limits<float>::infinity();
    for (const DrawnShape& a : drawnBelow(*driver.find(first))) {
        for (const DrawnShape& b : drawnBelow(*driver.find(second))) {
            if (a.eye != b.eye) continue;
            const float across = std::max(b.area.x - a.area.max().x, a.area.x - b.area.max().x);
            const float upDown = std::max(b.area.y - a.area.max().y, a.area.y - b.area.max().y);
            gap = std::min(gap, std::max(across, upDown));
        }
    }
    return gap;
}

/// The shelves' labels in the viewer that a button, its circle or its caption, lies over as an eye shows them, one a
/// line.
std::string labelsUnder(Driver& driver, const char* button) {
    Sight::lookAgain();
    std::string under;
    for (const DrawnShape& shape : drawnBelow(*driver.find(button))) {
        for (int item = 0; item < 10; ++item) {
            const Ref<Node> tag = driver.find(formatText("VTag_{0}", item));
            if (!Sight::isVisible(*tag)) continue;
            for (const DrawnShape& label : drawnBelow(*tag)) {
                const Rect both = shape.area.intersection(label.area);
                const std::string line = tag->name() + (shape.eye == Eye::Right ? " (right)" : "") + "\n";
                if (label.eye == shape.eye && both.width > 0 && both.height > 0 &&
                    under.find(line) == std::string::npos)
                    under += line;
            }
        }
    }
    return under;
}

}  // namespace

TEST(M220002015, PicksFillTheBasketTheBalanceTipsToTheHeavierPanAndTheScoresFindTheOpportunityCost) {
    Driver driver;
    driver.launch("m220002015");
    driver.tap("시작하기");
    const auto buttons = driver.get<ButtonManager_m220002015>("Buttons");
    driver.tap("ChoiceHit_0");
    EXPECT_EQ(buttons->choiceState, ChoiceState::Amuse);
    EXPECT_EQ(buttons->sceneState, SceneState::Scene_1_1_1);

    driver.tap("Obj_3");  // the cinema's: refused
    EXPECT_TRUE(driver.isVisible("Warning_0"));
    EXPECT_EQ(buttons->num0, 0);
    driver.tap("Btn_WarningClose_0");
    for (int pick = 0; pick < 3; ++pick) {
        driver.tap(formatText("Obj_{0}", pick));
        EXPECT_EQ(driver.find(formatText("Obj_{0}", pick))->parent(), driver.find(formatText("Slot0_{0}", pick)));
    }
    EXPECT_TRUE(driver.isVisible("Timer0_0"));
    EXPECT_TRUE(driver.isVisible("Check0_0"));
    EXPECT_FALSE(driver.get<Collider>("Obj_4")->enabled());  // the first six are done with
    EXPECT_TRUE(driver.get<Collider>("Obj_8")->enabled());

    driver.tap("다음 질문");
    EXPECT_FALSE(driver.isVisible("Check0_0"));
    driver.tap("Obj_8");
    driver.tap("Obj_9");
    EXPECT_EQ(driver.find("Obj_9")->parent(), driver.find("Slot0_4"));
    EXPECT_FALSE(driver.get<Collider>("Obj_6")->enabled());
    EXPECT_TRUE(driver.isVisible("Timer0_2"));

    // The balance: left pan heavier, then right, then level, then the choice.
    driver.tap("저울로 견주어 보기");
    driver.wait(5.1f);
    EXPECT_TRUE(driver.isVisible("Sign_0"));
    driver.wait(1);
    EXPECT_GT(beamAngle(driver), 10);
    driver.wait(4);
    EXPECT_LT(beamAngle(driver), -10);
    driver.wait(3.5f);
    EXPECT_FALSE(driver.isVisible("Sign_0"));
    EXPECT_NEAR(beamAngle(driver), 0, 0.5f);
    EXPECT_FALSE(driver.get<Collider>("ScaleChoice0_1")->enabled());
    driver.wait(0.5f);
    EXPECT_TRUE(driver.get<Collider>("ScaleChoice0_1")->enabled());
    driver.tap("ScaleChoice0_1");
    EXPECT_TRUE(driver.isVisible("Success_0"));
    driver.wait(1);
    EXPECT_LT(beamAngle(driver), -10);  // the chosen side weighs more

    // Scores 100 to 50; a level that is taken is refused.
    driver.tap("점수로 비교하기");
    const auto scores = driver.get<m220002015Manager_G>("Scores");
    for (int item = 0; item < 6; ++item) {
        EXPECT_FALSE(driver.isVisible("Btn_ScoresNext"));
        driver.tap(formatText("Cell_{0}_{1}", item, 10 - item));
    }
    EXPECT_EQ(driver.text("ScoreLabel_2"), "80");
    EXPECT_NEAR(driver.get<Image>("Bar_2")->fillAmount(), 0.8f, 1e-4f);
    driver.tap("Cell_1_10");
    EXPECT_TRUE(driver.isVisible("LevelUsed"));
    EXPECT_EQ(scores->m_scoreValue1, 90);
    driver.tap("Btn_LevelUsedClose");
    driver.tap("Cell_5_4");  // item 5 moves from 50 to 40: 50 is free again
    EXPECT_FALSE(scores->m_scoreTab[4]);
    EXPECT_TRUE(scores->m_scoreTab[3]);

    driver.tap("Btn_ScoresNext");
    driver.tap("Pick1_0");
    EXPECT_TRUE(driver.isVisible("Picked_0"));
    driver.tap("Pick2_1");
    EXPECT_EQ(driver.text("FirstScore"), "100");
    driver.tap("결과 보기");
    EXPECT_TRUE(driver.isVisible("Outcome_2"));
    driver.tap("Btn_OutcomeClose_2");
    driver.tap("Pick2_2");  // the 80 item second instead
    driver.tap("결과 보기");
    EXPECT_TRUE(driver.isVisible("Outcome_5"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// On a small tablet the balance's sign, first that the left pan is heavier and then the right, shows in the
// proportions of its place, an inequality beside words that read, where a 4:3 picture was squeezed into a place three
// times as wide as high, a play button over flattened words.
TEST(M220002015, TheBalancesSignKeepsItsShapeAndReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("m220002015");
    driver.tap("시작하기");
    driver.tap("ChoiceHit_0");
    for (const char* pick : {"Obj_0", "Obj_1", "Obj_2"}) driver.tap(pick);
    driver.tap("다음 질문");
    for (const char* pick : {"Obj_8", "Obj_9"}) driver.tap(pick);
    driver.tap("저울로 견주어 보기");
    for (const float wait : {5.5f, 4.f}) {
        driver.wait(wait);
        ASSERT_TRUE(driver.isVisible("Sign_0"));
        Sight::lookAgain();
        const Rect area = *Sight::screenArea(*driver.find("Sign_0"));
        const Shared<Texture> picture = driver.get<RawImage>("Sign_0")->texture;
        const Vec2 size = picture->paintedSize();
        EXPECT_NEAR(size.x / size.y, area.width / area.height, 0.1f) << picture->name();
        // The words are a drawing's last text or else its caption; the ink of a line of Hangul stands some nine
        // tenths of its letters' height.
        const auto inks = paintedTexts(*picture);
        const float ink = inks.empty() ? captionInkHeight(*picture) : inks.last().second.height;
        EXPECT_GE(ink * area.height / size.y / 0.9f, ScreenCheck::smallestLetters) << picture->name();
    }
}

// In the viewer the warning of a wrong pick leaves the shelf in sight, and a right pick made while it is still up
// takes it away, where "think again" stood on over the full basket and its "all found".
TEST(M220002015, ARightPickInTheViewerTakesAwayTheWarningOfAWrongOne) {
    Driver driver;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    const auto choose = [&](const std::string& name) {
        driver.gaze(name);
        driver.wait(2.1f);
        driver.holdStill(6);
    };
    choose("V_Choice_0");
    choose("Obj_3");
    EXPECT_TRUE(driver.isVisible("V_Warning_0"));
    for (int pick = 0; pick < 3; ++pick) choose(formatText("Obj_{0}", pick));
    EXPECT_TRUE(driver.isVisible("V_Check0_0"));
    EXPECT_FALSE(driver.isVisible("V_Warning_0"));
}

TEST(M220002015, TheCentreOfTheViewPicksAndAResetStopsTheBalance) {
    Driver driver;
    driver.launch("m220002015");
    driver.tap("시작하기");
    const auto buttons = driver.get<ButtonManager_m220002015>("Buttons");
    driver.tap("ChoiceHit_1");
    EXPECT_EQ(buttons->choiceState, ChoiceState::Movie);

    const Ref<Node> eye = driver.find("MainCamera");
    eye->lookAt(driver.find("Obj_4")->position(), Vec3::up);
    buttons->OnClickCheck_0();
    driver.step();
    EXPECT_EQ(driver.find("Obj_4")->parent(), driver.find("Slot1_0"));
    EXPECT_EQ(buttons->num1, 1);
    eye->lookAt(driver.find("Basket_0")->position() + Vec3(0, 3, 0), Vec3::up);  // at nothing
    buttons->OnClickCheck_0();
    driver.step();
    EXPECT_EQ(buttons->num1, 1);

    buttons->OnStopTimer();  // before a scene reset it does nothing
    buttons->OnScale_Ck();
    buttons->OnScene_Rs();
    buttons->OnStopTimer();
    driver.wait(15);
    EXPECT_FALSE(driver.get<Collider>("ScaleChoice0_0")->enabled());
    EXPECT_EQ(driver.get<RigidBody2D>("Pan0_L")->mass, 1);
}

TEST(M220002015, TheLastNarrationRequestWinsOneFrameLater) {
    Driver driver;
    driver.launch("m220002015");
    const auto sound = driver.get<SoundManager_m220002015>("Sound");
    const Ref<AudioSource> source = driver.get<AudioSource>("Sound");
    sound->Narration_1_1_0();
    sound->Narration_2_2_3();  // the same frame: only this one plays
    EXPECT_FALSE(source->isPlaying());
    driver.step();
    EXPECT_EQ(source->clip(), sound->audioClip_2_2[3]);
    EXPECT_TRUE(source->isPlaying());
    sound->Narration_3_2_3();
    driver.step();
    EXPECT_EQ(source->clip(), sound->audioClip_3_2[3]);
    sound->SoundClear();
    EXPECT_TRUE(source->isPlaying());
    driver.step();
    EXPECT_FALSE(source->isPlaying());
}

/// The viewer: only the head moves, every choice is a steady look, and a look held still on the last choice picks
/// nothing that comes up next.
TEST(M220002015, TheViewerIsPlayedByGazeFromTheTitleToItsExit) {
    const ScreenSize screen(1024, 600);  // the viewer's eyes at their narrowest, where every letter is checked
    Driver driver;
    driver.checksLetterSizes = true;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    EXPECT_EQ(Ar::mode(), ViewMode::ViewerVr);
    const auto buttons = driver.get<ButtonManager_m220002015>("Buttons");
    const auto choose = [&](const std::string& name) {
        driver.gaze(name);
        driver.wait(2.1f);
        driver.holdStill(6);
    };
    EXPECT_TRUE(driver.isVisible("V_Choice_0"));
    driver.holdStill(6);
    EXPECT_TRUE(driver.isVisible("V_Choice_0"));
    choose("V_Choice_0");
    EXPECT_EQ(buttons->choiceState, ChoiceState::Amuse);
    EXPECT_TRUE(driver.isVisible("V_Text_0"));

    choose("Obj_3");  // the cinema's: refused
    EXPECT_TRUE(driver.isVisible("V_Warning_0"));
    EXPECT_EQ(buttons->num0, 0);
    choose("V_Btn_WarningClose_0");
    EXPECT_FALSE(driver.isVisible("V_Warning_0"));
    for (int pick = 0; pick < 3; ++pick) {
        choose(formatText("Obj_{0}", pick));
        EXPECT_EQ(driver.find(formatText("Obj_{0}", pick))->parent(), driver.find(formatText("Slot0_{0}", pick)));
    }
    EXPECT_TRUE(driver.isVisible("V_Check0_0"));
    choose("V_Btn_Q2_0");
    EXPECT_TRUE(driver.isVisible("V_Text_1"));
    choose("Obj_8");
    choose("Obj_9");
    EXPECT_EQ(driver.find("Obj_9")->parent(), driver.find("Slot0_4"));
    choose("V_Btn_Balance_0");
    EXPECT_TRUE(driver.isVisible("V_BalanceTitle_0"));
    driver.wait(6);
    EXPECT_TRUE(driver.isVisible("V_Sign_0"));
    EXPECT_TRUE(driver.get<RawImage>("Sign_0")->texture);
    EXPECT_EQ(driver.get<RawImage>("V_Sign_0")->texture, driver.get<RawImage>("Sign_0")->texture);
    driver.wait(8);
    EXPECT_FALSE(driver.isVisible("V_Sign_0"));
    choose("ScaleChoice0_1");
    EXPECT_TRUE(driver.isVisible("V_Success_0"));
    choose("V_Btn_ToScores_0");
    EXPECT_TRUE(driver.isVisible("V_ScoreTitle"));
    const auto reads = [&](std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            EXPECT_TRUE(driver.isVisible(text)) << text;
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        }
    };
    // The score table and its hint, where the items' names, the scores and the hint stood 9 to 11 pixels high.
    driver.gaze("V_ScoreStage");
    reads({"V_ItemName_0", "V_ScoreLabel_0", "V_Cell_0_10/Text", "V_Cell_2_1/Text", "V_ItemName_5", "V_Help_1/Text"});

    // Scores 100 to 50 by look; a level that is taken is refused.
    for (int item = 0; item < 6; ++item) {
        EXPECT_FALSE(driver.isVisible("V_Btn_ScoresNext"));
        choose(formatText("V_Cell_{0}_{1}", item, 10 - item));
    }
    EXPECT_EQ(driver.get<Text>("V_ScoreLabel_2")->text(), "80");
    EXPECT_NEAR(driver.get<Image>("Bar_2")->fillAmount(), 0.8f, 1e-4f);
    choose("V_Cell_1_10");
    EXPECT_TRUE(driver.isVisible("V_LevelUsed"));
    choose("V_Btn_LevelUsedClose");
    EXPECT_FALSE(driver.isVisible("V_LevelUsed"));
    choose("V_Btn_ScoresNext");
    EXPECT_TRUE(driver.isVisible("V_PickStage"));
    driver.gaze("V_Btn_Compare");
    reads({"V_RoundName_1", "V_Pick1_0/Text", "V_Pick2_5/Text", "V_FirstCaption"});
    choose("V_Pick1_0");
    EXPECT_TRUE(driver.isVisible("V_Picked_0"));
    choose("V_Pick2_1");
    EXPECT_EQ(driver.get<Text>("V_FirstScore")->text(), "100");
    EXPECT_EQ(driver.get<Text>("V_SecondScore")->text(), "90");
    choose("V_Btn_Compare");
    EXPECT_TRUE(driver.isVisible("V_Outcome_2"));
    choose("V_Btn_OutcomeClose_2");
    EXPECT_FALSE(driver.isVisible("V_Outcome_2"));
    choose("V_Btn_Exit");
    driver.untilScene("Main");
}

/// The labels of the things on both shelves lie apart, on a wide screen and a tablet's and in the viewer as the head
/// turns to each, however long their names; in the viewer of a small tablet they read.
TEST(M220002015, TheShelvesLabelsLieApartOnEveryScreenAndInTheViewer) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m220002015");
        driver.tap("시작하기");
        driver.tap("ChoiceHit_1");
        EXPECT_TRUE(driver.isVisible("Tag_0") && driver.isVisible("Tag_5"));
        EXPECT_EQ(labelsThatMeet(driver), "");
        for (int pick = 3; pick < 6; ++pick) driver.tap(formatText("Obj_{0}", pick));
        driver.tap("다음 질문");
        EXPECT_TRUE(driver.isVisible("Tag_6") && driver.isVisible("Tag_9"));
        EXPECT_EQ(labelsThatMeet(driver), "");
    }

    const ScreenSize small(1024, 600);  // the viewer's eyes at their narrowest
    Driver driver;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    std::string meeting;
    const auto choose = [&](const std::string& name) {
        driver.gaze(name);
        meeting += labelsThatMeet(driver);
        driver.wait(2.1f);
        driver.holdStill(6);
    };
    choose("V_Choice_1");
    for (const char* look :
         {"VTag_0", "VTag_2", "VTag_5", "Obj_3", "Obj_4", "Obj_5", "V_Btn_Q2_1", "VTag_6", "VTag_8", "VTag_9"}) {
        choose(look);
        if (String(look).starts_with("VTag"))  // larger in the viewer, where the screen's stood 9 and 10 pixels high
            EXPECT_GE(letterPixels(*driver.get<Text>(String(look) + "/Plate/Text")), ScreenCheck::smallestLetters)
                << look;
    }
    EXPECT_TRUE(driver.isVisible("V_Text_3"));
    EXPECT_EQ(meeting, "");
}

/// In a small tablet's viewer the labels of both shelves read at 12 pixels or more, and lie apart, wherever the pupil
/// turns to read them from, looking down to the lower shelf or up past the upper one: as the head looked down from
/// the side, the first label stood just under 12 pixels high, and those of the upper shelf 11.
TEST(M220002015, TheShelvesLabelsReadInASmallTabletsViewerFromWhereverThePupilLooks) {
    const ScreenSize small(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    std::string meeting;
    const auto choose = [&](const char* name) {
        driver.gaze(name);
        driver.wait(2.1f);
        driver.holdStill(6);
    };
    const auto lookRound = [&] {
        for (const float yaw : {-60, -45, -30, -15, 0, 15, 30, 45, 60}) {
            for (const float pitch : {-45, -35, -20, -5, 10, 25, 40}) {
                SCOPED_TRACE(formatText("turned {0}° and {1}°", yaw, pitch));
                driver.rest();
                driver.turn(yaw, pitch);  // the screen check fails at letters too small as the pupil turns to them
                driver.wait(0.5f);
                meeting += labelsThatMeet(driver);
            }
        }
        driver.rest();
    };
    choose("V_Choice_1");
    lookRound();
    for (const char* pick : {"Obj_3", "Obj_4", "Obj_5", "V_Btn_Q2_1"}) choose(pick);
    ASSERT_TRUE(driver.isVisible("Board2"));
    lookRound();
    EXPECT_EQ(meeting, "");
}

/// Once the upper shelf comes, every thing left on the lower one is seen whole below it, on a wide screen and a
/// tablet's and in the viewer as the head turns to each, on either side.
TEST(M220002015, TheUpperShelfLeavesTheThingsBelowItWhole) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        for (const int side : {0, 1}) {
            SCOPED_TRACE(formatText("{0} x {1}, side {2}", width, height, side));
            const ScreenSize screen(width, height);
            Driver driver;
            driver.launch("m220002015");
            driver.tap("시작하기");
            driver.tap(formatText("ChoiceHit_{0}", side));
            for (int pick = 3 * side; pick < 3 * side + 3; ++pick) driver.tap(formatText("Obj_{0}", pick));
            driver.tap("다음 질문");
            EXPECT_TRUE(driver.isVisible("Board2") && driver.isVisible("Tag_6") && driver.isVisible("Obj_9"));
            EXPECT_EQ(lowerThingsHidden(driver), "");
        }
    }

    // In the viewer, looking straight at the upper board, whose edge then lies level in each eye.
    Driver driver;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    for (const char* look : {"V_Choice_0", "Obj_0", "Obj_1", "Obj_2", "V_Btn_Q2_0"}) {
        driver.gaze(look);
        driver.wait(2.1f);
        driver.holdStill(6);
    }
    driver.gaze("Board2");
    EXPECT_TRUE(driver.isVisible("Obj_3") && driver.isVisible("Obj_4") && driver.isVisible("VTag_9"));
    EXPECT_EQ(lowerThingsHidden(driver), "");
}

/// What the pupil has put in the basket is seen whole below the question, each thing clear of the others, on a wide
/// screen and a tablet's and in the viewer as the head turns to the basket.
TEST(M220002015, TheBasketsThingsAreSeenWhole) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2400, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m220002015");
        driver.tap("시작하기");
        driver.tap("ChoiceHit_0");
        for (int pick = 0; pick < 3; ++pick) driver.tap(formatText("Obj_{0}", pick));
        EXPECT_TRUE(driver.isVisible("Obj_0") && driver.isVisible("Obj_2"));
        EXPECT_EQ(basketThingsCut(driver), "");
        driver.tap("다음 질문");
        driver.tap("Obj_8");
        driver.tap("Obj_9");
        EXPECT_TRUE(driver.isVisible("Obj_9"));
        EXPECT_EQ(basketThingsCut(driver), "");
    }

    Driver driver;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    for (const char* look : {"V_Choice_0", "Obj_0", "Obj_1", "Obj_2", "V_Btn_Q2_0", "Obj_8", "Obj_9"}) {
        driver.gaze(look);
        driver.wait(2.1f);
        driver.holdStill(6);
    }
    driver.gaze("Basket_0");
    driver.holdStill(6);
    EXPECT_TRUE(driver.isVisible("Obj_0") && driver.isVisible("Obj_9"));
    EXPECT_EQ(basketThingsCut(driver), "");
}

/// The balance's sign, which tells the heavier side as the pans swing, stands clear of the pans' names and of the two
/// answers below, wholly on the screen, from a 4:3 tablet to a wide phone: on a 16:9 screen it lay over "기회비용".
TEST(M220002015, TheBalancesSignLeavesThePansNamesAndTheAnswersClear) {
    onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("m220002015");
        driver.tap("시작하기");
        driver.tap("ChoiceHit_0");
        for (int pick = 0; pick < 3; ++pick) driver.tap(formatText("Obj_{0}", pick));
        driver.tap("다음 질문");
        driver.tap("Obj_8");
        driver.tap("Obj_9");
        driver.tap("저울로 견주어 보기");
        driver.wait(5.1f);
        for (const float later : {0.f, 1.5f, 4.f, 1.5f}) {  // as the left pan sinks, then the right
            driver.wait(later);
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible("Sign_0"));
            const Rect sign = *Sight::screenArea(*driver.find("Sign_0"));
            EXPECT_TRUE(sign.x >= 0 && sign.y >= 0 && sign.max().x <= width && sign.max().y <= height) << width;
            for (const char* other : {"Load0_L/Plate", "Load0_R/Plate", "ChoiceCanvas0_0", "ChoiceCanvas0_1"})
                for (const DrawnShape& shape : drawnBelow(*driver.find(other)))
                    EXPECT_FALSE(sign.overlaps(shape.area)) << other << " at " << width << " x " << height;
        }
    });
}

/// The teacher stands whole in sight and clear of the close button and its name tag, on screens from 4:3 to 21:9 and in
/// the viewer as the head turns to it, through the picking and the balance; there it stands clear of the balance's
/// answers too, a gap between them, where its head touched the lower corner of "편익이 더 커요".
TEST(M220002015, TheTeacherStandsClearOfTheCloseButtonItsNameTagAndTheAnswers) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768),
                                       std::pair(2048, 1536), std::pair(2400, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m220002015");
        driver.tap("시작하기");
        EXPECT_TRUE(driver.isVisible("Guide") && driver.isVisible("Btn_Exit"));
        EXPECT_EQ(teacherCovered(driver, "Btn_Exit", "NameTag_0"), "");
        driver.tap("ChoiceHit_0");
        for (int pick = 0; pick < 3; ++pick) driver.tap(formatText("Obj_{0}", pick));
        driver.tap("다음 질문");
        driver.tap("Obj_8");
        driver.tap("Obj_9");
        driver.tap("저울로 견주어 보기");
        driver.wait(15);
        EXPECT_TRUE(driver.isVisible("Guide") && driver.isVisible("ScaleChoice0_1"));
        EXPECT_EQ(teacherCovered(driver, "Btn_Exit", "NameTag_0"), "");
        for (const char* card : {"ScaleChoice0_0", "ScaleChoice0_1"})
            EXPECT_GE(gapBetween(driver, "Guide", card), height / 100.f) << card;
    }

    Driver driver;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    driver.gaze("V_Choice_0");
    driver.wait(2.1f);
    driver.holdStill(6);
    driver.gaze("Guide");
    EXPECT_TRUE(driver.isVisible("Guide"));
    EXPECT_EQ(teacherCovered(driver, "V_Btn_Exit", "V_NameTag_0"), "");
}

/// A screen whose halves are the viewer's eyes, and the choice made: 0 the amusement park, 1 the cinema.
class M220002015Balance : public testing::TestWithParam<std::tuple<int, int, int>> {
protected:
    const ScreenSize screen{std::get<0>(GetParam()), std::get<1>(GetParam())};
    Driver driver;

    void choose(const std::string& name) {
        driver.gaze(name);
        driver.wait(2.1f);
        driver.holdStill(6);
    }
    /// In the viewer, through the choice and its three things up to the second question's costs.
    void toTheCosts(int side) {
        driver.launch("m220002015");
        driver.tap("Btn_Viewer");
        driver.wait(1);
        choose(formatText("V_Choice_{0}", side));
        for (int pick = 3 * side; pick < 3 * side + 3; ++pick) choose(formatText("Obj_{0}", pick));
        choose(formatText("V_Btn_Q2_{0}", side));
    }
};

/// In the viewer the way on to the balance stands clear of the shelves' labels as the head turns to it, whichever
/// choice was made and so whichever things are left on the shelves, in a wide screen's eyes and a tablet's.
TEST_P(M220002015Balance, TheBalanceButtonInTheViewerLeavesTheLabelsRead) {
    const int side = std::get<2>(GetParam());
    toTheCosts(side);
    for (int pick = 8 - 2 * side; pick < 10 - 2 * side; ++pick) choose(formatText("Obj_{0}", pick));
    const std::string button = formatText("V_Btn_Balance_{0}", side);
    driver.gaze(button);
    ASSERT_TRUE(driver.isVisible(button) && driver.isVisible("VTag_8") && driver.isVisible("VTag_9"));
    EXPECT_EQ(labelsUnder(driver, button.c_str()), "");
}

/// The close button of a wrong pick's warning, up while the costs are sought, stands clear of the upper shelf's labels
/// as the head turns to it.
TEST_P(M220002015Balance, TheWarningsCloseButtonInTheViewerLeavesTheLabelsRead) {
    const int side = std::get<2>(GetParam());
    toTheCosts(side);
    choose(formatText("Obj_{0}", side == 0 ? 6 : 8));  // the other choice's cost
    const std::string button = formatText("V_Btn_WarningClose_{0}", side);
    driver.gaze(button);
    ASSERT_TRUE(driver.isVisible(button) && driver.isVisible("VTag_9"));
    EXPECT_EQ(labelsUnder(driver, button.c_str()), "");
}

/// In the viewer the teacher's name tag lies clear of the balance's two answers as the head turns to each, and so does
/// the teacher, a gap between them: the tag lay over the lower corner of "편익이 더 커요", and the teacher's head
/// touched it.
TEST_P(M220002015Balance, TheBalancesAnswersInTheViewerStandClearOfTheTeacherAndItsName) {
    const int side = std::get<2>(GetParam());
    toTheCosts(side);
    for (int pick = 8 - 2 * side; pick < 10 - 2 * side; ++pick) choose(formatText("Obj_{0}", pick));
    choose(formatText("V_Btn_Balance_{0}", side));
    driver.wait(14);
    for (int answer = 0; answer < 2; ++answer) {
        const String card = formatText("ScaleChoice{0}_{1}", side, answer);
        driver.gaze(card);
        ASSERT_TRUE(driver.isVisible(card)) << card;
        // Beside the answer on the right the tag is in sight.
        if (answer == 1) ASSERT_TRUE(driver.isVisible("V_NameTag_0") && driver.isVisible("Guide"));
        EXPECT_EQ(whereTheyMeet(driver, card, "V_NameTag_0"), "");
        EXPECT_GE(gapBetween(driver, "Guide", card), std::get<1>(GetParam()) / 100.f) << card;
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndChoices, M220002015Balance,
                         testing::Values(std::tuple(1366, 768, 0), std::tuple(1366, 768, 1), std::tuple(2048, 1536, 0),
                                         std::tuple(2048, 1536, 1)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "x" +
                                    std::to_string(std::get<1>(info.param)) + "_Choice" +
                                    std::to_string(std::get<2>(info.param));
                         });

/// Where these are not seen whole in both eyes, one a line.
std::string cutByAnEye(Driver& driver, const std::vector<const char*>& names) {
    Sight::lookAgain();
    std::string cut;
    for (const DrawnShape& shape : DrawnRecord::shapes()) {
        if (!shape.owner) continue;
        for (const char* name : names) {
            const Ref<Node> node = driver.find(name);
            if (!node || !shape.owner->node().isInside(node)) continue;
            if (shape.whole.x < shape.picture.x - 0.5f || shape.whole.max().x > shape.picture.max().x + 0.5f ||
                shape.whole.y < shape.picture.y - 0.5f || shape.whole.max().y > shape.picture.max().y + 0.5f)
                cut += formatText("{0} past the {1} eye's edge\n", name, shape.eye == Eye::Right ? "right" : "left");
        }
    }
    return cut;
}

/// A screen from a 4:3 tablet's to 21:9, whose halves are the viewer's eyes.
class M220002015Viewer : public testing::TestWithParam<std::pair<int, int>> {};

/// In the viewer the first question, its choices, the teacher's name and the way out lie whole in each eye of the
/// resting head, and their words read.
TEST_P(M220002015Viewer, TheFirstQuestionAndTheWayOutAreInSightOfTheRestingHead) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m220002015");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    ASSERT_TRUE(Stereo::isActive());
    ASSERT_TRUE(driver.isVisible("V_Btn_Exit") && driver.isVisible("V_NameTag_0"));
    EXPECT_EQ(cutByAnEye(driver, {"V_Text_4", "V_Text_5", "V_Choice_0", "V_Choice_1", "V_NameTag_0", "V_Btn_Exit"}),
              "");
    for (const char* text : {"V_Text_4/Text", "V_Text_5/Text", "V_Choice_0/Caption/Text", "V_Choice_1/Caption/Text",
                             "V_NameTag_0/Text", "V_Btn_Exit/Caption/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    driver.holdStill(6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, M220002015Viewer,
                         testing::Values(std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(2000, 1200), std::pair(2400, 1080), std::pair(2732, 2048)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace vq::app::m220002015
