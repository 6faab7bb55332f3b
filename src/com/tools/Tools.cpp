/*
 * Holds stateless helpers, most of them plain conversions. The date functions all end in
 * `formatDate`, and the random ones draw from the runtime's source. The text field functions work
 * by trial: they set a text, measure it and lengthen or shorten it until it fits the field's
 * style. They change the field they are given, so the text read back from it may differ from the
 * text passed in.
 */
#include "com/tools/Tools.h"

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

namespace com::tools {
namespace {

constexpr double padMargin = 5;
constexpr double roomForEllipsis = 15;

std::string withTwoDecimals(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

// Fills a struct of the caller's own, unlike `localtime`, which shares one buffer. A null result
// means that the year does not fit, and becomes an exception.
std::tm localTime(std::time_t timestamp) {
    std::tm time{};
    if (!localtime_r(&timestamp, &time)) throw Error("the timestamp is out of range");
    return time;
}

/// Counts characters, not the bytes of their UTF-8.
void dropCharacters(TextField& field, int count) {
    std::string text = field.text();
    while (count > 0 && !text.empty()) {
        // Bytes of the form 10xxxxxx continue a character, so only its first byte counts. Going
        // backwards, a two-byte letter loses its second byte uncounted, then its first byte, which
        // lowers `count` by one.
        const bool continuation = (text.back() & 0xC0) == 0x80;
        if (!continuation) --count;
        text.pop_back();
    }
    field.setText(std::move(text));
}

void setSpacingAndBold(TextField& field, double spacing, bool bold) {
    // Changes a copy of the whole style, so that the size, width and alignment stay as they were.
    TextStyle style = field.style();
    style.spacing = spacing;
    style.bold = bold;
    field.setStyle(style);
}

} // namespace

int Tools::rand(int v, bool posNeg) {
    const int magnitude = static_cast<int>(std::floor(runtime().random() * v));
    // With a sign, zero comes up twice as often as any other value, since -0 and 0 are the same:
    // `rand(3, true)` gives 0 in a third of the draws and each of -2, -1, 1 and 2 in a sixth.
    return posNeg && rand(2) == 1 ? -magnitude : magnitude;
}

int Tools::randBetween(int min, int max) {
    return min + rand(max - min);
}

double Tools::radToDeg(double radians) {
    return radians * 180 / std::numbers::pi;
}

double Tools::degToRad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// With y growing downwards, (10, 0) turned by a quarter circle becomes (0, -10), straight above
// the origin.
Point Tools::rotateAboutOrigin(Point point, double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {point.x * cos + point.y * sin, -point.x * sin + point.y * cos};
}

// The ratio is not clamped: 0 gives `p0`, 1 gives `p1`, and values beyond them lie on the same
// line outside the two points.
Point Tools::interpolatePoints(Point p0, Point p1, double ratio) {
    return p0 + (p1 - p0) * ratio;
}

std::uint32_t Tools::buildARGB(int alpha, int red, int green, int blue) {
    // Alpha is made unsigned before the shift, because 255 << 24 does not fit an `int`.
    return static_cast<std::uint32_t>(alpha) << 24 | buildRGB(red, green, blue);
}

// Each part must be from 0 to 255. Nothing is masked, so a larger one would spill into its
// neighbour.
Colour Tools::buildRGB(int red, int green, int blue) {
    return static_cast<Colour>(red << 16 | green << 8 | blue);
}

std::array<int, 4> Tools::getARGB(std::uint32_t colour) {
    const auto [red, green, blue] = getRGB(colour);
    return {static_cast<int>(colour >> 24), red, green, blue};
}

std::array<int, 3> Tools::getRGB(Colour colour) {
    // The mask drops everything above the wanted byte, so a colour with alpha can be passed too.
    const auto byteAt = [colour](int bit) { return static_cast<int>(colour >> bit & 0xFF); };
    return {byteAt(16), byteAt(8), byteAt(0)};
}

std::string Tools::formatDate(int day, int month, int year) {
    if (year == -1) return "Never";
    return std::to_string(day) + '/' + std::to_string(month) + '/' + std::to_string(year);
}

// Units are powers of 1024: 1023 gives "1023B" and 1536 gives "1.50KB".
std::string Tools::formatFileSize(long long bytes) {
    constexpr double kilobyte = 1024;
    constexpr double megabyte = kilobyte * kilobyte;
    if (bytes >= megabyte) return withTwoDecimals(bytes / megabyte) + "MB";
    if (bytes >= kilobyte) return withTwoDecimals(bytes / kilobyte) + "KB";
    return std::to_string(bytes) + "B";
}

std::string Tools::getDateFromTimestamp(std::time_t timestamp, bool shortYear) {
    const std::tm time = localTime(timestamp);
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the corrections here and below.
    const int year = time.tm_year + 1900;
    return formatDate(time.tm_mday, time.tm_mon + 1, shortYear ? year % 100 : year);
}

std::string Tools::getDateTimeFromTimestamp(std::time_t timestamp, bool shortYear) {
    const std::tm time = localTime(timestamp);
    return getDateFromTimestamp(timestamp, shortYear) + ' ' + std::to_string(time.tm_hour) + ':' +
           std::to_string(time.tm_min) + ':' + std::to_string(time.tm_sec);
}

// A count of zero or less gives an empty string.
std::string Tools::repeatString(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string Tools::trimWhiteSpace(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return std::string(text);
}

char Tools::encodeSetting(int value) {
    // 7 becomes '7', 10 becomes 'a' and 35 becomes 'z'. `decodeSetting` is the inverse over this
    // range.
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}

int Tools::decodeSetting(char character) {
    return character >= '0' && character <= '9' ? character - '0' : character - 'a' + 10;
}

std::string Tools::insertCharIntoText(std::size_t position, char character, std::string settings,
                                      std::string_view defaults) {
    while (settings.size() < position && settings.size() < defaults.size()) settings += defaults[settings.size()];
    // At the very end nothing is replaced and the character is appended: position 3 in "1" with
    // defaults "0000" first fills to "100", then gives "100a". If the defaults run out early,
    // `min` keeps the position within the string, where `replace` would otherwise throw.
    return settings.replace(std::min(position, settings.size()), 1, 1, character);
}

// The last pad may carry the text past the margin, as the width is tested only before each one is
// added.
void Tools::padTextField(TextField& field, const std::string& text, const std::string& pad) {
    field.setText(text);
    while (field.textWidth() < field.style().width - padMargin) {
        const double before = field.textWidth();
        field.setText(field.text() + pad);
        // An empty pad, or one that wraps to a new line, would never fill the field.
        if (field.textWidth() <= before) break;
    }
}

void Tools::setTextWithEllipsis(TextField& field, const std::string& text, bool setSpacing, bool setBold,
                                double spacing, std::optional<Align> align) {
    field.setText(text);
    if (setSpacing) setSpacingAndBold(field, spacing, setBold);
    // Must be read after `setSpacingAndBold`: this copy is written back at the end, and an older
    // one would undo the spacing and weight.
    TextStyle style = field.style();
    if (field.textWidth() > style.width) {
        while (!field.text().empty() && field.textWidth() > style.width - roomForEllipsis) dropCharacters(field, 2);
        field.setText(field.text() + "...");
    }
    style.align = align.value_or(style.align);
    field.setStyle(style);
}

void Tools::setTextBlockWithEllipsis(TextField& field, const std::string& text, bool setSpacing, bool setBold,
                                     double spacing) {
    field.setText(text);
    if (setSpacing) setSpacingAndBold(field, spacing, setBold);
    // Measures afresh at each call, since every cut changes the height.
    const auto tooTall = [&] { return field.textHeight() > field.style().height; };
    if (!tooTall()) return;
    while (!field.text().empty() && tooTall()) dropCharacters(field, 2);
    // Gives up five more characters so that the dots have room on the last line.
    dropCharacters(field, 5);
    field.setText(field.text() + "...");
}

void Tools::updateText(TextField& field, double spacing, double size) {
    TextStyle style = field.style();
    style.spacing = spacing;
    style.size = size;
    field.setStyle(style);
}

void Tools::recPlay(Clip& clip) {
    clip.play();
    for (const auto& child : clip.children())
        if (Clip* inner = child->asClip()) recPlay(*inner);
}

void Tools::traceObject(const std::vector<Property>& object, const std::string& prefix) {
    for (const Property& property : object) {
        trace(prefix + ' ' + property.key + ' ' + property.value);
        // One dash more for each level, so the dashes show the depth.
        traceObject(property.members, prefix + '-');
    }
}

} // namespace com::tools
