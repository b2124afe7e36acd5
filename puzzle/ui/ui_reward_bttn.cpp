/*
 * Runs one reward card from dealing to picking. Init fills it or marks it empty, Show lays it face
 * down, Flip uncovers it and Select toggles the pick. The number picked is one per-world count
 * shared by the cards; a change is raised as an event, on which the enabled cards not yet picked
 * test their prices again and recolour or lock themselves. The order Init, Show, Flip matters, as
 * Show hides what Flip reveals and a card flips once.
 */
#include "puzzle/ui/ui_reward_bttn.h"

#include "engine/core/per_world.h"
#include "engine/storage/preferences.h"
#include "engine/time/time_mode.h"
#include "engine/ui/rect_transform.h"
#include "farm_map/data/meta_game_objects.h"
#include "farm_map/data/scriptable_adapter.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/sounds_sfx.h"
#include "puzzle/ui/ui_count_select_elements.h"
#include "puzzle/ui/ui_reward_controller.h"

namespace InGame {
namespace {

void Show(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* label = text.Get()) {
        label->gameObject().SetActive(shown);
    }
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* picture = image.Get()) {
        picture->gameObject().SetActive(shown);
    }
}

// The name the farm gives the item, else its kind's name.
std::string DisplayName(const Chests::RewardInfo& reward) {
    if (const MetaWorld::MetaGameObjects* objects = MetaWorld::ScriptableAdapter::MetaGameObjects()) {
        const MetaWorld::MetaObjectItem* item = objects->Find(reward.award, reward.sort, reward.level);
        if (item != nullptr && !item->itemName.empty()) {
            return item->itemName;
        }
    }
    return MetaWorld::ToString(reward.award);
}

// An icon set on the reward wins over the farm's sprite; with neither, the name is empty.
std::string IconOf(const Chests::RewardInfo& reward) {
    if (!reward.icon.empty()) {
        return reward.icon;
    }
    if (const MetaWorld::MetaGameObjects* objects = MetaWorld::ScriptableAdapter::MetaGameObjects()) {
        const SaveSystem::ObjectData data(reward.award, reward.sort, reward.level);
        if (std::optional<std::string> sprite = objects->GetSpriteUI(data)) {
            return *sprite;
        }
    }
    return {};
}

}  // namespace

int& UIRewardBttn::countSelected() {
    static engine::PerWorld<int> count;
    return *count;
}

engine::Event<const Chests::RewardInfo&, bool>& UIRewardBttn::onSelected() {
    static engine::PerWorld<engine::Event<const Chests::RewardInfo&, bool>> event("OnSelected");
    return *event;
}

engine::Event<int>& UIRewardBttn::onUpdateCountSelected() {
    static engine::PerWorld<engine::Event<int>> event("OnUpdateCountSelected");
    return *event;
}

void UIRewardBttn::Awake() {
    // Each card clears the shared count, so the cards have to be awake before the first pick.
    countSelected() = 0;
    if (engine::Text* text = _textPrice.Get()) {
        // Kept because CheckInteractable can paint the price red and needs the first colour to go
        // back to.
        defaultColor = text->color();
    }
    if (engine::GameObject* body = _body.Get()) {
        body->SetActive(false);
    }
}

void UIRewardBttn::OnEnable() {
    countListening_ =
        onUpdateCountSelected().View().Subscribe([this](int count) { CheckInteractable(count); });
}

void UIRewardBttn::OnDisable() {
    countListening_.Reset();
}

void UIRewardBttn::Init(const Chests::RewardInfo& reward) {
    if (reward.award == MetaWorld::ObjectType::None) {
        empty_ = true;
        // Lowered before the event, so the counter that listens to it prints the new maximum: with
        // one empty slot, 5 instead of 6.
        UICountSelectElements::maxValue() -= 1;
        onUpdateCountSelected().Raise(countSelected());
        gameObject().SetActive(false);
        return;
    }
    _itemType = reward;
    price = reward.price;
    if (engine::Text* name = _textName.Get()) {
        name->SetText(DisplayName(reward));
    }
    if (engine::Text* description = _textDescription.Get()) {
        description->SetText("Description");
    }
    if (engine::Text* text = _textPrice.Get()) {
        text->SetText(price <= 0 ? "Free!" : std::to_string(price));
    }
    if (engine::Image* image = ico.Get()) {
        image->SetSprite(IconOf(reward));
        const float side = reward.award == MetaWorld::ObjectType::Dog ? 200.0f : 150.0f;
        engine::RectTransform::Require(image->gameObject()).SetSizeDelta({side, side});
    }
    if (engine::Text* stage = _textStage.Get()) {
        stage->SetText("Stage " + std::to_string(reward.level));
    }
    // The number picked is unchanged; the event makes the cards test their prices, this one with
    // the price just stored.
    onUpdateCountSelected().Raise(countSelected());
}

