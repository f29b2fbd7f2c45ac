#include "lessons/e15/e151001043/constellation.h"

#include <cmath>
#include <numbers>

#include "frameworks/phase_scene/movie_manager.h"
#include "frameworks/phase_scene/root.h"
#include "frameworks/phase_scene/sound_manager.h"
#include "frameworks/phase_scene/util.h"

namespace vq::app::e151001043 {

// The scene

void Lesson::onEnable() {
    VrLesson::onEnable();
    JSoundManager::Instance->BgmAudio()->volume = 0.2f;
    for (Constellation& constellation : Common->Constellations) {
        constellation.Initialize(Common->Particle_Fire, Common->Particle_Bomb);
    }
}

void Lesson::updatePhase() {
    VrLesson::updatePhase();
    const auto phase = static_cast<eSubscene>(_learningPhase);
    if (phase < eSubscene::Phase2 || phase > eSubscene::Phase4_1) return;
    for (Constellation& constellation : Common->Constellations) constellation.CheckLookTarget();
}

void Lesson::MuteAll() {
    _mute_all = !_mute_all;
    TimelineAudio->mute = _mute_all;
}

void Lesson::OnEvent_3DPicking(Ref<Node> go) {
    logInfo("[OnEvent_3DPicking]" + go->name());
    for (Ref<Node> node = go; node; node = node->parent()) {
        if (const Ref<PelzoObjectTag> tag = node->get<PelzoObjectTag>()) {
            Common->SelectedConstellationType = static_cast<eConstellationType>(tag->IntType);
            return;
        }
    }
}

// The constellations

void Constellation::Initialize(Ref<Particles> particle1, Ref<Particles> particle2) {
    ParticleFire = particle1;
    ParticleBomb = particle2;
    ParticleFire->node().hide();
    ParticleBomb->node().hide();
}

void Constellation::Reset() {
    SetCollision(false);
    for (const Ref<Image>& line : Lines) line->node().hide();
    for (const Ref<Image>& illust : Illusts) illust->node().hide();
    ForcedStop = false;
}

void Constellation::SetCollision(bool active) {
    for (const Ref<Collider>& collider : Colliders) collider->node().setActive(active);
}

void Constellation::SetActiveLine(bool active) {
    if (isPlaying) return;
    for (const Ref<Image>& line : Lines) line->node().setActive(active);
}

void Constellation::CheckLookTarget() {
    if (isPlaying) return;
    const RayHit hit = Physics::raycast(Camera::main()->viewportRay({0.5f, 0.5f}));
    const bool looked = hit && Colliders.contains(hit.collider);
    if (looked) e151001043_Projector::Instance->SetLookTarget(ProjTarget);
    SetActiveLine(looked);
}

Task<> NCommon::PlayEffect(int constellation) {
    Constellation& record = Constellations[constellation];
    if (record.isPlaying) co_return;
    record.isPlaying = true;
    const List<Ref<Image>>& lines = record.Lines;
    const Node &fireTemplate = record.ParticleFire->node(), &burstTemplate = record.ParticleBomb->node();
    for (int i = 1; i < lines.size(); ++i) {
        const Ref<Node> from = lines[i - 1]->node(), to = lines[i]->node();
        const Ref<Node> fire = fireTemplate.clone(fireTemplate.parent());
        fire->show();
        fire->setLocalPosition(from->localPosition());
        fire->lookAt(to->position());
        fire->rotate(Vec3(0, 180, 0));
        tween::moveLocal(fire, to->localPosition(), 1).ease(Ease::InOutSine);
        fire->get<Particles>()->play();
        fire->destroyAfter(5);
        co_await seconds(1);

        const Ref<Node> burst = burstTemplate.clone(burstTemplate.parent());
        burst->show();
        burst->setLocalPosition(to->localPosition());
        burst->get<Particles>()->play();
        burst->destroyAfter(5);
        if (record.ForcedStop) {
            record.Reset();
            record.isPlaying = false;
            co_return;
        }
    }
    co_await seconds(1);
    for (const Ref<Image>& illust : record.Illusts) {
        illust->node().show();
        illust->setAlpha(0);
        tween::fade(illust, 0.6f, 3).ease(Ease::Linear);
    }
    co_await seconds(1);
    record.isPlaying = false;
}

void NCommon::turnToTheHead(Node& board) {
    const Node& head = Camera::main()->node();
    const Vec3 eyes = head.position(), offset = board.position() - eyes, look = head.forward();
    if (std::abs(look.x) + std::abs(look.z) < 1e-4f) return;  // straight up or down: no way to face
    const float turn = std::atan2(look.x, look.z) - std::atan2(offset.x, offset.z);
    const Quat about = Quat::euler({0, turn * 180 / std::numbers::pi_v<float>, 0});
    board.setPosition(eyes + about * offset);
    board.setRotation(about * board.rotation());
}

void NCommon::hideWrong() {
    Description_Wrong->hide();
    for (const Ref<Node>& card : cards()) card->hide();
}

Task<> NCommon::ShowWrongMessage() {
    Description_Wrong->show();
    for (const Ref<Node>& card : cards()) card->show();
    const Ref<Image> image = Description_Wrong->getInChildren<Image>();
    const Ref<Text> text = Description_Wrong->getInChildren<Text>();
    for (const Ref<Graphic> graphic : {Ref<Graphic>(image), Ref<Graphic>(text)}) {
        if (!graphic) continue;
        const float alpha = graphic->color.a;
        graphic->setAlpha(0);
        tween::fade(graphic, alpha, 1);
    }
    co_await seconds(3);
    for (const Ref<Graphic> graphic : {Ref<Graphic>(image), Ref<Graphic>(text)}) {
        if (graphic) tween::fade(graphic, 0, 1);
    }
    co_await seconds(2);
    hideWrong();
}

void NCommon::ResetConstellations() {
    for (Constellation& constellation : Constellations) constellation.Reset();
}

void NCommon::SetCollisions(bool active) {
    for (Constellation& constellation : Constellations) constellation.SetCollision(active);
}

// The phases

int NPhase::PhaseIndex() const {
    switch (SubsceneType) {
        case eSubscene::Phase0_MainMenu: return 0;
        case eSubscene::Phase1_Movie:
        case eSubscene::Phase1_3D: return 1;
        case eSubscene::Phase2: return 2;
        case eSubscene::Phase3: return 3;
        case eSubscene::Phase4_1:
        case eSubscene::Phase4_2: return 4;
        default: return SubsceneType < eSubscene::Phase0_MainMenu ? 0 : 5;
    }
}

Task<> NPhase0_MainMenu::Activate() {
    co_await NPhase::Activate();
    Common()->SkySphere->hide();
    Scene->PlayNarrationSound("Science/16/na_16_01_01");
}

namespace {

/// Stands the board `dist` before the eyes at [0, 1.6, 0], straight ahead and `pitch` degrees below the horizon, facing
/// them.
void standBeforeTheEyes(Node& board, float pitch, float dist) {
    const float down = toRadians(pitch);
    board.setLocalPosition({0, 1.6f - dist * std::sin(down), dist * std::cos(down)});
    board.setLocalEuler({pitch, 0, 0});
}

}  // namespace

Task<> NPhase1_Movie::Activate() {
    co_await NPhase::Activate();
    if (Stereo::isActive()) {
        // A pupil in the viewer who started the film by a look at the button below meets it with the head still bowed
        // to it. There the film stands a little higher and its caption, smaller, below it, so that both lie whole in
        // each eye at that bow as with the head level; above the film the caption stood past the top of each eye.
        standBeforeTheEyes(*Screen, 3, 3);
        standBeforeTheEyes(*Caption, 22.7f, 3);
        Caption->setLocalScale({0.003f, 0.003f, 0.003f});
    } else {
        // On the screen the caption stands above the film, clear of the tools, as the view shows them with the device
        // level, and both go down with the view as bowed as it is at the start, by a look at the button below or with
        // the device held so: left where they stood, the caption ran past the top of the view.
        const Vec3 look = Camera::main()->node().forward();
        const float bow = toDegrees(std::atan2(-look.y, std::hypot(look.x, look.z)));
        standBeforeTheEyes(*Screen, 6 + bow, 3);
        standBeforeTheEyes(*Caption, -22 + bow, 3);
    }
    if (!Movie->clip()) PelzoMovieManager::Instance->setAddress(Movie, "Pelzo16_movie1.mp4");
    Director->play();
}

Task<> NPhase1_Movie::UpdateAsync() {
    // The timeline goes back to its start as it ends, so its own end is awaited.
    co_await Scene->WaitForDirectorEnd(Director);
    Scene->NextPhase();
}

Task<> NPhase1_Movie::Deactivate() {
    Director->stop();
    Movie->stop();
    Movie->node().hide();
    co_await NPhase::Deactivate();
}

Task<> NPhase1_3D::Activate() {
    co_await NPhase::Activate();
    Common()->SkySphere->show();
    Common()->ResetConstellations();
    Compass->hide();
}

Task<> NPhase1_3D::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    const Ref<Animator> man = Common()->Man_Animator, girl = Common()->Girl_Animator;
    Scene->PlayNarrationSound("Science/16/na_16_01_02");
    co_await Scene->WaitForNarraionFin();
    Popup->show();
    Scene->PlayNarrationSound("Science/16/na_16_01_05");
    girl->setTrigger("Pointing");
    co_await Scene->WaitForNarraionFin();
    man->setTrigger("Talking");
    Scene->PlayNarrationSound("Science/16/na_16_01_06");
    co_await Scene->WaitForNarraionFin();
    Scene->PlayNarrationSound("Science/16/na_16_01_07");
    girl->setTrigger("Pointing");
    co_await Scene->WaitForNarraionFin();
    man->setTrigger("Talking");
    Scene->PlayNarrationSound("Science/16/na_16_01_08");
    man->setTrigger("Idle");
    Compass->show();
    co_await Scene->WaitForSeconds(5.5f);
    Scene->NextPhase();
}

