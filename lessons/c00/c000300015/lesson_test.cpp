#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300015, "경주 불국사", "c000300015_bulguksa")
