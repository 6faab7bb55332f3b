/*
 * Sorts a command's words into plain words and options, and turns option values into checked
 * numbers and conditions, throwing an Error that names the trouble when a value does not fit. With
 * `--store`, the constructor copies the named file into a fresh temporary folder, and conditions()
 * passes that folder on, so a run works on the copy. keepStore() carries the result back and has
 * to be called before the destructor, which deletes the folder.
 */
#include "lab/Arguments.h"

#include "platform/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace lab {
namespace {

namespace fs = std::filesystem;
using platform::Error;

constexpr std::array valued{"--level", "--as", "--film", "--seed", "--seeds", "--ratio", "--store", "--frames"};
constexpr const char* storeFile = "CorvaldineMobile.json";

/// Written as the app writes its store, so that a failure leaves the old one whole.
std::error_code replaceWith(const std::string& wanted, const std::string& made) {
    try {
        platform::replaceFile(wanted, platform::readFile(made, std::string().max_size()).value());
        return {};
    } catch (const std::system_error& error) {
        return error.code();
    }
}

} // namespace

// An option takes the next word as its value, even one that starts with `--`, and the last value
// wins when an option is repeated. `--bare` takes no value: its empty entry exists for has() to
// find.
Arguments::Arguments(std::span<const std::string> words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        if (!name.starts_with("--"))
            words_.push_back(name);
        else if (name == "--bare")
            options_[name];
        else if (std::ranges::find(valued, name) == valued.end())
            throw Error("There is no option " + name);
        else if (++word == words.end())
            throw Error(name + " needs a value");
        else
            options_[name] = *word;
    }
    if (!has("--store")) return;
    storeFolder_ = fs::temp_directory_path() / "glimmet-lab-XXXXXX";
    if (!mkdtemp(storeFolder_.data())) throw Error("Cannot make " + storeFolder_);
    // A store that does not exist yet is accepted, and the folder then starts out empty.
    if (fs::exists(text("--store"))) fs::copy_file(text("--store"), fs::path(storeFolder_) / storeFile);
}

Arguments::~Arguments() {
    std::error_code ignored;
    if (!storeFolder_.empty()) fs::remove_all(storeFolder_, ignored);
}

bool Arguments::keepStore() const {
    if (storeFolder_.empty()) return true;
    const fs::path folder(storeFolder_);
    const std::string wanted = text("--store");
    std::error_code failure;
    if (!fs::exists(folder / storeFile, failure)) return true;
    // What the app set aside holds the only copy of the store it found, and the store is about to be replaced.
    for (const auto& file : fs::directory_iterator(folder, failure)) {
        const std::string name = file.path().filename();
        if (!name.starts_with(std::string(storeFile) + ".damaged")) continue;
        std::string aside = wanted + ".damaged";
        // The names tried are `.damaged`, `.damaged-2`, `.damaged-3` and so on, so that a file
        // kept by an earlier run is not overwritten.
        for (int n = 2; fs::exists(aside); ++n) aside = wanted + ".damaged-" + std::to_string(n);
        if (fs::copy_file(file.path(), aside, failure)) std::fprintf(stderr, "glimmet-lab: kept %s\n", aside.c_str());
        if (failure) break;
    }
    // A copy that failed above skips the replacement, which leaves the old store where it was.
    if (!failure) failure = replaceWith(wanted, folder / storeFile);
    if (failure) std::fprintf(stderr, "glimmet-lab: cannot write %s: %s\n", wanted.c_str(), failure.message().c_str());
    return !failure;
}

const std::string& Arguments::word(std::size_t index, std::string_view meaning) const {
    if (index >= words_.size()) throw Error("Name " + std::string(meaning));
    return words_[index];
}

std::string Arguments::text(const std::string& option, const std::string& otherwise) const {
    return has(option) ? options_.at(option) : otherwise;
}

int Arguments::number(const std::string& option, int otherwise, int largest) const {
    const std::string digits = text(option, std::to_string(otherwise));
    int value = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // An empty value, "12x" and "+5" fail here. A number too big for an int, such as 99999999999,
    // is let through to the next check, so that it is reported as out of range and not as no
    // number.
    if (end != digits.data() + digits.size() || (failure != std::errc{} && failure != std::errc::result_out_of_range))
        throw Error(option + " needs a whole number");
    if (failure != std::errc{} || value < 0 || value > largest)
        throw Error(option + " is out of range: it goes from 0 to " + std::to_string(largest));
    return value;
}

int Arguments::level() const {
    return number("--level", 0, 2);
}

players::Conditions Arguments::conditions() const {
    // Widths for a height of 600, rounded to whole pixels: 600 * 16 / 9 is 1066.7, which gives
    // 1067.
    const std::map<std::string, int> widths{{"4:3", 800}, {"16:9", 1067}, {"21:9", 1400}};
    const auto width = widths.find(text("--ratio", "4:3"));
    if (width == widths.end()) throw Error("--ratio is 4:3, 16:9 or 21:9");
    return {static_cast<std::uint64_t>(number("--seed", 1)), {width->second, 600}, storeFolder_};
}

} // namespace lab
