#include "platform/json/json.h"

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

template <class Json>
Json Parse(std::string_view text, int maxDepth) {
    CheckDepth(text, maxDepth);
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        FailWith(error);
    }
}

/// Builds the value as the library's own reader does, in linear time, except that the elements of the root object's
/// arrays go to the sink.
class StreamingReader : public nlohmann::json_sax<nlohmann::json> {
public:
    using Json = nlohmann::json;

    explicit StreamingReader(const JsonElementSink& sink) : sink_(sink) {}

    Json TakeRoot() { return std::move(root_); }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t& value) override { return Value(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override {
        open_.push_back(Place(Json::object()));
        return true;
    }
    bool key(string_t& name) override {
        Json& object = *open_.back();
        if (open_.size() == 1) {
            if (object.contains(name)) throw FormatError("the member \"{}\" is repeated", name);
            member_ = name;
        }
        slot_ = &object[name];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        open_.push_back(Place(Json::array()));
        return true;
    }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        FailWith(error);
    }

private:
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
        return Delivered();
    }

    // A value has just been completed: if it is an element of a member's array, the sink takes it.
    bool Delivered() {
        if (open_.size() == 2 && open_[0]->is_object() && open_[1]->is_array()) {
            Json& elements = *open_[1];
            sink_(member_, elements.back());
            elements.get_ref<Json::array_t&>().pop_back();
        }
        return true;
    }

    const JsonElementSink& sink_;
    Json root_;
    std::vector<Json*> open_;
    Json* slot_ = nullptr;
    std::string member_;
};

}  // namespace

nlohmann::json ParseJsonStreamingArrays(std::string_view text, const JsonElementSink& sink, int maxDepth) {
    CheckDepth(text, maxDepth);
    StreamingReader reader(sink);
    try {
        nlohmann::json::sax_parse(text, &reader);
    } catch (const nlohmann::json::exception& error) {
        FailWith(error);
    }
    return reader.TakeRoot();
}

nlohmann::json ParseJson(std::string_view text, int maxDepth) {
    return Parse<nlohmann::json>(text, maxDepth);
}

std::string ReformatJson(std::string_view text, bool indented) {
    return Parse<nlohmann::ordered_json>(text, kMaxJsonDepth).dump(indented ? 4 : -1);
}

}  // namespace Engine
