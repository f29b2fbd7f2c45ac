/*
 * Turns counters and numbers into clip names and passes these to the sound manager's voice
 * channel. The running lesson's KitCopy row is asked first; without narrations there, the kit's
 * own sequences or "B-" names apply. Func_PlayNaration() and the tide guides share `num`, but the
 * former reads it before adding one and the latter after, so a switch between them needs
 * Func_SetNarationNum(). Callers' actions travel with the clip, and some paths drop them on
 * purpose, so nobody should wait on an action without checking its path.
 */
#include "frameworks/program_kit/narration.h"

namespace vq::app::program_kit {
namespace {

/// The main sequence of the states-of-matter lesson, by counter; the first leads into the second.
const List<String> mainSequence = {"2-4-1", "2-4-2", "2-4-5",  "2-4-6",  "2-4-7",
                                   "2-4-8", "2-4-9", "2-4-12", "2-4-13", "2-4-14"};
const List<String> guideProperties = {"Shape", "Volume", "Temper", "Arr", "Move", "Dist"};

}  // namespace

// Searches only while the lesson's stored reference is empty; later calls reuse what was found.
Ref<Frax_Naration> Frax_Naration::Inn() {
    if (!*inn) *inn = findComponent<Frax_Naration>();
    return *inn;
}

// Lets a narration asked for before start() find its manager too.
Ref<Frax_SoundManager> Frax_Naration::sound() {
    if (!soundManager) soundManager = Frax_SoundManager::Instance();
    return soundManager;
}

// Moves on even past the end: 0 plays Step2_1, 1 plays Step2_2, and later calls just log.
void Frax_Naration::Func_PlayNarationStep3() {
    if (num3 == 0) {
        sound()->VoicePlay("Step2_1");
    } else if (num3 == 1) {
        sound()->VoicePlay("Step2_2");
    } else {
        logInfo("Exit");
    }
    ++num3;
}

void Frax_Naration::Func_PlayNaration(Callback<> _action) {
    // The counter moves before the range checks, so a call past the end still raises it. Only a
    // missing clip puts it back, and the next call then tries the same number.
    const int number = num++;
    // A clip that is not there is an error, and the counter stays where it was.
    const auto missing = [this, number](const String& name) {
        if (sound()->hasClip(name)) return false;
        logError("Sound manager: no clip {0}", name);
        num = number;
        return true;
    };
    // `countedNarrations` is the one upper bound checked before the index, so it must not exceed
    // the size of `narrations`.
    if (const KitCopy& copy = KitCopy::current(); !copy.narrations.empty()) {
        logInfo("나레이션 재생 : " + toText(number));
        if (number < 0 || number >= copy.countedNarrations) return logInfo("Naration Exit");
        if (copy.narrationsCallBack && number == 4) logInfo("남중 설명 나레이션");
        if (missing(copy.narrations[number])) return;
        // Some lessons go on by their own clocks: their narration calls nobody back.
        return sound()->VoicePlay(copy.narrations[number], copy.narrationsCallBack ? _action : Callback<>());
    }
    if (RunningLesson::code() == "m212001056") {
        logInfo("나레이션 재생 : " + toText(number));
        // Numbers 0 to 7 play B-1 to B-8; the action is not passed on here.
        if (number < 8 && missing("B-" + toText(number + 1))) return;
        if (number < 8) return sound()->VoicePlay("B-" + toText(number + 1));
        return logInfo("Naration Exit");
    }
    if (number >= mainSequence.size()) return logInfo("Naration Exit");
    if (missing(mainSequence[number])) return;
    // The caller's action waits for the second clip. The counter has moved by one only, so the
    // next call plays 2-4-2 again, without an action.
    if (number == 0) {
        return sound()->VoicePlay(mainSequence[0],
                                  {this, [this, _action] { sound()->VoicePlay(mainSequence[1], _action); }});
    }
    sound()->VoicePlay(mainSequence[number]);
}

void Frax_Naration::Func_WrongNaration() { sound()->VoicePlay("2-4-14"); }

// The clip's name is the state followed by the property: "Solid" with number 0 gives SolidShape,
// with 5 SolidDist.
void Frax_Naration::guide(StringView state, int number, Callback<> action) {
    if (number < 0 || number >= guideProperties.size()) {
        logInfo(formatText("No guide narration {0}", number));
        // Whoever waits for the narration goes on.
        if (action) sound()->runAtNextStep(std::move(action));
        return;
    }
    sound()->VoicePlay(String(state) + guideProperties[number], std::move(action));
}

void Frax_Naration::Func_SoildNaration(int _narationNum, Callback<> _action) { guide("Solid", _narationNum, _action); }
void Frax_Naration::Func_LiquidNaration(int _narationNum, Callback<> _action) {
    guide("Liquid", _narationNum, _action);
}
void Frax_Naration::Func_AirNaration(int _narationNum, Callback<> _action) { guide("Air", _narationNum, _action); }

// Leaves the counter alone. The first filled source decides: `shotNarrations`, then `narrations`,
// then B-1 to B-16. Only the first passes the action on.
void Frax_Naration::Func_ShotNar(int _num, Callback<> _action) {
    logInfo("Naration Shot : " + toText(_num));
    if (const List<String>& shots = KitCopy::current().shotNarrations; !shots.empty()) {
        if (_num >= 0 && _num < shots.size() && !shots[_num].empty()) {
            return sound()->VoicePlay(shots[_num], std::move(_action));
        }
        return logInfo("Naration Exit");
    }
    if (const KitCopy& copy = KitCopy::current(); !copy.narrations.empty()) {
        // The whole list is open to a direct shot, also the entries beyond `countedNarrations`.
        if (_num >= 0 && _num < copy.narrations.size()) return sound()->VoicePlay(copy.narrations[_num]);
        return logInfo("Naration Exit");
    }
    if (_num >= 0 && _num < 16) return sound()->VoicePlay("B-" + toText(_num + 1));
    logInfo("Naration Exit");
}

// Adds one before reading: from 0, two calls of the tide guide play T1 and T2, and a third leaves
// `num` at 3. The start sequence would then be past its three clips, so the counter has to be set
// to 0 first. Past the end the action is dropped.
void Frax_Naration::onward(const List<String>& clips, Callback<> action) {
    const int number = ++num;
    if (number < 1 || number > clips.size()) return logInfo("Naration Exit");
    sound()->VoicePlay(clips[number - 1], std::move(action));
}

void Frax_Naration::Func_GuideTide(Callback<> _action) { onward({"T1", "T2"}, std::move(_action)); }
void Frax_Naration::Func_GuideTideStart(Callback<> _action) { onward({"T3", "T4", "Tide"}, std::move(_action)); }

void Frax_Naration::follow(int& counter, const List<String>& clips, Callback<> action, bool isReset, bool wraps) {
    // The reset comes before the skip check, so it takes effect even while narrations are
    // silenced; a silenced call does not move the counter.
    if (isReset) counter = 0;
    if (isSkip) return;
    const int number = counter++;
    if (number >= clips.size()) return;
    // With six clips, the sixth call has number 5 and sets the counter to 0, so the seventh plays
    // the first again. Without `wraps`, calls past the end stay silent until a reset.
    if (wraps && number + 1 == clips.size()) counter = 0;
    sound()->VoicePlay(clips[number], number == 0 ? Callback<>{} : std::move(action));
}

void Frax_Naration::Func_FollowYellowSea(Callback<> _action, bool _isReset) {
    follow(followYellowSea, {"B-0", "B-1", "B"}, std::move(_action), _isReset, false);
}
void Frax_Naration::Func_FollowKorea(Callback<> _action, bool _isReset) {
    follow(followKorea, {"C-1", "C-2", "C-3", "C-3-1", "C-4", "B"}, std::move(_action), _isReset, true);
}
void Frax_Naration::Func_FollowKuroshio(Callback<> _action, bool _isReset) {
    follow(followKuroshio, {"D-1"}, std::move(_action), _isReset, false);
}

void Frax_Naration::Button_NarationStop() { sound()->VoiceStop(); }

void Frax_Naration::update() {
    if (KitCopy::current().spaceStopsVoice && Input::keyDown(Key::Space)) sound()->voice->stop();
}

void Frax_Naration::Func_PlayOutro() {
    static const List<String> outro = {"A-14", "A-15", "A-16"};
    const int number = num_End++;
    // Reached only when `num_End` was set to 3 or more from outside, as the third clip resets it
    // below.
    if (number >= outro.size()) return;
    sound()->VoicePlay(outro[number]);
    if (num_End == outro.size()) num_End = 0;
}

void Frax_Naration::Func_PlayRotateEarth(int _num) {
    if (_num == 0) return sound()->VoicePlay("A-3");
    if (_num == 1) sound()->VoicePlay("A-4");
}

void Frax_Naration::Func_PlayZodiac(int _num) {
    logInfo("황도 나레이션 : " + toText(_num));
    if (_num == 0) return sound()->VoicePlay("A-5");
    if (_num == 1) sound()->VoicePlay("A-6");
}

void Frax_Naration::Func_PlayPlayerPosition(int _num, Callback<> _action) {
    if (_num == 0) return sound()->VoicePlay("B-1", _action);
    // Place 1 has two clips, and the action waits for the second. A number outside 0 to 2 plays
    // nothing and runs no action.
    if (_num == 1) return sound()->VoicePlay("B-2_2", {this, [this, _action] { sound()->VoicePlay("B-2", _action); }});
    if (_num == 2) sound()->VoicePlay("B-3", _action);
}

void Frax_Naration::Func_buttonClick() { Frax_SoundManager::Instance()->EffectPlayOneShot("Button"); }

}  // namespace vq::app::program_kit
