/*
 * Runs the interactive panels of a lesson and queues the commands of its ending and welcome
 * chapters. A click or a steady gaze typically changes the score through Main, plays a clip and,
 * after timed waits, jumps to another script group with gotoGroup. Main's contantData links panels
 * that don't know each other: the avatar number stored by UiAvatarInfo is read later by UILicense.
 * Timed work lives in routines; the blinking and scanning ones test a flag between waits, so the
 * flag has to be set before the routine is run. The chapter frames pause their script at a choice,
 * and the panel's gotoGroup moves it on.
 */
#include "frameworks/scenario/widgets.h"

namespace vq::app::scenario {

namespace {
// A null source means silence, not an error, so panels work without sound.
void playOn(Ref<AudioSource> source, Shared<AudioClip> clip) {
    if (source) source->playClip(clip);
}
// A missing clip counts as 0 s, so routines that wait for a narration go on at once instead of
// failing.
float lengthOf(const Shared<AudioClip>& clip) { return clip ? clip->length() : 0; }
}  // namespace

// Information cards.

void Comm_info::start() {
    // Each card node must hold its closed face as child 0 and its detail as child 1. The lists
    // filled here share InfoList's index with Buttons and clips.
    for (const Ref<Node>& card : InfoList) {
        OpenObjects.add(card->child(1));
        CloseObjects.add(card->child(0));
        // The resting places are recorded before anything moves; AllClose() and OpenUI() both work
        // from them.
        PositionObjects.add(card->child(0)->position());
    }
    AllClose();
    AllButtonsSet(false);
}

// Also undoes the shifts made by OpenUI(), by putting each closed face back at its recorded place.
void Comm_info::AllClose() {
    for (int i = 0; i < InfoList.size(); ++i) {
        OpenObjects[i]->hide();
        CloseObjects[i]->show();
        CloseObjects[i]->setPosition(PositionObjects[i]);
    }
}

void Comm_info::AllButtonsSet(bool on) {
    // The count comes from InfoList, so Buttons needs at least one entry per card.
    for (int i = 0; i < InfoList.size(); ++i) switchButtonAndItsLook(Buttons[i], on);
}

// Makes room around the open card. With three cards and n = 1, card 0 moves by +0.22 in y and card
// 2 by -0.15. Offsets are added to the recorded places, not the current ones, so repeated openings
// don't add up.
void Comm_info::OpenUI(int n) {
    OpenObjects[n]->show();
    CloseObjects[n]->hide();
    AllButtonsSet(false);
    Buttons[n]->node().hide();
    for (int i = 0; i < InfoList.size(); ++i) {
        if (i < n) CloseObjects[i]->setPosition(PositionObjects[i] + Vec3(0, offsetY1, 0));
        if (i > n) CloseObjects[i]->setPosition(PositionObjects[i] - Vec3(0, offsetY2, 0));
    }
}

void Comm_info::ReOrder1() {
    if (popupOnOpen) AudioResourceManager::popup();
    AllButtonsSet(true);
}

void Comm_info::OnClickButton(int i) {
    // The lists are filled separately in the scene, so the index is checked against each of them
    // before anything changes.
    if (i < 0 || i >= InfoList.size() || i >= Buttons.size() || i >= clips.size()) {
        logWarning("Comm_info: no card {0}", i);
        return;
    }
    // Counts openings, not points, and a card opened twice counts twice. It must rise before
    // Info() runs, which compares it with cardsToFinish.
    ++score;
    OpenUI(i);
    run(Info(i));
}

// Pays points in one of three ways: at the opening, after each narration, or once at the end. With
// 30 points and two cards to finish, the first two ways give 60 in total and the last gives 30.
Routine Comm_info::Info(int i) {
    if (pointsOnEachCard && !pointsAfterEachNarration) Main::instance().AddMissionScore(pointsPerCard);
    playOn(AudioObject1, clips[i]);
    // The buttons stay off during this wait because OpenUI() switched them off, so narrations
    // started by clicks don't overlap.
    co_await seconds(lengthOf(clips[i]) + afterNarration);
    AudioResourceManager::popup();
    if (pointsAfterEachNarration) Main::instance().AddMissionScore(pointsPerCard);
    // On finishing, the last card stays open and the buttons stay off while the script moves on;
    // otherwise the board returns to its resting state for the next choice.
    if (score >= cardsToFinish) {
        if (!pointsOnEachCard && !pointsAfterEachNarration) Main::instance().AddMissionScore(pointsPerCard);
        Main::instance().gotoGroup(GotoGroupKey);
    } else {
        AllClose();
        AllButtonsSet(true);
    }
}

// Answer buttons.

void Comm_Buttons::start() {
    // Children without a Button are skipped. Those found stay off until ReOrder1() opens the
    // choice.
    for (int i = 0; i < CommButtons->childCount(); ++i) {
        if (const Ref<Button> button = CommButtons->child(i)->get<Button>()) {
            Buttons.add(button);
            switchButtonAndItsLook(button, false);
        }
    }
}

void Comm_Buttons::AllButtonsSet(bool on) {
    for (const Ref<Button>& button : Buttons) switchButtonAndItsLook(button, on);
}

void Comm_Buttons::ReOrder1() {
    AudioResourceManager::popup();
    AllButtonsSet(true);
}

// Switching the buttons off keeps a second press from scoring again. The jump doesn't wait for the
// clip to end.
void Comm_Buttons::OnClickRight() {
    Main::instance().AddMissionScore(50);
    AllButtonsSet(false);
    playOn(AudioObject1, arm->FindClip("정답"));
    Main::instance().gotoGroup(GotoGroupKey);
}

// The buttons stay on, so each further wrong press costs another 10.
void Comm_Buttons::OnClickWrong() {
    Main::instance().AddMissionScore(-10);
    playOn(AudioObject1, arm->FindClip("실패"));
}

// Gives null unless `scans` is set, even if the node has a scanner, so callers need just one test.
Ref<ScannerObject> ObjectActiveSimpleEffect2::scanner() {
    return scans ? node().get<ScannerObject>() : Ref<ScannerObject>();
}

// Without a scanner to stop, this leaves EffectOnFlag as it was.
void ObjectActiveSimpleEffect2::onDisable() {
    const Ref<ScannerObject> sweep = scanner();
    if (!sweep) return;
    EffectOnFlag = false;
    sweep->ScaneActive(false);
}

// The ending screens.

int TotalScoreUI::gradeOf(int total, int grade1From, int grade2From) {
    // The higher limit is tested first. With limits 400 and 520, a total of 399 gives 0, 400 gives
    // 1 and 520 gives 2.
    return total >= grade2From ? 2 : total >= grade1From ? 1 : 0;
}

void TotalScoreUI::start() {
    // The scores are read once, when the panel starts; points earned later don't change the texts
    // or the grade.
    const ContentDataManager& data = Main::instance().contantData;
    const int mission = data.MissonScore, quiz = data.QuizScore, total = quiz + mission;
    txtMission->setText(toText(mission));
    txtQuiz->setText(toText(quiz));
    txtTotal->setText(toText(total));
    // The grade is used directly as an index, so sprGrades needs three pictures, lowest grade
    // first.
    imgGrade->setSprite(sprGrades[gradeOf(total, grade1From, grade2From)]);
}

void UILicense::ReOrder1() {
    AudioResourceManager::popup();
    trButtons->show();
}

void UILicense::OnClickOk() {
    playOn(audioChannel, audioClick);
    // Hiding the buttons at once keeps a second click from starting another completion;
    // OnClickCancel() does the same.
    trButtons->hide();
    imgPicture->node().show();
    // A reference, so the default chosen below is also stored in Main's data: 0, no avatar chosen,
    // becomes 1.
    int& avatar = Main::instance().contantData.AvatarID;
    if (avatar == 0) avatar = 1;
    // Avatar numbers start at 1 and list indices at 0, so avatar 3 uses sprAvatars[2]. A number
    // beyond the list hides the picture again, but the licence is still completed.
    if (avatar >= 1 && avatar <= sprAvatars.size()) {
        imgPicture->setSprite(sprAvatars[avatar - 1]);
    } else {
        logWarning("UILicense: no picture for avatar {0}", avatar);
        imgPicture->node().hide();
    }
    run(ShowComplete1());
}

void UILicense::OnClickCancel() {
    playOn(audioChannel, audioClick);
    trButtons->hide();
    run(ShowComplete2());
}

// Leaves 2 s to see the picture on the card; with the 4 s in complete(), the script goes on 6 s
// after OK.
Routine UILicense::ShowComplete1() {
    co_await seconds(2);
    co_await complete();
}

Routine UILicense::ShowComplete2() {
    licenseImage->node().setPosition(declinePosition);
    // declineScale multiplies the present scale, so 1 keeps the size.
    licenseImage->node().setLocalScale(licenseImage->node().localScale() * declineScale);
    co_await seconds(1);
    co_await complete();
}

// Shared end of OK and Cancel. The jump comes a fixed 4 s after the mark appears, whatever the
// length of audioClipCon.
Routine UILicense::complete() {
    imgComplete->node().show();
    playOn(audioChannel, audioClipCon);
    co_await seconds(4);
    Main::instance().gotoGroup(GotoGroupKey1);
}

// Needs two entries in `image`: the first is switched off as the second comes on.
Routine UIConnect::ChangeUI() {
    co_await seconds(ChangeTile);
    image[0]->setEnabled(false);
    image[1]->setEnabled(true);
}

// Quizzes.

String QuizPanel::reaction(bool right) const { return right ? "Future_OX_Right" : "Future_OX_Wrong"; }

// Scores at once, then holds the result until the sound ends: a right answer jumps to the next
// group, a wrong one loses its chosen look and can be tried again.
Routine QuizPanel::answer(int number) {
    const bool right = number == result;
    Main::instance().AddScore(right ? correctScore : wrongScore, QuizScore);
    // Locked before the wait, so the right answer can't be given twice while its clip plays. After
    // a wrong one the answers stay open, and each new try scores again.
    if (right) lockAnswers();
    showChosen(number, true);
    // Entry 0 is the sound for a wrong answer, entry 1 for a right one.
    const Shared<AudioClip> clip = clipAnswers[right ? 1 : 0];
    audioObject->setClip(clip);
    audioObject->play();
    if (robotReacts() && animFuture) {
        const String state = reaction(right);
        animFuture->crossFade(state, 0.2f);
    }
    co_await seconds(lengthOf(clip));
    if (right) {
        Main::instance().gotoGroup(GotoGroupKey);
    } else {
        showChosen(number, false);
    }
}

void OXQuizPanel::setAnswerColliders(bool on) {
    for (const Ref<Node>& answer : OXObject) {
        if (const Ref<Collider> collider = answer->get<Collider>()) collider->setEnabled(on);
    }
}

Routine OXQuizPanel::hint() {
    co_await seconds(1);
    // Played before the test for a picture, so that hintSoundAlways works for a quiz without one.
    AudioResourceManager::popup();
    if (!Hint) co_return;
    Hint->setEnabled(true);
    Hint->node().show();
}

void UIQuizOX::start() {
    if (Hint || hintSoundAlways) run(hint());
}

// Times how long the left eye's camera keeps pointing at the same object. The bar fills for
// whichever collider the ray meets first; select() then ignores objects that aren't answers.
void UIQuizOX::update() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control || !control->UICameraL) return;
    const Node& eye = control->UICameraL->node();
    const RayHit hit = Physics::raycast(Ray(eye.position(), eye.forward()), 10000);
    const Ref<Node> object = hit.collider ? Ref<Node>(&hit.collider->node()) : Ref<Node>();
    if (!object) {
        CurrentHitObject = {};
        hitTime = 0;
        return releaseBar();
    }
    // A new target starts from zero, so looking quickly from one answer to the other doesn't carry
    // time over. Filling begins in the next frame.
    if (!(object == CurrentHitObject)) {
        hitTime = 0;
        CurrentHitObject = object;
        return releaseBar();
    }
    control->CircleBarForce = true;
    hitTime += Time::delta();
    // With a limit of 2.5 s, the bar is half full after 1.25 s.
    if (control->CircleBarImage) control->CircleBarImage->setFillAmount(hitTime / HitObjectTimeLimit);
    if (control->CircleBar && !control->CircleBar->active()) control->CircleBar->show();
    if (hitTime > HitObjectTimeLimit) {
        select(object);
        // Starts a new count on the same object, so a gaze that stays on a wrong answer chooses it
        // again after another full limit.
        hitTime = 0;
    }
}

