#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace reference {

/// The defaults that the reference shows, read from new instances as the content reader makes them: a component on
/// an object of its own, a data asset or record alone, a struct from an empty record. A reference that the loader
/// fills with the holder's own is shown as ".". Needs a world that reads the project's content, for the layer names.
class Defaults {
public:
    /// The field's default as JSON. For a class that cannot be made alone, the value that every class based on it
    /// gives, if they agree. Empty when there is none to show.
    const std::string& Of(const engine::ClassInfo& described, const engine::Member& field);

    /// Writes the defaults of every class, as shown, into a new instance through the content reader, and tells what
    /// does not read back as it was: one line each.
    std::vector<std::string> Check();

private:
    /// JSON by field name.
    using Fields = std::map<std::string, std::string, std::less<>>;

    /// A new instance of a class that can be made.
    struct Instance {
        Fields Made;
        Fields Shown;
        /// Why none could be made; empty when it was.
        std::string Failure;
    };

    const Instance& ShownOf(const engine::ClassInfo& described);
    std::string AgreedOf(const engine::ClassInfo& described, const engine::Member& field);
    std::vector<std::string> Check(const engine::ClassInfo& described);

    std::map<const engine::ClassInfo*, Instance> _instances;
    std::map<std::pair<const engine::ClassInfo*, const engine::Member*>, std::string> _agreed;
};

/// The fields that files write, without events and class-level ones.
std::vector<const engine::Member*> FileFieldsOf(const engine::ClassInfo& described);

}  // namespace reference
