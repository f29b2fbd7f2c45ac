/*
 * Runs the phase in which the user builds a factory, a house and a paddy field, visits each one
 * and uses water there, and finally sees the litres added up. Build areas report clicks to the
 * phase, which clones a building; once the three types stand, clicks on the buildings lead to
 * their footprint scenes. A button's key goes through the phase to the three scenes, and the one
 * that knows it calls back, so that its litres are counted. Waits run as routines, tweens and fade
 * callbacks, so a reset has to stop these before it restores the state they write to.
 */
#include "lessons/m22/m222001062/freshwater.h"

namespace vq::app::m222001062 {

namespace Key = m222001062_AudioClipDataKey;
namespace Use = m222001062_InteractionKey;
using namespace message_bus::ApplicationNotification;

// Groups the thousands and keeps up to four decimals, with at least one digit before the point:
// 7000 gives "7,000", 0.25 gives "0.25" and 0 gives "0".
String formatLitres(double litres) { return formatNumber(litres, "###,###,##0.####"); }

namespace {

// Both are white and differ in alpha alone, so setting one on a background material changes how
// much of it shows and not its tint.
const Color clear(1, 1, 1, 0), opaque(1, 1, 1, 1);

/// Waits until the player plays, giving it up (stopped) once `limit` seconds of frames have passed or it failed,
/// preparation included: a video that never opens must not hold the lesson.
Routine playWithin(Ref<VideoPlayer> player, float limit) {
    // One clock runs through both waits, so the limit covers them together: with a limit of 5, a
    // preparation of 3 seconds leaves about 2 for the start.
    float elapsed = 0;
    player->prepare();
    // The reference is tested again after each frame, because the player can be gone by the time
    // the routine resumes. An error text ends the wait early.
    while (player && !player->isPrepared() && player->error().empty() && elapsed < limit) {
        co_await nextFrame();
        elapsed += Time::delta();
    }
    if (!player) co_return;
    if (player->isPrepared()) player->play();
    while (player && !player->isPlaying() && player->error().empty() && elapsed <= limit) {
        co_await nextFrame();
        elapsed += Time::delta();
    }
    // Reached when the player failed or the time ran out; a plain timeout is not logged. As the
    // player is not playing afterwards, a caller that waits for the end of the video goes on at
    // once.
    if (player && !player->isPlaying()) {
        if (!player->error().empty()) logError("m222001062: video {0}: {1}", player->url(), player->error());
        player->stop();
    }
}

}  // namespace

// Buildings

void m222001062_BuildAnim::Func_Create(Vec3 _position, Vec3 _euler) {
    node().setPosition(_position);
    node().setEuler(_euler);
    // An earlier animation has to stop before the reset; otherwise it would go on moving and
    // showing the parts that Func_InitBuild has just hidden.
    coCreateAnim.stop();
    coCreateAnim = {};
    Func_InitBuild();
    coCreateAnim = run(Co_CreateAnim());
}

// Puts the root at the start of its entrance: `height` up along its own axis and at zero scale.
// The position is zeroed first, so repeated calls do not add up, and the scale is zeroed before
// the node goes active, so the building does not flash up at full size.
void m222001062_BuildAnim::raise(const Ref<Node>& root, float height) {
    root->setLocalPosition(Vec3::zero);
    root->setLocalScale(Vec3::zero);
    root->setActive(true);
    root->translate(Vec3(0, height, 0), Space::Own);
}

// Grows the root in the air, drops it and times the impact by watching its height. The dust may be
// absent, and `factory` adds one more sound to the impact.
Routine m222001062_BuildAnim::land(Ref<Node> root, float height, Ref<Frax_AudioPlayer> sound, Ref<Particles> dust,
                                   bool factory) {
    createSeq.kill();
    co_await endOfFrame();
    raise(root, height);
    // The growth fills the first second and the appended move the next one, so the drop from
    // `height` begins at 1 s and the whole sequence takes 2 s.
    createSeq = tween::sequence()
                    .insert(0, tween::scale(root, 1, 1).ease(Ease::OutBack))
                    .append(tween::moveLocal(root, Vec3::zero, 1).ease(Ease::InOutElastic));
    sound->Func_PlayFromAudioClipData(Key::SFX_ScaleUp);
    // The elastic move dips below the resting height before it settles: that is where the building lands.
    while (root->localPosition().y >= 0 && createSeq.isPlaying()) co_await nextFrame();
    // The loop above also ends when the sequence is over, so a move that shows no dip on any
    // sampled frame still gets its impact sounds and dust.
    sound->Func_PlayFromAudioClipData(Key::SFX_BuildFactoryDrop);
    if (factory) sound->Func_PlayFromAudioClipData(Key::SFX_BuildFactorySupply);
    if (dust) dust->play();
    while (createSeq.isPlaying()) co_await nextFrame();
    // The routine clears its own handle as its last act, so the handle does not go on pointing to
    // a finished animation.
    coCreateAnim = {};
}

// Hides the building and picks its look for the next entrance. One model is left active, drawn as
// an index into the list: three models give 0, 1 or 2. An empty list is passed over, as there is
// nothing to draw from.
void m222001062_BuildFactory::Func_InitBuild() {
    factoryObjectTransform->setActive(false);
    if (!factoryObjectModelList.empty()) {
        const int chosen = Random::range(0, factoryObjectModelList.size());
        for (int i = 0; i < factoryObjectModelList.size(); ++i) factoryObjectModelList[i]->setActive(i == chosen);
    }
    if (dropEffect) dropEffect->stop();
}

// The smoke tells whether the factory has water: it stops here and starts again in
// Func_SupplyWater, and each change has its own sound.
void m222001062_BuildFactory::Func_ShortageWater() {
    for (const Ref<Particles>& smoke : factorySmokeEffectList) smoke->stop();
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::SFX_BuildFactoryShortage);
}

void m222001062_BuildFactory::Func_SupplyWater() {
    for (const Ref<Particles>& smoke : factorySmokeEffectList) smoke->play();
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::SFX_BuildFactorySupply);
}

void m222001062_BuildHouse::Func_InitBuild() {
    houseObjectTransform->setActive(false);
    if (dropEffect) dropEffect->stop();
}

void m222001062_BuildPaddyField::setGround(const Shared<Material>& material) {
    for (const Ref<Renderer>& ground : groundMeshList) ground->setSharedMaterial(material);
}

void m222001062_BuildPaddyField::Func_InitBuild() {
    paddyObjectTransform->setActive(false);
    setGround(groundNormalMaterial);
    // Local zero is the water's place while the field is dry; waterMovePoint marks its place once
    // the field is watered. The other methods move it between these two.
    waterObject->setLocalPosition(Vec3::zero);
    riceObject->setActive(false);
    if (createPaddyFieldEffect) createPaddyFieldEffect->stop();
}

// Brings the field in by stages: 1 second of growing and sinking into place, a pause of 2 seconds,
// then 2 seconds in which the water moves in. The wet ground and the rice appear after that, about
// 5 seconds from the start.
Routine m222001062_BuildPaddyField::Co_CreateAnim() {
    createSeq.kill();
    co_await endOfFrame();
    raise(paddyObjectTransform, createHeight);
    // Both tweens are inserted at 0, so the field grows while it comes down; the drop of the other
    // buildings waits until they have grown.
    createSeq = tween::sequence()
                    .insert(0, tween::moveLocal(paddyObjectTransform, Vec3::zero, 1))
                    .insert(0, tween::scale(paddyObjectTransform, 1, 1));
    if (createPaddyFieldEffect) createPaddyFieldEffect->play();
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::SFX_ScaleUp);
    while (createSeq.isPlaying()) co_await nextFrame();
    if (createPaddyFieldEffect) createPaddyFieldEffect->stop();
    co_await seconds(2);
    createSeq.complete();
    createSeq = tween::moveLocal(waterObject, waterMovePoint->localPosition(), 2);
    while (createSeq.isPlaying()) co_await nextFrame();
    setGround(groundWaterMaterial);
    riceObject->setActive(true);
    coCreateAnim = {};
}

