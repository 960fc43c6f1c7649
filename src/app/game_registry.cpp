// Anchor for the game library: the game's behaviours register themselves in
// their own files; this file keeps the library non-empty before any exist.
namespace game {
void registryAnchor() {}
}  // namespace game
