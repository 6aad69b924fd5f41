#pragma once
/// A node that a widget names by path in its data (a toggle's mark, a slider's handle, a scroll view's content).
/// The path is read with the other fields, but the children do not exist yet then, so it is found when the widget
/// wakes; a path that names nothing fails there, naming the file, the object and the field.
#include "engine/core/ref.h"
#include "engine/scene/node.h"

#include <string>

namespace engine {

class Fields;

class LinkedNode {
public:
    /// Reads the path from `key`, if given.
    void read(const Fields& fields, std::string_view key);
    /// Finds the node below `owner`; throws `DataError` if the path names none.
    void resolve(const Node& owner);
    void set(Node* node) { node_ = node; }

    Node* get() const { return node_.get(); }
    bool named() const { return !path_.empty(); }

private:
    std::string key_;
    std::string path_;
    std::string where_;
    Ref<Node> node_;
};

}  // namespace engine
