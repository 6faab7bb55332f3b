/*
 * Parses a store's file into one JSON object held in memory, answers typed reads from it, and
 * writes the whole object back on flush. The convert overloads decide what counts as a value of a
 * kind, and both the reads and the comparison in set rest on them. Reading settles whether the
 * file may later be replaced, and flush obeys that for the life of the store. Changes stay in
 * memory until flush is called, since the destructor writes nothing.
 */
#include "platform/base/Trace.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>

namespace platform {
namespace {

using Json = nlohmann::json;

/// Writing JSON recurses, so a file nested more deeply than any of ours is taken as damaged.
constexpr int deepestNesting = 32;
/// Far more than a store ever holds, and still little to read at every launch.
constexpr std::size_t largestFile = 1 << 20;

std::optional<Json> parseObject(const std::string& text) {
    bool tooDeep = false;
    // Returning false would merely drop an element from the result, so the callback notes the
    // excess depth and the whole text is refused afterwards.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return true;
    };
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // fails the check below.
    Json json = Json::parse(text, watchDepth, false);
    if (tooDeep || !json.is_object()) return std::nullopt;
    return json;
}

bool convert(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

// Accepts any JSON number that is whole and in range, so 3.0 reads as 3 while 2.5 and 2147483648
// are refused. A double holds each int exactly, and the range is checked before the cast because
// casting a value outside it is undefined.
bool convert(const Json& json, int& value) {
    if (!json.is_number()) return false;
    const auto number = json.get<double>();
    using Limits = std::numeric_limits<int>;
    if (number != std::floor(number) || number < Limits::min() || number > Limits::max()) return false;
    value = static_cast<int>(number);
    return true;
}

bool convert(const Json& json, std::string& value) {
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

// A pair read from a longer list, as a later version might write, keeps its first two values.
bool convert(const Json& json, std::pair<int, bool>& value) {
    // The size comes first, since indexing a const array past its end is undefined.
    return json.is_array() && json.size() >= 2 && convert(json[0], value.first) && convert(json[1], value.second);
}

// All or nothing: [1, "x", 3] read as ints fails at "x". The list then still holds the 1, so a
// caller must drop it on failure, as get does.
template <class Item>
bool convert(const Json& json, std::vector<Item>& list) {
    if (!json.is_array()) return false;
    for (const Json& element : json) {
        Item item{};
        if (!convert(element, item)) return false;
        list.push_back(std::move(item));
    }
    return true;
}

} // namespace

// Defined here so that users of the header need not include the JSON library. It starts as an
// object, so lookups work before anything is read.
struct Store::Contents {
    Json json = Json::object();
};

Store::Store(std::string path) : path_(std::move(path)), contents_(std::make_unique<Contents>()) {
    if (!path_.empty()) read();
}

// Must stay where Contents is complete, or the unique_ptr could not delete it.
Store::~Store() = default;

void Store::read() {
    std::optional<Json> json;
    try {
        const auto text = readFile(path_, largestFile);
        // Getting no text leaves the store empty and the file replaceable. A system_error or text
        // that does not parse leads to setAside instead.
        if (!text) return;
        json = parseObject(*text);
    } catch (const std::system_error&) {
        json.reset();
    }
    if (json)
        contents_->json = std::move(*json);
    else
        setAside();
}

void Store::setAside() {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    // Tries .damaged, then .damaged-2, .damaged-3 and so on, because rename would overwrite a file
    // set aside earlier. An error from exists counts as a free name and leaves the verdict to
    // rename.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    std::filesystem::rename(path_, aside, error);
    replaceable_ = !error;
    tell(path_ + " cannot be read; " +
         (error ? "it is left alone and nothing will be saved" : "it is kept as " + aside));
}

template <Storable T>
std::optional<T> Store::get(std::string_view key) const {
    const auto member = contents_->json.find(key);
    T value{};
    if (member == contents_->json.end() || !convert(*member, value)) return std::nullopt;
    return value;
}

template <ListElement T>
std::optional<std::vector<std::optional<T>>> Store::getEach(std::string_view key) const {
    const auto member = contents_->json.find(key);
    if (member == contents_->json.end() || !member->is_array()) return std::nullopt;
    std::vector<std::optional<T>> elements;
    // Positions are kept: [1, "x", 3] read as ints gives 1, nothing, 3.
    for (const Json& element : *member) {
        T value{};
        elements.push_back(convert(element, value) ? std::optional(std::move(value)) : std::nullopt);
    }
    return elements;
}

template <Storable T>
void Store::set(std::string_view key, const T& value) {
    // An absent key or a value of another kind reads as nothing, which equals no value, so it is
    // overwritten. Setting what is already there causes no write at the next flush.
    if (get<T>(key) == value) return;
    contents_->json[std::string(key)] = value;
    changed_ = true;
}

bool Store::flush() {
    if (path_.empty() || !changed_) return true;
    if (!replaceable_) return false;
    try {
        // Text that is not valid UTF-8 gets replacement characters, because dump would otherwise
        // throw an error that the catch below does not take.
        replaceFile(path_, contents_->json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
        changed_ = false;
    } catch (const std::system_error& error) {
        if (!failing_) tell("Progress cannot be saved to " + path_ + ": " + error.code().message());
    }
    // A failed write leaves changed_ true, so the message comes once for a run of failures, and
    // again only after a success in between.
    failing_ = changed_;
    return !failing_;
}

// The templates are defined in this file, so other files can link only to the kinds listed here. A
// kind added to Storable or ListElement needs its lines here and a convert overload.
template std::optional<bool> Store::get(std::string_view) const;
template void Store::set(std::string_view, const bool&);
template std::optional<int> Store::get(std::string_view) const;
template void Store::set(std::string_view, const int&);
template std::optional<std::string> Store::get(std::string_view) const;
template void Store::set(std::string_view, const std::string&);
template std::optional<std::vector<bool>> Store::get(std::string_view) const;
template void Store::set(std::string_view, const std::vector<bool>&);
template std::optional<std::vector<int>> Store::get(std::string_view) const;
template void Store::set(std::string_view, const std::vector<int>&);
template std::optional<std::vector<std::string>> Store::get(std::string_view) const;
template void Store::set(std::string_view, const std::vector<std::string>&);
template std::optional<std::vector<std::pair<int, bool>>> Store::get(std::string_view) const;
template void Store::set(std::string_view, const std::vector<std::pair<int, bool>>&);
template std::optional<std::vector<std::optional<bool>>> Store::getEach(std::string_view) const;
template std::optional<std::vector<std::optional<int>>> Store::getEach(std::string_view) const;
template std::optional<std::vector<std::optional<std::string>>> Store::getEach(std::string_view) const;
template std::optional<std::vector<std::optional<std::pair<int, bool>>>> Store::getEach(std::string_view) const;

} // namespace platform
