#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300019, "순천만 갯벌과 갈대밭", "c000300019_suncheonman")