// Uses VRControl without a test, so callers must know that it exists, as update() does.
void UIQuizOX::releaseBar() {
    const Ref<VRControl> control = VRControl::instance();
    control->CircleBarForce = false;
    if (control->CircleBar && control->CircleBar->active()) control->CircleBar->hide();
}

// Compares names, not nodes, so the two answers need different names. It sends 0 or 1, so `result`
// must be one of these; the default 2 matches neither.
void UIQuizOX::select(Ref<Node> object) {
    if (OXObject.size() > 1 && object->name() == OXObject[1]->name()) return OnClickAnswer(1);
    if (!OXObject.empty() && object->name() == OXObject[0]->name()) OnClickAnswer(0);
}

void UIQuizOX_button::start() {
    // The answers can't be hit until open() switches them on a second later, which runs alongside
    // the hint.
    setAnswerColliders(false);
    if (Hint || hintSoundAlways) run(hint());
    run(open());
}

Routine UIQuizOX_button::open() {
    co_await seconds(1);
    setAnswerColliders(true);
}

void UIQuizSimple::OnShow() {
    const Ref<VRControl> control = VRControl::instance();
    if (!control) return;
    const float side = control->BringIntoView(node());
    if (side == 0 || !robotPlace) return;
    // Sums the turns of successive openings, because TurnFromItsPlace() is given the whole turn
    // from the original place: turns of 10 and then -4 pass 6.
    turned_ += side;
    // Taken before the place turns; keepTheRobotBeside() recognises by it a robot that stands at
    // the old spot.
    const Vec3 was = robotPlace->position();
    control->TurnFromItsPlace(*robotPlace, turned_);
    if (animFuture) run(keepTheRobotBeside(was));
}

