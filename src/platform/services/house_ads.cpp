/*
 * Picks one of a fixed set of creatives by serial number and lays it out as a strip, a medium
 * rectangle or a full-screen card. Each layout puts a background picture on the box itself, then
 * places child rectangles with at() and fills them through picture() or words(). Positions are
 * fixed pixels, so they do not adapt to a box of another size. The card also hands back two labels
 * that its caller fills in.
 */
#include "platform/services/house_ads.h"

#include <array>

#include "platform/core/game_object.h"
#include "platform/data/assets.h"
#include "platform/services/overlay_builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine::house_ads {

namespace {

const glm::vec4 kPlum{0.416f, 0.106f, 0.302f, 1.0f};
const glm::vec4 kCream{1.0f, 0.953f, 0.878f, 1.0f};

// The order here is the order of the rotation.
const std::array<Creative, 4> kCreatives{{
    {"bonus/item_lipstick.svg", "Velvet Lipstick", "Mix your own shade today"},
    {"bonus/item_palette.svg", "Glitter Palette", "Eye shadow that sparkles all night"},
    {"bonus/item_perfume.svg", "Rose Perfume", "A fresh scent for every customer"},
    {"bonus/item_mirror.svg", "Golden Mirror", "Give your salon a makeover"},
}};

// A rectangle placed by its top-left corner in the box's own pixels (the
// box is drawn 1:1 on the reference canvas), as the art sheet measures it.
GameObject& at(GameObject& box, const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
    // Anchors and pivot all sit at the top-left corner (0, 1), where y grows upwards, so y is
    // negated to move down: {34, 22} is placed at {34, -22}.
    return overlay::makeRect(box, name, {0, 1}, {0, 1}, {0, 1}, size, {topLeft.x, -topLeft.y});
}

void picture(GameObject& o, const std::string& sprite) {
    overlay::addImage(o, glm::vec4(1)).sprite = Assets::instance().sprite(sprite);
}

Text& words(GameObject& o, const std::string& text, int size, glm::vec4 colour, bool bold,
            Text::Alignment alignment = Text::Alignment::MiddleCenter) {
    Text& t = overlay::addText(o, text, size, colour);
    t.bold = bold;
    t.alignment = alignment;
    return t;
}

void drawStrip(GameObject& box, const Creative& c) {
    picture(box, "ads/house_banner.svg");
    picture(at(box, "Item", {34, 22}, {100, 100}), c.picture);
    words(at(box, "Badge", {150, 24}, {64, 38}), "Ad", 26, kCream, true);
    // Name and tagline both end at x = 746 (226 + 520 and 150 + 596), 12 pixels before the action
    // at 758.
    words(at(box, "Name", {226, 18}, {520, 50}), c.name, 40, kPlum, true,
          Text::Alignment::MiddleLeft);
    words(at(box, "Tagline", {150, 72}, {596, 52}), c.tagline, 30, kPlum, false,
          Text::Alignment::MiddleLeft);
    words(at(box, "Action", {758, 26}, {176, 84}), "Play", 40, kPlum, true);
}

void drawRectangle(GameObject& box, const Creative& c) {
    picture(box, "ads/house_medium.svg");
    words(at(box, "Badge", {30, 30}, {100, 56}), "Ad", 36, kCream, true);
    picture(at(box, "Item", {300, 100}, {300, 300}), c.picture);
    // The name ends at y = 526, where the tagline starts; that ends at 586, 12 pixels above the
    // action.
    words(at(box, "Name", {60, 446}, {780, 80}), c.name, 60, kPlum, true);
    words(at(box, "Tagline", {60, 526}, {780, 60}), c.tagline, 38, kPlum, false);
    words(at(box, "Action", {250, 598}, {400, 102}), "Play now", 48, kPlum, true);
}

}  // namespace

const Creative& creativeFor(int serial) {
    const int n = static_cast<int>(kCreatives.size());
    // In C++ the remainder of a negative number is negative, so n is added before the second
    // remainder: with four creatives, serial 5 gives 1 and serial -1 gives 3.
    return kCreatives[((serial % n) + n) % n];
}

void drawBanner(GameObject& box, AdSize size, const Creative& creative) {
    if (size == AdSize::Banner)
        drawStrip(box, creative);
    else
        drawRectangle(box, creative);
}

Card drawCard(GameObject& card, const Creative& c) {
    picture(card, "ads/house_card.svg");
    Card parts;
    words(at(card, "Badge", {40, 60}, {110, 64}), "Ad", 40, kCream, true);
    // This label and the format label start empty. The returned pointers refer to components on
    // the card's children, so they are usable only while those live.
    parts.countdown = &words(at(card, "Countdown", {170, 52}, {520, 80}), "", 44, kPlum, true,
                             Text::Alignment::MiddleLeft);
    parts.format = &words(at(card, "Title", {140, 275}, {800, 80}), "", 48, kPlum, false);
    picture(at(card, "Item", {330, 430}, {420, 420}), c.picture);
    words(at(card, "Name", {130, 1000}, {820, 110}), c.name, 84, kPlum, true);
    words(at(card, "Tagline", {130, 1120}, {820, 120}), c.tagline, 50, kPlum, false);
    words(at(card, "Action", {240, 1340}, {600, 160}), "Play now", 64, kPlum, true);
    return parts;
}

}  // namespace engine::house_ads
