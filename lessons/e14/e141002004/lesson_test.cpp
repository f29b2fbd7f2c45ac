#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "lessons/e14/e141002004/contour.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e141002004 {

namespace {

/// Without the card, opens each mountain's puzzle in turn, `atEach` with the mountain's number there, and goes back to
/// its contours.
void eachMountainsPuzzle(Driver& driver, const std::function<void(int)>& atEach) {
    driver.launch("e141002004");
    driver.tap("마커 없이 보기");
    for (const int mountain : {0, 1}) {
        SCOPED_TRACE(mountain);
        if (mountain == 1) driver.tap("nextMarkerButton");
        driver.until("Real_" + std::to_string(mountain));
        driver.tap("quizButton");
        driver.until("PuzzleBox");
        atEach(mountain);
        driver.tap("contourButton");
    }
}

/// Shows each mountain's contours on its card, then the last without the card, `atEach` with the mountain's number in
/// each view.
void eachContourView(Driver& driver, const std::function<void(int)>& atEach) {
    driver.until("progressView");
    driver.marker("SO41_004_mark1");
    driver.until("Real_0");
    driver.tap("contourButton");
    atEach(0);
    driver.marker("SO41_004_mark2");
    driver.until("Real_1");
    driver.tap("contourButton");
    atEach(1);
    driver.marker("-");
    driver.wait(3);
    atEach(1);
}

}  // namespace

