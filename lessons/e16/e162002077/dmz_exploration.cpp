/*
 * Runs a lesson made of narrated phases: a menu with topic pop-ups, a movie, and two searches in a
 * landscape. A phase shows its nodes in Activate, tells its narrations or plays its movie in
 * UpdateAsync, and the movie and search phases tidy up in Deactivate. Clicks and picks arrive at
 * the lesson class, which compares `_learningPhase` with the subscene numbers and passes them to
 * the phase concerned. The searches share the landscape held by NCommon, where one pop-up switch
 * governs highlights, colliders, lights and captions together. Lists are matched by position, so a
 * row's index doubles as its type number.
 */
#include "lessons/e16/e162002077/dmz_exploration.h"

namespace vq::app::e162002077 {

namespace {

const String folder = "Social/24/";

/// What each phase tells when it starts: the first at once, each of the others when the one before has ended.
const Map<eSubscene, List<String>> phaseNarrations = {
    {eSubscene::Phase0_MainMenu, {"24-01", "24-01-1"}},
    {eSubscene::Phase1_Menu, {"24-02-01"}},
    {eSubscene::Phase1_2, {"24-02-03"}},
    {eSubscene::Phase1_3, {"24-02-04"}},
    {eSubscene::Phase1_4, {"24-02-05"}},
    {eSubscene::Phase2_1, {"24-02-06", "24-02-06-1", "24-02-06-2"}},
    {eSubscene::Phase2_2, {"24-02-07", "24-02-07-1"}},
};

/// The topic pop-ups of the menu.
const List<List<String>> popupNarrations = {
    {"24-02-02", "24-02-02-1"},
    {"24-02-03", "24-02-03-1", "24-02-03-2", "24-02-03-3"},
    {"24-02-04", "24-02-04-1", "24-02-04-2"},
    {"24-02-05", "24-02-05-1", "24-02-05-2"},
};

/// By type: the name that a pick reports, and the narration it starts.
struct Finding {
    String name, narration;
};
// The order of the rows must follow ePlantType, because the row index is cast to that type and
// also selects the pop-up. A pick named "Plant3" is found at index 2, which is ePlantType::Plant3,
// and starts "24-02-06-5".
const List<Finding> plants = {{"Plant1", "24-02-06-3"},
                              {"Plant2", "24-02-06-4"},
                              {"Plant3", "24-02-06-5"},
                              {"Plant4", "24-02-06-6"},
                              {"Plant5", "24-02-06-7"}};
const List<Finding> animals = {{"Animal01", "24-02-07-2"},
                               {"Animal02", "24-02-07-3"},
                               {"Animal03", "24-02-07-4"},
                               {"Animal04", "24-02-07-5"},
                               {"Animal05", "24-02-07-6"}};

// Paired by position with the players in NPhase2_2::Movies.
const List<String> animalMovies = {"Pelzo77_movie2.mp4", "Pelzo77_movie3.mp4", "Pelzo77_movie4.mp4",
                                   "Pelzo77_movie5.mp4", "Pelzo77_movie6.mp4"};

/// The type whose name is `name`; none when no row has it.
std::optional<int> typeNamed(const List<Finding>& findings, const String& name) {
    // Names are compared in full, and the first match wins. The index found is the number of the
    // type.
    for (int type = 0; type < findings.size(); ++type)
        if (findings[type].name == name) return type;
    return std::nullopt;
}

// Gathers one component per thing, looking through inactive children too. A null thing yields an
// empty reference rather than being dropped, so the result keeps the length and order of `things`.
template <class T>
List<Ref<T>> firstBelow(const List<Ref<Node>>& things) {
    List<Ref<T>> found;
    for (const auto& thing : things) found.add(thing ? thing->getInChildren<T>(Inactive::Include) : Ref<T>());
    return found;
}

}  // namespace

void NCommon::Initialize(Ref<PhasedScene> scene) {
    SharedPartOf<e162002077>::Initialize(scene);
    JCacheTransform::Add(Ref<Node>(Scene->SceneCamera->node()));
    _animalHighlighters = firstBelow<Highlight>(Animals);
    _animalColliders = firstBelow<Collider>(Animals);
    _plantHighlighters = firstBelow<Highlight>(Plants);
    _plantColliders = firstBelow<Collider>(Plants);
}

// World is shared by both kinds, so hiding one kind takes the landscape away as well, and a search
// has to show it again when it starts.
void NCommon::SetActivePlants(bool active) { active ? show(World, PlantRoot, Plants) : hide(World, PlantRoot, Plants); }

void NCommon::SetActiveAnimals(bool active) {
    active ? show(World, AnimalRoot, Animals) : hide(World, AnimalRoot, Animals);
}

// Serves both kinds, with `type` as a plain number. Comparing with the plants' `Unknown` is right
// for animals too only because both enums give it the same value, 6; keep them in step. With type
// 2, the third pop-up is shown and everything else here is switched off, so nothing further can be
// picked until the pop-up is closed.
void NCommon::setActivePopup(const List<Ref<Node>>& popups, const List<Ref<Highlight>>& highlighters,
                             const List<Ref<Collider>>& colliders, int type) {
    const bool none = type == int(ePlantType::Unknown);
    showOnly(popups, type);
    // A thing without a highlight or a collider is left out, and the others still switch.
    for (const auto& highlighter : highlighters)
        if (highlighter) highlighter->setEnabled(none);
    for (const auto& collider : colliders)
        if (collider) collider->setEnabled(none);
    Lights->setActive(none);
    for (const auto& landmark : Landmarks)
        if (landmark) landmark->setCaptionShown(none);
}

// Relies on the declaration order of eSubscene: a new subscene has to be inserted within the range
// of its group. Phase1_3, for example, is not below Phase1_Menu and not above Phase1_4, so it
// gives 1; Max gives 3.
int NPhase::PhaseIndex() const {
    if (SubsceneType < eSubscene::Phase1_Menu) return 0;
    if (SubsceneType <= eSubscene::Phase1_4) return 1;
    return SubsceneType <= eSubscene::Phase2_2 ? 2 : 3;
}

Task<> NPhase::Activate() {
    co_await VrPhase::Activate();
    Common()->World->hide();
}

Task<> NTalkPhase::UpdateAsync() {
    // The subscene needs a row with at least one name, since the first is played without a check.
    const auto& names = phaseNarrations[SubsceneType];
    Scene->PlayNarrationSound(folder + names[0]);
    for (int next = 1; next < names.size(); ++next) {
        co_await Scene->WaitForNarraionFin();
        Scene->PlayNarrationSound(folder + names[next]);
    }
    co_await Scene->WaitForSeconds(0);
}

Routine NPhase1_Menu::OpenPopup(int idx) {
    // An index without a row ends the routine before anything is played.
    if (!popupNarrations.hasIndex(idx)) co_return;
    const auto& names = popupNarrations[idx];
    Scene->PlayNarrationSound(folder + names[0]);
    for (int next = 1; next < names.size(); ++next) {
        co_await Scene->coroutineWaitForNarraionFin(0, {});
        Scene->PlayNarrationSound(folder + names[next]);
    }
}

Task<> NPhase1_1::Activate() {
    co_await VrPhase::Activate();
    // The movie is given its address before play() is called on it below.
    PelzoMovieManager::Instance->setAddress(Movie, "Pelzo77_movie1.mp4");
    JSoundManager::Instance->StopBGM();
    Common()->World->hide();
    WindowMovie->show();
    Movie->play();
    NextButton->hide();
}

Task<> NPhase1_1::UpdateAsync() {
    // The player says it plays only once it has opened the file; one that cannot open it lets the pupil go on.
    co_await Scene->WaitForVideoOpened(Movie);
    while (Movie->isPlaying()) co_await Scene->WaitForUpdate();
    // Reached when the movie has stopped playing, or was not playing after the wait for its
    // opening.
    NextButton->show();
}

Task<> NPhase1_1::Deactivate() {
    NextButton->hide();
    Movie->stop();
    WindowMovie->hide();
    // Makes up for the StopBGM in Activate, so the music is back for the phases that follow.
    JSoundManager::Instance->PlayBGM(Scene->BgmNames, true, false);
    co_await VrPhase::Deactivate();
}

// `type` may come from either enum, as their `Unknown` values are equal. The kind is decided by
// the subscene, not by the caller.
void NSearchPhase::SetPopup(int type) {
    if (isAnimals()) {
        Common()->SetActiveAnimalPopup(eAnimalType(type));
    } else {
        Common()->SetActivePlantPopup(ePlantType(type));
    }
    if (Onward) Onward->setActive(type == int(ePlantType::Unknown));
}

Task<> NSearchPhase::Activate() {
    // Calls VrPhase directly and passes over NPhase::Activate, which would hide the landscape that
    // the search needs.
    co_await VrPhase::Activate();
    isAnimals() ? Common()->SetActiveAnimals(true) : Common()->SetActivePlants(true);
    SetPopup(int(ePlantType::Unknown));
    // Cleared on each entry, so that a pick from an earlier visit does not silence the
    // introduction this time.
    isStop = false;
}

Task<> NSearchPhase::UpdateAsync() {
    const auto& names = phaseNarrations[SubsceneType];
    Scene->PlayNarrationSound(folder + names[0]);
    for (int next = 1; next < names.size(); ++next) {
        co_await Scene->WaitForNarraionFin();
        // `isStop` is read after the wait, because a pick may come while the narration plays. The
        // loop still runs to its end, but starts nothing more that would cut into the picked
        // thing's narration.
        if (!isStop) Scene->PlayNarrationSound(folder + names[next]);
    }
}

// The pop-ups stand apart from the things of their kind, and are closed with them so as not to stay over the next
// phase, such as the menu's.
Task<> NSearchPhase::Deactivate() {
    // Closing also turns highlights, colliders, lights and captions back on, so an open pop-up
    // does not leave them disabled for the next search.
    SetPopup(int(ePlantType::Unknown));
    isAnimals() ? Common()->SetActiveAnimals(false) : Common()->SetActivePlants(false);
    co_await VrPhase::Deactivate();
}

Task<> NPhase2_2::Activate() {
    co_await NSearchPhase::Activate();
    // Stops at the shorter list, so surplus players get no address and surplus file names are
    // ignored.
    for (int k = 0; k < Movies.size() && k < animalMovies.size(); ++k)
        PelzoMovieManager::Instance->setAddress(Movies[k], animalMovies[k]);
    isStop = false;
}

void e162002077::OnClick_OpenPopup(int idx) {
    JSoundManager::Instance->StopNarration();
    Phase1_Menu->Popups[idx]->show();
    for (const auto& button : Phase1_Menu->Buttons) button->hide();
    // The handle is kept so that closing the pop-up can stop narrations that are still to come.
    Phase1_Menu->coroutine_openPopup = run(Phase1_Menu->OpenPopup(idx));
}

// One handler closes the pop-ups of both searches and of the menu. In a search only the pop-up is
// closed: the narration is left playing and `isStop` stays set, so the introduction does not
// resume.
void e162002077::OnClick_ClosePopup() {
    if (_learningPhase == int(eSubscene::Phase2_2)) return Phase2_2->SetPopup(int(eAnimalType::Unknown));
    if (_learningPhase == int(eSubscene::Phase2_1)) return Phase2_1->SetPopup(int(ePlantType::Unknown));
    hide(Phase1_Menu->Popups);
    for (const auto& button : Phase1_Menu->Buttons) button->show();
    // The routine is stopped before the sound. If it were still waiting, it could take the silence
    // for the end of a narration and start the next one.
    Phase1_Menu->coroutine_openPopup.stop();
    JSoundManager::Instance->StopNarration();
}

void e162002077::OnEvent_3DPicking(Ref<Node> go) {
    logInfo("[OnEvent_3DPicking]" + go->name());
    // Something that is neither of the phase's kind is only logged.
    if (_learningPhase == int(eSubscene::Phase2_1)) {
        const auto type = typeNamed(plants, go->name());
        if (!type) return;
        // Set before the pick's narration starts, so that UpdateAsync, perhaps waiting for the
        // introduction to end, does not go on with its next part.
        Phase2_1->isStop = true;
        Common->SelectedPlantType = ePlantType(*type);
        PlayNarrationSound(folder + plants[*type].narration);
        Phase2_1->SetPopup(int(Common->SelectedPlantType));
    } else if (_learningPhase == int(eSubscene::Phase2_2)) {
        // Works as for the plants: "Animal04" is at index 3, starts "24-02-07-5" and opens the
        // fourth animal pop-up.
        const auto type = typeNamed(animals, go->name());
        if (!type) return;
        Phase2_2->isStop = true;
        Common->SelectedAnimalType = eAnimalType(*type);
        PlayNarrationSound(folder + animals[*type].narration);
        Phase2_2->SetPopup(int(Common->SelectedAnimalType));
    }
}

}  // namespace vq::app::e162002077
