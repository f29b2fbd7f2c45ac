#pragma once

#include "frameworks/state_lesson/state_lesson.h"

namespace vq::app::e161001090 {

using namespace state_lesson;

enum class ContentStates {
    INTRO,
    MARKER,
    MUGUNGHWA_INTRO,
    MUGUNGHWA_AROUND,
    MUGUNGHWA_STRUCTURE,
    MUGUNGHWA_W_SUL,
    MUGUNGHWA_PETAL,
    MUGUNGHWA_M_SUL,
    MUGUNGHWA_F_SUPPORT,
    APPLE_INTRO,
    APPLE_AROUND,
    APPLE_STRUCTURE,
    APPLE_W_SUL,
    APPLE_PETAL,
    APPLE_M_SUL,
    APPLE_F_SUPPORT,
    LOOFAH_INTRO,
    LOOFAH_AROUND,
    LOOFAH_STRUCTURE,
    LOOFAH_W_SUL,
    LOOFAH_PETAL,
    LOOFAH_M_SUL,
    LOOFAH_F_SUPPORT,
    TULIP_INTRO,
    TULIP_AROUND,
    TULIP_STRUCTURE,
    TULIP_W_SUL,
    TULIP_PETAL,
    TULIP_M_SUL
};

/// The four flowers, in the order of their states.
enum class Flower { Mugunghwa, Apple, Loofah, Tulip };

/// What a flower's state does; within a flower the states follow this order.
enum class Role { INTRO, AROUND, STRUCTURE, W_SUL, PETAL, M_SUL, F_SUPPORT };

constexpr ContentStates firstStateOf(Flower flower) {
    constexpr ContentStates firsts[] = {ContentStates::MUGUNGHWA_INTRO, ContentStates::APPLE_INTRO,
                                        ContentStates::LOOFAH_INTRO, ContentStates::TULIP_INTRO};
    return firsts[int(flower)];
}

constexpr ContentStates stateOf(Flower flower, Role role) {
    return ContentStates(int(firstStateOf(flower)) + int(role));
}

/// The flower and role of a flower's state; none for the title and the marker search.
std::optional<std::pair<Flower, Role>> flowerRoleOf(ContentStates state);

class Main : public MainOf<ContentStates> {
public:
    bool IsCameraPositionFix = false;  ///< kept for the scene; the lesson does not read it

protected:
    void wake() override;

private:
    VQ_EXPOSE(Main, IsCameraPositionFix)
};

}  // namespace vq::app::e161001090