// The robot that stands at its place already, or is on its way there, goes on to the turned one.
Routine UIQuizSimple::keepTheRobotBeside(Vec3 was) {
    Node& robot = animFuture->node();
    // Checks each frame for up to 2 s, which lets a robot still on its way arrive first. One that
    // doesn't come within 0.02 of the old place in that time is left where it is.
    for (float waited = 0; waited < 2; waited += Time::delta()) {
        if (distance(robot.position(), was) < 0.02f) {
            robot.setPosition(robotPlace->position());
            robot.setRotation(robotPlace->rotation());
            co_return;
        }
        co_await nextFrame();
    }
}

void UIQuizSimple::lockAnswers() {
    for (const Ref<Button>& button : btnAnswers) button->setEnabled(false);
}

// Answer numbers start at 1, so answer 3 changes image 2. A quiz without highlight pictures keeps
// its normal look when an answer is chosen.
void UIQuizSimple::showChosen(int number, bool chosen) {
    if (chosen && !sprHighlights.empty()) imgAnswers[number - 1]->setSprite(sprHighlights[number - 1]);
    if (!chosen && !imgAnswers.empty()) imgAnswers[number - 1]->setSprite(sprNormals[number - 1]);
}

// Image changers.

void UIChangeImageLoop::start() {
    LoopOnFlag = true;
    run(loop());
}