Task<> NPhase1_3D::Deactivate() {
    Common()->Man_Animator->setTrigger("Idle");
    Common()->Girl_Animator->setTrigger("Idle");
    hide(Popup, Compass);
    co_await NPhase::Deactivate();
}

NFindPhase::Values NFindPhase::values() const {
    switch (SubsceneType) {
        case eSubscene::Phase2: return {"02", false};
        case eSubscene::Phase3: return {"04", false};
        default: return {"03", true};
    }
}

String NFindPhase::narration(int number) const {
    return formatText("Science/16/na_16_{0}_{1:00}", values().series, number);
}

void NFindPhase::SetActiveDescriptions(eConstellationType index) {
    for (int i = 0; i < Descriptions.size(); ++i) Descriptions[i]->setActive(i == static_cast<int>(index));
}

Task<> NFindPhase::Activate() {
    co_await NPhase::Activate();
    Day->show();
    Common()->SkySphere->show();
    Common()->ResetConstellations();
    for (const Ref<Node>& description : Descriptions) description->hide();
    Common()->SelectedConstellationType = eConstellationType::Unknown;
}

Task<> NFindPhase::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    const Ref<NCommon> common = Common();
    Scene->PlayNarrationSound(narration(1));
    Descriptions[0]->show();
    co_await Scene->WaitForNarraionFin();
    Descriptions[0]->hide();
    Scene->PlayNarrationSound(narration(2));
    Descriptions[1]->show();
    co_await Scene->WaitForNarraionFin();
    Descriptions[1]->hide();

    common->SetCollisions(true);
    co_await WaitSelectConstellation();
    common->SetCollisions(false);
    co_await common->PlayEffect(ConstellationIndex);

    NCommon::turnToTheHead(*Figure);  // under the constellation just traced
    Figure->show();
    Scene->PlayNarrationSound(narration(3));
    common->Girl_Animator->setTrigger("Pointing");
    co_await Scene->WaitForNarraionFin();
    Scene->PlayNarrationSound(narration(4));
    common->Man_Animator->setTrigger("Talking");
    co_await Scene->WaitForNarraionFin();
    common->Man_Animator->setTrigger("Idle");
    if (values().last) {
        NCommon::turnToTheHead(*button_next);  // above the card, below the constellation just traced
        button_next->show();
    } else {
        Scene->NextPhase(false);
    }
}

