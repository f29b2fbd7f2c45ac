#include "engine/scene/world.h"
#include "tools/bench/bench.h"

namespace vq {
namespace {

constexpr int objectCount = 10'000;
constexpr int rounds = 2'000;

class Counter : public Component {
    void update() override { ++count_; }

    int count_ = 0;
};

struct Stepped {
    virtual ~Stepped() = default;
    virtual void step() = 0;
};

/// Two kinds exist, so that the compiler cannot turn the virtual call into a direct one.
template <int amount>
struct PlainCounter : Stepped {
    void step() override { count += amount; }

    int count = 0;
};

const Benchmark update("update", [](const List<String>& arguments) {
    std::vector<std::unique_ptr<Stepped>> objects;
    for (int index = 0; index < objectCount; ++index) {
        objects.emplace_back(arguments.empty() ? static_cast<Stepped*>(new PlainCounter<1>) : new PlainCounter<2>);
    }
    for (int index = 0; index < objectCount; ++index) Node::create("Counter")->add<Counter>();

    const double frame = Benchmark::medianMilliseconds(rounds, [] { World::runFrame(); });
    // The loop starts on a fetch line, as the frame's walk does, so that where the program's layout puts it does not
    // change its time.
    const double loop = Benchmark::medianMilliseconds(rounds, [&] {
        [[clang::code_align(64)]] for (const auto& object : objects)
            object->step();
    });
    Benchmark::report("a frame of 10,000 components", frame, "10,000 virtual calls", loop);
});

}  // namespace
}  // namespace vq
