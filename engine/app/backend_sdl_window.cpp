/*
 * Opens an SDL window with a renderer and turns SDL's event queue into the engine's input events.
 * PollEvents drains the queue once per call and passes keys, pad buttons, axes and pointer
 * positions through the small translators, which put positions into pixels counted from the bottom
 * left. Open pads, stick positions and held triggers persist between calls, because SDL reports
 * changes and not whole states. In a browser build an event watch also reacts to a hidden tab
 * outside PollEvents.
 */
#include "engine/app/backend_sdl_window.h"

#include "engine/app/Application.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Letters, the digits 1 to 9 and the function keys are mapped by their distance from the first of
// the run: C lies 2 past A, so it becomes Key::A + 2. This needs the Key enum to keep those runs
// unbroken and in the same order. Scancodes name the place of a key on the keyboard, not the
// character the user's layout prints there.
Key TranslateScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
    // SDL places 0 after 9, not before 1, so it falls outside the run of digits above.
    case SDL_SCANCODE_0:
        return Key::Num0;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Return;
    // A phone's back button means what Escape means on a desktop.
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_INSERT:
        return Key::Insert;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_PAGEUP:
        return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::PageDown;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_MINUS:
        return Key::Minus;
    case SDL_SCANCODE_EQUALS:
        return Key::Equals;
    case SDL_SCANCODE_COMMA:
        return Key::Comma;
    case SDL_SCANCODE_PERIOD:
        return Key::Period;
    case SDL_SCANCODE_SLASH:
        return Key::Slash;
    case SDL_SCANCODE_KP_PLUS:
        return Key::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS:
        return Key::KeypadMinus;
    default:
        return Key::Unknown;
    }
}

// SDL's lettered face buttons become compass positions. A button without a case here gives
// Unknown, which PollEvents drops.
Key TranslateGamepadButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::GamepadSouth;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::GamepadEast;
    case SDL_CONTROLLER_BUTTON_X:
        return Key::GamepadWest;
    case SDL_CONTROLLER_BUTTON_Y:
        return Key::GamepadNorth;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return Key::GamepadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return Key::GamepadRightShoulder;
    case SDL_CONTROLLER_BUTTON_START:
        return Key::GamepadStart;
    case SDL_CONTROLLER_BUTTON_BACK:
        return Key::GamepadBack;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::GamepadDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::GamepadDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::GamepadDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::GamepadDpadRight;
    default:
        return Key::Unknown;
    }
}

#ifdef __EMSCRIPTEN__
// SDL also says hidden and shown while it sets the canvas up; only the page's own visibility is
// the phone's background.
bool PageHidden() {
    // The document belongs to the browser's main thread, so the script runs there whichever thread
    // asks.
    return MAIN_THREAD_EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0;
}

// True when a hidden or shown event agrees with the page's state. The page is asked at the time of
// this call, not when the event was queued, so an event that the page has since contradicted does
// not count.
bool IsPageVisibilityChange(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) {
        return false;
    }
    const bool hidden = PageHidden();
    return (e.window.event == SDL_WINDOWEVENT_HIDDEN && hidden) ||
           (e.window.event == SDL_WINDOWEVENT_SHOWN && !hidden);
}

// The browser stops the frames of a hidden tab, so the game must fall silent before the next one.
int SilenceHiddenTab(void*, SDL_Event* e) {
    // The platform is built before the application that receives it, so an event can arrive while
    // there is no application yet.
    Application* app = Application::Current();
    if (app != nullptr && e->window.event == SDL_WINDOWEVENT_HIDDEN && IsPageVisibilityChange(*e)) {
        app->SetFocused(false);
    }
    // SDL ignores what an event watch returns; the event stays in the queue and PollEvents still
    // gets it.
    return 0;
}
#endif

MouseButton TranslateButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

} // namespace

