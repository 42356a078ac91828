#pragma once

#include <map>

#include "core/services/singleton_mono.h"

namespace vantric {

/// The scene's directory of the components of class `Entry`, by their `ID()`. The first to claim an ID keeps it.
/// `Self` is the deriving class.
template <class Self, class Entry>
class IDRegistry : public SingletonMono<Self> {
public:
    void Register(Entry& entry) {
        engine::Ref<Entry>& holder = _entries[entry.ID()];
        if (!holder) holder = entry;
        if (holder == &entry) return;
        engine::Log::Error(engine::Format("{0} - duplicate {1} ID {2} on game object {3} and {4}",
                                          Self::StaticClass().Name(), Entry::StaticClass().Name(),
                                          engine::Quoted(entry.ID()), engine::Quoted(entry.GetSceneObject().Name()),
                                          engine::Quoted(holder->GetSceneObject().Name())),
                           &entry);
    }

    /// Does nothing unless `entry` holds its ID.
    void Unregister(Entry& entry) {
        if (Find(entry.ID()) == &entry) _entries.erase(entry.ID());
    }

protected:
    engine::Ref<Entry> Find(std::string_view id) const {
        const auto found = _entries.find(id);
        return found != _entries.end() ? found->second : nullptr;
    }

    /// The same, but a miss is an error, in which `kind` says what sort of ID was sought.
    engine::Ref<Entry> FindOrReport(std::string_view id, std::string_view kind) const {
        const engine::Ref<Entry> entry = Find(id);
        if (!entry) engine::Log::Error(engine::Format("{0} {1} not found!", kind, engine::Quoted(id)), this);
        return entry;
    }

private:
    std::map<std::string, engine::Ref<Entry>, std::less<>> _entries;
};

/// A component that stands in the scene's `Registry`, if there is one, while it is enabled.
template <class Self, class Registry>
class IDComponent : public engine::Component {
public:
    const std::string& ID() const { return _id; }

protected:
    std::string _id;

private:
    void WhenEnabled() override {
        if (const auto registry = Registry::Instance()) registry->Register(static_cast<Self&>(*this));
    }

    void WhenDisabled() override {
        if (const auto registry = Registry::Instance()) registry->Unregister(static_cast<Self&>(*this));
    }
};

}  // namespace vantric
