/*
 * Mirrors enabled bodies and colliders into a Box2D world, steps it, and tells game components
 * which colliders began or ended touching. Within a step, transforms and settings flow into the
 * bodies, pieces are rebuilt where needed, masses are set, Box2D steps, and poses flow back into
 * the transforms. The contact callbacks count touching pieces for each pair of colliders and queue
 * reports; game code hears of them after the library's step, when bodies and fixtures may be
 * created and destroyed again. Box2D objects point back at their Body2D or Fixture2D through user
 * data, so those must stay at one address.
 */
#include "engine/physics2d/internal/physics2d_world.h"

#include "engine/math/polygon.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Shorter edges are welded by Box2D, and leave no polygon.
constexpr float ShortestEdge = 0.01f;

b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}

Vector2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// The pose of a transform in the x-y plane: its position and its turn about Z, in radians.
std::pair<Vector2, float> PlanarPose(const Transform& transform) {
    return {transform.Position().XY(), transform.Euler().z * DegreesToRadians};
}

// Undoes the frame's position and turn but not its scale, since a Box2D body has none. With a
// frame at (1, 0) turned by 90 degrees, the world point (1, 2) becomes (2, 0).
Vector2 IntoFrame(Vector2 world, const Transform& frame) {
    const auto [origin, angle] = PlanarPose(frame);
    const Vector2 d = world - origin;
    const float c = std::cos(-angle);
    const float s = std::sin(-angle);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

bool IsUsable(const std::vector<Vector2>& piece) {
    if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < piece.size(); ++i) {
        if (Distance(piece[i], piece[(i + 1) % piece.size()]) < ShortestEdge) return false;
    }
    // Edges may be long enough and the corners still lie almost in a line: a triangle 1 wide and
    // 0.0001 high has an area of 0.00005, below the limit of 0.0001.
    return std::abs(SignedArea(piece)) > ShortestEdge * ShortestEdge;
}

Fixture2D& OwnerOf(b2Fixture& piece) {
    return *reinterpret_cast<Fixture2D*>(piece.GetUserData().pointer);
}

/// Pieces worked out anew from a moving transform differ in their last digits.
bool IsSameShape(const std::vector<std::vector<Vector2>>& a, const std::vector<std::vector<Vector2>>& b) {
    constexpr float Tolerance = 1e-4f;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (size_t j = 0; j < a[i].size(); ++j) {
            if (Distance(a[i][j], b[i][j]) > Tolerance) return false;
        }
    }
    return true;
}

/// A body of a Rigidbody2D works its mass out anew before the next step; a still body weighs nothing.
void NoteShapesChanged(b2Body& body) {
    if (auto* owner = reinterpret_cast<Body2D*>(body.GetUserData().pointer)) owner->NoteShapesChanged();
}

bool IsPresent(const Ref<Collider2D>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

}  // namespace

Body2D::Body2D(Physics2DWorld& world, Rigidbody2D& owner) : World(world), Owner(&owner) {
    b2BodyDef definition;
    const auto [position, angle] = PlanarPose(owner.GetTransform());
    definition.position = ToBox2D(position);
    definition.angle = angle;
    definition.linearVelocity = ToBox2D(owner._startVelocity);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    Solid = world.Box2D().CreateBody(&definition);
    _writtenPosition = position;
    _writtenAngle = angle;
    world.Add(*this);
    // With zero seconds no velocity is derived, which would divide by zero. The pose was just
    // noted as written, so this call sets the type and the gravity scale alone; the start velocity
    // stays for a body that is not static.
    CatchUp(0);
}

Body2D::~Body2D() {
    World.Remove(*this);
    // Destroying the body frees its pieces too, so each collider must forget its pointers first. A
    // collider with several pieces is called once for each; the calls after the first find no body
    // and return.
    for (b2Fixture* piece = Solid->GetFixtureList(); piece; piece = piece->GetNext()) OwnerOf(*piece).LoseBody(*Solid);
    World.Box2D().DestroyBody(Solid);
}

