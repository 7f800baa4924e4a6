#pragma once

namespace quorvale {

class LevelAssets;

// Points the level's asset holder at the packaged assets. Assets the game does not have yet stay
// empty, quietly.
void SetUpLevelAssets(LevelAssets& assets);

} // namespace quorvale