TEST(E141002004, StacksTheLayersInOrderIntoTheBox) {
    Driver driver;
    driver.launch("e141002004");
    driver.until("progressView");
    driver.marker("SO41_004_mark1");
    driver.until("Real_0");
    EXPECT_FALSE(driver.isVisible("progressView"));
    EXPECT_FALSE(driver.isVisible("markerlessButton"));

    driver.tap("contourButton");
    driver.until("Contour_0");
    EXPECT_FALSE(driver.isVisible("Real_0"));
    EXPECT_TRUE(driver.isVisible("Heights_0"));
    EXPECT_EQ(driver.get<Renderer>("Contour_0/mount1")->material()->color(),
              Assets::find<Material>("Mat_Contour")->color());

    EXPECT_TRUE(driver.isVisible("guideButton"));
    driver.tap("quizButton");
    driver.until("PuzzleBox");
    EXPECT_FALSE(driver.isVisible("Heights_0"));
    EXPECT_FALSE(driver.isVisible("guideButton")) << "no toggle of a guide that the puzzle has put away";
    EXPECT_TRUE(driver.get<RawImage>("info2Img")->texture == Assets::find<Texture>("Info2_Task"));
    const auto mountain = driver.get<MountCtrl_e141002004>("Viewport_0");
    const Ref<Node> top = driver.find("Contour_0/mount1");
    const Vec3 scattered = top->localPosition();
    driver.drag("mount1", "PuzzleBox");  // out of turn: back to its place
    EXPECT_LT(distance(top->localPosition(), scattered), 0.01f);
    driver.stroke("mount1", {Vec2(-40, 40)});  // let go beside the box: it stays
    EXPECT_GT(distance(top->localPosition(), scattered), 0.1f);

    for (const char* piece : {"mount4", "mount3", "mount2"}) driver.drag(piece, "PuzzleBox");
    EXPECT_EQ(mountain->clearPuzzleNum, 0);
    EXPECT_LT(distance(driver.find("Contour_0/mount4")->localPosition(), mountain->mPieceDefaultPos[3]), 0.01f);
    driver.drag("mount1", "PuzzleBox");
    EXPECT_TRUE(mountain->isQuizClearMode);
    EXPECT_FALSE(driver.isVisible("PuzzleBox"));
    EXPECT_TRUE(driver.isVisible("Heights_0"));
    EXPECT_TRUE(driver.get<RawImage>("info2Img")->texture == Assets::find<Texture>("Info2_Solved"));
    driver.tap("quizButton");  // only after contour mode again
    EXPECT_FALSE(driver.isVisible("PuzzleBox"));

    // The same page again keeps the mode; a loss sends the mountain before the camera.
    driver.marker("-");
    driver.wait(3);
    EXPECT_EQ(driver.find("Pivot_0")->parent(), driver.find("CenterPos"));
    driver.marker("SO41_004_mark1");
    driver.wait(3);
    EXPECT_LT(driver.find("Viewport_0")->position().length(), 1);
    EXPECT_TRUE(driver.isVisible("Contour_0"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E141002004, StepsThroughTheMountainsWithoutPages) {
    Driver driver;
    driver.launch("e141002004");
    driver.tap("마커 없이 보기");
    driver.until("Real_0");
    driver.wait(0.2f);
    EXPECT_LT(distance(driver.find("Viewport_0")->position(), driver.find("CenterPos")->position()), 1);
    driver.tap("nextMarkerButton");
    driver.until("Real_1");
    EXPECT_FALSE(driver.isVisible("Real_0"));
    EXPECT_TRUE(driver.get<Image>("hintImage")->sprite() == Assets::find<Texture>("Section_1"));
    driver.tap("quizButton");
    EXPECT_FALSE(driver.isVisible("nextMarkerButton"));
    driver.tap("hintButton");
    EXPECT_TRUE(driver.isVisible("hintObj"));
}

// From 4:3 to 21:9 the scattered layers of either mountain leave the letters of the box's label "여기에 층을 놓아요" in
// sight: the lowest lay over its last word. The letters are the dark marks along the foot of the box's picture. Each
// layer lies whole on the screen: on a 4:3 tablet the lowest ran past its right edge.
TEST(E141002004, TheScatteredLayersLeaveTheBoxsLabelInSightAndStayOnTheScreen) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080), std::pair(2960, 1440)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e141002004");
        driver.tap("마커 없이 보기");
        for (const int mountain : {0, 1}) {
            if (mountain == 1) driver.tap("nextMarkerButton");
            driver.until("Real_" + std::to_string(mountain));
            driver.tap("quizButton");
            driver.until("PuzzleBox");
            driver.wait(0.5f);
            const Ref<Renderer> box = driver.get<Renderer>("PuzzleBox");
            Texture& picture = *box->material()->texture();
            const auto at = [&](Vec2 local) {
                const Vec3 point = Camera::main()->worldToScreen(box->node().toWorldPoint(Vec3(local, 0)));
                return Vec2(point.x, point.y);
            };
            const Vec2 low = at({-0.5f, -0.5f}), high = at({0.5f, 0.5f});
            int letters = 0, covered = 0;
            for (int i = 0; i < 100; ++i) {
                for (int j = 0; j < 100; ++j) {
                    const Vec2 share((i + 0.5f) / 100, (j + 0.5f) / 100);
                    const Color there = picture.pixel(int(share.x * picture.width()), int(share.y * picture.height()));
                    if (share.y > 0.3f || there.r + there.g + there.b > 1.2f) continue;
                    ++letters;
                    const Vec2 spot = low + (high - low) * share;
                    for (const char* piece : {"mount1", "mount2", "mount3", "mount4"}) {
                        const std::string name = "Contour_" + std::to_string(mountain) + "/" + piece;
                        // A layer seen from above and aslant: the oval within its rectangle.
                        const Rect area = *Sight::screenArea(*driver.find(name));
                        const Vec2 off = (spot - area.center()) / (area.size() / 2);
                        if (dot(off, off) <= 1) {
                            ++covered;
                            break;
                        }
                    }
                }
            }
            for (const char* piece : {"mount1", "mount2", "mount3", "mount4"}) {
                const Rect area = *Sight::screenArea(*driver.find("Contour_" + std::to_string(mountain) + "/" + piece));
                EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                    << piece << " of mountain " << mountain << " runs off the screen at " << width << " x " << height
                    << ": " << toText(area.x) << ", " << toText(area.y) << " to " << toText(area.max().x) << ", "
                    << toText(area.max().y);
            }
            EXPECT_GT(letters, 20);
            EXPECT_EQ(covered, 0) << "mountain " << mountain << " at " << width << " x " << height;
            driver.tap("contourButton");
        }
    }
}

