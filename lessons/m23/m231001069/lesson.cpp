/*
 * Runs a three-round lesson in which the learner picks volumes of hydrogen and oxygen, injects
 * both into a vessel, guesses what will be left, fires the mixture and fills in a table at the
 * end. ContentMain holds the round number and the chosen volumes and hands them to
 * GameObjectHandler, which drives syringes, vessel, spring, cock and quiz, while MoleManager
 * places the molecules. Control moves on through narration callbacks, tween completions, timed
 * calls and button presses, so a step that loses its callback stops the flow. The moveCount fields
 * hold the charged molecules until the explosion and the products and leftovers after it.
 */
#include "lessons/m23/m231001069/lesson.h"

namespace vq::app::m231001069 {

namespace {

// The common point that molecules fly to when a main syringe is emptied; their places inside the
// vessel are given afterwards.
constexpr Vec3 MOVE_BOMBER_POS1(-17.2f, -33.7f, -105.6f);
// Parking places for hidden molecules, one per group. Reset sends them here so that the next round
// starts from known positions.
constexpr Vec3 DEFAULT_H2_POS(46.5f, 0.6f, 27.5f);
constexpr Vec3 DEFAULT_O2_POS(-48.6f, 0.3f, -29.1f);
constexpr Vec3 DEFAULT_H2O_POS(2.46f, 0, 1.42f);
constexpr Vec3 DEFAULT_SYRINGE_POS(-2.799f, 0.5f, 0.002f);

// Places inside the main hydrogen syringe, used from the front: 10 mL takes the first two, 20 mL
// four and 30 mL all six. Code that indexes this table must stay below 6.
const Vec3 mainSyringeH2[] = {{-7.6f, -12.1f, -122.1f}, {-6.0f, -10.9f, -123.2f}, {-5.0f, -7.0f, -126.5f},
                              {-4.0f, -8.8f, -124.9f},  {-4.8f, -5.0f, -129.4f},  {-1.7f, -4.6f, -128.6f}};
const Vec3 mainSyringeO2[] = {{-5.34f, -10.59f, -123.63f}, {-6.94f, -11.79f, -122.53f}, {-4.34f, -6.69f, -126.93f},
                              {-3.34f, -8.49f, -125.33f},  {-2.46f, -4.93f, -128.53f},  {-4.12f, -4.18f, -131.01f}};

// Indexed by the type number passed to startIdle: 0 for the hydrogen lists, 1 for oxygen and
// water.
const char* const idleClips[] = {"Armature|ArmatureAction", "Armature|ArmatureAction.002"};

/// The plunger's height for a fill level; none for a level without a mark.
std::optional<float> plungerHeight(int gage) {
    // Callers keep the height they had when this gives no value, so an unlisted level leaves the
    // plunger's target unchanged.
    switch (gage) {
        case 10: return 3.36f;
        case 20: return 3.576f;
        case 30: return 3.786f;
        default: return std::nullopt;
    }
}

/// The volume that a button's text names.
int volumeNamed(StringView text) {
    // The whole text must match, so "20mL" gives 20 while "20 mL" gives 0. The list is wider than
    // the three levels that the syringes can show.
    for (const int volume : {10, 15, 20, 25, 30, 35, 40}) {
        if (text == formatText("{0}mL", volume)) return volume;
    }
    return 0;
}

String millilitres(int volume) { return formatText("{0}mL", volume); }

}  // namespace

// Molecules

void MoveObject::MoveOnce(Vec3 position) {
    // Movement is in the parent's coordinates and takes half a second. The completion handler
    // clears the node's tweens, so nothing is left to pull the molecule away when it is placed
    // later.
    tween::moveLocal(node(), position, 0.5f).onComplete({this, [this] { tween::kill(node()); }});
}

// One molecule stands for 5 mL. With 30 mL of hydrogen and 10 mL of oxygen there are 6 and 2
// molecules; two oxygen use up four hydrogen, giving 4 water, 2 hydrogen and 0 oxygen. The same
// chemistry is also written out in SpringControl::PlayBoom, ChamberControl::BoomComplete and
// ContentMain::Flask_Fire, so a change to the allowed volumes has to reach all of them.
std::optional<MoleManager::Outcome> MoleManager::outcomeOf(int H2Gage, int O2Gage) {
    static const std::pair<std::pair<int, int>, Outcome> table[] = {
        {{10, 10}, {2, 0, 1}}, {{10, 20}, {2, 0, 3}}, {{10, 30}, {2, 0, 5}},
        {{20, 10}, {4, 0, 0}}, {{20, 20}, {4, 0, 2}}, {{20, 30}, {4, 0, 4}},
        {{30, 10}, {4, 2, 0}}, {{30, 20}, {6, 0, 1}}, {{30, 30}, {6, 0, 3}},
    };
    // A linear search over nine pairs. A pair outside the table gives no value, which callers must
    // handle.
    for (const auto& [gages, outcome] : table) {
        if (gages == std::pair(H2Gage, O2Gage)) return outcome;
    }
    return std::nullopt;
}

// Must run before molecules are moved, because it attaches the MoveObject that the move functions
// use without a check, and fills the syringe paths.
void MoleManager::InitAll() {
    logInfo("*** [ MoleManager ] InitAll");
    Reset();
    // A filled path table marks the one-time setup as done. When the lesson is restarted, only the
    // Reset above runs again.
    if (!_syringePath.empty()) return;
    const List<Vec3> places = {{-2.799f, 1.701f, 0.002f}, {-2.828f, 1.783f, -0.002f}, {-2.799f, 1.887f, 0.002f},
                               {-2.765f, 1.986f, 0.007f}, {-2.799f, 2.113f, 0.002f},  {-2.833f, 2.212f, -0.003f}};
    for (int key = 0; key < 3; ++key) {
        List<Vec3> path;
        // Key 0 gets the first 2 places, key 1 gets 4 and key 2 gets all 6, matching two molecules
        // for each 10 mL.
        for (int k = 0; k < 2 * (key + 1); ++k) path.add(places[k]);
        _syringePath.set(key, path);
    }
    logInfo("*** [ MoleManager ] _H2List : {0}", _H2List.size());
    logInfo("*** [ MoleManager ] _O2List : {0}", _O2List.size());
    logInfo("*** [ MoleManager ] _H2OList : {0}", _H2OList.size());
    const std::pair<const List<Ref<Node>>*, int> groups[] = {
        {&_H2List, 0}, {&_O2List, 1}, {&_H2OList, 1}, {&_syringeH2List, 0}, {&_syringeO2List, 1}};
    for (const auto& [molecules, type] : groups) {
        for (int i = 0; i < molecules->size(); ++i) {
            (*molecules)[i]->getOrAdd<MoveObject>();
            startIdle((*molecules)[i], i, 0.2f, type);
        }
    }
}

// Starts a looping-style idle clip after a delay that grows with the molecule's number, so the
// group does not move in step. At 0.2 s, molecule 3 starts after 0.6 s. A molecule without a
// ClipPlayer is passed over.
void MoleManager::startIdle(const Ref<Node>& molecule, int number, float delay, int type) {
    after(delay * number, {this, [molecule, number, type] {
                               logInfo("*** [ MoleManager ] InitMoleAnimation : {0} type : {1}", number, type);
                               const Ref<ClipPlayer> player = molecule->get<ClipPlayer>();
                               if (!player) return;
                               player->stop();
                               player->play(idleClips[type]);
                           }});
}

// Kills running tweens before setting the position, since a move still in progress would otherwise
// overwrite it on a later frame.
void MoleManager::placeAt(const Ref<Node>& molecule, Vec3 position) {
    tween::kill(molecule);
    molecule->setLocalPosition(position);
}

// Clears the counts and the placement lists and parks the molecules out of sight. It touches at
// most the first six of each group, which is the largest number a 30 mL charge needs.
void MoleManager::Reset() {
    moveCountH2 = moveCountO2 = moveCountH2O = 0;
    _BomberList.clear();
    _BomberPostionList.clear();
    _BoomResultList.clear();
    _BoomResultPostionList.clear();
    const std::pair<const List<Ref<Node>>*, Vec3> groups[] = {{&_H2List, DEFAULT_H2_POS},
                                                              {&_O2List, DEFAULT_O2_POS},
                                                              {&_H2OList, DEFAULT_H2O_POS},
                                                              {&_syringeH2List, DEFAULT_SYRINGE_POS},
                                                              {&_syringeO2List, DEFAULT_SYRINGE_POS}};
    for (const auto& [molecules, parking] : groups) {
        for (int i = 0; i < std::min(6, molecules->size()); ++i) {
            placeAt((*molecules)[i], parking);
            (*molecules)[i]->hide();
        }
    }
}

// idx is the volume divided by ten and counts from 1, so 30 mL arrives as 3 and reads path key 2.
// An index outside 1 to 3 is logged and clamped to the nearest path.
void MoleManager::moveIntoSyringe(const List<Ref<Node>>& molecules, int idx, int count, const char* gas) {
    logInfo("*** [ MoleManager ] Move_{0} Count: {1} : {2}", gas, molecules.size(), _syringePath.size());
    // The syringes have marks for 10, 20 and 30 mL only.
    const int key = std::clamp(idx - 1, 0, 2);
    if (idx - 1 != key) logWarning("*** [ MoleManager ] no syringe path for {0}", idx);
    if (!_syringePath.contains(key)) return;
    const List<Vec3>& path = _syringePath[key];
    // The smallest of the three sizes wins, so a short molecule list or path shortens the move
    // instead of reading past its end.
    for (int k = 0; k < std::min({count, molecules.size(), path.size()}); ++k) {
        const Ref<Node> molecule = molecules[k];
        molecule->show();
        const Vec3 place = path[k];
        after(0, {this, [molecule, place, gas, idx, k] {
                      logInfo("*** [ MoleManager ]  Play{0} Syringe : {1} : {2} : {3}", gas, idx - 1, k, place);
                      molecule->get<MoveObject>()->MoveOnce(place);
                  }});
    }
}

// Places the charged molecules straight into the main syringe without a tween. The limit of 6 is
// the length of mainSyringeH2.
void MoleManager::SetH2Position() {
    for (int k = 0; k < std::min({moveCountH2, _H2List.size(), 6}); ++k) {
        placeAt(_H2List[k], mainSyringeH2[k]);
        _H2List[k]->show();
    }
}

void MoleManager::SetO2Position() {
    for (int k = 0; k < std::min({moveCountO2, _O2List.size(), 6}); ++k) {
        placeAt(_O2List[k], mainSyringeO2[k]);
        _O2List[k]->show();
    }
}

// Sends the charged molecules to one shared point, the way into the vessel. SetH2BomberPosition or
// SetO2BomberPosition spreads them out once the vessel has finished moving.
void MoleManager::moveToInlet(const List<Ref<Node>>& molecules, int count, const char* gas) {
    logInfo("*** [ Move_SyringeToBomber {0} ]", gas);
    for (int k = 0; k < std::min(count, molecules.size()); ++k) {
        const Ref<Node> molecule = molecules[k];
        molecule->show();
        after(0, {this, [molecule, gas, k] {
                      logInfo("*** [ MoleManager ]  Play{0} : {1}", gas, k);
                      molecule->get<MoveObject>()->MoveOnce(MOVE_BOMBER_POS1);
                  }});
    }
}

// Hydrogen takes the vessel's places from index 0. Both lists are appended to here and read again
// by SetO2BomberPosition, so they have to be empty at the start of a round, which Reset ensures.
void MoleManager::SetH2BomberPosition() {
    const int count = std::min({moveCountH2, _H2List.size(), BomberPosition->childCount()});
    for (int k = 0; k < count; ++k) {
        _H2List[k]->hide();
        startIdle(_H2List[k], k, 0.1f, 0);
    }
    for (int k = 0; k < count; ++k) {
        const Vec3 place = BomberPosition->child(k)->localPosition();
        placeAt(_H2List[k], place);
        _H2List[k]->show();
        _BomberPostionList.add(place);
        _BomberList.add(_H2List[k]);
    }
}

void MoleManager::SetO2BomberPosition() {
    // Oxygen uses the places after the hydrogen. With 4 hydrogen molecules it starts at child 4.
    // If no places remain, the count is zero or negative and the loops do nothing.
    const int count = std::min({moveCountO2, _O2List.size(), BomberPosition->childCount() - moveCountH2});
    for (int k = 0; k < count; ++k) {
        _O2List[k]->hide();
        startIdle(_O2List[k], k, 0.1f, 1);
    }
    for (int k = 0; k < count; ++k) {
        const Vec3 place = BomberPosition->child(moveCountH2 + k)->localPosition();
        placeAt(_O2List[k], place);
        _O2List[k]->show();
        _BomberPostionList.add(place);
        _BomberList.add(_O2List[k]);
    }
    // Mixes the gases: places are shuffled while the molecule list keeps its order, then molecule
    // i takes place i. Both lists grow together, so their lengths match.
    shuffle(_BomberPostionList);
    for (int i = 0; i < _BomberList.size(); ++i) {
        placeAt(_BomberList[i], _BomberPostionList[i]);
        _BomberList[i]->show();
    }
}

// Makes as many random swaps as there are places. Swapping only reorders the list, so no place is
// lost or used twice. An empty list is left alone.
void MoleManager::shuffle(List<Vec3>& places) {
    for (int round = 0; round < places.size(); ++round) {
        const int a = Random::range(0, places.size()), b = Random::range(0, places.size());
        std::swap(places[a], places[b]);
    }
}

// Hides the molecules and restarts their idle clips. Callers that want some visible must show them
// after this call.
void MoleManager::HideAll() {
    const std::pair<const List<Ref<Node>>*, int> groups[] = {
        {&_H2List, 0}, {&_O2List, 1}, {&_H2OList, 1}, {&_syringeH2List, 0}, {&_syringeO2List, 1}};
    for (const auto& [molecules, type] : groups) {
        for (int i = 0; i < molecules->size(); ++i) {
            (*molecules)[i]->hide();
            startIdle((*molecules)[i], i, 0.2f, type);
        }
    }
}

// Replaces the charged counts with what exists after the reaction. GetQuizResultData reads these
// counts, so it gives the result text only once this has run.
void MoleManager::SetBoomResultPosition(int H2Gage, int O2Gage) {
    _BoomResultPostionList.clear();
    _BoomResultList.clear();
    logInfo("*** [ MoleManger ] SetBoomResultPosition : {0} : {1}", H2Gage, O2Gage);
    // For a pair outside the table the counts stay as they were.
    if (const auto outcome = outcomeOf(H2Gage, O2Gage)) {
        moveCountH2O = outcome->water;
        moveCountH2 = outcome->hydrogen;
        moveCountO2 = outcome->oxygen;
    }
    const std::tuple<const List<Ref<Node>>*, int, int> kinds[] = {
        {&_H2OList, moveCountH2O, 1}, {&_H2List, moveCountH2, 0}, {&_O2List, moveCountO2, 1}};
    // The place index runs on across the three kinds, so no two molecules share a place. For 30
    // and 10 mL, water takes places 0 to 3 and the left-over hydrogen 4 and 5.
    int place = 0;
    for (const auto& [molecules, count, type] : kinds) {
        for (int k = 0; k < std::min(count, molecules->size()) && place < BoomPosition->childCount(); ++k, ++place) {
            _BoomResultPostionList.add(BoomPosition->child(place)->localPosition());
            startIdle((*molecules)[k], k, 0.2f, type);
            _BoomResultList.add((*molecules)[k]);
        }
    }
    shuffle(_BoomResultPostionList);
    for (int i = 0; i < _BoomResultList.size(); ++i) {
        placeAt(_BoomResultList[i], _BoomResultPostionList[i]);
        _BoomResultList[i]->show();
    }
}

// Looks the outcome up from the volumes rather than the moveCount fields, because at quiz time
// those still hold the charged amounts. "H2" is right for 30 and 10 mL, "Not" for 20 and 10, "O2"
// for 10 and 20. An unlisted pair counts as nothing left over.
bool MoleManager::GetQuizResult(const String& answer, int H2Gage, int O2Gage) const {
    const auto outcome = outcomeOf(H2Gage, O2Gage);
    const int hydrogen = outcome ? outcome->hydrogen : 0, oxygen = outcome ? outcome->oxygen : 0;
    logInfo("*** [ MoleManager ] GetQuizResult : " + answer);
    logInfo("*** [ MoleManager ] GetQuizResult _H2Count: {0}", hydrogen);
    logInfo("*** [ MoleManager ] GetQuizResult _O2Count: {0}", oxygen);
    if (answer == "H2") return hydrogen > 0;
    if (answer == "O2") return oxygen > 0;
    if (answer == "Not") return hydrogen == 0 && oxygen == 0;
    return false;
}

// Turns molecules back into volumes at 5 mL each: 4 water molecules read as 20mL and 2 hydrogen as
// 10mL. The table in outcomeOf leaves at most one gas over, so the first one found is the one to
// report.
String MoleManager::GetQuizResultData() const {
    const auto volume = [](int molecules) { return molecules * 10 / 2; };
    String text = formatText("{0}mL의 수증기 생성", volume(moveCountH2O));
    if (moveCountH2 > 0) return text + formatText("\n(남은 기체 : 수소{0}mL)", volume(moveCountH2));
    if (moveCountO2 > 0) return text + formatText("\n(남은 기체 : 산소{0}mL)", volume(moveCountO2));
    return text + "\n(남은 기체 : 없음)";
}

// Syringes, spring, vessel, cock

void SyringeControl::Reset() {
    syringePosition = DEFAULT_POSITION;
    tween::kill(node());
    node().setLocalPosition(Vec3(-2.8f, DEFAULT_POSITION, 0));
}

// Shared by filling and injecting. The node's tweens are cleared before finishCallback runs, so a
// callback that starts a new move on this node does not have it killed.
void SyringeControl::moveTo(float height) {
    tween::moveLocal(node(), Vec3(-2.8f, height, 0), 0.5f).onComplete({this, [this] {
                                                                           tween::kill(node());
                                                                           finishCallback();
                                                                       }});
}

// The callback is stored before the move starts, since moveTo reads it from the field on
// completion. An unlisted level still plays the tween, to the last height, and still calls back,
// so the flow goes on.
void SyringeControl::SetGageAnim(int gage, Callback<> callback) {
    if (const auto height = plungerHeight(gage)) syringePosition = *height;
    finishCallback = callback;
    moveTo(syringePosition);
}

// Sets the level without animation or callback, for a syringe that appears already filled.
void SyringeControl::SetGage(int gage) {
    if (const auto height = plungerHeight(gage)) syringePosition = *height;
    tween::kill(node());
    node().setLocalPosition(Vec3(-2.8f, syringePosition, 0));
}

// Moves the plunger home but leaves syringePosition at the last level.
void SyringeControl::PlayInjectInto() { moveTo(DEFAULT_POSITION); }

// Changes just the z scale, the spring's length, and keeps the x and y scale that the node has
// now.
void SpringControl::scaleTo(float length, float seconds, Callback<> then) {
    const Vec3 scale = node().localScale();
    tween::scale(node(), Vec3(scale.x, scale.y, length), seconds).onComplete(then);
}

void SpringControl::Reset() {
    springScale = DEFAULT_SCALE;
    scaleTo(springScale, 0.5f);
}

void SpringControl::SetGage(int gage) {
    // The more gas, the shorter the spring: 40 mL gives DEFAULT_SCALE less four times MINUS_SCALE.
    // Other values keep the last length, and the tween is still played.
    if (gage >= 10 && gage <= 60 && gage % 10 == 0) springScale = DEFAULT_SCALE - MINUS_SCALE * gage / 10;
    scaleTo(springScale, 0.5f);
}

// Squeezes the spring by 5 for 0.3 s, then lets it settle in 0.2 s at a length that fits the
// smaller volume.
void SpringControl::PlayBoom(int h, int o) {
    H2Gage = h;
    O2Gage = o;
    scaleTo(springScale - 5, 0.3f, {this, [this] {
                                        // The gas that the reaction removes: one volume for each volume of oxygen used.
                                        const bool known = (H2Gage == 10 || H2Gage == 20 || H2Gage == 30) &&
                                                           (O2Gage == 10 || O2Gage == 20 || O2Gage == 30);
                                        // Uses 6 units for each 5 mL of oxygen consumed. 10 mL of
                                        // hydrogen uses 5 mL, so 6; 20 mL of hydrogen or just 10
                                        // mL of oxygen uses 10 mL, so 12; the remaining pairs use
                                        // 15 mL, so 18.
                                        if (known)
                                            springScale += H2Gage == 10 ? 6 : H2Gage == 20 || O2Gage == 10 ? 12 : 18;
                                        scaleTo(springScale, 0.2f);
                                    }});
}

// Moves along x and keeps the member y, with z at 0.
void ChamberControl::moveTo(float x, float seconds, Callback<> then) {
    tween::moveLocal(node(), Vec3(x, y, 0), seconds).onComplete(then);
}

void ChamberControl::Reset() {
    chamberPosition = DEFAULT_POSITION;
    moveTo(chamberPosition, 0.1f);
}

void ChamberControl::SetGage(int gage) {
    // 10 mL stands at firstGage and each further 10 mL adds PLUS_GAGE, so 40 mL is firstGage plus
    // three steps. Values that are not tens from 10 to 60 keep the last position.
    if (gage >= 10 && gage <= 60 && gage % 10 == 0) chamberPosition = firstGage + (gage / 10 - 1) * PLUS_GAGE;
    moveTo(chamberPosition, 0.5f, {this, [this] { tween::kill(node()); }});
}

// The volumes are stored because BoomComplete needs them after the outward kick ends. The kick
// does not alter chamberPosition, so the settling step starts from the position before the
// explosion.
void ChamberControl::PlayBoom(int h, int o) {
    H2Gage = h;
    O2Gage = o;
    moveTo(chamberPosition + 0.1f, 0.3f, {this, &ChamberControl::BoomComplete});
}

// Moves the vessel back by the volume lost, in units of 10 mL. For 30 mL of hydrogen and 20 mL of
// oxygen, 50 mL becomes 30 mL of vapour and 5 mL of oxygen; the loss of 15 mL is 1.5 units. The
// kick of 0.3 s and this 0.2 s together match the 0.5 s that GameObjectHandler::PlayBoom waits
// before showing the result.
void ChamberControl::BoomComplete() {
    const bool anyOxygen = O2Gage == 10 || O2Gage == 20 || O2Gage == 30;
    float units = 0;
    if (anyOxygen && H2Gage == 30) units = O2Gage == 10 ? 1 : 1.5f;
    if (anyOxygen && H2Gage == 20) units = 1;
    if (anyOxygen && H2Gage == 10) units = 0.5f;
    chamberPosition -= units * PLUS_GAGE;
    moveTo(chamberPosition, 0.2f);
}

void CockControl::Reset() {
    isOpen = false;
    tween::rotateLocal(node(), Vec3(DEFAULT_ROTATION, -90, 90), 0.1f);
}

void CockControl::OpenCock() {
    // A second call while open does nothing, so the turn is not started again. CloseCock has the
    // matching guard.
    if (isOpen) return;
    logInfo("Open Rotation : {0} : {1}", node().localEuler(), node().euler());
    isOpen = true;
    tween::rotateLocalTo(node(), Quat::euler(Vec3(0, -90, 90)), 0.5f);
}

void CockControl::CloseCock() {
    if (!isOpen) return;
    logInfo("Close Rotation : {0} : {1}", node().localEuler(), node().euler());
    isOpen = false;
    tween::rotateLocal(node(), Vec3(DEFAULT_ROTATION, -90, 90), 0.5f);
}

// Buttons in the scene

void TouchButtonControl::RunGlow() {
    isGlowEffect = true;
    if (const Ref<Node> target = glowing()) originColor = target->get<Renderer>()->material()->color();
}

void TouchButtonControl::StopGlow() {
    isGlowEffect = false;
    if (const Ref<Node> target = glowing()) target->get<Renderer>()->material()->setColor(originColor);
}

Ref<Node> TouchButtonControl::ReturnClickedObject() const {
    const Ref<Node> hit = state_lesson::castPointerRay().node;
    // Gives an empty reference when the ray hits nothing or a node of another name.
    return hit && hit->name() == hitName() ? hit : Ref<Node>();
}

void TouchButtonControl::update() {
    if (!isButtonEnabled) return;
    if (Input::mouseDown()) {
        // Several buttons may share a hit name, so the node itself is compared as well.
        if (ReturnClickedObject() != &node()) return;
        OnPressed();
    }
    // OnPressed has ended the glow by the time this is reached after a click, so the restored
    // colour is not painted over in the same frame.
    if (isGlowEffect && glowing()) {
        // Swings between 0 and 1, with one pulse about every 1.05 s. Unscaled time keeps it going
        // even when game time is slowed.
        const float pulse = std::abs(std::sin(3 * static_cast<float>(Time::unscaledNow())));
        const Color color = glowColor();
        glowing()->get<Renderer>()->material()->setColor(
            Color(color.r * pulse, color.g * pulse, color.b * pulse, color.a * pulse));
    }
}

void InjectButtonControl::OnPressed() {
    logInfo("*** [ Click ] InjectInto : " + parentName);
    StopGlow();
    const auto handler = GameObjectHandler::Instance();
    handler->soundManger->PlayEffect("Sound_90_Button_Click");
    // Any parent name other than "SyringeHydrogen" is treated as the oxygen syringe.
    parentName == "SyringeHydrogen" ? handler->PlayInjectIntoH2() : handler->PlayInjectIntoO2();
    // Blocks a second injection until the flow enables the button for the next round.
    isButtonEnabled = false;
}

void FireButtonControl::OnPressed() {
    StopGlow();
    run(PlayPush());
    logInfo("*** [ Click ]");
}

// Plays the push clip to its end before the explosion starts. The button is disabled before the
// wait, so clicks during the clip cannot fire twice.
Routine FireButtonControl::PlayPush() {
    logInfo("*** [ Click ] PlayPush1");
    GameObjectHandler::Instance()->soundManger->PlayEffect("Sound_90_Button_Click");
    const Ref<ClipPlayer> player = node().get<ClipPlayer>();
    player->play("_push");
    isButtonEnabled = false;
    while (player->isPlaying("_push")) co_await nextFrame();
    logInfo("*** [ Click ] PlayPush2");
    GameObjectHandler::Instance()->PlayBoom();
}

// The result table

void ResultInputControl::wake() {
    Reset();
    for (const Ref<InputField>& field : InputFields) field->onEndEdit.add({this, &ResultInputControl::OnInput});
}

// Leaves checking switched off, so edits are ignored until checking is enabled for the final
// table.
void ResultInputControl::Reset() {
    IsInputComplete = isInputCheck = false;
    for (const Ref<InputField>& field : InputFields) {
        field->setTypedText("");
        field->node().show();
    }
}

// Gives the learner another try: clears the answers and lets OnInput judge again.
void ResultInputControl::ReCheck() {
    IsInputComplete = false;
    isInputCheck = true;
    for (const Ref<InputField>& field : InputFields) field->setTypedText("");
}

void ResultInputControl::SetDisableInput() {
    for (const Ref<InputField>& field : InputFields) field->node().hide();
}

// Runs after an edit ends in one of the fields, but judges the table only when no field is blank.
void ResultInputControl::OnInput(String text) {
    logInfo("InputListener : " + text);
    if (!isInputCheck) return;
    IsInputComplete = std::ranges::none_of(
        InputFields, [](const Ref<InputField>& field) { return trim(field->typedText()).empty(); });
    logInfo("isComplete : {0}", String(IsInputComplete ? "True" : "False"));
    if (!IsInputComplete) return;
    // Switched off before judging, so that further edits do not bring up a second verdict. ReCheck
    // switches it on again.
    isInputCheck = false;
    // The expected answers are 2, 1, 2 three times over, compared by position, so the order of
    // InputFields matters. A table without exactly nine fields counts as wrong.
    const char* const key[] = {"2", "1", "2", "2", "1", "2", "2", "1", "2"};
    bool isRight = InputFields.size() == 9;
    for (int i = 0; isRight && i < 9; ++i) isRight = InputFields[i]->typedText() == key[i];
    const auto main = ContentMain::Instance();
    const Ref<SoundManager> sound = GameObjectHandler::Instance()->soundManger;
    if (isRight) {
        main->ui_obj_Popup_Result_Quiz_Success->show();
        sound->PlaySound("Sound_NA_ResultSuccess", {});
    } else {
        sound->PlaySound("Sound_NA_ResultFail", {});
        main->ui_obj_Popup_Result_Quiz_Fail->show();
    }
}

// Showing and hiding use separate lists. Hiding does not undo what showing did unless the nodes
// are also in the OnDisable lists.
void OnEnableDisables::onEnable() {
    for (const Ref<Node>& shown : WhenShown_disables) shown->hide();
    for (const Ref<Node>& shown : WhenShown_enables) shown->show();
}

void OnEnableDisables::onDisable() {
    for (const Ref<Node>& shown : OnDisable_enables) shown->show();
    for (const Ref<Node>& shown : OnDisable_disables) shown->hide();
}

// The apparatus within a round

void GameObjectHandler::setSyringeShown(const Ref<SyringeControl>& syringe, bool shown) {
    // Switches the parent, so whatever is grouped with the plunger appears and disappears with it.
    syringe->node().parent()->setActive(shown);
}

// Each 10 mL means two molecules: 30 mL gives a count of 6 and a level number of 3. The callback
// comes from the plunger's tween, not from the molecules.
void GameObjectHandler::SetLeftSyringeGage(int volume, Callback<> callback) {
    select_syringeLeft->SetGageAnim(volume, callback);
    MoleManager::Instance()->SetH2Count(volume / 10 * 2);
    MoleManager::Instance()->Move_H2(volume / 10);
}

void GameObjectHandler::SetRightSyringeGage(int volume, Callback<> callback) {
    select_syringeRight->SetGageAnim(volume, callback);
    MoleManager::Instance()->SetO2Count(volume / 10 * 2);
    MoleManager::Instance()->Move_O2(volume / 10);
}

// The two vessel parts and the spring must get the same gauge, or they would drift apart on
// screen.
void GameObjectHandler::setVesselGage(int gage) {
    chamber->SetGage(gage);
    chamberBody->SetGage(gage);
    spring->SetGage(gage);
}

// Starts the injection part of a round. The inject button stays off until the guide narration ends
// and HideGuide1 enables it.
void GameObjectHandler::ShowMainSyringeHydrogen(int volume) {
    syringeGageH2 = volume;
    ui_chargeH2->show();
    chargeH2_text->setText(formatText("수소 : {0}mL", volume));
    setSyringeShown(main_syringeHydrogen, true);
    main_syringeHydrogen->SetGage(volume);
    MoleManager::Instance()->SetH2Position();
    cock->OpenCock();
    ShowGuide1();
}

void GameObjectHandler::ShowGuide1() {
    ui_guide1->show();
    soundManger->PlaySound("Sound_NA_Guide1", {this, &GameObjectHandler::HideGuide1});
}

void GameObjectHandler::HideGuide1() {
    ui_guide1->hide();
    btn_syringeH2->SetButtonEnable(true);
    btn_syringeH2->RunGlow();
}

// Timeline from the press: the vessel starts to move at 0.2 s, the cock closes and the molecules
// spread at 0.7 s, and the oxygen syringe appears at 2.2 s. callLater is given the method as text,
// so renaming a step means changing its string too.
void GameObjectHandler::PlayInjectIntoH2() {
    main_syringeHydrogen->PlayInjectInto();
    MoleManager::Instance()->Move_SyringeToBomberH2();
    callLater("PlayInjectIntoBomberH2", 0.2f);
}

void GameObjectHandler::PlayInjectIntoBomberH2() {
    setVesselGage(syringeGageH2);
    callLater("OnH2InjectIntoFinished", 0.5f);
    callLater("ShowMainSyringeOxyzen", 2);
}

void GameObjectHandler::OnH2InjectIntoFinished() {
    cock->CloseCock();
    MoleManager::Instance()->SetH2BomberPosition();
}

// syringeGageO2 must have been set by now; ContentMain::Step_Fire passes it on long before this
// delayed step runs.
void GameObjectHandler::ShowMainSyringeOxyzen() {
    ui_chargeO2->show();
    chargeO2_text->setText(formatText("산소 : {0}mL", syringeGageO2));
    setSyringeShown(main_syringeHydrogen, false);
    setSyringeShown(main_syringeOxyzen, true);
    main_syringeOxyzen->SetGage(syringeGageO2);
    MoleManager::Instance()->SetO2Position();
    cock->OpenCock();
    btn_syringeO2->SetButtonEnable(true);
    btn_syringeO2->RunGlow();
}

void GameObjectHandler::PlayInjectIntoO2() {
    main_syringeOxyzen->PlayInjectInto();
    MoleManager::Instance()->Move_SyringeToBomberO2();
    callLater("PlayInjectIntoBomberO2", 0.2f);
}

void GameObjectHandler::PlayInjectIntoBomberO2() {
    // The vessel now holds both gases, so the gauge is the total: 30 and 20 mL set it to 50. The
    // flame position and the later steps rely on this sum.
    sumGage = syringeGageH2 + syringeGageO2;
    setVesselGage(sumGage);
    SetFireEffectPosition();
    // The cock closes when the vessel's half-second move ends, and the quiz follows half a second
    // later.
    callLater("OnO2InjectIntoFinished", 0.5f);
    callLater("PlayQuiz", 1);
}

void GameObjectHandler::OnO2InjectIntoFinished() {
    cock->CloseCock();
    MoleManager::Instance()->SetO2BomberPosition();
}

// The flame shifts and widens with the vessel, by total volume. A total outside the table leaves
// it where it was.
void GameObjectHandler::SetFireEffectPosition() {
    struct Flame {
        int total;
        Vec3 position;
        float scaleX;
    };
    static const Flame flames[] = {{20, {-74.046f, 109.469f, 87.241f}, 1.5f},
                                   {30, {-73.695f, 109.467f, 87.432f}, 3},
                                   {40, {-73.34f, 109.465f, 87.624f}, 3.5f},
                                   {50, {-72.983f, 109.463f, 87.818f}, 4},
                                   {60, {-72.628f, 109.461f, 88.01f}, 4.5f}};
    for (const Flame& flame : flames) {
        if (flame.total != sumGage) continue;
        tween::moveLocal(fireEffect->node(), flame.position, 0.01f);
        tween::scaleX(fireEffect->node(), flame.scaleX, 0.01f);
    }
}

void GameObjectHandler::PlayQuiz() {
    soundManger->PlayEffect("Sound_90_Correct");
    SetQuizButton(true);
}

void GameObjectHandler::SetQuizButton(bool on) {
    const std::pair<Ref<Button>, void (GameObjectHandler::*)()> answers[] = {
        {btn_quizH2, &GameObjectHandler::OnQuizButtonH2},
        {btn_quizO2, &GameObjectHandler::OnQuizButtonO2},
        {btn_quizNot, &GameObjectHandler::OnQuizButtonNot}};
    ui_quiz->setActive(on);
    for (const auto& [button, handler] : answers) {
        // Removal relies on the same object and method pair that was added. Leaving a listener
        // behind would make one click answer several times in a later round.
        const Callback<> listener(this, handler);
        on ? button->onClick.add(listener) : button->onClick.remove(listener);
        button->interactable = on;
    }
    // Closing the quiz arms the confirm button, so call this with false only after an answer was
    // given. OnQuizConfirm takes the listener off again.
    if (!on) btn_quiz_confirm->onClick.add({this, &GameObjectHandler::OnQuizConfirm});
}

// Closes the quiz first, so the answer cannot be changed. Right or wrong, the lesson goes on to
// the experiment; only the text differs.
void GameObjectHandler::OnQuizAnswer(const String& answer) {
    SetQuizButton(false);
    ui_quiz_result->show();
    const bool isRight = MoleManager::Instance()->GetQuizResult(answer, syringeGageH2, syringeGageO2);
    quiz_result_text->setText(String(isRight ? "정답입니다." : "오답입니다.") +
                              "\n실제 합성 실험을 진행해 결과를 확인해 봅시다.");
}

void GameObjectHandler::OnQuizConfirm() {
    soundManger->PlayEffect("Sound_90_Button_Click");
    btn_quiz_confirm->onClick.remove({this, &GameObjectHandler::OnQuizConfirm});
    ui_quiz_result->hide();
    soundManger->PlaySound("Sound_NA_Fire", {this, &GameObjectHandler::FireButtonEnable});
}

void GameObjectHandler::FireButtonEnable() {
    logInfo("*** [ FireButtonEnable ] sumGage : {0}", sumGage);
    btn_fire->SetButtonEnable(true);
    btn_fire->RunGlow();
}

// The moving parts get the two volumes separately, since the loss depends on the mixture and not
// on the total.
void GameObjectHandler::PlayBoom() {
    fireEffect->node().show();
    fireEffect->play();
    soundManger->PlayEffect("Sound_EF_Boom");
    chamber->PlayBoom(syringeGageH2, syringeGageO2);
    chamberBody->PlayBoom(syringeGageH2, syringeGageO2);
    spring->PlayBoom(syringeGageH2, syringeGageO2);
    // Must come before SetBoomResultPosition, which shows the products; the other way round they
    // would be hidden at once.
    MoleManager::Instance()->HideAll();
    MoleManager::Instance()->SetBoomResultPosition(syringeGageH2, syringeGageO2);
    callLater("OnBooComplete", 0.5f);
}

void GameObjectHandler::OnBooComplete() {
    // The fire button has done its work: it goes as the view flies to the result, where it would stand cut off at the
    // screen's corner, and stays away through the final table and the next round's choices until the round's gases
    // are in hand and it is shown again.
    btn_fire->node().parent()->hide();
    ui_result->show();
    result_text->setText(MoleManager::Instance()->GetQuizResultData());
    const Ref<Node> camera = Camera::main()->node();
    tween::moveLocal(camera, Vec3(3, 4.47f, 11.3f), 1);
    tween::rotateLocal(camera, Vec3(30, 0, 0), 1);
}

// Returns the apparatus and camera to the start of a round. It also zeroes the molecule counts, so
// the result text has to be read before this.
void GameObjectHandler::Reset() {
    const Ref<Node> camera = Camera::main()->node();
    // A round confirmed while the view still flies to the result would otherwise end up there.
    tween::kill(camera);
    tween::moveLocal(camera, Vec3(), 0.5f);
    tween::rotateLocal(camera, Vec3(), 0.5f);
    ui_result->hide();
    for (const Ref<SyringeControl>& syringe : {main_syringeHydrogen, main_syringeOxyzen}) {
        syringe->Reset();
        setSyringeShown(syringe, false);
    }
    ui_chargeH2->hide();
    ui_chargeO2->hide();
    chamber->Reset();
    chamberBody->Reset();
    spring->Reset();
    select_syringeLeft->Reset();
    select_syringeRight->Reset();
    MoleManager::Instance()->Reset();
}

// The flow

SoundManager& ContentMain::sound() { return *GameObjectHandler::Instance()->soundManger; }

void ContentMain::start() {
    logInfo("*** [ ContentMain ] Start " + node().name());
    GameObjectHandler::Instance();
    OffAllObject();
    ui_obj_title->show();
    state_lesson::buttons::setInteractable(hydrogen_buttons, false);
    state_lesson::buttons::setInteractable(oxyzen_buttons, false);
}

void ContentMain::OffAllObject() {
    for (const Ref<Node>& shown :
         {ui_obj_canvasRules, mainObject, ui_obj_title, ui_obj_arNotification, ui_obj_topPanel, ui_obj_btn_close,
          ui_obj_btn_screenCapture, ui_obj_btn_previous, ui_obj_exitPanel, ui_obj_popupResult_Final,
          ui_obj_popupDescription, ui_obj_selectH2, ui_obj_selectO2}) {
        shown->hide();
    }
}

void ContentMain::ActiveSystemMenu() {
    ui_obj_btn_close->show();
    ui_obj_btn_screenCapture->show();
}

void ContentMain::AR_Start() {
    ui_obj_title->hide();
    sound().PlayEffect("Sound_90_Correct");
    ActiveSystemMenu();
    run(Co_ArFocusing());
}

// Checks once a frame until the image target is tracked, with no time limit. Tracking is then
// stopped and the target hidden, and the lesson itself begins.
Routine ContentMain::Co_ArFocusing() {
    ui_obj_arNotification->show();
    GameObjectHandler::Instance()->StartProject();
    if (!imageTarget->active()) imageTarget->show();
    while (!imageTargetController->tracked) co_await nextFrame();
    imageTargetController->node().hide();
    grade3_kit::ImageTrackHandler::stopTrackerOf(imageTargetController);
    imageTarget->hide();
    ui_obj_arNotification->hide();
    ActiveMainObj();
}

void ContentMain::ActiveMainObj() {
    OffAllObject();
    // OffAllObject has just hidden the system buttons too, so they are shown again after it.
    ActiveSystemMenu();
    mainObject->show();
    ui_obj_popupDescription->show();
    ui_obj_canvasRules->show();
    sound().PlaySound("Sound_NA_Start", {this, &ContentMain::StartPopup});
}

// Runs when the opening narration ends, on the first start and after a restart. The round goes
// back to 0 here, before FlaskInit and the round icon use it.
void ContentMain::StartPopup() {
    ui_obj_popupDescription->hide();
    MoleManager::Instance()->InitAll();
    round = 0;
    FlaskInit();
    RoundIconOn(round);
}

void ContentMain::RoundIconOn(int which) {
    ui_obj_topPanel->show();
    for (int i = 0; i < 3; ++i) {
        round_icon_on[i]->hide();
        round_icon_off[i]->show();
    }
    round_icon_on[which]->show();
    round_icon_off[which]->hide();
}

// Clears the previous round's choices and starts the next one. The hydrogen buttons become usable
// when the narration calls Play_SelectH2.
void ContentMain::FlaskInit() {
    obj_bomber->show();
    ui_obj_popupResult_Final->hide();
    oxyzen_rule_text->setText("산소 0 mL");
    hydrogen_rule_text->setText("수소 0 mL");
    oxyzen_input = hydrogen_input = vapor_output = oxyzen_mix = hydrogen_mix = 0;
    ui_obj_selectH2->show();
    sound().PlaySound("Sound_NA_SelectH2", {this, &ContentMain::Play_SelectH2});
}

void ContentMain::Play_SelectH2() {
    logInfo("*** [ Play_SelectH2 ]");
    ui_obj_selectH2->hide();
    for (int i = 0; i < 3; ++i) {
        hydrogen_buttons[i]->node().show();
        hydrogen_buttons[i]->interactable = true;
        oxyzen_buttons[i]->interactable = false;
    }
}

// Handles one choice of either gas: index picks the label, and the label gives the volume. It
// disables all three buttons, so a gas is chosen once per round, and leaves just the chosen line
// and button visible. "20mL" returns 20 and shows entry 1; an unknown label returns 0 and shows
// none.
int ContentMain::choose(int index, const char* gas, Ref<Text> ruleText, const List<Ref<Node>>& rules,
                        const List<Ref<Button>>& buttons) {
    const String parameter = animator_parameters[index];
    ruleText->setText(String(gas) + " " + parameter);
    for (int i = 0; i < 3; ++i) {
        rules[i]->hide();
        buttons[i]->node().hide();
        buttons[i]->interactable = false;
    }
    logInfo("*** [ Animator_{0}_Set ] : {1} : {2}", String(gas) == "수소" ? "Hydrogen" : "Oxyzen", index, parameter);
    const int volume = volumeNamed(parameter);
    if (volume == 10 || volume == 20 || volume == 30) {
        rules[volume / 10 - 1]->show();
        buttons[volume / 10 - 1]->node().show();
    }
    return volume;
}

void ContentMain::Animator_Hydrogen_Set(int index) {
    // Kept until Flask_Fire writes the round's row. The oxygen choice opens when the plunger has
    // reached its level.
    hydrogen_input = choose(index, "수소", hydrogen_rule_text, hydrogen_ruleLines, hydrogen_buttons);
    GameObjectHandler::Instance()->SetLeftSyringeGage(hydrogen_input, {this, &ContentMain::Gas_H2ChargeFinished});
}

void ContentMain::Gas_H2ChargeFinished() {
    ui_obj_selectO2->show();
    sound().PlaySound("Sound_NA_SelectO2", {this, &ContentMain::Play_SelectO2});
}

void ContentMain::Play_SelectO2() {
    ui_obj_selectO2->hide();
    state_lesson::buttons::setInteractable(hydrogen_buttons, false);
    state_lesson::buttons::setInteractable(oxyzen_buttons, true);
}

void ContentMain::Animator_Oxyzen_Set(int index) {
    oxyzen_input = choose(index, "산소", oxyzen_rule_text, oxyzen_ruleLines, oxyzen_buttons);
    GameObjectHandler::Instance()->SetRightSyringeGage(oxyzen_input, {this, &ContentMain::Gas_O2ChargeFinished});
}

void ContentMain::Gas_O2ChargeFinished() { after(2, {this, &ContentMain::Step_Fire}); }

void ContentMain::Step_Fire() {
    ui_obj_selectH2->hide();
    ui_obj_selectO2->hide();
    firePressButton->show();
    ui_obj_canvasRules->hide();
    // Comes before ShowMainSyringeHydrogen, which shows the molecules of the main syringe.
    MoleManager::Instance()->HideAll();
    GameObjectHandler::Instance()->ShowMainSyringeHydrogen(hydrogen_input);
    GameObjectHandler::Instance()->SetMainSyringeOxyzen(oxyzen_input);
}

void ContentMain::RoundConfirm() {
    // Writes the row at the current round index, so it has to run before the round is advanced and
    // the inputs are cleared.
    Flask_Fire();
    // Rounds count from 0, so 2 is the last. The apparatus is not reset here; that waits for
    // ResetProject.
    if (round == 2) {
        GameObjectHandler::Instance()->View_ResultSmall(false);
        ui_obj_popupResult_Final->show();
        ui_obj_popupResult_Input->show();
        resultInputControl->SetCheckEnable();
        sound().PlaySound("Sound_NA_ResultInput", {});
        return;
    }
    ++round;
    ResetRound();
}

void ContentMain::Flask_Fire() {
    const int H = hydrogen_input, O = oxyzen_input;
    // Assumes enough oxygen: hydrogen is used up, half its volume of oxygen goes with it and the
    // vapour equals the hydrogen. For 30 and 20 mL that is 30, 15 and 30.
    vapor_output = hydrogen_mix = H;
    oxyzen_mix = H / 2;
    hydrogen_input_text[round]->setText(millilitres(H));
    oxyzen_input_text[round]->setText(millilitres(O));
    h2o_input_text[round]->setText("-");
    hydrogen__mix_text[round]->setText(millilitres(hydrogen_mix));
    oxyzen_mix_text[round]->setText(millilitres(oxyzen_mix));
    // The one pair short of oxygen: 10 mL can use just 20 mL of hydrogen, so the texts already
    // written are replaced.
    if (H == 30 && O == 10) {
        hydrogen_mix = vapor_output = 20;
        oxyzen_mix = 10;
        hydrogen__mix_text[round]->setText("20mL");
        oxyzen_mix_text[round]->setText("10mL");
    }
    h2o_mix_text[round]->setText(millilitres(vapor_output));
    // Rows of the table below follow hydrogen and columns oxygen, in steps of 10 mL. For 30 and 20
    // mL, row 2 and column 1 give 5 mL of oxygen left. These texts must agree with outcomeOf.
    const int column = O == 10 ? 0 : O == 20 ? 1 : 2;
    static const char* const rests[3][3] = {{"산소 5mL", "산소 15mL", "산소 25mL"},
                                            {"없음", "산소 10mL", "산소 20mL"},
                                            {"수소 10mL", "산소 5mL", "산소 15mL"}};
    if (H == 10 || H == 20 || H == 30) gas_rest_text[round]->setText(rests[H / 10 - 1][column]);
    logInfo("*** [ Fire ] FlaskFire round : {0}", round);
    logInfo("*** [ Fire ] FlaskFire : " + gas_rest_text[round]->text());
}

// Shows the rule lines and buttons that choose hid, but leaves the buttons inactive until the
// narration started by FlaskInit has ended.
void ContentMain::ResetRound() {
    GameObjectHandler::Instance()->Reset();
    FlaskInit();
    MoleManager::Instance()->HideAll();
    RoundIconOn(round);
    ui_obj_canvasRules->show();
    for (const auto& [rules, buttons] :
         {std::pair(&hydrogen_ruleLines, &hydrogen_buttons), std::pair(&oxyzen_ruleLines, &oxyzen_buttons)}) {
        for (int i = 0; i < 3; ++i) {
            (*rules)[i]->show();
            (*buttons)[i]->node().show();
            (*buttons)[i]->interactable = false;
        }
    }
}

// Stops the narration still playing, then clears the table for a new try.
void ContentMain::FailMission() {
    sound().StopSound();
    resultInputControl->ReCheck();
    ui_obj_Popup_Result_Quiz_Fail->hide();
}

void ContentMain::CompleteMission() {
    sound().StopSound();
    ui_obj_Popup_Result_Quiz_Success->hide();
    resultInputControl->SetDisableInput();
    ui_obj_btn_restart->show();
}

// ActiveMainObj comes last because it hides the panels that ResetRound has just shown and replays
// the opening narration, whose end starts round 0.
void ContentMain::ResetProject() {
    sound().StopSound();
    ui_obj_btn_restart->hide();
    resultInputControl->Reset();
    ResetRound();
    ActiveMainObj();
}

}  // namespace vq::app::m231001069
