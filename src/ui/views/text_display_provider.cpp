/*
 * Describes the text providers to the engine; their calls simply pass text to a label.
 */
#include "ui/views/text_display_provider.h"

namespace vantric {

ENGINE_DESCRIBE(TextDisplayProvider, SetText)
ENGINE_DESCRIBE(TextDisplayProviderMesh, ENGINE_OWN_OR_CHILD(TextComponent))
ENGINE_DESCRIBE(TextDisplayProviderLegacy, ENGINE_OWN_OR_CHILD(TextComponent))

}  // namespace vantric