void Body2D::CatchUp(float seconds) {
    static constexpr b2BodyType Types[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    const b2BodyType type = Types[static_cast<int>(Owner->_bodyType)];
    if (Solid->GetType() != type) {
        Solid->SetType(type);
        _isMassStale = true;
    }
    Solid->SetGravityScale(Owner->GravityScale);

    const auto [position, angle] = PlanarPose(Owner->GetTransform());
    // Compared with the pose last read from or written to the transform, not with the simulated
    // one, so that only a change made from outside counts as a move.
    const bool isMoved = position != _writtenPosition || angle != _writtenAngle;
    // The body gets the velocity that covers the distance in this one step: from x = 0 to x = 1 in
    // 0.02 seconds makes 50 units a second.
    if (type == b2_kinematicBody && seconds > 0) {
        // It gets there in the step, and carries what it touches.
        Solid->SetLinearVelocity(ToBox2D((position - FromBox2D(Solid->GetPosition())) / seconds));
        // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes a
        // turn of +20.
        float turn = std::remainder(angle - Solid->GetAngle(), 2 * Pi);
        Solid->SetAngularVelocity(turn / seconds);
    } else if (isMoved) {
        Solid->SetTransform(ToBox2D(position), angle);
        Solid->SetAwake(true);
    }
    _writtenPosition = position;
    _writtenAngle = angle;
}

void Body2D::ApplyMass() {
    if (std::exchange(_isMassStale, false)) WorkOutMass();
    // A body without usable pieces has no mass, and the ratio below would divide by zero.
    if (Solid->GetType() != b2_dynamicBody || Solid->GetMass() <= 0) return;
    if (std::abs(Solid->GetMass() - Owner->_mass) <= 1e-6f) return;
    b2MassData mass;
    Solid->GetMassData(&mass);
    // At density 1 the mass equals the area, and the inertia scales with it. A box of 2 by 3
    // weighs 6 with an inertia of 6.5 about its centre; an owner's mass of 3 halves both.
    mass.I *= Owner->_mass / mass.mass;
    mass.mass = Owner->_mass;
    Solid->SetMassData(&mass);
}

void Body2D::WorkOutMass() {
    // The pieces weigh only here, so that the library does not work the mass out anew for each piece built or
    // destroyed, with all the others.
    for (b2Fixture* piece = Solid->GetFixtureList(); piece; piece = piece->GetNext()) piece->SetDensity(1);
    Solid->ResetMassData();
    for (b2Fixture* piece = Solid->GetFixtureList(); piece; piece = piece->GetNext()) piece->SetDensity(0);
}

void Body2D::WriteTransform() {
    if (Solid->GetType() == b2_kinematicBody) {
        // Puts the body exactly on the pose it was sent to, so that rounding in the step does not
        // add up. The transform is left alone, as it leads here.
        Solid->SetTransform(ToBox2D(_writtenPosition), _writtenAngle);
        return;
    }
    if (Solid->GetType() != b2_dynamicBody || !Solid->IsAwake()) return;
    Transform& transform = Owner->GetTransform();
    const Vector2 position = FromBox2D(Solid->GetPosition());
    transform.SetPosition({position.x, position.y, transform.Position().z});
    transform.SetEuler(transform.Euler().WithZ(Solid->GetAngle() * RadiansToDegrees));
    // Read back rather than copied from the body: the trip through Euler angles may round or wrap
    // the angle, and the next CatchUp would take the difference for a move by the game.
    std::tie(_writtenPosition, _writtenAngle) = PlanarPose(transform);
}

Fixture2D::Fixture2D(Physics2DWorld& world, Collider2D& owner) : World(world), Owner(&owner) {
    world.Add(*this);
}

Fixture2D::~Fixture2D() {
    // Comes before the pieces go. Box2D calls EndContact for touching pieces it destroys, and with
    // the pairs already erased that call finds nothing to report.
    World.Remove(*this);
    DropPieces();
    if (_stillBody) World.Box2D().DestroyBody(_stillBody);
}

std::vector<std::vector<Vector2>> Fixture2D::PiecesInFrame(const Transform& frame) {
    const Transform& own = Owner->GetTransform();
    // Shape versions start at 1 and this one at 0, so the first call fills the cache.
    if (_localVersion != Owner->ShapeVersion()) {
        // Cutting an outline into triangles is worth doing once for each shape.
        _localPieces = Owner->ConvexPieces();
        _localVersion = Owner->ShapeVersion();
    }
    std::vector<std::vector<Vector2>> pieces = _localPieces;
    for (auto& piece : pieces) {
        for (Vector2& point : piece) point = IntoFrame(own.TransformPoint({point.x, point.y, 0}).XY(), frame);
        // A mirrored scale, such as -1 in x alone, turns an anticlockwise outline clockwise.
        if (SignedArea(piece) < 0) std::ranges::reverse(piece);
    }
    if (Owner->CircleRadius() > 0) {
        const Vector2 center = own.TransformPoint({Owner->Offset().x, Owner->Offset().y, 0}).XY();
        // A piece of one point stands for a circle; Build tells it from a polygon by that.
        pieces.push_back({IntoFrame(center, frame)});
    }
    return pieces;
}

void Fixture2D::CatchUp() {
    Rigidbody2D* carrier = World.AttachedBodyOf(*Owner);
    b2Body* body = carrier && carrier->_body ? carrier->_body->Solid : nullptr;
    if (!body) {
        // Made when first needed and kept until the fixture dies, even if a Rigidbody2D takes the
        // collider over in the meantime.
        if (!_stillBody) {
            b2BodyDef definition;
            _stillBody = World.Box2D().CreateBody(&definition);
        }
        const auto [position, angle] = PlanarPose(Owner->GetTransform());
        if (FromBox2D(_stillBody->GetPosition()) != position || _stillBody->GetAngle() != angle) {
            _stillBody->SetTransform(ToBox2D(position), angle);
        }
        body = _stillBody;
    }

    const Vector3 scale = Owner->GetTransform().LossyScale();
    // On its own object's frame a shape changes only with its measures.
    const Transform& frame = carrier ? carrier->GetTransform() : Owner->GetTransform();
    const bool isOnOwnFrame = &frame == &Owner->GetTransform();
    const bool isUnchanged = body == _body && Owner->IsTrigger() == _builtAsTrigger &&
                             Owner->ShapeVersion() == _builtVersion && scale == _builtScale;
    // When the body sits on another object, the collider can move within its frame while its own
    // measures stay the same, so the pieces have to be worked out and compared below.
    if (isOnOwnFrame && isUnchanged) return;
    _builtScale = scale;
    const float radius = Owner->CircleRadius() * std::max(std::abs(scale.x), std::abs(scale.y));
    std::vector<std::vector<Vector2>> pieces = PiecesInFrame(frame);
    // The comparison is with the pieces last built, not those last worked out, so a slow drift
    // adds up until it passes the tolerance and causes a rebuild.
    const bool isSame = body == _body && IsSameShape(pieces, _builtPieces) && radius == _builtRadius &&
                        Owner->IsTrigger() == _builtAsTrigger && Owner->ShapeVersion() == _builtVersion;
    if (isSame) return;
    World.BeginRebuilding(*this);
    DropPieces();
    Build(*body, pieces, radius);
    World.EndRebuilding();
    _builtPieces = std::move(pieces);
    _builtRadius = radius;
    _builtAsTrigger = Owner->IsTrigger();
    _builtVersion = Owner->ShapeVersion();
}

void Fixture2D::Build(b2Body& body, const std::vector<std::vector<Vector2>>& pieces, float radius) {
    _body = &body;
    NoteShapesChanged(body);
    b2FixtureDef definition;
    definition.isSensor = Owner->IsTrigger();
    // The body works its mass out once all its pieces are built.
    definition.density = 0;
    definition.friction = 0.4f;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const auto& piece : pieces) {
        // Both shapes live outside the branches because the definition points at one of them until
        // CreateFixture, which makes its own copy.
        b2PolygonShape polygon;
        b2CircleShape circle;
        if (piece.size() == 1) {
            circle.m_p = ToBox2D(piece.front());
            circle.m_radius = radius;
            if (radius <= 0) continue;
            definition.shape = &circle;
        } else {
            if (!IsUsable(piece)) continue;
            std::vector<b2Vec2> points;
            for (const Vector2 point : piece) points.push_back(ToBox2D(point));
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            definition.shape = &polygon;
        }
        _pieces.push_back(body.CreateFixture(&definition));
    }
}