// The ground turns dry at once while the water takes 2 seconds to leave. The running move is
// killed first, so that two tweens do not pull the water in opposite directions.
void m222001062_BuildPaddyField::Func_ShortageWater() {
    createSeq.kill();
    createSeq = tween::moveLocal(waterObject, Vec3::zero, 2);
    setGround(groundNormalMaterial);
}

void m222001062_BuildPaddyField::Func_SupplyWater() {
    createSeq.kill();
    // The ground turns wet in the completion callback, when the water has arrived, and not when
    // the supply begins.
    createSeq = tween::moveLocal(waterObject, waterMovePoint->localPosition(), 2)
                    .onComplete({this, [this] { setGround(groundWaterMaterial); }});
}

// Makes the area free again: its building is removed, and isBuild is true as long as a building
// may still be placed here. The phase calls this on each reset, so it has to bear repetition.
void m222001062_BuildArea::Func_Init() {
    Func_Destroy();
    Func_StopTwinkle();
    isBuild = true;
    const Ref<EventTrigger> trigger = node().getOrAdd<EventTrigger>();
    // The old handlers go first. Without this, each further reset would add another one, and a
    // single click would select the area several times.
    trigger->clicked.clear();
    trigger->clicked.add({this, [this](Shared<PointerEvent>) {
                              phaseController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
                              Func_SelectArea();
                          }});
    node().getOrAdd<m222001062_SelectableObject>();
}

void m222001062_BuildArea::Func_Destroy() {
    if (createdBuildAnim) createdBuildAnim->Func_Destory();
    createdBuildAnim = {};
}

// Places a copy of the template at the build point, as a sibling of the area and not as its child.
// An earlier building is removed first, and the area then counts as taken.
void m222001062_BuildArea::Func_CreateBuildAnimFromArea(Ref<m222001062_BuildAnim> _template) {
    Func_Destroy();
    const Ref<Node> copy = _template->node().clone(node().parent());
    copy->setActive(true);
    createdBuildAnim = copy->get<m222001062_BuildAnim>();
    createdBuildAnim->Func_Create(buildPoint->position(), buildPoint->euler());
    isBuild = false;
    Func_StopTwinkle();
}

void m222001062_BuildArea::Func_SelectArea() { phaseController->Func_SelectArea(this); }

// Makes a free area selectable again after the user has turned to another one. An area that has
// been built on is left alone, so it does not begin to twinkle under its building.
void m222001062_BuildArea::Func_DeselectArea() {
    if (!isBuild) return;
    Func_SetColliderEnable(true);
    Func_PlayTwinkle();
}

// Footprints

void m222001062_WaterFootprintButton::wake() {
    if (!button) button = node().get<Button>();
    // The key is read at the click and not at wake, so the button follows whatever record
    // waterFootprintData holds by then.
    button->onClick.add({this, [this] { controller->Func_WaterFootprintInteraction(waterFootprintData->key); }});
}

// Resets the scene before it acts. The reset happens even when act() does not know the key, and in
// that case `_end` is not called from here.
void m222001062_WaterFootprint::Func_WaterFootprintInteraction(const String& _key, Callback<> _end) {
    Func_InitWaterFootprintInteraction();
    act(_key, _end);
}

void m222001062_WaterFootprint::restoreTransforms() {
    for (const Ref<Frax_TransformHelper>& helper : transformHelperList) helper->Func_TransformLoad();
}

// Fades one background in and the other out over the same second, then calls `then`. The tween is
// kept in `sequence`, so that a reset can kill it and with it the step that was to follow.
void m222001062_WaterFootprint::crossFade(Shared<Material> from, Shared<Material> to, Callback<> then) {
    sequence = tween::sequence().insert(0, tween::fade(to, 1, 1)).insert(0, tween::fade(from, 0, 1)).onComplete(then);
}

// Shows a panel with a video and goes on when the video is over. `firstStep` runs before the panel
// appears, `followUp` half a second after it has gone, and `end` comes last. Each of the three
// callbacks may be empty. Stopping the routine part way skips what is still to come, `end`
// included.
Routine m222001062_WaterFootprint::Co_VideoUse(Ref<Node> panel, Ref<VideoPlayer> player, Callback<> firstStep,
                                               Callback<> followUp, Callback<> end) {
    sfxAudio->Func_Stop();
    if (firstStep) firstStep();
    panel->setActive(true);
    co_await endOfFrame();
    // After 5 seconds without a picture the player is given up. The wait below then ends at once,
    // and the follow-up and the end still run, so a broken video does not block the use.
    co_await playWithin(player, 5);
    while (player->isPlaying()) co_await nextFrame();
    player->stop();
    panel->setActive(false);
    co_await seconds(0.5f);
    if (followUp) followUp();
    if (end) end();
}

void m222001062_WaterFootprint::hideVideoUses(Ref<Node> panelA, Ref<VideoPlayer> playerA, Ref<Node> panelB,
                                              Ref<VideoPlayer> playerB) {
    panelA->setActive(false);
    panelB->setActive(false);
    playerA->stop();
    playerB->stop();
}

void m222001062_WaterFootprint::wakeVideoView(Ref<Node> panelA, Ref<VideoPlayer> playerA, Ref<Node> panelB,
                                              Ref<VideoPlayer> playerB) {
    hideVideoUses(panelA, playerA, panelB, playerB);
    // Saves the places that restoreTransforms loads on later resets, so this has to run before any
    // of these objects has been moved.
    for (const Ref<Frax_TransformHelper>& helper : transformHelperList) helper->Func_TransformSave();
}

void m222001062_WaterFootprint::resetVideoView(Ref<Node> panelA, Ref<VideoPlayer> playerA, Ref<Node> panelB,
                                               Ref<VideoPlayer> playerB) {
    // The routine is stopped before the panels and players are touched. If it ran on, it would
    // take the stopped video for a finished one and carry out its follow-up.
    coWaterFootprint.stop();
    coWaterFootprint = {};
    hideVideoUses(panelA, playerA, panelB, playerB);
    sequence.kill();
    sfxAudio->Func_Stop();
    restoreTransforms();
}

void m222001062_WaterFootprintFactory::Func_InitWaterFootprintInteraction() {
    resetVideoView(jeansVideoUI, vpJeansWaterFootprintVideoPlayer, paperVideoUI, vpPaperWaterFootprintVideoPlayer);
    for (const Ref<Node>& product : {jeans, paper, pizza}) product->setActive(false);
}

// Sets the state of a fresh visit. The `background` value and the two material colours have to
// agree, because the uses below decide from that value alone whether a fade is needed.
void m222001062_WaterFootprintFactory::Func_InitObject() {
    background = BACKGROUND::Jeans;
    for (const Ref<Node>& product : {jeans, paper, pizza}) product->setActive(false);
    factoryJeansBackgroundMaterail->setColor(opaque);
    factoryPaperBackgroundMaterail->setColor(clear);
}