// Brings up the video system, the window, the renderer and the gamepads in that order. The first
// three are required: when one fails, the earlier steps are undone by hand before the throw,
// because the destructor does not run for an object whose constructor threw.
SdlWindowPlatform::SdlWindowPlatform(const std::string& title, int width, int height) {
    // One touch must never also arrive as a mouse click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it has to be in place before that.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    // With high DPI allowed, the window's size in points can differ from the renderer's size in
    // pixels; PollEvents works out the ratio.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open a window: " + reason);
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        // Software drawing is the second choice when no accelerated renderer with vertical sync
        // can be had. If this fails too, the error reported below is the one from this attempt.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot create a renderer: " + reason);
    }
#ifdef __EMSCRIPTEN__
    // Added after the last step that can throw, so a failed construction leaves no watch behind.
    SDL_AddEventWatch(SilenceHiddenTab, nullptr);
#endif
    // Without gamepads the game still runs; pads already plugged in arrive as device-added events.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Takes things down in reverse: the pads close before their subsystem ends, and the renderer goes
// before the window it draws to.
SdlWindowPlatform::~SdlWindowPlatform() {
#ifdef __EMSCRIPTEN__
    SDL_DelEventWatch(SilenceHiddenTab, nullptr);
#endif
    for (auto& [id, pad] : gamepads_) {
        SDL_GameControllerClose(pad);
    }
    // The constructor lets the gamepad system fail to start, so it is ended only if it is running.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Asks the renderer and not the window, because the engine counts in pixels. The size is read
// afresh on each call, so a resize needs no bookkeeping here.
Vec2 SdlWindowPlatform::screenSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Takes SDL's device index, which serves only to open the pad. The pad is stored under its
// instance id, the number that the removal event carries.
void SdlWindowPlatform::OpenGamepad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        return;
    }
    int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (gamepads_.contains(id)) {
        // Opening a pad that is already open returns the same handle with one more reference. This
        // close gives that reference back, and the pad in the map stays open.
        SDL_GameControllerClose(pad);
        return;
    }
    gamepads_[id] = pad;
}

// A pad that was not opened here has no entry, and its removal produces no events. For a known
// one, releases go out for the whole range of keys, whether or not they were held.
void SdlWindowPlatform::CloseGamepad(int32_t instanceId, std::vector<InputEvent>& out) {
    auto it = gamepads_.find(instanceId);
    if (it == gamepads_.end()) {
        return;
    }
    SDL_GameControllerClose(it->second);
    gamepads_.erase(it);
    // A pad pulled out mid-press must not leave its buttons held or its sticks tilted.
    for (int k = static_cast<int>(Key::GamepadSouth); k <= static_cast<int>(Key::GamepadDpadRight); ++k) {
        out.push_back(InputEvent::KeyUpEvent(static_cast<Key>(k)));
    }
    // There is one set of stick positions and trigger flags for all pads together, so this reset
    // is not limited to the pad that left.
    for (size_t stick = 0; stick < sticks_.size(); ++stick) {
        sticks_[stick] = {};
        out.push_back(InputEvent::Stick(static_cast<int>(stick), {}));
    }
    // A flag left set would keep the next pull past 0.6 from counting as a press.
    triggersHeld_ = {};
}

// Turns a trigger into a key and a stick axis into a stick event. A trigger going through 20000,
// 15000 and 13000 is at about 0.61, 0.46 and 0.40 (just under the lower threshold): the first
// value sends a key down, the second nothing, the third a key up.
void SdlWindowPlatform::TranslateGamepadAxis(int axis, int16_t value, std::vector<InputEvent>& out) {
    // The axis reaches -32768, which divided by 32767 falls just below -1, hence the clamp at the
    // lower end.
    float v = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        size_t side = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
        Key key = side == 0 ? Key::GamepadLeftTrigger : Key::GamepadRightTrigger;
        // Two thresholds so that a trigger resting near the middle does not chatter.
        if (!triggersHeld_[side] && v > 0.6f) {
            triggersHeld_[side] = true;
            out.push_back(InputEvent::KeyDownEvent(key));
        } else if (triggersHeld_[side] && v < 0.4f) {
            triggersHeld_[side] = false;
            out.push_back(InputEvent::KeyUpEvent(key));
        }
        // Leaves even when no threshold was crossed, so that a trigger's value cannot be taken for
        // a stick's.
        return;
    }
    size_t stick = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY ? 0 : 1;
    // SDL reports one axis at a time, so the other half comes from the last known position. With
    // the left stick at (0.5, 0), a y value of -16384 gives about (0.5, 0.5).
    Vec2 next = sticks_[stick];
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX) {
        next.x = v;
    } else {
        // SDL counts y downwards.
        next.y = -v;
    }
    // A repeated value changes nothing and sends no event.
    if (next == sticks_[stick]) {
        return;
    }
    sticks_[stick] = next;
    out.push_back(InputEvent::Stick(static_cast<int>(stick), next));
}

