#include "platform/graphics/Gallery.h"
#include "platform/stage/Leaves.h"
#include "support/ScratchFolder.h"
#include "support/World.h"

namespace art {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Rendering : public support::World {
protected:
    Colour colourAt(int x, int y) { return world.snapshot().row(y)[x] & 0xFFFFFF; }

    /// How far one shot is from another, in levels of 255 a channel on average over the pixels that the other draws
    /// over the background, and how many those are.
    struct Difference {
        double perPixel;
        long long drawn;
    };
    static Difference differenceOf(const Bitmap& shot, const Bitmap& from) {
        long long difference = 0;
        long long drawn = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const std::uint32_t a = shot.row(y)[x];
                const std::uint32_t b = from.row(y)[x];
                for (int shift = 0; shift < 24; shift += 8)
                    difference += std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
                drawn += (b & 0xFFFFFF) != colour::ink;
            }
        return {static_cast<double>(difference) / (3.0 * static_cast<double>(std::max(drawn, 1LL))), drawn};
    }
};

TEST_F(Rendering, RedrawingTheDamageEqualsRedrawingEverything) {
    const Art peephole =
        Symbol().place("things/effects#heart", Pose{}.scaled(3), asMask).place(spinning("things/words/pig", 9));
    const Art figure = Symbol().place(
        Symbol().place("things/words/pig").place(spinning("things/effects#star", 7), at(40, 20)).place(text("Hi")),
        drawnWhole);
    const std::vector<Art> kinds{"things/words/pig",
                                 "things/effects#star",
                                 Symbol().place(text("Hello")),
                                 peephole,
                                 box({0, 0, 300, 200}, colour::green, 30),
                                 figure,
                                 Symbol().place("hub/menu/buttons#smiling-star-body", alikeEvery(72))};
    std::vector<Clip*> clips;
    for (std::size_t i = 0; i < 28; ++i) clips.push_back(&show(kinds[i % kinds.size()]));
    clips.back()->setTumbles(true);
    const auto upTo = [](double limit) { return runtime().random() * limit; };
    const std::vector<std::function<void(Clip&)>> changes{[&](Clip& clip) {
                                                              clip.setPosition({upTo(1000) - 100, upTo(700) - 50});
                                                          },
                                                          [&](Clip& clip) { clip.setRotation(upTo(360)); },
                                                          [&](Clip& clip) { clip.setScaleX(upTo(4) - 2); },
                                                          [&](Clip& clip) { clip.setAlpha(upTo(1.5)); },
                                                          [&](Clip& clip) { clip.setTint(colour::blue, upTo(1)); },
                                                          [](Clip& clip) { clip.setVisible(!clip.visible()); },
                                                          [](Clip& clip) { clip.raise(); }};

    Renderer renderer;
    Bitmap screen(500, 290);
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = 0; i < 3; ++i) changes[static_cast<int>(upTo(7))](*clips[static_cast<int>(upTo(28))]);
        world.step();
        renderer.draw(stage(), screen);
        ASSERT_TRUE(screen == Renderer().snapshot(stage(), 500, 290)) << "frame " << frame;
    }
    EXPECT_TRUE(renderer.draw(stage(), screen).empty());
}

TEST_F(Rendering, OnlyWhatShowsAChangeIsRedrawn) {
    const auto area = [](const std::vector<PixelRect>& rects) {
        long long total = 0;
        for (const PixelRect& rect : rects) total += rect.area();
        return total;
    };
    Renderer renderer;
    Bitmap screen(800, 600);
    // A backdrop that stands twice, once under a star and once over it, and a heart that shows between the copies.
    show("numeracy/circus#tent");
    Clip& star = show("things/effects#star");
    show("numeracy/circus#tent");
    Clip& heart = show("things/effects#heart");
    star.setPose(at(300, 300));
    heart.setPose(at(100, 100).scaled(0.5));
    renderer.draw(stage(), screen);

    // The star is wholly under the second copy of the backdrop, which stays where it was.
    star.setPose(at(320, 310).turned(30));
    world.step();
    EXPECT_THAT(renderer.draw(stage(), screen), testing::IsEmpty());

    star.raise();
    world.step();
    const long long starArea = area(renderer.draw(stage(), screen));
    EXPECT_GT(starArea, 0);
    EXPECT_LT(starArea, 800 * 600 / 4);
    heart.setPose(at(120, 100).scaled(0.5));
    world.step();
    EXPECT_LT(area(renderer.draw(stage(), screen)), 800 * 600 / 4);
    EXPECT_TRUE(screen == Renderer().snapshot(stage(), 800, 600));
}

