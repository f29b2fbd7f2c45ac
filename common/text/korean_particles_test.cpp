/*
 * Checks withParticle against a table of words, each with one form of a particle and the text
 * expected back. The given form is often the wrong one, so the choice has to come from the word's
 * ending.
 */
#include "common/text/korean_particles.h"

#include <gtest/gtest.h>

namespace vq::app {

TEST(KoreanParticles, FollowTheWordsLastSound) {
    // A final ㄹ counts as a consonant except before 로: 물 takes 과, but 서울 takes 로.
    const struct {
        const char *word, *particle, *expected;
    } cases[] = {
        {"디딜방아", "을", "디딜방아를"},
        {"맷돌", "를", "맷돌을"},
        {"학교", "은", "학교는"},
        {"우체국", "는", "우체국은"},
        {"소방서", "이", "소방서가"},
        {"경찰서", "가", "경찰서가"},
        {"산", "가", "산이"},
        {"바다", "과", "바다와"},
        {"물", "와", "물과"},
        {"서울", "으로", "서울로"},
        {"부산", "로", "부산으로"},
        {"학교", "(으)로", "학교로"},
        {"3", "을", "3을"},
        {"2", "을", "2를"},
        {"7", "으로", "7로"},
        {"DMZ", "은", "DMZ는"},
        {"URL", "으로", "URL로"},
        {"웅진(공주)", "을", "웅진(공주)을"},
        {"\"장작\"", "이", "\"장작\"이"},
        {"🪵", "을", "🪵을(를)"},
        {"", "은", "은(는)"},
        {"ㄱ", "와", "ㄱ과"},
        {"나무", "에서", "나무에서"},
    };
    for (const auto& [word, particle, expected] : cases) {
        EXPECT_EQ(withParticle(word, particle), expected) << word << " + " << particle;
    }
}

}  // namespace vq::app