// The scattered layers lie clear of the hint button at the right edge, where a touch on a layer's end found the button
// instead: on a 4:3 tablet the lowest layer ran under it.
TEST(E141002004, TheScatteredLayersLieClearOfTheHintButton) {
    onEachScreen({{1366, 1024}, {1024, 768}, {2160, 1080}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        eachMountainsPuzzle(driver, [&](int mountain) {
            driver.wait(0.5f);
            const Rect hint = *Sight::screenArea(*driver.find("hintButton"));
            for (const char* piece : {"mount1", "mount2", "mount3", "mount4"}) {
                // Points across the layer's face, as the pupil sees them.
                const Node& layer = *driver.find("Contour_" + std::to_string(mountain) + "/" + piece);
                int under = 0;
                for (int ring = 0; ring <= 8; ++ring) {
                    for (int step = 0; step < 32; ++step) {
                        const float turn = step * 2 * 3.14159265f / 32, reach = 0.5f * ring / 8;
                        const Vec3 at = layer.toWorldPoint(Vec3(reach * std::cos(turn), 0, reach * std::sin(turn)));
                        const Vec3 seen = Camera::main()->worldToScreen(at);
                        if (hint.contains(Vec2(seen.x, seen.y))) ++under;
                    }
                }
                EXPECT_EQ(under, 0) << piece << " lies under the hint button";
            }
        });
    });
}

// Once the puzzle is solved the height plates lie clear of the hint button, which stays: on a 4:3 tablet the button
// stood on the low mountain's "200 m", and on a 16:9 screen the plate's corner ran under it.
TEST(E141002004, TheSolvedMountainsHeightPlatesLieClearOfTheHintButton) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        eachMountainsPuzzle(driver, [&](int mountain) {
            for (const char* piece : {"mount4", "mount3", "mount2", "mount1"}) driver.drag(piece, "PuzzleBox");
            driver.wait(1);
            ASSERT_TRUE(driver.isVisible("hintButton"));
            const Rect hint = *Sight::screenArea(*driver.find("hintButton"));
            for (int i = 1; i <= 4; ++i) {
                const String plate = formatText("Heights_{0}/Height_{1}", mountain, i);
                ASSERT_TRUE(driver.isVisible(plate));
                const Rect both = Sight::screenArea(*driver.find(plate))->intersection(hint);
                EXPECT_FALSE(both.width > 0 && both.height > 0) << i * 100 << " m lies under the hint button";
            }
        });
    });
}

