// Brings a device's forwarded touches to the display tree, and keeps their focus apart from the platform's.
#pragma once

#include "core/booksystem/libs/remotecontrol/command.h"
#include "platform/display/group.h"
#include "platform/input/touchrouter.h"

namespace lumka {

class RemoteTouches final : public FocusKeeper {
public:
    /// To the node that has its focus; else to the nodes under it that have a `TouchMethod`; else to the stage.
    void route(const Command& command);
    void clearAllFakeFocus();

    /// A node that holds one touch cannot take a second.
    bool setFocus(Node& node, std::optional<int> touchId) override;
    void releaseFocus(const Node& node) override;
    bool hasFocus(const Node& node) const override;

    /// Marks each touch on screen.
    bool g_bShowTouchPoint = false;

private:
    /// By the device's id of the touch. A node's own touch is found by going through them, as so few are held.
    std::map<std::string, Ref<Node>> g_focus_r;
    Ref<Node> g_allfocus;
    /// The device's id of the touch that is being routed.
    std::string pCurrentId;
};

/// Whether a point of the parent lies strictly within the node's own width and height, whatever its scale and
/// rotation. A node that is invisible and not hit-testable is never hit.
bool isPointInObj(const Node& node, Vec2 pointInParent);
bool isGroup(const Node& node);
/// Turned clockwise on screen, where y grows downwards.
Vec2 vect_rotate_by_xy(Vec2 vector, float degrees);

/// Offers the nodes at a content point to `visitor`, topmost first and each group after its children, until it takes
/// one.
bool getObjByPos(Vec2 point, const std::function<bool(Node&)>& visitor);

}  // namespace lumka
