#pragma once

#include "com/games/Activity.h"
#include "com/games/literacy/FeedingQuestion.h"
#include "com/tools/CustomMovieClip.h"

namespace com::games {

/// A word is written on a board, and the dog and the cat each bring out an object. The child taps the one that the word
/// names, and it is thrown to the monster.
class LIT_ReadFeed : public Activity {
public:
    explicit LIT_ReadFeed(const Symbol& symbol);

private:
    void generateQuestion() override;
    void startGame() override;
    void disableInput() override;
    void cleanUp() override;

    void rummageComplete();
    void itemClick(int creature);
    void throwComplete(int creature);

    const std::vector<tools::CustomMovieClip2*> creatures_ = series<tools::CustomMovieClip2>("creature");
    tools::CustomMovieClip2& monster_ = child<tools::CustomMovieClip2>("monster");
    Clip& wordDisplay_ = child("board").addChild(std::make_shared<Clip>());
    FeedingQuestion question_;
};

} // namespace com::games
