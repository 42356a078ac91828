#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A character, and what the tags around it say.
struct StyledCharacter {
    char32_t Code = 0;
    float Size = 0;
    /// Empty outside every colour tag.
    std::optional<Color> TagColor;
};

/// Decodes UTF-8, where each invalid byte becomes a replacement character. What only resembles a tag stays text.
/// Stops after `mostCharacters`, and answers whether it read the whole text.
bool ReadStyledText(std::string_view text, float fontSize, bool readsTags, size_t mostCharacters,
                    std::vector<StyledCharacter>& characters);

}  // namespace engine