void Fixture2D::LoseBody(b2Body& body) {
    if (_body != &body) return;
    // Moves the pairs to the carried ones before the body's contacts are destroyed. If the
    // collider touches the same partner on its next body, neither an exit nor a second enter is
    // told.
    World.BeginRebuilding(*this);
    World.EndRebuilding();
    _pieces.clear();
    _builtPieces.clear();
    _body = nullptr;
}

void Fixture2D::DropPieces() {
    // Without pieces `_body` may still be null, so it is not touched.
    if (!_pieces.empty()) NoteShapesChanged(*_body);
    for (b2Fixture* piece : _pieces) _body->DestroyFixture(piece);
    _pieces.clear();
    _builtPieces.clear();
}

Physics2DWorld::Physics2DWorld() {
    _world.SetContactListener(this);
}

Physics2DWorld::~Physics2DWorld() {
    // `_world` is declared before the maps that the callbacks use and so outlives them; it must
    // not call back while it is torn down.
    _world.SetContactListener(nullptr);
}

void Physics2DWorld::Run(Phase phase) {
    if (phase == Phase::PhysicsStep) Step(Time::Step());
}

void Physics2DWorld::Step(float seconds) {
    // From here until Deliver the lists hold no null entries, which the loops below rely on.
    CloseHoles();
    for (Body2D* body : _bodies) Guarded(body->Owner, "A 2D physics step", [&] { body->CatchUp(seconds); });
    // The remembered object holds for the fixture loop alone. Afterwards game code may change the
    // hierarchy, or a new object may take the address of a destroyed one.
    _lastObject = nullptr;
    for (Fixture2D* fixture : _fixtures) Guarded(fixture->Owner, "A 2D physics step", [&] { fixture->CatchUp(); });
    _lastObject = nullptr;
    for (Body2D* body : _bodies) body->ApplyMass();
    _world.Step(seconds, 8, 3);
    for (Body2D* body : _bodies) body->WriteTransform();
    // Whatever is still carried did not begin touching again in this step, so the rebuild or the
    // loss of the body really parted the pair.
    for (const auto& [key, isTrigger] : _carried) {
        _reports.push_back({false, isTrigger, key.first->Owner, key.second->Owner});
    }
    _carried.clear();
    Deliver();
}

