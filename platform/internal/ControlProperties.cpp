/*
 * Keeps each control's id, style and template index in a process-wide table keyed by widget,
 * together with per-parent indexes by id and by index. A setter creates a record on first use,
 * notes the parent at that moment and connects the widget's destroyed signal so that Forget
 * removes the widget from both tables. A parent's entry is dropped once its last control is
 * forgotten. Look-ups never create records, so a widget never given a property reads as 0 or null.
 */
#include "platform/internal/ControlProperties.h"

#include <QObject>
#include <QWidget>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

struct ControlRecord {
    // The parent when the control was first given a property.
    const QWidget* parent = nullptr;
    // Empty until SetControlId is called, which tells an unset id apart from id 0.
    std::optional<int> id;
    DWORD style = 0;
    // Empty until SetControlIndex is called.
    std::optional<int> index;
    // The destroyed-signal connection, cut when the tables themselves are destroyed.
    QMetaObject::Connection forget;
};

// The controls of one parent window: by id, those with each id in the order
// they were given it; and by their place in the template.
struct ParentControls {
    // Several controls may share an id. The vector keeps them in the order they were given it, and
    // FindControl takes the front.
    std::unordered_map<int, std::vector<QWidget*>> byId;
    // Ordered, so iterating gives template order. Each index holds one control, and a later
    // control replaces the earlier one.
    std::map<int, QWidget*> byIndex;

    void EraseId(const std::optional<int>& id, const QWidget* control)
    {
        // An unset id has no entry to erase.
        const auto found = id ? byId.find(*id) : byId.end();
        if (found == byId.end()) {
            return;
        }
        // An emptied list is erased, so byId never holds an id with no control.
        std::erase(found->second, control);
        if (found->second.empty()) {
            byId.erase(found);
        }
    }

    void EraseIndex(const std::optional<int>& index, const QWidget* control)
    {
        const auto found = index ? byIndex.find(*index) : byIndex.end();
        // The entry is erased only if this control still holds the index. Example: A is set at 3,
        // then B at 3 replaces it; forgetting A leaves B's entry in place.
        if (found != byIndex.end() && found->second == control) {
            byIndex.erase(found);
        }
    }
};

// The properties of every control, and every parent's controls by id and by
// place, so that a look-up costs the same however many controls there are. A
// control leaves the tables as it is destroyed.
class ControlTables {
public:
    ControlTables() = default;
    ControlTables(const ControlTables&) = delete;
    ControlTables& operator=(const ControlTables&) = delete;

    // Widgets that outlive the tables must not call back into them.
    ~ControlTables()
    {
        for (auto& [control, record] : m_records) {
            QObject::disconnect(record.forget);
        }
    }

    ControlRecord& RecordOf(QWidget& control)
    {
        // try_emplace adds a record only the first time a widget is seen, so later calls keep the
        // first parent and do not connect the signal twice.
        const auto [entry, added] = m_records.try_emplace(&control);
        ControlRecord& record = entry->second;
        if (added) {
            record.parent = control.parentWidget();
            // The key is only compared in look-ups and never dereferenced, since the widget is
            // already being destroyed when this runs.
            record.forget = QObject::connect(&control, &QObject::destroyed, [this, key = &control] { Forget(key); });
        }
        return record;
    }

    const ControlRecord* Find(const QWidget& control) const
    {
        const auto found = m_records.find(&control);
        return found == m_records.end() ? nullptr : &found->second;
    }

    // operator[] creates the parent's entry when it is missing. Setters use this function;
    // look-ups use ControlsOf, which creates nothing.
    ParentControls& SiblingsOf(const ControlRecord& record) { return m_parents[record.parent]; }

    const ParentControls* ControlsOf(const QWidget& parent) const
    {
        const auto found = m_parents.find(&parent);
        return found == m_parents.end() ? nullptr : &found->second;
    }

private:
    void Forget(const QWidget* control)
    {
        const auto record = m_records.find(control);
        if (record == m_records.end()) {
            return;
        }
        // The entry is named by the recorded parent, not the widget's current one, because the
        // widget may have been moved to another parent.
        if (const auto siblings = m_parents.find(record->second.parent); siblings != m_parents.end()) {
            siblings->second.EraseId(record->second.id, control);
            siblings->second.EraseIndex(record->second.index, control);
            if (siblings->second.byId.empty() && siblings->second.byIndex.empty()) {
                m_parents.erase(siblings);
            }
        }
        m_records.erase(record);
    }

    std::unordered_map<const QWidget*, ControlRecord> m_records;
    std::unordered_map<const QWidget*, ParentControls> m_parents;
};

ControlTables& Tables()
{
    // A function-local static, built on first use.
    static ControlTables tables;
    return tables;
}

} // namespace

void SetControlId(QWidget& control, int id)
{
    ControlRecord& record = Tables().RecordOf(control);
    ParentControls& siblings = Tables().SiblingsOf(record);
    // The control leaves its old id's list before it joins the new one. Setting the same id again
    // moves the control to the back of that list.
    siblings.EraseId(record.id, &control);
    record.id = id;
    siblings.byId[id].push_back(&control);
}

int ControlId(const QWidget& control)
{
    const ControlRecord* record = Tables().Find(control);
    return record != nullptr && record->id ? *record->id : 0;
}

void SetControlStyle(QWidget& control, DWORD style)
{
    Tables().RecordOf(control).style = style;
}

DWORD ControlStyle(const QWidget& control)
{
    const ControlRecord* record = Tables().Find(control);
    return record != nullptr ? record->style : 0;
}

void SetControlIndex(QWidget& control, int index)
{
    ControlRecord& record = Tables().RecordOf(control);
    ParentControls& siblings = Tables().SiblingsOf(record);
    siblings.EraseIndex(record.index, &control);
    record.index = index;
    // A second control given the same index takes the slot. The first keeps its record.index but
    // is no longer listed, and the check in EraseIndex protects the second.
    siblings.byIndex.insert_or_assign(index, &control);
}

std::vector<QWidget*> ControlsInTemplateOrder(const QWidget& parent)
{
    std::vector<QWidget*> controls;
    if (const ParentControls* siblings = Tables().ControlsOf(parent)) {
        controls.reserve(siblings->byIndex.size());
        for (const auto& [index, control] : siblings->byIndex) {
            controls.push_back(control);
        }
    }
    return controls;
}

QWidget* FindControl(const QWidget& parent, int id)
{
    const ParentControls* controls = Tables().ControlsOf(parent);
    if (controls == nullptr) {
        return nullptr;
    }
    const auto found = controls->byId.find(id);
    // The front is the earliest holder of the id that is still alive.
    return found == controls->byId.end() ? nullptr : found->second.front();
}
