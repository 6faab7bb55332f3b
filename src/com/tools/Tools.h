#pragma once

#include "com/Platform.h"

#include <array>
#include <ctime>
#include <optional>

namespace com::tools {

/// The random source of the activities' choices, and small helpers for numbers, colours, text, dates and clips.
class Tools final {
public:
    /// A key with either a value or further keys under it.
    struct Property {
        std::string key;
        std::string value;
        std::vector<Property> members;
    };

    Tools() = delete;

    /// From 0 to `v` - 1. With `posNeg` a second draw picks the sign.
    static int rand(int v, bool posNeg = false);
    /// From `min` up to but not including `max`.
    static int randBetween(int min, int max);

    static double radToDeg(double radians);
    static double degToRad(double degrees);
    /// Anticlockwise on the screen, by `angle` in radians.
    static Point rotateAboutOrigin(Point point, double angle);
    static Point interpolatePoints(Point p0, Point p1, double ratio);
    static bool intVectorsEqual(const std::vector<int>& a, const std::vector<int>& b) { return a == b; }

    static std::uint32_t buildARGB(int alpha, int red, int green, int blue);
    static Colour buildRGB(int red, int green, int blue);
    static std::array<int, 4> getARGB(std::uint32_t colour);
    static std::array<int, 3> getRGB(Colour colour);

    /// "Never" for the year -1.
    static std::string formatDate(int day, int month, int year);
    static std::string formatFileSize(long long bytes);
    /// In local time.
    static std::string getDateFromTimestamp(std::time_t timestamp, bool shortYear = false);
    static std::string getDateTimeFromTimestamp(std::time_t timestamp, bool shortYear = false);

    static std::string repeatString(std::string_view text, int count);
    static std::string getEmptyString(int length) { return repeatString(" ", length); }
    /// Trims spaces only.
    static std::string trimWhiteSpace(std::string_view text);

    /// A setting from 0 to 35 as one character: a digit, then a lower-case letter.
    static char encodeSetting(int value);
    static int decodeSetting(char character);
    /// Replaces one character of `settings`, first filling any missing positions before it from `defaults`.
    static std::string insertCharIntoText(std::size_t position, char character, std::string settings,
                                          std::string_view defaults);

    // The room that a field has is the width and height of its style.
    static void padTextField(TextField& field, const std::string& text, const std::string& pad);
    static void setTextWithEllipsis(TextField& field, const std::string& text, bool setSpacing = false,
                                    bool setBold = false, double spacing = 0, std::optional<Align> align = {});
    static void setTextBlockWithEllipsis(TextField& field, const std::string& text, bool setSpacing = false,
                                         bool setBold = false, double spacing = 0);
    static void updateText(TextField& field, double spacing, double size);

    /// Stops, or plays, the clip and every clip under it.
    static void recStop(Clip& clip) { clip.stopTree(); }
    static void recPlay(Clip& clip);

    static void traceObject(const std::vector<Property>& object, const std::string& prefix = {});
};

} // namespace com::tools
