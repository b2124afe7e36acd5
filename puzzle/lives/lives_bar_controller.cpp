/*
 * Shows the stored number of lives in a text, drawn again when the component is enabled, when the
 * lives change and when the game regains focus.
 */
#include "puzzle/lives/lives_bar_controller.h"

#include <string>

#include "foundation/kit/persistable_so.h"
#include "puzzle/lives/lives_database.h"

namespace Lives {

void LivesBarController::OnEnable() {
    onChanged_ = LivesDatabase::OnChangedLives().Subscribe([this] { Change(); });
    Change();
}

void LivesBarController::OnDisable() {
    onChanged_.Reset();
}

void LivesBarController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Change();
    }
}

void LivesBarController::Change() {
    const Kestrin::PersistableSO* store = Kestrin::PersistableSO::Instance();
    engine::Text* text = counter.Get();
    if (store == nullptr || store->livesDatabase == nullptr || text == nullptr) {
        return;
    }
    // Reads the stored field and not CurrentCountLives(), which could raise the change event again
    // from inside its own handler.
    text->SetText(std::to_string(store->livesDatabase->currentCountLives));
}

}  // namespace Lives
