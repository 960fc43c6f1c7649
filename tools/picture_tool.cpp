// Pictures the build and the play script make from the game's own art:
//
//   picture_tool rasterise IN.svg SIZE OUT.png
//       the icon at SIZE x SIZE pixels (the hicolor theme's PNG sizes)
//   picture_tool contact-sheet OUT.png SHOT.png...
//       every screenshot of a run on one page, in order, each captioned with
//       its name ("003-colour-chosen.png" -> "colour chosen"), so a whole run
//       can be seen at a glance
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kColumns = 6;
// Thumbnails are 9:16 (216 / 384 = 0.5625), and screenshots of another shape are stretched to fit.
constexpr int kThumbWidth = 216;
constexpr int kThumbHeight = 384;
constexpr int kCaptionHeight = 34;
constexpr int kGap = 16;
// The style guide's cream page and plum text.
constexpr SDL_Color kPlum{0x6A, 0x1B, 0x4D, 0xFF};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Returns the failure status so that callers can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "picture_tool: %s\n", message.c_str());
    return 1;
}

int rasterise(const char* in, int size, const char* out) {
    SDL_RWops* rw = SDL_RWFromFile(in, "rb");
    if (!rw) return fail(std::string("cannot open ") + in);
    Surface picture(IMG_LoadSizedSVG_RW(rw, size, size));
    // The SVG loader leaves the stream open, so it is closed here, before the result is checked,
    // to cover both outcomes.
    SDL_RWclose(rw);
    if (!picture) return fail(std::string("cannot read ") + in + ": " + IMG_GetError());
    if (IMG_SavePNG(picture.get(), out) != 0) return fail(std::string("cannot write ") + out);
    return 0;
}

// "012-pan-by-candle.png" -> "pan by candle"
std::string caption(const std::filesystem::path& shot) {
    std::string name = shot.stem().string();
    // Only the dash in fourth place is tested, not that digits precede it. A stem of four
    // characters or fewer stays whole, so the caption is not cut down to nothing.
    if (name.size() > 4 && name[3] == '-') name = name.substr(4);
    std::replace(name.begin(), name.end(), '-', ' ');
    return name;
}

// x and y are the top left corner of the caption strip. Text wider than the thumbnail gets a
// negative offset and overhangs equally: a 236-pixel label starts 10 pixels left of x.
void drawCaption(SDL_Surface* page, TTF_Font* font, const std::string& text, int x, int y) {
    Surface label(TTF_RenderUTF8_Blended(font, text.c_str(), kPlum));
    if (!label) return;
    SDL_Rect at{x + (kThumbWidth - label->w) / 2, y + (kCaptionHeight - label->h) / 2, label->w,
                label->h};
    SDL_BlitSurface(label.get(), nullptr, page, &at);
}

int contactSheet(const char* out, const std::vector<std::filesystem::path>& shots) {
    if (shots.empty()) return fail("no screenshots to lay out");
    // Rounds up so that a part-filled last row gets its space: 13 shots give (13 + 5) / 6 = 3
    // rows.
    const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
    // Each column brings its own gap and one more closes the far edge: 6 * (216 + 16) + 16 = 1408
    // pixels. The height works the same way, so three rows take 3 * 434 + 16 = 1318.
    const int width = kColumns * (kThumbWidth + kGap) + kGap;
    const int height = rows * (kThumbHeight + kCaptionHeight + kGap) + kGap;
    Surface page(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page) return fail("cannot make the page");
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 0xFF, 0xF3, 0xE0, 0xFF));
    TTF_Font* font = TTF_OpenFont(kFont, 18);
    if (!font) return fail(std::string("cannot open the font ") + kFont);
    for (size_t i = 0; i < shots.size(); ++i) {
        // Cells fill left to right, then down. Index 7 is column 1 of row 1, so x = 16 + 232 = 248
        // and y = 16 + 434 = 450.
        const int x = kGap + static_cast<int>(i % kColumns) * (kThumbWidth + kGap);
        const int y =
            kGap + static_cast<int>(i / kColumns) * (kThumbHeight + kCaptionHeight + kGap);
        Surface shot(IMG_Load(shots[i].c_str()));
        // A screenshot that cannot be loaded leaves its cell empty but keeps its caption, and the
        // others stay in place.
        if (shot) {
            SDL_Rect to{x, y, kThumbWidth, kThumbHeight};
            SDL_BlitScaled(shot.get(), nullptr, page.get(), &to);
        }
        drawCaption(page.get(), font, caption(shots[i]), x, y + kThumbHeight);
    }
    // The font has to be closed before main calls TTF_Quit.
    TTF_CloseFont(font);
    if (IMG_SavePNG(page.get(), out) != 0) return fail(std::string("cannot write ") + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage =
        "usage: picture_tool rasterise IN.svg SIZE OUT.png | contact-sheet OUT.png SHOT.png...";
    // Guarantees argv[1] and argv[2] for the code below; each command checks for anything further.
    if (argc < 3) return fail(usage);
    const std::string command = argv[1];
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return fail("cannot start SDL");
    int status = 1;
    if (command == "rasterise" && argc == 5) {
        // Text that does not start with a number becomes 0 and is turned down as a bad size.
        const int size = std::atoi(argv[3]);
        status = size > 0 && size <= 4096 ? rasterise(argv[2], size, argv[4]) : fail("bad size");
    } else if (command == "contact-sheet") {
        // With no screenshots given the range is empty, and contactSheet reports that itself.
        std::vector<std::filesystem::path> shots(argv + 3, argv + argc);
        status = contactSheet(argv[2], shots);
    } else {
        status = fail(usage);
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
