/*
 * Moves a pupil through one climate at a time by letting two objects call each other. The story
 * owns the maps, the houses and the narration routine, while a climate's panel owns the page
 * number. Choosing a climate stores its index in the story and starts that panel's opening, which
 * ends in SetImage. SetImage then calls back into the story to raise the map, clear the stage for
 * a picture or show the house. The story answers by its own index, so that has to name the same
 * climate as the open panel.
 */
#include "lessons/e16/e162002019/climate_story.h"

#include "common/ar/cam_zoom_rotation.h"

namespace vq::app::e162002019 {

namespace {
constexpr float groupFade = 0.2f;
constexpr float mapRise = 0.5f;
// Only z is tweened: it runs from -0.1 for a map laid flat to 1 for a risen one.
constexpr Vec3 flatMap{1, 1, -0.1f};
constexpr Vec3 warmHouseHome{57.5f, -4.56f, -13.1f};
constexpr Vec3 warmHouseAside{52, -4.56f, -13.1f};
constexpr int warmHouse = 4;
constexpr int lastPage = 5;

/// Narrations by climate: the temperature map's, then the house's.
const List<int> mapNarrations[] = {{26, 27}, {20}, {14}, {7, 8}, {0, 1}, {33}};
// Both tables are indexed by the chosen climate without a range check, so a further climate needs
// a row in each. Climate 4 speaks 0 and 1 at its map, then 5, 41 and 6 at its house.
const List<int> houseNarrations[] = {{31, 36, 32}, {24, 37, 25}, {18, 19}, {12, 40, 13}, {5, 41, 6}, {34, 35}};
}  // namespace

// ---- the story

void MarkerStory01::wake() {
    MarkerStory::wake();
    if (!tempMapObject.empty()) tempMapObject[0]->hide();
}

void MarkerStory01::showGroup(Ref<CanvasGroup> group) {
    tween::fade(group, 1, groupFade);
    group->interactable = true;
    group->blocksRaycasts = true;
}

// Input is cut at once, while the fade still takes 0.2 seconds, so a button on its way out takes
// no more taps.
void MarkerStory01::hideGroup(Ref<CanvasGroup> group) {
    tween::fade(group, 0, groupFade);
    group->interactable = false;
    group->blocksRaycasts = false;
}

void MarkerStory01::ContentReset() {
    ClimateInforBtnCanvasGroup->setAlpha(0);
    ClimateInforBtnCanvasGroup->interactable = false;
    ClimateInforBtnCanvasGroup->blocksRaycasts = false;
    if (!tempMapObject.empty()) tempMapObject[0]->hide();
    ColorworldMap->show();
    TropicalHouse->show();
    if (houseObject.hasIndex(warmHouse)) houseObject[warmHouse]->setLocalPosition(warmHouseHome);
    WorldMap->show();
    for (const Ref<Node>& map : tempMapObject) {
        // A tween still running would go on writing the scale and undo the flat one set next.
        tween::kill(map);
        map->setLocalScale(flatMap);
    }
    HouseShow(-1);
}

void MarkerStory01::Play() {
    ContentReset();
    showGroup(ClimateBtnCanvasGroup);
}

// The panel also calls this on pages 0 to 4 to clear the stage, so it is more than the end of the
// lesson.
void MarkerStory01::Stop() {
    endNarration();
    ContentReset();
}

void MarkerStory01::endNarration() {
    CurrentCoroutine.stop();
    if (UIPanel) UIPanel->TextHidePanel();
    if (source) source->stop();
}

void MarkerStory01::OnClickClimate(int num) {
    if (!InforImagePanel.hasIndex(num)) {
        logWarning("No climate {0}", num);
        return;
    }
    // Stored before the panel starts, because the opening reaches OnClickCharacteristic about 1.5
    // seconds later and that reads it. A number out of range has returned above and leaves the
    // earlier choice standing.
    index = num;
    if (titleImage.hasIndex(num)) climateTitle->setSprite(titleImage[num]);
    InforImagePanel[num]->ContentStart();
    btnClickSound->play();
}

void MarkerStory01::ClimateImageShow(int num) {
    if (InforImagePanel.hasIndex(num)) InforImagePanel[num]->ContentStart();
}

void MarkerStory01::ClimateImageHide() {
    if (InforImagePanel.hasIndex(index)) InforImagePanel[index]->HideImageView();
}

void MarkerStory01::OnClickCharacteristic() {
    // On page 0 the panel has just called Stop, which shows this map again, so it has to be hidden
    // after that.
    ColorworldMap->hide();
    btnClickSound->play();
    // The risen map brings its button back to the world map, also when the panel opens again or the pupil pages
    // back from the house, whose buttons took its place.
    TempUIShow();
    TempMapShow(index);
    CurrentCoroutine.start(*this, climateNarration(mapNarrations[index]));
}

void MarkerStory01::OnClickLivingAppearance() {
    btnClickSound->play();
    // The house's own buttons lead back to the map; the map's button would lie on them.
    TempUIHide();
    HouseUiShow();
    HouseShow(index);
    CurrentCoroutine.start(*this, climateNarration(houseNarrations[index]));
}

// The list is taken by value so that the routine keeps its own copy across its waits. The first
// words come after two seconds.
Routine MarkerStory01::climateNarration(List<int> narrations) {
    co_await seconds(1);
    contentStartSound->play();
    co_await seconds(1);
    for (int n : narrations) co_await narrate(n);
    UIPanel->TextHidePanel();
}

void MarkerStory01::TempMapShow(int num) {
    for (int i = 0; i < tempMapObject.size(); ++i) {
        const Ref<Node>& map = tempMapObject[i];
        if (num == -1) {
            tween::scaleZ(map, 1, mapRise);
        } else if (i == num) {
            // Map 0 may have been hidden by a reset or the back button, and scaling alone would
            // not bring it back.
            map->show();
            tween::scaleZ(map, 1, mapRise);
        } else {
            tween::kill(map);
            map->setLocalScale(flatMap);
        }
    }
}

void MarkerStory01::OnClickTempBackBtn() {
    btnClickSound->play();
    ColorworldMap->show();
    WorldMap->show();
    // The first map is hidden only once a sinking tween has finished, half a second later. An
    // empty list never enters the loop, so element 0 exists wherever it is captured.
    for (const Ref<Node>& map : tempMapObject)
        tween::scaleZ(map, flatMap.z, mapRise).onComplete([first = tempMapObject[0]] {
            if (first) first->hide();
        });
    TempUIHide();
    endNarration();
}

// The panel keeps its page: left on page 5, its back arrow leads to page 4.
void MarkerStory01::OnClickHouseBackBtn() {
    btnClickSound->play();
    ColorworldMap->show();
    WorldMap->show();
    HouseShow(-1);
    HouseUiHide();
    endNarration();
}

void MarkerStory01::HouseDetailShow() {
    for (const Ref<Node>& detail : houseObjectDetail) detail->show();
}

void MarkerStory01::HouseDetailHide() {
    btnClickSound->play();
    TropicalHouse->hide();
    // The house stays aside until ContentReset moves it home; HouseDetailShow does not.
    if (houseObject.hasIndex(warmHouse)) houseObject[warmHouse]->setLocalPosition(warmHouseAside);
    for (const Ref<Node>& detail : houseObjectDetail) detail->hide();
}

void MarkerStory01::CamMoveView() { ArCamZoomRotation::Instance()->CamMove(40, 0, 50, {0, 0, -3}); }

void MarkerStory01::CamMoveDetail() { ArCamZoomRotation::Instance()->CamMove(17, 0, 50, {0.1f, 1.5f, -1}); }

void MarkerStory01::ClimatBtnShow() {
    btnClickSound->play();
    showGroup(ClimateBtnCanvasGroup);
}

void MarkerStory01::ClimatInforBtnShow() {
    btnClickSound->play();
    showGroup(ClimateInforBtnCanvasGroup);
}

// ---- a climate's panel

Routine ClimateImagePanel::opening() {
    // Without arrows the pupil cannot turn pages during the opening; SetImage brings them back at
    // its end.
    for (const Ref<Node>& arrow : arrowObejct) arrow->hide();
    co_await seconds(0.5f);
    effSound->play();
    ContentObject->show();
    index = 0;
    tween::fade(viewObject, 1, groupFade);
    viewObject->interactable = true;
    viewObject->blocksRaycasts = true;
    co_await seconds(1);
    SetImage();
}

void ClimateImagePanel::SetImage() {
    const int page = index;
    if (!arrowObejct.empty()) {
        if (arrowObejct.hasIndex(0)) arrowObejct[0]->setActive(page != 0);
        if (arrowObejct.hasIndex(1)) arrowObejct[1]->setActive(page != lastPage);
        if (page == 0) {
            // Stop comes first, as it would otherwise flatten the map and end the narration that
            // OnClickCharacteristic starts.
            story->Stop();
            source->stop();
            showOnly(imageObject, -1);
            story->OnClickCharacteristic();
            story->CamMoveView();
        } else if (page < lastPage) {
            story->Stop();
            // Stop hides the houses but not their buttons.
            story->HouseUiHide();
            showOnly(imageObject, page - 1);
            story->CamMoveView();
        } else {
            // The picture's words go now, since the house's narration waits two seconds before its
            // own.
            UIPanel->TextHidePanel();
            showOnly(imageObject, -1);
            source->stop();
            story->OnClickLivingAppearance();
            story->CamMoveDetail();
        }
    }
    // Runs after the page change, whose Stop would silence it. A list of exactly one clip means
    // that no picture narrates.
    if (page >= 1 && page < lastPage && audioClip.size() != 1) narratePicture(page);
}

// Page 3 plays clip 2 with text 2. A missing clip means silence and no text; a missing text still
// lets the clip play, with an empty line.
void ClimateImagePanel::narratePicture(int page) {
    if (!audioClip.hasIndex(page - 1) || !audioClip[page - 1]) {
        source->stop();
        return;
    }
    source->setClip(audioClip[page - 1]);
    source->play();
    UIPanel->TextShowPanel(narrationText.hasIndex(page - 1) ? narrationText[page - 1] : String());
}

void ClimateImagePanel::OnClickNextImage() {
    index = std::min(index + 1, lastPage);
    SetImage();
    // Hidden after SetImage, because on the picture pages its Stop has just shown both maps again.
    ColorworldMap->hide();
    WorldMap->hide();
}

void ClimateImagePanel::OnClickBackImage() {
    index = std::max(index - 1, 0);
    SetImage();
    ColorworldMap->hide();
    WorldMap->hide();
    // The temperature map on page 0 rises out of the world map, so that one returns.
    if (index == 0) WorldMap->show();
}

void ClimateImagePanel::HideImageView() {
    // Cancels an opening still in its waits, which would otherwise show the content again after
    // the close.
    stopAllRoutines();
    ContentObject->hide();
    showOnly(imageObject, -1);
    UIPanel->TextHidePanel();
    tween::fade(viewObject, 0, groupFade);
    viewObject->interactable = false;
    viewObject->blocksRaycasts = false;
    source->stop();
}

}  // namespace vq::app::e162002019
