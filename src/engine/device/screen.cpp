#include "engine/device/screen.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// The screen's size in pixels, as the window or a test last set it.
struct ScreenState : System {
    Vector2Int Size = World::Current().Options().ScreenSize;
};

}  // namespace

Vector2Int Screen::Size() {
    return GetSystem<ScreenState>().Size;
}

void Screen::Resize(Vector2Int size) {
    GetSystem<ScreenState>().Size = {std::max(size.x, 1), std::max(size.y, 1)};
}

}  // namespace engine
