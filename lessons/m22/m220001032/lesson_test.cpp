#include <gtest/gtest.h>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "tools/drive/driver.h"

namespace vq::app::m220001032 {

// Laid, the nephron's marker brings a nephron built of its parts, where a microscope's cut-out stood for it: the knot
// of capillaries within its cup, and the tubule that runs from it to the duct that takes the urine away.
TEST(Excretion, TheNephronMarkerBringsANephronNotAMicroscope) {
    Driver driver;
    driver.launch("m220001032");
    driver.marker("Nephron");
    driver.until("Model_Nephron");
    const Shared<Model> model = driver.get<SkinnedMeshRenderer>("Model_Nephron")->model();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->emoji.empty()) << model->emoji;
    const auto part = [&](const char* name) -> const ModelPart* {
        for (const ModelPart& each : model->parts)
            if (each.name == name) return &each;
        return nullptr;
    };
    const ModelPart* capsule = part("capsule");
    const ModelPart* glomerulus = part("glomerulus");
    const ModelPart* tubule = part("tubule");
    const ModelPart* duct = part("duct");
    ASSERT_TRUE(capsule && glomerulus && tubule && duct);
    EXPECT_LT((glomerulus->at - capsule->at).length(), capsule->size.x / 2) << "the knot lies within its cup";
    EXPECT_GT(duct->at.x, tubule->at.x) << "the tubule runs from the cup to the duct";
}

}  // namespace vq::app::m220001032
