#pragma once

namespace vantrel {

// A view that stores what the fields inside it edit, and is told how each
// edit of one of those fields goes (FieldEdit). Fields that store while the
// user types rely on it to take an edit back: it remembers what was stored
// when the edit began and puts exactly that back.
class FieldEditKeeper {
public:
    virtual ~FieldEditKeeper() = default;

    // The user's first change of an edit, before the field's owner stores it.
    virtual void fieldEditBegan() = 0;
    // Escape, or an edit that ended with text that stands for no value: what
    // was stored when the edit began is stored again.
    virtual void fieldEditTakenBack() = 0;
    // Return, or the field was left: what is stored stays.
    virtual void fieldEditEnded() = 0;

protected:
    FieldEditKeeper() = default;
    FieldEditKeeper(const FieldEditKeeper&) = default;
    FieldEditKeeper& operator=(const FieldEditKeeper&) = default;
};

}  // namespace vantrel
