#include "engine/reflect/json.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/reflect/error.h"
#include "engine/reflect/text.h"

namespace engine {
namespace {

constexpr size_t DeepestNesting = 256;

/// Builds a Value from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value Result;

    explicit ValueBuilder(std::string_view text) : _text(text) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        if (std::in_range<int64_t>(value)) return Add(static_cast<int64_t>(value));
        return AddWide(std::to_string(value), static_cast<double>(value));
    }
    /// A whole number that no 64 bits hold arrives here too, rounded, with its text.
    bool number_float(double value, const std::string& written) override {
        const bool isWhole = written.find_first_of(".eE") == std::string::npos;
        return isWhole ? AddWide(written, value) : Add(value);
    }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        _open.back().Entries.emplace_back(std::move(name), Value());
        return true;
    }

    /// The parser's message, with the part of the text last read quoted as every message quotes outside text.
    /// A number beyond a double's range ends the parse as well, and its message names no place: it is given one.
    bool parse_error(size_t position, const std::string& lastRead, const nlohmann::json::exception& error) override {
        if (dynamic_cast<const nlohmann::json::out_of_range*>(&error)) {
            throw DataError(Format("the number {0} at {1} is beyond what 64 bits hold", Quoted(lastRead),
                                   PlaceOf(position - lastRead.size())));
        }
        std::string_view message = error.what();
        message.remove_prefix(message.find(' ') + 1);
        const std::string cited = "'" + lastRead + "'";
        const auto at =
            std::search(message.begin(), message.end(), std::boyer_moore_horspool_searcher(cited.begin(), cited.end()));
        if (at == message.end()) throw DataError(std::string(message));
        const auto before = static_cast<size_t>(at - message.begin());
        throw DataError(std::string(message.substr(0, before)) + Quoted(lastRead) +
                        std::string(message.substr(before + cited.size())));
    }

private:
    /// A list or record whose end has not been read yet.
    struct Container {
        bool IsRecord = false;
        Value::List Items;
        Value::Record Entries;
    };

    /// As the parser's own messages count: lines from 1, and in a line the bytes before the place, from 1.
    std::string PlaceOf(size_t position) const {
        const std::string_view before = _text.substr(0, position);
        const auto line = std::ranges::count(before, '\n') + 1;
        const size_t lineStart = before.rfind('\n') + 1;
        return Format("line {0}, column {1}", line, position - lineStart + 1);
    }

    bool AddWide(const std::string& written, double nearest) {
        return Add(Value::WideInteger{std::make_shared<const std::string>(written), nearest});
    }

    bool Add(Value value) {
        if (_open.empty()) {
            Result = std::move(value);
        } else if (_open.back().IsRecord) {
            _open.back().Entries.back().second = std::move(value);
        } else {
            _open.back().Items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isRecord) {
        if (_open.size() == DeepestNesting) throw DataError(Format("nested more than {0} deep", DeepestNesting));
        _open.push_back({isRecord});
        return true;
    }

    bool Close() {
        Container closed = std::move(_open.back());
        _open.pop_back();
        return closed.IsRecord ? Add(std::move(closed.Entries)) : Add(std::move(closed.Items));
    }

    std::string_view _text;
    std::vector<Container> _open;
};

/// A character as JSON escapes it: past the first 65,536, as two halves of a surrogate pair.
std::string JsonEscape(char32_t code) {
    if (code <= 0xFFFF) return "\\u" + Hexadecimal(code, 4);
    const char32_t offset = code - 0x10000;
    return "\\u" + Hexadecimal(0xD800 + (offset >> 10), 4) + "\\u" + Hexadecimal(0xDC00 + (offset & 0x3FF), 4);
}

/// The JSON escape of each character that would act on a terminal; the writer escapes only those below a space.
std::string WithHiddenCharactersEscaped(std::string_view json) {
    std::string escaped;
    while (!json.empty()) {
        const std::string_view rest = json;
        const std::optional<char32_t> code = TakeCharacter(json);
        const std::string_view bytes = rest.substr(0, rest.size() - json.size());
        escaped += code && IsHiddenCharacter(*code) ? JsonEscape(*code) : std::string(bytes);
    }
    return escaped;
}

