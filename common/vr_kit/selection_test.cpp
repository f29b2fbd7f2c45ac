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

namespace vq::app::VR_Common_by_quib {

TEST(SelectionRing, TellsEachTimeItIsEnabled) {
    Driver driver;
    driver.scene(ringScene);
    const Ref<SelectionRadial> ring = driver.get<SelectionRadial>("Panel");
    int enabled = 0;
    ring->OnEnabled.add(Callback<>{[&] { ++enabled; }});
    ring->setEnabled(false);
    ring->setEnabled(true);
    driver.find("Panel")->hide();
    driver.find("Panel")->show();
    driver.step();
    EXPECT_EQ(enabled, 2);
}

TEST(SelectionBar, AWaitShowsItsPanelUntilTheGazeHasFilledTheBarAndABarNeedsNoItemOrSound) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- UI:
    use: theme/canvas
    children:
      - Bar:
          SelectionSlider: {_duration: 1, _handleOver_FillBarRoutine_Use: true, _barCanvas: Waiting, _slider: Waiting/Slider, _audioSource: ~, _onOverClip: ~, _onFiledClip: ~, _interactiveItem: ~, _selectionRadial: ~, _renderer: ~}
      - Waiting:
          active: false
          children:
            - Slider: {size: [300, 30], Slider: {}}
)");
    const Ref<SelectionSlider> bar = driver.get<SelectionSlider>("Bar");
    const Ref<Slider> slider = driver.get<Slider>("Waiting/Slider");
    int filled = 0;
    bar->OnBarFilled.add(Callback<>{[&] { ++filled; }});
    bar->run(bar->WaitForBarToFill());
    driver.step();
    EXPECT_TRUE(driver.find("Waiting")->activeInHierarchy());
    bar->HandleOver();
    driver.wait(0.5f);
    EXPECT_GT(slider->value(), 0.3f);
    bar->HandleOut();
    EXPECT_EQ(slider->value(), 0) << "the gaze left before the bar was full";
    bar->HandleOver();
    driver.wait(0.5f);
    EXPECT_TRUE(driver.find("Waiting")->activeInHierarchy()) << "until the bar is full";
    driver.wait(0.7f);
    EXPECT_EQ(filled, 1);
    EXPECT_FALSE(driver.find("Waiting")->activeInHierarchy());
}

}  // namespace vq::app::VR_Common_by_quib