TEST_F(Rendering, AFigureTurnedWholeLooksAsItsPartsWouldTurned) {
    const auto parts = [](const std::vector<Option>& options) {
        Symbol figure = Symbol().place(Symbol()
                                           .place("things/words/pig")
                                           .place("things/effects#heart", at(60, 30).scaled(0.6).turned(20))
                                           .place("things/effects#heart", Pose{}.scaled(0.5))
                                           .place("things/effects#star", Pose{}.scaled(0.3)),
                                       Pose{}.scaled(1.7));
        for (const Option& option : options) figure.place("things/effects#star", at(-50, -40), option);
        return figure;
    };
    Clip& whole = show(Symbol().place(parts({}), drawnWhole));
    Clip& byParts = show(parts({}));
    for (const auto& [turn, alpha] : {std::pair{0.0, 1.0}, {33.0, 1.0}, {118.0, 1.0}, {33.0, 0.5}}) {
        whole.setPose(at(400, 300).turned(turn));
        byParts.setPose(at(400, 300).turned(turn));
        whole.setAlpha(alpha);
        byParts.setAlpha(alpha);
        byParts.hide();
        whole.show();
        const Bitmap wholeShot = world.snapshot();
        whole.hide();
        byParts.show();
        const Bitmap partsShot = world.snapshot();
        // Only the edges differ, and by little, as the figure is resampled twice: a few levels of 255 on average over
        // the figure's pixels, where a part out of place by a pixel or two makes tens.
        const Difference difference = differenceOf(wholeShot, partsShot);
        EXPECT_GT(difference.drawn, 10000) << turn << " at " << alpha;
        EXPECT_LT(difference.perPixel, 10) << turn << " at " << alpha;
        // The star in the middle lies over a heart, which shows through it when each part is faded on its own.
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-3, 2}, {2, -3}}) {
            const std::uint32_t a = wholeShot.row(300 + dy)[400 + dx];
            const std::uint32_t b = partsShot.row(300 + dy)[400 + dx];
            for (int shift = 0; shift < 24; shift += 8)
                EXPECT_NEAR(a >> shift & 0xFF, b >> shift & 0xFF, 8) << turn << " at " << alpha;
        }
    }
}

TEST_F(Rendering, APictureAlikeAtEachFifthOfATurnComesBackToWhatWasDrawnAndLooksAsTurnedStraight) {
    // As a plain picture, and named, which stands it in a clip of its own.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "plain");
        const auto star = [&](const Option& option) {
            const Art body = picture("hub/menu/buttons#smiling-star-body", colour::pink);
            return named ? Symbol().child("body", body, option) : Symbol().place(body, option);
        };
        Clip& alike = show(star(alikeEvery(72)));
        Clip& straight = show(star(Pose{}));
        alike.setTumbles(true);
        Renderer renderer;
        Bitmap screen(800, 600);
        for (const auto& [turn, flip] : {std::pair{10.0, 1}, {47.5, 1}, {-100.0, 1}, {163.0, -1}}) {
            const Pose pose = at(400, 300).stretched(2.5 * flip, 2.5);
            alike.setPose(pose.turned(turn));
            straight.hide();
            world.step();
            renderer.draw(stage(), screen);
            // Turned by a fifth either way, it shows the very sprite that it showed, so nothing is repainted.
            for (const double fifths : {1.0, -2.0}) {
                alike.setPose(pose.turned(turn + 72 * fifths));
                world.step();
                EXPECT_THAT(renderer.draw(stage(), screen), testing::IsEmpty())
                    << turn << " and " << fifths << " fifths";
            }
            const Bitmap alikeShot = world.snapshot();
            alike.hide();
            straight.setPose(pose.turned(turn - 144));
            straight.show();
            const Bitmap straightShot = world.snapshot();
            straight.hide();
            alike.show();
            // Only the edges differ, and by little: 1 or 2 levels, where a star turned by four degrees more differs
            // by 13.
            const Difference difference = differenceOf(alikeShot, straightShot);
            EXPECT_GT(difference.drawn, 20000) << turn;
            EXPECT_LT(difference.perPixel, 4) << turn;
            // It is kept, though it turns inside one that tumbles: a new angle adds a picture, and one alike with it
            // none.
            const std::size_t kept = renderer.picturesKept();
            for (const double fifths : {0.0, 1.0}) {
                alike.setPose(pose.turned(turn + 3 + 72 * fifths));
                world.step();
                renderer.draw(stage(), screen);
                EXPECT_EQ(renderer.picturesKept(), kept + 1) << turn << " and " << fifths << " fifths";
            }
        }
        stage().removeChild(alike);
        stage().removeChild(straight);
    }
}

TEST_F(Rendering, MasksTintsAndBarsShowInThePixels) {
    world.device().setScreenSize(1600, 600);
    Clip& sheet =
        show(Symbol().place(hitArea({-1000, 0, 3000, 300}), asMask).place(box({-1000, 0, 3000, 600}, 0xFF0000)));
    EXPECT_EQ(colourAt(100, 299), 0xFF0000);
    EXPECT_EQ(colourAt(100, 300), colour::ink);
    EXPECT_EQ(colourAt(99, 299), colour::ink);
    sheet.setTint(0x0000FF, 0.2);
    EXPECT_EQ(colourAt(100, 299), 0xCC0033);
}