Routine UIChangeImageLoop::loop() {
    // The flag is read once per pair of pictures, so clearing it after the first picture doesn't
    // skip the second.
    while (LoopOnFlag) {
        img->setSprite(imgPicture1);
        co_await seconds(ChangeTile);
        img->setSprite(imgPicture2);
        co_await seconds(ChangeTile);
    }
}

void UIChangeImage::start() {
    if (audioChannel) audioChannel->setClip(ChangeAudio);
    sprNum = 0;
    run(change());
}

Routine UIChangeImage::change() {
    co_await seconds(ChangeTile);
    // Moves from 0 to 1 before use, so spr needs at least two entries and the second is the one
    // shown.
    ++sprNum;
    imgPicture->setSprite(spr[sprNum]);
    if (ChangeAudio && audioChannel) audioChannel->play();
}

void SwitchImage::start() {
    if (SwitchOnFlag) run(GlassesOn());
}

void SwitchImage::ReOrder1() {
    // Set before the routine starts, because GlassesOn() tests it first and would otherwise end at
    // once.
    SwitchOnFlag = true;
    run(GlassesOn());
}

Routine SwitchImage::GlassesOn() {
    while (SwitchOnFlag) {
        imageOff->setEnabled(true);
        imageOn->setEnabled(false);
        co_await seconds(1);
        imageOff->setEnabled(false);
        imageOn->setEnabled(true);
        co_await seconds(1);
    }
}