Task<> NFindPhase::WaitSelectConstellation() {
    const Ref<NCommon> common = Common();
    for (;;) {
        const auto picked = common->SelectedConstellationType;
        if (static_cast<int>(picked) == ConstellationIndex) co_return;
        if (picked == eConstellationType::Unknown) {
            co_await Scene->WaitForUpdate();
            continue;
        }
        const List<Ref<Node>> cards = common->cards();
        for (int i = 0; i < cards.size(); ++i) {
            if (i != ConstellationIndex) cards[i]->setActive(i == static_cast<int>(picked));
        }
        common->SelectedConstellationType = eConstellationType::Unknown;
        // The notice and the card of what was picked stand where the pupil looks, at their own heights.
        NCommon::turnToTheHead(*common->Description_Wrong);
        NCommon::turnToTheHead(*cards[static_cast<int>(picked)]);
        common->Description_Wrong->show();
        common->SetCollisions(false);
        JSoundManager::Instance->PlayEffect("Menu3C", 1);
        co_await Scene->WaitForSeconds(3);
        common->SetCollisions(true);
        common->hideWrong();
    }
}

Task<> NFindPhase::Deactivate() {
    Common()->ResetConstellations();
    Common()->Constellations[ConstellationIndex].EffectForcedStop();
    Common()->Man_Animator->setTrigger("Idle");
    Common()->Girl_Animator->setTrigger("Idle");
    for (const Ref<Node>& description : Descriptions) description->hide();
    Common()->hideWrong();
    if (values().last) hide(Day, button_next);
    Figure->hide();
    co_await NPhase::Deactivate();
}

