#pragma once

#include "platform/base/Folders.h"
#include "support/ScratchFolder.h"

namespace support {

/// A copy of one of the app's asset folders in which one file is damaged or gone. The rest are links to the app's own.
class SpoiltCopy {
public:
    enum class Fault { Damaged, Gone };

    /// `folder` lies under the assets folder, and `file` under it.
    SpoiltCopy(const std::string& folder, const std::string& file, Fault fault) {
        namespace fs = std::filesystem;
        const fs::path from = fs::path(platform::findAssetsFolder()) / folder;
        fs::path source = from;
        fs::path copy = scratch_.path();
        for (const fs::path& step : fs::path(file)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(source))
                if (entry.path().filename() != step) fs::create_symlink(entry.path(), copy / entry.path().filename());
            source /= step;
            copy /= step;
            if (fs::is_directory(source)) fs::create_directory(copy);
        }
        // Its first few hundred bytes, as a download cut short leaves it.
        if (fault == Fault::Damaged) scratch_.write(file, ScratchFolder::readFile(source).substr(0, 200));
    }

    const std::string& path() const { return scratch_.path(); }

private:
    ScratchFolder scratch_;
};

} // namespace support