// Prepares both looks in advance as new materials, so blinking swaps whole sets and leaves the
// shared originals unchanged. Both lists keep the renderer's material order. Without a renderer
// they stay empty and blink() does nothing.
void ObjectActiveSimpleEffect::start() {
    EffectOnFlag = false;
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    if (!renderer) return;
    for (const Shared<Material>& own : renderer->sharedMaterials()) {
        const Shared<Material> effect = make<Material>(EffectShade);
        effect->copyPropertiesFrom(*own);
        effect->setTexture(own->texture());
        effectMaterials.add(effect);
        const Shared<Material> normal = make<Material>("Standard");
        normal->copyPropertiesFrom(*own);
        normal->setTexture(own->texture());
        currentMaterials.add(normal);
    }
}

void ObjectActiveSimpleEffect::ActiveEffect(bool b) {
    EffectOnFlag = b;
    if (b) run(blink());
}

Routine ObjectActiveSimpleEffect::blink() {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    // Tested only after a full effect and normal pair, so stopping leaves the object in its normal
    // look. At 0.5 s per half, a cycle takes 1 s.
    while (EffectOnFlag && renderer) {
        renderer->setMaterials(effectMaterials);
        co_await seconds(Interval);
        renderer->setMaterials(currentMaterials);
        co_await seconds(Interval);
    }
}

void ObjectActiveSimpleEffect2::start() {
    // Without `blinks`, an EffectOnFlag set in the scene starts neither the blink nor the sweep
    // here; that takes a call to ActiveEffect().
    if (!blinks) return;
    SetActiveMaterials();
    if (EffectOnFlag) ActiveEffect(true);
}

void ObjectActiveSimpleEffect2::SetActiveMaterials() {
    // Emptied first so that a repeated call rebuilds the sets instead of doubling them.
    currentMaterials.clear();
    effectMaterials.clear();
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    if (!renderer) return;
    for (const Shared<Material>& own : renderer->sharedMaterials()) {
        const Shared<Material> effect = make<Material>("Standard");
        effect->copyPropertiesFrom(*own);
        // This value selects a mode, not a shader: the copy stays on "Standard" and gets an
        // emission colour. Other values are used as shader names.
        if (EffectShade == "Standard_Emission") {
            effect->setColor("_EmissionColor", EmissionColor);
        } else {
            effect->setShader(EffectShade);
        }
        effect->setTexture(own->texture());
        effectMaterials.add(effect);
        // "Org" means the material's own shader; other values replace it in the normal look too.
        const Shared<Material> normal = make<Material>(OrgShade == "Org" ? own->shader() : OrgShade);
        normal->copyPropertiesFrom(*own);
        normal->setTexture(own->texture());
        currentMaterials.add(normal);
    }
}

// The sweep and the blink are independent: the scanner is switched in either case, the blink is
// run only with `blinks`. Clearing the flag lets EffectOn() finish its pair on the normal set.
void ObjectActiveSimpleEffect2::ActiveEffect(bool b) {
    EffectOnFlag = b;
    if (const Ref<ScannerObject> sweep = scanner()) sweep->ScaneActive(b);
    if (b && blinks) run(EffectOn());
}

Routine ObjectActiveSimpleEffect2::EffectOn() {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    while (EffectOnFlag && renderer) {
        renderer->setMaterials(effectMaterials);
        co_await seconds(Interval);
        renderer->setMaterials(currentMaterials);
        co_await seconds(Interval);
    }
}

// The avatar choice.

void UiSelectAvatar::OnClickAvatar(int number) {
    Hide();
    uiAvatarInfo->Show(number);
}

// `number` starts at 1 and must lie within sprInfos and clips, since it isn't checked here. For
// number 2, goAvartars[1] is switched on and the others off.
void UiAvatarInfo::Show(int number) {
    _number = number;
    imgInfo->setSprite(sprInfos[number - 1]);
    for (int i = 0; i < goAvartars.size(); ++i) goAvartars[i]->setActive(number == i + 1);
    UiPanel::Show();
    playOn(audioSource, clips[number - 1]);
    // Ends the countdown of an earlier showing, which would otherwise close this one too soon. It
    // must come before run(), or it would stop the new countdown as well.
    stopAllRoutines();
    run(timeOut());
}

