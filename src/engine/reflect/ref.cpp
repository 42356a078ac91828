/*
 * Builds the error for using an empty or dead Ref, with the type's name in readable form.
 */
#include "engine/reflect/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/reflect/error.h"

namespace engine {

static_assert(std::is_trivially_copyable_v<Ref<Object>>, "a Ref is copied as plain bytes");

void ThrowMissingReference(const std::type_info& type, bool wasSet, const void* reference) {
    // The demangled name comes from malloc, hence std::free; it is null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    throw MissingReferenceError(wasSet ? "used a destroyed " + name : "used an empty reference to " + name, reference);
}

}  // namespace engine
