#pragma once

namespace engine {
class Application;
}

namespace quorvale {

// In the development presets, gives the browser page Module.quorvaleDevelopment: the level's state
// to read, where an object of the scene is, a check store to write through the preferences store's path, and
// a crowd to add. The release preset installs nothing, and the functions behind it answer nothing there.
void InstallWebDevelopmentHook(engine::Application& app);

} // namespace quorvale
