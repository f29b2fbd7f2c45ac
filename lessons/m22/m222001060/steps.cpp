/*
 * Runs two scenes of a lesson on the body's organ systems: first a body to turn and zoom, then an
 * opening animation followed by four systems chosen by button. Fades, tweens and narrations hand
 * control on through completion callbacks, so one stage starts the next. The opening ends in
 * Step2::Func_MainBodyDisplay; from then on openSystem clears what the last system left behind and
 * starts the chosen one. Intro, NameTag and Step2 share the scene references in Step2UI, reached
 * through the Step2 singleton, and organType tells the breathing loop whether to go on.
 */
#include "lessons/m22/m222001060/steps.h"

namespace vq::app::m222001060 {

namespace {

using KIND_FADE = Frax_SceneManager::KIND_FADE;

Ref<StepManager> steps() { return StepManager::Instance(); }

// Modes other than Tablet count as the viewer: they get the viewer scene and the viewer camera
// offsets.
bool onTablet() { return manager()->PlayMode == Frax_SceneManager::MODE::Tablet; }

/// A turn by (0, 90, 0) every 5 s, each added to the last, for ever.
void spin(Ref<Node> node) {
    // The loop has no end of its own, so a caller that wants to stop or restart the turn has to
    // use tween::kill on the node.
    tween::rotateLocal(node, Vec3(0, 90, 0), 5, Turn::AddLocal).ease(Ease::Linear).loops(-1, Loop::Incremental);
}

void setCollider(Ref<Node> node, bool isEnable) {
    // A node without a collider is passed over.
    if (const Ref<Collider> collider = node->get<Collider>()) collider->setEnabled(isEnable);
}

/// Shows the fade image, darkens it in 0.5 s, then acts.
void darken(Ref<Image> image, Callback<> then) {
    // The image was hidden when the scene had faded in, so it must be shown again before its
    // rising alpha can be seen.
    image->node().show();
    tween::fade(image, 1, 0.5f).onComplete(then);
}

/// Once "Main" has opened the lesson is left; without its package the application quits.
void closeLesson() { manager()->Func_ContentClose(); }

}  // namespace

// Step 1.

void Step1::start() {
    steps()->E_STEP = StepManager::STEP::Step1;
    manager()->Func_Fade(fadeImage, KIND_FADE::Fade_In, Callback<>(Owner(this), [this] { Func_FadeDisable(); }));
}

void Step1::Func_FadeDisable() {
    fadeImage->node().hide();
    if (const Ref<Frax_SoundManager> s = sound()) s->Func_NarrationPlay(0);
}

void Step1::Button_MainBodyDisplay() {
    effect(0);
    guidePopup->hide();
    mainBody->show();
    mainBtns->show();
    perspectiveObj->show();
}

// Toggles between two views. The first press moves the player to (0, 0.8) and scales the object to
// 800; the next goes back to (0, 0) and 300. Both changes take 2 s, so they stay in step.
void Step1::Button_OrganZoom() {
    steps()->Func_EffectClickSoundPlay(0);
    isZoom = !isZoom;
    const Ref<Frax_Player> player = Frax_Player::Instance();
    if (isZoom) {
        player->Func_PlayerZoomMove(0, 0.8f, 2);
        tween::scale(perspectiveObj, Vec3(800, 800, 1), 2);
    } else {
        player->Func_PlayerZoomMove(0, 0, 2);
        tween::scale(perspectiveObj, Vec3(300, 300, 1), 2);
    }
}

void Step1::Button_MainBodyRotation() {
    steps()->Func_EffectClickSoundPlay(0);
    // Ends the running turn first; otherwise each press would add one more endless tween and the
    // body would turn faster and faster.
    tween::kill(mainBody);
    spin(mainBody);
}

void Step1::Button_MainBodyInit() {
    steps()->Func_EffectClickSoundPlay(0);
    Func_BodyInit();
}

// Stops the turn before setting the angle, since a live tween would carry on changing it. Clearing
// isZoom keeps the toggle in line with the view, so the next zoom press zooms in.
void Step1::Func_BodyInit() {
    tween::kill(mainBody);
    mainBody->setLocalEuler(Vec3(0, 0, 0));
    isZoom = false;
    Frax_Player::Instance()->Func_PlayerZoomMove(0, 0, 2);
    tween::scale(perspectiveObj, Vec3(300, 300, 1), 2);
}

void Step1::Button_NextSceneLoad() {
    steps()->Func_EffectClickSoundPlay(0);
    // The scene is loaded from the fade's callback, 0.5 s after the press, so the change happens
    // behind the darkened image.
    darken(fadeImage, Callback<>(Owner(this), [] { manager()->Load_Scene(onTablet() ? tabletStep2 : viewerStep2); }));
}

void Step1::Button_ContentClose() {
    steps()->Func_EffectClickSoundPlay(0);
    closeLesson();
}

// Organs and tags.

void Organs::wake() {
    // These are local values, so they describe the same place only while the organ keeps its
    // parent.
    InitPos = node().localPosition();
    InitRot = node().localEuler();
    InitScale = node().localScale();
}

// Each delay counts from the previous tag, not from the start: {6, 5, 5} shows its tags after 6,
// 11 and 16 s. Both lists are read with the same i, so index needs at least as many entries as
// delay.
Routine NameTag::Co_NameTagDisplay(List<float> delay, List<int> index) {
    const Ref<Step2> step = Step2::Instance();
    for (int i = 0; i < delay.size(); ++i) {
        co_await realSeconds(delay[i]);
        const Ref<Node> tag = step->CStep2UI->NameTag[index[i]];
        tag->show();
        // The 2 s flight is not awaited. With delays {1, 1} the second tag sets off while the
        // first is still on its way.
        tween::sequence()
            .join(tween::moveLocal(tag, tag->get<Tag>()->EndPos, 2))
            .join(tween::scale(tag, Vec3(0.003f, 0.003f, 0.003f), 2));
    }
}

void NameTag::Func_TagClick(Ref<Node>) {
    const Step2UI& ui = *Step2::Instance()->CStep2UI;
    for (const Ref<Node>& tag : ui.NameTag) {
        if (tag->get<Tag>()->Type != ORGAN_TYPE::Digestive) continue;
        tween::scale(ui.SmallIntestine_Half, Vec3(0, 0, 0), 2);
        tween::scale(ui.Colon_Half, Vec3(0, 0, 0), 2);
    }
}

// The intro of step 2.

Step2UI& Intro::ui() const { return *Step2::Instance()->CStep2UI; }

// Starts the chain of the opening. The cell turns while it grows for 1 s, then narration 0 plays,
// and its end brings up the popup and makes the cell clickable. From there the chain waits for
// Step2::Func_MuscleCellClick.
void Intro::start() {
    Func_MuscleCellRotation();
    tween::scale(ui().MuscleCell, Vec3(1, 1, 1), 1).onComplete(Callback<>(Owner(this), [this] {
        sound()->Func_NarrationPlay(0, Callback<>(Owner(this), [this] { Func_IntroPopupDisplay(); }));
    }));
}

void Intro::Func_MuscleCellRotation() { spin(ui().MuscleCell); }

void Intro::Func_IntroPopupDisplay() {
    setCollider(ui().MuscleCell, true);
    ui().IntroPopup->show();
}

void Intro::Func_MuscleTissueRotation() { spin(ui().MuscleTissue); }

void Intro::Func_MuscleCellScaleDown() {
    tween::scale(ui().MuscleCell, Vec3(0, 0, 0), 1).onComplete(Callback<>(Owner(this), [this] {
        // The endless turn is stopped only now, because killing the cell's tweens earlier would
        // also end the shrinking and this callback would not come.
        tween::kill(ui().MuscleCell);
        Func_MuscleTissueScaleUp();
    }));
}

// Two things run side by side once the tissue is full size: narration 1, whose end brings in the
// whole body, and a 3 s wait, after which the tissue shrinks and the heart grows in its place. The
// body therefore waits for the narration, not for the heart.
void Intro::Func_MuscleTissueScaleUp() {
    tween::scale(ui().MuscleTissue, Vec3(0.3f, 0.3f, 0.3f), 1).onComplete(Callback<>(Owner(this), [this] {
        Func_MuscleTissueRotation();
        const Ref<Step2> step = Step2::Instance();
        sound()->Func_NarrationPlay(1, Callback<>(Owner(&*step), [step] { step->Func_MainBodyDisplay(); }));
        after(3, Callback<>(Owner(this), [this] { Func_MuscleTissueScaleDown(); }));
    }));
}

void Intro::Func_MuscleTissueScaleDown() {
    tween::scale(ui().MuscleTissue, Vec3(0, 0, 0), 1).onComplete(Callback<>(Owner(this), [this] {
        Func_HeartScaleUp();
    }));
}

void Intro::Func_HeartScaleUp() { tween::scale(ui().Heart, Vec3(15, 15, 15), 1); }

// Step 2.

void Step2::start() {
    // Indexed by button number, like ButtonImage and ButtonText.
    buttonColor = {Color::bytes(180, 141, 181, 255), Color::bytes(167, 209, 1, 255), Color::bytes(165, 61, 62, 255),
                   Color::bytes(61, 190, 210, 255)};
    steps()->E_STEP = StepManager::STEP::Step2;
    manager()->Func_Fade(ui().FadeImage, KIND_FADE::Fade_In, Callback<>(Owner(this), [this] { Func_FadeDisable(); }));
    // The carbon dioxide gives way to the oxygen, and the oxygen's end starts the next breath.
    ui().CO2Path1->onComplete += Callback<>(Owner(this), [this] {
        for (const Ref<Node>& gas : ui().CO2) gas->hide();
        for (const Ref<Node>& gas : ui().O2) gas->show();
    });
    // Only the first path of each pair carries a handler, so the gases are swapped once per half
    // breath although two paths run.
    ui().O2Path1->onComplete += Callback<>(Owner(this), [this] {
        for (const Ref<Node>& gas : ui().CO2) gas->show();
        for (const Ref<Node>& gas : ui().O2) gas->hide();
        Func_CO2AnimationPlay();
    });
}

void Step2::Func_MuscleCellClick() {
    effect(0);
    ui().IntroPopup->hide();
    // With the collider off, another click on the cell cannot start the shrinking a second time.
    setCollider(ui().MuscleCell, false);
    CIntro->Func_MuscleCellScaleDown();
}

void Step2::Func_MainBodyDisplay() {
    // Only x and z go to 0 while y stays at 15, so the heart narrows to a line before the body
    // takes its place.
    tween::scale(ui().Heart, Vec3(0, 15, 0), 0.5f).onComplete(Callback<>(Owner(this), [this] {
        ui().MainBody->show();
        sound()->Func_NarrationPlay(2);
        ui().MainButton->show();
    }));
}

// posY and posZ count for In only; Out goes back to (0, 0), and in 0.4 s instead of 1 s.
void Step2::Func_OrganZoom(ZOOM_TYPE zoomType, float posY, float posZ) {
    const Ref<Frax_Player> player = Frax_Player::Instance();
    if (zoomType == ZOOM_TYPE::In) {
        player->Func_PlayerZoomMove(posY, posZ, 1);
    } else {
        player->Func_PlayerZoomMove(0, 0, 0.4f);
    }
}

namespace {

/// One system button's table row, by button number.
struct SystemRow {
    ORGAN_TYPE type;
    const char* typeText;
    float tabletY, viewerY, tabletZ, viewerZ;
    int narration;
    List<float> delays;
    List<int> tags;
};

// The button must be 0 to 3; there is no range check. Button order is not ORGAN_TYPE order (button
// 1 is Respiratory, whose enumerator is 2), so the type is read from the row and must not be cast
// from the number. The type text has to equal Organs::Type, as Func_OrganDisable compares the two.
const SystemRow& systemRow(int button) {
    static const SystemRow rows[4] = {
        {ORGAN_TYPE::Digestive, "Digestive", -0.05f, -0.05f, 0.55f, 0.55f, 3, {6, 5, 5}, {0, 1, 2}},
        {ORGAN_TYPE::Respiratory, "Respiratory", 0.15f, 0.15f, 0.6f, 0.55f, 4, {1, 1}, {3, 4}},
        {ORGAN_TYPE::Circulatory, "Circulatory", 0.1f, 0.1f, 0.5f, 0.4f, 5, {1, 13}, {5, 6}},
        {ORGAN_TYPE::Excrement, "Excrement", -0.15f, -0.12f, 0.7f, 0.6f, 6, {7, 2}, {7, 8}},
    };
    return rows[button];
}

void setScrollSpeed(Ref<ScrollMaterialTexture> scroll, float speed) {
    if (!scroll) return;
    scroll->direction = Vec2(0, 1);
    scroll->speed = speed;
}

}  // namespace

// Resets come first and the chosen system is built on top of them, so the order matters: the
// button turns white after the colours are restored, and the new tag routine is stored after the
// old one has been stopped.
void Step2::openSystem(int button) {
    const SystemRow& row = systemRow(button);
    effect(0);
    Func_OrgansInit();
    Func_ButtonColorInit();
    Func_OrganNameTagInit();
    Func_OrganAnimationInit();
    Func_OrganDisable(row.typeText);
    // Set before the animations start, as Co_Lung_Inflation reads it to decide whether another
    // breath follows.
    organType = row.type;
    const bool tablet = onTablet();
    Func_OrganZoom(ZOOM_TYPE::In, tablet ? row.tabletY : row.viewerY, tablet ? row.tabletZ : row.viewerZ);
    isOrgansViewComlete[button] = true;
    Func_OrgansViewCheck();
    sound()->stopAllRoutines();
    sound()->Func_NarrationPlay(row.narration);
    if (ui().ButtonImage.hasIndex(button)) ui().ButtonImage[button]->color = Color::white;
    if (ui().ButtonText.hasIndex(button)) ui().ButtonText[button]->color = Color::white;
    coNameTag = run(CNameTag->Co_NameTagDisplay(row.delays, row.tags));
    // Hides the gases and their info panel, so it has to run before the Respiratory case shows
    // them.
    Func_CO2O2Init();
    switch (row.type) {
        case ORGAN_TYPE::Digestive: Func_DigestiveAniStart(); break;
        case ORGAN_TYPE::Respiratory:
            ui().CO2O2Info->show();
            ui().LungDesText->show();
            Func_RespiratoryAniStart();
            break;
        case ORGAN_TYPE::Circulatory:
            ui().HeartBeatSound->play();
            ui().BloodDesText->show();
            Func_CirculatoryAniStart();
            break;
        case ORGAN_TYPE::Excrement: Func_ExcrementAniStart(); break;
    }
}

void Step2::Func_OrgansInit() {
    for (const Ref<Node>& organ : ui().Organ) organ->show();
    ui().CO2O2Info->hide();
    for (const Ref<Node>& whole : {ui().Stomach, ui().SmallIntestine, ui().Colon, ui().Bladder}) whole->show();
    for (const Ref<Node>& half : {ui().Stomach_Half, ui().SmallIntestine_Half, ui().Colon_Half, ui().Bladder_Half})
        half->hide();
    ui().LungDesText->hide();
    ui().BloodDesText->hide();
}

void Step2::Func_ButtonColorInit() {
    for (int i = 0; i < 4; ++i) {
        if (ui().ButtonImage.hasIndex(i)) ui().ButtonImage[i]->color = buttonColor[i];
        if (ui().ButtonText.hasIndex(i)) ui().ButtonText[i]->color = buttonColor[i];
    }
}

void Step2::Func_OrganNameTagInit() {
    // Without this, the routine of the previous system would go on showing its tags over the new
    // one.
    if (coNameTag) stopRoutine(coNameTag);
    for (const Ref<Node>& tag : ui().NameTag) tag->hide();
}

// Puts back the resting state, such as a blood scroll speed of 0.3, which Func_CirculatoryAniStart
// raises to 0.5.
void Step2::Func_OrganAnimationInit() {
    for (const Ref<Node>& animation : ui().AnimationObj) animation->hide();
    if (ui().BodyAnimator) ui().BodyAnimator->speed = 1;
    setScrollSpeed(ui().BlueBlood, 0.3f);
    setScrollSpeed(ui().RedBlood, 0.3f);
    for (const Ref<Node>& food : {ui().Eat_Stomach, ui().Eat_SmallIntestine, ui().Eat_Colon, ui().Out_Yorn})
        food->hide();
    ui().HeartBeatSound->stop();
}

// Shows all organs again before hiding the others; without that, organs hidden for the last system
// would stay hidden when their own is opened.
void Step2::Func_OrganDisable(const String& type) {
    Func_OrgansInit();
    for (const Ref<Node>& organ : ui().Organ) {
        if (organ->get<Organs>()->Type != type) organ->hide();
    }
}

// The quiz button appears once all four systems have been opened, in whatever order; opening one
// twice counts once.
void Step2::Func_OrgansViewCheck() {
    for (const bool seen : isOrgansViewComlete) {
        if (!seen) return;
    }
    logInfo("모든 장기 확인 완료");
    ui().QuizCreateButton->show();
}

void Step2::Func_CO2O2Init() {
    ui().CO2O2Info->hide();
    // A paused path does not reach its end, so its handler cannot begin another half breath under
    // a different system.
    for (const Ref<TweenAnimation>& path : {ui().CO2Path1, ui().CO2Path2, ui().O2Path1, ui().O2Path2})
        if (path) path->pause();
    for (const Ref<Node>& gas : ui().CO2) gas->hide();
    for (const Ref<Node>& gas : ui().O2) gas->hide();
}

namespace {

void playAnimation(Ref<Node> animation) {
    animation->show();
    if (const Ref<VideoPlayer> video = animation->get<VideoPlayer>()) video->play();
}

}  // namespace

void Step2::Func_DigestiveAniStart() {
    playAnimation(ui().AnimationObj[0]);
    for (const Ref<Node>& food : {ui().Eat_Stomach, ui().Eat_SmallIntestine, ui().Eat_Colon}) food->show();
    for (const Ref<Node>& whole : {ui().Stomach, ui().SmallIntestine, ui().Colon}) whole->hide();
    for (const Ref<Node>& half : {ui().Stomach_Half, ui().SmallIntestine_Half, ui().Colon_Half}) half->show();
}

// Shows the carbon dioxide that Func_CO2O2Init has just hidden, then enters the breathing loop.
void Step2::Func_RespiratoryAniStart() {
    for (const Ref<Node>& gas : ui().CO2) gas->show();
    playAnimation(ui().AnimationObj[1]);
    Func_CO2AnimationPlay();
}

void Step2::Func_CirculatoryAniStart() {
    playAnimation(ui().AnimationObj[2]);
    if (ui().HeartAnimator) ui().HeartAnimator->speed = 2;
    setScrollSpeed(ui().BlueBlood, 0.5f);
    setScrollSpeed(ui().RedBlood, 0.5f);
}

void Step2::Func_ExcrementAniStart() {
    playAnimation(ui().AnimationObj[3]);
    ui().Bladder->hide();
    ui().Bladder_Half->show();
    tween::color(ui().WashroomIcon, Color(1, 1, 1, 0), 1).ease(Ease::Linear).loops(-1, Loop::Yoyo);
}

// First half of a breath. Co_Lung_Inflation starts the oxygen 3 s later, and the end of O2Path1
// calls this method again, which closes the loop.
void Step2::Func_CO2AnimationPlay() {
    ui().CO2Path1->restart();
    ui().CO2Path2->restart();
    run(Co_Lung_Inflation());
}

void Step2::Func_O2AnimationPlay() {
    ui().LungAnimator->play("Lung_Const");
    ui().O2Path1->restart();
    ui().O2Path2->restart();
}

Routine Step2::Co_Lung_Inflation() {
    co_await seconds(0.5f);
    ui().LungAnimator->play("Lung_Inflation");
    co_await seconds(2.5f);
    // The learner may have changed system during the 3 s wait; the loop then stops here.
    if (organType == ORGAN_TYPE::Respiratory) Func_O2AnimationPlay();
}

void Step2::Button_Close() {
    effect(0);
    closeLesson();
}

void Step2::Button_Return() {
    effect(0);
    darken(ui().FadeImage, Callback<>(Owner(this), [] { manager()->Load_Scene(indexScene); }));
}

}  // namespace vq::app::m222001060