template <class Member>
void Physics2DWorld::Enlist(std::vector<Member*>& members, Member& member) {
    // The slot lets Remove find the entry without a search. It stays right when others are
    // removed, because they leave a null behind instead of shifting the list.
    member.Slot = members.size();
    members.push_back(&member);
}

void Physics2DWorld::Add(Body2D& body) {
    Enlist(_bodies, body);
}

void Physics2DWorld::Add(Fixture2D& fixture) {
    Enlist(_fixtures, fixture);
}

void Physics2DWorld::CloseHoles() {
    if (!std::exchange(_hasHoles, false)) return;
    const auto close = [](auto& members) {
        std::erase(members, nullptr);
        for (size_t slot = 0; slot < members.size(); ++slot) members[slot]->Slot = slot;
    };
    close(_bodies);
    close(_fixtures);
}

void Physics2DWorld::Remove(Body2D& body) {
    _bodies[body.Slot] = nullptr;
    _hasHoles = true;
}

void Physics2DWorld::Remove(Fixture2D& fixture) {
    _fixtures[fixture.Slot] = nullptr;
    _hasHoles = true;
    const auto involves = [&](const auto& entry) {
        return entry.first.first == &fixture || entry.first.second == &fixture;
    };
    std::erase_if(_touching, involves);
    std::erase_if(_carried, involves);
}

Rigidbody2D* Physics2DWorld::AttachedBodyOf(const Collider2D& collider) {
    // The search goes through all the components of the object, which may be a body of thousands of colliders.
    const SceneObject* object = &collider.GetSceneObject();
    if (object != _lastObject) {
        _lastObjectsBody = collider.AttachedBody().Get();
        _lastObject = object;
    }
    return _lastObjectsBody;
}

void Physics2DWorld::BeginRebuilding(Fixture2D& fixture) {
    _rebuilding = &fixture;
    for (auto entry = _touching.begin(); entry != _touching.end();) {
        if (entry->first.first == &fixture || entry->first.second == &fixture) {
            // The key stays good because the Fixture2D survives the rebuild and only its pieces
            // are replaced. With the pair gone from `_touching`, the EndContact calls for the old
            // pieces are ignored.
            _carried[entry->first] = entry->first.first->Owner->IsTrigger() || entry->first.second->Owner->IsTrigger();
            entry = _touching.erase(entry);
        } else {
            ++entry;
        }
    }
}

