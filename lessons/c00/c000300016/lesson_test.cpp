#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300016, "제주 만장굴 용암동굴", "c000300016_manjanggul")