Routine UiAvatarInfo::timeOut() {
    co_await seconds(8.5f);
    const auto onOk = [this] {
        const Ref<VRControl> control = VRControl::instance();
        return control && btnOk && control->CurrentKavel() == Ref<Node>(&btnOk->node());
    };
    // If the pupil is on the OK button when the time is up, the panel stays until they leave it,
    // and half a second more, so a choice under way isn't cut off.
    if (onOk()) {
        while (onOk()) co_await nextFrame();
        co_await seconds(0.5f);
    }
    Hide();
    uiSelectAvatar->Show();
}

void UiAvatarInfo::OnClickOk() {
    Hide();
    // Stored before the jump, so the steps of the next group already find the chosen avatar.
    Main::instance().contantData.AvatarID = _number;
    Main::instance().gotoGroup(GotoGroupKey);
}

void UiFuelInfo::start() {
    _actionTime = 0;
    image1->setEnabled(false);
    image2->setEnabled(true);
}

void UiFuelInfo::update() {
    _actionTime += Time::delta();
    if (_actionTime <= 0.5f) return;
    // Time beyond 0.5 s is dropped, not carried over: with frames of 0.2 s the images switch every
    // 0.6 s.
    _actionTime = 0;
    const bool first = image1->enabled();
    image1->setEnabled(!first);
    image2->setEnabled(first);
}

// The scanner.

void ScannerObject::start() {
    // Must come before the first ApplyFx(), which replaces the shaders that are backed up here.
    Initialize();
    // Both branches must have the same type, so the result of run() is cast to void to match
    // ApplyFx().
    scaneActive ? void(run(scan())) : ApplyFx(FxType::FT_None);
}

// Call it while the original shaders are on; during an effect it would back up the effect's
// shader, and FT_None could no longer restore the original look.
void ScannerObject::Initialize() {
    m_Rd = node().get<Renderer>();
    m_BackupShaders.clear();
    if (!m_Rd) return;
    for (const Shared<Material>& material : m_Rd->materials()) m_BackupShaders.add(material->shader());
}

void ScannerObject::ScaneActive(bool b) {
    // Cleared before the shaders are restored, so a scan() still waiting ends when it wakes and
    // doesn't lay the effect on again.
    scaneActive = b;
    b ? void(run(scan())) : ApplyFx(FxType::FT_None);
}

Routine ScannerObject::scan() {
    while (scaneActive) {
        scanUpdate();
        co_await seconds(0.033333335f);
    }
}

// Sends every setting on each pass, so fields changed during a scan show at the next update. With
// m_FxType at FT_None the original shaders stay and just the values are set.
void ScannerObject::scanUpdate() {
    ApplyFx(m_FxType);
    UpdateSelfParameters();
    ApplyDirectionalScan(m_Dir);
    SetMaterialsVector("_LightSweepVector", m_Dir);
    SetMaterialsFloat("_LightSweepAmp", m_Amplitude);
    SetMaterialsFloat("_LightSweepExp", m_Exp);
    SetMaterialsFloat("_LightSweepInterval", m_Interval);
    SetMaterialsFloat("_LightSweepSpeed", m_Speed);
}

void ScannerObject::ApplyFx(FxType ft) {
    // Shaders are replaced only when the effect changes, although scanUpdate() calls this about 30
    // times a second.
    if (ft == m_CurrFxType) return;
    m_CurrFxType = ft;
    if (!m_Rd) return;
    const List<Shared<Material>> materials = m_Rd->materials();
    for (int i = 0; i < materials.size(); ++i) {
        Material& material = *materials[i];
        switch (ft) {
            case FxType::FT_None:
                // A material without a backup, such as one added after Initialize(), keeps its
                // present shader.
                if (m_BackupShaders.hasIndex(i)) material.setShader(m_BackupShaders[i]);
                break;
            case FxType::FT_Additional: material.setShader(m_Standard); break;
            // This effect and FT_TransparencyBlend use the same shader and differ just in
            // _BlendDst, 1 here and 10 there, so both must set the blend values.
            case FxType::FT_TransparencyAdd:
                material.setShader(m_Transparency);
                material.setInt("_BlendSrc", 5);
                material.setInt("_BlendDst", 1);
                break;
            case FxType::FT_TransparencyBlend:
                material.setShader(m_Transparency);
                material.setInt("_BlendSrc", 5);
                material.setInt("_BlendDst", 10);
                break;
            case FxType::FT_TransparencyTextured: material.setShader(m_TransparencyTextured); break;
            case FxType::FT_TransparencyStripe: material.setShader(m_TransparencyStripe); break;
        }
    }
}