Physics2DWorld::PairKey Physics2DWorld::KeyOf(b2Contact& contact) {
    Fixture2D* a = &OwnerOf(*contact.GetFixtureA());
    Fixture2D* b = &OwnerOf(*contact.GetFixtureB());
    // Box2D may name the two fixtures in either order; sorting gives a pair one key. std::less
    // orders unrelated pointers, which a plain < does not guarantee.
    return std::less<>()(a, b) ? PairKey{a, b} : PairKey{b, a};
}

void Physics2DWorld::BeginContact(b2Contact* contact) {
    const PairKey key = KeyOf(*contact);
    if (key.first == key.second) return;
    // Only the first touching piece enters. A box resting on two triangles of one polygon raises
    // the count to 2 but is told once, and leaves when the count is back at 0.
    if (++_touching[key] > 1) return;
    if (_carried.erase(key) > 0) return;

    Report report{true, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), key.first->Owner,
                  key.second->Owner};
    if (!report.IsTrigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B, while the report's points from the
        // first of the key to the second.
        const bool isFlipped = &OwnerOf(*contact->GetFixtureA()) != key.first;
        report.Point = FromBox2D(manifold.points[0]);
        report.Normal = FromBox2D(manifold.normal) * (isFlipped ? -1.0f : 1.0f);
    }
    _reports.push_back(report);
}

void Physics2DWorld::EndContact(b2Contact* contact) {
    const PairKey key = KeyOf(*contact);
    const auto touching = _touching.find(key);
    // Pieces that are destroyed or rebuilt leave no exit.
    if (touching == _touching.end()) return;
    if (--touching->second > 0) return;
    _touching.erase(touching);
    const bool isTrigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    _reports.push_back({false, isTrigger, key.first->Owner, key.second->Owner});
}

void Physics2DWorld::Deliver() {
    std::vector<Report> reports;
    // Taken out first, so that a report queued while hooks run waits for the next delivery and
    // cannot disturb this loop.
    std::swap(reports, _reports);
    for (const Report& report : reports) {
        if (!IsPresent(report.First) || !IsPresent(report.Second)) continue;
        // With the first collider on the left and the second on the right the normal is (1, 0), so
        // the first is told (-1, 0) and the second (1, 0).
        Tell(report, report.First, report.Second, -report.Normal);
        Tell(report, report.Second, report.First, report.Normal);
    }
}

void Physics2DWorld::Tell(const Report& report, const Ref<Collider2D>& own, const Ref<Collider2D>& other,
                          Vector2 normal) const {
    const Hook hook = report.IsTrigger ? (report.IsEnter ? Hook::WhenTriggerEntered2D : Hook::WhenTriggerExited2D)
                                       : (report.IsEnter ? Hook::WhenCollisionEntered2D : Hook::WhenCollisionExited2D);
    // Collected as Refs before any hook runs, since a hook may add or destroy components; each
    // receiver is checked again before its call.
    std::vector<Ref<Component>> receivers;
    const auto enlist = [&](const SceneObject& object) {
        for (Component* component : object.Components()) {
            if (component->Overrides(hook)) receivers.emplace_back(component);
        }
    };
    const SceneObject& ownObject = own->GetSceneObject();
    enlist(ownObject);
    const Ref<Rigidbody2D> ownBody = own->AttachedBody();
    // A collider on the body's own object would otherwise have its components told twice.
    if (ownBody && &ownBody->GetSceneObject() != &ownObject) enlist(ownBody->GetSceneObject());

    const Collision2D collision{other, other->AttachedBody(), own, report.IsEnter ? report.Point : Vector2::Zero,
                                report.IsEnter ? normal : Vector2::Zero};
    for (const Ref<Component> receiver : receivers) {
        if (!receiver || !receiver->GetSceneObject().IsActiveInHierarchy() || !other) continue;
        Component& target = *receiver;
        Guarded(&target, "A 2D contact", [&] {
            switch (hook) {
                case Hook::WhenTriggerEntered2D: return target.WhenTriggerEntered2D(*other);
                case Hook::WhenTriggerExited2D: return target.WhenTriggerExited2D(*other);
                case Hook::WhenCollisionEntered2D: return target.WhenCollisionEntered2D(collision);
                default: return target.WhenCollisionExited2D(collision);
            }
        });
    }
}

}  // namespace engine
