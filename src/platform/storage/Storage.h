#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

/// The kinds of value that a store holds.
template <class T>
concept Storable = OneOf<T, bool, int, std::string, std::vector<bool>, std::vector<int>, std::vector<std::string>,
                         std::vector<std::pair<int, bool>>>;

/// The kinds of value that a list in a store holds.
template <class T>
concept ListElement = OneOf<T, bool, int, std::string, std::pair<int, bool>>;

/// Named values that last from one launch to the next, kept as one JSON file with a member for each key.
class Store {
public:
    /// An empty path keeps the values in memory only. A file that cannot be understood is moved aside.
    explicit Store(std::string path);
    ~Store();

    /// Nothing when the key is absent, or holds a value that is not wholly of this kind.
    template <Storable T>
    std::optional<T> get(std::string_view key) const;

    /// Each element of the list under the key, or nothing in the place of one that is not of this kind, so that one
    /// spoilt element costs no more than itself; nothing at all when the key is absent or holds no list.
    template <ListElement T>
    std::optional<std::vector<std::optional<T>>> getEach(std::string_view key) const;

    template <Storable T>
    void set(std::string_view key, const T& value);

    /// Writes all the changes or none of them, even if the power fails. When it cannot, it says so on standard
    /// error, returns false and keeps them for the next flush.
    bool flush();

private:
    struct Contents;
    void read();
    void setAside();

    std::string path_;
    std::unique_ptr<Contents> contents_;
    bool changed_ = false;
    bool failing_ = false;
    /// False when the file could be neither read nor moved aside, and so must not be replaced.
    bool replaceable_ = true;
};

class Descriptor;

/// The folder that holds the stores, which only one copy of the app may use at a time.
class Storage {
public:
    /// An empty folder keeps every store in memory only. Throws when another copy of the app has the folder.
    explicit Storage(std::string folder = {});
    ~Storage();

    /// The store kept in `NAME.json`; the same object each time.
    Store& open(std::string_view name);

private:
    std::string folder_;
    std::unique_ptr<Descriptor> lock_;
    std::vector<std::pair<std::string, std::unique_ptr<Store>>> stores_;
};

} // namespace platform
