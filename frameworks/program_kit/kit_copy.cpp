/*
 * Keeps the differences between lessons as data, so that the shared components ask for a setting
 * instead of testing lesson codes for it. The running lesson's code picks one entry from a fixed
 * table, and a lesson without an entry gets a plain one.
 */
#include "frameworks/program_kit/kit_copy.h"

namespace vq::app::program_kit {

const KitCopy& KitCopy::current() {
    // The table is built on the first call and stays for the whole run, so callers may hold the
    // returned reference, even across the waits of a routine. Entries name only what differs;
    // fields left out take the defaults of the struct. The fields of an entry must follow the
    // order of their declaration. For example, the entry with a button gap of 0.1 makes three
    // buttons start growing at about 0, 0.1 and 0.2 seconds.
    static const List<KitCopy> copies = {
        {.code = "m211001051",
         .keepsScreenOn = true,
         .logsDuplicates = false,
         .volumesPush = false,
         .clipFolders = {"Audio_Elastic/BGM", "Audio_Elastic/Effect", "Audio_Elastic/Voice"},
         .oneShotReplaces = true,
         .fixedDucking = 0.1f,
         .loadingScene = "m211001051_#00.Loading",
         .loadsAtOnce = true},
        {.code = "m212001054", .keepsVoiceAction = false, .loadingScene = "m212001054_00.Loading"},
        {.code = "m212001056", .volumesPush = false, .setsVolumesAtStart = false},
        {.code = "m221001057",
         .volumesPush = false,
         .keepsVoiceAction = false,
         .narrations = {"Narration_01", "T1", "T2", "Narration_04", "Narration_05", "Narration_06", "T3", "T4", "T5"},
         .countedNarrations = 8},
        {.code = "m221001058",
         .duplicateLog = "{0}",
         .narrations = {"A-1", "A-2", "A-8", "star", "Z-1", "Z-2", "AB-1", "A-11", "A-12", "AnswerAdd", "A-13", "A-14",
                        "A-15", "A-16"},
         .countedNarrations = 14,
         .narrationsCallBack = true,
         .spaceStopsVoice = true,
         .buttonShowScale = 0.5f,
         .buttonGap = 0.1f,
         .loadingScene = "m221001058_Loading",
         .changeLoadingScene = "#00.Loading",
         .playScene = "m221001058_Play",
         .choiceTakesOnePress = true},
        {.code = "m222001063",
         .duplicateLog = "Destroy : {1}",
         .narrations = {"A-1", "A-2"},
         .countedNarrations = 2,
         .narrationsCallBack = true,
         .spaceStopsVoice = true,
         .shotNarrations = {"", "", "", "", "", "", "T6", "T7", "T8", "T9", "T10", "T11"},
         .gazeClicksButtons = true,
         .fadeHidesImage = true,
         .loadingScene = "m222001063_Loading",
         .choiceLeadsToMenu = true,
         .logsPackageFolder = true},
        {.code = "m222001064",
         .managersPerScene = true,
         .volumesPush = false,
         .narrations = {"voice1", "voice2", "A-3", "A-4", "A-5", "A-6", "A-7", "A-8"},
         .countedNarrations = 8,
         .shotNarrations = {"voice1", "voice2", "A-3", "A-4", "A-5", "A-6", "A-7", "A-8", "A-9"},
         .loadingScene = "#00.Loading"},
    };
    static const KitCopy plain{.loadingScene = "Loading"};
    for (const KitCopy& copy : copies) {
        // The code is asked for on each call, so the result follows a change of lesson, while a
        // reference taken earlier still points to the old lesson's entry. With two entries of the
        // same code, the first would win.
        if (copy.code == RunningLesson::code()) return copy;
    }
    return plain;
}

}  // namespace vq::app::program_kit
