#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/engine.h"

namespace reference {

/// Which references a component needs set before it can start. Each class is started alone with its defaults, on an
/// object of its own in a world of its own, for one frame; the log then names each field that it used empty.
class StartChecks {
public:
    /// Starts every class that can be made, in worlds that read `contentFolder`.
    explicit StartChecks(const std::string& contentFolder);

    /// The fields that the class used empty or destroyed as it started; none for a class that cannot be made.
    const std::set<std::string>& NeededBy(const engine::ClassInfo& described) const;

private:
    static std::set<std::string> Start(const engine::ClassInfo& described, const std::string& contentFolder);

    std::map<const engine::ClassInfo*, std::set<std::string>> _needed;
};

}  // namespace reference
