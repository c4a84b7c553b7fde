// A graph of nodes as an asset. Derive the kinds of node and of graph, and register them for content.
#pragma once

#include <memory>
#include <vector>

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct GraphEdgeData {
    int nextID = 0;

    void Describe(Fields& fields) { fields("nextID", nextID); }
};

struct AGraphNodeData : Object {
    Vec2 position{0};
    std::vector<GraphEdgeData> edges;

    std::shared_ptr<AGraphNodeData> CreateCopy() const {
        std::shared_ptr<AGraphNodeData> copy = CreateCopyData();
        copy->position = position;
        copy->edges = edges;
        return copy;
    }
    void Describe(Fields& fields) override { fields("position", position)("edges", edges); }

protected:
    /// A new node of the same type, with that type's own data.
    virtual std::shared_ptr<AGraphNodeData> CreateCopyData() const = 0;
};

struct EntryNodeData : AGraphNodeData {
    std::shared_ptr<AGraphNodeData> CreateCopyData() const override { return std::make_shared<EntryNodeData>(); }
};

struct ExitNodeData : AGraphNodeData {
    std::shared_ptr<AGraphNodeData> CreateCopyData() const override { return std::make_shared<ExitNodeData>(); }
};

struct AGraphData {
    std::vector<Owned<AGraphNodeData>> nodes;

    void Describe(Fields& fields) { fields("nodes", nodes); }
};

/// `Graph` derives from `AGraphData`.
template <class Graph>
struct CustomGraph : Asset {
    Graph graph;

    /// A new graph with a copy of every node.
    Graph CopyGraph() const {
        Graph copy;
        for (const Owned<AGraphNodeData>& node : graph.nodes) copy.nodes.emplace_back(node->CreateCopy());
        return copy;
    }
    void Describe(Fields& fields) override { fields("graph", graph); }
};

}  // namespace Velmora
