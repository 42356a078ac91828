/*
 * Converts engine values to and from the `Value` form that data holds. Each codec's Read checks
 * the shape of the data and throws when it does not fit, while Write produces a shape that the
 * matching Read takes back. Gradients and curves are built from lists of keys, and enumerations go
 * through tables of names and numbers. The functions in `detail` handle references and polymorphic
 * records: they pick a class by the record's "class" entry, create an instance, and leave its
 * fields to ClassInfo before calling AfterLoad.
 */
#include "engine/reflect/codecs.h"

#include <bit>

#include "engine/reflect/text.h"

namespace engine {
namespace {

// The returned list belongs to `from`, so it must not be used after `from` is gone.
const Value::List& ExpectItems(const Value& from, size_t count, std::string_view wanted) {
    if (!from.IsList() || from.AsList().size() != count) from.ThrowExpected(wanted);
    return from.AsList();
}

/// A list of [time, value] pairs, as keys made of a value and a time.
template <class Key, class T>
std::vector<Key> ReadGradientKeys(const Value& from) {
    std::vector<Key> keys;
    ReadEach(from, [&](const Value& key) {
        const Value::List& pair = ExpectItems(key, 2, "[time, value]");
        keys.push_back({FromValue<T>(pair[1]), pair[0].AsFloat()});
    });
    return keys;
}

// The member pointer selects what is paired with the time, so colour and alpha keys share this
// code. Time goes first, as ReadGradientKeys expects: a key with alpha 1 at time 0.5 becomes [0.5,
// 1].
template <class Key, class T>
Value WriteGradientKeys(const std::vector<Key>& keys, T Key::*value) {
    Value::List pairs;
    for (const Key& key : keys) pairs.push_back(Value::List{key.Time, ToValue(key.*value)});
    return pairs;
}

constexpr Enumerator GradientModes[] = {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}};

// An unknown name throws instead of being skipped, so a misspelt "Colours" is reported and does
// not quietly leave the default colours.
void ReadGradientEntry(const std::string& name, const Value& value, Gradient& to) {
    if (name == "Colors") {
        to.SetColorKeys(ReadGradientKeys<Gradient::ColorKey, Color>(value));
    } else if (name == "Alphas") {
        to.SetAlphaKeys(ReadGradientKeys<Gradient::AlphaKey, float>(value));
    } else if (name == "Mode") {
        to.Mode = static_cast<GradientMode>(detail::ReadEnumerator(value, GradientModes));
    } else {
        throw DataError("a gradient has only Colors, Alphas and Mode");
    }
}

}  // namespace

// With no base, this description is a root and stays out of the registry. Nothing sets its creator
// either, so it counts as abstract, and data read as a plain Record has to name a class.
const ClassInfo& Record::StaticClass() {
    static const ClassInfo info("Record", nullptr, [](ClassInfo&) {});
    return info;
}

const ClassInfo& Record::GetClass() const {
    return StaticClass();
}

void Codec<bool>::Read(const Value& from, bool& to, const Resolver&) {
    to = from.AsBool();
}
void Codec<int>::Read(const Value& from, int& to, const Resolver&) {
    to = from.AsInt();
}
void Codec<int64_t>::Read(const Value& from, int64_t& to, const Resolver&) {
    to = from.AsInteger();
}
void Codec<float>::Read(const Value& from, float& to, const Resolver&) {
    to = from.AsFloat();
}
void Codec<double>::Read(const Value& from, double& to, const Resolver&) {
    to = from.AsDouble();
}
void Codec<std::string>::Read(const Value& from, std::string& to, const Resolver&) {
    to = from.AsText();
}
void Codec<Vector2>::Read(const Value& from, Vector2& to, const Resolver&) {
    // Items always has room for four numbers, whatever the count, so it is viewed as a Vector4
    // first and then cut down to the components wanted.
    to = std::bit_cast<Vector4>(from.AsFloats(2, 2).Items).XYZ().XY();
}
void Codec<Vector3>::Read(const Value& from, Vector3& to, const Resolver&) {
    to = std::bit_cast<Vector4>(from.AsFloats(3, 3).Items).XYZ();
}
void Codec<Vector4>::Read(const Value& from, Vector4& to, const Resolver&) {
    to = std::bit_cast<Vector4>(from.AsFloats(4, 4).Items);
}
void Codec<Rect>::Read(const Value& from, Rect& to, const Resolver&) {
    // The cast relies on Rect storing x, y, width and height in that order, which is also the
    // order that Write lists them in.
    to = std::bit_cast<Rect>(from.AsFloats(4, 4).Items);
}
// Data holds a rotation as three Euler angles, not as the quaternion's four components.
void Codec<Quaternion>::Read(const Value& from, Quaternion& to, const Resolver&) {
    to = Quaternion::Euler(FromValue<Vector3>(from));
}
void Codec<Bounds>::Read(const Value& from, Bounds& to, const Resolver&) {
    to = {FromValue<Vector3>(from.At("Center")), FromValue<Vector3>(from.At("Size"))};
}

