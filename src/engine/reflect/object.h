#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ClassInfo;

/// The root of every class that has a description and can be asked for it at run time.
class Described {
public:
    virtual ~Described() = default;
    virtual const ClassInfo& GetClass() const = 0;

    /// Runs on a record or a data asset once a file or a copy has filled its fields. It may throw a DataError.
    virtual void AfterLoad() {}
};

/// A place in the table of live objects. The generation tells successive tenants of one place apart.
struct Handle {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    auto operator<=>(const Handle&) const = default;
};

/// Anything that a Ref can point to: a scene object, a component or a data asset.
class Object : public Described {
public:
    using ThisClass = Object;
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override;

    Object();
    /// A copy is a new object with a handle of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    ~Object() override { ReleaseHandle(); }

    Handle GetHandle() const { return _handle; }
    bool IsAlive() const { return Find(_handle) != nullptr; }

    /// The object that a handle stands for, or null when it is gone.
    static Object* Find(Handle handle) {
        const Slot& slot = _slots[handle.Index];
        return slot.Generation == handle.Generation ? slot.Tenant : nullptr;
    }

    /// Every live object, in no order. For rare searches, such as naming the field that holds a failing Ref.
    static std::vector<const Object*> AllAlive();

    /// This object as a `wanted`, or the one that stands for it, such as a scene object's component. Else null.
    virtual Object* FindAs(const ClassInfo& wanted);

    /// How logs and scripts name this object.
    virtual std::string Path() const;

protected:
    /// Makes every Ref to this object test false, though its memory may last a little longer.
    void ReleaseHandle();

private:
    /// One entry of the handle table: its object, the generation that live handles carry, and the next free entry.
    struct Slot {
        Object* Tenant = nullptr;
        uint32_t Generation = 0;
        uint32_t NextFree = 0;
    };

    static Slot _noSlots;
    static Slot* _slots;

    Handle _handle;
};

}  // namespace engine