void UIRewardBttn::Show() {
    if (empty_) {
        return;
    }
    if (engine::GameObject* body = _body.Get()) {
        body->SetActive(true);
    }
    (void)Audio::AudioController::PlaySound(Audio::SoundsSfx::UICardShow(), Audio::StreamGroup::FX, 1.0f,
                                            false, 1.0f);
    // Face down: only the back shows.
    Face(backSprite);
    for (const auto* text :
         {&_textName, &_textDescription, &_textPrice, &textFree, &textCollected, &_textStage}) {
        // Qualified because the member Show hides the helpers of the same name.
        InGame::Show(*text, false);
    }
    InGame::Show(ico, false);
    InGame::Show(iconCrystal, false);
    if (engine::GameObject* lock = _lockImage.Get()) {
        lock->SetActive(false);
    }
}

void UIRewardBttn::Flip() {
    if (empty_ || flipped_) {
        return;
    }
    flipped_ = true;
    for (const auto* text : {&_textName, &_textDescription, &_textStage}) {
        InGame::Show(*text, true);
    }
    InGame::Show(ico, true);
    ChangeVisual();
    // Earlier checks ran with flipped_ false and kept the lock hidden; this one can bring it up.
    CheckInteractable(countSelected());
    // Taps count once the card has turned.
    (void)Invoke([this] { Unlock(); }, flipTime, engine::TimeMode::Real);
}

void UIRewardBttn::Select() {
    if (_isLocked || empty_) {
        return;
    }
    // A card the wallet cannot cover is not picked, whatever reaches it.
    if (!isSelect && !CanAfford()) {
        return;
    }
    isSelect = !isSelect;
    countSelected() += isSelect ? 1 : -1;
    (void)Audio::AudioController::PlaySound(isSelect ? SelectedClip : UnselectedClip, Audio::StreamGroup::FX,
                                            1.0f, false, 1.0f);
    ChangeVisual();
    // The pick goes out before the count, so whatever its listeners update is in place when the
    // count event has the cards call CanAfford.
    onSelected().Raise(_itemType, isSelect);
    onUpdateCountSelected().Raise(countSelected());
}

void UIRewardBttn::ChangeVisual() {
    // Zero and below count as free here, in step with the "Free!" text Init writes.
    const bool priced = price > 0;
    if (isSelect) {
        Face(isCollectedSprite);
        InGame::Show(_textPrice, false);
        InGame::Show(textFree, false);
        InGame::Show(iconCrystal, false);
        InGame::Show(textCollected, true);
    } else {
        Face(priced ? isNoFreeSprite : isFreeSprite);
        // A price of exactly 0 hides the price text; the free text says it instead.
        InGame::Show(_textPrice, priced);
        InGame::Show(iconCrystal, priced);
        InGame::Show(textFree, !priced);
        InGame::Show(textCollected, false);
    }
}

bool UIRewardBttn::CanAfford() const {
    // The card's price is added to what countCrystals returns: with 100 crystals, 70 counted and a
    // price of 40, 110 is too much. An unset wallet reads as -1, so with 0 counted even a free
    // card is refused.
    return engine::Preferences::GetInt("Crystals", -1) >= price + UIRewardController::countCrystals();
}

void UIRewardBttn::CheckInteractable(int /*countSelected*/) {
    // A picked card keeps its button as it is, so it can still be put back when the crystals left
    // cover nothing more.
    if (isSelect || empty_) {
        return;
    }
    ChangeInteractable();
    // A card without a button counts as payable here; Select tests the price itself.
    const bool interactable = _button.Get() == nullptr || _button->interactable();
    if (engine::Text* text = _textPrice.Get()) {
        text->SetColor(interactable ? defaultColor : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
    if (engine::GameObject* lock = _lockImage.Get()) {
        // A card still face down shows only its back, so the lock waits for the flip.
        lock->SetActive(flipped_ && !interactable);
    }
}

void UIRewardBttn::ChangeInteractable() {
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(CanAfford());
    }
}

void UIRewardBttn::Face(const std::string& sprite) {
    if (engine::Image* image = _image.Get()) {
        image->SetSprite(sprite);
    }
}

}  // namespace InGame
