#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300023, "해인사 장경판전", "c000300023_janggyeong")
