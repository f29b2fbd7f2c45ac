/*
 * Runs a tour of sites chosen from a main menu, each seen as panoramas, as a 3D model with text
 * pages and photos, or in a video. ClickMenuButton selects a site, Menu opens it in Show360, and
 * GoMain takes everything back to the menu. Sites count from 1 and 0 stands for the main menu,
 * while current_text_index serves both the panoramas and the 3D pages. Show360 switches MarkerFree
 * off and moves the transition cursor; ShowPlace3D and GoMain undo both through Hide360.
 */
#include "lessons/m21/m210002012/island_tour.h"

#include "frameworks/marker_kit/view/transition.h"

namespace vq::app::m210002012 {

namespace {

// Shows entry `index` of the list and hides the others.
void showEntryOnly(const Nodes& list, int index) {
    // An index outside the list matches no entry and so hides them all.
    for (int k = 0; k < static_cast<int>(list.size()); ++k) setActiveIfSet(list[k], k == index);
}

// The cursor is 0 for the AR view and vrCursor for the panoramas. Without a transition manager
// only the static full screen flag is set.
void setTransition(float cursor) {
    if (C_TransitionManager::Instance) C_TransitionManager::Instance->mTransitionCursor = cursor;
    C_TransitionManager::isFullScreenMode = true;
}

constexpr int topmostButton = 3;  // the fourth site button draws above all others

}  // namespace

// Takes 1 for the first button and 0 for none, so button i belongs to index i + 1.
void Manager_m210002012::ClickMenuButton(int index) {
    // Kept before the new index overwrites it, to know which button has to play "Off". When GoMain
    // calls, the index is already 0, so no button does.
    const int previous = on_button_index;
    on_button_index = index;
    if (index >= 1) PlayEffectSound(MenuButtonSound);
    const int count = static_cast<int>(MenuButtonColliders.size());
    for (int i = 0; i < count; ++i) {
        Collider& collider = *MenuButtonColliders[i];
        // The selected button stops taking touches, so it can't be selected twice in a row; index
        // 0 turns them all on.
        collider.setEnabled(index != i + 1);
        Node& button = collider.node();
        if (const Ref<AnimatedPanel_O> panel = button.get<AnimatedPanel_O>()) {
            // Each button takes two depths, one for its panel and one for the first child with a
            // panel. With seven buttons, button 0 gets 1 and 2 and button 6 gets 13 and 14, while
            // button 3 counts as the eighth and gets 15 and 16, above the rest.
            const int b = i == topmostButton ? count : i;
            panel->Depth = 2 * b + 1;
            for (Ref<Node> child : button.children()) {
                if (const Ref<AnimatedPanel_O> inner = child->get<AnimatedPanel_O>()) {
                    inner->Depth = 2 * b + 2;
                    break;
                }
            }
        }
        if (const Ref<vq::Animator> animator = button.get<vq::Animator>()) {
            if (index == i + 1)
                animator->setTrigger("On");
            else if (previous == i + 1)
                animator->setTrigger("Off");
        }
    }
}

void Manager_m210002012::Menu(int menu_index) {
    // Opens only the site selected last; a call for a button that has since lost the selection
    // does nothing.
    if (menu_index != on_button_index) return;
    PlayEffectSound(ButtonSound);
    current_text_index = 0;
    // Set before the calls below, since the navigation entry and the top name are looked up by it.
    current_menu = menu_index;
    hide(MainGroup, Video360Background);
    PrincipleButton->setActive(validSite() && place().HasVideo);
    captionPanel().show();
    ShowNavigationUI();
    RightButtonGroup->show();
    MainUIGroup->hide();
    Show360();
}

void Manager_m210002012::ShowNavigationUI() {
    show(GoMainButton, NavigationGroup);
    showEntryOnly(Navigations, current_menu);
}

void Manager_m210002012::HideNavigationUI() { hide(GoMainButton, NavigationGroup); }

void Manager_m210002012::hideCameraSpots() {
    if (validSite()) place().PhotoButtonsSetActive(false);
}

// Keeps current_text_index as it is; Menu and ShowVideo have zeroed it by the time they lead here.
void Manager_m210002012::Show360() {
    is_360_mode = true;
    Place3DGroup->hide();
    ClosePhotoPopup();
    hideCameraSpots();
    zoomGroup().hide();

    Sphere360Button->hide();
    Place3DButton->show();
    setAllActive(Sphere360ActiveGroups, true);
    showEntryOnly(Sphere360TopNames, current_menu);

    Set360Texture();
    Set360Buttons();
    // These two turn the pages of the 3D view; the panoramas have their own pair, set just above.
    hide(BottomLeftButton, BottomRightButton);
    BottomText->node().show();

    setTransition(TransitionManager::vrCursor);
    Rotate360Touch->show();
    Rotate360Model->InitValue();
    MarkerFree->setEnabled(false);
}

void Manager_m210002012::Set360Texture() {
    if (!validSite()) return;
    PlaceModel_m210002012& site = place();
    // A panorama or caption that is missing leaves the one before it in place.
    if (const auto panorama = site.Get360Texture(current_text_index))
        Sphere360Renderer->sharedMaterial()->setTexture(panorama);
    if (const auto caption = site.GetText(current_text_index)) BottomText->texture = caption;
    Sphere360Renderer->node().show();
    const auto narration = site.GetNarration(current_text_index);
    PlayNarration(narration);
    if (show_induce) {
        // Only the first panorama shown starts this hint. It waits for as long as the narration
        // lasts, or 0 seconds if there is none.
        run(WaitAndShowInduce(narration ? narration->length() : 0));
        show_induce = false;
    }
    Sphere360Arrow->setActive(current_menu == 7 && current_text_index == 0);
}

void Manager_m210002012::Set360Buttons() {
    // With three panoramas, index 0 shows only the next button, 1 shows both and 2 only the
    // previous one.
    Prev360Button->setActive(current_text_index > 0);
    Next360Button->setActive(current_text_index < Max360TextureNum - 1);
}

void Manager_m210002012::Prev360() {
    if (current_menu < 1 || current_menu >= static_cast<int>(PlaceModels.size())) return;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: with no panoramas it would be -1. At either end the index stays, yet the
    // narration is still played again.
    current_text_index = std::clamp(current_text_index - 1, 0, std::max(0, Max360TextureNum - 1));
    Set360Texture();
    Set360Buttons();
}

void Manager_m210002012::Next360() {
    if (current_menu < 1 || current_menu >= static_cast<int>(PlaceModels.size())) return;
    current_text_index = std::clamp(current_text_index + 1, 0, std::max(0, Max360TextureNum - 1));
    Set360Texture();
    Set360Buttons();
}

Routine Manager_m210002012::WaitAndShowInduce(float wait_time) {
    // Time counts down only while is_playing, so a pause puts the hint off. Even a wait of 0 takes
    // at least one frame, as the loop ends only below 0.
    while (wait_time >= 0) {
        co_await nextFrame();
        if (is_playing) wait_time -= Time::delta();
    }
    MainBtnInduce->setEnabled(true);
}

void Manager_m210002012::Hide360() {
    // The camera and its parent both lose their turn, so that none of it is carried from the
    // panoramas into the AR view.
    Camera->setLocalRotation(Quat::identity);
    if (const Ref<Node> parent = Camera->parent()) parent->setLocalRotation(Quat::identity);
    setTransition(0);
    Rotate360Touch->hide();
    MarkerFree->setEnabled(true);
    MarkerFree->RePosition();
    run(repositionOnceBackInAr());
}

// The camera takes its place in the AR view again only as the view's mode changes back, a frame or two later: the
// anchor read at once lay where the panoramas had it, and a map with its marker lost floated there, above the screen.
Routine Manager_m210002012::repositionOnceBackInAr() {
    // Three frames, one more than the two that the change of mode may take.
    for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
    MarkerFree->RePosition();
}

void Manager_m210002012::stopSources() {
    NarrationAudio->stop();
    EffectAudio->stop();
    LoopAudio->stop();
}

void Manager_m210002012::showOnlyModel(int index) {
    // No model has index -1, so ShowVideo passes it to hide them all. Entries of the list may be
    // empty.
    for (int k = 0; k < static_cast<int>(PlaceModels.size()); ++k)
        if (PlaceModels[k]) PlaceModels[k]->node().setActive(k == index);
}

void Manager_m210002012::ShowPlace3D() {
    is_360_mode = false;
    Hide360();
    Video360Background->hide();
    // The zoom starts again at its lowest step; see ZoomIn for the three steps.
    zoom = -1;
    current_text_index = 0;
    // Site 1 keeps the scale it has; the later sites shrink to 0.32 until GoMain sets the scale
    // back to one.
    if (current_menu > 1) MarkerFree->OriginScale = Vec3(0.32f, 0.32f, 0.32f);

    Guide->show();
    // Has to come before the 3D narration starts further down, or it would silence that too.
    stopSources();
    zoomGroup().show();
    Place3DGroup->show();
    Sphere360Renderer->node().hide();
    setAllActive(Sphere360ActiveGroups, false);
    showOnlyModel(current_menu);

    Set3DTexture();
    PhotoButtonSetActive(true);
    Sphere360Button->show();
    hide(Place3DButton, Prev360Button, Next360Button);

    // The one narration for the whole 3D view: turning its pages changes only the text and the
    // buttons.
    if (validSite()) PlayNarration(place().Get3DNarration(0));
    RotateTouchEnable();
}

void Manager_m210002012::Set3DTexture() {
    if (!validSite()) return;
    if (const auto page = place().GetBottomText(current_text_index)) BottomText->texture = page;
    // With three pages, page 0 shows only the right button and page 2 only the left; a single page
    // shows neither.
    BottomLeftButton->setActive(current_text_index > 0);
    BottomRightButton->setActive(current_text_index < place().GetBottomTextNum() - 1);
}

void Manager_m210002012::Prev3D() {
    if (current_text_index <= 0) return;
    --current_text_index;
    Set3DTexture();
}

void Manager_m210002012::Next3D() {
    if (!validSite() || current_text_index >= place().GetBottomTextNum() - 1) return;
    ++current_text_index;
    Set3DTexture();
}

void Manager_m210002012::RotateTouchEnable() {
    RotateModel->InitValue();
    RotateTouch->show();
}

void Manager_m210002012::ClickCamera(int index) {
    if (!validSite()) return;
    const auto photo = place().GetPhotoTexture(index);
    // Without a photo nothing changes, and the camera spots stay on the model.
    if (!photo) return;
    PhotoTexture->texture = photo;
    PhotoTexture->node().parent()->show();
    place().PhotoButtonsSetActive(false);
}

void Manager_m210002012::PhotoButtonSetActive(bool active) {
    if (validSite()) place().PhotoButtonsSetActive(active);
}

// Uses place() without a check, so the caller has to make sure first that the site is valid.
void Manager_m210002012::SetVideoTexture() {
    if (const auto caption = place().GetVideoText()) VideoBottomText->texture = caption;
}

void Manager_m210002012::ShowVideo() {
    current_text_index = 0;
    stopSources();
    // is_360_mode is left as it was, since CloseVideo reads it to choose the view to go back to.
    if (is_360_mode) Video360Background->show();
    PlayLoopSound(LoopSound);
    Place3DGroup->hide();
    Sphere360Renderer->node().hide();
    BottomText->node().hide();
    VideoBottomText->node().show();
    setAllActive(Sphere360ActiveGroups, false);
    showOnlyModel(-1);
    if (validSite()) SetVideoTexture();
    hide(Sphere360Button, Place3DButton, Prev360Button, Next360Button, BottomLeftButton, BottomRightButton);
    ClosePhotoPopup();
    hideCameraSpots();
    if (!validSite() || !place().Video) return;
    PlaceModel_m210002012& site = place();
    site.Video->ShowVideoPopupAndInit();  // its time labels read the clip's length, not the last one's
    site.Video->Play();
    VideoCloseButton->show();
    PrincipleButton->hide();
    if (site.VideoSound) PlayNarration(site.VideoSound);
}

void Manager_m210002012::CloseVideo() {
    Video360Background->hide();
    if (validSite() && place().Video) place().Video->CloseVideoPopup();
    VideoCloseButton->hide();
    // Stopped before the switch below, because Show360 and ShowPlace3D start the narration of
    // their own view.
    NarrationAudio->stop();
    LoopAudio->stop();
    PrincipleButton->show();
    BottomText->node().show();
    VideoBottomText->node().hide();
    if (is_360_mode)
        Show360();
    else
        ShowPlace3D();
    // Released last, once the popup is closed and another view has taken over.
    for (const auto& texture : VideoRts)
        if (texture) texture->release();
}

void Manager_m210002012::GoMain() {
    // A video left open, once its window's own corner closed it, would keep its close button over the next site's
    // buttons.
    if (VideoCloseButton->active()) {
        // Done while current_menu still names the site, as it goes back to 0 further down.
        if (validSite() && place().Video) place().Video->CloseVideoPopup();
        VideoCloseButton->hide();
        BottomText->node().show();
        VideoBottomText->node().hide();
    }
    is_360_mode = false;
    on_button_index = 0;
    current_menu = 0;
    MarkerFree->OriginScale = Vec3::one;
    stopSources();
    ClosePhotoPopup();
    PhotoButtonSetActive(false);
    Video360Background->hide();
    MainBtnInduce->setEnabled(false);
    RightButtonGroup->hide();
    setAllActive(Sphere360ActiveGroups, false);
    Place3DGroup->hide();
    Sphere360Renderer->node().hide();
    MainGroup->show();
    captionPanel().hide();
    hide(BottomLeftButton, BottomRightButton);
    zoomGroup().hide();
    HideNavigationUI();
    Hide360();
    // Index 0 makes every button touchable again, without the menu sound.
    ClickMenuButton(0);
}

void Manager_m210002012::ZoomIn() {
    if (zoom == 1) return;
    // zoom runs from -1 through 0 to 1. The "ZoomOut" trigger leads to the middle step from either
    // side: here from -1, and in ZoomOut from 1. "ZoomIn" goes from 0 to 1 and "ZoomOut2" from 0
    // to -1.
    ZoomAnimator->setTrigger(zoom == -1 ? "ZoomOut" : "ZoomIn");
    ++zoom;
    PlayOn(*ZoomAudio, ZoomAudio->clip());
}

void Manager_m210002012::ZoomOut() {
    if (zoom == -1) return;
    ZoomAnimator->setTrigger(zoom == 1 ? "ZoomOut" : "ZoomOut2");
    --zoom;
    PlayOn(*ZoomAudio, ZoomAudio->clip());
}

void Manager_m210002012::SetZoomButtonEnable() {
    // Enabled and disabled rather than shown and hidden, so the visibility set through zoomGroup()
    // is not touched.
    ZoomInButton->setEnabled(true);
    ZoomOutButton->setEnabled(true);
}

void Manager_m210002012::SetZoomButtonDisable() {
    ZoomInButton->setEnabled(false);
    ZoomOutButton->setEnabled(false);
}

// Clearing is_playing also holds the countdown in WaitAndShowInduce. LoopAudio and ZoomAudio are
// not paused.
void Manager_m210002012::SetPause() {
    is_playing = false;
    if (MainAnimator->node().activeInHierarchy()) MainAnimator->speed = 0;
    NarrationAudio->pause();
    EffectAudio->pause();
    RotateTouch->hide();
    for (Ref<PlaceModel_m210002012> each : PlaceModels)
        if (each) each->PauseAni();
}

void Manager_m210002012::SetUnPause() {
    is_playing = true;
    if (MainAnimator->node().activeInHierarchy()) MainAnimator->speed = 1;
    NarrationAudio->unpause();
    EffectAudio->unpause();
    RotateTouch->show();
    for (Ref<PlaceModel_m210002012> each : PlaceModels)
        if (each) each->UnPauseAni();
}

void Manager_m210002012::PlayMainNarration() {
    // GoMain does not set is_first again, so coming back to the menu does not repeat the
    // narration.
    if (!is_first) return;
    is_first = false;
    PlayNarration(MainNarration);
}

void Manager_m210002012::Sphere360DetachParent() {
    // With no parent, the sphere no longer follows what moves the node it hung under, and it stays
    // at the world's origin.
    Sphere360Parent->setParent({});
    Sphere360Parent->setPosition(Vec3::zero);
}

}  // namespace vq::app::m210002012
