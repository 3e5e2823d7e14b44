/*
 * Turns SDL's event queue into calls on the engine's static input, screen and application
 * interfaces. Pump drains the queue into Handle, which translates input itself and passes window
 * events on to HandleWindow. Mouse positions rest on the scale and pixel size that
 * UpdateScreenSize stores, so the constructor measures once before any event and size or display
 * changes measure again. At most one game controller is open at a time, and its two stick axes are
 * remembered between events.
 */
#include "backend/sdl/SdlEvents.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace backend::sdl {

using engine::Input;
using engine::KeyCode;

namespace {

// Scancodes name physical key positions, so a letter here follows its place on a US keyboard
// rather than the user's layout. Keys without a match give None, which Handle drops.
KeyCode FromScancode(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
    // Needs the KeyCode letters to be consecutive, as SDL's are: SDL_SCANCODE_C lies 2 past A and
    // becomes KeyCode::A + 2. The digit and F-key ranges below rely on the same.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
  }
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
  }
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
  }
  switch (s) {
    // SDL places 0 after 9, so it falls outside the 1 to 9 range above.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // the back button on a phone
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// SDL numbers the middle button before the right one, the engine after it. Other buttons give -1,
// and Handle then sends only the pointer position.
int MouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The negative side of a Sint16 reaches one step further, so each side has its own divisor: 32767
// gives exactly 1 and -32768 exactly -1.
float StickValue(Sint16 v) { return v >= 0 ? v / 32767.0f : v / 32768.0f; }

}  // namespace

SdlEvents::SdlEvents(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  UpdateScreenSize();
}

// Only the controller is owned here; the window and renderer are left for their owner to destroy.
SdlEvents::~SdlEvents() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void SdlEvents::UpdateScreenSize() {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // When the renderer cannot tell its size, points count as pixels and both scales become 1.
  if (SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_) != 0) {
    pixelW_ = ww;
    pixelH_ = wh;
  }
  // A window with a zero side keeps the last scale instead of dividing by zero. An 800x600 window
  // with 1600x1200 output gives a scale of 2.
  if (ww > 0 && wh > 0) {
    scaleX_ = static_cast<float>(pixelW_) / static_cast<float>(ww);
    scaleY_ = static_cast<float>(pixelH_) / static_cast<float>(wh);
  }
  engine::Screen::Driver::SetSize(pixelW_, pixelH_);
  float ddpi = 0;
  // The display's DPI is scaled like the coordinates, so 96 at scale 2 is reported as 192. If the
  // query fails, no new DPI is sent.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0) {
    engine::Screen::Driver::SetDpi(ddpi * scaleX_);
  }
}

float SdlEvents::ToPixelsX(float x) const { return x * scaleX_; }
// SDL counts y downwards from the top, the engine upwards from the bottom: with 1200 pixels and
// scale 2, y = 100 becomes 1200 - 200 = 1000.
float SdlEvents::ToPixelsY(float y) const { return static_cast<float>(pixelH_) - y * scaleY_; }

// Must run on the thread that set up SDL's video, as SDL_PollEvent requires.
void SdlEvents::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void SdlEvents::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      engine::Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(e.window);
      break;
    // Both events can arrive for one trip to the background, so a pause may be reported twice in a
    // row.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      engine::Application::ReportPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      engine::Application::ReportPause(false);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event; dropping the repeats leaves one KeyDown per press.
      if (e.key.repeat) break;
      if (KeyCode k = FromScancode(e.key.keysym.scancode); k != KeyCode::None) {
        if (e.type == SDL_KEYDOWN) Input::Driver::KeyDown(k);
        else Input::Driver::KeyUp(k);
      }
      break;
    case SDL_MOUSEMOTION:
      // Touches reach the engine as touches; SDL's mouse copies of them are dropped.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::Driver::MouseMove({ToPixelsX(static_cast<float>(e.motion.x)), ToPixelsY(static_cast<float>(e.motion.y))});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // The position goes first, so the button change happens where the click was made even if no
      // motion event came before it.
      Input::Driver::MouseMove({ToPixelsX(static_cast<float>(e.button.x)), ToPixelsY(static_cast<float>(e.button.y))});
      if (int b = MouseButton(e.button.button); b >= 0) Input::Driver::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With flipped ("natural") scrolling SDL reports the opposite sign; this turns it back.
      float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::Driver::Wheel({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      engine::Vector2 p{e.tfinger.x * static_cast<float>(pixelW_), (1.0f - e.tfinger.y) * static_cast<float>(pixelH_)};
      // Finger ids need only be unique within one touch device, so the device id is mixed into the
      // upper half: finger 5 on device 1 becomes 4294967301. Down, move and up must compute the
      // same id for the engine to follow the finger.
      int64_t id = static_cast<int64_t>(e.tfinger.fingerId) ^ (static_cast<int64_t>(e.tfinger.touchId) << 32);
      if (e.type == SDL_FINGERDOWN) Input::Driver::TouchDown(id, p);
      else if (e.type == SDL_FINGERMOTION) Input::Driver::TouchMove(id, p);
      else Input::Driver::TouchUp(id, p);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Further controllers are ignored while one is open. Here `which` is a device index, but in
      // the removal event it is an instance id, hence the lookup below.
      if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        // No more axis events come from a removed pad, so a stick held at that moment would stay
        // pushed without this.
        stickX_ = stickY_ = 0.0f;
        Input::Driver::GamepadStick({0, 0});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = StickValue(e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = -StickValue(e.caxis.value);  // SDL's y points down
      else break;
      // Each event carries one axis, so the other comes from its remembered value.
      Input::Driver::GamepadStick({stickX_, stickY_});
      break;
    default:
      break;
  }
}

void SdlEvents::HandleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    // One resize can send more than one of these; measuring again simply stores the current
    // values. A change of display matters for the DPI.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      UpdateScreenSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine::Application::ReportFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys released while the window is away never arrive; let go of them now.
      Input::Driver::ReleaseAll();
      engine::Application::ReportFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      engine::Application::ReportPause(true);
      break;
    // A minimised window can come back maximised, so that ends the pause too.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      engine::Application::ReportPause(false);
      break;
    default:
      break;
  }
}

}  // namespace backend::sdl
