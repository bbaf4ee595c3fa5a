#pragma once

#include "tests/dialog-fuzz/FuzzEvent.h"
#include "tests/dialog-fuzz/Random.h"
#include "tests/dialog-fuzz/Scene.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// Where the fuzzer's events come from.
class EventSource {
public:
    virtual ~EventSource() = default;
    // The next event, for the calculator as it stands; none when there are no more.
    virtual std::optional<FuzzEvent> Next(const Scene& scene) = 0;
};

// A fixed sequence, as a regression case keeps it.
class ListedEvents final : public EventSource {
public:
    explicit ListedEvents(std::vector<FuzzEvent> events)
        : m_events(std::move(events))
    {
    }

    std::optional<FuzzEvent> Next(const Scene&) override
    {
        if (m_next == m_events.size()) {
            return std::nullopt;
        }
        return m_events[m_next++];
    }

private:
    std::vector<FuzzEvent> m_events;
    std::size_t m_next = 0;
};

// Random events from a seed, in gestures a person makes: hovering, clicking
// keys, fields and modes, dragging on and off the window, typing, pasting,
// the keys that move the focus, undo and end the dialog, and what the window
// manager does. A message box or menu that stays open is closed by the user
// after a while, with its OK button or Escape.
class RandomEvents final : public EventSource {
public:
    RandomEvents(std::uint64_t seed, long long count);

    std::optional<FuzzEvent> Next(const Scene& scene) override;

private:
    void PlanGesture(const Scene& scene);
    void PlanClick(const Scene& scene, QPoint point);
    void PlanDrag(const Scene& scene);
    void PlanKeys(const Scene& scene);
    void PlanTyping(const Scene& scene);
    void PlanWindowAction(const Scene& scene);
    void PlanEnding(const Scene& scene);
    void PlanDismissal(const Scene& scene);
    void FocusField(const Scene& scene);
    QPoint PointOn(QRect rect);
    QPoint AnyPoint(const Scene& scene);
    QPoint Background(const Scene& scene);
    QPoint Outside(const Scene& scene);
    const SceneControl& PickControl(const Scene& scene, ControlKind kind);

    Random m_random;
    long long m_left;
    std::deque<FuzzEvent> m_planned;
};