// Runs the use that belongs to the key and tells whether there was one. The phase offers the same
// key to the three scenes, so a false result is normal here.
bool m222001062_WaterFootprintFactory::act(const String& key, Callback<> end) {
    if (key == Use::useWaterCreateJeans)
        Func_CreateJeans(end);
    else if (key == Use::useWaterCreatePaper)
        Func_CreatePaper(end);
    else if (key == Use::useWaterCreatePizza)
        Func_CreatePizza(end);
    else
        return false;
    return true;
}

// Shows the product at half size and lets it spring to full size in half a second; OutBack
// overshoots a little before it settles.
void m222001062_WaterFootprintFactory::pickUp(const Ref<Node>& product, const char* sound) {
    sfxAudio->Func_PlayFromAudioClipData(sound);
    product->setLocalScale(Vec3::one * 0.5f);
    tween::scale(product, 1, 0.5f).ease(Ease::OutBack);
    product->setActive(true);
}

void m222001062_WaterFootprintFactory::Func_CreateJeans(Callback<> _end) {
    // With the paper background showing, the change of background comes first and the video waits.
    // The callback sets `background` before it calls this method again, so the second call passes
    // this branch; in the other order it would fade for ever.
    if (background == BACKGROUND::Paper) {
        sequence.kill();
        // A fade that was killed half way can leave this colour in between, so the outgoing
        // background is made opaque before it fades out.
        factoryPaperBackgroundMaterail->setColor(opaque);
        crossFade(factoryPaperBackgroundMaterail, factoryJeansBackgroundMaterail, {this, [this, _end] {
                                                                                       background = BACKGROUND::Jeans;
                                                                                       Func_CreateJeans(_end);
                                                                                   }});
        return;
    }
    coWaterFootprint.stop();
    coWaterFootprint = run(Co_VideoUse(jeansVideoUI, vpJeansWaterFootprintVideoPlayer, {},
                                       {this, [this] { pickUp(jeans, "jeansPickUp"); }}, _end));
}

void m222001062_WaterFootprintFactory::Func_CreatePaper(Callback<> _end) {
    // The mirror image of Func_CreateJeans: from the jeans background it takes 1 second of fading,
    // then a second call that starts the video.
    if (background == BACKGROUND::Jeans) {
        sequence.kill();
        factoryJeansBackgroundMaterail->setColor(opaque);
        crossFade(factoryJeansBackgroundMaterail, factoryPaperBackgroundMaterail, {this, [this, _end] {
                                                                                       background = BACKGROUND::Paper;
                                                                                       Func_CreatePaper(_end);
                                                                                   }});
        return;
    }
    coWaterFootprint.stop();
    coWaterFootprint = run(Co_VideoUse(paperVideoUI, vpPaperWaterFootprintVideoPlayer, {},
                                       {this, [this] { pickUp(paper, "paperPickUp"); }}, _end));
}

// Needs neither a video nor a change of background, so the end is reported within the same call.
void m222001062_WaterFootprintFactory::Func_CreatePizza(Callback<> _end) {
    pizza->setActive(true);
    if (_end) _end();
}

// Nothing in this scene runs as a routine, so killing the fade and stopping the sound is enough
// before the objects go back and the three uses are hidden.
void m222001062_WaterFootprintHouse::Func_InitWaterFootprintInteraction() {
    sequence.kill();
    sfxAudio->Func_Stop();
    restoreTransforms();
    for (const Ref<Node>& use : {drinkingWater, brushingTooth, takeShower}) use->setActive(false);
}

// A visit starts in the house, with the shower's background inactive and transparent, ready to be
// faded in.
void m222001062_WaterFootprintHouse::Func_InitObject() {
    background = BACKGROUND::House;
    houseBackgroundObject->setActive(true);
    showerBackgroundObject->setActive(false);
    houseBackgroundMaterial->setColor(opaque);
    showerBackgroundMaterial->setColor(clear);
}

bool m222001062_WaterFootprintHouse::act(const String& key, Callback<> end) {
    if (key == Use::useWaterDrinkWater)
        Func_DrinkWater(end);
    else if (key == Use::useWaterBrushingTeeth)
        Func_BrushingTeeth(end);
    else if (key == Use::useWaterTakeShower)
        Func_TakeShower(end);
    else
        return false;
    return true;
}

// Gives both backgrounds the same shader; an empty name leaves them as they are. The uses below
// set one shader for the length of a fade and another when it is over.
void m222001062_WaterFootprintHouse::setShaders(const String& shader) {
    if (shader.empty()) return;
    houseBackgroundMaterial->setShader(shader);
    showerBackgroundMaterial->setShader(shader);
}

void m222001062_WaterFootprintHouse::Func_DrinkWater(Callback<> _end) {
    // Coming from the shower, the house is faded in first, and the method is called again once
    // `background` says House.
    if (background == BACKGROUND::Shower) {
        sequence.kill();
        setShaders(fadingShader);
        showerBackgroundMaterial->setColor(opaque);
        houseBackgroundObject->setActive(true);
        // Func_TakeShower ends with this object inactive, so it has to be switched on again to be
        // seen fading out.
        showerBackgroundObject->setActive(true);
        crossFade(showerBackgroundMaterial, houseBackgroundMaterial, {this, [this, _end] {
                                                                          setShaders(fadedShader);
                                                                          showerBackgroundObject->setActive(false);
                                                                          background = BACKGROUND::House;
                                                                          Func_DrinkWater(_end);
                                                                      }});
        return;
    }
    // The shower switches this light off, so drinking has to bring it back.
    if (worldDirectionalLight && !worldDirectionalLight->enabled()) worldDirectionalLight->setEnabled(true);
    sequence.kill();
    sfxAudio->Func_Stop();
    // Undoes what the shower left on the shared audio source: its clip and, above all, its loop
    // flag, which would otherwise stay set for the sounds that follow.
    sfxAudio->AudioSource()->setClip(nullptr);
    sfxAudio->AudioSource()->loop = false;
    drinkingWater->setActive(true);
    // The count starts again with each use, and the animator is switched on because Func_Drank
    // switched it off at the end of the last one.
    nowDrinking = 0;
    drinkingWaterAnim->setEnabled(true);
    if (_end) _end();
}

void m222001062_WaterFootprintHouse::Func_DrinkSfx() { sfxAudio->Func_PlayFromAudioClipData("waterDrink"); }

void m222001062_WaterFootprintHouse::Func_Drank() {
    // Counts before it compares: with maxDrinking at 3, the first two calls leave the animator
    // running and the third stops it.
    if (++nowDrinking >= maxDrinking) drinkingWaterAnim->setEnabled(false);
}

void m222001062_WaterFootprintHouse::Func_BrushingTeeth(Callback<> _end) {
    brushingTooth->setActive(true);
    if (_end) _end();
}

