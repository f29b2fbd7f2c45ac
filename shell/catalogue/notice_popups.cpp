/*
 * Keeps the notice texts and shows the one picked, and turns the pages of the introduction. The
 * constructor lists the three notices in the order that OnClickNotice counts them. It also reads
 * the support number, so a number set later does not reach a board that already exists.
 */
#include "shell/catalogue/notice_popups.h"

#include "engine/core/settings.h"

namespace vq::app {
namespace {

const Setting supportNumber("support_number", "", "The support telephone line that the notices name.");

constexpr const char* reworkNotice =
    "<b>6.0.99 버전으로 업데이트해 주세요.</b>\n\n"
    "• 화면 구성을 새롭게 바꾸었습니다. 달라진 사용 방법은 튜토리얼에서 볼 수 있습니다.\n"
    "• 업데이트할 때 스토어로 연결되는 주소를 바로잡았습니다.\n"
    "• 일부 기기에서 앱이 시작되지 않던 오류를 고쳤습니다.\n\n"
    "써 보신 소감을 스토어 리뷰로 남겨 주시면 더 좋은 콘텐츠를 만드는 데 큰 힘이 됩니다.";

constexpr const char* interimNotice =
    "<b>6.0.85 버전 안내</b>\n\n"
    "6.0.85 버전은 화면 구성을 개편하는 동안 제공하는 임시 버전입니다. 일부 메뉴의 위치와 모양이 바뀔 수 있습니다.\n\n"
    "정식 서비스는 6월에 시작합니다. 더 편리한 모습으로 찾아뵙겠습니다. 기다려 주셔서 고맙습니다.";

constexpr const char* compatibilityNotice =
    "<b>6.0.131 버전이 나왔습니다.</b>\n\n"
    "플랫폼 정책이 바뀌면서 생긴 호환성 문제를 고쳤습니다.\n"
    "• 그래픽이 바르게 보이지 않던 문제\n"
    "• 앱이 실행되지 않던 문제\n"
    "• 자이로 센서가 동작하지 않던 문제\n\n"
    "앞으로 콘텐츠별 업데이트를 더 쉽게 만들고, 최신 기술로 만든 새 앱을 선보일 예정입니다.\n\n"
    "최신 버전으로 업데이트해 주세요. 그래도 문제가 있으면 고객 지원 전화{0}로 알려 주세요.";

}  // namespace

Common_NoticePop::Common_NoticePop() {
    // The brackets belong to the number, so an empty setting leaves no "()" in the notice. With
    // 1234-5678 the text has "(1234-5678)" in place of {0}.
    const String number = supportNumber.text().empty() ? "" : "(" + supportNumber.text() + ")";
    noticeMessages = {reworkNotice, interimNotice, formatText(compatibilityNotice, number)};
}

void Common_NoticePop::OnClickNotice(int index) {
    findNode("NoticeMessageText")->get<Text>()->setText(noticeMessages[index]);
}

void Common_IntroPop::showPage(int page) {
    ShellPanel::set(m_IntroSubPanel1, page == 1);
    ShellPanel::set(m_IntroSubPanel2, page == 2);
}

}  // namespace vq::app
