/*
 * Keeps a path and its place in the data until resolve() finds the node, or names that place in
 * its error.
 */
#include "engine/ui/linked_node.h"

#include "engine/core/error.h"
#include "engine/scene/fields.h"

namespace engine {

void LinkedNode::read(const Fields& fields, std::string_view key) {
    key_ = key;
    path_ = fields.text(key);
    where_ = fields.where();
}

void LinkedNode::resolve(const Node& owner) {
    // With no path, a node given by set() stays.
    if (path_.empty()) return;
    node_ = owner.find(path_);
    if (!node_) {
        const std::string where = where_.empty() ? owner.path() : where_;
        throw DataError(where + ": \"" + key_ + "\" names no node \"" + path_ + "\" below " + owner.name());
    }
}

}  // namespace engine