void m222001062_WaterFootprintHouse::Func_TakeShower(Callback<> _end) {
    // Coming from the house, both backgrounds have to be active during the fade, since each is
    // seen in part; the house is switched off when it has become transparent.
    if (background == BACKGROUND::House) {
        sequence.kill();
        setShaders(fadingShader);
        houseBackgroundMaterial->setColor(opaque);
        showerBackgroundMaterial->setColor(clear);
        houseBackgroundObject->setActive(true);
        showerBackgroundObject->setActive(true);
        crossFade(houseBackgroundMaterial, showerBackgroundMaterial, {this, [this, _end] {
                                                                          setShaders(fadedShader);
                                                                          houseBackgroundObject->setActive(false);
                                                                          background = BACKGROUND::Shower;
                                                                          Func_TakeShower(_end);
                                                                      }});
        return;
    }
    // The light stays off after this use. Func_DrinkWater switches it on again, and so does
    // Func_MoveStepView on the way back.
    if (worldDirectionalLight && worldDirectionalLight->enabled()) worldDirectionalLight->setEnabled(false);
    sequence.kill();
    sfxAudio->Func_Stop();
    const Ref<AudioSource> source = sfxAudio->AudioSource();
    // The clip is set on the source directly because the shower has to loop. It sounds until the
    // next reset or use stops it, long after `_end` has been called.
    source->setClip(sfxAudio->AudioClipData()->Func_GetAudioClipFromKey("houseShower"));
    source->loop = true;
    source->play();
    takeShower->setActive(true);
    showerBackgroundObject->setActive(false);
    if (_end) _end();
}

// Puts the rice back to where its growth starts; Func_Grow then moves it from there to the end
// point in growTime.
void m222001062_WaterFootprintRiceGrowAnim::Func_Init() { target->setPosition(startGrowPoint->position()); }

void m222001062_WaterFootprintRiceGrowAnim::Func_Grow() { tween::move(target, endGrowPoint->position(), growTime); }

void m222001062_WaterFootprintPaddyField::Func_InitWaterFootprintInteraction() {
    resetVideoView(paddyFieldVideoUI, vpPaddyFieldWaterFootprintVideoPlayer, orchardVideoUI,
                   vpOrchardWaterFootprintVideoPlayer);
    // Func_CultivateFruit lets an apple fall. Here the apples are held again, without gravity, so
    // that one dropped earlier does not go on falling after the reset.
    for (const Ref<RigidBody>& apple : appleRigidbodyList) {
        apple->isKinematic = true;
        apple->useGravity = false;
    }
    for (const Ref<Node>& field : {paddyFieldGroundObject, paddyFieldRiceObject, orchardTreeObject}) {
        field->setActive(false);
    }
}

// A visit starts at the field before any rice has grown. The ground and the rice objects are shown
// here after Func_InitWaterFootprintInteraction has hidden them, so the reset has to come first.
void m222001062_WaterFootprintPaddyField::Func_InitObject() {
    background = BACKGROUND::PaddyFieldRiceRemove;
    for (const auto& rice : riceGrowAnim) rice->Func_Init();
    paddyFieldGroundObject->setActive(true);
    paddyFieldRiceObject->setActive(true);
    paddyFieldRiceRemoveBackgroundMaterial->setColor(opaque);
    paddyFieldRiceAddBackgroundMaterial->setColor(clear);
    orchardTreeAddBackgroundMaterial->setColor(clear);
    for (const Ref<Node>& hidden : {orchardTreeObject, paddyFieldBackgroundObject, orchardBackgroundObject}) {
        hidden->setActive(false);
    }
}

bool m222001062_WaterFootprintPaddyField::act(const String& key, Callback<> end) {
    if (key == Use::useWaterCultivateRice)
        Func_CultivateRice(end);
    else if (key == Use::useWaterCultivateFruit)
        Func_CultivateFruit(end);
    else
        return false;
    return true;
}

void m222001062_WaterFootprintPaddyField::Func_CultivateRice(Callback<> _end) {
    // From the orchard, the view first fades back to the field without rice. The state is set to
    // PaddyFieldRiceRemove before the second call, which then goes on to the video.
    if (background == BACKGROUND::OrchardTreeAdd || background == BACKGROUND::OrchardTreeRemove) {
        sequence.kill();
        orchardTreeAddBackgroundMaterial->setColor(opaque);
        orchardTreeObject->setActive(false);
        paddyFieldBackgroundObject->setActive(true);
        orchardBackgroundObject->setActive(true);
        crossFade(orchardTreeAddBackgroundMaterial, paddyFieldRiceRemoveBackgroundMaterial,
                  {this, [this, _end] {
                       background = BACKGROUND::PaddyFieldRiceRemove;
                       Func_CultivateRice(_end);
                   }});
        return;
    }
    coWaterFootprint.stop();
    coWaterFootprint = run(Co_VideoUse(paddyFieldVideoUI, vpPaddyFieldWaterFootprintVideoPlayer,
                                       {this,
                                        [this] {
                                            // This runs before the video panel is shown. The rice
                                            // goes back to its start, and the real field takes the
                                            // place of the two background objects that served the
                                            // fade.
                                            for (const auto& rice : riceGrowAnim) rice->Func_Init();
                                            paddyFieldGroundObject->setActive(true);
                                            paddyFieldRiceObject->setActive(true);
                                            paddyFieldBackgroundObject->setActive(false);
                                            orchardBackgroundObject->setActive(false);
                                        }},
                                       {this,
                                        [this] {
                                            sfxAudio->Func_PlayFromAudioClipData(
                                                formatText("paddyFieldGrowth_{0}", Random::range(0, 5)));
                                            // The rice grows when the video has gone, so the user
                                            // sees it. The state changes along with it, because a
                                            // later change to the orchard has to fade from the
                                            // field with rice.
                                            for (const auto& rice : riceGrowAnim) rice->Func_Grow();
                                            background = BACKGROUND::PaddyFieldRiceAdd;
                                        }},
                                       _end));
}

void m222001062_WaterFootprintPaddyField::Func_CultivateFruit(Callback<> _end) {
    if (background == BACKGROUND::PaddyFieldRiceAdd || background == BACKGROUND::PaddyFieldRiceRemove) {
        sequence.kill();
        paddyFieldGroundObject->setActive(false);
        paddyFieldRiceObject->setActive(false);
        paddyFieldBackgroundObject->setActive(true);
        orchardBackgroundObject->setActive(true);
        // The field has two backgrounds, and the fade has to start from the one that fits its
        // state. With rice grown, the rice-added one is set opaque and fades while the other is
        // clear; before that it is the other way round.
        const bool riceAdded = background == BACKGROUND::PaddyFieldRiceAdd;
        paddyFieldRiceRemoveBackgroundMaterial->setColor(riceAdded ? clear : opaque);
        paddyFieldRiceAddBackgroundMaterial->setColor(riceAdded ? opaque : clear);
        const Shared<Material> fading =
            riceAdded ? paddyFieldRiceAddBackgroundMaterial : paddyFieldRiceRemoveBackgroundMaterial;
        crossFade(fading, orchardTreeAddBackgroundMaterial, {this, [this, _end] {
                                                                 background = BACKGROUND::OrchardTreeRemove;
                                                                 Func_CultivateFruit(_end);
                                                             }});
        return;
    }
    coWaterFootprint.stop();
    coWaterFootprint = run(Co_VideoUse(orchardVideoUI, vpOrchardWaterFootprintVideoPlayer,
                                       {this,
                                        [this] {
                                            orchardTreeAddBackgroundMaterial->setColor(clear);
                                            orchardTreeObject->setActive(true);
                                            paddyFieldBackgroundObject->setActive(false);
                                            orchardBackgroundObject->setActive(false);
                                        }},
                                       {this,
                                        [this] {
                                            // With no apples the follow-up ends here, and the use
                                            // still reports its end, as Co_VideoUse does that
                                            // itself. Otherwise one apple, drawn at random, is
                                            // handed over to gravity.
                                            if (appleRigidbodyList.empty()) return;
                                            const Ref<RigidBody> apple =
                                                appleRigidbodyList[Random::range(0, appleRigidbodyList.size())];
                                            apple->isKinematic = false;
                                            apple->useGravity = true;
                                        }},
                                       _end));
}

