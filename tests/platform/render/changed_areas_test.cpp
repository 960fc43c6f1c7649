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

}  // namespace
