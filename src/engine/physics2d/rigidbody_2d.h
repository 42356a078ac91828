#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace engine {

struct Body2D;

/// Who moves a 2D body: the simulation, code alone, or nobody.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
ENGINE_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static)

/// A body in the x-y plane, with the 2D colliders on and below it. A kinematic one is moved by code alone, its
/// transform is its pose, and it pushes dynamic bodies out of its way. Contacts and triggers need a dynamic body on one
/// side.
class Rigidbody2D : public BuiltInComponent {
public:
    float GravityScale = 1;

    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// Units a second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);

    /// In the x-y plane; the transform's z stays.
    Vector2 Position() const { return GetTransform().Position().XY(); }
    void SetPosition(Vector2 position);
    /// Takes the body there: the transform is its pose.
    void MovePosition(Vector2 position) { SetPosition(position); }
    /// Degrees anticlockwise about the world's Z axis, in [0, 360).
    float Rotation() const { return GetTransform().Euler().z; }
    void MoveRotation(float degrees);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend struct Body2D;
    friend struct Fixture2D;

    RigidbodyType2D _bodyType = RigidbodyType2D::Kinematic;
    float _mass = 1;
    Vector2 _startVelocity;
    std::unique_ptr<Body2D> _body;

    ENGINE_CLASS(Rigidbody2D, BuiltInComponent)
};

}  // namespace engine