// The view

void m222001062_UseFreshwaterView::Func_ShowBuildOptionUI(int _index, const List<USE_FRESHWATER_BUILD_TYPE>& _built,
                                                          const List<USE_FRESHWATER_BUILD_TYPE>& _allowed) {
    // An area without a panel of its own, by index or by an empty entry, shows nothing.
    if (_index < 0 || _index >= buildOptionUICanvasGroupList.size()) return;
    const Ref<CanvasGroup> panel = buildOptionUICanvasGroupList[_index];
    if (!panel) return;
    for (const Ref<Node>& child : panel->node().children()) child->setActive(true);
    for (const Ref<m222001062_BuildButton>& option :
         panel->node().getAllInChildren<m222001062_BuildButton>(Inactive::Include)) {
        // A type is offered when this area allows it and it has not been built yet. With Factory
        // built and Factory and House allowed, only House is left.
        const bool offered = !_built.contains(option->buildType) && _allowed.contains(option->buildType);
        option->node().setActive(offered);
        if (const Ref<Button> button = option->node().get<Button>()) button->interactable = offered;
        // The graphics follow as well, so that an option which is not offered does not catch the
        // pointer.
        for (const Ref<Graphic>& graphic : option->node().getAllInChildren<Graphic>(Inactive::Include)) {
            graphic->raycastTarget = offered;
        }
    }
    panel->node().setActive(true);
    // The panel takes clicks only after the fade of half a second, so a click on a half-visible
    // option does nothing.
    tween::fade(panel, 1, 0.5f).onComplete({this, [panel] { panel->interactable = true; }});
}

void m222001062_UseFreshwaterView::Func_HideAllBuildOptionUI() {
    for (const Ref<CanvasGroup>& panel : buildOptionUICanvasGroupList) {
        if (!panel) continue;
        // Besides hiding the panel this takes back its alpha and its clicks, so that the next
        // showing fades in from zero again.
        panel->node().setActive(false);
        panel->interactable = false;
        panel->setAlpha(0);
    }
}

void m222001062_UseFreshwaterView::Button_SelectBuildOption(int _type) {
    // The panels are closed before the phase builds, which keeps a second option from being chosen
    // for the same area.
    Func_HideAllBuildOptionUI();
    phaseController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    phaseController->Func_SelectBuildOption(_type);
}

void m222001062_UseFreshwaterView::Func_HideAllWaterFootprintUI() {
    for (const Ref<Node>& panel :
         {factoryWaterFootprintUI, houseWaterFootprintUI, paddyFieldFootprintUI, waterFootprintExplainUI}) {
        panel->setActive(false);
    }
}

void m222001062_UseFreshwaterView::Func_SetWaterFootprintText(const String& _name, float _litres) {
    waterFootprintTitleText->setText(_name);
    waterFootprintExplainText->setText("사용된 물의 양\n약 " + formatLitres(_litres) + "L");
}

// Lists the water used, largest amount first, and the sum below. With totals of 100, 0 and 2500
// the lines read 2,500 and 100, and the sum is 2,600.
void m222001062_UseFreshwaterView::Func_ShowTotalWaterFootprint(
    const List<Shared<m222001062_WaterFootprintData>>& _records) {
    waterFootprintResultUI->setActive(true);
    // Lines of an earlier result go first; otherwise they would stand above the new ones.
    for (const Ref<Node>& line : waterFootprintGrid->children()) line->destroy();
    // The sorting works on a copy, so the phase's own list keeps its order.
    List<Shared<m222001062_WaterFootprintData>> ordered = _records;
    ordered.sort([](const Shared<m222001062_WaterFootprintData>& a, const Shared<m222001062_WaterFootprintData>& b) {
        return a->totalWaterConsumption > b->totalWaterConsumption;
    });
    bool anyLine = false;
    double sum = 0;
    for (const Shared<m222001062_WaterFootprintData>& record : ordered) {
        sum += record->totalWaterConsumption;
        // A record that was not used gets no line. If that holds for the whole list, the text for
        // zero use is shown in place of the lines.
        if (record->totalWaterConsumption == 0) continue;
        const Ref<Node> line = waterFootprintOriginal->node().clone(waterFootprintGrid);
        line->get<Text>()->setText(record->totalWaterFootprintText + " - 약 " +
                                   formatLitres(record->totalWaterConsumption) + "L");
        line->setActive(true);
        anyLine = true;
    }
    waterFootprintZeroTextUI->setActive(!anyLine);
    totalWaterFootprint->setText("총 사용량 - 약 " + formatLitres(sum) + "L");
}

void m222001062_UseFreshwaterView::Button_TotalWaterFootprintConfirm() {
    phaseController->soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    // The result is closed before the closing video begins, as the phase takes over the view from
    // here.
    Func_HideTotalWaterFootprintResult();
    phaseController->Func_PlayWaterDearVideo();
}

void m222001062_UseFreshwaterView::Func_HideWaterExhaustionUI() {
    waterExhaustionUI->setActive(false);
    // The chain of pictures from Func_WaterExhaustionImageExplain is stopped too, or it would go
    // on behind the hidden panel.
    sequence.kill();
}

void m222001062_UseFreshwaterView::Func_ShowWaterExhaustionImage() {
    waterExhaustionImageUI->setActive(true);
    waterExhaustionVideo2UI->setActive(false);
}

void m222001062_UseFreshwaterView::Func_ShowWaterExhaustionVideo1() {
    waterExhaustionImageUI->setActive(false);
    waterExhaustionVideo1UI->setActive(true);
    waterExhaustionVideo2UI->setActive(false);
}

void m222001062_UseFreshwaterView::Func_ShowWaterExhaustionVideo2() {
    waterExhaustionImageUI->setActive(false);
    waterExhaustionVideo1UI->setActive(false);
    waterExhaustionVideo2UI->setActive(true);
}

// Brings in three pictures one after another, each starting from the place of the one before. With
// fewer than three pictures or points nothing is played.
void m222001062_UseFreshwaterView::Func_WaterExhaustionImageExplain() {
    if (waterExhaustionImageList.size() < 3 || waterImagePointList.size() < 3) return;
    for (const Ref<Image>& picture : waterExhaustionImageList) {
        picture->color = Color(1, 1, 1, 0);
        picture->node().setPosition(waterImagePointList[0]->position());
    }
    sequence =
        tween::fade(waterExhaustionImageList[0], 1, 2)
            .onComplete(
                {this, [this] {
                     // Each stage begins when the one before is complete and replaces `sequence`,
                     // so a kill reaches whichever stage is running. The tweens sit at 1 s within
                     // their stage, which makes a pause: 2 seconds for the first picture and 3 for
                     // each of the others, 8 in all.
                     sequence =
                         tween::sequence()
                             .insert(1, tween::move(waterExhaustionImageList[1], waterImagePointList[1]->position(), 2))
                             .insert(1, tween::fade(waterExhaustionImageList[1], 1, 2))
                             .onComplete({this, [this] {
                                              // The third picture jumps to the second point while
                                              // it is still transparent, so that it appears to
                                              // slide out of the second picture.
                                              waterExhaustionImageList[2]->node().setPosition(
                                                  waterImagePointList[1]->position());
                                              sequence =
                                                  tween::sequence()
                                                      .insert(1, tween::move(waterExhaustionImageList[2],
                                                                             waterImagePointList[2]->position(), 2))
                                                      .insert(1, tween::fade(waterExhaustionImageList[2], 1, 2));
                                          }});
                 }});
}

