#pragma once

#include <array>
#include <string_view>
#include <vector>

/// The birds of Adjective birds and the words that describe them. Each word is also the name of its sound.
namespace com::games::birds {

constexpr int BIRD_NUM = 12;

constexpr std::array<std::string_view, 6> colours{"orange", "green", "pink", "purple", "blue", "yellow"};
constexpr std::array<std::string_view, 4> shapes{"fat", "thin", "tall", "flat"};
constexpr std::array<std::string_view, 6> attributes{"scary", "muddy", "sporty", "musical", "old", "arty"};

/// Each quality is a word's number in its table, counted from 1, or 0 where the level does without it.
struct Bird {
    int colour = 0;
    int shape = 0;
    int attribute = 0;

    /// The frame of a bird clip that shows this colour and shape.
    constexpr int frame() const { return colour + static_cast<int>(colours.size()) * shape; }
    /// In the order they are spoken.
    std::vector<std::string_view> adjectives() const;

    bool operator==(const Bird&) const = default;
};

struct Question {
    std::array<Bird, BIRD_NUM> birds;
    int correct = 0;
};

/// No other bird is just like the correct one, none is both scary and flat, and tall and thin never meet.
Question drawQuestion(int level);

} // namespace com::games::birds
