#include "frameworks/program_kit/kit_copy.h"

namespace vq::app::program_kit {

const KitCopy& KitCopy::current() {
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
    };
    static const KitCopy plain{.loadingScene = "Loading"};
    for (const KitCopy& copy : copies) {
        if (copy.code == RunningLesson::code()) return copy;
    }
    return plain;
}

}  // namespace vq::app::program_kit
