#pragma once

#include "screens/common/Popup.h"

/// The hall's popups that only tell the player something.
namespace vork {

/// A title and a message, chosen by the session's `NoticeKind`.
class NoticeLayer : public Popup {
public:
    NoticeLayer();

private:
    void build() override;
};

/// Introduces the role that the map has just given the player.
class GetRoleLayer : public Popup {
public:
    GetRoleLayer();

private:
    void build() override;
};

/// The game's story, opened over the settings.
class StoryLayer : public Popup {
public:
    StoryLayer();

private:
    void build() override;
};

/// The place of a help screen. It shows nothing, and nothing opens it.
class HelpLayer : public BaseLayer {
public:
    void initView() {}
};

} // namespace vork
