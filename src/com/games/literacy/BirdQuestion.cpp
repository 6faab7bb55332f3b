/*
 * Draws a question's twelve birds: the target first, then the others, redrawn until they differ
 * from it, all under one ban on either tall or thin. The level decides which qualities are drawn,
 * and the rest stay 0.
 */
#include "com/games/literacy/BirdQuestion.h"

#include "com/games/Activity.h"
#include "com/games/Draws.h"

namespace com::games::birds {
namespace {

constexpr int thin = 2, tall = 3, flat = 4;
constexpr int scary = 1;

Bird drawBody(int level, int bannedShape) {
    Bird bird{.colour = draw::ceiling(colours.size())};
    if (level == EASY) return bird;
    do bird.shape = draw::ceiling(shapes.size());
    while (bird.shape == bannedShape);
    return bird;
}

void drawAttribute(Bird& bird) {
    do bird.attribute = draw::ceiling(attributes.size());
    while (bird.attribute == scary && bird.shape == flat);
}

/// At `HARD` the body may be the target's, and then only the attribute is drawn again.
Bird drawOther(const Bird& target, int level, int bannedShape) {
    Bird bird = drawBody(level, bannedShape);
    if (level >= HARD) {
        // The loop can end even when the body is the target's and flat: of six attributes, scary
        // and the target's own are ruled out and four remain.
        do drawAttribute(bird);
        while (bird == target);
    }
    while (bird == target) bird = drawBody(level, bannedShape);
    return bird;
}

} // namespace

std::vector<std::string_view> Bird::adjectives() const {
    std::vector<std::string_view> words;
    // A quality of 0 has no word, and at(-1) would throw. Colour 5, shape 2 and attribute 2 give
    // "thin", "blue", "muddy".
    if (shape != 0) words.push_back(shapes.at(shape - 1));
    words.push_back(colours.at(colour - 1));
    if (attribute != 0) words.push_back(attributes.at(attribute - 1));
    return words;
}

Question drawQuestion(int level) {
    Question question{.birds = {}, .correct = draw::nearest(BIRD_NUM - 1)};
    const int bannedShape = draw::coin() ? tall : thin;
    Bird target = drawBody(level, bannedShape);
    if (level >= HARD) drawAttribute(target);
    for (int i = 0; i < BIRD_NUM; ++i)
        question.birds[i] = i == question.correct ? target : drawOther(target, level, bannedShape);
    return question;
}

} // namespace com::games::birds
