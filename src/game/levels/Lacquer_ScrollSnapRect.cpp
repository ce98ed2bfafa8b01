/*
 * Snaps a scroll view to whole pages. ResetStartAfterBuy lays the pages out and stores, for each
 * page, the content position that centres it; the other methods work on that list, and an empty
 * list makes SetPage and LerpToPage do nothing. Buttons, handlers and the end of a drag go through
 * LerpToPage, which only sets a target, and update moves the content towards it frame by frame.
 * The _lerp flag says whether a glide is running, and a new drag clears it.
 */
#include "game/levels/Lacquer_ScrollSnapRect.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/prefs.h"
#include "platform/scroll_rect.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {
// The landing distance of 0.5 units, squared (0.5 * 0.5), because it is compared with a squared
// distance.
constexpr float kLandedSquared = 0.25f;

float squaredDistance(lq::Vec2 a, lq::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

void Lacquer_ScrollSnapRect::describe(lq::TypeBuilder<Lacquer_ScrollSnapRect>& t) {
    t.field("startingPage", &Lacquer_ScrollSnapRect::startingPage)
        .field("fastSwipeThresholdTime", &Lacquer_ScrollSnapRect::fastSwipeThresholdTime)
        .field("fastSwipeThresholdDistance", &Lacquer_ScrollSnapRect::fastSwipeThresholdDistance)
        .field("decelerationRate", &Lacquer_ScrollSnapRect::decelerationRate)
        .field("prevButton", &Lacquer_ScrollSnapRect::prevButton)
        .field("nextButton", &Lacquer_ScrollSnapRect::nextButton)
        .field("unselectedPage", &Lacquer_ScrollSnapRect::unselectedPage)
        .field("selectedPage", &Lacquer_ScrollSnapRect::selectedPage)
        .field("pageSelectionIcons", &Lacquer_ScrollSnapRect::pageSelectionIcons)
        .field("parent", &Lacquer_ScrollSnapRect::parent)
        .field("Object", &Lacquer_ScrollSnapRect::Object)
        .field("progressKey", &Lacquer_ScrollSnapRect::progressKey)
        .handler("NextScreen", &Lacquer_ScrollSnapRect::NextScreen)
        .handler("PreviousScreen", &Lacquer_ScrollSnapRect::PreviousScreen);
}

void Lacquer_ScrollSnapRect::start() {
    // The last one to start becomes the shared Instance.
    Instance = lq::Ref<Lacquer_ScrollSnapRect>(this);
    ResetStartAfterBuy();
}

// The order matters: hidden pages leave before the children are counted, positions need that
// count, and the icons must be set up before one is marked.
void Lacquer_ScrollSnapRect::ResetStartAfterBuy() {
    for (lq::GameObject page : Object)
        if (page && !page.activeSelf() && parent) page.transform().setParent(parent, true);
    _scrollRect = lq::Ref<lq::ScrollRect>(gameObject().getComponent<lq::ScrollRect>());
    if (!_scrollRect) return;
    _container = _scrollRect->content;
    _pageCount = _container ? _container.childCount() : 0;
    // Vertical only when the scroll view allows vertical and not horizontal; with both or neither
    // set, the pages run horizontally.
    _horizontal = _scrollRect->horizontal || !_scrollRect->vertical;
    // A glide still running would head for a position of the old layout.
    _lerp = false;
    SetPagePositions();
    if (!progressKey.empty()) startingPage = pageOfProgress();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);
    // The page is read at the click, not when the listener is added, so each click steps from the
    // page current at that moment.
    if (auto* next = nextButton ? nextButton.getComponent<lq::Button>() : nullptr)
        next->addListener([this] { LerpToPage(_currentPage + 1); });
    if (auto* prev = prevButton ? prevButton.getComponent<lq::Button>() : nullptr)
        prev->addListener([this] { LerpToPage(_currentPage - 1); });
}

// Levels are counted over the pages' children in order: level k sits on the page where the
// running count reaches k.
int Lacquer_ScrollSnapRect::pageOfProgress() const {
    // With pages of 6 and 6 children, levels up to 6 give page 0, 7 to 12 give page 1, and
    // anything higher gives the last page. Without pages the result is 0.
    const int level = lq::PlayerPrefs::getInt(progressKey);
    int counted = 0;
    for (int i = 0; i < _pageCount; ++i) {
        counted += _container.child(i).childCount();
        if (level <= counted) return i;
    }
    return std::max(0, _pageCount - 1);
}

void Lacquer_ScrollSnapRect::SetPagePositions() {
    const lq::Transform::Rect view = transform().rect();
    const int w = static_cast<int>(view.width), h = static_cast<int>(view.height);
    const int n = _pageCount;
    // Cleared before the container test, so a missing container leaves the list empty and not
    // filled with old positions.
    _pagePositions.clear();
    if (!_container) return;
    if (_horizontal) {
        _fastSwipeThresholdMaxLimit = w;
        _container.setSizeDelta({static_cast<float>(n * w), _container.sizeDelta().y});
    } else {
        _fastSwipeThresholdMaxLimit = h;
        _container.setSizeDelta({_container.sizeDelta().x, static_cast<float>(n * h)});
    }
    for (int i = 0; i < n; ++i) {
        lq::Transform page = _container.child(i);
        // With n = 3 and w = 800 the pages sit at x = -800, 0 and 800. With h = 600 the vertical
        // ones sit at y = 600, 0 and -600, so page 0 is on top.
        const lq::Vec2 at = _horizontal ? lq::Vec2{static_cast<float>(i * w - n * w / 2 + w / 2), 0}
                                        : lq::Vec2{0, static_cast<float>(-(i * h - n * h / 2 + h / 2))};
        page.setLocalPosition({at.x, at.y, 0});
        // The content moves opposite to the page: to centre the page at x = -800, the content goes
        // to x = 800.
        _pagePositions.push_back({-at.x, -at.y});
    }
}

