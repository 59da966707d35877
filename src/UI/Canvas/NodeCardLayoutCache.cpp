#include "UI/Canvas/NodeCardLayoutCache.h"

#include "UI/Canvas/CardTextCache.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/NodeCardSummary.h"

namespace vantrel {

QStringList NodeCardLayoutCache::summaryRows(const GraphNode& node)
{
    return node.kind.get<LabelDefinition>() ? QStringList() : NodeCardSummary::rows(node.kind);
}

QString NodeCardLayoutCache::fingerprint(const GraphNode& node, const QStringList& rows)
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
        out += rows.join(QChar(0));
    }
    return out;
}

const NodeCardLayout& NodeCardLayoutCache::layout(const GraphNode& node, const CanvasLook& look)
{
    auto it = entries_.find(node.id);
    if (it == entries_.end()) {
        const QStringList rows = summaryRows(node);
        Entry entry{NodeCardLayout::measure(node, look, rows), fingerprint(node, rows), generation_, true};
        return entries_.emplace(node.id, std::move(entry)).first->second.layout;
    }
    Entry& entry = it->second;
    entry.used = true;
    if (entry.generation != generation_) {
        const QStringList rows = summaryRows(node);
        QString now = fingerprint(node, rows);
        if (now != entry.fingerprint) {
            entry.layout = NodeCardLayout::measure(node, look, rows);
            entry.fingerprint = std::move(now);
        }
        entry.generation = generation_;
    }
    return entry.layout;
}

void NodeCardLayoutCache::measureNew(const std::vector<const GraphNode*>& nodes, const CanvasLook& look)
{
    std::vector<std::pair<const GraphNode*, QStringList>> fresh;
    std::vector<CardTextCache::Request> texts;
    for (const GraphNode* node : nodes) {
        if (entries_.contains(node->id) || node->kind.get<LabelDefinition>()) continue;
        QStringList rows = summaryRows(*node);
        texts.push_back({QString::fromStdString(node->kind.name()), &look.fontBody, NodeCardLayout::titleWidth(*node, look)});
        for (const QString& row : rows) texts.push_back({row, &look.summaryFont, NodeCardLayout::contentWidth});
        fresh.emplace_back(node, std::move(rows));
    }
    if (fresh.empty()) return;
    CardTextCache::prepare(texts);
    for (auto& [node, rows] : fresh) {
        if (entries_.contains(node->id)) continue;  // a node listed twice
        Entry entry{NodeCardLayout::measure(*node, look, rows), fingerprint(*node, rows), generation_, true};
        entries_.emplace(node->id, std::move(entry));
    }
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
