/*
 * Keeps scene names, popup names and the current scene's name as static state. Push and pop change
 * only these records. With byloadingScene set, ChangeScene records the target but loads
 * "LoadingScene", which leaves the target for a later ChangeSceneAsync to load.
 */
#include "frame/scene_manager.h"

#include "platform/core/world.h"

namespace meadow {

void SceneManager::PushScene(const std::string& sceneName) {
    _SceneStack.push(sceneName);
    CurrentScene = sceneName;
}

std::optional<std::string> SceneManager::PopScene(bool /*showLoading*/) {
    if (_SceneStack.size() < 2) return std::nullopt;
    _SceneStack.pop();
    CurrentScene = _SceneStack.top();
    return _SceneStack.top();
}

void SceneManager::PopSceneTo(const std::string& sceneName) {
    // The search pops a copy, so a name that is not stacked leaves the real stack whole. With A,
    // B, C stacked, going to A drops C and B.
    std::stack<std::string> probe = _SceneStack;
    while (!probe.empty() && probe.top() != sceneName) probe.pop();
    if (probe.empty()) return;
    _SceneStack = std::move(probe);
    CurrentScene = sceneName;
}

void SceneManager::ChangeScene(const std::string& sceneName) { CurrentScene = sceneName; }

void SceneManager::ChangeScene(const std::string& sceneName, bool byloadingScene) {
    CurrentScene = sceneName;
    World::Current().LoadScene(byloadingScene ? "LoadingScene" : sceneName);
}

void SceneManager::ChangeSceneAsync() {
    if (CurrentScene) World::Current().LoadScene(*CurrentScene);
}

void SceneManager::AddPopup(const std::string& popup) { _PopupStack.push(popup); }

std::optional<std::string> SceneManager::CancelPopup() {
    if (_PopupStack.empty()) return std::nullopt;
    std::string top = _PopupStack.top();
    _PopupStack.pop();
    return top;
}

void SceneManager::Reset() {
    CurrentScene.reset();
    SceneAttributes.clear();
    _SceneStack = InitialStack();
    _PopupStack = {};
}

}  // namespace meadow