// The four height plates of either mountain read at 12 px or more, with the card and without it, and none lies on
// another: their letters were 6 px high, and on the right "400 m" and "200 m" overlapped.
TEST(E141002004, TheHeightPlatesReadAndLieApart) {
    onEachScreen({{1024, 600}, {1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e141002004");
        const auto check = [&](int mountain) {
            SCOPED_TRACE(mountain);
            driver.until("Contour_" + std::to_string(mountain));
            driver.wait(1);
            ASSERT_TRUE(driver.isVisible("Heights_" + std::to_string(mountain)));
            std::vector<Rect> plates;
            for (int i = 1; i <= 4; ++i) {
                const Ref<Renderer> plate =
                    driver.get<Renderer>("Heights_" + std::to_string(mountain) + "/Height_" + std::to_string(i));
                Texture& picture = *plate->material()->texture();
                int first = picture.height(), last = -1;  // the rows that hold letters
                for (int row = 0; row < picture.height(); ++row) {
                    for (int column = 0; column < picture.width(); ++column) {
                        const Color there = picture.pixel(column, row);
                        if (there.r + there.g + there.b > 1.2f) continue;
                        first = std::min(first, row), last = std::max(last, row);
                        break;
                    }
                }
                ASSERT_GE(last, first);
                const auto at = [&](int row) {
                    const Vec3 point = Camera::main()->worldToScreen(
                        plate->node().toWorldPoint(Vec3(0, 0.5f - float(row) / picture.height(), 0)));
                    return Vec2(point.x, point.y);
                };
                const float letters = distance(at(first), at(last + 1));
                EXPECT_GE(letters, 12) << i * 100 << " m at " << width << " x " << height;
                const Rect area = *Sight::screenArea(plate->node());
                EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                    << i * 100 << " m runs off the screen";
                for (std::size_t other = 0; other < plates.size(); ++other) {
                    const Rect& seen = plates[other];
                    const bool apart = area.max().x <= seen.x || seen.max().x <= area.x || area.max().y <= seen.y ||
                                       seen.max().y <= area.y;
                    EXPECT_TRUE(apart) << i * 100 << " m lies on " << (other + 1) * 100 << " m";
                }
                plates.push_back(area);
            }
        };
        eachContourView(driver, check);
        // Shown again once the puzzle is solved.
        driver.tap("quizButton");
        driver.until("PuzzleBox");
        for (const char* piece : {"mount4", "mount3", "mount2", "mount1"}) driver.drag(piece, "PuzzleBox");
        check(1);
    });
}

// In the contour view each height plate stands beside the rings, none of whose lines runs under it, on the card and
// without it: the top's plate lay over the two rings below it on the right, and the next over the lower two on the
// left.
TEST(E141002004, TheHeightPlatesLieBesideTheRings) {
    onEachScreen({{1024, 600}, {1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("e141002004");
        const auto check = [&](int mountain) {
            SCOPED_TRACE(mountain);
            const String heights = "Heights_" + std::to_string(mountain);
            driver.until(heights);
            driver.wait(1);
            const Camera& camera = *Camera::main();
            for (int i = 1; i <= 4; ++i) {
                const Rect plate = *Sight::screenArea(*driver.find(heights + "/Height_" + std::to_string(i)));
                for (int ring = 1; ring <= 4; ++ring) {
                    const Node& line = *driver.find(formatText("Contour_{0}/mount{1}/Line", mountain, ring));
                    int under = 0;
                    for (int step = 0; step < 72; ++step) {
                        const float angle = float(step) * 5 * float(M_PI) / 180;
                        const Vec3 at = camera.worldToScreen(
                            line.toWorldPoint(Vec3(0.5f * std::cos(angle), 0.5f, 0.5f * std::sin(angle))));
                        if (plate.contains(Vec2(at.x, at.y))) ++under;
                    }
                    EXPECT_EQ(under, 0) << "Height_" << i << " lies on ring " << ring << " at " << width << " x "
                                        << height;
                }
            }
        };
        eachContourView(driver, check);
    });
}

// Each mountain on its card rises round its one top as its contour layers stack: its slope passes each ring at the
// foot of its layer and stays within the layer above. A spur stood out of the high mountain's side halfway up like a
// horn, and both mountains stood half as wide as their contours, on a card whose rings ran far past their feet.
TEST(E141002004, EachMountainRisesRoundItsOneTopAsItsLayersStack) {
    Driver driver;
    driver.launch("e141002004");
    driver.marker("SO41_004_mark1");
    driver.until("Real_0");
    // Each mountain's rings from the foot up, in the model's own units; a layer is a quarter high, and the card under
    // the mountain is 0.02 thick.
    const std::pair<const char*, std::array<float, 4>> mountains[] = {{"Real_0", {1.25f, 0.8f, 0.5f, 0.3f}},
                                                                      {"Real_1", {1.25f, 0.95f, 0.65f, 0.35f}}};
    for (const auto& [mountain, rings] : mountains) {
        const Mesh& mesh = *driver.get<MeshRenderer>(mountain)->sharedMesh();
        const auto layer = [](float y) { return std::min(3, int(y / 0.25f)); };
        float jut = 0, at = 0;
        for (const Vec3& vertex : mesh.vertices) {
            if (vertex.y <= 0.03f) continue;
            const float out = Vec2(vertex.x, vertex.z).length() - rings[layer(vertex.y)];
            if (out > jut) jut = out, at = vertex.y;
        }
        EXPECT_LE(jut, 0.03f) << mountain << " juts out of its layer at a height of " << at;
        // How far out the slope reaches at a height: where the triangles' edges cross it.
        const auto reach = [&](float height) {
            float farthest = 0;
            for (const List<int>& triangles : mesh.subMeshes) {
                for (int i = 0; i + 2 < int(triangles.size()); i += 3) {
                    for (int edge = 0; edge < 3; ++edge) {
                        const Vec3 a = mesh.vertices[triangles[i + edge]];
                        const Vec3 b = mesh.vertices[triangles[i + (edge + 1) % 3]];
                        if ((a.y - height) * (b.y - height) > 0 || a.y == b.y) continue;
                        const Vec3 there = a + (b - a) * ((height - a.y) / (b.y - a.y));
                        farthest = std::max(farthest, Vec2(there.x, there.z).length());
                    }
                }
            }
            return farthest;
        };
        for (int ring = 0; ring < 4; ++ring) {
            EXPECT_NEAR(reach(std::max(0.03f, ring * 0.25f)), rings[ring], 0.08f)
                << mountain << "'s slope at the foot of layer " << ring + 1 << " from the bottom";
        }
    }
}

// The low mountain stands lower than the high one, as its contour model and its layers do, half as high: it stood
// as tall as the high mountain, a paler copy of it.
TEST(E141002004, TheLowMountainStandsLowerThanTheHighOne) {
    Driver driver;
    driver.launch("e141002004");
    driver.tap("마커 없이 보기");
    float tall[2];
    for (const int mountain : {0, 1}) {
        if (mountain == 1) driver.tap("nextMarkerButton");
        const String real = "Real_" + std::to_string(mountain), contour = "Contour_" + std::to_string(mountain);
        driver.until(real);
        tall[mountain] = driver.get<MeshRenderer>(real)->bounds().size.y;
        EXPECT_NEAR(driver.find(real)->localScale().y, driver.find(contour)->localScale().y, 0.01f) << real;
    }
    EXPECT_NEAR(tall[1] / tall[0], 0.5f, 0.05f);
    // Snow lies on the high mountain's top only: the low one wore the same white cap.
    for (const int mountain : {0, 1}) {
        const Mesh& mesh = *driver.get<MeshRenderer>("Real_" + std::to_string(mountain))->sharedMesh();
        const bool snow = std::any_of(mesh.colors.begin(), mesh.colors.end(),
                                      [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
        EXPECT_EQ(snow, mountain == 0) << "Real_" << mountain;
    }
}

// The high mountain's contour lines crowd together towards its top, as its hint says, and the low mountain's lie
// wider apart near its top: the rings of both stood evenly spaced, the same four on either card.
TEST(E141002004, TheHighMountainsContoursCrowdTowardsItsTop) {
    Driver driver;
    driver.launch("e141002004");
    driver.tap("마커 없이 보기");
    float topGap[2];
    for (const int mountain : {0, 1}) {
        if (mountain == 1) driver.tap("nextMarkerButton");
        driver.until("Real_" + std::to_string(mountain));
        driver.tap("contourButton");
        driver.until("Contour_" + std::to_string(mountain));
        driver.wait(1);
        // How far each ring reaches out past the one above it, across the screen, from the top down.
        std::vector<float> gaps;
        float above = 0;
        for (int ring = 1; ring <= 4; ++ring) {
            const String name = "Contour_" + std::to_string(mountain) + "/mount" + std::to_string(ring);
            const float width = Sight::screenArea(*driver.find(name))->width;
            if (ring > 1) gaps.push_back((width - above) / 2);
            above = width;
        }
        topGap[mountain] = gaps[0];
        // Seen from above at a slant, evenly spaced rings narrow by some 6 % a step towards the eye.
        if (mountain == 0) {
            EXPECT_LT(gaps[0], 0.8f * gaps[1]);
            EXPECT_LT(gaps[1], 0.8f * gaps[2]);
        }
    }
    EXPECT_LT(topGap[0], 0.8f * topGap[1]);
}

// Each mountain's height marks rise by equal steps to its own top, 800 m on the high mountain and 400 m on the low
// one: both read 100 m to 400 m, the high mountain's top as high as the low one's although it stood twice as tall.
TEST(E141002004, EachMountainsHeightMarksRiseToItsOwnTop) {
    Driver driver;
    driver.launch("e141002004");
    driver.tap("마커 없이 보기");
    for (const auto [mountain, top] : {std::pair(0, 800), std::pair(1, 400)}) {
        if (mountain == 1) driver.tap("nextMarkerButton");
        driver.until("Real_" + std::to_string(mountain));
        driver.tap("contourButton");
        driver.until("Heights_" + std::to_string(mountain));
        for (int mark = 1; mark <= 4; ++mark) {
            const String plate = "Heights_" + std::to_string(mountain) + "/Height_" + std::to_string(mark);
            EXPECT_EQ(driver.get<Renderer>(plate)->material()->texture()->caption,
                      std::to_string(mark * top / 4) + " m")
                << plate;
        }
    }
}

}  // namespace vq::app::e141002004
