/*
 * Checks which listeners a signal runs, and in what order, when they are repeated, changed in
 * mid-dispatch, outlived or throwing.
 */
#include "platform/base/Signal.h"
#include "platform/base/Trace.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

struct Notebook : Listener {
    std::string notes;
    void note(int value) { notes += std::to_string(value); }
    void mark() { notes += '*'; }
};

// The first emit writes "1*", as the repeat adds nothing; the second writes "*" alone.
TEST(Signal, AMethodAddedTwiceRunsOnceAndCanBeRemovedAlone) {
    Signal<int> signal;
    Notebook book;
    signal.add(&book, &Notebook::note);
    signal.add(&book, &Notebook::mark);
    signal.add(&book, &Notebook::note);
    signal.emit(1);
    signal.remove(&book, &Notebook::note);
    signal.emit(2);
    EXPECT_EQ(book.notes, "1**");
}

TEST(Signal, ListenersAddedDuringADispatchWaitAndRemovedOnesNeverRun) {
    Signal<int> signal;
    Notebook book;
    // Runs ahead of mark and removes it before its turn. The note it adds misses the value 1 and
    // gets 2, once, though added again by then.
    signal.add(&book, [&] {
        signal.remove(&book, &Notebook::mark);
        signal.add(&book, &Notebook::note);
    });
    signal.add(&book, &Notebook::mark);
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(book.notes, "2");
}

TEST(Signal, AListenerEndsWithItsOwnerEvenInMidDispatch) {
    Signal<> signal;
    Listener first;
    std::optional<Listener> second(std::in_place);
    // Destroys the second owner while its listener is next in line.
    signal.add(&first, [&] { second.reset(); });
    signal.add(&*second, [] { FAIL(); });
    signal.emit();
}

TEST(Signal, AnErrorInOneListenerIsReportedAndTheOthersRun) {
    Signal<> signal;
    Notebook book;
    const TraceTap tap([&](const std::string& error) { book.notes += error; });
    signal.add(&book, [] { throw Error("oops"); });
    signal.add(&book, &Notebook::mark);
    signal.emit();
    // The report comes in the thrower's turn, before the mark.
    EXPECT_EQ(book.notes, "oops*");
}

} // namespace
} // namespace platform