// The phase

void m222001062_Step2UseFreshwater::replace(Routine routine) {
    // One handle serves the phase's explanations, so starting one ends the other and two
    // narrations do not run side by side.
    coPhaseExplain.stop();
    coPhaseExplain = run(std::move(routine));
}

void m222001062_Step2UseFreshwater::stopVideos() {
    for (const Ref<VideoPlayer>& player : {vpWaterExhaustionVideoPlayer1, vpWaterExhaustionVideoPlayer2,
                                           vpWaterDearVideoPlayer1, vpWaterDearVideoPlayer2}) {
        if (player) player->stop();
    }
}

// Stops the uses in the three scenes and puts their objects back. It leaves the records and the
// isOnce marks as they are, which lets Func_MoveStepView call it between two visits.
void m222001062_Step2UseFreshwater::resetFootprintScenes() {
    waterFootprintFactory->Func_InitWaterFootprintInteraction();
    waterFootprintHouse->Func_InitWaterFootprintInteraction();
    waterFootprintPaddyField->Func_InitWaterFootprintInteraction();
}

// Brings the phase back to its state before the first building. The routine and the tweens are
// stopped first, because their callbacks would otherwise show panels or open areas again after the
// reset.
void m222001062_Step2UseFreshwater::resetEverything() {
    coPhaseExplain.stop();
    coPhaseExplain = {};
    phaseEventSeq.kill();
    phaseViewPointSeq.kill();
    phaseView->Func_HideAllBuildOptionUI();
    phaseView->Func_HideWaterExhaustionUI();
    phaseView->Func_HideTotalWaterFootprintResult();
    phaseView->Func_HideWaterDearVideo();
    phaseView->Func_HideWaterDearVideo1();
    phaseView->Func_HideWaterDearVideo2();
    stopVideos();
    for (const Ref<m222001062_BuildArea>& area : buildAreaList) {
        area->Func_Init();
        // Func_Init leaves the area ready to be built on, but it must not be touched before the
        // opening narration is over; Co_PhaseStartExplain switches the colliders on.
        area->Func_SetColliderEnable(false);
    }
    selectedBuildArea = {};
    builtTypeList.clear();
    backgroundWaterTransform->setPosition(backgroundWaterSupplyPoint->position());
    for (const Shared<m222001062_WaterFootprintData>& record : waterFootprintDataList) record->Func_Clear();
    // These marks record which scenes have been visited and decide when the phase may close, so a
    // mark that survived would end the next run too early.
    waterFootprintFactory->isOnce = waterFootprintHouse->isOnce = waterFootprintPaddyField->isOnce = false;
}

void m222001062_Step2UseFreshwater::Func_InitPhase() {
    resetEverything();
    phaseView->Func_HideAllWaterFootprintUI();
}

void m222001062_Step2UseFreshwater::Func_PhaseStop() {
    // Takes checkBuilding off the update event that Func_PhaseStart put it on, so an idle phase
    // does not go on checking.
    Application()->Func_Notify(RemoveUpdateEvent, this);
    isChecking = false;
    resetEverything();
    resetFootprintScenes();
}

void m222001062_Step2UseFreshwater::Func_PhaseStart(const MessageData& _data) {
    // The message's data decides whether the start concerns this phase; otherwise nothing is
    // touched.
    if (!startsThis(_data)) return;
    // The narrations for the three building types are due again in each run, so their marks are
    // cleared here and not in resetEverything.
    isOnceFactoryExplainNarration = isOnceHouseExplainNarration = isOncePaddyFieldExplainNarration = false;
    waterFootprintFactory->isOnce = waterFootprintHouse->isOnce = waterFootprintPaddyField->isOnce = false;
    builtTypeList.clear();
    for (const Shared<m222001062_WaterFootprintData>& record : waterFootprintDataList) record->Func_Clear();
    isChecking = true;
    // From here on checkBuilding runs with the updates. The built list has been emptied above, so
    // a list from an earlier run cannot pass for a finished one.
    Application()->Func_Notify(AddUpdateEvent, this, {Callback<>{this, &m222001062_Step2UseFreshwater::checkBuilding}});
    moveToViewPoint(playerTransform, phaseViewPoint, phaseViewPointSeq,
                    {this, &m222001062_Step2UseFreshwater::Func_EndMoveToPhaseViewPoint});
}

Routine m222001062_Step2UseFreshwater::Co_PhaseStartExplain() {
    const float captionLength = clipLength(narrationAudioPlayer, Key::NA_Step2_2_0_3);
    narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_2_0_3);
    phaseView->waterExhaustionVideo2CaptionUI->setActive(true);
    phaseEventSeq =
        tween::after(captionLength, {this, [this] { phaseView->waterExhaustionVideo2CaptionUI->setActive(false); }});
    phaseView->Func_HideWaterExhaustionUI();
    const float length = clipLength(narrationAudioPlayer, Key::NA_Step2_2_0_1);
    narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_2_0_1);
    co_await realSeconds(length);
    // The areas begin to twinkle and take clicks only when the narration has had its full length,
    // so the user cannot build while it is still speaking.
    for (const Ref<m222001062_BuildArea>& area : buildAreaList) area->Func_PlayTwinkle();
    for (const Ref<m222001062_BuildArea>& area : buildAreaList) area->Func_SetColliderEnable(true);
}

void m222001062_Step2UseFreshwater::Func_SelectArea(Ref<m222001062_BuildArea> _area) {
    // The area chosen before is given back first, so it can be chosen again. After a build there
    // is none to give back, because Func_BuildObject clears the selection.
    if (selectedBuildArea) {
        selectedBuildArea->Func_DeselectArea();
        selectedBuildArea->Func_SetColliderEnable(true);
    }
    phaseView->Func_HideAllBuildOptionUI();
    // The options depend on both the area and what stands already, so the panel is filled anew at
    // each selection.
    phaseView->Func_ShowBuildOptionUI(_area->areaIndex, builtTypeList, _area->possibleBuildTypeList);
    selectedBuildArea = _area;
    // The chosen area stops taking clicks, so a second click cannot reopen its panel; choosing
    // another area switches it on again.
    _area->Func_SetColliderEnable(false);
}

void m222001062_Step2UseFreshwater::Func_SelectBuildOption(int _index) {
    // The buttons send a plain number. The range is checked before the cast, so a number outside 1
    // to 3 is logged and builds nothing.
    if (_index < 1 || _index > 3) {
        logError(
            "물의 소중함 (Step2, Phase3): 건설하려는 타입(USE_FRESHWATER_BUILD_TYPE)이 존재하지 않습니다.  요청 "
            "값(int): {0}",
            _index);
        return;
    }
    Func_BuildObject(static_cast<USE_FRESHWATER_BUILD_TYPE>(_index));
}

