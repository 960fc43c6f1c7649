#pragma once

namespace engine {

// In the browser the data folder lives in memory and is kept in the page's
// IndexedDB; this starts writing it out (asynchronously). Elsewhere the files
// are already on disk and it does nothing.
void saveToBrowserStorage();

}  // namespace engine
