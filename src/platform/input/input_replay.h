#pragma once

#include <functional>
#include <map>
#include <string_view>

namespace Engine {

/// Plays touches, keys and host notices at given frames (docs/input-replay.md).
class InputReplay {
public:
    using Schedule = std::multimap<int, std::function<void()>>;

    static InputReplay& Get();

    /// Adds the events of a replay file. A bad line raises an error with `fileName` and its number, and adds nothing.
    void Load(std::string_view text, std::string_view fileName);

    /// The frame loop's step, before Input::BeginFrame: plays what is due by `frame`.
    void Play(int frame);

private:
    Schedule schedule_;
};

}  // namespace Engine
