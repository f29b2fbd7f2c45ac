/*
 * Plays a narrated story in three levels: a menu, an overview of one group, and a close view of
 * one item. Clicks go through openGroup(), which silences the shared audio source and replaces the
 * one routine kept in CurrentCoroutine. That routine sets up the camera, objects and buttons and
 * then waits for its narration. Narrations run as routines of their own and end when the source
 * falls silent, so stopping the source is how they are cut short. For the animation and show
 * methods, -1 means the whole group at rest.
 */
#include "lessons/e16/e161002014/industry_story.h"

namespace vq::app::e161002014 {

namespace {
// The values index overviewDistance and the local arrays in coItem() and goHome(), and the header
// passes them as plain 0, 1 and 2, so the order must stay the same in all of these.
enum Group { Steel, Car, Ship };

const Vec3 homePivot{-0.4819914f, -0.6205288f, -0.5000494f};
constexpr float overviewDistance[] = {15, 30, 25};
constexpr float menuFade = 0.2f;  // seconds

}  // namespace

// Indexed by item, like the car and ship tables below, so the rows must follow the order of the
// object lists: row 1 frames SteelObject[1] from a distance of 11.
const ItemView MarkerStory01::steelViews[3] = {
    {8.5f, -15, 30, {-5, -0.62f, -0.5f}},
    {11, -15, 30, {0.84f, -0.62f, 0.35f}},
    {8.5f, -15, 30, {5, -0.62f, -0.5f}},
};
const ItemView MarkerStory01::carViews[5] = {
    {10, 50, 30, {-10, -0.6205288f, -0.5000494f}}, {10, -15, 30, {-3.6f, -0.62f, -4.4f}},
    {10, 15, 30, {5.4f, -0.62f, -4.4f}},           {10, -15, 30, {3.3f, -0.62f, 5.7f}},
    {10, -15, 30, {-4.5f, -0.62f, 6.7f}},
};
const ItemView MarkerStory01::shipViews[5] = {
    {10, 50, 30, {-8.44f, -0.62f, 1.25f}}, {8, -15, 30, {-4.07f, -0.62f, 0.95f}}, {10, 15, 30, {0.32f, -0.62f, 1.36f}},
    {10, -15, 30, {3.43f, -0.62f, 1.57f}}, {10, -15, 30, {6.17f, -0.62f, 2.18f}},
};

void MarkerStory01::wake() {
    source = node().get<AudioSource>();
    BackBtn->hide();
}

// The old routine is stopped before the reset, or it could go on to show things that the reset has
// just hidden.
void MarkerStory01::Play() {
    CurrentCoroutine.stop();
    ContentReset();
    CurrentCoroutine = run(ContentPlay());
}

void MarkerStory01::Stop() {
    CurrentCoroutine.stop();
    // CurrentCoroutine does not cover the narrations, which are started with separate run() calls,
    // so they are ended here.
    stopAllRoutines();
    UIPanel->TextHidePanel();
    source->stop();
    ContentReset();
}

void MarkerStory01::ContentReset() {
    BackBtn->hide();
    UIPanel->TextHidePanel();
    IntroSelectCanvasGroup->setAlpha(0);
    IntroSelectCanvasGroup->interactable = false;
    IntroSelectCanvasGroup->blocksRaycasts = false;
    // The loops count objects but also index the panels, so each panel list needs at least as many
    // entries as its object list.
    for (int i = 0; i < SteelObject.size(); ++i) {
        SteelObject[i]->hide();
        steelPlayPanel[i]->hide();
    }
    for (int i = 0; i < CarObject.size(); ++i) {
        CarObject[i]->hide();
        CarPlayPanel[i]->hide();
    }
    for (int i = 0; i < ShipObject.size(); ++i) {
        ShipObject[i]->hide();
        ShipPlayPanel[i]->hide();
    }
    hide(ShipSelectBtn, StellSelectBtn, CarSelectBtn);
}

Routine MarkerStory01::ContentPlay() {
    co_await seconds(1);
    tween::fade(IntroSelectCanvasGroup, 1, menuFade);
    // The menu takes input as soon as the fade begins, so a group can be picked while narration 0
    // is still playing.
    IntroSelectCanvasGroup->interactable = true;
    IntroSelectCanvasGroup->blocksRaycasts = true;
    co_await AudioPlay(clip[0], narrationText[0]);
    UIPanel->TextHidePanel();
}

void MarkerStory01::openGroup(Routine routine) {
    // Silence ends a narration that runs outside CurrentCoroutine, which stopping the handle alone
    // might leave playing.
    source->stop();
    CurrentCoroutine.stop();
    CurrentCoroutine = run(std::move(routine));
}

// The list is taken by value because it is used after a wait, when a caller's temporary could be
// gone.
Routine MarkerStory01::introduce(List<Ref<Node>> items, Ref<Node> buttons, int narration) {
    co_await nextFrame();
    tween::fade(IntroSelectCanvasGroup, 0, menuFade);
    IntroSelectCanvasGroup->interactable = false;
    IntroSelectCanvasGroup->blocksRaycasts = false;
    UIPanel->TextHidePanel();
    source->stop();
    for (const Ref<Node>& item : items) item->show();
    buttons->show();
    co_await seconds(0.3f);
    // This form of AudioPlay() does not hide the text, so the caption stays after the narration
    // until a later step clears it.
    co_await run(AudioPlay(clip[narration], narrationText[narration]));
}

// Unlike the car and ship introductions, this one leaves the camera where it is.
Routine MarkerStory01::CoIntroSteel() {
    BackBtn->show();
    SteelAniPlay(-1);
    co_await introduce(SteelObject, StellSelectBtn, 1);
}

Routine MarkerStory01::CoIntroCar() {
    BackBtn->show();
    CarAniPlay(-1);
    ArCamZoomRotation::Instance()->CamMove(overviewDistance[Car], -15, 30, homePivot);
    co_await introduce(CarObject, CarSelectBtn, 11);
}

Routine MarkerStory01::CoIntroShip() {
    ShipAniPlay(-1);
    BackBtn->show();
    ArCamZoomRotation::Instance()->CamMove(overviewDistance[Ship], -15, 30, homePivot);
    co_await introduce(ShipObject, ShipSelectBtn, 23);
}

void MarkerStory01::OnClickCamHomePosition() {
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    // Nothing in this class switches the clamping on again.
    camera->IsClampedRotAngle = false;
    camera->CamMove(1, 340, 20, {0, 0.3847049f, 0});
}

void MarkerStory01::view(const ItemView& item) {
    ArCamZoomRotation::Instance()->CamMove(item.distance, item.horizontal, item.vertical, item.pivot);
}

// Brings the group to rest, moves the camera, and a frame later leaves only the chosen item and
// its panel visible. For car item 2 the narration is 12 + 2 * 2 = 16.
Routine MarkerStory01::coItem(int group, int item, int narration) {
    resetGroup(group);
    const ItemView* views[] = {steelViews, carViews, shipViews};
    view(views[group][item]);
    const Ref<Node> buttons[] = {StellSelectBtn, CarSelectBtn, ShipSelectBtn};
    buttons[group]->hide();
    co_await nextFrame();
    showGroup(group, item);
    // Waited for, not nested: a home button silences it, and it hides its own text on the silence.
    co_await run(AudioPlay(clip[narration], narrationText[narration], true));
}

// Not stored in CurrentCoroutine, so it goes on until the source falls silent or Stop() ends all
// routines.
void MarkerStory01::narrate(int n, bool hide) { run(AudioPlay(clip[n], narrationText[n], hide)); }

// The first number counts animations, not items: item 1 owns animations 2 and 3. The camera stays
// as coItem() left it.
void MarkerStory01::steelPlay(int animation, int narration) {
    SteelAniPlay(animation);
    narrate(narration, true);
}

// Items and animations match one to one here. Item 3 plays narration 13 + 2 * 3 = 19, the one
// after its introduction, 18.
void MarkerStory01::carPlay(int item) {
    CarAniPlay(item);
    view(carViews[item]);
    narrate(13 + 2 * item, true);
}

// Ships have no narration for their animation, so one already running is left alone.
void MarkerStory01::shipPlay(int item) {
    ShipAniPlay(item);
    view(shipViews[item]);
}

// With -1, all animators are rebound and disabled. With a real number the others are only
// disabled, without a rebind, and their sounds stop. The restart flag rebinds the chosen one
// first, so that a repeated click plays it from the beginning. Both lists must run in parallel.
void MarkerStory01::aniPlay(const List<Ref<Animator>>& animators, const List<Ref<AudioSource>>& sounds, int num,
                            bool restart) {
    for (int i = 0; i < animators.size(); ++i) {
        Animator& animator = *animators[i];
        if (num == -1) {
            animator.rebind();
            animator.setEnabled(false);
            sounds[i]->stop();
        } else if (i == num) {
            if (restart) animator.rebind();
            animator.setEnabled(true);
            sounds[num]->play();
        } else {
            animator.setEnabled(false);
            sounds[i]->stop();
        }
    }
}

void MarkerStory01::SteelObjectShow(int num) {
    SteelAniPlay(-1);
    objectShow(SteelObject, steelPlayPanel, num);
}

// With -1, all items and the back button show and no panel does. With 1 of 3 items, only item 1
// and panel 1 show, and the back button goes.
void MarkerStory01::objectShow(const List<Ref<Node>>& items, const List<Ref<Node>>& panels, int num) {
    BackBtn->setActive(num == -1);
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setActive(num == -1 || i == num);
        panels[i]->setActive(i == num);
    }
}