Value Codec<bool>::Write(const bool& from) {
    return from;
}
Value Codec<int>::Write(const int& from) {
    return from;
}
Value Codec<int64_t>::Write(const int64_t& from) {
    return from;
}
Value Codec<float>::Write(const float& from) {
    return from;
}
Value Codec<double>::Write(const double& from) {
    return from;
}
Value Codec<std::string>::Write(const std::string& from) {
    return from;
}
Value Codec<Vector2>::Write(const Vector2& from) {
    return Value::Floats{{from.x, from.y}, 2};
}
Value Codec<Vector3>::Write(const Vector3& from) {
    return Value::Floats{{from.x, from.y, from.z}, 3};
}
Value Codec<Vector4>::Write(const Vector4& from) {
    return Value::Floats{{from.x, from.y, from.z, from.w}, 4};
}
Value Codec<Rect>::Write(const Rect& from) {
    return Value::Floats{{from.x, from.y, from.width, from.height}, 4};
}
Value Codec<Color>::Write(const Color& from) {
    return Value::Floats{{from.r, from.g, from.b, from.a}, 4};
}
Value Codec<Quaternion>::Write(const Quaternion& from) {
    return ToValue(from.EulerAngles());
}
// A list of integers, not Floats: a float cannot hold each int exactly, and 16777217 would turn
// into 16777216.
Value Codec<Vector2Int>::Write(const Vector2Int& from) {
    return Value::List{from.x, from.y};
}
Value Codec<Vector3Int>::Write(const Vector3Int& from) {
    return Value::List{from.x, from.y, from.z};
}
Value Codec<Bounds>::Write(const Bounds& from) {
    return Value::Record{{"Center", ToValue(from.Center)}, {"Size", ToValue(from.Size)}};
}

// Two digits a channel only: a short form such as "#FF00" is more often a slip than a clear yellow, and a name is
// no form that content writes.
void Codec<Color>::Read(const Value& from, Color& to, const Resolver&) {
    constexpr std::string_view forms = R"(a colour "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a])";
    if (from.IsText()) {
        const std::string& text = from.AsText();
        // Seven characters are "#" and six digits, nine are "#" and eight. Other lengths never
        // reach FromHtml.
        const bool isLong = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
        const std::optional<Color> color = isLong ? Color::FromHtml(text) : std::nullopt;
        if (!color) from.ThrowExpected(forms);
        to = *color;
        return;
    }
    Value::Floats channels;
    // The error from AsFloats is replaced by one that lists the text forms as well as the lists of
    // numbers.
    try {
        channels = from.AsFloats(3, 4);
    } catch (const DataError&) {
        from.ThrowExpected(forms);
    }
    // Three channels mean an opaque colour: [1, 0.5, 0] gets alpha 1.
    to = {channels.Items[0], channels.Items[1], channels.Items[2], channels.Count == 4 ? channels.Items[3] : 1};
}

void Codec<Vector2Int>::Read(const Value& from, Vector2Int& to, const Resolver&) {
    const Value::List& items = ExpectItems(from, 2, "a list of 2 whole numbers");
    to = {items[0].AsInt(), items[1].AsInt()};
}

void Codec<Vector3Int>::Read(const Value& from, Vector3Int& to, const Resolver&) {
    const Value::List& items = ExpectItems(from, 3, "a list of 3 whole numbers");
    to = {items[0].AsInt(), items[1].AsInt(), items[2].AsInt()};
}

// A key is two to four numbers, laid over Curve::Key in the order of its fields; Write gives all
// four. The keys are collected apart, so `to` keeps its old curve when one of them is malformed.
void Codec<Curve>::Read(const Value& from, Curve& to, const Resolver&) {
    std::vector<Curve::Key> keys;
    ReadEach(from, [&](const Value& key) { keys.push_back(std::bit_cast<Curve::Key>(key.AsFloats(2, 4).Items)); });
    to = Curve(std::move(keys));
}

Value Codec<Curve>::Write(const Curve& from) {
    Value::List keys;
    for (const Curve::Key& key : from.Keys()) keys.push_back(ToValue(std::bit_cast<Vector4>(key)));
    return keys;
}

void Codec<Gradient>::Read(const Value& from, Gradient& to, const Resolver&) {
    // Starting afresh gives an entry that the data leaves out its default, not whatever `to` held
    // before.
    to = Gradient();
    for (const auto& entry : from.AsRecord()) {
        ReadWithin(KeyStep(entry.first), [&] { ReadGradientEntry(entry.first, entry.second, to); });
    }
}

