#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalAppBinding.h"
#include "Petal/Models/PetalDefinition.h"

#include <string>
#include <vector>

namespace vantrel {

class PetalEditorController;

// The workspace bindings of the draft: which Petal opens while an
// application is in front. Bindings keep the order they were added in; an
// edit of a binding that is gone meanwhile changes nothing.
class PetalEditorBindings {
public:
    explicit PetalEditorBindings(PetalEditorController& editor) : editor_(editor) {}

    // A new binding for the desktop's file manager (an empty id when the
    // desktop names none, for the user to choose) showing the first listed Petal other than the draft (the draft itself
    // when there is none).
    static PetalAppBinding newBinding(const PetalDefinition& draft, const std::vector<PetalDefinition>& petals);
    // A row's title: the application's name, or its id when the name is empty.
    static std::string title(const PetalAppBinding& binding);

    void add();
    void setBundleIdentifier(const Uuid& binding, const std::string& bundleIdentifier);
    void setAppName(const Uuid& binding, const std::string& appName);
    void setPetal(const Uuid& binding, const Uuid& petal);
    void remove(const Uuid& binding);

private:
    template <class Change>
    void editBinding(const Uuid& binding, Change change);

    PetalEditorController& editor_;
};

}  // namespace vantrel
