#include "engine/scene/scene_event.h"

namespace test {

/// A type whose codec says that it is no event.
struct Plain {};

}  // namespace test

template <>
struct engine::Codec<test::Plain> {
    static constexpr TypeKind Kind = TypeKind::Number;
    static constexpr bool IsEvent = false;
};

namespace test {
namespace {

// A type is an event when its codec says so, not when its codec merely mentions it.
static_assert(engine::detail::IsEventCodec<engine::SceneEvent<int>>);
static_assert(!engine::detail::IsEventCodec<Plain>);
static_assert(!engine::detail::IsEventCodec<float>);

}  // namespace
}  // namespace test
