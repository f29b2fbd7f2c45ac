#include "frameworks/lobby_videos/video_lesson_test.h"
#include "tools/drive/legibility.h"

VQ_VIDEO_LESSON_TESTS(c000300024, "고창 고인돌 유적", "c000300024_dolmen")

namespace vq {

// The catalogue's pictures of the table dolmen and of the go-board dolmen are drawn by the lesson, whole inside the
// card and with the card's words on its tag, where one and the same lone rock stood for both.
TEST(c000300024, DrawsItsTwoKindsOfDolmenInItsPreviews) {
    Driver driver;
    driver.launch("c000300024");
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/c000300024");
    ASSERT_EQ(previews.size(), 3);
    for (const auto& [index, words] :
         std::vector<std::pair<int, String>>{{0, "탁자식 고인돌"}, {1, "바둑판식 고인돌"}}) {
        const Texture& preview = *previews[index];
        SCOPED_TRACE(words);
        EXPECT_EQ(preview.emoji, "");
        ASSERT_FALSE(preview.draw.empty());
        const PictureStandIn drawing{.color = preview.color, .size = preview.size, .draw = preview.draw};
        const Vec2 size = drawing.paintedSize();
        for (const Figure& figure : drawing.draw) {
            const List<float>& rect = figure.rect;
            if (!rect.empty()) {
                EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= size.x && rect[1] + rect[3] <= size.y);
            }
            for (const List<float>* points : {&figure.polygon, &figure.line}) {
                for (int at = 0; at + 1 < points->size(); at += 2) {
                    EXPECT_TRUE((*points)[at] >= 0 && (*points)[at] <= size.x && (*points)[at + 1] >= 0 &&
                                (*points)[at + 1] <= size.y);
                }
            }
            if (!figure.circle.empty()) {
                const List<float>& circle = figure.circle;
                EXPECT_TRUE(circle[0] >= circle[2] && circle[0] + circle[2] <= size.x &&
                            circle[1] >= circle[circle.size() - 1] && circle[1] + circle[circle.size() - 1] <= size.y);
            }
        }
        const auto texts = paintedTexts(drawing);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].first, words);
        const Rect ink = texts[0].second;
        EXPECT_TRUE(ink.x > 30 && ink.x + ink.width < 610 && ink.y > size.y - 452 && ink.y + ink.height < size.y - 352)
            << "on the tag";
    }
}

}  // namespace vq
