#pragma once

#include <map>

#include "engine/canvas/image.h"
#include "engine/reflect/per_world.h"

namespace vantric {

/// Draws interface images in grey with one shared material, and gives them back the material they had.
class UIGrayManager {
public:
    /// The shared grey material; none, with a logged "null", while its shader cannot be found.
    static engine::Ref<engine::Material> GetGrayMat();

    /// Greys the image without remembering what it wore.
    static void SetUIGray(engine::Ref<engine::Image> image);
    static void SetUIGray(engine::Ref<engine::RawImage> image);
    /// Gives the image the interface's own material.
    static void Recovery(engine::Ref<engine::Image> image);
    static void Recovery(engine::Ref<engine::RawImage> image);
    /// Remembers the image's material, unless it is remembered already, and greys it.
    static void SetGray(engine::Ref<engine::Image> image);
    static void SetGray(engine::Ref<engine::RawImage> image);
    /// Puts back the remembered material, or the interface's own when none is remembered.
    static void GrayRecovery(engine::Ref<engine::Image> image);
    static void GrayRecovery(engine::Ref<engine::RawImage> image);

private:
    using Remembered = std::map<engine::Ref<engine::Graphic>, engine::Ref<engine::Material>>;

    static void Grey(engine::Graphic& graphic);
    static void Remember(Remembered& materials, engine::Graphic& graphic);
    static void Restore(Remembered& materials, engine::Graphic& graphic);

    static inline engine::Ref<engine::Material> _grayMaterial;
    static inline engine::PerWorld<Remembered> _imageMaterials;
    static inline engine::PerWorld<Remembered> _rawImageMaterials;
};

/// Lets scene wiring grey images and restore them.
class UIGrayMethod : public engine::Component {
public:
    void SetImageGray(engine::Ref<engine::Image> image) { UIGrayManager::SetGray(image); }
    void SetImageGray(engine::Ref<engine::RawImage> image) { UIGrayManager::SetGray(image); }
    void RecoveryImageGray(engine::Ref<engine::Image> image) { UIGrayManager::GrayRecovery(image); }
    void RecoveryImageGray(engine::Ref<engine::RawImage> image) { UIGrayManager::GrayRecovery(image); }

    ENGINE_CLASS(UIGrayMethod, engine::Component)
};

}  // namespace vantric
