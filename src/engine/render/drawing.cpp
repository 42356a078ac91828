#include "engine/render/drawing.h"

#include "engine/render/internal/stage.h"

namespace engine {

void Drawing::AddOverlay(Overlay& overlay) {
    GetSystem<Stage>().Overlays.push_back(&overlay);
}

void Drawing::RemoveOverlay(Overlay& overlay) {
    if (Stage* stage = World::SystemIfMade<Stage>) std::erase(stage->Overlays, &overlay);
}

void Drawing::DrawToWindow() {}
void Drawing::ReleaseWindow() {}

}  // namespace engine