void ScannerObject::UpdateSelfParameters() {
    if (!m_Rd) return;
    for (const Shared<Material>& material : m_Rd->materials()) {
        material->setColor("_LightSweepColor", m_Color);
        material->setColor("_StripeColor", m_Color);
        material->setTexture("_StripeTex", m_StripeTex);
        material->setFloat("_StripeWidth", m_StripeWidth);
        material->setFloat("_StripeDensity", m_StripeDensity);
    }
}

void ScannerObject::SetMaterialsFloat(const String& name, float f) {
    if (!m_Rd) return;
    for (const Shared<Material>& material : m_Rd->materials()) material->setFloat(name, f);
}

void ScannerObject::SetMaterialsVector(const String& name, Vec4 v) {
    if (!m_Rd) return;
    for (const Shared<Material>& material : m_Rd->materials()) material->setVector(name, v);
}

// The two keywords exclude each other, so each scan mode switches its own on and the other's off.
void ScannerObject::ApplyDirectionalScan(Vec4 dir) {
    if (!m_Rd) return;
    for (const Shared<Material>& material : m_Rd->materials()) {
        material->setKeyword("ALS_DIRECTIONAL", true);
        material->setKeyword("ALS_SPHERICAL", false);
        material->setVector("_LightSweepVector", dir);
    }
}

// A running scan goes back to the directional mode at its next update, because scanUpdate() calls
// ApplyDirectionalScan().
void ScannerObject::ApplySphericalScan() {
    if (!m_Rd) return;
    for (const Shared<Material>& material : m_Rd->materials()) {
        material->setKeyword("ALS_SPHERICAL", true);
        material->setKeyword("ALS_DIRECTIONAL", false);
    }
}

// The ending.

void EndingFrame::ScenarioData() {
    uc->__ScheduleGroup("step01");
    if (curtainOpening) {
        uc->ShowObject(CurtainPanel());
        uc->PlayMainBGM();
        uc->Wait(0.5f);
        uc->HideMissionUI();
        uc->FadeIn(false);
    } else {
        uc->PlayMainBGM2(bgmObject1);
        uc->HideMissionUI();
        uc->FadeIn(true);
    }
    uc->Wait(1);
    uc->ShowUI(Ref<UiPanel>(TotalScoreUI));
    uc->LerpTransform(false, FutureRobot, Org01, Quiz01, 0.1f);
    uc->Wait(1);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, triggers[0]);
    uc->AudioPlay(true, false, FutureRobot, clip("5-1-1"));
    uc->HideUI(Ref<UiPanel>(TotalScoreUI));
    uc->__ScheduleGroup("step02");
    uc->Wait(0.5f);
    uc->ShowUI(Ref<UiPanel>(Skill01));
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, triggers[1]);
    uc->AudioPlay(false, false, FutureRobot, clip("5-1-2"));
    uc->Wait(5);
    uc->HideUI(Ref<UiPanel>(Skill01));
    uc->__ScheduleGroup("step03");
    uc->Wait(1);
    uc->ShowUI(Class);
    uc->AnimationTrigger(false, FutureRobot, triggers[2]);
    uc->AudioPlay(true, false, FutureRobot, clip("5-1-3"));
    uc->Wait(0.5f);
    uc->HideUI(Class);
    uc->Wait(1);
    uc->__ScheduleGroup("step04");
    uc->ShowUI(Ref<UiPanel>(UILicense));
    uc->AnimationTrigger(false, FutureRobot, triggers[3]);
    if (licenceLineWait > 0) uc->Wait(licenceLineWait);
    uc->AudioPlay(true, false, FutureRobot, clip("5-2-1"));
    uc->Wait(0.5f);
    uc->LerpScale(true, FutureRobot, Vec3(1, 1, 1), Vec3(0, 0, 0), 0.3f);
    uc->HideObject(FutureRobot);
    // Brings up the licence buttons only after the robot's line, so the pupil can't answer before
    // it. The pause that follows lasts until UILicense::complete() jumps by its GotoGroupKey1.
    uc->ReOrder1(Ref<IUnitOrder>(UILicense));
    uc->__SchedulePause();
    uc->__ScheduleGroup("step05");
    uc->HideUI(Ref<UiPanel>(UILicense));
    uc->Wait(0.5f);
    // Both ends are Org01, so the robot is placed there rather than moved across the view; it was
    // last sent to Quiz01.
    uc->LerpTransform(false, FutureRobot, Org01, Org01, 0.1f);
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, triggers[4]);
    uc->AudioPlay(true, false, FutureRobot, clip("5-2-3"));
    uc->Wait(0.5f);
    uc->FadeOut(true);
    if (HoloObject) uc->HideObject(HoloObject);
    uc->HideObject(FutureRobot);
    // The spheres turn black between the fade-out and the next fade-in, so the change isn't seen.
    uc->ChangeMaterial(true, SphereL, material(blackMaterial));
    uc->ChangeMaterial(true, SphereR, material(blackMaterial));
    uc->Wait(0.1f);
    uc->FadeIn(true);
    uc->ShowUI(Ref<UiPanel>(UIConnect));
    uc->FadeOutMainBGM();
    uc->Wait(3);
    uc->HideUI(Ref<UiPanel>(UIConnect));
    uc->Wait(0.5f);
    uc->__ScheduleGroup("step06");
    uc->Wait(2);
    uc->__FinishContent(false, {.path = selectModeScene});
}

