#include <gtest/gtest.h>

#include "common/vr_kit/selection.h"
#include "tools/drive/driver.h"

namespace vq::app::VR_Common_by_quib {

namespace {

constexpr const char* ringScene = R"(
- Camera: {tag: MainCamera, Camera: {}}
- UI:
    use: theme/canvas
    children:
      - Panel:
          size: [300, 300]
          SelectionRadial: {_selection: Ring, _selectionDuration: 1, _hideOnStart: false, _audio: ~, _onOverClip: ~, _onFilledClip: ~, _gazeOutEmpties: true}
          children:
            - Ring: {size: [200, 200], Image: {color: white, fill: Radial, fillAmount: 0}}
)";

}  // namespace

TEST(SelectionRing, APanelsRingEmptiesWhenTheGazeLeavesAndAHiddenRingNeverCompletes) {
    Driver driver;
    driver.scene(ringScene);
    const Ref<SelectionRadial> ring = driver.get<SelectionRadial>("Panel");
    const Ref<Image> image = driver.get<Image>("Ring");
    int filled = 0;
    ring->OnSelectionComplete.add(Callback<>{[&] { ++filled; }});
    driver.wait(0.1f);
    ring->HandleOver();
    driver.wait(0.2f);
    EXPECT_EQ(image->fillAmount(), 0) << "a ring that is not shown does not fill";

    ring->Show();
    ring->HandleOver();
    driver.wait(0.5f);
    EXPECT_GT(image->fillAmount(), 0.3f);
    ring->HandleOut();
    EXPECT_EQ(image->fillAmount(), 0) << "the gaze left a shown ring";
    driver.wait(1);
    EXPECT_EQ(filled, 0);

    ring->HandleOver();
    driver.wait(0.5f);
    ring->Hide();  // the item was revealed another way while the ring was filling
    driver.wait(1);
    EXPECT_EQ(filled, 0) << "a hidden ring's fill stops with it";
    EXPECT_FALSE(ring->RadialFilled());

    ring->Show();
    ring->HandleOver();
    driver.wait(1.2f);
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(ring->RadialFilled());
    EXPECT_TRUE(image->node().activeInHierarchy()) << "a panel's full ring stays shown";
}

}  // namespace vq::app::VR_Common_by_quib
