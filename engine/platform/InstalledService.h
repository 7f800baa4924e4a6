#pragma once

#include <memory>
#include <utility>

namespace engine {

// The one instance of a platform service that the game talks to. A backend or a test installs its
// own and gets the previous one back; installing nothing puts the default back.
template <class Service, class Default> class InstalledService {
public:
    static Service& Current() { return *Slot(); }

    static std::unique_ptr<Service> Install(std::unique_ptr<Service> service) {
        if (!service) {
            service = std::make_unique<Default>();
        }
        std::swap(Slot(), service);
        return service;
    }

private:
    static std::unique_ptr<Service>& Slot() {
        static std::unique_ptr<Service> installed = std::make_unique<Default>();
        return installed;
    }
};

} // namespace engine