void WelcomeChapterFrame::ScenarioData() {
    // Checked before the first command, so a wrongly filled frame queues nothing rather than half
    // a chapter.
    if (lines.size() < 4 || triggers.size() < 2) {
        logError("WelcomeChapterFrame needs four lines and two triggers");
        return;
    }
    uc->__ScheduleGroup("step01");
    uc->PlayMainBGM2(bgmObject1);
    uc->FadeIn(true);
    uc->Wait(1);
    uc->AudioPlay(false, false, AudioObject1, clip(lines[0]));
    uc->Wait(1);
    ScheduleInfoBoard();
    uc->Wait(afterInfoWait);
    uc->__ScheduleGroup("step02");
    uc->LerpScale(false, FutureRobot, Vec3(0, 0, 0), Vec3(1, 1, 1), 0.3f);
    uc->ShowObject(FutureRobot);
    uc->AnimationTrigger(false, FutureRobot, triggers[0]);
    uc->AudioPlay(true, false, FutureRobot, clip(lines[1]));
    uc->LerpTransform(true, FutureRobot, OrgTrans, AvatarTrans, 1);
    uc->AudioPlay(false, false, AudioObject1, clip(lines[2]));
    uc->__ScheduleGroup("step02-1");
    uc->ShowUI(Ref<UiPanel>(AvatarList));
    // The script rests here while the pupil moves between the avatar list and the details;
    // UiAvatarInfo::OnClickOk() continues it with its group key.
    uc->__SchedulePause();
    uc->__ScheduleGroup("step03");
    uc->Wait(0.5f);
    uc->LerpTransform(true, FutureRobot, AvatarTrans, OrgTrans, 1);
    uc->Wait(0.5f);
    uc->AnimationTrigger(false, FutureRobot, triggers[1]);
    uc->AudioPlay(true, false, FutureRobot, clip(lines[3]));
    uc->Wait(1.5f);
    uc->FadeOut(false);
    uc->Wait(1);
    uc->__ChangeScene(false, {.path = nextScene});
}

// Its waits add up to 4.4 s: 0.2 for each flash of the small board and 4 for the large one.
void WelcomeChapterFrame::ScheduleInfoBoard() {
    uc->ShowUI(InfoUI_small);
    uc->Wait(0.2f);
    uc->HideUI(InfoUI_small);
    uc->ShowObject(InfoUI);
    uc->Wait(4);
    uc->HideObject(InfoUI);
    uc->ShowUI(InfoUI_small);
    uc->Wait(0.2f);
    uc->HideUI(InfoUI_small);
}

}  // namespace vq::app::scenario
