#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300020, "설악산 울산바위", "c000300020_ulsanbawi")
