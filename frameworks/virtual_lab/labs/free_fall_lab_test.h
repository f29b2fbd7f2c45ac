#pragma once

#include <algorithm>

#include "engine/ui/image.h"
#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/free_fall_lab.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::virtual_lab {

/// The free-fall lab from its choice to its end panel.
class FreeFallLabPupil : public LabPupil {
protected:
    Ref<free_fall::PinchAnimation> experiment() { return driver.get<free_fall::PinchAnimation>(); }
    String board() { return driver.find("Board/Text")->get<Text>()->text(); }

    /// From the start panel: the cranes lift the feather and the ball, and the pupil drops them through air; the ball
    /// lands first, and the graph of their times shows.
    void dropInAir() {
        use("Btn_Start");
        driver.until("Btn_Fall", 40);
        expectTheBoardToName("Btn_Fall");
        EXPECT_GT(driver.find("Feather")->position().y, 2) << "the cranes have lifted the feather";
        holdStill("Btn_Fall");
        const float holding = clawSpread();
        use("Btn_Fall");
        driver.waitFor([&] { return driver.find("Ball")->position().y < 0.6f; }, "the ball lands", 5);
        EXPECT_GT(driver.find("Feather")->position().y, 0.9f) << "in air the feather falls behind the ball";
        EXPECT_GT(clawSpread(), holding + 0.04f)
            << "the claws closed on the two while they held them, and opened to let go";
        driver.until("Graph_Air", 20);
        expectTheFeatherAtRest("in air");
        expectTheMarksOnTheBase("in air");
        driver.wait(0.2f);
        EXPECT_NE(board().find("저항"), String::npos) << board();
    }

    /// After the fall in air: the pump takes the air out, the cranes lift the two again and the pupil drops them in
    /// the vacuum, where they fall together, until the summary shows.
    void dropInTheVacuum() {
        driver.waitFor([&] { return driver.find("Btn_Vacuum")->get<Collider>()->enabled(); }, "the pump is ready", 30);
        expectTheBoardToName("Btn_Vacuum");
        use("Btn_Vacuum");
        EXPECT_FALSE(driver.find("Btn_Vacuum")->activeInHierarchy()) << "the pump button was pressed";
        EXPECT_TRUE(experiment()->runningCoroutine.isRunning()) << "the pump is working";
        EXPECT_GT(driver.find("VacuumLight")->get<Light>()->intensity, 0);
        driver.waitFor([&] { return !driver.find("AirMotes")->activeInHierarchy(); }, "the air goes", 20);
        EXPECT_TRUE(driver.find("Chamber")->get<ReflectionProbe>()->enabled());
        use("Btn_Fall", 40);
        driver.waitFor([&] { return driver.find("Ball")->position().y < 0.6f; }, "the ball lands", 5);
        EXPECT_LT(driver.find("Feather")->position().y, 0.7f) << "in the vacuum they fall together";
        driver.until("P_Summary", 20);
        expectTheFeatherAtRest("in the vacuum");
        expectTheMarksOnTheBase("in the vacuum");
    }

