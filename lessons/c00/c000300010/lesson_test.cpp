#include "frameworks/video_sequence/sequence_test.h"

VQ_SEQUENCE_LESSON_TESTS(c000300010, "c000300010", "독도의 강치 이야기", "Intro_Kangchi.mp4", "Contents_Kangchi.mp4",
                         "Epilogue_Kangchi.mp4")
