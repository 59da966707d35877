#pragma once

#include "Core/KeyCombo.h"
#include "Core/Uuid.h"
#include "Petal/Editor/OutputKindUI.h"
#include "Petal/Editor/PetalScreenToolSettings.h"
#include "Petal/Editor/TargetKindUI.h"
#include "Petal/Models/PetalEntry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vantrel {

class PetalEditorController;

// The entry inspector's operations: every change to one entry of one leaf
// goes through `updateEntry`, which changes the entry as the draft holds it
// at that moment, so the draft is marked changed and the autosave follows.
// A field setter changes the field of the target the entry holds now, and
// only while it is still of the kind the field belongs to; two edits in a
// row therefore both take effect. An entry is found by its leaf's id and its
// own together; without a draft, or once either is gone, nothing changes.
class PetalEditorEntries {
public:
    explicit PetalEditorEntries(PetalEditorController& editor) : editor_(editor) {}

    // The one update path: applies `mutate` to the entry (to every stored
    // entry with the id in a collection, enabled or not).
    void updateEntry(const Uuid& leafID, const Uuid& entryID, const std::function<void(PetalEntry&)>& mutate);
    // The lens settings' path: `mutate` changes the lens the entry holds now.
    void updateZoom(const Uuid& leafID, const Uuid& entryID,
                    const std::function<void(PetalZoomToCursorConfig&)>& mutate);
    // The entry as the draft holds it.
    std::optional<PetalEntry> entry(const Uuid& leafID, const Uuid& entryID) const;

    // As typed; an empty name is stored empty.
    void setName(const Uuid& leafID, const Uuid& entryID, const std::string& name);
    // Replaces the target by the kind's fresh one (see PetalEntryTargets).
    void setTargetKind(const Uuid& leafID, const Uuid& entryID, TargetKindUI kind);
    // Replaces the action by the kind's fresh one.
    void setOutputKind(const Uuid& leafID, const Uuid& entryID, OutputKindUI kind);

    // A learned combination replaces the action; the modifier toggles keep its key.
    void setKeyCombo(const Uuid& leafID, const Uuid& entryID, const KeyCombo& combo);
    void setModifiers(const Uuid& leafID, const Uuid& entryID, std::uint64_t modifiers);
    // Text fields, stored as typed: no trimming, no "~" expansion, no check.
    void setTypedText(const Uuid& leafID, const Uuid& entryID, const std::string& text);  // keeps the interval
    void setFinderPath(const Uuid& leafID, const Uuid& entryID, const std::string& path);
    void setFolderPath(const Uuid& leafID, const Uuid& entryID, const std::string& path);
    void setClipboardText(const Uuid& leafID, const Uuid& entryID, const std::string& text);
    void setClipboardPaste(const Uuid& leafID, const Uuid& entryID, bool paste);
    // An application target or a launch action: a new id, with the name of
    // the running application that has exactly this id when there is one
    // (`runningName`), else the name stored; and a new name alone.
    void setApplicationIdentifier(const Uuid& leafID, const Uuid& entryID, const std::string& bundleIdentifier,
                                  const std::optional<std::string>& runningName);
    void setApplicationName(const Uuid& leafID, const Uuid& entryID, const std::string& appName);
    // The flow's name, which a non-empty name also gives the entry; the
    // flow's id becomes the entry's own.
    void setFlowName(const Uuid& leafID, const Uuid& entryID, const std::string& name);

    // The screen tools' settings, clamped into their ranges.
    void setScreenToolValue(const Uuid& leafID, const Uuid& entryID, PetalScreenToolSettings::Value value,
                            double number);
    void setScreenToolFlag(const Uuid& leafID, const Uuid& entryID, PetalScreenToolSettings::Flag flag, bool on);
    void setLensShape(const Uuid& leafID, const Uuid& entryID, PetalZoomToCursorConfig::LensShape shape);
    void setRingColor(const Uuid& leafID, const Uuid& entryID, const PetalColorRGB& color);
    void setMarkColor(const Uuid& leafID, const Uuid& entryID, const PetalColorRGB& color);

    // "Open Petal Graph": points the entry at its own graph file (named from
    // its id, whatever path the target held), saves the draft, makes sure
    // the file exists (a new one holds the starting graph "<name> Graph"),
    // hands the entry to the graph window and posts "Vantrel.openPetalGraph"
    // once. A graph that cannot be created or read is reported and nothing
    // is posted; a failed save keeps its error and reports no success.
    void openPetalGraph(const Uuid& leafID, const Uuid& entryID);

private:
    template <class Payload, class Change>
    void editTarget(const Uuid& leafID, const Uuid& entryID, Change&& change);
    template <class Action, class Change>
    void editAction(const Uuid& leafID, const Uuid& entryID, Change&& change);

    PetalEditorController& editor_;
};

}  // namespace vantrel