void SdlWindowPlatform::PollEvents(std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    Vec2 pixels = screenSize();
    // Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
    float sx = windowW > 0 ? pixels.x / static_cast<float>(windowW) : 1.0f;
    // A window of zero size would mean dividing by zero, so the scale falls back to 1.
    float sy = windowH > 0 ? pixels.y / static_cast<float>(windowH) : 1.0f;
    // For a 1280 by 720 window with 2560 by 1440 pixels both scales are 2, and a click at (100,
    // 50) becomes (200, 1440 - 100) = (200, 1340).
    auto toScreen = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * sx, pixels.y - static_cast<float>(y) * sy};
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.push_back({T::Quit});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // While a key is held SDL keeps sending key-down events marked as repeats; dropping
            // them leaves one press and one release.
            if (e.key.repeat) {
                break;
            }
            Key key = TranslateScancode(e.key.keysym.scancode);
            if (key != Key::Unknown) {
                out.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDownEvent(key)
                                                    : InputEvent::KeyUpEvent(key));
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Marks a mouse event that SDL made out of a touch. The finger cases below already
            // deliver that touch, so this copy is dropped here and in the motion and wheel cases.
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            out.push_back(InputEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp,
                                            toScreen(e.button.x, e.button.y),
                                            TranslateButton(e.button.button)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            out.push_back(InputEvent::Mouse(T::MouseMove, toScreen(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            InputEvent wheel{T::MouseWheel};
            // These are scroll steps and not a position, so they are not scaled to pixels.
            wheel.amount = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
            out.push_back(wheel);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            T type = e.type == SDL_FINGERDOWN ? T::TouchDown
                                              : (e.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove);
            // Finger positions are fractions of the window from its top left, so they scale by the
            // pixel size directly: (0.25, 0.25) on 1280 by 720 becomes (320, 540).
            Vec2 p{e.tfinger.x * pixels.x, (1.0f - e.tfinger.y) * pixels.y};
            out.push_back(InputEvent::Touch(type, static_cast<int64_t>(e.tfinger.fingerId), p));
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                out.push_back({T::FocusGained});
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out.push_back({T::FocusLost});
#ifdef __EMSCRIPTEN__
            } else if (IsPageVisibilityChange(e)) {
                out.push_back({e.window.event == SDL_WINDOWEVENT_HIDDEN ? T::FocusLost : T::FocusGained});
#endif
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                InputEvent resize{T::Resize};
                // Asked again because the size taken at the top may predate this event, and the
                // event's own numbers are in window units, not pixels.
                resize.amount = screenSize();
                out.push_back(resize);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // The same field holds a device index when a pad is added and an instance id when one
            // is removed, which is why the two methods take different numbers.
            OpenGamepad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseGamepad(e.cdevice.which, out);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Key key = TranslateGamepadButton(e.cbutton.button);
            if (key != Key::Unknown) {
                out.push_back(e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::KeyDownEvent(key)
                                                                 : InputEvent::KeyUpEvent(key));
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            TranslateGamepadAxis(e.caxis.axis, e.caxis.value, out);
            break;
        // Going to the background on a phone is reported as a loss of focus, and the return as a
        // gain, so the engine has one pair of events for both.
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({T::FocusLost});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({T::FocusGained});
            break;
        default:
            break;
        }
    }
}

} // namespace engine