// Takes the first template of the type, has the selected area build it and records the type. From
// that record come the options still offered and the check that ends the building stage.
void m222001062_Step2UseFreshwater::Func_BuildObject(USE_FRESHWATER_BUILD_TYPE _type) {
    Ref<m222001062_BuildAnim> chosen;
    for (const Ref<m222001062_BuildAnim>& candidate : buildAnimPrefabList) {
        if (candidate && candidate->buildType == _type) {
            chosen = candidate;
            break;
        }
    }
    if (!chosen) {
        logError(
            "물의 소중함 ( Step2, Phase3 ): 생성하려는 BuildType 프리팹을 찾을 수 없습니다. 0 번째 인덱스 프리팹을 "
            "생성");
        chosen = buildAnimPrefabList[0];
    }
    if (selectedBuildArea) {
        selectedBuildArea->Func_CreateBuildAnimFromArea(chosen);
        builtTypeList.add(_type);
        // The area is taken now. Clearing the selection keeps the next Func_SelectArea from
        // switching its collider on again.
        selectedBuildArea = {};
    } else {
        logError("물의 소중함 ( Step2, Phase3 ) : 생성하려는 BuildArea 가 없습니다.");
    }
    // The mark is passed by reference, so each type keeps its own and its narration is heard once
    // in a run.
    const auto narrateOnce = [this](bool& played, const char* key) {
        if (played) return;
        narrationAudioPlayer->Func_PlayFromAudioClipData(key);
        played = true;
    };
    if (_type == USE_FRESHWATER_BUILD_TYPE::Factory) narrateOnce(isOnceFactoryExplainNarration, Key::NA_Step2_2_1_0);
    if (_type == USE_FRESHWATER_BUILD_TYPE::House) narrateOnce(isOnceHouseExplainNarration, Key::NA_Step2_2_1_1);
    if (_type == USE_FRESHWATER_BUILD_TYPE::PaddyField) {
        narrateOnce(isOncePaddyFieldExplainNarration, Key::NA_Step2_2_1_2);
    }
}

// Starts the explanation once the three types stand. With Factory and House built, PaddyField
// remains in `missing` and the check waits for a later update.
void m222001062_Step2UseFreshwater::checkBuilding() {
    if (!isChecking) return;
    List<USE_FRESHWATER_BUILD_TYPE> missing = {USE_FRESHWATER_BUILD_TYPE::Factory, USE_FRESHWATER_BUILD_TYPE::House,
                                               USE_FRESHWATER_BUILD_TYPE::PaddyField};
    for (const USE_FRESHWATER_BUILD_TYPE built : builtTypeList) missing.remove(built);
    if (!missing.empty()) return;
    // Cleared before the explanation starts, so that a further update cannot start it a second
    // time even while the callback is still registered.
    isChecking = false;
    Func_BuildAreaAllDisable();
    Func_StartUseWaterFootprintExplain();
    Application()->Func_Notify(RemoveUpdateEvent, this);
}

void m222001062_Step2UseFreshwater::Func_BuildAreaAllDisable() {
    for (const Ref<m222001062_BuildArea>& area : buildAreaList) {
        area->Func_SetColliderEnable(false);
        area->Func_StopTwinkle();
    }
}

Routine m222001062_Step2UseFreshwater::Co_UseWaterFootprintExplain() {
    while (narrationAudioPlayer->AudioSource()->isPlaying()) co_await endOfFrame();
    // The loop above lets the narration of the last building finish, since starting the next one
    // on the same player would cut it off. A second of silence follows.
    co_await seconds(1);
    const float length = clipLength(narrationAudioPlayer, Key::NA_Step2_2_2);
    narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_2_2);
    co_await seconds(length);
    Func_PrepareBuiltObjectSelection();
}

// Switches the colliders of the placed buildings and passes over areas without one. Inactive
// children are included, which reaches the factory models that were not drawn.
void m222001062_Step2UseFreshwater::switchBuiltColliders(bool on) {
    for (const Ref<m222001062_BuildArea>& area : buildAreaList) {
        if (const Ref<m222001062_BuildAnim> built = area->Built()) {
            for (const Ref<Collider>& collider : built->node().getAllInChildren<Collider>(Inactive::Include)) {
                collider->setEnabled(on);
            }
        }
    }
}

// Makes the buildings clickable, after the explanation and again after each return from a scene.
// The second time it finds the components in place and switches them back on.
void m222001062_Step2UseFreshwater::Func_PrepareBuiltObjectSelection() {
    Func_BuiltObjectColliderEnable();
    for (const Ref<m222001062_BuildArea>& area : buildAreaList) {
        const Ref<m222001062_BuildAnim> built = area->Built();
        if (!built) continue;
        const Ref<EventTrigger> trigger = built->node().getOrAdd<EventTrigger>();
        const Ref<m222001062_SelectableObject> selectable = built->node().getOrAdd<m222001062_SelectableObject>();
        trigger->setEnabled(true);
        selectable->setEnabled(true);
        // Without this, each return would add another handler, and one click would start several
        // moves.
        trigger->clicked.clear();
        // The handler keeps the area and not the building, so it looks up what stands there when
        // the click comes.
        trigger->clicked.add({this, [this, area](Shared<PointerEvent>) { onBuiltObjectClicked(area); }});
    }
}

void m222001062_Step2UseFreshwater::onBuiltObjectClicked(Ref<m222001062_BuildArea> area) {
    const Ref<m222001062_BuildAnim> built = area->Built();
    if (!built) return;
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    // The clicked building and then the colliders of all buildings are switched off before the
    // move, so that a click during the fade cannot begin a second one.
    built->node().get<EventTrigger>()->setEnabled(false);
    built->node().get<m222001062_SelectableObject>()->setEnabled(false);
    Func_BuiltObjectColliderDisable();
    switch (built->buildType) {
        case USE_FRESHWATER_BUILD_TYPE::Factory: return Func_MoveFactoryView();
        case USE_FRESHWATER_BUILD_TYPE::House: return Func_MoveHouseView();
        case USE_FRESHWATER_BUILD_TYPE::PaddyField: return Func_MovePaddyFieldView();
    }
}

// Moves the user into a building's scene while the picture is dark. The fade in and the narration
// come only when the position, the panel and, for the house and the field, the lighting have been
// set.
void m222001062_Step2UseFreshwater::enterFootprintView(USE_FRESHWATER_BUILD_TYPE type) {
    namespace Note = m222001062_Notification;
    Application()->Func_Notify(
        FadeOut, {},
        {Callback<>{
            this, [this, type] {
                // The three scenes have different types. The cast of one branch to the common base
                // gives the nested choice a single pointer type.
                m222001062_WaterFootprint* scene =
                    type == USE_FRESHWATER_BUILD_TYPE::Factory ? waterFootprintFactory.pointer()
                    : type == USE_FRESHWATER_BUILD_TYPE::House
                        ? static_cast<m222001062_WaterFootprint*>(waterFootprintHouse.pointer())
                        : waterFootprintPaddyField.pointer();
                const Ref<Node> point = scene->waterFootprintViewPoint;
                playerTransform->setPosition(point->position());
                // Only the turn about the vertical axis is taken over, so a tilted view point does
                // not tilt the user.
                playerTransform->setEuler(Vec3(0, point->euler().y, 0));
                phaseView->stepGridUI->setActive(false);
                phaseView->Func_HideAllWaterFootprintUI();
                const Ref<Node> panel = type == USE_FRESHWATER_BUILD_TYPE::Factory ? phaseView->factoryWaterFootprintUI
                                        : type == USE_FRESHWATER_BUILD_TYPE::House ? phaseView->houseWaterFootprintUI
                                                                                   : phaseView->paddyFieldFootprintUI;
                panel->setActive(true);
                // The order matters: the first call hides the objects and stops old uses, the
                // second shows the state that a visit starts with. The other way round, the paddy
                // field's ground would stay hidden.
                scene->Func_InitWaterFootprintInteraction();
                scene->Func_InitObject();
                // Entering is enough to count as a visit, whether or not any water is used there.
                scene->isOnce = true;
                if (type == USE_FRESHWATER_BUILD_TYPE::Factory) {
                    // The factory has no lighting scene of its own here, so it fades in at once
                    // and returns before the loading below.
                    Application()->Func_Notify(
                        FadeIn, {},
                        {Callback<>{
                            this, [this] { narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_2_3_1); }}});
                    return;
                }
                const bool house = type == USE_FRESHWATER_BUILD_TYPE::House;
                const char* lighting = house ? Note::Scene_HouseBathroomLighting : Note::Scene_PaddyFieldLighting;
                // The scene is added to the loaded ones, and a second visit finds it there and
                // does not load it again.
                if (!Scenes::isLoaded(lighting)) Scenes::load(lighting, LoadMode::Add);
                // The scene is made active a little after the load was asked for. If it is still
                // not there, the step is skipped and the fade in goes ahead with the lighting as
                // it was.
                tween::after(0.1f, {this, [this, lighting, house] {
                                        if (Scenes::isLoaded(lighting)) Scenes::setActive(lighting);
                                        const char* narration = house ? Key::NA_Step2_2_3_2 : Key::NA_Step2_2_3_3;
                                        Application()->Func_Notify(
                                            FadeIn, {},
                                            {Callback<>{this, [this, narration] {
                                                            narrationAudioPlayer->Func_PlayFromAudioClipData(narration);
                                                        }}});
                                    }});
            }}});
}