    /// From the start panel to the fall in air, after which the pump's button shows a drawing of the pump beside its
    /// name, in sight, where a jar's emoji stood for it.
    void expectThePumpDrawnOnItsButton() {
        use("Btn_Start");
        use("Btn_Fall", 40);
        driver.waitFor([&] { return driver.find("Btn_Vacuum")->activeInHierarchy(); }, "the pump's button", 20);
        face("Btn_Vacuum");
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("Btn_Vacuum/Icon")) << "the pump's button shows no picture";
        EXPECT_FALSE(driver.find("Btn_Vacuum/Icon")->get<Text>()) << "the pump's picture is a letter";
        const Shared<Texture> pump = driver.get<Image>("Btn_Vacuum/Icon")->sprite();
        ASSERT_TRUE(pump);
        EXPECT_EQ(pump->emoji, "");
        EXPECT_FALSE(pump->draw.empty());
        const auto codes = codePoints(driver.text("Btn_Vacuum/Text"));
        EXPECT_FALSE(std::any_of(codes.begin(), codes.end(), isPictograph)) << driver.text("Btn_Vacuum/Text");
    }

    /// The guide board tells the pupil to press the button by the name that the button shows.
    void expectTheBoardToName(const String& button) {
        const String name = driver.text(button + "/Text");
        EXPECT_NE(board().find(name + " 단추"), String::npos) << board();
    }

    /// The marks before the stand, grown as the two fell, lie whole on the base's top, apart.
    void expectTheMarksOnTheBase(const char* fall) {
        const Bounds base = driver.get<Renderer>("Base")->bounds();
        const auto flat = [&](const char* mark) {
            const Bounds drawn = driver.get<Renderer>(mark)->bounds();
            return std::pair{Vec2(drawn.center.x - base.center.x, drawn.center.z - base.center.z), drawn.extents().x};
        };
        const auto [feather, featherRadius] = flat("FeatherMark");
        const auto [ball, ballRadius] = flat("BallMark");
        EXPECT_LT(feather.length() + featherRadius, base.extents().x)
            << fall << ", the feather's mark runs off the base";
        EXPECT_LT(ball.length() + ballRadius, base.extents().x) << fall << ", the ball's mark runs off the base";
        EXPECT_GT((feather - ball).length(), featherRadius + ballRadius) << fall << ", the marks lie on each other";
    }

    /// A board of times reads as a chart: a line for each object, its name before its bar.
    void expectABarOnEachLine(const String& board) {
        const Ref<Text> text = driver.get<Text>(board);
        const String shown = text->text();
        std::vector<String> rows;
        for (const TextLayout::Line& line : text->layout().lines())
            rows.push_back(shown.substr(line.firstByte, line.endByte - line.firstByte));
        ASSERT_EQ(rows.size(), 2u) << board << ": " << shown;
        for (size_t row = 0; row < rows.size(); ++row) {
            const String name = row == 0 ? "쇠공" : "깃털";
            EXPECT_EQ(rows[row].find(name), 0u) << board << ", line " << row << ": " << rows[row];
            EXPECT_NE(rows[row].find("■"), String::npos) << board << ", line " << row << ": " << rows[row];
        }
    }

    /// How far apart the tips of the fingers of each crane's claw stand, the wider of the two claws, in metres.
    float clawSpread() {
        float widest = 0;
        for (const char* side : {"L", "R"}) {
            const auto tip = [&](int finger) {
                const Bounds drawn = driver.find(String("Claw") + side + std::to_string(finger))
                                         ->find("Finger")
                                         ->get<Renderer>()
                                         ->bounds();
                return finger == 1 ? drawn.min().x : drawn.max().x;
            };
            widest = std::max(widest, tip(2) - tip(1));
        }
        return widest;
    }

    /// Once the result of a fall shows, the feather lies still and flat on the stand or on the chamber's floor, all of
    /// it within the glass, and the ball on the stand.
    void expectTheFeatherAtRest(const char* fall) {
        const auto at = [](Vec3 point) {
            char text[64];
            std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", point.x, point.y, point.z);
            return std::string(text);
        };
        const Ref<Node> feather = driver.find("Feather");
        const Vec3 up = feather->rotation() * Vec3(0, 1, 0);
        EXPECT_GT(std::abs(up.y), 0.98f) << fall << ", the feather lies tilted: its face turned to " << at(up);
        EXPECT_LT(feather->get<RigidBody>()->velocity.length(), 0.05f) << fall << ", the feather still moves";
        const Bounds lying = feather->get<Collider>()->bounds(), stand = driver.get<Collider>("Stand")->bounds(),
                     glass = driver.get<Renderer>("Capsule")->bounds();
        for (const Vec3 corner :
             {lying.min(), lying.max(), Vec3(lying.min().x, 0, lying.max().z), Vec3(lying.max().x, 0, lying.min().z)}) {
            EXPECT_LT(Vec2(corner.x - glass.center.x, corner.z - glass.center.z).length(), glass.extents().x)
                << fall << ", the feather lies out of the glass, at " << at(lying.center);
        }
        const bool overTheStand = std::abs(lying.center.x - stand.center.x) < stand.extents().x &&
                                  std::abs(lying.center.z - stand.center.z) < stand.extents().z;
        const float below = overTheStand ? stand.max().y : driver.get<Renderer>("Base")->bounds().max().y;
        EXPECT_NEAR(lying.min().y, below, 0.01f)
            << fall << ", the feather lies " << (overTheStand ? "off the stand's top" : "off the chamber's floor")
            << ", at " << at(lying.center);
        const Bounds ball = driver.get<Collider>("Ball")->bounds();
        EXPECT_NEAR(ball.min().y, stand.max().y, 0.01f)
            << fall << ", the ball lies off the stand, at " << at(ball.center);
    }

    void playToTheEnd(const String& code) {
        begin(code);
        driver.until("StartPanel");
        holdStill("StartPanel");
        dropInAir();
        dropInTheVacuum();
        driver.until("Graph_Vacuum", 20);
        EXPECT_FALSE(driver.find("Capsule")->activeInHierarchy());
        expectABarOnEachLine("Graph_Air/Text");
        expectABarOnEachLine("Graph_Vacuum/Text");
        driver.until("EndPanel", 5);
        Sight::lookAgain();
        const std::optional<Rect> end = Sight::screenArea(*driver.find("EndPanel")),
                                  times = Sight::screenArea(*driver.find("Graph_Vacuum/Text"));
        ASSERT_TRUE(end && times);
        EXPECT_FALSE(end->overlaps(*times)) << "the end panel leaves the times in the vacuum whole";
        // At the end the summary and the end panel stand between the side boards, no plate on another's.
        for (const auto& [middle, side] : {std::pair{"P_Summary", "Board"},
                                           {"P_Summary", "Graph_Air"},
                                           {"EndPanel", "Board"},
                                           {"EndPanel", "Graph_Vacuum"}}) {
            const std::map<Eye, Rect> over = areaInEachEye(*driver.find(middle)),
                                      under = areaInEachEye(*driver.find(side));
            if (!inViewer()) ASSERT_TRUE(!over.empty() && !under.empty()) << middle << ", " << side;
            for (const auto& [eye, area] : over) {
                if (under.contains(eye)) EXPECT_FALSE(area.overlaps(under.at(eye))) << middle << " lies on " << side;
            }
        }
    }
};

}  // namespace vq::app::virtual_lab
