/*
 * Moves a row of pages under a finger or the mouse and settles it on one page. Each Update first
 * eases the row towards lerpPage, then lets a drag override that position, turns a page once the
 * drag passes the threshold, and places the pages last. The selected page is coded in two fields
 * that must change together: with side "right" it is currentPage - 1, with "left" it is
 * currentPage. lastScreenPosition is the offset a drag is added to.
 */
#include "game/menu/CarouselView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

// The first finger, or the left mouse button without one.
struct PrimaryPointer {
    bool wentDown = false;
    bool held = false;
    bool released = false;
    engine::Vec2 screen;
};

PrimaryPointer ReadPrimaryPointer() {
    PrimaryPointer pointer;
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) {
        const engine::Touch& touch = touches.front();
        pointer.wentDown = touch.phase == engine::TouchPhase::Began;
        pointer.released = touch.phase == engine::TouchPhase::Ended;
        pointer.held = !pointer.released;
        pointer.screen = touch.position;
        return pointer;
    }
    pointer.wentDown = engine::Input::GetMouseButtonDown(engine::MouseButton::Left);
    pointer.held = engine::Input::GetMouseButton(engine::MouseButton::Left);
    pointer.released = engine::Input::GetMouseButtonUp(engine::MouseButton::Left);
    pointer.screen = engine::Input::mousePosition();
    return pointer;
}

engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float factor) {
    // The clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

} // namespace

void CarouselView::Start() {
    if (engine::GameObject* view = window.get()) {
        if (auto* rect = view->GetComponent<engine::RectTransform>()) {
            wide = rect->size().x;
        }
    }
    // Page 0 needs no placing here. With a width of 300 and a gap of 30, page 2 starts at 660.
    for (size_t j = 1; j < pages.size(); ++j) {
        if (engine::RectTransform* page = pages[j].get()) {
            page->SetAnchoredPosition({static_cast<float>(j) * PageStep(), 0.0f});
        }
    }
    // Together with the initial currentPage of 1 this selects page 0.
    side = "right";
}

void CarouselView::Update() {
    const float deltaTime = engine::Time::deltaTime();
    const float previousTimer = lerpTimer;
    lerpTimer += deltaTime;
    Ease(previousTimer);

    const PrimaryPointer pointer = ReadPrimaryPointer();
    const engine::Vec2 screenSize = engine::Canvas::CurrentScreenSize();
    const float scale = engine::Canvas::ScaleFactorFor(screenSize);
    const float pointerX = pointer.screen.x / scale;
    // The band is checked in raw screen pixels and only x is scaled: on a screen 1000 high, a
    // press must lie between 617.3 and 910.
    if (pointer.wentDown && pointer.screen.y > SWIPE_BAND_BOTTOM * screenSize.y &&
        pointer.screen.y < SWIPE_BAND_TOP * screenSize.y) {
        canSwipe = true;
        mousePositionStartX = pointerX;
    }
    if (pointer.held && canSwipe) {
        mousePositionEndX = pointerX;
        dragAmount = pointerX - mousePositionStartX;
        screenPosition = dragAmount + lastScreenPosition;
    }
    const float threshold = static_cast<float>(swipeThreshold);
    if (std::abs(dragAmount) > threshold && canSwipe) {
        // The page turns during the drag, not on release. Clearing the flag here limits one drag
        // to one turn, however far the finger goes on.
        canSwipe = false;
        lastScreenPosition = screenPosition;
        // currentPage equals PageCount only when the last page is selected, where a drag to the
        // left has nowhere to go. Without pages it is above the count, so neither branch runs.
        if (currentPage < PageCount()) {
            OnSwipeComplete();
        } else if (currentPage == PageCount()) {
            if (dragAmount < 0.0f) {
                SnapBack();
            } else {
                OnSwipeComplete();
            }
        }
    }
    if (pointer.released) {
        // A drag up to the threshold itself turns no page, so it snaps back.
        if (std::abs(dragAmount) <= threshold) {
            // Only the timer restarts. lerpPage still holds the offset of the selected page, so
            // the row eases back to it.
            SnapBack();
        }
        // The drag is over: a later press outside the band must not carry it on.
        canSwipe = false;
        dragAmount = 0.0f;
    }
    PlacePages(deltaTime);
}

void CarouselView::Ease(float previousTimer) {
    // Runs on the frame that passes the end too, with the factor clamped to 1, so a long frame
    // still lands the row on its page.
    if (static_cast<double>(previousTimer) >= LERP_SECONDS) {
        return;
    }
    const float factor = std::clamp(lerpTimer * 3.0f, 0.0f, 1.0f);
    // Each frame covers a share of the distance that is left, and the share grows to 1 after a
    // third of a second. Towards -330, a factor of 0.1 gives -33, and 0.2 on the next frame gives
    // -92.4.
    const float next = lastScreenPosition + (-lerpPage - lastScreenPosition) * factor;
    screenPosition = next;
    lastScreenPosition = next;
}

void CarouselView::OnSwipeComplete() {
    lastScreenPosition = screenPosition;
    if (dragAmount > 0.0f) {
        if (currentPage == 0) {
            lerpTimer = 0.0f;
            lerpPage = 0.0f;
            return;
        }
        // With "right", currentPage is one past the selected page, so going back takes two steps:
        // 3 shows page 2 and becomes 1.
        if (side == "right") {
            --currentPage;
        }
        --currentPage;
        lerpTimer = 0.0f;
        side = "left";
        // On page 0 with side "right", the two steps lead from 1 to -1, and this brings it back to
        // 0.
        currentPage = std::max(currentPage, 0);
        lerpPage = PageStep() * static_cast<float>(currentPage);
        return;
    }
    // With one page a swipe to the left after one to the right would select a page that is not
    // there: the row snaps back to the last page instead.
    const int target = side == "left" ? currentPage + 1 : currentPage;
    if (target >= PageCount()) {
        SnapBack();
        return;
    }
    // With "left", currentPage is the selected page itself, so it first moves to the next one: 1
    // becomes 2, the row heads for page 2, and the last increment leaves 3, one past it, as
    // "right" requires.
    if (side == "left") {
        ++currentPage;
    }
    lerpTimer = 0.0f;
    side = "right";
    lerpPage = PageStep() * static_cast<float>(currentPage);
    ++currentPage;
}

void CarouselView::PlacePages(float deltaTime) {
    const int selected = SelectedPage();
    for (size_t j = 0; j < pages.size(); ++j) {
        engine::RectTransform* page = pages[j].get();
        if (page == nullptr) {
            continue;
        }
        const bool isSelected = static_cast<int>(j) == selected;
        page->SetAnchoredPosition({screenPosition + static_cast<float>(j) * PageStep(), 0.0f});
        // Starts from the current scale, so the size eases over several frames: one of 0.02
        // seconds covers a tenth of what is left.
        page->SetLocalScale(MoveTowards(page->localScale(),
                                        isSelected ? SELECTED_SCALE_VECTOR : UNSELECTED_SCALE_VECTOR,
                                        deltaTime * 5.0f));
        if (auto* image = page->gameObject().GetComponent<engine::Image>()) {
            engine::Color color = image->color();
            color.a = isSelected ? 1.0f : 0.5f;
            image->SetColor(color);
        }
    }
}

} // namespace quorvale
