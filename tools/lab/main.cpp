/*
 * Looks up the first command-line word in a constant table and calls the function listed there
 * with the remaining words. The same table supplies the usage text, so a new entry is dispatched
 * and documented at once. The exit status is 2 for a missing or unknown command and 1 for an
 * exception or a store that could not be kept; otherwise it is what the command returned.
 */
#include "lab/Commands.h"

#include <algorithm>
#include <iostream>

namespace {

struct Command {
    std::string_view name;
    int (*run)(const lab::Arguments&);
    std::string_view help;
};

constexpr std::array commands{
    Command{"list", lab::list, "\n      the activities' names"},
    Command{"play", lab::play,
            "NAME --level 0|1|2 [--as right|wrong|idle|random] [--film F.png]\n      one turn, played right unless "
            "told; the film is a contact sheet of it"},
    Command{"sweep", lab::sweep, "[NAME...] --seeds N\n      every level, played right, wrong and at random"},
    Command{"script", lab::script,
            "[NAME --level 0|1|2]\n      the app, or one turn, from lines on standard input: tap X Y, down X Y, move X "
            "Y, up,\n"
            "      key escape, tilt X Y Z, turn X Y Z, noise N, wait FRAMES, shot F.png"},
    Command{"sheet", lab::sheet,
            "SYMBOL[.CHILD...] F.png [--bare]\n      every frame of a symbol or of a clip inside it, labelled unless "
            "--bare"},
    Command{"open", lab::open,
            "NAME --level 0|1|2\n      one turn in a window, to play by hand; the arrow keys tilt, shake and turn"},
    Command{"soak", lab::soak, "--frames N\n      a child mashing the whole app; fails on an error or a dead end"},
};

int usage() {
    std::cerr << "usage: glimmet-lab COMMAND [--seed N] [--ratio 4:3|16:9|21:9] [--store FILE]\n"
                 "  (levels: 0 easy, 1 medium, 2 hard)\n";
    for (const Command& command : commands) std::cerr << "  " << command.name << ' ' << command.help << '\n';
    return 2;
}

int complain(const std::exception& error) {
    std::cerr << "glimmet-lab: " << error.what() << '\n';
    return 1;
}

/// A failed command still leaves the store as the app left it.
int runCommand(const Command& command, const lab::Arguments& arguments) {
    try {
        return command.run(arguments);
    } catch (const std::exception& error) {
        return complain(error);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // With no words there is no `words[0]` to read, so the search is skipped; both cases end up at
    // the same end iterator.
    const auto command = words.empty() ? commands.end() : std::ranges::find(commands, words[0], &Command::name);
    if (command == commands.end()) return usage();
    try {
        const lab::Arguments arguments{std::span(words).subspan(1)};
        // Exceptions from the command become a status in here instead of reaching the handler
        // below, so `keepStore` is still called after a failure.
        const int status = runCommand(*command, arguments);
        // A false result from `keepStore` replaces even a successful status with 1.
        return arguments.keepStore() ? status : 1;
    } catch (const std::exception& error) {
        return complain(error);
    }
}
