#pragma once
// A paged scroll view: the pages (the content's children) lie side by side (or one above the
// other); the player drags freely, and on release the content glides to the nearest page,
// or after a quick flick to the next page in the flick's direction. Previous and next
// buttons step one page; a row of page icons marks the current page.
//
// Contract
// - Sits on the object of a ScrollRect (whose rectangle is the viewport and whose content
//   holds the pages; content and pages anchored at their centres).
// - Set-up when it starts (ResetStartAfterBuy): hidden objects of `Object` move under
//   `parent` (no longer pages); n = the content's children; horizontal unless the scroll view
//   only scrolls vertically; pages laid out with w, h = the viewport's size truncated:
//   horizontal page i at x = i*w - n*w/2 + w/2 (integer division), the content sized n*w;
//   vertical at y = -(i*h - n*h/2 + h/2); the flick limit is one page size. The start page
//   (startingPage, or the page holding level "progressKey" when that key is named, with
//   levels counted over the pages' children) shows at once; the step buttons get their
//   listeners; icons are set up.
// - LerpToPage(i): i clamped; glides there; the previous button is interactable exactly
//   when i != 0, the next one when i + 1 != n.
// - Every frame while gliding: the content moves decelerationRate * frame time (at most 1)
//   of the way; within 0.5 units it lands exactly, gliding stops and the scroll view's
//   velocity is zeroed; the nearest page's icon is marked.
// - Drag: begin clears gliding; the first move takes the real time and the content's
//   position (real time by frames); on release d = start x - x (horizontal) or y - start y (vertical): released
//   sooner than fastSwipeThresholdTime real seconds with fastSwipeThresholdDistance < |d| <
//   the page size, it glides to the current page + 1 (d > 0) or - 1; otherwise to the
//   nearest page (the first of equal distances).
// - Icons: only with both sprites and exactly n children under pageSelectionIcons; marking
//   page i gives the previous icon unselectedPage and icon i selectedPage at natural size.
// - Main thread only.
//
// Scene fields: "startingPage", "fastSwipeThresholdTime", "fastSwipeThresholdDistance",
// "decelerationRate", "prevButton", "nextButton" (objects), "unselectedPage", "selectedPage"
// (sprites), "pageSelectionIcons", "parent" (transforms), "Object" (objects), "progressKey".
// Handlers: "NextScreen", "PreviousScreen".
#include <memory>
#include <string>
#include <vector>

#include "platform/component_type.h"
#include "platform/event_system.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace lq {
class Image;
class ScrollRect;
class Sprite;
}  // namespace lq

class Lacquer_ScrollSnapRect : public lq::Component,
                               public lq::BeginDragHandler,
                               public lq::DragHandler,
                               public lq::EndDragHandler {
public:
    static void describe(lq::TypeBuilder<Lacquer_ScrollSnapRect>& t);
    void start() override;
    void update() override;

    static inline lq::Ref<Lacquer_ScrollSnapRect> Instance;

    void ResetStartAfterBuy();
    void NextScreen();
    void PreviousScreen();
    void SetPage(int page);
    void LerpToPage(int page);
    int GetNearestPage() const;
    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    const std::vector<lq::Vec2>& pagePositions() const { return _pagePositions; }
    int fastSwipeThresholdMaxLimit() const { return _fastSwipeThresholdMaxLimit; }

    void onBeginDrag(const lq::PointerEventData& event) override;
    void onDrag(const lq::PointerEventData& event) override;
    void onEndDrag(const lq::PointerEventData& event) override;

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    lq::GameObject prevButton, nextButton;
    std::shared_ptr<lq::Sprite> unselectedPage, selectedPage;
    lq::Transform pageSelectionIcons, parent;
    std::vector<lq::GameObject> Object;
    std::string progressKey;

private:
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int page);
    void setInteractable(lq::GameObject button, bool on);
    int pageOfProgress() const;
    lq::Vec2 containerPosition() const;
    void setContainerPosition(lq::Vec2 p);

    lq::Ref<lq::ScrollRect> _scrollRect;
    lq::Transform _container;
    int _fastSwipeThresholdMaxLimit = 0;
    bool _horizontal = true;
    int _pageCount = 0, _currentPage = 0;
    bool _lerp = false;
    lq::Vec2 _lerpTo;
    std::vector<lq::Vec2> _pagePositions;
    bool _dragging = false;
    double _timeStamp = 0;
    lq::Vec2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<lq::Image*> _pageSelectionImages;
};
