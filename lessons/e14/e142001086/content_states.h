/*
 * Names the lesson's four states and holds the Korean instructions for its shadow play and its
 * quiz.
 */
#pragma once

#include "frameworks/state_lesson/shadow_quiz.h"
#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e142001086 {

using namespace state_lesson;

enum class ContentStates { INTRO, MENU, MISSION_1, MISSION_2 };

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

struct MissionDes {
    static inline const String Mission_1 = "스크린, 손, 손전등 마커를 인식하여\n그림자 놀이를 해봅시다.";
    // Takes over from Mission_1 once the hand card lies between flashlight and screen.
    static inline const String Mission_1_Animation = "여러 가지 손 모양의 마커를 손과 손전등 사이에 놓아 보세요";
    static inline const String Mission_2 =
        "스크린 마커에 있는 그림자는 어떤 물체의 그림자일까요?\n마커를 인식하여 정답을 맞춰보세요.";
};

}  // namespace vq::app::e142001086
