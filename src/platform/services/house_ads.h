#pragma once
// What the ad stand-ins show: house ads for the boutique's own items, so a
// banner, a medium rectangle or a full-screen ad looks like a real creative
// (an item picture, its name and a line about it, an "Ad" badge and a call
// to action) with every word inside its box.

#include <string>

#include "platform/services/ad_types.h"

namespace engine {

class GameObject;
class Text;

namespace house_ads {

// One creative of the rotation.
struct Creative {
    std::string picture;  // sprite of the item
    std::string name;
    std::string tagline;
};

// The creative shown by the ad with this serial (banner view id or
// full-screen session), taking turns through the boutique's items.
const Creative& creativeFor(int serial);

// Draws a banner or medium rectangle creative filling `box`.
void drawBanner(GameObject& box, AdSize size, const Creative& creative);

// The parts of a full-screen creative the presenter keeps up to date.
struct Card {
    Text* format = nullptr;     // the format's name, e.g. "Interstitial"
    Text* countdown = nullptr;  // seconds left, or how to close
};
// Draws a full-screen creative filling `card`; its close button is the
// presenter's own.
Card drawCard(GameObject& card, const Creative& creative);

}  // namespace house_ads
}  // namespace engine