Value Codec<Gradient>::Write(const Gradient& from) {
    return Value::Record{{"Colors", WriteGradientKeys(from.ColorKeys(), &Gradient::ColorKey::Color)},
                         {"Alphas", WriteGradientKeys(from.AlphaKeys(), &Gradient::AlphaKey::Alpha)},
                         {"Mode", detail::WriteEnumerator(static_cast<int>(from.Mode), GradientModes)}};
}

// An abstract base cannot be created itself, so the record must then name a class. For a concrete
// base the entry is optional and `base` is the answer without it; a name that is given must be
// `base` or derive from it.
const ClassInfo& ClassNamedIn(const Value& record, const ClassInfo& base) {
    if (!record.IsRecord()) record.ThrowExpected("a record");
    const Value* name = base.IsAbstract() ? &record.At("class") : record.Find("class");
    return name ? ClassInfo::Require(name->AsText(), base) : base;
}

namespace detail {

// Words the expectation for an error message: GradientModes gives "one of Blend, Fixed".
std::string NameOfEnumeration(std::span<const Enumerator> enumerators) {
    std::vector<std::string> names;
    for (const Enumerator& enumerator : enumerators) names.emplace_back(enumerator.Name);
    return "one of " + Join(names, ", ");
}

/// Whether data names this value of an enumeration, by its name or by its number.
bool Names(const Value& from, const Enumerator& enumerator) {
    // Compared as a double so that a fraction is not cut to fit: 1.5 matches no enumerator, where
    // a conversion to int would have taken it for 1.
    if (from.IsNumber()) return from.AsDouble() == enumerator.Number;
    return from.IsText() && from.AsText() == enumerator.Name;
}

int ReadEnumerator(const Value& from, std::span<const Enumerator> enumerators) {
    // A number is taken only when it is one of the named values: code that switches over an enumeration, or indexes
    // by it, may rely on that. An enumeration of bits names each combination that it allows.
    for (const Enumerator& enumerator : enumerators) {
        if (Names(from, enumerator)) return enumerator.Number;
    }
    from.ThrowExpected(NameOfEnumeration(enumerators));
}

// A number without a name is written as the number itself. Where two names share a number, the
// first in the table is used.
Value WriteEnumerator(int number, std::span<const Enumerator> enumerators) {
    const auto found = std::ranges::find(enumerators, number, &Enumerator::Number);
    return found == enumerators.end() ? Value(number) : Value(std::string(found->Name));
}

// Null data and a reference that no longer leads to an object both give null. A record describes
// an asset in place, and text is left to the resolver. The object found need not be a `wanted`
// itself, since FindAs may supply one that belongs to it.
Object* ReadReference(const Value& from, const ClassInfo& wanted, const Resolver& resolver) {
    if (from.IsNull()) return nullptr;
    if (from.IsRecord()) return &resolver.ReadInlineAsset(from, wanted);
    Object* named = from.IsText() ? &resolver.Resolve(from.AsText()) : from.AsReference().Get();
    if (!named) return nullptr;
    Object* target = named->FindAs(wanted);
    if (!target)
        throw DataError(Format("{0} neither is nor has a {1}", Shown(named->Path(), LongestPath), wanted.Name()));
    return target;
}

std::shared_ptr<Record> ReadRecord(const Value& from, const ClassInfo& base, const Resolver& resolver) {
    if (from.IsNull()) return nullptr;
    const ClassInfo& info = ClassNamedIn(from, base);
    std::shared_ptr<Record> record = info.Create<Record>();
    // The locators expect the pointer that SelfOf gives, not the address of the Record. Fields
    // absent from the data keep the defaults from Create, and AfterLoad has to wait until the rest
    // are filled.
    info.ReadFields(SelfOf(*record), from, resolver);
    record->AfterLoad();
    return record;
}

Value WriteRecord(const Record* from) {
    if (!from) return {};
    Value::Record entries = from->GetClass().WriteFields(SelfOf(*from));
    // The class goes in front of the fields, under the key that ClassNamedIn looks for and
    // ReadFields skips.
    entries.emplace(entries.begin(), "class", from->GetClass().Name());
    return entries;
}

// The copy is created from the record's own class, so what a derived record adds is kept. Each
// call makes a new record: two pointers to one record, copied one after the other, end up with a
// copy each.
std::shared_ptr<Record> CopyRecord(const Record* from, const Remap& remap) {
    if (!from) return nullptr;
    std::shared_ptr<Record> copy = from->GetClass().Create<Record>();
    from->GetClass().CopyFields(SelfOf(*from), SelfOf(*copy), remap);
    copy->AfterLoad();
    return copy;
}

}  // namespace detail
}  // namespace engine
