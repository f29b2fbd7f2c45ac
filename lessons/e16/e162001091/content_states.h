/*
 * Lists the states of a fire-fighting lesson, from the introduction through four burning rooms to
 * the result, hands them to the lesson's main class as a template argument, and keeps the Korean
 * texts shown along the way.
 */
#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e162001091 {

using namespace state_lesson;

enum class ContentStates {
    INTRO,
    MARKER,
    MISSION_START,
    MISSION_LIVING_ROOM,
    MISSION_KITCHEN,
    MISSION_MY_ROOM,
    MISSION_MAIN_ROOM,
    MISSION_RESULT
};

class Main : public MainOf<ContentStates> {
    VQ_EXPOSE(Main)
};

/// The texts of the popups and of the failure screens.
struct PopUpText {
    static inline const String NA_LIVING_ROOM = "거실에 책이 타고 있어요.";
    static inline const String NA_KITCHEN = "식용유가 흐른 자리에 불이 옮겨 붙었어요.";
    static inline const String NA_MY_ROOM = "프라모델에 사용한 애너멜에 불이 달라 붙었어요.";
    static inline const String NA_MAIN_ROOM = "누전으로 인해 화재가 났어요.";
    // Comes after the breaker, which only cuts the power: the outlet's fire still burns and needs
    // an extinguisher.
    static inline const String NA_MAIN_ROOM_LIGHT_OFF = "전기를 차단했어요.\n전기 콘센트의 화재를 진압해보세요.";
    // Three lines, split by \n: the fire's class, what burns, and the means that work, here water.
    static inline const String NA_FAIL_LIVING_ROOM = "일반 화재(A급)\n나무, 종이, 천 및 기타 고체가연물\n물";
    static inline const String NA_FAIL_KITCHEN = "주방 화재(K급)\n식용유, 지방, 식용유가 묻은 조리기구\nK급 소화기";
    static inline const String NA_FAIL_MY_ROOM =
        "유류 화재(B급)\n기름, 휘발유, 알코올, 페인트, 락커 등 인화성액체\n젖은 모포, 이산화탄소 소화기";
    static inline const String NA_FAIL_MAIN_ROOM =
        "전기 화재(C급)\n전기난로, 전기매트, 콘센트, 인덕션 등\n누전차단기 작동, ABC 소화기, 이산화탄소 소화기";
};

}  // namespace vq::app::e162001091
