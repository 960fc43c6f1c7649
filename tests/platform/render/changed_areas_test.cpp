// Where a frame is drawn again: separate changes stay separate, overlapping
// ones merge so nothing is drawn twice, and too many become one.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/draw_list.h"

namespace {

std::vector<SDL_Rect> areasOf(const std::vector<SDL_Rect>& added) {
    engine::ChangedAreas areas;
    for (const SDL_Rect& r : added) areas.add(r);
    return {areas.begin(), areas.end()};
}

bool found(const std::vector<SDL_Rect>& in, const SDL_Rect& r) {
    return std::any_of(in.begin(), in.end(), [&](const SDL_Rect& o) {
        return o.x == r.x && o.y == r.y && o.w == r.w && o.h == r.h;
    });
}

TEST(ChangedAreas, KeepApartWhatIsApartAndMergeWhatOverlaps) {
    const struct {
        const char* name;
        std::vector<SDL_Rect> added;
        std::vector<SDL_Rect> areas;
    } cases[] = {
        {"nothing", {}, {}},
        {"an empty rectangle", {{5, 5, 0, 10}}, {}},
        {"two far apart",
         {{0, 0, 10, 10}, {100, 100, 10, 10}},
         {{0, 0, 10, 10}, {100, 100, 10, 10}}},
        {"two overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        // The third joins the first, which then meets the second.
        {"a chain of merges", {{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 0, 20, 5}}, {{0, 0, 30, 10}}},
        {"a fifth one unites them all",
         {{0, 0, 1, 1}, {10, 0, 1, 1}, {20, 0, 1, 1}, {30, 0, 1, 1}, {40, 0, 1, 1}},
         {{0, 0, 41, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SDL_Rect> got = areasOf(c.added);
        ASSERT_EQ(got.size(), c.areas.size());
        for (const SDL_Rect& want : c.areas)
            EXPECT_TRUE(found(got, want))
                << want.x << "," << want.y << " " << want.w << "x" << want.h;
    }
}

// A texture freed and another made at its address is a new picture: the
// frame that draws it there is not taken for the one before.
TEST(DrawList, ATextureMadeAtAFreedOnesAddressIsAChange) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    engine::stampNewTexture(texture);
    const SDL_FRect dst{4, 4, 8, 8};
    engine::DrawList before, same, after;
    before.copy(texture, {255, 255, 255, 255}, dst, SDL_FLIP_NONE);
    same.copy(texture, {255, 255, 255, 255}, dst, SDL_FLIP_NONE);
    engine::stampNewTexture(texture);  // as SDL hands a freed address out again
    after.copy(texture, {255, 255, 255, 255}, dst, SDL_FLIP_NONE);
    EXPECT_TRUE(same.changedFrom(before).empty());
    EXPECT_FALSE(after.changedFrom(before).empty());
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
