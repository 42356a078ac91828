// Feeds the content loader: a scene given as text, and the same text as a template or data asset file.
// The input is one file, or two parted by a zero byte; the second is "@fuzz/b", which the first may name, or which may
// name "@fuzz/a" back. Anything but the engine's own error escaping the load is a fault. What loaded then runs for a
// few frames, since a value that loads well may still do harm when a component starts or steps; nothing at all may
// escape those.
#include "engine/scene/scenes.h"
#include "fuzz_world.h"

namespace {

constexpr int FramesRun = 3;

template <class Action>
void Refused(Action action) {
    try {
        action();
    } catch (const engine::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const size_t zero = input.find('\0');
    const std::string_view first = input.substr(0, zero);

    fuzz::FuzzWorld world;
    world.WriteContent("fuzz/a.json", first);
    if (zero != std::string_view::npos) world.WriteContent("fuzz/b.json", input.substr(zero + 1));
    Refused([&] { engine::Scenes::AddFromText(first); });
    Refused([&] { engine::Content::Load<engine::Object>("fuzz/a"); });
    Refused([&] { engine::Content::Load<engine::Object>("fuzz/b"); });
    for (int frame = 0; frame < FramesRun; ++frame) world.Step();
    return 0;
}
