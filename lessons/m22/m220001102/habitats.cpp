/*
 * Runs a two-part lesson: hidden species are found first, then set on land or water places. The
 * search fills m_bScene1Find, and the second part reads those flags to decide which species can be
 * picked or placed. InitScene must run first, since it sizes the found flags and the place table
 * m_eModel. Picking, stepping or taking a species off a place sets m_eScene2_CurrentModel, and the
 * next Scene2_SelectPos hands that to Scene2_SetModel, which updates the table, the models and the
 * glows together. A separate component at the end counts a label up.
 */
#include "lessons/m22/m220001102/habitats.h"

#include "frameworks/marker_kit/sound/sound_play_manager.h"

namespace vq::app::m220001102 {

using Species = Manager_m220001102::SCENE2_TEMPLATE;

namespace {

Ref<Node> colliderOf(const Ref<Node>& node) { return node ? node->find("Collider") : Ref<Node>(); }

void showAt(const Nodes& nodes, int index, bool shown) {
    if (nodes.hasIndex(index)) setActiveIfSet(nodes[index], shown);
}

// The cast is unchecked, so the node lists must follow the enum's order: index 0 is Bear, 6 is
// Lenok.
Species speciesAt(int index) { return static_cast<Species>(index); }

bool isShown(const Ref<Node>& node) { return node && node->active(); }

/// A gaze button whose collider is off takes neither the gaze nor a touch.
void takesGaze(const Ref<Node>& button, bool takes) {
    if (!button) return;
    // Only the collider component is switched, so a shut button stays in view. Places work
    // differently: their child node "Collider" is switched on and off.
    if (const Ref<Collider> collider = button->get<Collider>()) collider->setEnabled(takes);
}

}  // namespace

void Manager_m220001102::playOnce(const List<Shared<AudioClip>>& clips, int index) {
    if (!clips.hasIndex(index)) {
        logWarning("{0}: no clip {1}", describe(), index);
        return;
    }
    if (SoundPlayManager::Instance) SoundPlayManager::Instance->PlayAudioClipWith(clips[index], 1, 1);
}

void Manager_m220001102::playLoop(const Shared<AudioClip>& clip) {
    if (SoundPlayManager::Instance && clip) SoundPlayManager::Instance->PlayLoopAudioClipWith(clip, 1, 1);
}

void Manager_m220001102::StopSound_BGM_WAR() {
    if (SoundPlayManager::Instance && m_audioBGM_WAR) SoundPlayManager::Instance->StopLoopAudioClip(m_audioBGM_WAR);
}

void Manager_m220001102::InitScene() {
    m_iScene2_Select = 0;
    m_iScene2_SelectPos = 0;
    m_eScene2_CurrentModel = Species::None;
    // The number of search nodes sets the species count, so this list and all wrapping by
    // speciesCount() follow the scene, not the enum.
    m_bScene1Find = List<bool>::filled(speciesCount(), false);
    for (const Ref<Node>& each : m_objScene1Template) {
        setActiveIfSet(each, true);
        setActiveIfSet(colliderOf(each), false);
    }
    setAllActive(m_objScene2Template, false);
    setAllActive(m_objScene2Pos, false);
    setAllActive(m_objScene2PosEffect, true);
    m_eModel = List<Species>::filled(placeCount, Species::None);
    setAllActive(m_objScene2_BtnModel, true);
}

void Manager_m220001102::Scene1_Find(Species species) {
    const int index = static_cast<int>(species);
    if (!m_bScene1Find.hasIndex(index)) {
        logWarning("{0}: no species {1} to find", describe(), index);
        return;
    }
    m_bScene1Find[index] = true;
    showAt(m_objScene1Template, index, false);
    Scene1_CheckComplete();
}

// Brings the search nodes back in line with the flags: with only species 11 unfound, node 11 alone
// is shown. Colliders are left as they are.
void Manager_m220001102::Scene1_FindCheck() {
    for (int i = 0; i < m_objScene1Template.size(); ++i) setActiveIfSet(m_objScene1Template[i], !found(i));
}

// Nothing remembers that the event was raised, so every call made while all flags are set raises
// it again, including a repeated Scene1_Find.
void Manager_m220001102::Scene1_CheckComplete() {
    if (m_bScene1Find.all([](bool each) { return each; })) m_eventScene1Complete();
}

int Manager_m220001102::placeOf(Species species) const {
    // Empty places hold None too, so without this the search would return the first empty place.
    if (species == Species::None) return -1;
    for (int i = 0; i < m_eModel.size(); ++i) {
        if (m_eModel[i] == species) return i;
    }
    return -1;
}

void Manager_m220001102::setChoosable(int place, bool choosable) {
    if (m_objScene2Pos.hasIndex(place)) setActiveIfSet(colliderOf(m_objScene2Pos[place]), choosable);
}

void Manager_m220001102::setAllChoosable(bool choosable) {
    for (int i = 0; i < m_objScene2Pos.size(); ++i) setChoosable(i, choosable);
}

void Manager_m220001102::choosableWhereTaken() {
    for (int i = 0; i < m_objScene2Pos.size(); ++i) {
        setChoosable(i, m_eModel.hasIndex(i) && m_eModel[i] != Species::None);
    }
}

// Opens the places that suit the species: Bear gets 0 to 3, Lenok 4 and 5, Crane all six. Taken
// places open as well, which is what allows a swap.
void Manager_m220001102::offerPlaces(int species) {
    const Species kind = speciesAt(species);
    for (int place = 0; place < placeCount; ++place) {
        const bool water = place >= firstWaterPlace;
        const bool fits = isBird(kind) || (isWater(kind) ? water : !water);
        setChoosable(place, fits);
        const bool free = m_eModel.hasIndex(place) && m_eModel[place] == Species::None;
        // The glow changes on free places only; a taken place keeps the glow it has, which
        // Scene2_SetModel switched off.
        if (free) showAt(m_objScene2PosEffect, place, fits);
    }
}

// Call it after offerPlaces, which opens places without looking at the found flags; this closes
// them again for an unfound species and closes the one where the species already stands.
void Manager_m220001102::noticeAndHold(int species) {
    if (found(species)) {
        setActiveIfSet(m_objScene2_NotFind, false);
    } else {
        setActiveIfSet(m_objScene2_NotFind, true);
        setAllChoosable(false);
    }
    setChoosable(placeOf(speciesAt(species)), false);
    m_eScene2_CurrentModel = speciesAt(species);
}

void Manager_m220001102::showPicture(int species) {
    setAllActive(m_objScene2RenderTexture, false);
    setAllActive(m_objScene2RenderTexture_NotFind, false);
    showAt(found(species) ? m_objScene2RenderTexture : m_objScene2RenderTexture_NotFind, species, true);
}

void Manager_m220001102::refreshFound() {
    for (int i = 0; i < speciesCount(); ++i) {
        showAt(m_objScene2RenderTexture, i, found(i));
        showAt(m_objScene2RenderTexture_NotFind, i, !found(i));
        if (m_objScene2_BtnModel.hasIndex(i)) takesGaze(m_objScene2_BtnModel[i], found(i));
    }
    // These open whatever the flags say, so stepping can still reach a species whose own button is
    // shut.
    for (const Ref<Node>& button : m_objScene2_BtnShutInHand) takesGaze(button, true);
}

void Manager_m220001102::shutButtons() {
    for (const Ref<Node>& button : m_objScene2_BtnModel) takesGaze(button, false);
    for (const Ref<Node>& button : m_objScene2_BtnShutInHand) takesGaze(button, false);
}

void Manager_m220001102::showOnlyName(int species) {
    setAllActive(m_objScene2Name, false);
    showAt(m_objScene2Name, species, true);
}

void Manager_m220001102::Scene2_init() {
    setActiveIfSet(m_objScene2_PrevButton, !m_bScene1Find.all([](bool each) { return each; }));
    m_iScene2_Select = 0;
    showPicture(0);
    showOnlyName(0);
    offerPlaces(0);
    if (found(0)) {
        setActiveIfSet(m_objScene2_NotFind, false);
    } else {
        setActiveIfSet(m_objScene2_NotFind, true);
        setAllChoosable(false);
    }
    setChoosable(placeOf(speciesAt(0)), false);
    // Replaces the single picture from showPicture with one per species, found or placeholder.
    refreshFound();
    // Back from the search with a species still in hand, the buttons stay shut as they were when it left: one picked
    // beside it would put a second model in hand, and beside one taken from its place a second cancel button over the
    // first.
    if (isShown(m_objScene2_Cancle) || isShown(m_objScene2_Cancle2)) shutButtons();
    // Has the last word on the place colliders: those opened by offerPlaces above stay open only
    // where a species stands, while its glows remain.
    choosableWhereTaken();
}

void Manager_m220001102::Scene2_SelectModel(int32_t index) {
    if (index < 0) {
        logWarning("{0}: no species {1} to pick", describe(), index);
        return;
    }
    // An index past the end falls back to species 0 instead of being refused like a negative one.
    const int species = index < speciesCount() ? index : 0;
    m_iScene2_Select = species;
    setActiveIfSet(m_objScene2_Cancle, true);
    shutButtons();
    showAt(m_objScene2_BtnModel, species, false);
    showAt(m_objScene2_BtnCameraModel, species, true);
    showOnlyName(species);
    offerPlaces(species);
    noticeAndHold(species);
}

void Manager_m220001102::stepModel(int by) {
    const int count = speciesCount();
    if (count == 0) return;
    // The added count keeps the result from going negative: from 0 by -1 with 12 species, -1 % 12
    // is -1, plus 12 gives 11. From 11 by 1 it wraps to 0.
    const int species = ((m_iScene2_Select + by) % count + count) % count;
    m_iScene2_Select = species;
    showPicture(species);
    showOnlyName(species);
    offerPlaces(species);
    noticeAndHold(species);
}

void Manager_m220001102::Scene2_SelectPos(int32_t place) {
    if (!m_eModel.hasIndex(place)) {
        logWarning("{0}: no place {1}", describe(), place);
        return;
    }
    m_iScene2_SelectPos = place;
    // With a species current, the choice sets it down; otherwise it takes up the one standing
    // there.
    if (m_eScene2_CurrentModel != Species::None) {
        Scene2_SetModel(m_eScene2_CurrentModel);
        return;
    }
    const Species taken = m_eModel[place];
    if (taken == Species::None) return;
    const int species = static_cast<int>(taken);
    m_iScene2_Select = species;
    m_eScene2_CurrentModel = taken;
    // Only the model is hidden. m_eModel keeps the species at its place, so placeOf still finds it
    // for a move, a swap or a cancel.
    showAt(m_objScene2Template, species, false);
    showAt(m_objScene2_BtnCameraModel, species, true);
    setActiveIfSet(m_objScene2_Cancle2, true);
    shutButtons();
    offerPlaces(species);
}

void Manager_m220001102::Scene2_SelectCancle() {
    setActiveIfSet(m_objScene2_Cancle, false);
    refreshFound();
    showAt(m_objScene2_BtnModel, m_iScene2_Select, true);
    showAt(m_objScene2_BtnCameraModel, m_iScene2_Select, false);
    // m_eScene2_CurrentModel still names the cancelled species, so the closed places are what keep
    // it from being set down.
    setAllChoosable(false);
}

void Manager_m220001102::Scene2_SelectCancle2() {
    setActiveIfSet(m_objScene2_Cancle2, false);
    refreshFound();
    // m_iScene2_SelectPos is still the place it was taken from, so setting it down there puts it
    // back.
    Scene2_SetModel(m_eScene2_CurrentModel);
}

// Moves the node only; m_eModel and visibility are left to the caller.
void Manager_m220001102::moveUnder(Species species, int place) {
    const int index = static_cast<int>(species);
    if (!m_objScene2Template.hasIndex(index) || !m_objScene2Template[index] || !m_objScene2Pos.hasIndex(place) ||
        !m_objScene2Pos[place]) {
        return;
    }
    Node& model = *m_objScene2Template[index];
    model.setParent(m_objScene2Pos[place]);
    model.setLocalPosition(Vec3::zero);
    model.setLocalRotation(Quat::identity);
}

void Manager_m220001102::returnToButton(Species species) {
    const int index = static_cast<int>(species);
    showAt(m_objScene2_BtnModel, index, true);
    showAt(m_objScene2Template, index, false);
}

// Sets the species on the place in m_iScene2_SelectPos. For None, an unfound species or a place
// outside the table it returns before changing anything, so whatever is in hand stays there.
void Manager_m220001102::Scene2_SetModel(Species species) {
    const int index = static_cast<int>(species);
    if (species == Species::None || !found(index)) return;
    const int place = m_iScene2_SelectPos;
    if (!m_eModel.hasIndex(place)) return;

    // The model in hand is found through m_iScene2_Select, not the parameter, so the selection
    // must not change while a species is held.
    showAt(m_objScene2_BtnCameraModel, m_iScene2_Select, false);
    setActiveIfSet(m_objScene2_Cancle, false);
    setActiveIfSet(m_objScene2_Cancle2, false);
    refreshFound();

    // Both are read before the table changes: from is -1 for a species coming from its button, and
    // there is whoever holds the target place.
    const int from = placeOf(species);
    const Species there = m_eModel[place];
    if (from < 0) {
        // The displaced species needs no clearing in m_eModel, because its entry is overwritten
        // below.
        if (there != Species::None) returnToButton(there);
        moveUnder(species, place);
    } else if (there == Species::None) {
        moveUnder(species, place);
        m_eModel[from] = Species::None;
        showAt(m_objScene2PosEffect, from, true);
    } else {
        // Swap: the displaced species goes to the vacated place. When a species is put back where
        // it stood, from equals place and there equals species, so the moves merely repeat.
        moveUnder(there, from);
        moveUnder(species, place);
        m_eModel[from] = there;
        const bool water = from >= firstWaterPlace;
        // The same rule as in offerPlaces, now for the displaced species. Crane moved from 1 to 4
        // sends Lenok to 1, which is land, so Lenok returns to its button and place 1 is emptied
        // and glows again.
        const bool fits = isBird(there) || (isWater(there) ? water : !water);
        if (!fits) {
            returnToButton(there);
            showAt(m_objScene2PosEffect, from, true);
            m_eModel[from] = Species::None;
        }
    }
    showAt(m_objScene2Template, index, true);
    showAt(m_objScene2PosEffect, place, false);
    m_eModel[place] = species;
    // Reads m_eModel, so it must follow the write above.
    choosableWhereTaken();
    // With nothing current, the next chosen place takes a species up instead of setting one down.
    m_eScene2_CurrentModel = Species::None;
}

void CountAnim_m220001102::update() {
    if (!m_bActive) return;
    m_fDeltaTime += Time::delta();
    if (m_fDeltaTime > m_fTime) {
        m_bActive = false;
        // Clamping makes the last share exactly 1, so the label ends on the full number.
        m_fDeltaTime = m_fTime;
    }
    // A time of zero or less shows the whole number at once.
    const float share = m_fTime > 0 ? m_fDeltaTime / m_fTime : 1;
    // The cast drops the fraction: with a count of 100 over 1 second, 0.5 seconds shows 50 and
    // 0.999 still shows 99.
    if (m_textTarget) m_textTarget->setText(std::to_string(static_cast<int>(share * m_iCount)) + m_strAdd);
}

}  // namespace vq::app::m220001102
