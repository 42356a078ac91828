/*
 * Keeps a body's settings and passes velocity on to its Box2D body, which exists only while the
 * component is enabled. Type, mass and pose are merely stored, here or in the transform; Body2D
 * picks them up in the next physics step.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include "engine/physics2d/internal/physics2d_world.h"

namespace engine {

ENGINE_DESCRIBE(Rigidbody2D, GravityScale, ENGINE_STORED(BodyType, _bodyType), ENGINE_STORED(Mass, _mass),
                ENGINE_STORED(Velocity, _startVelocity), Position, MovePosition, Rotation, MoveRotation)

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
}

void Rigidbody2D::SetMass(float mass) {
    // Keeps the mass above zero: SetMass(0) stores 1e-6.
    _mass = std::max(mass, 1e-6f);
}

Vector2 Rigidbody2D::Velocity() const {
    // Without a body this is the velocity that the next enabling starts with.
    if (!_body) return _startVelocity;
    const b2Vec2 velocity = _body->Solid->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!_body) {
        _startVelocity = velocity;
        return;
    }
    _body->Solid->SetLinearVelocity({velocity.x, velocity.y});
    _body->Solid->SetAwake(true);
}

void Rigidbody2D::SetPosition(Vector2 position) {
    GetTransform().SetPosition(ToVector3(position, GetTransform().Position().z));
}

void Rigidbody2D::MoveRotation(float degrees) {
    GetTransform().SetEuler(GetTransform().Euler().WithZ(degrees));
}

void Rigidbody2D::WhenEnabled() {
    _body = std::make_unique<Body2D>(GetSystem<Physics2DWorld>(), *this);
}

void Rigidbody2D::WhenDisabled() {
    _body.reset();
}

}  // namespace engine
