#include "UI/Canvas/NodeCardLayoutCache.h"

#include "UI/Canvas/NodeCardSummary.h"

namespace vantrel {

QString NodeCardLayoutCache::fingerprint(const GraphNode& node)
{
    QString out;
    out += QChar(u'0' + static_cast<int>(node.kind.type()));
    out += node.enabled ? u'1' : u'0';
    out += QString::fromStdString(node.kind.name());
    out += QChar(0);
    if (const auto* label = node.kind.get<LabelDefinition>()) {
        out += QString::fromStdString(label->text);
        out += QChar(0);
        out += NodeCardSummary::fixed(label->fontSize, 3);
    } else {
        out += NodeCardSummary::rows(node.kind).join(QChar(0));
    }
    return out;
}

const NodeCardLayout& NodeCardLayoutCache::layout(const GraphNode& node, const CanvasLook& look)
{
    auto it = entries_.find(node.id);
    if (it == entries_.end()) {
        Entry entry{NodeCardLayout::measure(node, look), fingerprint(node), generation_, true};
        return entries_.emplace(node.id, std::move(entry)).first->second.layout;
    }
    Entry& entry = it->second;
    entry.used = true;
    if (entry.generation != generation_) {
        QString now = fingerprint(node);
        if (now != entry.fingerprint) {
            entry.layout = NodeCardLayout::measure(node, look);
            entry.fingerprint = std::move(now);
        }
        entry.generation = generation_;
    }
    return entry.layout;
}

const NodeCardLayout* NodeCardLayoutCache::lastLayout(const NodeID& id)
{
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    it->second.used = true;
    return &it->second.layout;
}

void NodeCardLayoutCache::sweep()
{
    std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
    for (auto& [id, entry] : entries_) entry.used = false;
}

}  // namespace vantrel