// Carries out one use of water. The panel stops taking clicks first, so a second use cannot start
// during a fade or a video, and the callback opens it again.
void m222001062_Step2UseFreshwater::Func_WaterFootprintInteraction(const String& _key) {
    phaseView->waterFootprintCanvasGroup->blocksRaycasts = false;
    Shared<m222001062_WaterFootprintData> record;
    for (const Shared<m222001062_WaterFootprintData>& each : waterFootprintDataList) {
        if (each->key == _key) {
            record = each;
            break;
        }
    }
    phaseView->waterFootprintExplainUI->setActive(false);
    const Callback<> end{this, [this, record] {
                             if (record) {
                                 // The text gives the litres of a single use, while the total
                                 // grows with each one: a use of 10 litres carried out twice shows
                                 // 10 both times and adds 20 to the result.
                                 phaseView->Func_SetWaterFootprintText(record->printUseWaterText,
                                                                       record->waterConsumption);
                                 phaseView->waterFootprintExplainUI->setActive(true);
                                 record->totalWaterConsumption += record->waterConsumption;
                             }
                             phaseView->waterFootprintCanvasGroup->blocksRaycasts = true;
                         }};
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    // The three scenes get the key in turn and each one resets itself. The uses have distinct
    // keys, and the scene that knows this one runs it and reports the end.
    waterFootprintFactory->Func_WaterFootprintInteraction(_key, end);
    waterFootprintHouse->Func_WaterFootprintInteraction(_key, end);
    waterFootprintPaddyField->Func_WaterFootprintInteraction(_key, end);
}

void m222001062_Step2UseFreshwater::Func_MoveStepView() {
    namespace Note = m222001062_Notification;
    soundAudioPlayer->Func_PlayFromAudioClipData(Key::ClickCommon);
    Application()->Func_Notify(
        FadeOut, {},
        {Callback<>{this, [this] {
                        // The user may leave straight from the shower, which switched this light
                        // off.
                        if (worldDirectionalLight && !worldDirectionalLight->enabled())
                            worldDirectionalLight->setEnabled(true);
                        // Done in the dark: running videos, fades and looping sounds of the scene
                        // just left are stopped, while the visit marks and totals are kept.
                        resetFootprintScenes();
                        playerTransform->setPosition(phaseViewPoint->position());
                        playerTransform->setEuler(Vec3(0, phaseViewPoint->localEuler().y, 0));
                        phaseView->Func_HideAllWaterFootprintUI();
                        phaseView->stepGridUI->setActive(true);
                        const char* step = contentData->contentVRState == VR_STATE::NoneVR ? Note::Scene_Step2_NoneVR
                                                                                           : Note::Scene_Step2_VR;
                        // The visit may have made a lighting scene the active one, so the step's
                        // own scene, which depends on the VR state, is made active again.
                        if (Scenes::isLoaded(step)) Scenes::setActive(step);
                        Application()->Func_Notify(
                            FadeIn, {}, {Callback<>{this, &m222001062_Step2UseFreshwater::Func_CheckContentEnd}});
                    }}});
}

// Called after each return. While one of the three scenes has not been entered, the buildings
// become clickable again; after the third visit the totals are shown.
void m222001062_Step2UseFreshwater::Func_CheckContentEnd() {
    if (!waterFootprintFactory->isOnce || !waterFootprintHouse->isOnce || !waterFootprintPaddyField->isOnce) {
        return Func_PrepareBuiltObjectSelection();
    }
    phaseView->Func_ShowTotalWaterFootprint(waterFootprintDataList);
    phaseView->waterFootprintResultConfirmButtonUI->setActive(false);
    const float length = clipLength(narrationAudioPlayer, Key::NA_Step2_2_3_4);
    narrationAudioPlayer->Func_PlayFromAudioClipData(Key::NA_Step2_2_3_4);
    // The confirm button, hidden above, comes back one second after the narration's length, so the
    // result cannot be dismissed before it has been explained.
    phaseEventSeq =
        tween::after(length + 1, {this, [this] { phaseView->waterFootprintResultConfirmButtonUI->setActive(true); }});
}

void m222001062_Step2UseFreshwater::Func_PlayWaterDearVideo() {
    coPhaseExplain.stop();
    coPhaseExplain = {};
    coPhaseExplain = run(Co_WaterDearVideoCheck());
}

// Plays the closing video while two narrations with their captions run over it, then ends the
// phase.
Routine m222001062_Step2UseFreshwater::Co_WaterDearVideoCheck() {
    phaseView->Func_ShowWaterDearVideo();
    phaseView->Func_ShowWaterDearVideo1();
    phaseView->waterDearVideo1CaptionUI->setActive(false);
    phaseView->waterDearVideo2CaptionUI->setActive(false);
    while (!phaseView->waterDearVideo1->activeInHierarchy()) co_await endOfFrame();
    const Ref<VideoPlayer> player = vpWaterDearVideoPlayer1;
    // If the video does not start within 10 seconds it is given up, and the narrations and
    // captions run all the same.
    co_await playWithin(player, 10);
    for (auto [key, caption] : {std::pair{Key::NA_Step2_2_3_5, phaseView->waterDearVideo1CaptionUI},
                                std::pair{Key::NA_Step2_2_3_6, phaseView->waterDearVideo2CaptionUI}}) {
        const float length = clipLength(narrationAudioPlayer, key);
        narrationAudioPlayer->Func_PlayFromAudioClipData(key);
        caption->setActive(true);
        // Each caption stays half a second longer than its narration, which also separates the
        // two: lengths of 8 and 6 seconds take 8.5 and 6.5, 15 in all.
        co_await realSeconds(length + 0.5f);
        caption->setActive(false);
    }
    while (player->isPlaying()) co_await endOfFrame();
    // The wait above lets a video that is longer than the narrations play to its end; one that
    // failed or is already over passes it at once.
    player->stop();
    phaseView->Func_HideWaterDearVideo();
    phaseView->Func_HideWaterDearVideo2();
    Func_ContentEnd();
}

}  // namespace vq::app::m222001062
