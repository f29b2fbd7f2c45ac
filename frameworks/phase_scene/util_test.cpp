#include <gtest/gtest.h>
#include <sys/wait.h>

#include "frameworks/phase_scene/collections.h"
#include "frameworks/phase_scene/color_tracker.h"
#include "frameworks/phase_scene/motions.h"
#include "frameworks/phase_scene/util_data.h"
#include "frameworks/phase_scene/util_math.h"
#include "frameworks/phase_scene/util_system.h"
#include "tools/drive/driver.h"

namespace vq::app::phase_scene {

TEST(PhaseSceneUtil, AnglesSpheresColoursAndFills) {
    EXPECT_NEAR(JUtil::LerpAngle(0, 10, 1, 1), 10, 1e-3f);
    EXPECT_NEAR(JUtil::LerpAngle(0, -10, 0.1f, 1), -5.5f, 1e-3f);
    EXPECT_LT(distance(JUtil::VectorToEuler(JUtil::EulerToVector(250, 60)), Vec2(250, 60)), 0.01f);
    float time = 0;
    EXPECT_TRUE(JUtil::SphereCollisionDetect({2, 0, 0}, {}, 1, {}, {10, 0, 0}, 1, time));
    EXPECT_FLOAT_EQ(time, 4);
    EXPECT_EQ(JUtil::ColorToInt(JUtil::IntToColor(0xFF8001)), 0xFF8001);
    EXPECT_EQ(JUtil::StringHash("abc"), 1 + 2 * 31 + 3 * 31 * 31);

    List<int> numbers = {1, 2};
    JUtil::Memset(numbers, 7, 0);
    EXPECT_EQ(numbers[0], 1);
    JUtil::Memset(numbers, 7, 3000);
    EXPECT_TRUE(numbers == List<int>({7, 7}));
}

TEST(PhaseSceneUtil, CopiesComponentsAndFoldersAndKeepsADictionary) {
    Driver driver;
    driver.scene("- A: {JAutoMoverLoop: {Speed: 9}}\n- B", {"phase_scene"});
    EXPECT_EQ(JUtil::CopyComponent(driver.get<JAutoMoverLoop>(), driver.find("B"))->Speed, 9);

    SimpleDictionary saved, loaded;
    saved.Set("a", "b=c");
    saved.Set("row", "1,2,");
    saved.Save("from/inner/pairs.txt");
    JUtil::DirectoryCopy(Storage::path("from"), Storage::path("to"), true);
    loaded.Load(Storage::path("to/inner/pairs.txt"));
    EXPECT_EQ(loaded.Get("a"), "b=c");
    EXPECT_TRUE(loaded.GetIntArray("row") == List<int>({1, 2, 0}));
    EXPECT_TRUE(loaded.GetIntArray("row", ",") == List<int>({1, 2, 0}));
}

TEST(PhaseSceneUtil, ARecordSurvivesXml) {
    const ColoringSector sector{._color_points = {{1, 2}, {3.5f, 4}}};
    JUtil::Serialize(Storage::path("sector.xml"), sector);
    EXPECT_TRUE(JUtil::Deserialize<ColoringSector>(Storage::path("sector.xml"))._color_points == sector._color_points);
}

TEST(PhaseSceneUtil, AProgramGetsItsArgumentsWithoutAShell) {
    Files::makeDirectory(Storage::directory());
    const String file = Storage::path("a b; c");
    waitpid(JUtil::ExecuteProcess("/usr/bin", "touch", false, {file}), nullptr, 0);
    EXPECT_TRUE(Files::exists(file));
}

}  // namespace vq::app::phase_scene
