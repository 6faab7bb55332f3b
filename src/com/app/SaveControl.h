#pragma once

#include "com/Platform.h"
#include "com/data/PathValues.h"
#include "platform/storage/Storage.h"

namespace com::app {

/// The only way in to the local store.
class SaveControl {
public:
    /// Values that reach the disk together or not at all, when the batch ends.
    class Batch {
    public:
        Batch() = default;
        ~Batch() { store().flush(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        template <Storable T>
        void save(std::string_view id, const T& value) {
            store().set(id, value);
        }
    };

    template <Storable T>
    static void save(std::string_view id, const T& value) {
        Batch().save(id, value);
    }

    /// Nothing when the key is absent or holds another kind of value.
    template <Storable T>
    static std::optional<T> load(std::string_view id) {
        return store().get<T>(id);
    }

    /// Each element of the list under the key, or nothing in the place of one of another kind.
    template <ListElement T>
    static std::optional<std::vector<std::optional<T>>> loadEach(std::string_view id) {
        return store().getEach<T>(id);
    }

private:
    static Store& store() { return runtime().storage().open(data::PathValues::SAVE_NAME); }
};

} // namespace com::app