lq::Vec2 Lacquer_ScrollSnapRect::containerPosition() const {
    const lq::Vec3 p = _container.localPosition();
    return {p.x, p.y};
}

void Lacquer_ScrollSnapRect::setContainerPosition(lq::Vec2 p) {
    const lq::Vec3 old = _container.localPosition();
    _container.setLocalPosition({p.x, p.y, old.z});
}

// Jumps without a glide and leaves buttons, icons and _lerp untouched; a running glide would pull
// the content away again, so ResetStartAfterBuy clears _lerp first.
void Lacquer_ScrollSnapRect::SetPage(int page) {
    if (_pagePositions.empty()) return;
    page = std::clamp(page, 0, _pageCount - 1);
    setContainerPosition(_pagePositions[static_cast<size_t>(page)]);
    _currentPage = page;
}

void Lacquer_ScrollSnapRect::setInteractable(lq::GameObject button, bool on) {
    if (auto* b = button ? button.getComponent<lq::Button>() : nullptr) b->interactable = on;
}

// _currentPage changes at once and not on landing, so two quick steps from page 0 end on page 2.
// Past either end the clamp makes the target the end page itself.
void Lacquer_ScrollSnapRect::LerpToPage(int page) {
    if (_pagePositions.empty()) return;
    page = std::clamp(page, 0, _pageCount - 1);
    _lerpTo = _pagePositions[static_cast<size_t>(page)];
    _lerp = true;
    setInteractable(prevButton, page != 0);
    setInteractable(nextButton, page + 1 != _pageCount);
    _currentPage = page;
}

void Lacquer_ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }
void Lacquer_ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

void Lacquer_ScrollSnapRect::update() {
    if (!_lerp || !_container) return;
    // A share of the distance left, so the glide slows down as it nears the page: at rate 10 and a
    // 0.02 s frame, 800 units shrink to 640, then to 512. The upper limit of 1 keeps a long frame
    // from overshooting.
    const float k = std::clamp(decelerationRate * lq::Time::deltaTime(), 0.0f, 1.0f);
    const lq::Vec2 p = containerPosition();
    setContainerPosition({p.x + (_lerpTo.x - p.x) * k, p.y + (_lerpTo.y - p.y) * k});
    // Moving by shares only creeps closer, so the last bit is set exactly. Stopping the scroll
    // view then keeps leftover velocity from carrying the content off the page.
    if (squaredDistance(containerPosition(), _lerpTo) < kLandedSquared) {
        setContainerPosition(_lerpTo);
        _lerp = false;
        if (_scrollRect) _scrollRect->stopMovement();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

int Lacquer_ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty() || !_container) return _currentPage;
    const lq::Vec2 at = containerPosition();
    int nearest = _currentPage;
    float best = 0;
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const float d = squaredDistance(at, _pagePositions[i]);
        // The first page sets the starting value, and the strict comparison keeps the lower index
        // when two are equally near.
        if (i == 0 || d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void Lacquer_ScrollSnapRect::InitPageSelection() {
    // The counts must match because SetPageSelection uses the page number as the index into the
    // icons.
    _showPageSelection = unselectedPage && selectedPage && pageSelectionIcons &&
                         pageSelectionIcons.childCount() == _pageCount;
    _pageSelectionImages.clear();
    if (!_showPageSelection) return;
    // -1 means that no icon is marked yet, so the first marking has none to reset.
    _previousPageSelectionIndex = -1;
    for (int i = 0; i < _pageCount; ++i)
        _pageSelectionImages.push_back(pageSelectionIcons.child(i).gameObject().getComponent<lq::Image>());
}

void Lacquer_ScrollSnapRect::SetPageSelection(int page) {
    if (!_showPageSelection || page == _previousPageSelectionIndex) return;
    if (_previousPageSelectionIndex >= 0)
        if (lq::Image* old = _pageSelectionImages[static_cast<size_t>(_previousPageSelectionIndex)]) {
            old->sprite = unselectedPage;
            old->setNativeSize();
        }
    if (lq::Image* now = _pageSelectionImages[static_cast<size_t>(page)]) {
        now->sprite = selectedPage;
        now->setNativeSize();
    }
    _previousPageSelectionIndex = page;
}

// Ends the glide so that update does not work against the finger, and makes the next onDrag record
// a new start.
void Lacquer_ScrollSnapRect::onBeginDrag(const lq::PointerEventData&) {
    _dragging = false;
    _lerp = false;
}

void Lacquer_ScrollSnapRect::onDrag(const lq::PointerEventData&) {
    if (!_dragging) {
        _dragging = true;
        _timeStamp = lq::Time::unscaledTime();
        _startPosition = containerPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void Lacquer_ScrollSnapRect::onEndDrag(const lq::PointerEventData&) {
    if (!_container) return;
    const lq::Vec2 now = containerPosition();
    // Positive means towards the next page on both axes: content dragged left from x = 0 to -150
    // gives d = 150, and so does content dragged up by 150.
    const float d = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
    const double held = lq::Time::unscaledTime() - _timeStamp;
    const float size = std::abs(d);
    // With the default limits and a page width of 800, 150 units in 0.2 s step one page, while 80
    // units, or 150 units in 0.5 s, go to the nearest page. A drag of a full page or more also
    // settles on the nearest.
    if (held < fastSwipeThresholdTime && size > static_cast<float>(fastSwipeThresholdDistance) &&
        size < static_cast<float>(_fastSwipeThresholdMaxLimit))
        LerpToPage(d > 0 ? _currentPage + 1 : _currentPage - 1);
    else
        LerpToPage(GetNearestPage());
    _dragging = false;
}
