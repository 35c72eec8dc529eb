#include "platform/json/json.h"

#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/text/numbers.h"

namespace Engine {

namespace {

// A pass of its own, because the library's parser takes quadratic time when it is given a callback.
void CheckDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) throw FormatError("the JSON is nested more than {} deep", maxDepth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

[[noreturn]] void FailWith(const nlohmann::json::exception& error) {
    // The text starts with the library's own code in brackets.
    const std::string_view message = error.what();
    throw FormatError("bad JSON: {}", message.substr(message.find("] ") + 2));
}

/// Builds the value as the library's own reader does, in linear time, except that the elements of the root object's
/// arrays go to the sink, if there is one. A repeated member takes the place of the first, as with the library.
template <class Json>
class DomReader : public nlohmann::json_sax<Json> {
public:
    using string_t = typename Json::string_t;

    explicit DomReader(const JsonElementSink* sink) : sink_(sink) {}

    Json TakeRoot() { return std::move(root_); }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(typename Json::number_integer_t value) override { return Value(value); }
    bool number_unsigned(typename Json::number_unsigned_t value) override { return Value(value); }
    bool number_float(typename Json::number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(typename Json::binary_t& value) override { return Value(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        Json& object = *open_.back();
        if (sink_ && open_.size() == 1) {
            if (object.contains(name)) throw FormatError("the member \"{}\" is repeated", name);
            member_ = name;
        }
        slot_ = Member(object, name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        FailWith(error);
    }

private:
    static constexpr bool kOrdered = std::is_same_v<Json, nlohmann::ordered_json>;

    // The library's ordered object looks a name up by passing every member, which is quadratic for a wide object, so
    // each open object keeps its own index of names.
    Json* Member(Json& object, string_t& name) {
        if constexpr (kOrdered) {
            auto& members = object.template get_ref<typename Json::object_t&>();
            const auto [entry, isNew] = names_.back().try_emplace(name, members.size());
            if (isNew) members.emplace_back(std::move(name), nullptr);
            return &members.begin()[static_cast<std::ptrdiff_t>(entry->second)].second;
        } else {
            return &object[name];
        }
    }

    bool Open(Json container) {
        open_.push_back(Place(std::move(container)));
        if constexpr (kOrdered) names_.emplace_back();
        return true;
    }

    bool Value(Json value) {
        Place(std::move(value));
        return Delivered();
    }

    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool Close() {
        open_.pop_back();
        if constexpr (kOrdered) names_.pop_back();
        return Delivered();
    }

    // A value has just been completed: if it is an element of a member's array, the sink takes it.
    bool Delivered() {
        if constexpr (!kOrdered) {
            if (sink_ && open_.size() == 2 && open_[0]->is_object() && open_[1]->is_array()) {
                Json& elements = *open_[1];
                (*sink_)(member_, elements.back());
                elements.template get_ref<typename Json::array_t&>().pop_back();
            }
        }
        return true;
    }

    const JsonElementSink* sink_;
    Json root_;
    std::vector<Json*> open_;
    std::vector<std::unordered_map<string_t, std::size_t>> names_;
    Json* slot_ = nullptr;
    std::string member_;
};

template <class Json>
Json ReadDom(std::string_view text, const JsonElementSink* sink, int maxDepth) {
    CheckDepth(text, maxDepth);
    DomReader<Json> reader(sink);
    try {
        Json::sax_parse(text, &reader);
    } catch (const nlohmann::json::exception& error) {
        FailWith(error);
    }
    return reader.TakeRoot();
}

}  // namespace

nlohmann::json ParseJsonStreamingArrays(std::string_view text, const JsonElementSink& sink, int maxDepth) {
    return ReadDom<nlohmann::json>(text, &sink, maxDepth);
}

nlohmann::json ParseJson(std::string_view text, int maxDepth) {
    CheckDepth(text, maxDepth);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        FailWith(error);
    }
}

std::string ReformatJson(std::string_view text, bool indented) {
    return ReadDom<nlohmann::ordered_json>(text, nullptr, kMaxJsonDepth).dump(indented ? 4 : -1);
}

}  // namespace Engine