void NPhase4_2::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    Subscenes[4].Timeline->ended += {this, [this] { Button_End->show(); }};
}

Task<> NPhase4_2::Activate() {
    co_await NPhase::Activate();
    Button_End->hide();
    Common()->SelectedConstellationType = eConstellationType::Unknown;
    Common()->SkySphere->hide();
    // The story's scenes take turns at the pupil's own place, where the man and the girl of the sky stand: they step
    // out of it while it plays, or they would stand among the queen, the monster and the hero.
    for (const Ref<Animator>& person : {Common()->Man_Animator, Common()->Girl_Animator}) person->node().hide();
    for (const CasioAnimation& subscene : Subscenes) subscene.Root->hide();
    Camera& camera = *Camera::main();
    camera_origin_parent = camera.node().parent();
    camera_origin_far = camera.farClip;
    camera.farClip = 500;
    PelzoVRManager::Instance->Enable3DPicking = false;
}

Task<> NPhase4_2::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    Node& camera = Camera::main()->node();
    // The root's fades outlive a change of phase: after each one the story makes sure that the pupil is still in this
    // run of it, or it would go on showing its scenes and taking the camera in the phase chosen meanwhile.
    const int run = currentRun();
    Ref<Node> previous;
    for (int counter = 0; counter < Subscenes.size(); ++counter) {
        const CasioAnimation& subscene = Subscenes[counter];
        subscene.Root->show();
        camera.attachTo(subscene.CameraTarget);
        JUtil::ResetTransform(camera);
        if (previous) previous->hide();
        co_await PelzoRoot::Instance->FadeInAsync(1);
        if (!isCurrent(run)) co_return;
        subscene.Timeline->play();
        while (subscene.Timeline->isPlaying()) co_await Scene->WaitForUpdate();
        previous = subscene.Root;
        if (counter < 4) {
            co_await PelzoRoot::Instance->FadeOutAsync(1);
            if (!isCurrent(run)) co_return;
        }
    }
    camera.setParent(camera_origin_parent);
}

Task<> NPhase4_2::Deactivate() {
    Camera& camera = *Camera::main();  // taken first: hiding the scene that holds it hides it from the lookup
    for (const CasioAnimation& subscene : Subscenes) {
        subscene.Timeline->stop();
        subscene.Root->hide();
    }
    camera.node().attachTo(camera_origin_parent);
    JUtil::ResetTransform(camera.node());
    PelzoVRManager::Instance->Enable3DPicking = true;
    camera.farClip = camera_origin_far;
    Button_End->hide();
    for (const Ref<Animator>& person : {Common()->Man_Animator, Common()->Girl_Animator}) person->node().show();
    co_await NPhase::Deactivate();
}

}  // namespace vq::app::e151001043
