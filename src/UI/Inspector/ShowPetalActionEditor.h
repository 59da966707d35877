#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

namespace vantrel {

class MenuPicker;
class PetalStore;
class ReadableBorderedButton;
class ThemedCheckBox;

// A show-Petal action: which stored Petal it opens, how it opens and
// closes, where, and whether an open Petal is closed first. The Petal menu
// lists the stored Petals by name (read again whenever it opens); an id
// that names no stored Petal stays selected as "Missing Petal (…)" until
// another is picked. "Edit Petal…" asks for the Petal editor on the
// action's Petal. Whether nested Petals are allowed is kept as stored.
class ShowPetalActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    ShowPetalActionEditor(const GraphNode& node, InspectorEditing& editing, PetalStore& store,
                          QWidget* parent = nullptr);

    MenuPicker* petalPicker() const { return petal_; }
    MenuPicker* modePicker() const { return mode_; }
    MenuPicker* anchorPicker() const { return anchor_; }
    ThemedCheckBox* cancelExistingBox() const { return cancelExisting_; }
    ReadableBorderedButton* editPetalButton() const { return editPetal_; }

    // "Missing Petal (" + the id's first 8 characters + "…)".
    static QString missingPetalTitle(const Uuid& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show(const ActionDefinition& definition) override;
    void rebuildPetalRows();

    PetalStore& store_;
    MenuPicker* petal_;
    MenuPicker* mode_;
    MenuPicker* anchor_;
    ThemedCheckBox* cancelExisting_;
    ReadableBorderedButton* editPetal_;
};

}  // namespace vantrel
