#include "frameworks/event_graph/objects/groups.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::event_graph {

TEST(EventGroups, ABalanceOffersWhatCanChangeItAndCompletesAtItsMaximum) {
    Driver driver;
    driver.scene(R"(
- Plus: {active: false, EventObject: {eventRoot: ., others: ~}}
- Minus: {active: false, EventObject: {eventRoot: ., others: ~}}
- Prize: {active: false}
- Win: {use: call, calls: Prize.show}
- Count: {Text: {}, BalanceGroup: {eventGroups: [Plus, Minus], balanceText: ., max: 2, callBackComplete: Win, others: ~}})",
                 {"event_graph"});
    const auto balance = driver.get<BalanceGroup>();
    const auto offer = [&] {
        balance->DeactivatePointAll();
        balance->ActivateIsMaxOrMinus();
        driver.step();
        String shown = driver.get<Text>("Count")->text();
        for (const char* name : {"Plus", "Minus", "Prize"}) shown += driver.find(name)->active() ? name : "";
        return shown;
    };
    balance->OnMinus();
    EXPECT_EQ(offer(), "0Plus");
    balance->OnPlus();
    EXPECT_EQ(offer(), "1PlusMinus");
    balance->OnPlus();
    balance->OnPlus();
    EXPECT_EQ(offer(), "2Prize");
}

}  // namespace vq::app::event_graph
