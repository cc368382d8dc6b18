#pragma once
// A small stack of scene names and popups kept for the whole run. No screen uses it: every scene
// change goes through Constants::LoadScene.

#include <any>
#include <map>
#include <optional>
#include <stack>
#include <string>
#include <string_view>

namespace meadow {

struct SceneLoadAttributes {
    static constexpr std::string_view MOVIE_TYPE = "MovieType";
};

class SceneManager {
public:
    static inline std::optional<std::string> CurrentScene;
    static inline std::map<std::string, std::any> SceneAttributes;

    static void PushScene(const std::string& sceneName);
    // Nothing, and no change, when fewer than two names are stacked; else the new top.
    static std::optional<std::string> PopScene(bool showLoading);
    // Pops down to `sceneName` when it is stacked; else nothing changes.
    static void PopSceneTo(const std::string& sceneName);
    // Names the current scene without loading it.
    static void ChangeScene(const std::string& sceneName);
    // Names it, then loads "LoadingScene" or the scene itself.
    static void ChangeScene(const std::string& sceneName, bool byloadingScene);
    static void ChangeSceneAsync();
    static void AddPopup(const std::string& popup);
    // Nothing when no popup is stacked.
    static std::optional<std::string> CancelPopup();

    // Back to the state of a new run (tests).
    static void Reset();

private:
    static std::stack<std::string> InitialStack() {
        std::stack<std::string> stack;
        stack.push("PlayScene");
        return stack;
    }

    static inline std::stack<std::string> _SceneStack = InitialStack();
    static inline std::stack<std::string> _PopupStack;
};

}  // namespace meadow