void MarkerStory01::resetGroup(int group) {
    if (group == Steel) SteelAniPlay(-1);
    if (group == Car) CarAniPlay(-1);
    if (group == Ship) ShipAniPlay(-1);
}

void MarkerStory01::showGroup(int group, int num) {
    if (group == Steel) SteelObjectShow(num);
    if (group == Car) CarObjectShow(num);
    if (group == Ship) ShipObjectShow(num);
}

void MarkerStory01::goHome(int group, float distance) {
    BackBtn->show();
    resetGroup(group);
    ArCamZoomRotation::Instance()->CamMove(distance, -15, 30, homePivot);
    source->stop();
    // A coItem() still waiting out its frame would otherwise narrow the group to one item again
    // after the overview is shown.
    CurrentCoroutine.stop();
    showGroup(group, -1);
    const Ref<Node> buttons[] = {StellSelectBtn, CarSelectBtn, ShipSelectBtn};
    buttons[group]->show();
}

void MarkerStory01::OnClickSteelHome() { goHome(Steel, overviewDistance[Steel]); }
void MarkerStory01::OnClickCarHome() { goHome(Car, overviewDistance[Car]); }
void MarkerStory01::OnClickShipHome() { goHome(Ship, overviewDistance[Ship]); }

// Waits on the shared source, not on its own clip: if another narration starts before the silence
// is noticed, this wait lasts through that one too.
Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip, String playText) {
    co_await nextFrame();
    source->setClip(playClip);
    source->play();
    UIPanel->TextShowPanel(playText);
    while (source->isPlaying()) co_await nextFrame();
}

Routine MarkerStory01::AudioPlay(Shared<AudioClip> playClip, String playText, bool hide) {
    co_await AudioPlay(std::move(playClip), std::move(playText));
    // Reached both when the clip runs out and when the source is stopped from elsewhere.
    if (hide) UIPanel->TextHidePanel();
}

void ParticleAnimationShow::ShowParticle() {
    for (const Ref<Node>& particle : particleObject) particle->show();
}

void ParticleAnimationShow::HideParticle() {
    for (const Ref<Node>& particle : particleObject) particle->hide();
}

}  // namespace vq::app::e161002014