TEST_F(Rendering, AClippedBackdropIsWholeAndTrueToScaleHoweverLittleOfItShows) {
    constexpr Colour kerb = 0x8FCBF7;
    Clip& tent = show("numeracy/circus#tent");
    for (const Pose& pose :
         {Pose{}.scaled(0.6), Pose{}.scaled(0.53), Pose{}.scaled(3.1), Pose{}.scaled(4).turned(40)}) {
        // The kerb is drawn after the clipped crowd, and this spot is 8 units inside its edge.
        tent.setPose(at(Point{400, 300} - pose.matrix().map(Point{400, 536})) + pose);
        EXPECT_EQ(colourAt(400, 300), kerb) << pose.scaleX;
    }
}

TEST_F(Rendering, TextIsMeasuredAndWrapped) {
    TextField field("big red bus", {.size = 40});
    const double oneLine = field.textHeight();
    field.setStyle({.size = 40, .width = field.textWidth() - 1, .wrap = true});
    EXPECT_EQ(field.textHeight(), 2 * oneLine);
    EXPECT_NEAR(field.localBounds().centre().x, 0, 2);
}

TEST(Gallery, APartStandsOnItsOwnOriginAndABadFileIsToldOfOnceAndStandsEmpty) {
    const support::ScratchFolder folder;
    folder.write("a/sheet.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 0 400 200">
        <rect width="9" height="9"/><g id="disc" transform="translate(200 100)"><circle r="30"/></g></svg>)svg");
    folder.write("a/torn.svg", "<svg xmlns=");
    Gallery gallery(folder.path());

    const auto disc = gallery.picture({"a/sheet#disc"});
    EXPECT_NEAR(disc->bounds().x, -30, 0.4);
    EXPECT_NEAR(disc->bounds().bottom(), 30, 0.4);
    EXPECT_TRUE(disc->contains({-20, -20}));
    EXPECT_FALSE(disc->contains({-25, -25}));

    std::vector<std::string> reports;
    const TraceTap tap([&](const std::string& problem) { reports.push_back(problem); });
    testing::internal::CaptureStderr();
    for (int time = 0; time < 2; ++time)
        for (const char* name : {"a/sheet#ring", "a/torn", "a/torn#disc", "a/lost", "a/lost#disc"}) {
            const auto nothing = gallery.picture({name});
            EXPECT_EQ(gallery.picture({name}), nothing) << name;
            EXPECT_TRUE(nothing->blank() && nothing->bounds().empty() && !nothing->contains({}));
        }
    // Each file once, however many of its parts are asked for, in plain words; the sheet again for the part that it
    // lacks.
    const std::string sheet = folder / "a/sheet.svg";
    const std::string torn = folder / "a/torn.svg";
    const std::string lost = folder / "a/lost.svg";
    EXPECT_THAT(reports,
                testing::ElementsAre("The picture " + sheet + " has no part \"ring\"",
                                     "The picture " + torn + " is damaged", "The picture " + lost + " is missing"));
    std::string said;
    for (const std::string& report : reports) said += "glimmet: " + report + '\n';
    EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
    EXPECT_TRUE(Gallery(folder.path()).picture({"a/lost"})->bounds().empty());
    EXPECT_EQ(reports.size(), 4) << "another gallery tells of its own";

    EXPECT_THAT([&] { Gallery(folder.path(), folder.path()); }, ThrowsMessage<Error>(HasSubstr("Andika")));
}

TEST(Bitmap, AnSvgFillsItFromItsViewBoxAndItsColoursComeOutUnpremultiplied) {
    const support::ScratchFolder folder;
    // Half-transparent red over the viewBox's top left quarter, which does not start at the origin.
    folder.write("icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 10 20 20">
        <rect x="10" y="10" width="10" height="10" fill="#FF0000" fill-opacity="0.5"/></svg>)");
    const Bitmap icon = Bitmap::fromSvg(folder / "icon.svg", 8, 8);
    const std::vector<std::uint32_t> pixels = icon.unpremultiplied();
    ASSERT_EQ(pixels.size(), 64U);
    EXPECT_EQ(icon.row(1)[1], 0x80800000U);
    EXPECT_EQ(pixels[8 + 1], 0x80FF0000U);
    EXPECT_EQ(pixels[8 * 6 + 6], 0U);
    EXPECT_THAT([&] { Bitmap::fromSvg(folder / "none.svg", 8, 8); }, ThrowsMessage<Error>(HasSubstr("none.svg")));
}

} // namespace
} // namespace art
