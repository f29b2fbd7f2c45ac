#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300018, "창덕궁 후원", "c000300018_huwon")