std::string Quote(const std::string& text) {
    return WithHiddenCharactersEscaped(
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

template <class Number>
std::string WriteNumber(Number number) {
    return std::isfinite(number) ? ToText(number) : "null";
}

template <class Items, class Write>
std::string WriteAll(const Items& items, Write write) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(write(item));
    return Join(texts, ",");
}

std::string WriteEntry(const std::pair<std::string, Value>& entry) {
    return Quote(entry.first) + ":" + ToJson(entry.second);
}

std::string WriteFloats(const Value::Floats& floats) {
    return WriteAll(std::span(floats.Items).first(floats.Count), WriteNumber<float>);
}

/// Writes JSON until it has written so many characters.
class ExcerptWriter {
public:
    explicit ExcerptWriter(size_t longest) : _room(longest) {}

    std::string Result() && { return _isCut ? std::move(_text) + "..." : std::move(_text); }

    void Write(const Value& value) {
        switch (value.GetKind()) {
            case Value::Kind::Text: return Add(QuotedStart(value.AsText()));
            case Value::Kind::List: return WriteAll('[', value.AsList(), ']', [&](const Value& item) { Write(item); });
            case Value::Kind::Record:
                return WriteAll('{', value.AsRecord(), '}', [&](const auto& entry) {
                    Add(QuotedStart(entry.first) + ":");
                    Write(entry.second);
                });
            default: return Add(ToJson(value));
        }
    }

private:
    /// The JSON of enough of the text to fill the room; more than fits, so that a cut text loses its closing mark.
    std::string QuotedStart(const std::string& text) const {
        return Quote(std::string(FirstCharacters(text, _room + 1)));
    }

    template <class Items, class WriteItem>
    void WriteAll(char open, const Items& items, char close, WriteItem writeItem) {
        Add(std::string(1, open));
        for (const auto& item : items) {
            if (_isCut) return;
            if (&item != items.data()) Add(",");
            writeItem(item);
        }
        Add(std::string(1, close));
    }

    /// Takes the piece's characters while there is room, in one walk.
    void Add(std::string_view piece) {
        if (_isCut) return;
        std::string_view rest = piece;
        for (; _room > 0 && !rest.empty(); --_room) TakeCharacter(rest);
        _text += piece.substr(0, piece.size() - rest.size());
        _isCut = !rest.empty();
    }

    std::string _text;
    size_t _room;
    bool _isCut = false;
};

}  // namespace

Value ParseJson(std::string_view text) {
    // The parser would take it for the end of the text, and overlook what follows.
    if (text.find('\0') != std::string_view::npos) throw DataError("the text holds a zero byte");
    ValueBuilder builder(text);
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Result);
}

std::string ToJson(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: break;
        case Value::Kind::Bool: return value.AsBool() ? "true" : "false";
        case Value::Kind::Integer: return ToText(value.AsInteger());
        case Value::Kind::Float: return WriteNumber(value.AsFloat());
        case Value::Kind::Double: return WriteNumber(value.AsDouble());
        case Value::Kind::WideInteger: return value.AsWrittenNumber();
        case Value::Kind::Text: return Quote(value.AsText());
        case Value::Kind::Floats: return "[" + WriteFloats(value.AsFloats(0, 4)) + "]";
        case Value::Kind::List: return "[" + WriteAll(value.AsList(), ToJson) + "]";
        case Value::Kind::Record: return "{" + WriteAll(value.AsRecord(), WriteEntry) + "}";
        case Value::Kind::Reference: return value.AsReference() ? Quote(value.AsReference()->Path()) : "null";
    }
    return "null";
}

std::string ToJsonExcerpt(const Value& value, size_t longest) {
    ExcerptWriter writer(longest);
    writer.Write(value);
    return std::move(writer).Result();
}

}  // namespace engine
