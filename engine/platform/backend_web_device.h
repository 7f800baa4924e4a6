#pragma once

namespace engine {

// In the browser, installs the page's vibration, screen wake lock, full screen, persistent storage
// and file exchange (app/web/device.js) as the platform's services.
void InstallWebDeviceServices();

} // namespace engine
